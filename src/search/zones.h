#pragma once
// The walk that the Bible result pages and the exact-phrase filter share, so
// that a verse the filter keeps is a verse in which the highlighting marks
// the phrase. Only verse text is searched: headings, verse and chapter
// numbers, notes, introductions, cross-reference insets and boxes are
// passed over. Tags are never searched; a character reference is read as
// its character (references.h).

#include "search/caracteres.h"
#include "search/enligne.h"
#include "search/references.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstring>

namespace find {
namespace zones {

enum Zone { TexteVerset, Titre, Numero, Note, Encart, Boite };

// The text a walk goes through, in one of two forms: the UTF-16 units of a
// decoded QString (the highlighting, which writes its output from them), or
// the UTF-8 bytes of the module HTML read where they lie (the exact-phrase
// filter, which thus neither copies nor decodes the verses it tests). Both
// give the walk the same units, so they find the same words in the same
// zones: tags and entities are ASCII, and a multi-byte character only ever
// decides whether it belongs to a word. A position is a unit of the one, a
// byte of the other.
class Unites {
public:
    explicit Unites(const QString& texte) : m_texte(texte), m_t(texte.constData()), m_n(texte.size()) {}
    int Taille() const { return m_n; }
    // The unit at `i`, which takes `longueur` positions.
    char16_t Unite(int i, int& longueur) const
    {
        longueur = 1;
        return m_t[i].unicode();
    }
    // The unit at `i`, compared only with ASCII characters.
    char16_t Ascii(int i) const { return m_t[i].unicode(); }
    // Position of the ASCII character `c` from `depuis`; -1 when absent.
    int Chercher(char c, int depuis) const { return m_texte.indexOf(QLatin1Char(c), depuis); }
    // Whether the text from `i` begins with `motif` (ASCII).
    bool Commence(int i, QLatin1String motif) const;
    const char16_t* Donnees() const { return reinterpret_cast<const char16_t*>(m_t); }
    // The character reference at the '&' at `i` (references.h).
    bool Reference(int i, ReferenceLue& r) const { return LireReference(Donnees(), i, m_n, r); }
    int FinReferenceDansMot(int i, ReferenceLue& r) const { return find::FinReferenceDansMot(Donnees(), i, m_n, r); }

private:
    const QString& m_texte;
    const QChar* m_t;
    int m_n;
};

class Octets {
public:
    // The bytes up to a first NUL, if any, as TexteUtf8 decodes them.
    Octets(const char* octets, int taille);
    const char* Donnees() const { return m_t; }
    int Taille() const { return m_n; }
    // The unit that the character at `i` decodes to, as QString::fromUtf8
    // decodes it: a byte that does not start a well-formed sequence is
    // U+FFFD and takes one position, as it does there, so an ASCII byte is
    // never taken into another character. A character beyond U+FFFF, two
    // separators in a QString, is one U+FFFD here: both separate words.
    char16_t Unite(int i, int& longueur) const
    {
        const unsigned char b = static_cast<unsigned char>(m_t[i]);
        if (b < 0x80) {
            longueur = 1;
            return b;
        }
        return Decoder(i, longueur);
    }
    char16_t Ascii(int i) const { return static_cast<unsigned char>(m_t[i]); }
    int Chercher(char c, int depuis) const
    {
        const void* p = depuis < m_n ? std::memchr(m_t + depuis, c, size_t(m_n - depuis)) : nullptr;
        return p ? int(static_cast<const char*>(p) - m_t) : -1;
    }
    bool Commence(int i, QLatin1String motif) const;
    bool Reference(int i, ReferenceLue& r) const { return LireReference(m_t, i, m_n, r); }
    int FinReferenceDansMot(int i, ReferenceLue& r) const { return find::FinReferenceDansMot(m_t, i, m_n, r); }

private:
    char16_t Decoder(int i, int& longueur) const;

    const char* m_t;
    int m_n;
};

// State of the walk, reset for every verse.
class Etat {
public:
    // Applies the tag that starts at `i` and ends at the '>' at `fin` (or
    // runs to the end of the text at `fin`, unclosed), when it is one that
    // changes the zone (exact, case-sensitive comparison of the whole tag).
    void Balise(const Unites& texte, int i, int fin);
    void Balise(const Octets& texte, int i, int fin);

