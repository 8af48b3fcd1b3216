#pragma once
// The library catalog of the 545 books, as far as this build knows it: the
// code, title and author of the rows whose code is fixed (the miscellaneous
// run 52-57, the yearly calendars 91-108, the question-and-answer books
// 212-247). Every other number answers empty strings, names no container
// and is never available.

#include <QByteArray>
#include <QString>

namespace data {

constexpr int NombreBooksCatalogue = 545;

// Title of library book n; empty outside the catalog.
QString NomBook(int n);
QByteArray NomBookUtf8(int n);
// Author (or group of works) of library book n; empty outside the catalog.
QByteArray NomAuteurUtf8(int n);

// Library book n's code, its container's name without ".xml"; empty when
// not known.
QString AbbreviationBook(int n);
// The library book number of a book code (exact, case-sensitive); 0 for a
// code that names no book known here.
int NumeroBook(const QString& code);

// Path of library book n's container: resDir + "/livres/" + its code +
// ".xml"; empty for a book without a known code, which names no file.
QString NomFichierBook(int n);
// True when library book n's container exists.
bool BookDisponible(int n);

} // namespace data
