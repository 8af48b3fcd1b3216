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

// Where the content of the entry that marker `m` opens begins: past the
// marker's "/>", which may follow the closing quote after blanks, as in any
// tag (`<c v="2" />`, as an HTML editor writes it); for a marker written
// otherwise, three bytes after the closing quote, as texts have always
// been read. Never past the text's end.
inline qint64 DebutContenu(const QByteArray& texte, const MarqueurEntree& m)
{
    const char* s = texte.constData();
    const qint64 n = texte.size();
    qint64 k = m.guillemet + 1;
    while (k < n && (s[k] == ' ' || s[k] == '\t' || s[k] == '\n' || s[k] == '\f' || s[k] == '\r'))
        ++k;
    if (k > m.guillemet + 1 && k + 2 <= n && s[k] == '/' && s[k + 1] == '>')
        return k + 2;
    return qMin(m.guillemet + 3, n);
}

// Whether marker `m` is whole: its number's closing quote, then "/>",
// blanks allowed between them.
inline bool MarqueurEntier(const QByteArray& texte, const MarqueurEntree& m)
{
    const qint64 fin = DebutContenu(texte, m);
    return fin >= 2 && fin - 2 > m.guillemet && texte.at(int(fin - 2)) == '/' && texte.at(int(fin - 1)) == '>';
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
