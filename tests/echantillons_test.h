#pragma once
// The sample modules the build ships, installed into a run's own resources
// folder (PreparerDossiers first): the module files linked, the shipped
// pages and images copied (a page is confined to the resources folder once
// it is resolved, so a link would lead outside), and a personal library
// front page in the user data folder.

#include "dossiers_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

inline QString DossierEchantillons()
{
    return QStringLiteral(BUNDLE_RES_DIR);
}

// Whether the build made the sample modules that the runs rely on.
inline bool EchantillonsPresents()
{
    const QString b = DossierEchantillons();
    return QFile::exists(b + "/bibles/KJV.xml") && QFile::exists(b + "/commentaires/SCO.xml")
        && QFile::exists(b + "/dictionnaires/NAV.xml");
}

inline bool InstallerEchantillons()
{
    const QString bundle = DossierEchantillons();
    bool fait = true;
    auto installer = [&](const char* dossier, bool copier) {
        const QString cible = resDir + QLatin1Char('/') + QLatin1String(dossier);
        QDir().mkpath(cible);
        for (const QFileInfo& f : QDir(bundle + QLatin1Char('/') + QLatin1String(dossier)).entryInfoList(QDir::Files)) {
            const QString nom = cible + QLatin1Char('/') + f.fileName();
            fait = (copier ? QFile::copy(f.absoluteFilePath(), nom) : QFile::link(f.absoluteFilePath(), nom)) && fait;
        }
    };
    for (const char* dossier : {"bibles", "commentaires", "dictionnaires", "livres"})
        installer(dossier, false);
    for (const char* dossier : {"html", "images"})
        installer(dossier, true);
    return Ecrire(vm3Dir + QStringLiteral("/bibliotheque/index.html"),
                  "<html><body><h2>Ma biblioth\xc3\xa8que</h2></body></html>")
        && fait;
}
