#pragma once
// A word typed with what is elided before it: an article or a pronoun and
// its apostrophe ("l'homme", "d’aimer", "qu'il"), or the apostrophe inside
// a word ("aujourd'hui", the King James' "lord's"). An apostrophe parts
// words in the word index and in every reader of verse text, so the index
// holds "l" and "homme"; what the reader means is the two standing glued
// by one apostrophe, as the page shows them, not every verse that holds an
// "l". The search keeps such a word whole, its parts joined by the
// keyboard's apostrophe, whichever apostrophe was typed; it finds it in a
// verse through the index (a verse that holds every part) and then the
// text (the parts one after the other, one apostrophe between them), and
// the highlighting marks the parts where they stand so.

#include "search/caracteres.h"
#include "search/ordre.h"
#include "search/references.h"
#include "search/zones.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace find {

// The apostrophes that glue an elided word to the next: those a name is
// written with (EstApostrophe: the keyboard's, the typographic one, the
// opening quote some keyboards give for it) that part words. The modifier
// letter apostrophe (U+02BC) is none: the word index drops it from the
// word it stands in, as a mark, and the search reads it so.
inline bool ApostropheElision(char16_t u)
{
    return TypeUnite(u) == Separateur && EstApostrophe(u);
}

// The apostrophe that joins the parts of an elided word in a word list.
constexpr char16_t JointElision = u'\'';

// Whether `mot`, a word of a search's list, is an elided word.
inline bool MotElide(const QString& mot)
{
    return mot.contains(QChar(JointElision));
}

// The words of the text that make up `mot`: "l'homme" gives "l" and
// "homme"; a word without an apostrophe gives itself.
QStringList PartiesElision(const QString& mot);
// What stands elided before the last part ("l'" of "l'homme", "jusqu'"
// of "jusqu'ici"), empty for a word without an apostrophe; and that last
// part, the word the plural and the verb forms are made of.
QString Elision(const QString& mot);
QString SansElision(const QString& mot);

// The brackets an edition sets around the words its translator supplied
// (the Darby's "Faisons [l’]homme", "qu’[il le fait]"): a mark on the
// words, not a word nor a sign between two, so an elided word is read
// through them.
inline bool CrochetTraducteur(char16_t u)
{
    return u == u'[' || u == u']';
}

// Whether what lies between the end of a word (`debut`) and the start of
// the next (`fin`) is one apostrophe, written or as a reference, and
// nothing else but tags and the translator's brackets: the two words are
// written glued ("l’homme", "l’<i>homme</i>", "l&rsquo;homme",
// "[l’]homme"). The one rule of every reader: the walk of verse text
// (zones::Parcourir), the prefix scan and the library's search. `Texte`
// is zones::Unites or zones::Octets.
template <typename Texte>
bool ColleParApostrophe(const Texte& texte, int debut, int fin)
{
    int apostrophes = 0;
    ReferenceLue r;
    for (int i = debut; i < fin;) {
        int longueur;
        char16_t u = texte.Unite(i, longueur);
        if (u == u'<') {
            const int j = texte.Chercher('>', i + 1);
            if (j < 0 || j >= fin)
                return false;
            i = j + 1;
            continue;
        }
        if (u == u'&' && texte.Reference(i, r)) {
            if (r.nombre != 1)
                return false;
            u = r.unites[0];
            i = r.fin;
        } else {
            i += longueur;
        }
        if (CrochetTraducteur(u))
            continue;
        if (!ApostropheElision(u) || ++apostrophes > 1)
            return false;
    }
    return apostrophes == 1;
}

// zones::Parcourir, `rappel(mot, colle)` for each word: `colle`, asked for
// with `colles`, when it stands glued to the verse-text word before it
// (ColleParApostrophe); false when not asked for, at no cost.
template <typename Texte, typename Rappel>
void ParcourirColles(const Texte& texte, Rappel rappel, bool colles = true)
{
    int fin = -1;  // of the word before
    zones::Parcourir(texte, [&](const zones::Mot& mot) {
        const bool colle = colles && fin >= 0 && ColleParApostrophe(texte, fin, mot.Debut());
        fin = mot.Fin();
        return rappel(mot, colle);
    });
}

