// The main window's commands of the Bible text: the selection dialogs and
// the quick access (created anew at each use, centred over the window),
// the testament menus' books and the Version menu.

#include "app/ui/fenprincipale.h"

#include "app/globals.h"
#include "model/catalogues.h"
#include "tools/ui/cadre.h"
#include "windows/reading/dialchapitre.h"
#include "windows/reading/diallivre.h"
#include "windows/reading/dialrapide.h"
#include "windows/reading/dialverset.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/ouverture.h"
#include "windows/reference/fenwebimprimer.h"

#include <QAction>

using outils::ui::OuvrirCentre;

void FenPrincipale::AffichageRapide()
{
    OuvrirCentre(new DialRapide(x(), width(), y(), height(), nullptr), this);
}

void FenPrincipale::AfficherVerset()
{
    OuvrirCentre(new DialVerset(nullptr), this);
}

void FenPrincipale::AfficherChapitre()
{
    OuvrirCentre(new DialChapitre(nullptr), this);
}

void FenPrincipale::AfficherLivre()
{
    OuvrirCentre(new DialLivre(nullptr), this);
}

void FenPrincipale::OuvrirLivre(int livre)
{
    OuvrirFenChapitre(selections.selectedVersion, livre, 1, selections.selectedFiltre.toLatin1(), 1, lecture::NotesSelection());
}

void FenPrincipale::SelectionVersion(int version)
{
    if (version < 1 || version > data::NombreVersionsCatalogue || !actionVersions[version])
        return;
    for (int v = 1; v <= data::NombreVersionsCatalogue; ++v) {
        if (actionVersions[v])
            actionVersions[v]->setChecked(false);
    }
    actionVersions[version]->setChecked(true);
    selections.selectedVersion = version;
    ActiverLivres();
    OuvrirIndexVersion(version);
}
