#include "runtime/polices.h"

namespace {
const char* const familles[20] = {
    "Arial", "Avenir", "Baskerville", "Calibri", "Cambria", "Century", "Constantia",
    "Courier", "Garamond", "Geneva", "Georgia", "Helvetica", "Impact", "Mistral",
    "Monaco", "Onyx", "Rockwell", "Tahoma", "Times", "Verdana",
};
// Ten entries only: sizes 11 and 12 of the Style menu fall back to 18 here.
const int tailles[10] = {36, 30, 24, 20, 18, 16, 15, 14, 13, 12};
}

QString NomPolice(int n)
{
    if (n < 1 || n > 20)
        return QStringLiteral("Georgia");
    return QString::fromLatin1(familles[n - 1]);
}

int TaillePolice(int n)
{
    if (n < 1 || n > 10)
        return 18;
    return tailles[n - 1];
}
