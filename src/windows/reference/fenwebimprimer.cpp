#include "windows/reference/fenwebimprimer.h"

#include "app/globals.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "modules/pagesmodules.h"
#include "windows/reading/ouverture.h"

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

bureau::InscriptionFenetre InscriptionWebImprimer()
{
    return {"FenWebImprimer",
            {{"version", &bureau::LireIndexVersion}, {"commentaire", &bureau::LireIndexCommentaire}},
            {},
            {}};
}
