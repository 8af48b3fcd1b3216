#include "windows/reference/core/entrees.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "pages/pagesentrees.h"
#include "runtime/balises.h"
#include "search/ordre.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace entrees {

Position LireReference(const QByteArray& reference)
{
    const pages::ReferenceEntree r = pages::DecouperReferenceEntree(reference);
    Position v;
    v.livre = r.livre;
    v.chapitre = outils::EntierC(r.chapitre);
    v.verset = outils::EntierC(r.verset);
    if (v.chapitre < 1 || v.chapitre > data::NombreChapitres(v.livre))
        v.chapitre = 1;
    if (v.verset < 1 || v.verset > data::NombreVersets(v.livre, v.chapitre))
        v.verset = 1;
    return v;
}

QByteArray Reference(const Position& v)
{
    return data::AbbreviationLivre(v.livre).toUtf8() + QByteArray::number(v.chapitre) + '.'
        + QByteArray::number(v.verset);
}

Position Precedent(Position v)
{
    data::VersetPrecedent(v.livre, v.chapitre, v.verset);
    return v;
}

Position Suivant(Position v)
{
    data::VersetSuivant(v.livre, v.chapitre, v.verset);
    return v;
}

bool DecouperNom(const QByteArray& nom, EntreeDictionnaire& entree)
{
    // A one-byte folder, '/', at least one byte of name, ".html".
    if (nom.size() < 8 || nom.at(1) != '/')
        return false;
    entree.repertoire = nom.left(1);
    entree.entree = nom.mid(2, nom.size() - 7);
    return true;
}

namespace {

// What tells a table read again from the table a list was put in order
// from, without keeping that table for the run (3.4 MB for a dictionary of
// 50,000 names): its length and eight lanes of a 64-bit mix over its bytes.
// Neither the file's time nor its size would tell a dictionary compiled
// again within the same tick of the clock, at the same size; two tables
// that differ here alike would differ in at least two words of one lane.
// Eight lanes apart, each in a variable of its own, so that the mix keeps
// the processor's multipliers busy: a pass over the table then costs about
// what a comparison with a kept copy cost.
struct Empreinte {
    qsizetype taille = -1;
    quint64 voies[8] = {};

    bool operator==(const Empreinte& autre) const
    {
        return taille == autre.taille && std::equal(voies, voies + 8, autre.voies);
    }
};

inline quint64 Melanger(quint64 h, quint64 mot)
{
    h = (h ^ mot) * 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 29);
}

Empreinte EmpreinteDe(const QByteArray& table)
{
    quint64 a = 0x243F6A8885A308D3ULL, b = 0x13198A2E03707344ULL, c = 0xA4093822299F31D0ULL,
            d = 0x082EFA98EC4E6C89ULL, e = 0x452821E638D01377ULL, f = 0xBE5466CF34E90C6CULL,
            g = 0xC0AC29B7C97C50DDULL, h = 0x3F84D5B5B5470917ULL;
    const char* const p = table.constData();
    const qsizetype n = table.size();
    quint64 m[8];
    const auto melanger = [&] {
        a = Melanger(a, m[0]);
        b = Melanger(b, m[1]);
        c = Melanger(c, m[2]);
        d = Melanger(d, m[3]);
        e = Melanger(e, m[4]);
        f = Melanger(f, m[5]);
        g = Melanger(g, m[6]);
        h = Melanger(h, m[7]);
    };
    qsizetype i = 0;
    for (; i + qsizetype(sizeof m) <= n; i += qsizetype(sizeof m)) {
        std::memcpy(m, p + i, sizeof m);
        melanger();
    }
    // The last bytes, then the length, so that a table that ends in zero
    // bytes differs from the same table without them.
    std::memset(m, 0, sizeof m);
    std::memcpy(m, p + i, size_t(n - i));
    melanger();
    std::fill(m, m + 8, quint64(n));
    melanger();
    Empreinte empreinte;
    empreinte.taille = n;
    const quint64 voies[8] = {a, b, c, d, e, f, g, h};
    std::copy(voies, voies + 8, empreinte.voies);
    return empreinte;
}

// The lists already put in order, by container, with what tells the table
// of contents each was read from: a table read again that is byte for
// byte the same names the same entries.
struct ListeRangee {
    Empreinte table;
    ListeEntrees liste;
};

