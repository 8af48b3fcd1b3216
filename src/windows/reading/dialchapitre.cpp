/*
 * Builds the chapter dialog from the shared selection parts and connects them. Afficher reads the
 * chosen version, book and chapter, opens them in a new chapter window and closes the dialog.
 */
#include "windows/reading/dialchapitre.h"

#include "model/livres.h"
#include "runtime/globals.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/ouverture.h"

#include <QComboBox>

DialChapitre::DialChapitre(QWidget* parent)
    : DialSelectionChapitre(QStringLiteral("Afficher la Bible par chapitre"), parent)
{
    CreerIcone(3);
    CreerComboVersion(0);
    CreerComboLivre(1);
    CreerComboChapitre(2);
    CreerOptions(3);
    CreerBoutonAfficher(4);

    ConnecterCommun();
    ConnecterChapitre();
    ConnecterOptions();
}

void DialChapitre::boutonClique()
{
    const int version = VersionChoisie();
    const int livre = LivreChoisi();
    const int chapitre = ChapitreChoisi();
    // The options are written before selections.selectedFiltre is read, so the new window gets
    // what the dialog shows.
    EcrireFiltre();
    OuvrirFenChapitre(version, livre, chapitre, selections.selectedFiltre.toLatin1(), 1, ouverture::NotesSelection());
    close();
}
