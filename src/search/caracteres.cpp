#include "search/caracteres.h"

#include <array>

namespace find {

namespace {

struct Plage {
    char16_t premier, dernier;
};

// Word characters: Latin, Greek, Cyrillic, Armenian, Hebrew and Arabic
// letters and the digits. The holes (U+017A, U+017C, U+03CF, U+03D6 …) are
// those of the indexes already written.
constexpr Plage plagesMot[] = {
    {0x0030, 0x0039}, {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6},
    {0x00F8, 0x0179}, {0x017B, 0x017B}, {0x017D, 0x017D}, {0x0180, 0x02AF}, {0x0370, 0x0373},
    {0x0376, 0x0377}, {0x0386, 0x0386}, {0x0388, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1},
    {0x03A3, 0x03CE}, {0x03D0, 0x03D5}, {0x03D7, 0x0481}, {0x048A, 0x0527}, {0x0531, 0x0556},
    {0x0561, 0x0587}, {0x05C6, 0x05C6}, {0x05D0, 0x05EA}, {0x0621, 0x064F},
};

// Dropped marks: spacing accents, modifier letters, combining diacritics,
// Armenian and Hebrew points and cantillation.
constexpr Plage plagesMarque[] = {
    {0x0060, 0x0060}, {0x00B4, 0x00B4}, {0x02B0, 0x036F}, {0x037A, 0x037A}, {0x0384, 0x0385},
    {0x0483, 0x0489}, {0x0559, 0x055F}, {0x0589, 0x0589}, {0x0591, 0x05BD}, {0x05BF, 0x05BF},
    {0x05C1, 0x05C2}, {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x05F0, 0x05F4},
};

constexpr std::array<signed char, 0x700> Table()
{
    std::array<signed char, 0x700> t{};
    for (const Plage& p : plagesMot)
        for (int u = p.premier; u <= p.dernier; ++u)
            t[u] = CaractereMot;
    for (const Plage& p : plagesMarque)
        for (int u = p.premier; u <= p.dernier; ++u)
            t[u] = MarqueIgnoree;
    return t;
}

} // namespace

// Built at compile time from the ranges above.
const std::array<signed char, 0x700> caractere = Table();

int TypeCaractere(const QString& c)
{
    return c.isEmpty() ? Separateur : TypeUnite(c.at(0).unicode());
}

QString SupprimerLesAccents(const QString& mot)
{
    QString resultat;
    resultat.reserve(mot.size());
    for (const QChar c : mot)
        if (TypeUnite(c.unicode()) == CaractereMot)
            resultat.append(c);
    return resultat;
}

} // namespace find
