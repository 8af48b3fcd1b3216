#pragma once
// The page links of library books: a book page links another page of the
// same book as "l.php?p=N" in its source, which the page composer rewrites
// into "l*N"; the book window follows such a link in place.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVector>

namespace bibliotheque {

// What a book window does with a clicked link.
struct LienPage {
    // False when the link is no page link: the window hands it to the link
    // dispatcher.
    bool pageLivre = false;
    // The book the link leads to: the window's own for a page link
    // ("l*5"), the one whose code it names for a link to another book
    // ("l*AUTRE*5"), 0 when that code names no library book.
    int livre = 0;
    // The other book's code as the link writes it; empty for the window's
    // own book.
    QByteArray code;
    // The page to show, 0 (the index page) to the book's page count; -1
    // for a page link that names no page of the window's book, which is
    // ignored. For another book, the page as written (past that book's
    // last, its window opens at its index page).
    int page = -1;
    // A key written in capitals ('P' of "l.php?P=5"): the link leads
    // nowhere, and the dispatcher says so.
    char cle = 0;
};

// The text of book `livre` with its page links named by the book's code:
// "l*5", the href of a page link ("l.php?p=5") that the book's own window
// reads as its page, becomes "l*CODE*5", which every window reads as that
// page of that book; so does "l**5" ("l.php?b=&p=5"). For a page of the book's text shown in another window
// (the result of a search in the book), where a link without its book
// names none. Links that name their book already, and every other link,
// stay as they are written.
QByteArray NommerLivreDesPages(const QByteArray& html, int livre);

// The in-page anchors of `html`, a text of book page `page` shown on a page
// that gathers texts of many pages (the result of a search in the book),
// made that page's own: each id, each anchor's name and each link to a
// place of the page ("#note1") gets "p<page>-" before its name
// ("p16-note1"), so that page 16's note calls lead to page 16's notes and
// not to those of another page that bear the same names.
QByteArray AncrerDansLaPage(const QByteArray& html, int page);

// Of the blocks of one book page, in page order, those a page that gathers
// blocks of many pages shows: the ones `montres` already marks (the blocks
// that hold the words searched), and every block that holds the place an
// in-page link of a block shown leads to (the note a call leads to, the
// call a note leads back to), then the places their own links lead to.
// `montres` is completed in place.
void AjouterCibles(const QList<QByteArray>& blocs, QVector<bool>& montres);

// The book and page that the text after "/l*" names: a number, the page of
// the book the link stands in, read as atoi reads it ("5", "7.html"; text
// without digits gives 0, the index page); a book's code, '*' and a
// number, that page of that book ("AUTRE*5", as "l.php?b=AUTRE&p=5" is
// written), an empty code the book the link stands in ("*5", as
// "l.php?b=&p=5" is written); a code that names a library book alone, its
// index page.
struct CiblePage {
    QByteArray code;  // empty for the book the link stands in
    int page = 0;
};
CiblePage LireCiblePage(const QByteArray& reste);

// The link's decoded path holding "/l*" after its first character makes
// it a page link, of library book `livre`, whose pages run from 0 to
// `pages`; what follows the marker is read as LireCiblePage says.
LienPage LirePageLien(const QUrl& url, int livre, int pages);

// What a book window says of a link to another book that it cannot open:
// one whose code names no library book, or one that is not installed;
// empty when the book can be opened.
QString LivreIntrouvable(const LienPage& lien);
// The same for book `livre` named `code` by a link.
QString LivreIntrouvable(int livre, const QByteArray& code);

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
