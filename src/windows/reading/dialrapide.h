#pragma once
// "Livres bibliques", the quick access to the Bible text: one button per
// book in eight labelled groups; a book opens its chapter grid, centred
// over the main window as it stood when the picker was opened.

#include <QWidget>

class DialRapide : public QWidget
{
    Q_OBJECT
public:
    // The main window's position and size, which centre the chapter grid.
    DialRapide(int x, int largeur, int y, int hauteur, QWidget* parent = nullptr);

    // Closes the picker and shows the chapter grid of `livre`.
    void SelectionLivre(int livre);

private:
    int x_;
    int largeur;
    int y_;
    int hauteur;
};
