#include "search/ui/fenconcordance.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/manquants.h"
#include "desktop/restauration.h"
#include "desktop/ui/principale.h"
#include "runtime/globals.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/ui/dialconcordance.h"
#include "tools/ui/cadre.h"
#include "windows/reading/ouverture.h"

FenConcordance::FenConcordance(int numero, int version_)
    : FenConcordance(numero, version_, find::Concordance(version_, QString::number(numero) + QStringLiteral(".html")))
{
}

FenConcordance::FenConcordance(int numero, int version_, bool ecrite)
    : FenLecture(QString::number(numero) + QStringLiteral(".html"), bureau::RegistreConcordance), version(version_)
{
    setWindowTitle(QStringLiteral("fenêtre concordance"));
    AjouterBoutonImpression();
    // A page that could not be written leaves the view empty, not showing
    // a file of that name from before.
    find::PageEcrite(ecrite, Page());
    AjouterVue();
}

bool FenConcordance::Composer()
{
    // Nothing written: the view keeps what it shows.
    return find::Concordance(version, Page());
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
    bool illisible = false;
    FenConcordance* fenetre = ouverture::Ouvrir(
        bureau::RegistreConcordance,
        [&](const QString& page) {
            ecrite = find::Concordance(version, page, &illisible);
            return !illisible;
        },
        [&](const QString&) { return new FenConcordance(num_fenetre, version, ecrite); });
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
