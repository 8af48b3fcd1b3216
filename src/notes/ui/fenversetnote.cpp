/*
 * Holds a verse window's place and turns each list choice and each back or forward step into one
 * call to the window's Aller with a full place. The constructor corrects the place before the
 * lists are filled for it, and only then connects the lists' signals to the selection slots.
 */
#include "notes/ui/fenversetnote.h"

#include "modules/lecteurs.h"
#include "notes/ui/listesposition.h"

FenVersetNote::FenVersetNote(const QString& page, bureau::Registre registre, int livre_, int chapitre_,
                             int verset_)
    : FenLecture(page, registre), livre(livre_), chapitre(chapitre_), verset(verset_)
{
    // Corrected first because Montrer sizes the chapter and verse lists from this place.
    ListesPosition::Corriger(livre, chapitre, verset);
    listes = new ListesPosition(this);
    listes->Montrer(livre, chapitre, verset);
    connect(listes, &ListesPosition::LivreChoisi, this, &FenVersetNote::SelectionLivre);
    connect(listes, &ListesPosition::ChapitreChoisi, this, &FenVersetNote::SelectionChapitre);
    connect(listes, &ListesPosition::VersetChoisi, this, &FenVersetNote::SelectionVerset);
}

void FenVersetNote::SelectionLivre(int livre_)
{
    // A new book starts at chapter 1, verse 1.
    Aller(livre_, 1, 1);
}

void FenVersetNote::SelectionChapitre(int chapitre_)
{
    Aller(livre, chapitre_, 1);
}

void FenVersetNote::SelectionVerset(int verset_)
{
    Aller(livre, chapitre, verset_);
}

void FenVersetNote::VersetPrecedent()
{
    // Copies are stepped, so Aller gets the new place while the members still hold the old one.
    int l = livre, c = chapitre, v = verset;
    data::VersetPrecedent(l, c, v);
    Aller(l, c, v);
}

void FenVersetNote::VersetSuivant()
{
    int l = livre, c = chapitre, v = verset;
    data::VersetSuivant(l, c, v);
    Aller(l, c, v);
}

void FenVersetNote::Back()
{
    VersetPrecedent();
}

void FenVersetNote::Forward()
{
    VersetSuivant();
}
