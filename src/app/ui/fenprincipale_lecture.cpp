// The Version menu: the current version, the books it holds and its front
// page.

#include "app/ui/fenprincipale.h"

#include "model/catalogues.h"
#include "runtime/globals.h"
#include "windows/reference/fenwebimprimer.h"

#include <QAction>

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
