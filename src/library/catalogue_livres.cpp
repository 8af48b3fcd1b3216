/*
 * Answers questions about the library's books from the fixed row table, where book n sits at index
 * n - 1. LigneBook is the one range check that every per-book function goes through. A
 * code-to-number hash is built on the first code lookup and kept for the run. Whether a book is
 * installed is asked of the file system at each call, through the path NomFichierBook builds from
 * resDir and the row's code. The list and size functions walk all 545 numbers, or the title order,
 * with these checks.
 */
#include "library/catalogue_livres.h"

#include "library/menus_livres.h"
#include "runtime/globals.h"

#include <QFileInfo>
#include <QHash>

namespace data {

// The 545 rows, in catalog_livres_table.cpp.
extern const LigneCatalogueLivre lignesCatalogueLivres[NombreBooksCatalogue];

namespace {

// Titles that the page composers write otherwise than the menus show them.
struct TitrePage {
    int numero;
    const char* titre;
};
// Searched one entry at a time by NomBookUtf8 only; a number listed here changes the UTF-8 page
// title, while NomBook keeps the row's title.
const TitrePage titresPages[] = {
    {420, "Le tamis"},
};

const QHash<QString, int>& NumerosParCode()
{
    // Built on the first call and reused. QHash::insert replaces an existing key, so if two rows
    // share a code, the later row's number is the one kept.
    static const QHash<QString, int> numeros = [] {
        QHash<QString, int> h;
        for (const LigneCatalogueLivre& l : lignesCatalogueLivres)
            h.insert(QString::fromLatin1(l.code), l.numero);
        return h;
    }();
    return numeros;
}

} // namespace

const LigneCatalogueLivre* LigneBook(int n)
{
    // One unsigned comparison rejects 0, negative numbers and numbers above
    // 545; the subtraction is done unsigned so that the lowest int wraps
    // instead of overflowing.
    if (unsigned(n) - 1u >= unsigned(NombreBooksCatalogue))
        return nullptr;
    return &lignesCatalogueLivres[n - 1];
}

QString NomBook(int n)
{
    const LigneCatalogueLivre* l = LigneBook(n);
    return l ? QString::fromUtf8(l->titre) : QString();
}

QByteArray NomBookUtf8(int n)
{
    const LigneCatalogueLivre* l = LigneBook(n);
    // An out-of-range number gives an empty but non-null byte array, unlike NomBook's null string.
    if (!l)
        return QByteArray("");
    for (const TitrePage& t : titresPages)
        if (t.numero == n)
            return QByteArray(t.titre);
    return QByteArray(l->titre);
}

QString NomAuteur(int n)
{
    return QString::fromUtf8(NomAuteurUtf8(n));
}

QByteArray NomAuteurUtf8(int n)
{
    const LigneCatalogueLivre* l = LigneBook(n);
    return QByteArray(l ? l->auteur : "");
}

QString AbbreviationBook(int n)
{
    const LigneCatalogueLivre* l = LigneBook(n);
    return l ? QString::fromLatin1(l->code) : QString();
}

int NumeroBook(const QString& code)
{
    return NumerosParCode().value(code, 0);
}

int NombreChapitreBook(int n)
{
    const LigneCatalogueLivre* l = LigneBook(n);
    return l ? l->pages : 0;
}

QString NomFichierBook(int n)
{
    const LigneCatalogueLivre* l = LigneBook(n);
    if (!l)
        return QString();
    return resDir + QStringLiteral("/livres/") + QString::fromLatin1(l->code) + QStringLiteral(".xml");
}

bool BookDisponible(int n)
{
    const QString chemin = NomFichierBook(n);
    return !chemin.isEmpty() && QFileInfo::exists(chemin);
}

QStringList ListeBooks()
{
    QStringList titres;
    titres.reserve(NombreBooksCatalogue);
    for (int n = 1; n <= NombreBooksCatalogue; ++n)
        titres << NomBook(n);
    return titres;
}

QStringList ListeBooksDisponibles(QVector<int>& carte)
{
    if (carte.size() < NombreBooksCatalogue + 1)
        carte.resize(NombreBooksCatalogue + 1);
    for (int i = 1; i <= NombreBooksCatalogue; ++i)
        carte[i] = 0;
    QStringList titres;
    // i is the next free slot of carte, one past the title's index: if the installed books in
    // title order begin 7 then 3, carte[1] = 7 and carte[2] = 3.
    int i = 1;
    for (int livre : bibliotheque::OrdreTitres()) {
        if (!BookDisponible(livre))
            continue;
        carte[i++] = livre;
        titres << NomBook(livre);
    }
    return titres;
}

qint64 TailleBooks()
{
    qint64 total = 0;
    for (int n = 1; n <= NombreBooksCatalogue; ++n) {
        const QFileInfo info(NomFichierBook(n));
        // A missing container, or a path that is not a regular file, adds nothing to the total.
        if (info.isFile())
            total += qMax<qint64>(info.size(), 0);
    }
    return total;
}

} // namespace data
