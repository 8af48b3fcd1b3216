#pragma once
// Container files of the library books.

#include <QString>

namespace data {

// Path of library book n's container: resDir + "/livres/" + its code +
// ".xml"; empty for a number outside the catalog (or a book whose code is
// not known yet), which names no file.
QString NomFichierBook(int n);

} // namespace data
