#pragma once
// The library catalog as far as the pages need it: the title, author and
// availability of library books 1 to 545. Only the rows whose container
// code is known carry a title and an author so far; the others answer
// empty strings and are never available.

#include "library/fichiers_livres.h"

#include <QByteArray>
#include <QString>

namespace data {

constexpr int NombreBooksCatalogue = 545;

// Title of library book n; empty outside the catalog.
QString NomBook(int n);
QByteArray NomBookUtf8(int n);
// Author (or group of works) of library book n; empty outside the catalog.
QByteArray NomAuteurUtf8(int n);
// True when library book n's container exists.
bool BookDisponible(int n);

} // namespace data
