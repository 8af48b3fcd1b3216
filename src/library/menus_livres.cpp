/*
 * Derives each book's category labels and the letters of the Auteur submenu from the menu tables.
 */
#include "library/menus_livres.h"

#include <algorithm>

namespace bibliotheque {

QStringList CategoriesBook(int n)
{
    QStringList categories;
    // std::find stops at the first match, so each category containing the book adds its label
    // once, in table order.
    for (const CategorieLivres& c : categoriesLivres)
        if (std::find(c.livres.begin(), c.livres.end(), n) != c.livres.end())
            categories << QString::fromUtf8(c.libelle);
    return categories;
}

std::vector<char> LettresAuteurs()
{
    std::vector<char> lettres;
    for (const GroupeAuteurs& g : groupesAuteurs)
        if (lettres.empty() || lettres.back() != g.lettre)
            lettres.push_back(g.lettre);
    return lettres;
}

} // namespace bibliotheque
