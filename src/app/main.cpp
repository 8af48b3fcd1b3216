#include "app/globals.h"
#include "app/ui/boites.h"
#include "app/ui/fenprincipale.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    InitialiserDossiers(QCoreApplication::applicationDirPath());
    InstallerBoitesMessages();

    const QRect ecran = QGuiApplication::primaryScreen()
        ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
    largeur_ecran = ecran.width();
    hauteur_ecran = ecran.height();

    QTranslator traducteur;
    const QString langue = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    traducteur.load(QStringLiteral("qt_") + langue,
                    QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    application.installTranslator(&traducteur);

    if (largeur_fenetre == 0)
        largeur_fenetre = largeur_ecran * 9 / 10;
    if (hauteur_fenetre == 0)
        hauteur_fenetre = hauteur_ecran * 9 / 10;
    if (x_fenetre == 0)
        x_fenetre = (largeur_ecran - largeur_fenetre) / 2;
    if (y_fenetre == 0)
        y_fenetre = (hauteur_ecran - hauteur_fenetre) / 2;

    QCoreApplication::setApplicationName(QStringLiteral("Verbarium 3"));
    auto* fenetre = new FenPrincipale(nullptr);
    mainwindow = fenetre;
    fenetre->show();

    const int code = application.exec();
    delete fenetre;
    return code;
}
