#include "windows/reference/fenwebimprimer.h"

#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/ressources.h"
#include "modules/pagesmodules.h"
#include "pages/listemodules.h"
#include "pages/speciales.h"
#include "runtime/globals.h"
#include "windows/reading/ouverture.h"
#include "windows/reference/core/fichiers.h"
#include "windows/reference/pageslivrees.h"

#include <QSet>

namespace {

// The printable page windows not yet closed: a sized copy shown by two of
// them goes with the last.
QSet<const FenWebImprimer*>& Ouvertes()
{
    static QSet<const FenWebImprimer*> fenetres;
    return fenetres;
}

} // namespace

FenWebImprimer::FenWebImprimer(const QString& page, int numero, const vue::Acces& droits)
    : FenLecture(page, bureau::NombreRegistres, Enregistre::ALOuverture, numero)
{
    Ouvertes().insert(this);
    setWindowTitle(QStringLiteral("sans titre (%1)").arg(numero));
    AjouterBoutonImpression();
    liensEnPlace = true;
    AjouterVue(droits);
    NommerPagesSansTitre();
}

FenWebImprimer::~FenWebImprimer()
{
    Ouvertes().remove(this);
}

void FenWebImprimer::SupprimerPagePropre()
{
    Ouvertes().remove(this);
    if (pageslivrees::PageDeCopie(Page()).isEmpty()) {
        FenLecture::SupprimerPagePropre();
        return;
    }
    for (const FenWebImprimer* autre : Ouvertes()) {
        if (autre->Page() == Page())
            return;
    }
    bureau::SupprimerCopie(Page());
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
    // The sized copy of a shipped page is made again, at the size chosen
    // now: its window deleted it when it closed.
    const QString livree = pageslivrees::PageDeCopie(fichier);
    if (!livree.isEmpty()) {
        if (pageslivrees::OuvrirPageLivree(livree))
            AppliquerGeometrie(champs.geometrie());
        return;
    }
    if (!PageHTMLAdmise(fichier))
        return;
    FenWebImprimer* fenetre = ouverture::Ouvrir(
        NombreRegistres,
        [&](const QString&) {
            EcrireHTML(fichier, num_fenetre);
            return true;
        },
        [&](const QString&) {
            // Only the pages of the "Script" and "A propos" menus run their
            // scripts: a record may come with a shared desktop.
            return new FenWebImprimer(fichier, num_fenetre,
                                      pageslivrees::PageScripts(fichier)
                                          ? vue::Acces::Livree(resDir + QLatin1Char('/') + fichier)
                                          : vue::Acces::Fermee());
        });
    if (fenetre)
        AppliquerGeometrie(champs.geometrie());
}

FenWebImprimer* OuvrirBase64(const QString& image)
{
    return ouverture::Ouvrir(
        bureau::NombreRegistres,
        [&](const QString& page) {
            data::AfficherBase64(page, image);
            bureau::EcrireBase64(image, num_fenetre);
            return true;
        },
        [&](const QString& page) {
            // Its script reads back the image it draws: that image and the
            // page itself are all it may load.
            return new FenWebImprimer(page, num_fenetre,
                                      vue::Acces::Image(resDir + QLatin1Char('/') + page, image));
        });
}

void bureau::LireBase64(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const QString image = QString::fromUtf8(champs.texte(balise::Image));
    if (!ImageBase64Admise(image))
        return;
    if (OuvrirBase64(image))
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
