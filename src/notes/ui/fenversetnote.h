#pragma once
// The frame of the note windows that show one verse (the note editor, the
// rendered note window): the verse's place, the three lists that choose it
// at the start of the tool bar, and back and forward verse by verse. Every
// move goes through the window's Aller, which decides what a move does to
// what it shows.

#include "windows/reading/fenlecture.h"

class ListesPosition;

class FenVersetNote : public FenLecture
{
    Q_OBJECT
public:
    int Livre() const { return livre; }
    int Chapitre() const { return chapitre; }
    int Verset() const { return verset; }
    ListesPosition* Listes() const { return listes; }

public slots:
    // The user's choices in the three lists (a book, a chapter number, a
    // verse number): a book ends at its chapter 1, verse 1, a chapter at
    // its verse 1.
    void SelectionLivre(int livre);
    void SelectionChapitre(int chapitre);
    void SelectionVerset(int verset);
    // The verse before or after, across chapters and books.
    void VersetPrecedent();
    void VersetSuivant();
    // The tool bar's back and forward step verse by verse.
    void Back() override;
    void Forward() override;

protected:
    // The place is brought within the book model first, and the lists show
    // it; the window adds its own parts after them.
    FenVersetNote(const QString& page, bureau::Registre registre, int livre, int chapitre, int verset);

    // Moves the window to the place.
    virtual void Aller(int livre, int chapitre, int verset) = 0;

    int livre;
    int chapitre;
    int verset;
    ListesPosition* listes = nullptr;
};
