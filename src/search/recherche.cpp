#include "search/recherche.h"

#include "search/caracteres.h"
#include "search/chapitres.h"
#include "search/elisions.h"
#include "search/index.h"
#include "search/phrase.h"
#include "search/pluriel.h"

#include "conjugation/conjugaison.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "runtime/messages.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <iterator>

namespace find {

namespace {

enum Option { UnDesMots = 1, TousLesMots = 2, Pluriels = 3, Conjugaison = 4, PhraseExacteOption = 5 };

// The runs of equal codes of a sorted list: `garder(code, longueur)` is
// called at each code with the length of its run so far.
template <typename Liste, typename Garder>
void ParcourirSuites(const Liste& codes, Garder garder)
{
    int suite = 0;
    for (int i = 0; i < int(codes.size()); ++i) {
        suite = i > 0 && codes[i] == codes[i - 1] ? suite + 1 : 1;
        garder(codes[i], suite);
    }
}

// Sorts codes made of one run per word, each in index order already: the
// runs are merged rather than the whole sorted again.
void Trier(std::vector<CodeVerset>& codes, const std::vector<size_t>& debuts)
{
    const auto debut = [&](size_t k) { return codes.begin() + std::ptrdiff_t(k < debuts.size() ? debuts[k] : codes.size()); };
    for (size_t k = 0; k < debuts.size(); ++k)
        if (!std::is_sorted(debut(k), debut(k + 1)))
            std::sort(debut(k), debut(k + 1));
    for (size_t k = 1; k < debuts.size(); ++k)
        std::inplace_merge(codes.begin(), debut(k), debut(k + 1));
}

// The verses of each chapter of the book model, by book and chapter (0
// for a chapter it lacks): a search looks up every hit in it.
struct VersetsModele {
    unsigned char versets[data::NombreLivres + 1][256] = {};
    VersetsModele()
    {
        for (int livre = 1; livre <= data::NombreLivres; ++livre)
            for (int c = 1; c <= data::NombreChapitres(livre) && c < 256; ++c)
                versets[livre][c] = static_cast<unsigned char>(qMin(data::NombreVersets(livre, c), 255));
    }
};

// Whether the book model holds verse `verset` of the chapter (book 1 to 74,
// chapter below 256).
bool DansLeModele(int livre, int chapitre, int verset)
{
    static const VersetsModele modele;
    return verset <= modele.versets[livre][chapitre];
}

} // namespace

QStringList DecouperMots(const QString& texte)
{
    QStringList mots;
    QString courant;
    const auto ranger = [&] {
        if (!courant.isEmpty() && mots.size() < MaximumMotsRecherche)
            mots.append(courant);
        courant.clear();
    };
    const int n = texte.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char('*')) {
            courant += c;
            continue;
        }
        // One apostrophe between a word and the next letters (or a '*')
        // keeps them one elided word.
        const auto lettre = [&](int k) {
            return k < n && (texte.at(k) == QLatin1Char('*') || TypeUnite(texte.at(k).unicode()) == CaractereMot);
        };
        if (ApostropheElision(c.unicode()) && !courant.isEmpty() && !courant.endsWith(QLatin1Char('*'))
            && lettre(i + 1)) {
            courant += QChar(JointElision);
            continue;
        }
        switch (TypeUnite(c.unicode())) {
        case CaractereMot:
            courant += c;
            break;
        case MarqueIgnoree:
            break;
        default:
            ranger();
            break;
        }
    }
    ranger();
    return mots;
}

QString PlurielDuMot(const QString& mot)
{
    // The noun of "d'homme" is "homme".
    return Elision(mot) + Pluriel(SansElision(mot));
}

bool FormesDuVerbe(QStringList& mots)
{
    // The verb of "l'aimer" is "aimer"; each of its forms keeps the "l'".
    const QString elision = Elision(mots.first());
    QString radical;
    const int modele = NumeroVerbe(SansElision(mots.first()), radical);
    if (modele <= 0)
        return false;
    FormesVerbe terminaisons;
    ConjuguaisonsVerbe(modele, terminaisons);
    mots.clear();
    for (const QString& terminaison : terminaisons)
        mots.append(terminaison.isEmpty() ? QString() : elision + radical + terminaison);
    return true;
}

