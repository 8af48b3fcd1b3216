#include "windows/reference/fennavigation.h"

#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "modules/pagesmodules.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/cadre.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/core/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

FenNavigation::FenNavigation(const QString& chemin_, int numero)
    : FenHistorique(QString::number(numero) + QStringLiteral(".html"), bureau::NombreRegistres, chemin_,
                    Enregistre::ALOuverture, numero),
      chemin(chemin_)
{
    setWindowTitle(QStringLiteral("sans titre (%1)").arg(numero));
    AjouterRetourAvance();
    AjouterBoutonImpression();
    // A page of the user's reads the local files it names (its images, its
    // style sheet, wherever they lie), a page composed here only the
    // resources folder.
    AjouterVue(vue::Acces::Utilisateur());
    NommerPagesSansTitre();
}

QUrl FenNavigation::AdressePage() const
{
    return QUrl::fromLocalFile(chemin);
}

FenNavigation* OuvrirNavigation(const QString& chemin)
{
    return ouverture::Ouvrir(
        bureau::NombreRegistres,
        [&](const QString&) {
            bureau::EcrireNavigation(chemin, num_fenetre);
            return true;
        },
        [&](const QString&) { return new FenNavigation(chemin, num_fenetre); });
}

FenNavigation* OuvrirIndexDictionnaire(int dictionnaire)
{
    return ouverture::OuvrirIndex(&data::AfficherIndexDictionnaire, &bureau::EcrireIndexDictionnaire, dictionnaire,
                                  [](const QString& page) {
                                      return new FenNavigation(resDir + QLatin1Char('/') + page, num_fenetre);
                                  });
}

void bureau::LireIndexDictionnaire(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    if (OuvrirIndexDictionnaire(champs.dictionnaire(balise::Dictionnaire)))
        AppliquerGeometrie(champs.geometrie());
}

void bureau::LireNavigation(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    // A record can come from anywhere: a first page that is not a regular
    // file (a folder, a device, nothing) opens nothing.
    const QString chemin = QString::fromUtf8(champs.texte(balise::Fichier));
    if (!PageNavigationAdmise(chemin))
        return;
    if (OuvrirNavigation(chemin))
        AppliquerGeometrie(champs.geometrie());
}

namespace {

void OuvrirPageHTML()
{
    const QString fichier =
        outils::ui::ChoisirFichier(QStringLiteral("Ouvrir un fichier HTML"), QStringLiteral("HTML (*.html *.htm)"));
    if (!fichier.isEmpty())
        OuvrirNavigation(QFileInfo(fichier).absoluteFilePath());
}

void Bibliotheque()
{
    const QString dossier = vm3Dir + QStringLiteral("/bibliotheque");
    const QString index = dossier + QStringLiteral("/index.html");
    if (!QFile::exists(index)) {
        // The user data folder lies inside the program's resources folder,
        // not under the user's documents: name the folder where the page
        // has to go.
        outils::Message(QStringLiteral("Vous devez créer une page d'index (<i>index.html</i>) dans le dossier "
                                       "<i>%1</i>. C'est la page d'entrée de votre bibliothèque personnelle.")
                            .arg(QDir::toNativeSeparators(QDir::cleanPath(dossier)).toHtmlEscaped()));
        return;
    }
    OuvrirNavigation(index);
}

} // namespace

bureau::InscriptionFenetre InscriptionNavigation()
{
    return {"FenNavigation",
            {{bureau::genre::Dictionnaire, &bureau::LireIndexDictionnaire},
             {bureau::genre::Navigation, &bureau::LireNavigation}},
            {{"SelectionDictionnaire", {}, [](int d) { OuvrirIndexDictionnaire(d); }},
             {"OuvrirPageHTML", &OuvrirPageHTML, {}},
             {"Bibliotheque", &Bibliotheque, {}}},
            [] {
                lien::Fabriques().navigation = [](const QString& chemin, int numero) {
                    return new FenNavigation(chemin, numero);
                };
            }};
}
