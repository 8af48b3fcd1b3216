#pragma once
// The catalog of the library's 545 books: for each book number 1 to 545
// its code (the name of its container in "livres", without ".xml"), its
// title, its author (or group of works) and its page count, the number of
// pages that follow its index page. The books are numbered author by
// author; a book is installed when its container exists. Every function
// answers an empty value (or 0, or false) for a number outside 1-545 and
// shows no message.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

constexpr int NombreBooksCatalogue = 545;

// One row of the catalog, as the table holds it (UTF-8 texts).
struct LigneCatalogueLivre {
    int numero;
    const char* code;
    const char* titre;
    const char* auteur;
    int pages;
};
// Row n of the catalog; null outside 1-545.
const LigneCatalogueLivre* LigneBook(int n);

// Title of library book n, decoded without normalisation: a title that
// writes an accent as a combining mark keeps it.
QString NomBook(int n);
// The title as the page composers write it, in UTF-8: the same bytes as
// NomBook but for book 420, whose pages and search results are titled
// "Le tamis".
QByteArray NomBookUtf8(int n);
// Author (or group of works) of library book n.
QString NomAuteur(int n);
QByteArray NomAuteurUtf8(int n);

// Library book n's code.
QString AbbreviationBook(int n);
// The library book number of a code, compared exactly (case, blanks and
// all); 0 for a text that is no code.
int NumeroBook(const QString& code);
// Number of pages after the index page (page 0): the book's pages are 0 to
// this count.
int NombreChapitreBook(int n);

// Path of library book n's container: resDir + "/livres/" + its code +
// ".xml", whether it exists or not; empty outside the catalog (it then
// names no file, not even the folder).
QString NomFichierBook(int n);
// True when a file exists at that path (asked again at each call).
bool BookDisponible(int n);

// The 545 titles in number order.
QStringList ListeBooks();
// The titles of the installed books in title order (the library's title
// menu). Element i + 1 of `carte` receives the book number of item i and
// elements 1 to 545 not used are 0; element 0 is left as it was. `carte`
// is made at least 546 long.
QStringList ListeBooksDisponibles(QVector<int>& carte);
// Total size in bytes of the installed library containers.
qint64 TailleBooks();

} // namespace data
