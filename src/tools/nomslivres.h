#pragma once
// Book names as authors write them in running French or English text: full
// names, short forms with or without accents, numbered books with an Arabic
// or Roman ordinal joined directly, by a space or by the entity "&nbsp;".
// Independent of the book designations of the book model, which are
// upper-cased and without blanks.

#include <QString>

namespace outils {

// Book 1..74 of `mot` when it is exactly one of the recognised forms
// (case-sensitive, no trimming, no accent folding); 0 otherwise. Book 47 has
// no form.
int NumeroLivre(const QString& mot);

// The long French name of book 1..74 as link texts show it ("Genèse",
// "1&nbsp;Samuel"); empty for any other number.
QString NomLivre(int livre);

// The number of distinct forms recognised (a check of the table).
int NombreFormesDistinctes();

} // namespace outils
