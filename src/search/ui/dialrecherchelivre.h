#pragma once
// The search inside a library book: the book's title and author, the
// searched text (preset with the last one, selected whole), the five options and the
// "Rechercher" button. Something found opens the result page in a
// printable page window and closes the dialog; nothing found says so and
// closes it; an empty text or "*" says why and leaves it open, the text
// offered whole again.

#include <QWidget>

class QLineEdit;
class QRadioButton;

class dialrecherchelivre : public QWidget
{
    Q_OBJECT
public:
    explicit dialrecherchelivre(int livre);

    QLineEdit* ChampMot() const { return mot_recherche; }
    QRadioButton* Option(int option) const { return options[qBound(1, option, 5) - 1]; }

public slots:
    void Rechercher();

private:
    int livre;
    QLineEdit* mot_recherche;
    QRadioButton* options[5];
};
