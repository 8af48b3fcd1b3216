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

FenWebImprimer* Ouvrir(const QString& page)
{
    auto* fenetre = new FenWebImprimer(page, num_fenetre);
    lecture::Placer(bureau::NombreRegistres, -1, fenetre);
    ++num_fenetre;
    return fenetre;
}

} // namespace

FenWebImprimer* OuvrirIndexVersion(int version)
{
    const QString page = lecture::PageSuivante();
    if (!data::AfficherIndexVersion(version, page))
        return nullptr;
    bureau::EcrireIndexVersion(version, num_fenetre);
    return Ouvrir(page);
}

FenWebImprimer* OuvrirIndexCommentaire(int commentaire)
{
    const QString page = lecture::PageSuivante();
    if (!data::AfficherIndexCommentaire(commentaire, page))
        return nullptr;
    bureau::EcrireIndexCommentaire(commentaire, num_fenetre);
    return Ouvrir(page);
}