    // Whether a word that starts now is compared, counted and marked.
    bool Eligible() const { return m_courante == TexteVerset && !m_intro; }

    // Whether the tag from `i` to its '>' at `fin` leaves the state as it
    // is: every tag but a "</span>" that ends a recognised span or takes
    // the walk back to another zone (it then parts a word).
    template <typename Texte>
    bool Neutre(const Texte& texte, int i, int fin) const
    {
        return fin - i + 1 != 7 || !texte.Commence(i, QLatin1String("</span>"))
            || (m_profondeur == 0 && m_courante == m_sauvee && !m_intro);
    }

private:
    template <typename Texte>
    void Appliquer(const Texte& texte, int i, int fin);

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
// Whether the normal form of the ASCII word `mot` is `forme`: the form as
// FormeNormale builds it (letters lower-cased, letters and digits kept),
// compared as it goes, so that most words are found unequal at their first
// letter.
template <typename Caractere>
bool AsciiEgal(const Caractere* mot, int longueur, const QString& forme)
{
    const QChar* attendu = forme.constData();
    const int n = forme.size();
    int m = 0;
    for (int k = 0; k < longueur; ++k) {
        char16_t u = char16_t(mot[k]);
        if (u >= 'A' && u <= 'Z')
            u = char16_t(u + ('a' - 'A'));
        else if (!((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')))
            continue;
        if (m >= n || attendu[m].unicode() != u)
            return false;
        ++m;
    }
    return m == n;
}

// Whether the normal form of the word `mot` is `forme`: FormeNormale then a
// comparison, without building the form of an ASCII word (`tampon` holds
// that of any other word).
bool FormeEgale(const QChar* mot, int longueur, const QString& forme, QString& tampon);
// The same for a word of UTF-8 bytes that Octets found, `ascii` when all
// its characters are: such a word is compared as its bytes stand; any other
// is decoded into `unites`.
bool FormeEgaleDecodee(const char* mot, int longueur, const QString& forme, QString& unites, QString& tampon);
inline bool FormeEgale(const char* mot, int longueur, bool ascii, const QString& forme, QString& unites,
                       QString& tampon)
{
    return ascii ? AsciiEgal(reinterpret_cast<const unsigned char*>(mot), longueur, forme)
                 : FormeEgaleDecodee(mot, longueur, forme, unites, tampon);
}

// A word of the walk: its units from Debut() to Fin(), in one piece or, when
// inline tags cut it ("<i>répon</i>dirent"), in pieces with those tags
// between them, no part of the word.
struct Mot : MotEnMorceaux {
    bool ascii = true;  // all its characters are, and it holds no reference
};

// The units of the word, its pieces put together, its references read.
QString Texte(const QString& texte, const Mot& mot);
QByteArray Texte(const Octets& texte, const Mot& mot);

// Walks `texte` (Unites or Octets): `rappel(mot)` for each eligible word;
// the walk stops when `rappel` returns false.
template <typename Texte, typename Rappel>
void Parcourir(const Texte& texte, Rappel rappel)
{
    Etat etat;
    Mot mot;
    const auto neutre = [&](int debut, int fin) { return etat.Neutre(texte, debut, fin); };
    const int n = texte.Taille();
    ReferenceLue r;
    int i = 0;
    while (i < n) {
        int longueur;
        const char16_t u = texte.Unite(i, longueur);
        if (u == '&' && texte.FinReferenceDansMot(i, r) < 0) {
            // The text's own '&', or a reference that parts words as its
            // character does.
            i = texte.Reference(i, r) ? r.fin : i + 1;
        } else if (u == '<') {
            // The '>' that ends it is a separator: the walk goes on after
            // it.
            int j = texte.Chercher('>', i + 1);
            if (j < 0)
                j = n;
            if (i + 1 < n) {
                // Only tags that begin "<h", "<s", "<p", "</h", "</s" or "</p"
                // can change the zone.
                char16_t v = texte.Ascii(i + 1);
                if (v == '/' && i + 2 < n)
                    v = texte.Ascii(i + 2);
                if (v == 'h' || v == 's' || v == 'p')
                    etat.Balise(texte, i, j);
            }
            i = j + 1;
        } else if ((TypeUnite(u) != Separateur || u == '&') && etat.Eligible()) {
            // A word, or a reference that begins one.
            mot.debut = i;
            mot.coupures.clear();
            mot.references = false;
            int j = i;
            char16_t unites = 0;
            if (u != '&') {
                j += longueur;
                unites = u;
            }
            // Where the last reference of the word ends, and its last unit:
            // whether the word ends with a digit matters after inline tags.
            int finReference = -1;
            char16_t derniereReference = 0;
            int suite = j;
            for (;;) {
                while (j < n) {
                    const char16_t w = texte.Unite(j, longueur);
                    if (TypeUnite(w) == Separateur)
                        break;
                    unites |= w;
                    j += longueur;
                }
                if (j < n && texte.Ascii(j) == '&' && texte.FinReferenceDansMot(j, r) >= 0) {
                    mot.references = true;
                    unites |= 0x80;
                    derniereReference = r.unites[r.nombre - 1];
                    j = finReference = r.fin;
                    continue;
                }
                // Inline tags change nothing: the walk goes on after them
                // whether the word does or not.
                suite = j;
                if (j >= n || texte.Ascii(j) != '<')
                    break;
                suite = ApresBalisesEnLigne(texte.Donnees(), n, j, neutre);
                if (suite == j || suite >= n)
                    break;
                char16_t w = texte.Unite(suite, longueur);
                if (w == '&' && texte.FinReferenceDansMot(suite, r) >= 0)
                    w = r.unites[0];
                // Only whether the last unit is a digit matters, which its
                // last byte says in either form.
                const char16_t avant = j == finReference ? derniereReference : texte.Ascii(j - 1);
                if (TypeUnite(w) == Separateur || !MemeMot(avant, w))
                    break;
                mot.coupures.push_back(j);
                mot.coupures.push_back(suite);
                j = suite;
            }
            mot.fin = j;
            // A word of references is read through them, whatever their
            // characters.
            mot.ascii = unites < 0x80;
            if (!rappel(static_cast<const Mot&>(mot)))
                return;
            i = suite;
        } else {
            i += longueur;
        }
    }
}

// Matching of a phrase word by word: a word that breaks the phrase is not
// tried again as its first word, and occurrences never overlap. An elided
// word of the phrase ("l'homme", elisions.h) is its parts, each but the
// first glued to the word before by one apostrophe.
class SuitePhrase {
public:
    explicit SuitePhrase(const QStringList& mots);
    // How many words of the text an occurrence takes.
    int Longueur() const { return m_mots.size(); }
    // Whether a word must be told glued to the one before
    // (ColleParApostrophe): the phrase holds an elided word.
    bool Elisions() const { return m_elisions; }
    // True when the word `mot` of the text completes an occurrence.
    bool Avancer(const QChar* mot, int longueur)
    {
        return Avancer([&](const QString& attendu) { return FormeEgale(mot, longueur, attendu, m_tampon); });
    }
    bool Avancer(const char* mot, int longueur, bool ascii)
    {
        return Avancer(
            [&](const QString& attendu) { return FormeEgale(mot, longueur, ascii, attendu, m_unites, m_tampon); });
    }
    // The same in a phrase with elided words; `colle`: the word stands
    // glued to the one before.
    template <typename... Mot>
    bool AvancerColle(bool colle, Mot... mot)
    {
        if (m_elisions && m_collees.at(m_suivant) && !colle) {
            m_suivant = 0;
            return false;
        }
        return Avancer(mot...);
    }

private:
    template <typename Egale>
    bool Avancer(Egale egale)
    {
        if (m_mots.isEmpty())
            return false;
        const QString& attendu = m_mots.at(m_suivant);
        if (attendu.isEmpty() || !egale(attendu)) {
            m_suivant = 0;
            return false;
        }
        if (++m_suivant < m_mots.size())
            return false;
        m_suivant = 0;
        return true;
    }

    // With elided words, the words of the phrase are their parts, and each
    // is told whether it stands glued to the one before (the parts of an
    // elided word but their first); the caller's list otherwise.
    QStringList m_parties;
    QVector<bool> m_collees;
    bool m_elisions;
    const QStringList& m_mots;
    int m_suivant = 0;
    QString m_unites;
    QString m_tampon;
};

} // namespace zones
} // namespace find
