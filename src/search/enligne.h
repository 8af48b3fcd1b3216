#pragma once
// Tags that a browser lays out inside a line without adding anything of
// their own: the letters on both sides of "<i>répon</i>dirent" read as one
// word on the page, and every reader that cuts module text into words
// (the word index, the highlighting and the exact phrase, the prefix scan,
// the library search, the statistics page) reads them as one word too.
// A block, a line break, a superscript, an image, a verse marker, a heading
// or a span of the module's notes, numbers and insets parts words, and so
// does any tag these readers do not know.

#include "search/caracteres.h"
#include "search/references.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace find {

namespace enligne {

// A tag name of at most six ASCII letters or digits, lower-cased, as one
// number.
constexpr std::uint64_t Nom(const char* nom)
{
    std::uint64_t n = 0;
    for (; *nom; ++nom)
        n = n << 8 | static_cast<unsigned char>(*nom);
    return n;
}

template <typename Unite>
constexpr unsigned Octet(Unite u)
{
    return static_cast<unsigned>(static_cast<typename std::make_unsigned<Unite>::type>(u));
}

template <typename Unite>
constexpr bool Blanc(Unite u)
{
    return u == Unite(' ') || u == Unite('\t') || u == Unite('\n') || u == Unite('\r') || u == Unite('\f');
}

// Whether the opening span tag `t` (`n` units) has a class that sets the
// module's notes, numbers and insets apart: vn, cn, nn, note, intro, sr or
// box, whatever its quotes and case.
bool ClasseDeZone(const char* t, int n);
bool ClasseDeZone(const char16_t* t, int n);

} // namespace enligne

// Whether the tag from its '<' to its '>' (both included, `longueur` units)
// is an inline one: a link, a span that is no zone of the module's text
// (verse or chapter number, note call or note, introduction, section
// reference, box), i, b, em, strong, u, s, font, small and the other
// phrasing elements that show their content as it stands. Opening or
// closing, its name compared without regard to case. Left out: sup and sub
// (a note call or a number), q (the browser adds quotation marks), br, img
// and the other elements that show something of their own.
template <typename Unite>
bool BaliseEnLigne(const Unite* t, int longueur)
{
    using namespace enligne;
    if (longueur < 3 || t[0] != Unite('<') || t[longueur - 1] != Unite('>'))
        return false;
    int i = 1;
    const bool fermante = t[i] == Unite('/');
    if (fermante)
        ++i;
    std::uint64_t nom = 0;
    int m = 0;
    for (; i < longueur - 1; ++i, ++m) {
        unsigned c = Octet(t[i]);
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        else if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            break;
        if (m == 6)
            return false;
        nom = nom << 8 | c;
    }
    if (m == 0 || !(i == longueur - 1 || Blanc(t[i]) || t[i] == Unite('/')))
        return false;
    switch (nom) {
    case Nom("a"): case Nom("b"): case Nom("i"): case Nom("s"): case Nom("u"):
    case Nom("em"): case Nom("tt"):
    case Nom("bdi"): case Nom("bdo"): case Nom("big"): case Nom("del"): case Nom("dfn"): case Nom("ins"):
    case Nom("kbd"): case Nom("var"): case Nom("wbr"):
    case Nom("abbr"): case Nom("cite"): case Nom("code"): case Nom("data"): case Nom("font"): case Nom("mark"):
    case Nom("nobr"): case Nom("samp"): case Nom("time"):
    case Nom("small"):
    case Nom("strike"): case Nom("strong"):
        return true;
    case Nom("span"):
        return fermante || i == longueur - 1 || !ClasseDeZone(t, longueur);
    default:
        return false;
    }
}

inline bool EstChiffre(char16_t u)
{
    return u >= '0' && u <= '9';
}

// Whether the two units that inline tags hold apart belong to one word: a
// letter against a digit does not, so that a number set glued to a word
// through a tag (a Strong number's link, a note call) stays a word of its
// own.
inline bool MemeMot(char16_t avant, char16_t apres)
{
    return EstChiffre(avant) == EstChiffre(apres);
}

// The last unit of the UTF-8 character that ends at `fin`, no further back
// than `debut`; U+FFFD, a separator, when the bytes there end none.
char16_t DerniereUnite(const char* t, int debut, int fin);
// The first unit of the text at `i`: of its UTF-8 character, or of the
// reference there when it belongs to a word.
char16_t PremiereUniteDecodee(const char* t, int i, int n);
inline char16_t PremiereUnite(const char* t, int i, int n)
{
    const unsigned char b = static_cast<unsigned char>(t[i]);
    return b < 0x80 && b != '&' ? char16_t(b) : PremiereUniteDecodee(t, i, n);
}

namespace enligne {

// Whether the units at `j` name a span tag: "span", any case, then a blank,
// '>' or '/'.
template <typename Unite>
bool NomSpan(const Unite* t, int j, int n)
{
    if (j + 4 >= n)
        return false;
    const char* const span = "span";
    for (int k = 0; k < 4; ++k) {
        if ((Octet(t[j + k]) | 0x20) != unsigned(span[k]))
            return false;
    }
    const Unite apres = t[j + 4];
    return Blanc(apres) || apres == Unite('>') || apres == Unite('/');
}

// Whether the "</span>" at `i` closes a span of the module's notes,
// numbers or insets however its class is written (class='nn', CLASS=NN,
// class="x nn"): the span tag nearest before it is that span's opening one
// unless it is another closing one, the spans then nested, read inline as
// before. A reader that knows only one spelling of these classes would
// otherwise join a note call to the word after it ("a</span>suite").
template <typename Unite>
bool FinDeZone(const Unite* t, int i, int n)
{
    for (int k = i - 1; k >= 0; --k) {
        if (t[k] != Unite('<'))
            continue;
        const bool fermante = k + 1 < n && t[k + 1] == Unite('/');
        if (!NomSpan(t, k + 1 + (fermante ? 1 : 0), n))
            continue;
        if (fermante)
            return false;
        const Unite* f = std::char_traits<Unite>::find(t + k + 1, size_t(i - k - 1), Unite('>'));
        return f && ClasseDeZone(t + k, int(f - t) - k + 1);
    }
    return false;
}

} // namespace enligne

