/*
 * A window that walks a version's headed sections with a slider. It keeps its place in a
 * ParcoursTitres built from the version's section references. OuvrirFenTitres passes
 * ouverture::SansPage, so the window writes its own page, named after the window number, when the
 * constructor calls AfficherPage. Composer rebuilds the section list whenever the picked version
 * differs from versionListe. The slider, the record and the copy all go through parcours.
 */
#include "windows/comparison/fentitres.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "pages/copie.h"
#include "pages/pagesreferences.h"
#include "pages/sommaire.h"
#include "pages/ui/presse_papiers.h"
#include "runtime/globals.h"
#include "windows/comparison/core/etats.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/parties.h"

namespace {

// The section references of a version, filled by ListeReferencesTitres into a fresh list.
QStringList Sections(int version)
{
    QStringList liste;
    data::ListeReferencesTitres(version, liste);
    return liste;
}

} // namespace

FenTitres::FenTitres(int version, int numero, int affichage, int notes, int valeur)
    : FenLecture(QString::number(numero) + QStringLiteral(".html"), bureau::RegistreTitres),
      parcours(Sections(version), valeur),
      versionListe(version)
{
    setWindowTitle(QStringLiteral("fenêtre titres"));
    AjouterChoixVersion(version);
    // The filter is fixed to all ones: this window takes no filter argument, and its record stores
    // none.
    AjouterOptions("111111111", affichage, notes);
    AjouterComboAffichage();
    AjouterCaseNotes();
    AjouterCurseur(1, parcours.Nombre(), parcours.Valeur());
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    AjouterVue();
    // Composed only after every part is added, since Composer reads the version, display code and
    // slider those parts hold.
    AfficherPage();
}

bool FenTitres::Composer()
{
    // A new version (its combo, Alt+R, Alt+V): its sections, at the place
    // shown.
    if (Version() != versionListe) {
        versionListe = Version();
        parcours.ChangerVersion(Sections(versionListe));
        // The slider gets new bounds for the new section count and is set to the place
        // ParcoursTitres chose.
        CurseurPart()->Placer(1, parcours.Nombre(), parcours.Valeur());
    }
    // When no valid section is held, a blank section-titles page is written and the call still
    // succeeds.
    if (!parcours.Valide()) {
        comparaison::EcrirePageTitresVierge(Version(), Page());
        return true;
    }
    // Every display code reloads the page, also those that compose nothing.
    const QByteArray reference = parcours.ReferenceAffichee();
    ComposerParAffichage(
        Affichage(), [&] { data::AfficherReference(Version(), reference, Filtre(), 2, Page()); },
        [&](int commentaire) {
            data::AfficherReferenceCommentaire(Version(), commentaire, reference, Filtre(), false, 2, Page());
        });
    return true;
}

void FenTitres::SuivreCurseur(int position)
{
    // Only moves the place in parcours; the reference shown is taken from it when Composer next
    // runs.
    parcours.Aller(position);
}

void FenTitres::Copier()
{
    // Nothing is copied while no section is valid.
    if (!parcours.Valide())
        return;
    // Confirmed only when the section gave text, not for its header alone.
    data::CopierBible(data::CopieReference(Version(), parcours.ReferenceAffichee(), true),
                      QStringLiteral("RÉFÉRENCE COPIÉE DANS LE PRESSE-PAPIERS !"));
}

QByteArray FenTitres::Enregistrement() const
{
    return bureau::EnregistrementTitres(Version(), Affichage(), Notes(), parcours.Valeur());
}

FenTitres* OuvrirFenTitres(int version, int affichage, int notes, int valeur)
{
    return ouverture::Ouvrir(bureau::RegistreTitres, ouverture::SansPage, [&](const QString&) {
        return new FenTitres(version, num_fenetre, affichage, notes, valeur);
    });
}

void bureau::LireTitres(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const comparaison::EtatTitres e = comparaison::LireEtatTitres(champs);
    if (OuvrirFenTitres(e.version, e.affichage, e.notes, e.valeur))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionTitres()
{
    return {"FenTitres",
            {{bureau::genre::Titres, &bureau::LireTitres}},
            {{"AfficherTitres", [] { OuvrirFenTitres(selections.selectedVersion, 1, 0, 1); }, {},
              &bureau::AbsenceVersions}},
            {}};
}
