#pragma once
// The walk that the Bible result pages and the exact-phrase filter share, so
// that a verse the filter keeps is a verse in which the highlighting marks
// the phrase. Only verse text is searched: headings, verse and chapter
// numbers, notes, introductions, cross-reference insets and boxes are
// passed over. Tags and entities are never searched.

#include "search/caracteres.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace find {
namespace zones {

enum Zone { TexteVerset, Titre, Numero, Note, Encart, Boite };

// State of the walk, reset for every verse.
class Etat {
public:
    // Applies the tag that starts at `i`, when it is one that changes the
    // zone (exact, case-sensitive comparison of the whole tag).
    void Balise(const QString& texte, int i);

    // Whether a word that starts now is compared, counted and marked.
    bool Eligible() const { return m_courante == TexteVerset && !m_intro; }

private:
    Zone m_courante = TexteVerset;
    Zone m_sauvee = TexteVerset;
    int m_profondeur = 0;
    bool m_intro = false;
};

// The word lower-cased, then reduced to its word characters, into `forme`
// (whose storage is reused from word to word).
void FormeNormale(const QChar* mot, int longueur, QString& forme);
QString FormeNormale(const QStringRef& mot);

// Walks `texte`: `copier(debut, fin)` for the units that are never a word
// of verse text, `mot(debut, fin)` for each eligible word; the walk stops
// when `mot` returns false.
template <typename Copier, typename Mot>
void Parcourir(const QString& texte, Copier copier, Mot mot)
{
    Etat etat;
    const int n = texte.size();
    const QChar* t = texte.constData();
    int i = 0;
    while (i < n) {
        const char16_t u = t[i].unicode();
        if (u == '&' || u == '<') {
            if (u == '<' && i + 1 < n) {
                // Only tags that begin "<h", "<s", "<p" or "</" can change the zone.
                const char16_t v = t[i + 1].unicode();
                if (v == 'h' || v == 's' || v == 'p' || v == '/')
                    etat.Balise(texte, i);
            }
            // The ';' or '>' that ends it is copied next, as a separator.
            int j = texte.indexOf(QChar(u == '&' ? ';' : '>'), i);
            if (j < 0)
                j = n;
            copier(i, j);
            i = j;
        } else if (TypeUnite(u) != Separateur && etat.Eligible()) {
            int j = i + 1;
            while (j < n && TypeUnite(t[j].unicode()) != Separateur)
                ++j;
            if (!mot(i, j))
                return;
            i = j;
        } else {
            copier(i, i + 1);
            ++i;
        }
    }
}

// Matching of a phrase word by word: a word that breaks the phrase is not
// tried again as its first word, and occurrences never overlap.
class SuitePhrase {
public:
    explicit SuitePhrase(const QStringList& mots) : m_mots(mots) {}
    // True when `forme` completes an occurrence.
    bool Avancer(const QString& forme)
    {
        if (m_mots.isEmpty())
            return false;
        const QString& attendu = m_mots.at(m_suivant);
        if (attendu.isEmpty() || forme != attendu) {
            m_suivant = 0;
            return false;
        }
        if (++m_suivant < m_mots.size())
            return false;
        m_suivant = 0;
        return true;
    }

private:
    const QStringList& m_mots;
    int m_suivant = 0;
};

} // namespace zones
} // namespace find
