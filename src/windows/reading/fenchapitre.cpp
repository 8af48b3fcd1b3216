/*
 * Shows one chapter of one Bible version in a reading window, and registers how such windows are
 * opened, reopened and offered in menus. The constructor titles the window and builds its tool
 * bar, with a slider over every chapter of the Bible placed at this chapter's global number.
 * ComposerPage writes the page by display code, either the chapter text or one commentary on it.
 * Composer calls it with the window's current settings, and OuvrirFenChapitre calls it before the
 * window exists. LireChapitre rebuilds a window from a saved record, and InscriptionChapitre ties
 * that reader and the menu actions to the window kind.
 */
#include "windows/reading/fenchapitre.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/ui/fenetres.h"
#include "desktop/ui/principale.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/lecteurs.h"
#include "pages/commentaires.h"
#include "pages/copie.h"
#include "pages/pagessimples.h"
#include "pages/ui/presse_papiers.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "windows/reading/dialchapitre.h"
#include "windows/reading/dialrapide.h"
#include "windows/reading/ouverture.h"

FenChapitre::FenChapitre(int version_, int livre_, int chapitre_, const QByteArray& filtre_, int affichage_,
                         int notes_, const QString& page)
    : FenParChapitre(page, bureau::RegistreChapitre, livre_, chapitre_)
{
    // Uses the base's livre and chapitre, which the FenParChapitre constructor receives as livre_
    // and chapitre_.
    setWindowTitle(data::NomVersion(version_) + QLatin1Char(' ') + data::NomLivre(livre) + QLatin1Char(' ')
                   + QString::number(chapitre));
    // A positive maximum gives the window a slider and an audio button, and position is the
    // chapter's number counted across the whole Bible.
    ConstruireFenetreTexte(version_, filtre_, affichage_, notes_, data::NombreChapitresBible,
                           data::NumeroChapitre(livre, chapitre));
}

// ComposerParAffichage runs the text writer for code 1 and a commentary for codes that
// CommentaireDuCode maps to one; it returns false otherwise.
bool FenChapitre::ComposerPage(int version, int livre, int chapitre, const QByteArray& filtre, int affichage,
                               const QString& page)
{
    // Commentary 0 stands for the personal notes.
    return ComposerParAffichage(
        affichage, [&] { data::AfficherChapitre(version, livre, chapitre, filtre, page); },
        [&](int commentaire) {
            data::Afficher1Commentaire("chapitre", version, commentaire, livre, chapitre, filtre, false, page);
        });
}

bool FenChapitre::Composer()
{
    // Recomposes with the window's present version and options, as AfficherPage asks after each
    // change.
    return ComposerPage(Version(), livre, chapitre, Filtre(), Affichage(), Page());
}

void FenChapitre::Copier()
{
    // The chapter as the module stores it, whatever the window shows.
    data::CopierBible(data::CopieChapitre(Version(), livre, chapitre),
                      QStringLiteral("CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !"));
}

QByteArray FenChapitre::Enregistrement() const
{
    return bureau::EnregistrementChapitre(Version(), livre, chapitre, QString::fromLatin1(Filtre()), Affichage(),
                                         Notes());
}

FenChapitre* OuvrirFenChapitre(int version, int livre, int chapitre, const QByteArray& filtre, int affichage,
                            int notes)
{
    return ouverture::Ouvrir(
        bureau::RegistreChapitre,
        [&](const QString& page) {
            // A display code that shows nothing still opens the window.
            FenChapitre::ComposerPage(version, livre, chapitre, filtre, affichage, page);
            return true;
        },
        [&](const QString& page) { return new FenChapitre(version, livre, chapitre, filtre, affichage, notes, page); });
}

void bureau::LireChapitre(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const int livre = champs.livre();
    // Geometry is restored only when a window was actually opened.
    if (OuvrirFenChapitre(champs.version(balise::Version), livre, champs.chapitre(livre), champs.filtre(),
                          champs.entier(balise::Affichage), champs.entier(balise::Notes)))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionChapitre()
{
    using outils::ui::OuvrirCentre;
    return {"FenChapitre",
            {{bureau::genre::Chapitre, &bureau::LireChapitre}},
            {{"AfficherChapitre", [] { OuvrirCentre(new DialChapitre(nullptr), bureau::FenetrePrincipale()); }, {},
              &bureau::AbsenceVersions},
             {"AffichageRapide",
              [] {
                  QWidget* principale = bureau::FenetrePrincipale();
                  OuvrirCentre(new DialRapide(principale->x(), principale->width(), principale->y(),
                                              principale->height(), nullptr),
                               principale);
              },
              {},
              &bureau::AbsenceVersions},
             // A book of the Testament menus opens at its first chapter.
             {"OuvrirLivre", {},
              [](int livre) {
                  // Uses the current selections, with display 1, the plain text.
                  OuvrirFenChapitre(selections.selectedVersion, livre, 1, selections.selectedFiltre.toLatin1(), 1,
                                    ouverture::NotesSelection());
              }}},
            {}};
}
