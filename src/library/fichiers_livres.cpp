/*
 * Maps a few library numbers to container codes by range and builds their paths and the reverse
 * lookup from that mapping. Every other number has no code here, and so no path.
 */
#include "library/fichiers_livres.h"

#include "app/globals.h"

namespace data {

namespace {
// The codes this build knows; the other rows of the library catalog come
// with the library itself.
QString CodeBook(int n)
{
    static const char* const divers[] = {"CARTES", "NGA", "FOI_1689", "400_PRO", "VIE_TRA", "RECH"};
    if (n >= 52 && n <= 57)
        return QString::fromLatin1(divers[n - 52]);
    // Yearly series: book 93 gives LBS_2022, book 100 LSP_2022, book 107 PAS_2025, and 212 to 247
    // give GOT_QUESTIONS_1 to GOT_QUESTIONS_36.
    if (n >= 91 && n <= 97)
        return QStringLiteral("LBS_%1").arg(2020 + n - 91);
    if (n >= 98 && n <= 104)
        return QStringLiteral("LSP_%1").arg(2020 + n - 98);
    if (n == 105)
        return QStringLiteral("PAS_2001");
    if (n >= 106 && n <= 108)
        return QStringLiteral("PAS_%1").arg(2024 + n - 106);
    if (n >= 212 && n <= 247)
        return QStringLiteral("GOT_QUESTIONS_%1").arg(n - 211);
    return QString();
}
}

QString AbbreviationBook(int n)
{
    return CodeBook(n);
}

QString NomFichierBook(int n)
{
    const QString code = CodeBook(n);
    if (code.isEmpty())
        return QString();
    return resDir + "/livres/" + code + ".xml";
}

int NumeroBook(const QString& code)
{
    // Needed because CodeBook returns an empty string for numbers without a code, such as 1, which
    // an empty code would otherwise match.
    if (code.isEmpty())
        return 0;
    // Rebuilds each code in turn; the lowest matching number wins.
    for (int n = 1; n <= 545; ++n) {
        if (CodeBook(n) == code)
            return n;
    }
    return 0;
}

} // namespace data
