#pragma once
// Geometry of the arrangement in horizontal bands of the window area.

#include <QRect>
#include <QVector>

namespace bureau {

// Rectangles of `nombre` windows stacked in full-width bands over an area
// of largeur × hauteur: element 0 is the top-most window (the first band),
// the last element the bottom-most window, whose band runs down to the
// bottom edge. Empty for no window.
QVector<QRect> BandesHorizontales(int largeur, int hauteur, int nombre);

} // namespace bureau
