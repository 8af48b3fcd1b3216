/*
 * Builds, composes and reopens the window that shows one whole book of one version. Its own state
 * is only the book number `livre`; the version, options, display code and notes live in the
 * frame's parts. ComposerPage writes the page from all of these, both for the opener before any
 * window exists and for Composer at each recomposition. A slider move changes `livre` through
 * SuivreCurseur, and the record made by Enregistrement is read back by bureau::LireLivre, which
 * reopens the window through OuvrirFenLivre.
 */
#include "windows/reading/fenlivre.h"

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
#include "windows/reading/diallivre.h"
#include "windows/reading/ouverture.h"

FenLivre::FenLivre(int version_, int livre_, const QByteArray& filtre_, int affichage_, int notes_,
                   const QString& page)
    : FenLecture(page, bureau::RegistreLivre),
      livre(livre_)
{
    setWindowTitle(data::NomVersion(version_) + QLatin1Char(' ') + data::NomLivre(livre));
    // The slider runs over 1..data::NombreLivres and starts at the book shown, so a slider
    // position is a book number and SuivreCurseur stores it unchanged.
    ConstruireFenetreTexte(version_, filtre_, affichage_, notes_, data::NombreLivres, livre);
}

// Static so that the opener can write the page into its slot's file before the window is built; it
// returns false for a display code that ComposerParAffichage rejects.
bool FenLivre::ComposerPage(int version, int livre, const QByteArray& filtre, int affichage, const QString& page)
{
    return ComposerParAffichage(
        affichage, [&] { data::AfficherLivre(version, livre, filtre, page); },
        [&](int commentaire) { data::AfficherLivreCommentaire(version, commentaire, livre, filtre, false, page); });
}

bool FenLivre::Composer()
{
    return ComposerPage(Version(), livre, Filtre(), Affichage(), Page());
}

void FenLivre::SuivreCurseur(int position)
{
    livre = position;
}

QStringList FenLivre::FichiersAudio() const
{
    QStringList fichiers;
    // One recording per chapter, in order: a book of 3 chapters gives FichierAudio(livre, 1),
    // (livre, 2) and (livre, 3).
    const int n = data::NombreChapitres(livre);
    for (int c = 1; c <= n; ++c)
        fichiers << FichierAudio(livre, c);
    return fichiers;
}

QString FenLivre::LieuAudio() const
{
    return data::NomLivre(livre);
}

void FenLivre::Copier()
{
    data::CopierBible(data::CopieLivre(Version(), livre), QStringLiteral("LIVRE COPIÉ DANS LE PRESSE-PAPIERS !"));
}

QByteArray FenLivre::Enregistrement() const
{
    // The option bytes go into the record as Latin-1 text, since the record builder takes a
    // QString.
    return bureau::EnregistrementLivre(Version(), livre, QString::fromLatin1(Filtre()), Affichage(), Notes());
}

FenLivre* OuvrirFenLivre(int version, int livre, const QByteArray& filtre, int affichage, int notes)
{
    return ouverture::Ouvrir(
        bureau::RegistreLivre,
        [&](const QString& page) {
            // A display code that shows nothing still opens the window.
            FenLivre::ComposerPage(version, livre, filtre, affichage, page);
            return true;
        },
        [&](const QString& page) { return new FenLivre(version, livre, filtre, affichage, notes, page); });
}

void bureau::LireLivre(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    // The geometry is applied only when the opener returned a window.
    if (OuvrirFenLivre(champs.version(balise::Version), champs.livre(), champs.filtre(),
                       champs.entier(balise::Affichage), champs.entier(balise::Notes)))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionLivre()
{
    return {"FenLivre",
            {{bureau::genre::Livre, &bureau::LireLivre}},
            {{"AfficherLivre",
              [] { outils::ui::OuvrirCentre(new DialLivre(nullptr), bureau::FenetrePrincipale()); },
              {},
              &bureau::AbsenceVersions}},
            {}};
}
