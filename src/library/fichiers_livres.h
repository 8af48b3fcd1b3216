#pragma once
// Container files of the library books.

#include <QString>

namespace data {

// Path of library book n's container: resDir + "/livres/" + its code +
// ".xml"; empty for a number outside the catalog (or a book whose code is
// not known yet), which names no file.
QString NomFichierBook(int n);
// Library book n's code, its container's name without ".xml"; empty when
// not known.
QString AbbreviationBook(int n);

// The library book number of a book code (exact, case-sensitive); 0 for a
// code that names no book known here.
int NumeroBook(const QString& code);

} // namespace data
