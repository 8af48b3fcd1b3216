#pragma once
// Font lookups shared by the pages and the interface: the family of a font
// number and the body size of the pages that carry their own style block.

#include <QString>

// Family of font number 1..20 ("Arial" … "Verdana"); "Georgia" otherwise.
QString NomPolice(int n);
// Pixel size of size number 1..10 (36 down to 12); 18 for any other number.
int TaillePolice(int n);
