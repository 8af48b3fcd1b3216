#include "search/ui/fenconcordance.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/manquants.h"
#include "desktop/restauration.h"
#include "desktop/ui/principale.h"
#include "model/catalogues.h"
#include "pages/refus.h"
#include "runtime/globals.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/ui/dialconcordance.h"
#include "tools/ui/cadre.h"
#include "windows/reading/ouverture.h"

namespace {

// Why the concordance of `version` could not be shown, in French, for the
// window's line; empty when its page could not be written (the window says
// that itself).
QString RaisonEchec(find::EchecConcordance echec, int version, const QByteArray& enregistrement)
{
    switch (echec) {
    case find::EchecConcordance::Module:
        return bureau::AvisModules(enregistrement);
    case find::EchecConcordance::Endommage:
        return bureau::AvisModulesTexte(bureau::ModulesEndommagesTexte(enregistrement));
    case find::EchecConcordance::SansIndex:
        return QStringLiteral("La version « %1 » n'a pas d'index des mots : cette fenêtre ne peut pas en montrer la "
                              "concordance.")
            .arg(data::NomVersion(version));
    default:
        return QString();
    }
}

} // namespace

FenConcordance::FenConcordance(int numero, int version_)
    : FenLecture(QString::number(numero) + QStringLiteral(".html"), bureau::RegistreConcordance), version(version_)
{
    find::EchecConcordance echec;
    const bool ecrite = find::Concordance(version, Page(), &echec);
    Construire(ecrite, echec);
}

FenConcordance::FenConcordance(int numero, int version_, bool ecrite, find::EchecConcordance echec)
    : FenLecture(QString::number(numero) + QStringLiteral(".html"), bureau::RegistreConcordance), version(version_)
{
    Construire(ecrite, echec);
}

void FenConcordance::Construire(bool ecrite, find::EchecConcordance echec)
{
    setWindowTitle(QStringLiteral("fenêtre concordance"));
    AjouterBoutonImpression();
    // A page that could not be written leaves the view empty, not showing
    // a file of that name from before; the line says why, which is a write
    // only when the version could be read.
    find::PageEcrite(Expliquer(ecrite, echec), Page());
    AjouterVue();
}

bool FenConcordance::Composer()
{
    // Nothing written: the view keeps what it shows.
    find::EchecConcordance echec;
    const bool ecrite = find::Concordance(version, Page(), &echec);
    return Expliquer(ecrite, echec);
}

bool FenConcordance::Expliquer(bool ecrite, find::EchecConcordance echec)
{
    const QString raison = RaisonEchec(echec, version, Enregistrement());
    AvisConstant(raison);
    RaisonSansPage(raison);
    if (ecrite || raison.isEmpty())
        return ecrite;
    // An empty view would stay white whatever the theme, and unnamed in
    // the main window's list until something else renamed it: a page
    // titled as the concordance would be says why in its place.
    const QByteArray titre = find::TitreConcordance(version);
    return data::EcrirePageRefus(Page(), titre, titre, raison);
}

QByteArray FenConcordance::Enregistrement() const
{
    return bureau::EnregistrementConcordance(version);
}

FenConcordance* OuvrirFenConcordance(int version)
{
    return ouverture::Ouvrir(bureau::RegistreConcordance, ouverture::SansPage,
                             [&](const QString&) { return new FenConcordance(num_fenetre, version); });
}

void bureau::LireConcordance(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const int version = champs.version(balise::Version);
    // The page is composed before the window is built, from the one read
    // of the index: a version whose file is there but damaged opens no
    // empty window, which would say that its page could not be written,
    // but waits for a sound one with its record kept, as a search does.
    bool ecrite = false;
    find::EchecConcordance echec = find::EchecConcordance::Aucun;
    FenConcordance* fenetre = ouverture::Ouvrir(
        bureau::RegistreConcordance,
        [&](const QString& page) {
            ecrite = find::Concordance(version, page, &echec);
            return echec != find::EchecConcordance::Endommage;
        },
        [&](const QString&) { return new FenConcordance(num_fenetre, version, ecrite, echec); });
    const bool illisible = echec == find::EchecConcordance::Endommage;
    if (illisible)
        RemplacerFenetre(enregistrement, ModulesEndommagesTexte(enregistrement));
    else if (fenetre)
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionConcordance()
{
    return {"FenConcordance",
            {{bureau::genre::Concordance, &bureau::LireConcordance}},
            {{"ConcordanceBible",
              [] { outils::ui::OuvrirCentre(new DialConcordance(nullptr), bureau::FenetrePrincipale()); },
              {},
              &bureau::AbsenceVersions}},
            {}};
}