void GammeLivres(int gamme, int& premier, int& dernier)
{
    static const int gammes[15][2] = {
        {1, 74},                                   // any other number
        {1, 74},   {1, 47},  {1, 5},   {6, 17},   // Bible, Ancien Testament, Pentateuque, historiques
        {18, 22},  {23, 39}, {40, 47}, {48, 74},  // poétiques, prophétiques, deutérocanoniques, NT
        {48, 51},  {52, 52}, {53, 65}, {66, 66},  // Évangiles, Actes, Paul, Hébreux
        {67, 73},  {74, 74},                       // Épîtres générales, Apocalypse
    };
    const int g = gamme >= 1 && gamme <= 14 ? gamme : 0;
    premier = gammes[g][0];
    dernier = gammes[g][1];
}

void EtReferences(const QStringList& codes, int n, QStringList& sortie)
{
    ParcourirSuites(codes, [&](const QString& code, int suite) {
        if (suite == n)
            sortie.append(code);
    });
}

void OuReferences(const QStringList& codes, QStringList& sortie)
{
    ParcourirSuites(codes, [&](const QString& code, int suite) {
        if (suite == 1)
            sortie.append(code);
    });
}

QString MessageSansIndex(int version)
{
    return QStringLiteral("La version « %1 » n'a pas d'index des mots : elle ne peut pas être recherchée par mots "
                          "entiers.")
        .arg(data::NomVersion(version));
}

