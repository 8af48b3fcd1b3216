#pragma once
// The page links of library books: a book page links another page of the
// same book as "l.php?p=N" in its source, which the page composer rewrites
// into "l*N"; the book window follows such a link in place.

#include <QByteArray>
#include <QUrl>

namespace bibliotheque {

// What a book window does with a clicked link.
struct LienPage {
    // False when the link is no page link: the window hands it to the link
    // dispatcher.
    bool pageLivre = false;
    // The page to show, 0 (the index page) to the book's page count; -1
    // for a page link that names no page of the book, which is ignored.
    int page = -1;
};
// "/l*" found in the link's decoded path after its first character makes
// it a page link; the number after it is read as atoi reads it (text
// without digits gives 0, the index page) and kept only when it is a page
// of a book of `pages` pages.
LienPage LirePageLien(const QUrl& url, int pages);

// The container entry of book page `page`: "index.html" for page 0, then
// "001.html" … "099.html", "100.html" …; empty for a negative page.
QByteArray NomPageBook(int page);

// The number of pages after the index page of library book `livre` that
// its window, its page links and its search reach: the last page its
// container holds, so that a book compiled longer than its catalogue row
// shows every page, and one compiled shorter no blank pages after its
// last; the catalogue row's count when its container is not installed or
// cannot be read. A page the run lacks still shows blank, as the compiler
// says when it writes the book.
int NombrePagesBook(int livre);

} // namespace bibliotheque
