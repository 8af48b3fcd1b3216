#pragma once
// The library books that the main window opens at a computed page: the 21
// dated books, one page per day of the year, opened at today's page, and
// the question-and-answer books, from which a page is drawn at random.

#include <QDate>

namespace bibliotheque {

// True for the 21 dated books (23, 91 to 108, 112 and 504).
bool BookDate(int livre);

// The page of `date` in a dated book of `pages` pages. A book of 366 pages
// has a page for every day of a leap year, page 60 being 29 February: in a
// common year the days from 1 March on open the next page, so that 29
// February's page opens only on that day. A book of 365 pages follows a
// common year: 29 February opens 28 February's page and the days after it
// the page before their number. Leap years are the calendar's (a century
// year only when divisible by 400). The result lies in 1 to `pages`.
int PageDuJour(int pages, const QDate& date);
// The same for library book `livre`, of the pages its container holds
// (NombrePagesBook: its catalogue row's count when it is not installed); 0
// for a book that is not dated.
int PageDuJourBook(int livre, const QDate& date);

// The question-and-answer books 212 to 247 laid end to end, page after
// page: 5888 pages, each one question with its answer.
constexpr int PremierLivreQuestions = 212, DernierLivreQuestions = 247, NombreQuestions = 5888;
struct PageBook {
    int livre = 0;
    int page = 0;
};
// The book and page on which draw `tirage` (1 to 5888) falls; a draw
// outside that range is brought back into it.
PageBook PageQuestion(int tirage);
// The C library's generator, seeded from the clock on the first draw of
// the run, whichever of the library's draws comes first.
int Aleatoire();
// A draw of 1 to 5888 from Aleatoire.
int TirerQuestion();

} // namespace bibliotheque
