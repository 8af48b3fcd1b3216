/*
 * Builds the book dialog from the shared selection rows. On "Afficher" it saves the option boxes
 * to the current selections and opens the chosen book, from chapter 1, in a book window.
 */
#include "windows/reading/diallivre.h"

#include "runtime/globals.h"
#include "windows/reading/fenlivre.h"
#include "windows/reading/ouverture.h"

DialLivre::DialLivre(QWidget* parent)
    : DialSelection(QStringLiteral("Afficher la Bible par livre"), parent)
{
    CreerIcone(2);
    CreerComboVersion(0);
    CreerComboLivre(1);
    CreerOptions(2);
    CreerBoutonAfficher(3);

    ConnecterCommun();
    ConnecterOptions();
}

// This dialog has no chapter or verse combo, so a book change stores chapter 1 and verse 1 with
// the new book.
void DialLivre::selectionLivre(int position)
{
    selections.selectedLivre = LivreALaPosition(position);
    selections.selectedChapitre = 1;
    selections.selectedVerset = 1;
}

void DialLivre::boutonClique()
{
    const int version = VersionChoisie();
    const int livre = LivreChoisi();
    EcrireFiltre();
    OuvrirFenLivre(version, livre, selections.selectedFiltre.toLatin1(), 1, ouverture::NotesSelection());
    close();
}
