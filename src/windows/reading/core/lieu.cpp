/*
 * Moves a place to one the version holds. A held book keeps the place, clamped to the book's
 * chapters and verses; otherwise the search widens one book at a time on both sides of it.
 */
#include "windows/reading/core/lieu.h"

#include "model/livres.h"

namespace lieu {

namespace {

// A missing element of `livres` counts as held because value() defaults to 1; a book outside 1 to
// NombreLivres never does.
bool Tenu(const QVector<int>& livres, int livre)
{
    return livre >= 1 && livre <= data::NombreLivres && livres.value(livre, 1) != 0;
}

Lieu Debut(int livre)
{
    return {livre, 1, 1};
}

Lieu Fin(int livre)
{
    const int chapitre = qMax(1, data::NombreChapitres(livre));
    return {livre, chapitre, qMax(1, data::NombreVersets(livre, chapitre))};
}

} // namespace

Lieu Proche(const QVector<int>& livres, const Lieu& lieu)
{
    if (Tenu(livres, lieu.livre)) {
        const int chapitre = qBound(1, lieu.chapitre, qMax(1, data::NombreChapitres(lieu.livre)));
        const int verset = qBound(1, lieu.verset, qMax(1, data::NombreVersets(lieu.livre, chapitre)));
        return {lieu.livre, chapitre, verset};
    }
    if (lieu.livre < 1 || lieu.livre > data::NombreLivres) {
        for (int b = 1; b <= data::NombreLivres; ++b) {
            if (Tenu(livres, b))
                return Debut(b);
        }
        return {0, 1, 1};
    }
    // The earlier book is tried first at each distance, so ties go to it: with book 5 lacking and
    // books 4 and 6 held, d = 1 gives the last verse of book 4.
    for (int d = 1; d < data::NombreLivres; ++d) {
        if (Tenu(livres, lieu.livre - d))
            return Fin(lieu.livre - d);
        if (Tenu(livres, lieu.livre + d))
            return Debut(lieu.livre + d);
    }
    return {0, 1, 1};
}

} // namespace lieu
