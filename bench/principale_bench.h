#pragma once
// What the window benchmarks share: the main window set up as the
// program's start-up sets it up, over a resources folder already prepared,
// every message printed; at `taille` when one is given.

#include "app/ui/fenprincipale.h"
#include "desktop/registres.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include <QRect>
#include <QSize>
#include <QTextStream>

inline void PreparerPrincipale(FenPrincipale& principale, QTextStream& out, const QSize& taille = QSize())
{
    outils::InstallerGestionnaireMessage([&out](const QString& texte) { out << "message: " << texte << "\n"; });
    data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
    mainwindow = &principale;
    if (taille.isValid())
        principale.setGeometry(QRect(QPoint(0, 0), taille));
    principale.show();
    bureau::InitialiserFenetres();
    bureau::InscrireGenresFenetres();
}
