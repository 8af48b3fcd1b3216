/*
 * Places a widget centred over a given rectangle, or over the main window's current position and
 * size.
 */
#include "windows/reading/centrage.h"

#include "app/ui/fenprincipale.h"

void CentrerSur(QWidget* fenetre, int x, int largeur, int y, int hauteur)
{
    if (!fenetre)
        return;
    // For example, x 100, width 800 and a widget 300 wide give 350; a wider widget lands left of
    // x.
    fenetre->move(x + (largeur - fenetre->width()) / 2, y + (hauteur - fenetre->height()) / 2);
}

void CentrerSurFenetrePrincipale(QWidget* fenetre)
{
    if (!mainwindow)
        return;
    CentrerSur(fenetre, mainwindow->x(), mainwindow->width(), mainwindow->y(), mainwindow->height());
}
