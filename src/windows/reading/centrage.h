#pragma once

class QWidget;

// Moves a dialog or popup that has just been shown so that it stands
// centred over the main window: the main window's frame position plus half
// the difference of the two client sizes, each half truncated toward zero.
// Nothing without a main window.
void CentrerSurFenetrePrincipale(QWidget* fenetre);

// The same over a rectangle given by its left edge, width, top edge and
// height (the main window as it was when the opener was built).
void CentrerSur(QWidget* fenetre, int x, int largeur, int y, int hauteur);
