#include "library/livres_dates.h"

#include "library/catalogue_livres.h"
#include "library/pages_livre.h"

#include <cstdlib>
#include <ctime>

namespace bibliotheque {

bool BookDate(int livre)
{
    return livre == 23 || (livre >= 91 && livre <= 108) || livre == 112 || livre == 504;
}

int PageDuJour(int pages, const QDate& date)
{
    const int jour = date.dayOfYear();
    const bool bissextile = QDate::isLeapYear(date.year());
    int page = jour;
    if (pages >= 366 && !bissextile && jour >= 60)
        page = jour + 1;
    else if (pages < 366 && bissextile && jour >= 60)
        page = jour - 1;
    return qBound(1, page, qMax(pages, 1));
}

int PageDuJourBook(int livre, const QDate& date)
{
    if (!BookDate(livre))
        return 0;
    // The days run over the pages its container holds: a year's book of
    // 365 pages where its catalogue row says 366 opens on 31 December at
    // its last page, not one past it.
    return PageDuJour(NombrePagesBook(livre), date);
}

PageBook PageQuestion(int tirage)
{
    int reste = qBound(1, tirage, NombreQuestions);
    PageBook p;
    for (int livre = PremierLivreQuestions; livre <= DernierLivreQuestions; ++livre) {
        const int pages = data::NombreChapitreBook(livre);
        if (reste <= pages) {
            p.livre = livre;
            p.page = reste;
            return p;
        }
        reste -= pages;
    }
    // The catalog's page counts add up to the number of questions.
    p.livre = DernierLivreQuestions;
    p.page = data::NombreChapitreBook(DernierLivreQuestions);
    return p;
}

int Aleatoire()
{
    static bool premier = false;
    if (!premier) {
        std::srand(unsigned(std::time(nullptr)));
        premier = true;
    }
    return std::rand();
}

int TirerQuestion()
{
    const int n = int(Aleatoire() / 2147483647.0 * (NombreQuestions - 1) + 1.0);
    return qBound(1, n, NombreQuestions);
}

} // namespace bibliotheque
