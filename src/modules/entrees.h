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
