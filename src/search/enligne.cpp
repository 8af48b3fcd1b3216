/*
 * Reads tag names and class attributes for the inline-tag rules, and decodes the units on either
 * side of a run of tags. LireMotOctets uses these units to decide whether the text around the tags
 * forms one word. TexteMot then rebuilds a cut word from its pieces.
 */
#include "search/enligne.h"

#include "search/caracteres.h"
#include "search/octets.h"

namespace find {
namespace enligne {

namespace {

template <typename Unite>
unsigned Minuscule(Unite u)
{
    // Only ASCII letters are lowered; every other unit is returned unchanged.
    const unsigned c = Octet(u);
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Whether the class of `n` units at `t` is one of the zones.
template <typename Unite>
bool Zone(const Unite* t, int n)
{
    // No zone name is shorter than "vn" or longer than "intro".
    if (n < 2 || n > 5)
        return false;
    std::uint64_t nom = 0;
    for (int k = 0; k < n; ++k)
        nom = nom << 8 | Minuscule(t[k]);
    switch (nom) {
    case Nom("vn"): case Nom("cn"): case Nom("nn"): case Nom("note"): case Nom("intro"): case Nom("sr"):
    case Nom("box"):
        return true;
    default:
        return false;
    }
}

template <typename Unite>
bool ClasseZone(const Unite* t, int n)
{
    // Each attribute "class" (after a blank), then each class of its value.
    for (int i = 1; i + 6 < n; ++i) {
        if (!Blanc(t[i]))
            continue;
        int k = i + 1;
        const char classe[] = "class";
        int c = 0;
        while (c < 5 && Minuscule(t[k + c]) == unsigned(classe[c]))
            ++c;
        if (c < 5)
            continue;
        k += 5;
        while (k < n && Blanc(t[k]))
            ++k;
        if (k >= n || t[k] != Unite('='))
            continue;
        ++k;
        while (k < n && Blanc(t[k]))
            ++k;
        // A quoted value ends at its quote; an unquoted one ends at a blank, '>' or '/'.
        Unite guillemet = Unite(0);
        if (k < n && (t[k] == Unite('"') || t[k] == Unite('\'')))
            guillemet = t[k++];
        // Each class of the value is tried in turn: for class="x nn", "x" fails, the blank is
        // skipped, and "nn" matches.
        for (;;) {
            while (k < n && Blanc(t[k]))
                ++k;
            const int debut = k;
            while (k < n && !Blanc(t[k]) && t[k] != Unite('>')
                   && (guillemet ? t[k] != guillemet : t[k] != Unite('/')))
                ++k;
            if (k == debut)
                break;
            if (Zone(t + debut, k - debut))
                return true;
            // A closing quote or '>' ends the value.
            if (k >= n || !Blanc(t[k]))
                break;
        }
    }
    return false;
}

} // namespace

bool ClasseDeZone(const char* t, int n)
{
    return ClasseZone(t, n);
}

bool ClasseDeZone(const char16_t* t, int n)
{
    return ClasseZone(t, n);
}

} // namespace enligne

char16_t DerniereUnite(const char* t, int debut, int fin)
{
    if (fin <= debut)
        return 0xFFFD;
    int a = fin - 1;
    // Steps back over at most two continuation bytes to reach the lead byte; for 'é' (C3 A9)
    // ending at `fin`, this gives a = fin - 2.
    while (a > debut && a > fin - 3 && (static_cast<unsigned char>(t[a]) & 0xC0) == 0x80)
        --a;
    int longueur;
    const char16_t u = octets::UniteUtf8(t, a, fin, longueur);
    // If decoding from `a` does not end exactly at `fin`, those bytes end no whole character.
    return a + longueur == fin ? u : char16_t(0xFFFD);
}

char16_t PremiereUniteDecodee(const char* t, int i, int n)
{
    ReferenceLue r;
    // Only a reference that belongs to a word counts; any other '&' is decoded as a plain byte.
    if (FinReferenceDansMot(t, i, n, r) >= 0)
        return r.unites[0];
    int longueur;
    return octets::UniteUtf8(t, i, n, longueur);
}

QByteArray TexteMot(const char* t, const MotEnMorceaux& m)
{
    if (!m.Compose())
        return QByteArray::fromRawData(t + m.Debut(), m.Fin() - m.Debut());
    QByteArray octets;
    // "<i>répon</i>dirent" has coupures [start of "</i>", start of "dirent"], giving two pieces:
    // "répon" and "dirent".
    for (int k = 0; k < m.Morceaux(); ++k) {
        if (m.references)
            AjouterLu(t, m.DebutMorceau(k), m.FinMorceau(k), octets);
        else
            octets.append(t + m.DebutMorceau(k), m.FinMorceau(k) - m.DebutMorceau(k));
    }
    return octets;
}

} // namespace find
