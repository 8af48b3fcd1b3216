#include "app/demarrage.h"
#include "app/globals.h"
#include "app/messages.h"
#include "app/preferences.h"
#include "app/ui/boites.h"
#include "app/ui/fenprincipale.h"
#include "app/verrou.h"
#include "desktop/registres.h"
#include "desktop/restauration.h"
#include "desktop/ui/fenetres.h"
#include "pages/feuillestyles.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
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

    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect bureau = ecran ? ecran->virtualGeometry() : QRect(0, 0, 1024, 768);
    largeur_ecran = bureau.width();
    hauteur_ecran = bureau.height();

    QTranslator traducteur;
    const QString langue = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    traducteur.load(QStringLiteral("qt_") + langue,
                    QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    application.installTranslator(&traducteur);

    LirePreferences();
    data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
    CompleterGeometrie();

    QCoreApplication::setApplicationName(QStringLiteral("Verbarium 3"));
    auto* fenetre = new FenPrincipale(nullptr);
    mainwindow = fenetre;
    fenetre->show();

    bureau::InitialiserFenetres();
    bureau::InscrireGenresFenetres();
    bureau::RestaurerBureau();

    const int code = application.exec();
    delete fenetre;
    return code;
}
