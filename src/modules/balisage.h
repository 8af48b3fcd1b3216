#pragma once
// How the web engine reads HTML, as far as the nesting measure and the
// display filter need it: where a tag, a comment or a raw-text element
// ends (quotes, "--!>", "</style " and the like as the engine's tokenizer
// has them), and how deep the open elements stand after each tag.
//
// The depth follows the engine's tree builder closely enough never to fall
// far below it: void elements and elements the engine closes by itself
// (p, li, dt, dd, tr, td, th, option and the like) do not count; an end tag
// closes up to its match only where the engine would; formatting elements
// closed under it by another end tag are counted again, as the engine
// opens them again for the text that follows. "<div/>" nests: outside SVG
// and MathML the engine ignores the slash. The model keeps no tree, only
// the stack of open elements, and every walk down that stack is bounded.

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace balisage {

inline bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
inline bool Lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline char Minuscule(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
// The value of a hexadecimal digit in any case, -1 for another byte.
inline int ValeurHexa(char c)
{
    c = Minuscule(c);
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
// An address without the blanks and control characters around it, which
// are no part of a URL.
QByteArray Rogner(const QByteArray& adresse);
// A numeric character reference ("&#58;", "&#x3A;", its ';' optional)
// starting at the '&' at `k`, read no further than `fin`: its code (past
// U+10FFFF: 0x110000) and where it ends; -1 when there is none.
qint64 ReferenceNumerique(const char* s, qint64 k, qint64 fin, uint& code);
// The length of a no-break space whose last byte stands at `fin` - 1,
// looked for no further back than `depuis`: raw in UTF-8 (U+00A0, U+202F)
// or as a character reference in every spelling the page reads ("&nbsp;",
// "&nbsp" without its ';', "&NonBreakingSpace;", "&#160;", "&#160",
// "&#xA0;", "&#8239;", "&#x202F;"), as HTML editors set them between tags;
// 0 for any other bytes.
qint64 LongueurInsecableAvant(const char* s, qint64 depuis, qint64 fin);
// The same for a no-break space whose first byte stands at `k`, read no
// further than `fin`.
qint64 LongueurInsecable(const char* s, qint64 k, qint64 fin);
// A named character reference ("&colon;", "&Tab;", "&lt" without its ';'
// as the engine still reads it) starting at the '&' at `k`, read no further
// than `fin`, among those that stand for ASCII punctuation or a blank,
// which is all that can change where an address, a scheme or a tag lies:
// its character in `c` and where it ends; -1 when there is none.
qint64 ReferenceNommee(const char* s, qint64 k, qint64 fin, char& c);
// An address with its percent escapes ("%2e") read, as the engine reads a
// path or a data: address; a '%' that begins no escape stays.
QByteArray DecoderPourcent(const QByteArray& v);
// The code points a character reference stands for: one, or two for the
// few names of two ("&fjlig;" is "fj", "&NotEqualTilde;" a sign and the
// stroke across it).
struct CodesReference {
    uint code[2] = {0, 0};
    int nombre = 0;
};

// Where a reference stands: the engine reads the names that HTML 2 and 3.2
// let go without their ';' ("&eacute", "&amp", "&nbsp") otherwise in a
// page's text than in an attribute's value.
enum class Contexte { Texte, Attribut };

// Any character reference as the engine reads it, starting at the '&' at
// `k`, read no further than `fin`: a numeric one ("&#38;", "&#xE8;", its
// ';' optional; NUL, surrogates and codes past U+10FFFF give U+FFFD, 0x80
// to 0x9F the characters Windows-1252 puts there), or a named one of
// HTML's table ("&Eacute;", "&rsquo;", "&DoubleRightArrow;") with its ';'.
// A name of HTML 2 or 3.2 without its ';' is read in text as the longest
// such name the letters after the '&' begin with ("&eacute" and
// "&eacutex" give "é" and "éx", "&notit;" "¬it;"), in an attribute's value
// only when its letters end there and no '=' follows ("&eacute=" is no
// reference there). Its code points in `codes` and where it ends; -1 when
// there is none, the '&' then being the text's own. It reads no more than
// 33 units past the '&' but for the digits of a numeric one.
qint64 LireReference(const char* s, qint64 k, qint64 fin, Contexte contexte, CodesReference& codes);
qint64 LireReference(const char16_t* s, qint64 k, qint64 fin, Contexte contexte, CodesReference& codes);
// The reference as LireReference reads it in an attribute's value, when it
// stands for one code point: that code point and where it ends; -1 for a
// name of two, or none.
qint64 ReferenceCaractere(const char* s, qint64 k, qint64 fin, uint& code);
// The UTF-8 bytes of a code point; U+FFFD's for a surrogate or a code
// past U+10FFFF, which UTF-8 cannot hold.
void AjouterUtf8(uint code, QByteArray& sortie);

// What a name is to the engine (several at once).
enum Genre : uint32_t {
    Vide = 1u << 0,           // void: br, img, meta… never open
    Implicite = 1u << 1,      // closed by the engine when the next one comes: never nests
    Formatage = 1u << 2,      // b, i, a…: reopened by the engine after an early close
    Special = 1u << 3,        // stops the search of an ordinary end tag
    Bloc = 1u << 4,           // end tag closes up to its match when in scope
    Borne = 1u << 5,          // limit of the scope of an end tag
    Marqueur = 1u << 6,       // formatting elements do not outlive it
    Titre = 1u << 7,          // h1 to h6
    TexteBrut = 1u << 8,      // raw text up to its end tag: style, xmp, iframe, noembed, noframes
    TexteEchappe = 1u << 9,   // the same, entities read: textarea, title
    Script = 1u << 10,        // script data
    TexteSeul = 1u << 11,     // plaintext: the rest is text
    Racine = 1u << 12,        // svg, math: foreign content begins
    Integration = 1u << 13,   // HTML again inside: foreignObject, desc, title, mi…
    Sortie = 1u << 14,        // leaves foreign content: b, div, p, span…
    Ignore = 1u << 15,        // html, head, body: their end tags close nothing
    Ligne = 1u << 16,         // starts a line of its own: a block by default (p, div, td…) or br
};

// A name read from the text: its number (the same name, the same number,
// within one Lecteur) and its kind.
struct Nom {
    int id = -1;
    uint32_t genre = 0;
    bool est(uint32_t g) const { return (genre & g) != 0; }
};

struct Attribut {
    qint64 debut = 0;    // the blanks before it: dropped with it
    qint64 nom = 0, finNom = 0;
    qint64 valeur = -1, finValeur = -1;  // -1: no value
    char guillemet = 0;                   // '"', '\'' or 0
    qint64 fin = 0;                       // just past the value (or the name)
};

enum class Sorte {
    Texte,        // a '<' that opens nothing: plain text
    Debut,        // start tag
    Fin,          // end tag
    Commentaire,  // comment, doctype, bogus comment, "</>"
};

struct Jeton {
    Sorte sorte = Sorte::Texte;
    qint64 debut = 0, fin = 0;   // the '<' and just past the token
    qint64 nom = 0, finNom = 0;  // the tag name's bytes
    bool autoFerme = false;      // "/>" at its end
    bool termine = true;         // false: the text ends inside the tag
    std::vector<Attribut> attributs;  // filled only when asked
};

// The token that starts at the '<' at `i`. `cdata`: "<![CDATA[" opens a
// CDATA section (in foreign content), else a bogus comment.
void LireJeton(const char* s, qint64 n, qint64 i, bool cdata, bool avecAttributs, Jeton& j);

// Just past the end tag of the raw-text element `nom` (lower case) that
// starts at or after `depuis`, and where that end tag starts; both `n` when
// there is none.
qint64 FinTexteBrut(const char* s, qint64 n, qint64 depuis, const char* nom, qint64 l, qint64& debutFin);

// The same for the element `nom` read by a Lecteur (a raw-text, escaped-text
// or script element, whose name the table knows), its start tag ending at
// `depuis`.
qint64 FinTexteBrut(const char* s, qint64 n, qint64 depuis, const Nom& nom, qint64& debutFin);

// The token at the first '<' from `i` on, read as LireJeton does without
// attributes; false when no '<' is left.
inline bool JetonSuivant(const char* s, qint64 n, qint64 i, bool cdata, Jeton& j)
{
    const void* p = i < n ? std::memchr(s + i, '<', size_t(n - i)) : nullptr;
    if (!p)
        return false;
    LireJeton(s, n, static_cast<const char*>(p) - s, cdata, false, j);
    return true;
}

// True when the bytes of `s` from `i` to `finNom` are `m` (`l` bytes, lower
// case) in any case.
bool MemeNom(const char* s, qint64 n, qint64 i, qint64 finNom, const char* m, qint64 l);
inline bool MemeNom(const char* s, qint64 n, qint64 i, qint64 finNom, const char* m)
{
    return MemeNom(s, n, i, finNom, m, qint64(std::strlen(m)));
}

class Lecteur
{
public:
    Lecteur();

    Nom nom(const char* s, qint64 debut, qint64 fin);
    int profondeur() const { return profondeur_; }
    bool etranger() const;

    // A start tag. `compte` tells whether it nests (and so whether the
    // filter may have to drop it); the caller then calls ouvrir, with
    // `ecarte` when it drops the tag.
    bool imbrique(const Nom& n, bool autoFerme);
    // Leaves foreign content when the tag does so (font always: the
    // engine does when it has a colour, face or size); call first.
    void sortirEtranger(const Nom& n);
    void ouvrir(const Nom& n, bool autoFerme, bool ecarte);

    // An end tag: 0 closes nothing, 1 closes a kept element, 2 closes an
    // element the filter dropped (so the end tag goes too).
    int fermer(const Nom& n);

    // The end tags that close what is still open, innermost first, down to
    // the outermost element that is not a p: a p below it is left to what
    // follows, which closes it as the engine would (a p cannot hold a p).
    // An element the filter dropped, or one the engine never opens (html,
    // head, body), gets none. The stack is empty afterwards.
    QByteArray toutFermer();

private:
    struct Entree {
        int id;
        uint32_t genre;
        bool compte;
        bool etranger;
        bool ecarte;
    };
    std::vector<Entree> pile_;
    std::vector<int> ouverts_;  // per name number: entries in the stack
    int profondeur_ = 0;
    std::unordered_map<uint64_t, int> courts_;
    // The names met last: a chapter uses a dozen, again and again.
    struct Recent {
        uint64_t cle;
        int id;
        uint32_t genre;
    };
    Recent recents_[16];
    int nombreRecents_ = 0;
    std::unordered_map<std::string, int> longs_;
    int suivant_;
    // The names met that the table does not know, lower case, by number.
    std::vector<std::string> inconnus_;

    void empiler(const Entree& e);
    void depiler();
    void fermerJusqua(size_t k);
    int chercher(int id, uint32_t bornes) const;
    bool specialAuDessus(size_t k) const;
};

} // namespace balisage
