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

} // namespace data
