/*
 * Builds, composes and reopens the window that shows one verse of one version. Its place (book,
 * chapter and verse) is held in the window itself. It has no slider, so back and forward step the
 * verse through the data functions and recompose the page. ComposerPage serves both the opener,
 * before the window exists, and Composer. bureau::LireVerset reads the record, takes each
 * reference relative to the ones before it, and makes the notes characters of the options follow
 * the Notes switch before opening.
 */
#include "windows/reading/fenverset.h"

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
#include "windows/reading/dialverset.h"
#include "windows/reading/ouverture.h"

FenVerset::FenVerset(int version_, int livre_, int chapitre_, int verset_, const QByteArray& filtre_,
                     int affichage_, int notes_, const QString& page)
    : FenLecture(page, bureau::RegistreVerset),
      livre(livre_),
      chapitre(chapitre_),
      verset(verset_)
{
    setWindowTitle(data::NomVersion(version_) + QLatin1Char(' ') + data::NomLivre(livre) + QLatin1Char(' ')
                   + QString::number(chapitre) + QLatin1Char('.') + QString::number(verset));
    // No maximum is passed, so the window gets neither a slider nor an audio button, and back and
    // forward go to the overrides below.
    ConstruireFenetreTexte(version_, filtre_, affichage_, notes_);
}

bool FenVerset::ComposerPage(int version, int livre, int chapitre, int verset, const QByteArray& filtre,
                             int affichage, const QString& page)
{
    // Commentary 0 stands for the personal note of the verse.
    return ComposerParAffichage(
        affichage, [&] { data::AfficherVerset(version, livre, chapitre, verset, filtre, page); },
        [&](int commentaire) {
            data::AfficherVersetCommentaire(version, commentaire, livre, chapitre, verset, filtre, false, page);
        });
}

bool FenVerset::Composer()
{
    return ComposerPage(Version(), livre, chapitre, verset, Filtre(), Affichage(), Page());
}

// With no slider to follow, the data function moves the three fields itself, and the page is then
// recomposed for the new verse.
void FenVerset::Back()
{
    data::VersetPrecedent(livre, chapitre, verset);
    AfficherPage();
}

void FenVerset::Forward()
{
    data::VersetSuivant(livre, chapitre, verset);
    AfficherPage();
}

void FenVerset::Copier()
{
    data::CopierBible(data::CopieVerset(Version(), livre, chapitre, verset),
                      QStringLiteral("VERSET COPIÉ DANS LE PRESSE-PAPIERS !"));
}

QByteArray FenVerset::Enregistrement() const
{
    return bureau::EnregistrementVerset(Version(), livre, chapitre, verset, QString::fromLatin1(Filtre()),
                                        Affichage(), Notes());
}

FenVerset* OuvrirFenVerset(int version, int livre, int chapitre, int verset, const QByteArray& filtre,
                           int affichage, int notes)
{
    return ouverture::Ouvrir(
        bureau::RegistreVerset,
        [&](const QString& page) {
            // A display code that shows nothing still opens the window.
            FenVerset::ComposerPage(version, livre, chapitre, verset, filtre, affichage, page);
            return true;
        },
        [&](const QString& page) {
            return new FenVerset(version, livre, chapitre, verset, filtre, affichage, notes, page);
        });
}

void bureau::LireVerset(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const int livre = champs.livre();
    // Read in this order because each reference depends on the ones before it: the chapter is read
    // for the book, and the verse for the book and chapter.
    const int chapitre = champs.chapitre(livre);
    const int notes = champs.entier(balise::Notes);
    // The page is composed with the notes options that the window shows.
    QByteArray filtre = champs.filtre();
    // Characters 3 and 4 of the options both follow the Notes switch, whatever the record held:
    // notes 1 gives '1' and '1' there, notes 0 gives '0' and '0'.
    filtre[3] = filtre[4] = notes != 0 ? '1' : '0';
    // The geometry is applied only when the opener returned a window.
    if (OuvrirFenVerset(champs.version(balise::Version), livre, chapitre, champs.verset(livre, chapitre), filtre,
                        champs.entier(balise::Affichage), notes))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionVerset()
{
    return {"FenVerset",
            {{bureau::genre::Verset, &bureau::LireVerset}},
            {{"AfficherVerset",
              [] { outils::ui::OuvrirCentre(new DialVerset(nullptr), bureau::FenetrePrincipale()); },
              {},
              &bureau::AbsenceVersions}},
            {}};
}
