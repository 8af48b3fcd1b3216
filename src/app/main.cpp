#include "app/traduction.h"
#include "app/ui/boites.h"
#include "app/ui/fenprincipale.h"
#include "app/ui/lancement.h"
#include "app/verrou.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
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

    const int code = application.exec();
    delete fenetre;
    return code;
}
