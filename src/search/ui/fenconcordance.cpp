#include "search/ui/fenconcordance.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/ui/principale.h"
#include "runtime/globals.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/ui/dialconcordance.h"
#include "tools/ui/cadre.h"
#include "windows/reading/ouverture.h"

FenConcordance::FenConcordance(int numero, int version_)
    : FenLecture(QString::number(numero) + QStringLiteral(".html"), bureau::RegistreConcordance), version(version_)
{
    setWindowTitle(QStringLiteral("fenêtre concordance"));
    AjouterBoutonImpression();
    // The window composes its page itself; a page it could not write
    // leaves the view empty, not showing a file of that name from before.
    find::PageEcrite(find::Concordance(version, Page()), Page());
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
    if (OuvrirFenConcordance(champs.version(balise::Version)))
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
