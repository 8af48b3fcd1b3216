/*
 * Answers the name, abbreviation, file and availability questions for versions, commentaries and
 * dictionaries by handing each public function to one of three Catalogue values. Catalog number n
 * is 1-based and maps to table row n - 1. Every lookup goes through ligne, so an out-of-range
 * number gives an empty result and never reaches the table. Availability is read from disk at each
 * call, from the file resDir + folder + abbreviation + ".xml". LivresDisponibles starts with every
 * book marked 1 and clears ranges according to the version's row.
 */
#include "model/catalogues.h"

#include "model/catalogues_tables.h"
#include "model/livres.h"
#include "runtime/globals.h"

#include <QFileInfo>

#include <algorithm>

namespace data {

namespace {

// The three catalogs share every lookup; they differ in their rows, their
// folder and the answer for an abbreviation that names no row.
struct Catalogue {
    const tables::Module* lignes;
    int taille;
    const char* dossier;
    // inconnu is what numero returns when no abbreviation matches: the default version for
    // versions, 0 for the other two catalogs.
    int inconnu;

    const tables::Module* ligne(int n) const
    {
        // Example: with taille 10, n 0 and n 11 give null, and n 10 gives row 9.
        return n >= 1 && n <= taille ? &lignes[n - 1] : nullptr;
    }

    QString nom(int n) const
    {
        const auto* l = ligne(n);
        return l ? QString::fromUtf8(l->nom) : QString();
    }

    QByteArray nomUtf8(int n) const
    {
        const auto* l = ligne(n);
        // An unknown number gives an empty, non-null array here, while nom gives a null string.
        if (!l)
            return QByteArray("");
        // When nomPage is set, it takes the place of nom.
        return QByteArray(l->nomPage ? l->nomPage : l->nom);
    }

    QString abreviation(int n) const
    {
        const auto* l = ligne(n);
        return l ? QString::fromLatin1(l->abreviation) : QString();
    }

    // Built on the current resDir at every call: it is set once at
    // start-up, and tests point it at folders of their own.
    QString fichier(int n) const
    {
        const auto* l = ligne(n);
        if (!l)
            return QString();
        return resDir + QLatin1String(dossier) + QLatin1String(l->abreviation) + QStringLiteral(".xml");
    }

    int numero(const QString& abreviation) const
    {
        for (int n = 1; n <= taille; ++n)
            if (abreviation == QLatin1String(lignes[n - 1].abreviation))
                return n;
        return inconnu;
    }

    bool disponible(int n) const
    {
        const QString chemin = fichier(n);
        // An unknown number gives an empty path, so it is never available.
        return !chemin.isEmpty() && QFileInfo::exists(chemin);
    }

    int installe(int n) const
    {
        // Returns the requested entry when its file exists, otherwise the lowest-numbered entry
        // that exists, otherwise 0. With only 3 and 7 present, asking for 5 gives 3.
        if (disponible(n))
            return n;
        for (int m = 1; m <= taille; ++m)
            if (disponible(m))
                return m;
        return 0;
    }

    QStringList listeDisponibles(QVector<int>& carte) const
    {
        // Element 0 and anything past the catalog belong to the caller.
        if (carte.size() < taille + 1)
            carte.resize(taille + 1);
        // Zeroes slots 1 to taille, so entries left from an earlier call cannot stay past the new
        // end of the list.
        std::fill(carte.begin() + 1, carte.begin() + taille + 1, 0);
        QStringList liste;
        int k = 1;
        for (int n = 1; n <= taille; ++n) {
            // Available entries are packed from slot 1. With 2 and 5 present, carte[1] = 2 and
            // carte[2] = 5, the rest of the slots are 0, and the list holds those two names in
            // that order.
            if (disponible(n)) {
                carte[k++] = n;
                liste << nom(n);
            }
        }
        return liste;
    }

    QStringList liste() const
    {
        QStringList l;
        l.reserve(taille);
        for (int n = 1; n <= taille; ++n)
            l << nom(n);
        return l;
    }

