#pragma once
// The library's "Livre" menu as data: how the 545 books are grouped by
// author, by title and by category. The main window builds its submenus
// from these tables (only the installed books get an entry); the book
// window lists the installed books in title order.

#include <QStringList>

#include <vector>

namespace bibliotheque {

struct GroupeAuteurs {
    char lettre;          // the submenu of "Auteur" the group stands in
    const char* libelle;  // UTF-8, surname first
    int nombre;           // books of the run
};
struct LettreTitres {
    char lettre;  // the submenu of "Titre"
    int nombre;   // books of the run in tab_livres
};
struct CategorieLivres {
    const char* libelle;      // UTF-8
    std::vector<int> livres;  // in title order
};

// 195 groups in menu order; their runs cover books 1 to 545.
extern const std::vector<GroupeAuteurs> groupesAuteurs;
// 23 letters in menu order; their runs cover tab_livres.
extern const std::vector<LettreTitres> lettresTitres;
// The 545 book numbers in title order.
extern const std::vector<int> tab_livres;
// 35 categories in menu order. Book 57, the library's search book, stands
// in none.
extern const std::vector<CategorieLivres> categoriesLivres;

inline const std::vector<int>& OrdreTitres() { return tab_livres; }

// The categories of library book n, in menu order (none for book 57).
QStringList CategoriesBook(int n);

// The letters of the "Auteur" submenu, each once, in menu order.
std::vector<char> LettresAuteurs();

} // namespace bibliotheque