bool Rechercher(int version, const QString& texte, int option, int gamme, QStringList& mots, QStringList& refs,
                bool* illisible, bool* sansIndex, data::ChapitreIllisible* endommage)
{
    if (endommage)
        *endommage = data::ChapitreIllisible();
    if (texte.isEmpty())
        return false;
    QStringList liste = DecouperMots(texte);
    const auto echec = [&] {
        if (illisible)
            *illisible = true;
        return false;
    };

    if (liste.size() == 1 && liste.first().endsWith(QLatin1Char('*'))) {
        if (liste.first() == QLatin1String("*")) {
            outils::Message(QStringLiteral("Recherche de tous les mots du texte interdite !"));
            return false;
        }
        mots = liste;
        bool joker = false;
        ReferencesJoker(version, liste.first(), gamme, refs, &joker, endommage);
        return joker ? echec() : !refs.isEmpty();
    }

    int effective = option;
    if (liste.size() == 1 && option == PhraseExacteOption)
        effective = UnDesMots;
    if (!liste.isEmpty()) {
        if (effective == Conjugaison && !FormesDuVerbe(liste))
            effective = UnDesMots;
        else if (effective == Pluriels)
            liste = QStringList{liste.first(), PlurielDuMot(liste.first())};
    }
    mots = liste;
    if (liste.isEmpty())
        return false;

    int premier, dernier;
    GammeLivres(gamme, premier, dernier);
    const QString chemin = data::NomFichierVersion(version);
    QFile conteneur;
    // Unbuffered: every read is a known range, often large.
    if (!data::OuvrirConteneur(conteneur, chemin, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return echec();
    // The chapters, for the exact phrase and for the verses the index
    // names beyond the book model; a container without a table of its own
    // cannot be searched.
    ChapitresConteneur chapitres(conteneur);
    if (!chapitres.Valide())
        return echec();
    IndexMots index(conteneur);
    if (index.Endommage())
        return echec();
    // Its table read, a container whose trailer names no index was
    // compiled without one.
    if (!index.Valide()) {
        if (sansIndex)
            *sansIndex = true;
        return false;
    }

    std::vector<CodeVerset> codes;
    std::vector<size_t> debuts;
    // An elided word is in the verses that hold all its parts; its text
    // then says whether they stand glued. A part common to many words
    // ("l" of the forms of "l'aimer") is read once.
    QHash<QString, std::vector<CodeVerset>> parties;
    const auto codesPartie = [&](const QString& partie) -> const std::vector<CodeVerset>& {
        auto p = parties.find(partie);
        if (p == parties.end()) {
            std::vector<CodeVerset> lus;
            index.References(partie, premier, dernier, lus);
            std::sort(lus.begin(), lus.end());
            p = parties.insert(partie, lus);
        }
        return *p;
    };
    const bool elisions = std::any_of(liste.cbegin(), liste.cend(), MotElide);
    // The verses of the words without an apostrophe beside elided ones:
    // any of the words is found in them without reading them.
    std::vector<CodeVerset> simples;
    for (const QString& mot : liste) {
        debuts.push_back(codes.size());
        if (!MotElide(mot)) {
            index.References(mot, premier, dernier, codes);
            if (elisions)
                simples.insert(simples.end(), codes.begin() + std::ptrdiff_t(debuts.back()), codes.end());
            continue;
        }
        const QStringList morceaux = PartiesElision(mot);
        std::vector<CodeVerset> communs = codesPartie(morceaux.first());
        for (int k = 1; k < morceaux.size() && !communs.empty(); ++k) {
            const std::vector<CodeVerset>& lus = codesPartie(morceaux.at(k));
            std::vector<CodeVerset> suite;
            std::set_intersection(communs.begin(), communs.end(), lus.begin(), lus.end(), std::back_inserter(suite));
            communs.swap(suite);
        }
        codes.insert(codes.end(), communs.begin(), communs.end());
    }
    std::sort(simples.begin(), simples.end());
    if (index.Endommage())
        return echec();

    const bool intersection = effective == TousLesMots || effective == PhraseExacteOption;
    if (liste.size() > 1) {
        // Byte order of the codes is verse order; every word holds a verse
        // once, so a verse of all n words stands n times in a row.
        Trier(codes, debuts);
        std::vector<CodeVerset> combines;
        const int n = intersection ? liste.size() : 1;
        ParcourirSuites(codes, [&](CodeVerset code, int suite) {
            if (suite == n)
                combines.push_back(code);
        });
        codes.swap(combines);
    }

    QStringList trouvees;
    trouvees.reserve(int(codes.size()));
    for (CodeVerset code : codes) {
        const QString reference = Reference(code);
        if (reference.isEmpty())
            continue;
        const int v = ValeurCode(code);
        const int livre = v / 65536, chapitre = v / 256 % 256, verset = v % 256;
        bool garde = true, lu = true;
        if (effective == PhraseExacteOption) {
            garde = PhraseDansVerset(chapitres, liste, livre, chapitre, verset);
        } else if (elisions && (intersection || !std::binary_search(simples.begin(), simples.end(), code))) {
            // All the words: every elided one glued in the verse; any
            // word: one of them, when no other word is there.
            garde = ElisionsDansVerset(chapitres, liste, intersection, livre, chapitre, verset);
        } else if (!DansLeModele(livre, chapitre, verset)) {
            // Beyond the book model: a numbering of the version's own, or
            // a damaged index that names a verse the version lacks.
            int debut, fin;
            garde = chapitres.Verset(livre, chapitre, verset, debut, fin);
            if (!garde && !chapitres.DernierEndommage())
                return echec();
        } else {
            lu = false;
        }
        // A verse of a chapter that cannot be read is not given: it may or
        // may not hold the phrase. The chapter is named.
        if (lu && chapitres.DernierEndommage()) {
            if (endommage && endommage->version == 0)
                *endommage = {version, livre, chapitre};
            continue;
        }
        if (garde)
            trouvees.append(reference);
    }
    refs += trouvees;
    return !refs.isEmpty();
}

void StatistiquesHistogramme(const QStringList& references, int& total, QVector<int>& compte)
{
    total = references.size();
    compte.fill(0, data::NombreLivres);
    for (const QString& reference : references) {
        const int livre = data::NumeroLivre(reference.left(3));
        if (livre >= 1 && livre <= data::NombreLivres)
            ++compte[livre - 1];
    }
}

} // namespace find