// From the '<' at `i`, the position after the run of inline tags that
// `garder(debut, fin)` also accepts (`fin` the position of the tag's '>');
// `i` itself when the tag there is none. A tag that is not closed is none.
// The reader whose state a tag may change (a "</span>" that ends a note)
// says so through `garder`.
template <typename Unite, typename Garder>
int ApresBalisesEnLigne(const Unite* t, int n, int i, Garder garder)
{
    while (i < n && t[i] == Unite('<')) {
        const Unite* f = std::char_traits<Unite>::find(t + i + 1, size_t(n - i - 1), Unite('>'));
        if (!f)
            break;
        const int fin = int(f - t), longueur = fin - i + 1;
        // Most are "</a>", "<i>", "</i>": a name of one letter.
        bool enLigne;
        if (longueur == 3 || (longueur == 4 && t[i + 1] == Unite('/'))) {
            const unsigned c = enligne::Octet(t[fin - 1]) | 0x20;
            enLigne = c == 'a' || c == 'b' || c == 'i' || c == 's' || c == 'u';
        } else {
            enLigne = BaliseEnLigne(t + i, longueur);
            if (enLigne && t[i + 1] == Unite('/') && enligne::NomSpan(t, i + 2, n))
                enLigne = !enligne::FinDeZone(t, i, n);
        }
        if (!enLigne || !garder(i, fin))
            break;
        i = fin + 1;
    }
    return i;
}

// A word that inline tags may cut: where it starts and ends in the text,
// and where each run of tags inside it starts and ends (`coupures`, empty
// for a word in one piece). Its pieces are the text between them, the tags
// no part of the word.
struct MotEnMorceaux {
    int debut = 0, fin = 0;
    std::vector<int> coupures;
    // Its pieces hold character references, to be read as their
    // characters ("&Eacute;glise").
    bool references = false;

    int Debut() const { return debut; }
    int Fin() const { return fin; }
    bool Coupe() const { return !coupures.empty(); }
    // Whether its text is not the units where it stands: its pieces are put
    // together, or its references read.
    bool Compose() const { return Coupe() || references; }
    int Morceaux() const { return int(coupures.size()) / 2 + 1; }
    int DebutMorceau(int k) const { return k == 0 ? debut : coupures[size_t(2 * k - 1)]; }
    int FinMorceau(int k) const { return 2 * k < int(coupures.size()) ? coupures[size_t(2 * k)] : fin; }
};

// The UTF-8 text of a word of such a scan: its pieces put together, their
// references read (the bytes where they stand when it has neither cut nor
// reference, which must then outlive the result).
QByteArray TexteMot(const char* t, const MotEnMorceaux& m);

// A word of the scans that cut UTF-8 text by bytes (the prefix search, the
// library's search) from its first byte at `i`: its pieces, each the bytes
// that `finMorceau(t, j, n)` lets run from `j` and the references that
// belong to words, and between them the runs of inline tags that `garder`
// accepts after which it goes on: a word character or mark of the classes
// on both sides, not a letter against a digit, so that a no-break space, a
// line feed or a sign after a tag never runs into a word. Returns where the
// scan goes on: past the inline tags after the word.
template <typename FinMorceau, typename Garder>
int LireMotOctets(const char* t, int n, int i, FinMorceau finMorceau, Garder garder, MotEnMorceaux& m)
{
    m.debut = i;
    m.coupures.clear();
    m.references = false;
    int j = i;
    // Where the bytes read last begin, and where the last reference read
    // ends with its last unit: what the word ends with matters only before
    // a tag.
    int debutOctets = i;
    int finReference = -1;
    char16_t derniereReference = 0;
    for (;;) {
        j = finMorceau(t, j, n);
        if (j < n && t[j] == '&') {
            ReferenceLue r;
            const int f = FinReferenceDansMot(t, j, n, r);
            if (f >= 0) {
                m.references = true;
                derniereReference = r.unites[r.nombre - 1];
                j = debutOctets = finReference = f;
                continue;
            }
        }
        m.fin = j;
        if (j >= n || t[j] != '<')
            return j;
        const int suite = ApresBalisesEnLigne(t, n, j, garder);
        if (suite >= n)
            return suite;
        // Most often a blank or a sign follows the tags.
        const char16_t apres = PremiereUnite(t, suite, n);
        if (TypeUnite(apres) == Separateur)
            return suite;
        const char16_t avant = j == finReference ? derniereReference : DerniereUnite(t, debutOctets, j);
        if (TypeUnite(avant) == Separateur || !MemeMot(avant, apres))
            return suite;
        m.coupures.push_back(j);
        m.coupures.push_back(suite);
        j = debutOctets = suite;
    }
}

} // namespace find
