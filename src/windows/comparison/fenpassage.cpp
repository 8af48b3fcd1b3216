/*
 * Shows a fixed Bible passage in one version, alone or beside notes or a commentary, chosen by a
 * display code. OuvrirFenPassage writes the first page with the static ComposerPage and builds the
 * window. Composer then rewrites the page from the current version, filter and display code, while
 * the passage bounds stay as constructed. LirePassage restores a window from its record and marks
 * it refused when the bounds do not form a valid passage. InscriptionPassage registers the record
 * kind and the dialog command.
 */
#include "windows/comparison/fenpassage.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/ui/principale.h"
#include "modules/lecteurs.h"
#include "pages/commentaires.h"
#include "pages/copie.h"
#include "pages/pagesreferences.h"
#include "pages/ui/presse_papiers.h"
#include "tools/ui/cadre.h"
#include "windows/comparison/core/etats.h"
#include "windows/comparison/core/refus.h"
#include "windows/comparison/dialpassage.h"
#include "windows/reading/ouverture.h"

// The bounds are stored without checks; any refusal is applied by LirePassage after the window
// exists.
FenPassage::FenPassage(int version, int livre_, int chapitre1_, int verset1_, int chapitre2_, int verset2_,
                       const QByteArray& filtre, int affichage, int notes, const QString& page)
    : FenLecture(page, bureau::RegistrePassage),
      livre(livre_),
      chapitre1(chapitre1_),
      chapitre2(chapitre2_),
      verset1(verset1_),
      verset2(verset2_)
{
    setWindowTitle(QStringLiteral("fenêtre passage"));
    AjouterChoixVersion(version);
    AjouterOptions(filtre, affichage, notes);
    AjouterComboAffichage();
    AjouterCaseNotes();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    AjouterVue();
}

bool FenPassage::ComposerPage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2,
                              const QByteArray& filtre, int affichage, const QString& page)
{
    // ComposerParAffichage picks a callback from the display code. The first callback writes the
    // text alone; the second is handed a commentary number. ComposerPage reports
    // ComposerParAffichage's own return value.
    return ComposerParAffichage(
        affichage, [&] { data::AfficherPassage(version, livre, chapitre1, verset1, chapitre2, verset2, filtre, page); },
        [&](int commentaire) {
            data::AfficherPassageCommentaire(version, commentaire, livre, chapitre1, verset1, chapitre2, verset2,
                                             filtre, false, page);
        });
}

bool FenPassage::Composer()
{
    return ComposerPage(Version(), livre, chapitre1, verset1, chapitre2, verset2, Filtre(), Affichage(), Page());
}

void FenPassage::Copier()
{
    // Copies the same bounds the page shows, in the version currently picked.
    data::CopierBible(data::CopiePassage(Version(), livre, chapitre1, verset1, chapitre2, verset2),
                      QStringLiteral("PASSAGE COPIÉ DANS LE PRESSE-PAPIERS !"));
}

QByteArray FenPassage::Enregistrement() const
{
    return bureau::EnregistrementPassage(Version(), livre, chapitre1, verset1, chapitre2, verset2,
                                         QString::fromLatin1(Filtre()), Notes(), Affichage());
}

FenPassage* OuvrirFenPassage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2,
                             const QByteArray& filtre, int affichage, int notes)
{
    return ouverture::Ouvrir(
        bureau::RegistrePassage,
        [&](const QString& page) {
            // A display code that shows nothing still opens the window.
            FenPassage::ComposerPage(version, livre, chapitre1, verset1, chapitre2, verset2, filtre, affichage,
                                     page);
            return true;
        },
        [&](const QString& page) {
            return new FenPassage(version, livre, chapitre1, verset1, chapitre2, verset2, filtre, affichage, notes,
                                  page);
        });
}

void bureau::LirePassage(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const comparaison::EtatPassage e = comparaison::LireEtatPassage(champs);
    // The window is opened first and the refusal checked second. When no slot was free, the
    // function returns before the refusal is ever computed.
    FenPassage* fenetre = OuvrirFenPassage(e.version, e.livre, e.chapitre1, e.verset1, e.chapitre2, e.verset2,
                                           e.filtre, e.affichage, e.notes);
    if (!fenetre)
        return;
    // A passage that ends before it starts (from an older version) says
    // why its page shows nothing.
    const comparaison::Refus refus =
        comparaison::RefusPassage(e.version, e.livre, e.chapitre1, e.verset1, e.chapitre2, e.verset2);
    if (refus.Refuse())
        fenetre->Refuser(refus.titre, refus.entete, refus.raison);
    // The geometry is applied last, whether or not the passage was refused.
    AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionPassage()
{
    return {"FenPassage",
            {{bureau::genre::Passage, &bureau::LirePassage}},
            {{"AfficherPassage",
              [] { outils::ui::OuvrirCentre(new DialPassage(nullptr), bureau::FenetrePrincipale()); },
              {},
              &bureau::AbsenceVersions}},
            {}};
}
