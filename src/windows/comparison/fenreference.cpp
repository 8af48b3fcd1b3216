/*
 * Windows that show a reference string in one version by display code, together with the entry
 * points that open them: the reference dialog, the main window's reference field, records, and the
 * link factory. The static ComposerPage writes the first page for the opener, and Composer
 * rewrites it from the window's current version, filter and code. OuvrirReferenceSaisie turns
 * typed text into the current selection and logs it in liste_ref once a window opens.
 * LireReference rebuilds a window from its record and writes a refusal page instead when the
 * references are refused.
 */
#include "windows/comparison/fenreference.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/ui/principale.h"
#include "pages/copie.h"
#include "pages/pagesreferences.h"
#include "pages/refus.h"
#include "pages/speciales.h"
#include "pages/ui/presse_papiers.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "windows/comparison/core/etats.h"
#include "windows/comparison/core/refus.h"
#include "windows/comparison/core/saisie.h"
#include "windows/comparison/dialreference.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fenwebimprimer.h"

#include <QLineEdit>

FenReference::FenReference(int version, const QByteArray& reference_, const QByteArray& filtre, int affichage,
                           int notes, const QString& page)
    : FenLecture(page, bureau::RegistreReference),
      reference(comparaison::CouperSaisie(reference_, comparaison::OctetsReferenceFenetre))
{
    setWindowTitle(QStringLiteral("fenêtre référence"));
    AjouterChoixVersion(version);
    AjouterOptions(filtre, affichage, notes);
    AjouterComboAffichage();
    AjouterCaseNotes();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    AjouterVue();
}

bool FenReference::ComposerPage(int version, const QByteArray& reference, const QByteArray& filtre, int affichage,
                                const QString& page)
{
    // The result comes from the page writer inside the callbacks, not from ComposerParAffichage.
    // It stays false when the display code selects neither callback.
    bool compose = false;
    ComposerParAffichage(
        affichage, [&] { compose = data::AfficherReference(version, reference, filtre, 1, page); },
        [&](int commentaire) {
            compose = data::AfficherReferenceCommentaire(version, commentaire, reference, filtre, false, 1, page);
        });
    return compose;
}

// Unlike ComposerPage, this returns what ComposerParAffichage reports rather than the page
// writer's result.
bool FenReference::Composer()
{
    // A refused reference (from an edited record) has said why; the view
    // shows what the page file holds.
    return ComposerParAffichage(
        Affichage(), [&] { data::AfficherReference(Version(), reference, Filtre(), 1, Page()); },
        [&](int commentaire) {
            data::AfficherReferenceCommentaire(Version(), commentaire, reference, Filtre(), false, 1, Page());
        });
}

void FenReference::Copier()
{
    // Confirmed only when some part gave text, not for headers alone.
    data::CopierBible(data::CopieReference(Version(), reference, true),
                      QStringLiteral("RÉFÉRENCE COPIÉE DANS LE PRESSE-PAPIERS !"));
}

QByteArray FenReference::Enregistrement() const
{
    return bureau::EnregistrementReference(QString::fromUtf8(reference), Version(), QString::fromLatin1(Filtre()),
                                           Affichage(), Notes());
}

FenReference* OuvrirReferenceSaisie(const QString& texte)
{
    const comparaison::ReferenceSaisie saisie = comparaison::SaisieBarreOutils(texte);
    // The selection is updated before the window opens, so it holds the typed reference even when
    // no window results.
    selections.selectedReference = saisie.selection;
    // qobject_cast gives null both when no window opened and when the returned window is not a
    // FenReference. In either case nothing is added to liste_ref.
    auto* fenetre = qobject_cast<FenReference*>(lien::OuvrirReference(
        selections.selectedVersion, saisie.reference, selections.selectedFiltre.toLatin1(), ouverture::NotesSelection()));
    if (fenetre)
        liste_ref.append(saisie.entiere);
    return fenetre;
}

void bureau::LireReference(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const comparaison::EtatReference e = comparaison::LireEtatReference(champs);
    QByteArray filtre = e.filtre;
    // Bytes 3 and 4 of the filter are overwritten from the notes switch: '1' for any non-zero
    // notes, '0' otherwise. The record's notes value therefore wins over whatever those bytes
    // held.
    filtre[3] = filtre[4] = e.notes != 0 ? '1' : '0';
    // References the reference field would refuse (a range written
    // backwards by an older version) bring no box: the window says why on
    // its page.
    const comparaison::Refus refus = comparaison::RefusReference(e.reference, e.version);
    // The refusal is computed before opening, so the page callback can write the refusal page in
    // place of the reference page.
    FenReference* fenetre = ouverture::Ouvrir(
        RegistreReference,
        [&](const QString& page) {
            if (refus.Refuse())
                data::EcrirePageRefus(page, refus.titre, refus.entete, refus.raison);
            else
                FenReference::ComposerPage(e.version, e.reference, filtre, e.affichage, page);
            return true;
        },
        [&](const QString& page) {
            return new FenReference(e.version, e.reference, filtre, e.affichage, e.notes, page);
        });
    if (!fenetre)
        return;
    // On top of the refusal page already written, the opened window is also given the refusal.
    if (refus.Refuse())
        fenetre->Refuser(refus.titre, refus.entete, refus.raison);
    AppliquerGeometrie(champs.geometrie());
}

namespace {

// "Liste des références saisies": the references typed in the reference
// field during this run, in a printable page without record.
void ListeReferences()
{
    // A copy of liste_ref is taken before opening, so the page lists the references as they stood
    // at this call.
    const QStringList references = liste_ref;
    ouverture::Ouvrir(
        bureau::NombreRegistres, [&](const QString& page) { return data::AfficherListeReferences(page, references); },
        [](const QString& page) { return new FenWebImprimer(page, num_fenetre); });
}

} // namespace

bureau::InscriptionFenetre InscriptionReference()
{
    return {"FenReference",
            {{bureau::genre::Reference, &bureau::LireReference}},
            {{"AfficherReference",
              [] { outils::ui::OuvrirCentre(new DialReference(nullptr), bureau::FenetrePrincipale()); },
              {},
              &bureau::AbsenceVersions},
             {"NouvelleReference", [] { OuvrirReferenceSaisie(bureau::Principale::Instance()->TexteReference()); }, {},
              &bureau::AbsenceVersions},
             {"ListeReferences", &ListeReferences, {}}},
            [] {
                // The last entry installs the factory that lien uses to build reference windows.
                // Each argument maps straight onto FenReference's constructor.
                lien::Fabriques().reference = [](int version, const QByteArray& references, const QByteArray& filtre,
                                                 int affichage, int notes, const QString& page) {
                    return new FenReference(version, references, filtre, affichage, notes, page);
                };
            }};
}
