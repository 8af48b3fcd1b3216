#include "app/traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallerTraductionFrancaise(QCoreApplication& application)
{
    const QString dossier = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    auto* traducteur = new QTranslator(&application);
    // "qt_fr" gathers the toolkit's modules; some systems ship only the
    // base module's file.
    if (!traducteur->load(QStringLiteral("qt_fr"), dossier) && !traducteur->load(QStringLiteral("qtbase_fr"), dossier)) {
        delete traducteur;
        return false;
    }
    return application.installTranslator(traducteur);
}
