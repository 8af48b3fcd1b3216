/*
 * Splits an area into equal full-width horizontal bands, ordered from top to bottom.
 */
#include "desktop/arrangement.h"

namespace bureau {

QVector<QRect> BandesHorizontales(int largeur, int hauteur, int nombre)
{
    QVector<QRect> bandes;
    if (nombre <= 0)
        return bandes;
    const int h = hauteur / nombre;
    for (int f = 0; f < nombre; ++f) {
        const int haut = f * h;
        // The last band takes the division's remainder: a height of 100 in 3 bands gives 33, 33
        // and 34.
        const int hauteurBande = (f == nombre - 1) ? hauteur - haut : h;
        bandes.append(QRect(0, haut, largeur, hauteurBande));
    }
    return bandes;
}

} // namespace bureau
