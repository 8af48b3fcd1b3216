#include "windows/reference/fenwebimprimer.h"

#include "app/globals.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "modules/pagesmodules.h"
#include "pages/listemodules.h"
#include "pages/speciales.h"
#include "windows/reading/ouverture.h"
#include "windows/reference/core/fichiers.h"

FenWebImprimer::FenWebImprimer(const QString& page, int numero)
    : FenLecture(page, bureau::NombreRegistres, Enregistre::ALOuverture, numero)
{
    setWindowTitle(QStringLiteral("sans titre (%1)").arg(numero));
    AjouterBoutonImpression();
    liensEnPlace = true;
    AjouterVue();
}

namespace {

FenWebImprimer* Creer(const QString& page)
{
    return new FenWebImprimer(page, num_fenetre);
}

} // namespace

FenWebImprimer* OuvrirIndexVersion(int version)
{
    return ouverture::OuvrirIndex(&data::AfficherIndexVersion, &bureau::EcrireIndexVersion, version, &Creer);
}

FenWebImprimer* OuvrirIndexCommentaire(int commentaire)
{
    return ouverture::OuvrirIndex(&data::AfficherIndexCommentaire, &bureau::EcrireIndexCommentaire, commentaire,
                                &Creer);
}

void bureau::LireIndexVersion(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    if (OuvrirIndexVersion(champs.version(balise::Version)))
        AppliquerGeometrie(champs.geometrie());
}

void bureau::LireIndexCommentaire(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    if (OuvrirIndexCommentaire(champs.commentaire(balise::Commentaire)))
        AppliquerGeometrie(champs.geometrie());
}

void bureau::LireHTML(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    // The window deletes its page when it closes, unless it is shipped: a
    // record names a shipped page inside resDir or a page of resDir itself,
    // nothing else.
    const QString fichier = QString::fromUtf8(champs.texte(balise::Fichier));
    if (!PageHTMLAdmise(fichier))
        return;
    FenWebImprimer* fenetre = ouverture::Ouvrir(
        NombreRegistres,
        [&](const QString&) {
            EcrireHTML(fichier, num_fenetre);
            return true;
        },
        [&](const QString&) { return new FenWebImprimer(fichier, num_fenetre); });
    if (fenetre)
        AppliquerGeometrie(champs.geometrie());
}

void bureau::LireBase64(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const QString image = QString::fromUtf8(champs.texte(balise::Image));
    if (!ImageBase64Admise(image))
        return;
    FenWebImprimer* fenetre = ouverture::Ouvrir(
        NombreRegistres,
        [&](const QString& page) {
            data::AfficherBase64(page, image);
            EcrireBase64(image, num_fenetre);
            return true;
        },
        &Creer);
    if (fenetre)
        AppliquerGeometrie(champs.geometrie());
}

void bureau::LireListeModules(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    FenWebImprimer* fenetre = ouverture::Ouvrir(
        NombreRegistres,
        [](const QString& page) {
            if (!data::AfficherListeModules(page))
                return false;
            EcrireListeModules(num_fenetre);
            return true;
        },
        &Creer);
    if (fenetre)
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionWebImprimer()
{
    return {"FenWebImprimer",
            {{bureau::genre::Version, &bureau::LireIndexVersion},
             {bureau::genre::Commentaire, &bureau::LireIndexCommentaire},
             {bureau::genre::Html, &bureau::LireHTML},
             {bureau::genre::Base64, &bureau::LireBase64},
             {bureau::genre::Modules, &bureau::LireListeModules}},
            {{"SelectionCommentaire", {}, [](int c) { OuvrirIndexCommentaire(c); }}},
            {}};
}
