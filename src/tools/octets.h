#pragma once
// Byte comparison at a position, the one primitive of the tools that rewrite
// markup: no parser, fixed tag texts compared where the walk stands.

#include "modules/entrees.h"

#include <QByteArray>

namespace outils {

// True when the bytes of `motif` (a literal, without its NUL) begin at `i`
// and lie wholly within `texte`.
template <int N>
inline bool Commence(const QByteArray& texte, int i, const char (&motif)[N])
{
    return data::Motif(texte.constData(), texte.size(), i, motif, N - 1);
}

// Commence, moving `i` past the bytes of `motif` when they match.
template <int N>
inline bool Prendre(const QByteArray& texte, int& i, const char (&motif)[N])
{
    if (!Commence(texte, i, motif))
        return false;
    i += N - 1;
    return true;
}

inline bool Commence(const QByteArray& texte, int i, const QByteArray& motif)
{
    return data::Motif(texte.constData(), texte.size(), i, motif.constData(), motif.size());
}

// A fixed rewriting rule: where `source` begins, `ecrit` is written and the
// walk goes on after `source`.
struct Regle {
    QByteArray source;
    QByteArray ecrit;
};

// Tries the rules at `i`; on a match appends its text to `sortie`, moves `i`
// past the source and returns true.
inline bool AppliquerRegles(const QByteArray& texte, int& i, const Regle* regles, int nombre,
                            QByteArray& sortie)
{
    const char c = texte.at(i);
    for (int r = 0; r < nombre; ++r) {
        const Regle& regle = regles[r];
        if (regle.source.at(0) == c && Commence(texte, i, regle.source)) {
            sortie += regle.ecrit;
            i += regle.source.size();
            return true;
        }
    }
    return false;
}

} // namespace outils
