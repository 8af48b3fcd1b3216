#include "windows/reference/fenwebimprimer.h"

#include "app/globals.h"
#include "desktop/enregistrements.h"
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
    return lecture::OuvrirIndex(&data::AfficherIndexVersion, &bureau::EcrireIndexVersion, version, &Creer);
}

FenWebImprimer* OuvrirIndexCommentaire(int commentaire)
{
    return lecture::OuvrirIndex(&data::AfficherIndexCommentaire, &bureau::EcrireIndexCommentaire, commentaire,
                                &Creer);
}
