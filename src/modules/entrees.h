#pragma once
// Byte scanning of module HTML, and verse entries "<c v="N"/>" + content,
// as commentary chapters, notes files and marks files hold them: finding
// their markers and reading their numbers. The numbers come from files the
// program does not control, so they are read with saturation, never with
// undefined overflow.

#include "runtime/balises.h"

#include <QByteArray>

#include <climits>
#include <cstring>

namespace data {

// True when the `l` bytes of `m` begin at `i` and lie wholly within the
// `n` bytes of `s`.
inline bool Motif(const char* s, qint64 n, qint64 i, const char* m, qint64 l)
{
    return i >= 0 && l <= n - i && std::memcmp(s + i, m, size_t(l)) == 0;
}

// Appends the bytes of `s` (`n` bytes) from `i` up to the next '<' and
// returns where that '<' stands: `n` when there is none. The walks that
// copy text and handle each tag in turn go through it.
inline qint64 CopierJusquABalise(const char* s, qint64 n, qint64 i, QByteArray& sortie)
{
    if (i >= n)
        return n;
    const void* p = std::memchr(s + i, '<', size_t(n - i));
    const qint64 j = p ? static_cast<const char*>(p) - s : n;
    sortie.append(s + i, int(j - i));
    return j;
}

// Position of the first `motif` at or after `depuis`; -1 when absent.
inline qint64 ChercherMotif(const QByteArray& texte, qint64 depuis, const char* motif)
{
    const qint64 l = qint64(std::strlen(motif));
    const char* s = texte.constData();
    const qint64 n = texte.size();
    for (qint64 k = qMax<qint64>(depuis, 0); k + l <= n;) {
        const void* p = std::memchr(s + k, motif[0], size_t(n - k));
        if (!p)
            return -1;
        k = static_cast<const char*>(p) - s;
        if (k + l > n)
            return -1;
        if (std::memcmp(s + k, motif, size_t(l)) == 0)
            return k;
        ++k;
    }
    return -1;
}

// The next entry-marker opening "<c v=\"" at or after `depuis`; -1 if none.
inline qint64 ChercherMarqueur(const QByteArray& texte, qint64 depuis)
{
    return ChercherMotif(texte, depuis, "<c v=\"");
}

// One entry marker: where its '<' stands, where the closing quote of its
// number stands (the text length when the number runs to the end) and its
// number (only the first 31 bytes of the number text count).
struct MarqueurEntree {
    qint64 debut;
    qint64 guillemet;
    int numero;
};

// Where marker `m` ends as a tag, when the bytes after its number's
// closing quote close it: "/>", which may follow blanks, as in any tag
// (`<c v="2" />`, as an HTML editor writes it), or the '>' of a tag that
// an editor wrote without its slash or with blanks around it
// (`<c v="2">`, `<c v="2" / >`), with the end tag right after it that an
// XHTML editor gives such a tag (`<c v="2"></c>`). -1 for a marker written
// otherwise.
inline qint64 FinBaliseMarqueur(const QByteArray& texte, const MarqueurEntree& m)
{
    const char* s = texte.constData();
    const qint64 n = texte.size();
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; };
    qint64 k = m.guillemet + 1;
    while (k < n && blanc(s[k]))
        ++k;
    const bool barre = k < n && s[k] == '/';
    if (barre) {
        ++k;
        while (k < n && blanc(s[k]))
            ++k;
    }
    if (k >= n || s[k] != '>')
        return -1;
    ++k;
    if (!barre && k + 4 <= n && std::memcmp(s + k, "</c>", 4) == 0)
        k += 4;
    return k;
}

// Where the content of the entry that marker `m` opens begins: past the
// marker's tag (FinBaliseMarqueur), so that "<c v="2"/>" and its other
// spellings as a tag open the same entry; for a marker written otherwise,
// three bytes after the closing quote, as texts have always been read.
// Never past the text's end.
inline qint64 DebutContenu(const QByteArray& texte, const MarqueurEntree& m)
{
    const qint64 fin = FinBaliseMarqueur(texte, m);
    return fin >= 0 ? fin : qMin(m.guillemet + 3, qint64(texte.size()));
}

// Whether marker `m` is whole: a tag read to its end (FinBaliseMarqueur).
inline bool MarqueurEntier(const QByteArray& texte, const MarqueurEntree& m)
{
    return FinBaliseMarqueur(texte, m) >= 0;
}

// Whether marker `m` is written as the program writes it, `<c v="2"/>`,
// or with blanks before its "/>" as in any tag; the other spellings that
// FinBaliseMarqueur reads are read alike, but only these two have always
// been.
inline bool MarqueurCanonique(const QByteArray& texte, const MarqueurEntree& m)
{
    const qint64 fin = FinBaliseMarqueur(texte, m);
    return fin >= 2 && texte.at(int(fin - 2)) == '/' && texte.at(int(fin - 1)) == '>' && fin - 2 > m.guillemet;
}

// Calls `f(marqueur)` for every entry marker in text order, until it
// returns false. The walk goes on after each number's closing quote.
template <typename F>
void ParcourirMarqueurs(const QByteArray& texte, F f)
{
    const qint64 n = texte.size();
    for (qint64 p = ChercherMarqueur(texte, 0); p >= 0;) {
        const qint64 debutNombre = p + 6;
        qint64 q = texte.indexOf('"', int(debutNombre));
        if (q < 0)
            q = n;
        const int numero = outils::EntierC(texte.constData() + debutNombre, qMin<qint64>(q - debutNombre, 31));
        if (!f(MarqueurEntree{p, q, numero}))
            return;
        if (q >= n)
            return;
        p = ChercherMarqueur(texte, q + 1);
    }
}

} // namespace data
