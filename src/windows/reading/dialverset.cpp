/*
 * Lets the user pick a version, book, chapter and verse, then opens that verse in a verse window
 * and closes the dialog. The chapter and verse combos form a chain. A book change refills the
 * chapter combo. A chapter change stores the chapter in the shared selections and refills the
 * verse combo. A verse change stores the verse. Placer relies on that chain, setting the base
 * combos first, then the chapter, then the verse.
 */
#include "windows/reading/dialverset.h"

#include "model/livres.h"
#include "runtime/globals.h"
#include "windows/reading/fenverset.h"
#include "windows/reading/ouverture.h"

#include <QComboBox>

// The slots are connected only after every combo is filled, so the starting values taken from
// selections fire none of them.
DialVerset::DialVerset(QWidget* parent)
    : DialSelection(QStringLiteral("Afficher la Bible par verset"), parent)
{
    CreerIcone(3);
    CreerComboVersion(0);
    CreerComboLivre(1);
    comboChapitre =
        CreerComboNombres(2, QStringLiteral("Chapitre"), data::NombreChapitres(selections.selectedLivre), selections.selectedChapitre);
    comboVerset = CreerComboNombres(3, QStringLiteral("Verset"), data::NombreVersets(selections.selectedLivre, selections.selectedChapitre),
                                    selections.selectedVerset);
    CreerOptions(4);
    CreerBoutonAfficher(5);

    ConnecterCommun();
    connect(comboChapitre, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialVerset::selectionChapitre);
    connect(comboVerset, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialVerset::selectionVerset);
    ConnecterOptions();
}

void DialVerset::selectionLivre(int position)
{
    selections.selectedLivre = LivreALaPosition(position);
    RemplirNombres(comboChapitre, data::NombreChapitres(selections.selectedLivre));
}

void DialVerset::selectionChapitre(int index)
{
    // Combo indexes start at 0 and chapters at 1, so index 2 is chapter 3.
    selections.selectedChapitre = index + 1;
    // The refill of the verse combo stores verse 1 through its own slot.
    RemplirNombres(comboVerset, data::NombreVersets(selections.selectedLivre, index + 1));
}

void DialVerset::selectionVerset(int index)
{
    selections.selectedVerset = index + 1;
}

lieu::Lieu DialVerset::LieuAffiche() const
{
    // Read from the combos, not from selections, so the place matches what is on screen.
    return {LivreChoisi(), comboChapitre->currentIndex() + 1, comboVerset->currentIndex() + 1};
}

void DialVerset::Placer(const lieu::Lieu& lieu)
{
    // Each combo's slot refills the next one at its first item, then the
    // next one is moved in turn.
    DialSelection::Placer(lieu);
    comboChapitre->setCurrentIndex(lieu.chapitre - 1);
    comboVerset->setCurrentIndex(lieu.verset - 1);
}

void DialVerset::boutonClique()
{
    const int version = VersionChoisie();
    const int livre = LivreChoisi();
    const int chapitre = comboChapitre->currentIndex() + 1;
    const int verset = comboVerset->currentIndex() + 1;
    EcrireFiltre();
    // Display code 1 shows the plain text rather than a commentary.
    OuvrirFenVerset(version, livre, chapitre, verset, selections.selectedFiltre.toLatin1(), 1, ouverture::NotesSelection());
    close();
}