// Finds the elided words of a word list in the words of a verse, given one
// by one in text order with whether each stands glued to the one before.
// Each elided word is found where its parts stand one after the other,
// each glued to the one before; a word that breaks one may begin it.
class Elisions {
public:
    // The elided words of `mots` (the others are left to the caller).
    // `prefixes`: the last part of an elided word that ends in '*' is a
    // prefix (else the '*' is compared as it stands, finding nothing).
    explicit Elisions(const QStringList& mots, bool prefixes = false);

    bool Vide() const { return m_mots.isEmpty(); }
    // How many elided words the list holds, and how many of them the words
    // given so far hold.
    int Nombre() const { return m_mots.size(); }
    int Trouves() const { return m_trouves; }

    // Gives the next word of the text. `egale(partie, prefixe)` tells
    // whether the word is `partie` (or, `prefixe`, begins with it).
    // Returns how many words of the text, this one the last, make up an
    // elided word found here (the longest when several end here), or 0.
    template <typename Egale>
    int Avancer(bool colle, Egale egale)
    {
        int trouve = 0;
        for (int k = 0; k < m_mots.size(); ++k) {
            const QStringList& parties = m_mots.at(k);
            int& suivant = m_suivants[k];
            // The prefix of "l'*" is empty: any word glued after "l’".
            const auto partie = [&](int p) {
                const bool prefixe = m_prefixes.at(k) && p == parties.size() - 1;
                return (prefixe || !parties.at(p).isEmpty()) && egale(parties.at(p), prefixe);
            };
            if (suivant > 0 && colle && partie(suivant))
                ++suivant;
            else
                suivant = partie(0) ? 1 : 0;
            if (suivant < parties.size())
                continue;
            trouve = qMax(trouve, int(parties.size()));
            suivant = 0;
            if (!m_vus.at(k)) {
                m_vus[k] = true;
                ++m_trouves;
            }
        }
        return trouve;
    }

    // Before the next verse.
    void Recommencer();

private:
    QVector<QStringList> m_mots;
    QVector<bool> m_prefixes;
    QVector<int> m_suivants;
    QVector<bool> m_vus;
    int m_trouves = 0;
};

// The words a highlighting marks when its list holds elided words, by
// ordinal over the words of its walk: told in a first walk, word by word,
// each marked when it is one of the list's other words and with the words
// before it when it completes an elided word; read in the walk that writes
// the marks, the words given in the same order.
class MarquesElisions {
public:
    MarquesElisions(const QStringList& mots, bool prefixes) : m_elisions(mots, prefixes) {}
    // From the elided words of a list made ready once, none found yet.
    explicit MarquesElisions(const Elisions& elisions) : m_elisions(elisions) {}

    // The next word of the first walk: `simple`, one of the other words;
    // `colle` and `egale` as Elisions::Avancer takes them. Returns how many
    // words, this one the last, make up an elided word found here, or 0.
    template <typename Egale>
    int Ajouter(bool simple, bool colle, Egale egale)
    {
        m_marques.push_back(simple);
        const int trouve = m_elisions.Avancer(colle, egale);
        for (int k = 0; k < trouve; ++k)
            m_marques[m_marques.size() - 1 - size_t(k)] = true;
        return trouve;
    }

    // Whether the next word of the walk that writes is marked.
    bool Suivant() { return m_lu < m_marques.size() && m_marques[m_lu++]; }

private:
    Elisions m_elisions;
    std::vector<bool> m_marques;
    size_t m_lu = 0;
};

class ChapitresConteneur;

// Whether the verse text holds one of the elided words of `mots` (or,
// `toutes`, every one), its parts glued as the page shows them; the other
// words of `mots` play no part.
bool VersetContientElisions(const char* verset, int taille, const QStringList& mots, bool toutes);
bool ElisionsDansVerset(ChapitresConteneur& chapitres, const QStringList& mots, bool toutes, int livre,
                        int chapitre, int verset);
// The exact-phrase test of a verse for a phrase that holds an elided word,
// each word told whether it stands glued to the one before; apart from
// the walk of the other phrases, which stays as fast as it was.
bool PhraseElidee(const zones::Octets& texte, zones::SuitePhrase& suite);

} // namespace find
