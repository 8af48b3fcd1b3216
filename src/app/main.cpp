#include "app/globals.h"
#include "app/messages.h"
#include "app/ui/boites.h"
#include "app/ui/fenprincipale.h"
#include "app/ui/lancement.h"
#include "app/verrou.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    InitialiserDossiers(QCoreApplication::applicationDirPath());
    InstallerBoitesMessages();

    QLockFile verrou(CheminVerrouRessources());
    if (PrendreVerrouRessources(verrou) == EtatVerrou::DejaOuvert) {
        outils::Message(MessageDejaOuvert());
        return 1;
    }

    QTranslator traducteur;
    const QString langue = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    traducteur.load(QStringLiteral("qt_") + langue,
                    QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    application.installTranslator(&traducteur);

    FenPrincipale* fenetre = OuvrirProgramme();

    const int code = application.exec();
    delete fenetre;
    return code;
}
