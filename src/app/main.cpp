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
#include <QTimer>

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

    // From now on a signal ends the run as a close of the main window does:
    // one that comes while the windows of the last run reopen stops the
    // restore and ends the run as soon as the event loop starts.
    outils::InstallerArretParSignal(&ArreterParSignal);
    FenPrincipale* fenetre = OuvrirProgramme();
    // One that came while a box of the start-up stood found no main window
    // nor event loop to end: it ends the run from the loop, unless the end
    // it asked for is under way already.
    if (const int signal = outils::SignalArret()) {
        QTimer::singleShot(0, &application, [signal, fenetre] {
            if (fenetre->isVisible())
                ArreterParSignal(signal);
        });
    }

    const int code = application.exec();
    delete fenetre;
    if (const int signal = outils::SignalArret()) {
        verrou.unlock();
        outils::TerminerParSignal(signal);
    }
    return code;
}
