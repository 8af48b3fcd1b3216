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
    // Applies the tag that starts at `i` and ends at the '>' at `fin` (or
    // runs to the end of the text at `fin`, unclosed), when it is one that
    // changes the zone (exact, case-sensitive comparison of the whole tag).
    void Balise(const QString& texte, int i, int fin);

    // Whether a word that starts now is compared, counted and marked.
    bool Eligible() const { return m_courante == TexteVerset && !m_intro; }

private:
    Zone m_courante = TexteVerset;
    Zone m_sauvee = TexteVerset;
    int m_profondeur = 0;
    bool m_intro = false;
};

// The verse as QString::fromUtf8 decodes a byte array (up to a first NUL
// byte, if any), its length found at once rather than byte by byte.
QString TexteUtf8(const char* octets, int taille);
inline QString TexteUtf8(const QByteArray& octets)
{
    return octets.isNull() ? QString() : TexteUtf8(octets.constData(), octets.size());
}

// The word lower-cased, then reduced to its word characters, into `forme`
// (whose storage is reused from word to word).
void FormeNormale(const QChar* mot, int longueur, QString& forme);
QString FormeNormale(const QStringRef& mot);
// Whether the normal form of the word `mot` is `forme`: FormeNormale then a
// comparison, without building the form of an ASCII word (`tampon` holds
// that of any other word).
bool FormeEgale(const QChar* mot, int longueur, const QString& forme, QString& tampon);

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
            // The ';' or '>' that ends it is copied next, as a separator.
            int j = texte.indexOf(QChar(u == '&' ? ';' : '>'), i);
            if (j < 0)
                j = n;
            if (u == '<' && i + 1 < n) {
                // Only tags that begin "<h", "<s", "<p", "</h", "</s" or "</p"
                // can change the zone.
                char16_t v = t[i + 1].unicode();
                if (v == '/' && i + 2 < n)
                    v = t[i + 2].unicode();
                if (v == 'h' || v == 's' || v == 'p')
                    etat.Balise(texte, i, j);
            }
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
    // True when the word `mot` of the text completes an occurrence.
    bool Avancer(const QChar* mot, int longueur)
    {
        if (m_mots.isEmpty())
            return false;
        const QString& attendu = m_mots.at(m_suivant);
        if (attendu.isEmpty() || !FormeEgale(mot, longueur, attendu, m_tampon)) {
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
    QString m_tampon;
};

} // namespace zones
} // namespace find
