#include "search/enligne.h"

#include "search/caracteres.h"
#include "search/octets.h"

namespace find {
namespace enligne {

namespace {

template <typename Unite>
unsigned Minuscule(Unite u)
{
    const unsigned c = Octet(u);
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Whether the class of `n` units at `t` is one of the zones.
template <typename Unite>
bool Zone(const Unite* t, int n)
{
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
        Unite guillemet = Unite(0);
        if (k < n && (t[k] == Unite('"') || t[k] == Unite('\'')))
            guillemet = t[k++];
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

bool SuiteDuMot(const char* t, int debut, int fin, int suite, int n)
{
    if (fin <= debut || suite >= n)
        return false;
    int a = fin - 1;
    while (a > debut && a > fin - 3 && (static_cast<unsigned char>(t[a]) & 0xC0) == 0x80)
        --a;
    int longueur;
    const char16_t avant = octets::UniteUtf8(t, a, fin, longueur);
    if (a + longueur != fin)
        return false;
    const char16_t apres = octets::UniteUtf8(t, suite, n, longueur);
    return TypeUnite(avant) != Separateur && TypeUnite(apres) != Separateur && MemeMot(avant, apres);
}

} // namespace find
