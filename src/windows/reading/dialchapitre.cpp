#include "windows/reading/dialchapitre.h"

#include "app/globals.h"
#include "model/livres.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/ouverture.h"

#include <QComboBox>

DialChapitre::DialChapitre(QWidget* parent)
    : DialSelection(QStringLiteral("Afficher la Bible par chapitre"), parent)
{
    CreerIcone(3);
    CreerComboVersion(0);
    CreerComboLivre(1);
    comboChapitre =
        CreerComboNombres(2, QStringLiteral("Chapitre"), data::NombreChapitres(selections.selectedLivre), selections.selectedChapitre);
    CreerOptions(3);
    CreerBoutonAfficher(4);

    ConnecterCommun();
    connect(comboChapitre, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialChapitre::selectionChapitre);
    ConnecterOptions();
}

void DialChapitre::selectionLivre(int position)
{
    selections.selectedLivre = LivreALaPosition(position);
    // Adding the first chapter makes it current, which stores chapter 1.
    RemplirNombres(comboChapitre, data::NombreChapitres(selections.selectedLivre));
}

void DialChapitre::selectionChapitre(int index)
{
    selections.selectedChapitre = index + 1;
    selections.selectedVerset = 1;
}

void DialChapitre::boutonClique()
{
    const int version = VersionChoisie();
    const int livre = LivreChoisi();
    const int chapitre = comboChapitre->currentIndex() + 1;
    EcrireFiltre();
    OuvrirFenChapitre(version, livre, chapitre, selections.selectedFiltre.toLatin1(), 1, ouverture::NotesSelection());
    close();
}
