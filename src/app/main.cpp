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
    // Nothing the program shows draws with OpenGL: its pages, their prints,
    // the video of a page in the internet window and the recordings all go
    // without. Yet the toolkit's X11 integration of it loads Mesa's software
    // driver and LLVM at every start, half the memory of a bare start and a
    // third of its time. Left out unless the user's environment names one.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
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
