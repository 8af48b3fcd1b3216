#pragma once
// The three lists of a window that shows one verse (the note editor, the
// rendered note window): the 74 books with separators after the 39th and
// the 47th, the chapters "1" to the book's count, the verses "1" to the
// chapter's count. The lists report only what the user chooses: a refill
// made by the window reports nothing, so that a choice runs the window's
// handler once.

#include <QObject>

class FenLecture;
class QComboBox;

class ListesPosition : public QObject
{
    Q_OBJECT
public:
    // The three lists at the end of the window's tool bar.
    explicit ListesPosition(FenLecture* fenetre);

    // A place within the book model: a book outside it becomes book 1, a
    // chapter or verse outside its book or chapter becomes 1.
    static void Corriger(int& livre, int& chapitre, int& verset);

    // Refills the chapter and verse lists for the place and shows it.
    void Montrer(int livre, int chapitre, int verset);

    QComboBox* Livres() const { return livres; }
    QComboBox* Chapitres() const { return chapitres; }
    QComboBox* Versets() const { return versets; }

signals:
    void LivreChoisi(int livre);
    void ChapitreChoisi(int chapitre);
    void VersetChoisi(int verset);

private:
    QComboBox* livres;
    QComboBox* chapitres;
    QComboBox* versets;
};
