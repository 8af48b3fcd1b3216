#pragma once
// What the window benchmarks share: the main window set up as the
// program's start-up sets it up, at 1366 × 768, over a resources folder
// already prepared, every message printed.

#include "app/globals.h"
#include "app/messages.h"
#include "app/ui/fenprincipale.h"
#include "desktop/registres.h"
#include "pages/feuillestyles.h"

#include <QTextStream>

inline void PreparerPrincipale(FenPrincipale& principale, QTextStream& out)
{
    outils::InstallerGestionnaireMessage([&out](const QString& texte) { out << "message: " << texte << "\n"; });
    data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
    mainwindow = &principale;
    principale.setGeometry(0, 0, 1366, 768);
    principale.show();
    bureau::InitialiserFenetres();
    bureau::InscrireGenresFenetres();
}
