#pragma once
// Byte kinds of the two scans that cut UTF-8 text into words without the
// character classes: the prefix search through a Bible's chapters and the
// highlighting of a library page. Every byte that is none of these belongs
// to a word (letters, digits, any other UTF-8 character, control bytes), but
// the no-break spaces in a Bible's chapters and the narrow one in a library
// page.

#include <QByteArray>

namespace find {
namespace octets {

// Space and ! # $ % ' ( ) * + , - . : ; = > ? @ [ ]
inline bool Separateur(unsigned char c)
{
    switch (c) {
    case ' ': case '!': case '#': case '$': case '%': case '\'': case '(': case ')':
    case '*': case '+': case ',': case '-': case '.': case ':': case ';': case '=':
    case '>': case '?': case '@': case '[': case ']':
        return true;
    default:
        return false;
    }
}

// Length of the typographic mark ‘ ’ “ ” « » or … that starts at `i`, when
// the whole of it lies in the text; 0 otherwise.
inline int Ponctuation(const char* texte, int i, int n)
{
    const auto octet = [&](int k) { return static_cast<unsigned char>(texte[k]); };
    if (octet(i) == 0xC2 && i + 1 < n && (octet(i + 1) == 0xAB || octet(i + 1) == 0xBB))
        return 2;
    if (octet(i) == 0xE2 && i + 2 < n && octet(i + 1) == 0x80) {
        switch (octet(i + 2)) {
        case 0x98: case 0x99: case 0x9C: case 0x9D: case 0xA6:
            return 3;
        default:
            break;
        }
    }
    return 0;
}

// Length of the no-break space (U+00A0) or narrow no-break space (U+202F)
// that starts at `i`, when the whole of it lies in the text; 0 otherwise.
// The French Bibles set one before ; : ! ? and » and after «: the scan of a
// Bible's chapters takes it as a blank, as the word index and every other
// search do. The highlighting of a library page keeps the no-break space
// in its word, and takes the narrow one as a blank (EspaceFine).
inline int EspaceInsecable(const char* texte, int i, int n)
{
    const auto octet = [&](int k) { return static_cast<unsigned char>(texte[k]); };
    if (octet(i) == 0xC2 && i + 1 < n && octet(i + 1) == 0xA0)
        return 2;
    if (octet(i) == 0xE2 && i + 2 < n && octet(i + 1) == 0x80 && octet(i + 2) == 0xAF)
        return 3;
    return 0;
}

// True when the byte at `i` ends a word: a separator, '&', '<' or a mark.
inline bool FinMot(const char* texte, int i, int n)
{
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    return Separateur(c) || c == '&' || c == '<' || Ponctuation(texte, i, n) > 0;
}

// Length of the narrow no-break space (U+202F) that starts at `i`, when
// the whole of it lies in the text; 0 otherwise. The library's books set
// it before ; : ! ? and » and after «, as the French Bibles do: kept in a
// word, it would hide every word before a sign from the book's search.
inline int EspaceFine(const char* texte, int i, int n)
{
    return EspaceInsecable(texte, i, n) == 3 ? 3 : 0;
}

// End of the word of a library page that starts at `i`.
inline int FinDuMot(const char* texte, int i, int n)
{
    int j = i;
    while (j < n && !FinMot(texte, j, n) && !EspaceFine(texte, j, n))
        ++j;
    return j;
}

// The unit that the UTF-8 character at `i` decodes to, and its bytes in
// `longueur`, with the checks of QString::fromUtf8 in its order: a lead
// byte, its continuation bytes, then the shortest form of a scalar value;
// a failed one is U+FFFD and takes the lead byte alone, so an ASCII byte is
// never taken into another character. A character beyond U+FFFF, two
// separators in a QString, is one U+FFFD here: both separate words.
inline char16_t UniteUtf8(const char* t, int i, int n, int& longueur)
{
    const auto octet = [&](int k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char b = octet(i);
    longueur = 1;
    if (b < 0x80)
        return b;
    int suite;
    char32_t minimum, c;
    if (b < 0xC2)
        return 0xFFFD;
    if (b < 0xE0) {
        suite = 1;
        minimum = 0x80;
        c = b & 0x1F;
    } else if (b < 0xF0) {
        suite = 2;
        minimum = 0x800;
        c = b & 0x0F;
    } else if (b < 0xF5) {
        suite = 3;
        minimum = 0x10000;
        c = b & 0x07;
    } else {
        return 0xFFFD;
    }
    if (n - i - 1 < suite)
        return 0xFFFD;
    for (int k = 1; k <= suite; ++k) {
        if ((octet(i + k) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (octet(i + k) & 0x3F);
    }
    if (c < minimum || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 0xFFFD;
    longueur = suite + 1;
    return c > 0xFFFF ? char16_t(0xFFFD) : char16_t(c);
}

} // namespace octets
} // namespace find