    qint64 tailleTotale() const
    {
        qint64 total = 0;
        // Only what a container could be: a FIFO or a folder in its
        // place is not opened (a FIFO would wait for a writer).
        for (int n = 1; n <= taille; ++n) {
            const QFileInfo info(fichier(n));
            if (info.isFile() && info.isReadable())
                total += qMax<qint64>(info.size(), 0);
        }
        return total;
    }
};

const Catalogue versions{tables::versions, NombreVersionsCatalogue, "/bibles/", VersionParDefaut};
const Catalogue commentaires{tables::commentaires, NombreCommentairesCatalogue, "/commentaires/", 0};
const Catalogue dictionnaires{tables::dictionnaires, NombreDictionnairesCatalogue, "/dictionnaires/", 0};

void effacer(QVector<int>& livres, int premier, int dernier)
{
    for (int b = premier; b <= dernier; ++b)
        livres[b] = 0;
}

} // namespace

QString NomVersion(int version) { return versions.nom(version); }
QByteArray NomVersionUtf8(int version) { return versions.nomUtf8(version); }
QString AbbreviationVersion(int version) { return versions.abreviation(version); }
QString NomFichierVersion(int version) { return versions.fichier(version); }
int NumeroVersion(const QString& abreviation) { return versions.numero(abreviation); }
bool VersionDisponible(int version) { return versions.disponible(version); }
int VersionInstallee(int version) { return versions.installe(version); }
QStringList ListeVersionsDisponibles(QVector<int>& carte) { return versions.listeDisponibles(carte); }
QStringList ListeVersions() { return versions.liste(); }
qint64 TailleVersions() { return versions.tailleTotale(); }

QVector<int> LivresDisponibles(int version)
{
    // Index 0 is unused. Every book starts marked available, and a number outside the catalog
    // keeps them all.
    QVector<int> livres(NombreLivres + 1, 1);
    const auto* ligne = versions.ligne(version);
    if (!ligne)
        return livres;
    // Each kind clears its book ranges to 0. Evangiles, for example, clears 1 to 47 and 52 to 74,
    // which leaves 48 to 51 and any number above 74.
    switch (ligne->livres) {
    case tables::Livres::Tout:
        break;
    case tables::Livres::AT:
        effacer(livres, 40, 74);
        break;
    case tables::Livres::NT:
        effacer(livres, 1, 47);
        break;
    case tables::Livres::ATNT:
        effacer(livres, 40, 47);
        break;
    case tables::Livres::Evangiles:
        effacer(livres, 1, 47);
        effacer(livres, 52, 74);
        break;
    case tables::Livres::Septante:
        effacer(livres, 48, 74);
        break;
    case tables::Livres::PsaumesNT:
        effacer(livres, 1, 18);
        effacer(livres, 20, 47);
        break;
    case tables::Livres::SansLettre:
        effacer(livres, 47, 47);
        break;
    }
    return livres;
}

QString NomCommentaire(int commentaire) { return commentaires.nom(commentaire); }
QByteArray NomCommentaireUtf8(int commentaire) { return commentaires.nomUtf8(commentaire); }
QString AbbreviationCommentaire(int commentaire) { return commentaires.abreviation(commentaire); }
QString NomFichierCommentaire(int commentaire) { return commentaires.fichier(commentaire); }
int NumeroCommentaire(const QString& abreviation) { return commentaires.numero(abreviation); }
bool CommentaireDisponible(int commentaire) { return commentaires.disponible(commentaire); }
int CommentaireInstalle(int commentaire) { return commentaires.installe(commentaire); }
QStringList ListeCommentairesDisponibles(QVector<int>& carte) { return commentaires.listeDisponibles(carte); }
QStringList ListeCommentaires() { return commentaires.liste(); }
qint64 TailleCommentaires() { return commentaires.tailleTotale(); }

QString NomDictionnaire(int dictionnaire) { return dictionnaires.nom(dictionnaire); }
QByteArray NomDictionnaireUtf8(int dictionnaire) { return dictionnaires.nomUtf8(dictionnaire); }
QString AbbreviationDictionnaire(int dictionnaire) { return dictionnaires.abreviation(dictionnaire); }
QString NomFichierDictionnaire(int dictionnaire) { return dictionnaires.fichier(dictionnaire); }
int NumeroDictionnaire(const QString& abreviation) { return dictionnaires.numero(abreviation); }
bool DictionnaireDisponible(int dictionnaire) { return dictionnaires.disponible(dictionnaire); }
int DictionnaireInstalle(int dictionnaire) { return dictionnaires.installe(dictionnaire); }
QStringList ListeDictionnairesDisponibles(QVector<int>& carte) { return dictionnaires.listeDisponibles(carte); }
QStringList ListeDictionnaires() { return dictionnaires.liste(); }
qint64 TailleDictionnaires() { return dictionnaires.tailleTotale(); }

void TrierListe(QStringList& liste)
{
    // Sorts with QString's operator<, so capitals come before lower case: "Zeta" sorts before
    // "alpha".
    std::sort(liste.begin(), liste.end());
}

void TrierListeInsensibleCasse(QStringList& liste)
{
    // Insensible lowers both strings at each comparison, so "abc" and "ABC" compare equal, and
    // std::sort keeps no set order between them.
    std::sort(liste.begin(), liste.end(), Insensible);
}

} // namespace data

bool Insensible(const QString& a, const QString& b)
{
    // Compares lower-case copies with QString's operator<, which orders by UTF-16 code units.
    return a.toLower() < b.toLower();
}
