#include "library/menus_livres.h"

namespace bibliotheque {

std::vector<char> LettresAuteurs()
{
    std::vector<char> lettres;
    for (const GroupeAuteurs& g : groupesAuteurs)
        if (lettres.empty() || lettres.back() != g.lettre)
            lettres.push_back(g.lettre);
    return lettres;
}

} // namespace bibliotheque
