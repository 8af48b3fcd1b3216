// The main window's commands of the Bible text: the selection dialogs and
// the quick access (created anew at each use, centred over the window),
// the testament menus' books and the Version menu.

#include "app/ui/fenprincipale.h"

#include "app/globals.h"
#include "model/catalogues.h"
#include "windows/reading/centrage.h"
#include "windows/reading/dialchapitre.h"
#include "windows/reading/diallivre.h"
#include "windows/reading/dialrapide.h"
#include "windows/reading/dialverset.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reference/fenwebimprimer.h"

#include <QAction>

namespace {

void Montrer(QWidget* dialogue)
{
    dialogue->show();
    CentrerSurFenetrePrincipale(dialogue);
}

} // namespace

void FenPrincipale::AffichageRapide()
{
    Montrer(new DialRapide(x(), width(), y(), height(), nullptr));
}

void FenPrincipale::AfficherVerset()
{
    Montrer(new DialVerset(nullptr));
}

void FenPrincipale::AfficherChapitre()
{
    Montrer(new DialChapitre(nullptr));
}

void FenPrincipale::AfficherLivre()
{
    Montrer(new DialLivre(nullptr));
}

void FenPrincipale::OuvrirLivre(int livre)
{
    const QByteArray filtre = selectedFiltre.toLatin1();
    const int notes = filtre.size() > 3 && filtre.at(3) == '1' ? 1 : 0;
    OuvrirFenChapitre(selectedVersion, livre, 1, filtre, 1, notes);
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
    selectedVersion = version;
    ActiverLivres();
    OuvrirIndexVersion(version);
}
