#pragma once
// "Chapitres": one numbered button per chapter of one book, ten to a row
// under the book's name. A button opens that chapter of the current version
// in a new chapter window, with every display option on and the notes
// shown, and closes the grid.

#include <QWidget>

class DialLivres : public QWidget
{
    Q_OBJECT
public:
    explicit DialLivres(int livre);

    int Livre() const { return livre; }
    void SelectionChapitre(int chapitre);

private:
    int livre;
};
