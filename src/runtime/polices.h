#pragma once
// Font lookups shared by the pages and the interface: the family of a font
// number and the body size of the pages that carry their own style block.

#include <QByteArray>
#include <QString>

// Family of font number 1..20 ("Arial" … "Verdana"); "Georgia" otherwise.
QString NomPolice(int n);
// The CSS font-family list that sets a page in font number n: the family,
// the free face of the same metrics that Debian packages for it where
// there is one ("Arial, Liberation Sans, sans-serif"), and the generic
// family of its kind, so that the choice reaches the page on a machine
// without the family. Georgia's list for any other number.
QByteArray FamillesPolice(int n);
// Pixel size of size number 1..10 (36 down to 12); 18 for any other number.
int TaillePolice(int n);
