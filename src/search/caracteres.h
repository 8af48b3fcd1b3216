#pragma once
// Character classes: whether a UTF-16 unit belongs to a word, is a mark that
// is dropped from the word, or separates words. Every tokeniser of the
// program (the word index written into Bible containers, the searches, the
// highlighting) cuts text with these classes, so the words of an existing
// container are found only while this table stays exactly as it is.

#include <QString>
#include <array>

namespace find {

enum ClasseCaractere { Separateur = 0, MarqueIgnoree = 1, CaractereMot = 2 };

// Class table of the units U+0000 to U+06FF.
extern const std::array<signed char, 0x700> caractere;

// Class of one unit, for the loops that classify every unit of a text.
inline int TypeUnite(char16_t u)
{
    // Most units are in the table; the Greek extended block is the only
    // other that holds word characters and marks.
    if (u <= 0x06FF)
        return caractere[u];
    if ((u >= 0x1FBD && u <= 0x1FC1) || (u >= 0x1FCD && u <= 0x1FCF) || (u >= 0x1FDD && u <= 0x1FDF)
        || (u >= 0x1FED && u <= 0x1FEF) || u == 0x1FFD || u == 0x1FFE)
        return MarqueIgnoree;
    if (u >= 0x1F00 && u <= 0x1FFF)
        return CaractereMot;
    return Separateur;
}

// Class of the first unit of `c`; an empty string gives 0.
int TypeCaractere(const QString& c);

// `mot` with only its word characters kept, in order.
QString SupprimerLesAccents(const QString& mot);

} // namespace find
