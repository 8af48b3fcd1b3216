#include "app/traduction.h"
#include "app/ui/arret.h"
#include "app/ui/boites.h"
#include "app/ui/fenprincipale.h"
#include "app/ui/lancement.h"
#include "app/verrou.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "runtime/signaux.h"
#include "tools/fichiers.h"

#include <QApplication>

int main(int argc, char** argv)
{
    outils::IgnorerLimiteTailleFichiers();
    QApplication application(argc, argv);
    InitialiserDossiers(QCoreApplication::applicationDirPath());
    InstallerBoitesMessages();

    QLockFile verrou(CheminVerrouRessources());
    if (PrendreVerrouRessources(verrou) == EtatVerrou::DejaOuvert) {
        outils::Message(MessageDejaOuvert());
        return 1;
    }

    InstallerTraductionFrancaise(application);

    FenPrincipale* fenetre = OuvrirProgramme();
    // From now on a signal ends the run as a close of the main window does.
    outils::InstallerArretParSignal(&ArreterParSignal);

    const int code = application.exec();
    delete fenetre;
    if (const int signal = outils::SignalArret()) {
        verrou.unlock();
        outils::TerminerParSignal(signal);
    }
    return code;
}
