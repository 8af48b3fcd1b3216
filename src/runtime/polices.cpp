#include "runtime/polices.h"

namespace {

// None of these families comes with Debian. The web view uses a family of
// a page's list only when the machine has a font of exactly that name (it
// takes none of fontconfig's stand-ins), and sets the page in its default
// serif face when no family of the list is there: every choice would then
// look the same. So each family is followed by the face of the same
// metrics that scripts/install-deps.sh installs, where Debian has one
// (fonts-liberation2, fonts-crosextra-carlito and -caladea), and by the
// generic family of its kind, which the web view always has.
struct Famille {
    const char* nom;
    const char* libre;     // nullptr: Debian packages no face of its metrics
    const char* generique;
};

const Famille familles[20] = {
    {"Arial", "Liberation Sans", "sans-serif"},
    {"Avenir", nullptr, "sans-serif"},
    {"Baskerville", nullptr, "serif"},
    {"Calibri", "Carlito", "sans-serif"},
    {"Cambria", "Caladea", "serif"},
    {"Century", nullptr, "serif"},
    {"Constantia", nullptr, "serif"},
    {"Courier", "Liberation Mono", "monospace"},
    {"Garamond", nullptr, "serif"},
    {"Geneva", nullptr, "sans-serif"},
    {"Georgia", nullptr, "serif"},
    {"Helvetica", "Liberation Sans", "sans-serif"},
    {"Impact", nullptr, "sans-serif"},
    // A brush script: of the three kinds a page can count on, the one
    // without serifs comes nearest.
    {"Mistral", nullptr, "sans-serif"},
    {"Monaco", nullptr, "monospace"},
    {"Onyx", nullptr, "serif"},
    {"Rockwell", nullptr, "serif"},
    {"Tahoma", nullptr, "sans-serif"},
    {"Times", "Liberation Serif", "serif"},
    {"Verdana", nullptr, "sans-serif"},
};

// Ten entries only: sizes 11 and 12 of the Style menu fall back to 18 here.
const int tailles[10] = {36, 30, 24, 20, 18, 16, 15, 14, 13, 12};

const Famille& FamilleDe(int n)
{
    return familles[(n >= 1 && n <= 20) ? n - 1 : 10];
}

} // namespace

QString NomPolice(int n)
{
    return QString::fromLatin1(FamilleDe(n).nom);
}

QByteArray FamillesPolice(int n)
{
    const Famille& f = FamilleDe(n);
    QByteArray liste(f.nom);
    if (f.libre)
        liste += QByteArray(", ") + f.libre;
    return liste + ", " + f.generique;
}

int TaillePolice(int n)
{
    if (n < 1 || n > 10)
        return 18;
    return tailles[n - 1];
}