QHash<QString, ListeRangee>& Rangees()
{
    static QHash<QString, ListeRangee> rangees;
    return rangees;
}

ListeEntrees Ranger(const QByteArray& table)
{
    QVector<EntreeDictionnaire> dansLaTable;
    QStringList noms;
    for (const QString& nom : data::NomsArticles(table)) {
        EntreeDictionnaire e;
        if (DecouperNom(nom.toUtf8(), e)) {
            dansLaTable.append(e);
            noms.append(QString::fromUtf8(e.entree));
        }
    }
    // The table lists its files in byte order, where "ABEL-BETH-MAACHAH.html"
    // comes before "ABEL.html" ('-' before '.'). The entry line completes
    // what is typed to the first name of the list that begins with it, so a
    // name must come before the longer names it begins: dictionary order
    // gives that, and puts "Éden" among the E and "Jean-Baptiste" before
    // "Jeanne".
    ListeEntrees liste;
    liste.entrees.reserve(dansLaTable.size());
    liste.noms.reserve(noms.size());
    for (const int i : find::OrdreDictionnaire(noms)) {
        liste.entrees.append(dansLaTable.at(i));
        liste.noms.append(noms.at(i));
    }
    return liste;
}

} // namespace

ListeEntrees ListeDictionnaire(int dictionnaire)
{
    const QString chemin = data::NomFichierDictionnaire(dictionnaire);
    const QByteArray table = data::TableDictionnaire(dictionnaire);
    if (table.isNull()) {
        Rangees().remove(chemin);
        return {};
    }
    const Empreinte empreinte = EmpreinteDe(table);
    const auto trouvee = Rangees().constFind(chemin);
    if (trouvee != Rangees().constEnd() && trouvee->table == empreinte)
        return trouvee->liste;
    // The list kept for the container before goes first: the old list and
    // the new one are never held together.
    Rangees().remove(chemin);
    const ListeEntrees liste = Ranger(table);
    Rangees().insert(chemin, {empreinte, liste});
    return liste;
}

QVector<EntreeDictionnaire> EntreesDictionnaire(int dictionnaire)
{
    return ListeDictionnaire(dictionnaire).entrees;
}

int EntreeNommee(const QStringList& noms, const QString& tape)
{
    if (tape.isEmpty())
        return -1;
    const int exacte = noms.indexOf(tape);
    if (exacte >= 0)
        return exacte;
    // The keyboard's apostrophe for the one the name is written with
    // ("L'Agneau" for "L’Agneau"), case as typed, then case aside.
    const QString forme = find::Apostrophes(tape);
    for (int i = 0; i < noms.size(); ++i) {
        if (find::Apostrophes(noms.at(i)) == forme)
            return i;
    }
    for (int i = 0; i < noms.size(); ++i) {
        if (find::Apostrophes(noms.at(i)).compare(forme, Qt::CaseInsensitive) == 0)
            return i;
    }
    const QString sansAccents = find::SansAccents(tape);
    for (int i = 0; i < noms.size(); ++i) {
        if (find::SansAccents(noms.at(i)) == sansAccents)
            return i;
    }
    return -1;
}

int EntreeCommencee(const QStringList& noms, const QString& tape)
{
    if (tape.isEmpty())
        return -1;
    const QString forme = find::Apostrophes(tape);
    for (int i = 0; i < noms.size(); ++i) {
        if (find::Apostrophes(noms.at(i)).startsWith(forme, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int IndiceCarte(const QVector<int>& carte, int numero)
{
    for (int k = 1; k < carte.size(); ++k) {
        if (carte.at(k) > 0 && carte.at(k) == numero)
            return k;
    }
    return 0;
}

int ModulePrecedent(const QVector<int>& carte, int numero)
{
    int trouve = 0;
    for (int k = 1; k < carte.size(); ++k) {
        if (carte.at(k) > 0 && carte.at(k) < numero)
            trouve = k;
    }
    return trouve;
}

int ModuleSuivant(const QVector<int>& carte, int numero)
{
    for (int k = 1; k < carte.size(); ++k) {
        if (carte.at(k) > numero)
            return k;
    }
    return 0;
}

} // namespace entrees
