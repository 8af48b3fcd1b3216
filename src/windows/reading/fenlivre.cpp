#include "windows/reading/fenlivre.h"

#include "app/globals.h"
#include "desktop/enregistrements.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/lecteurs.h"
#include "pages/commentaires.h"
#include "pages/copie.h"
#include "pages/pagessimples.h"
#include "windows/reading/ouverture.h"

FenLivre::FenLivre(int version_, int livre_, const QByteArray& filtre_, int affichage_, int notes_,
                   const QString& page)
    : FenLecture(page, bureau::RegistreLivre),
      livre(livre_)
{
    InitialiserTexte(version_, filtre_, affichage_, notes_);
    setWindowTitle(data::NomVersion(version) + QLatin1Char(' ') + data::NomLivre(livre));
    ConstruireFenetreTexte(data::NombreLivres, livre);
}

bool FenLivre::ComposerPage(const QVector<int>& carte, int version, int livre, const QByteArray& filtre,
                            int affichage, const QString& page)
{
    return ComposerParAffichage(
        affichage, carte, [&] { data::AfficherLivre(version, livre, filtre, page); },
        [&](int commentaire) { data::AfficherLivreCommentaire(version, commentaire, livre, filtre, false, page); });
}

bool FenLivre::Composer()
{
    return ComposerPage(carteCommentaires, version, livre, filtre, affichage, Page());
}

void FenLivre::SuivreCurseur(int position)
{
    livre = position;
}

QStringList FenLivre::FichiersAudio() const
{
    QStringList fichiers;
    const int n = data::NombreChapitres(livre);
    for (int c = 1; c <= n; ++c)
        fichiers << FichierAudio(livre, c);
    return fichiers;
}

void FenLivre::Copier()
{
    CopierTexte(data::EnteteLivre(version, livre),
                data::LireLivreSansMarqueurs(data::NomFichierVersion(version), livre),
                QStringLiteral("LIVRE COPIÉ DANS LE PRESSE-PAPIERS !"));
}

QByteArray FenLivre::Enregistrement() const
{
    return bureau::EnregistrementLivre(version, livre, QString::fromLatin1(filtre), affichage, notes);
}

FenLivre* OuvrirFenLivre(int version, int livre, const QByteArray& filtre, int affichage, int notes)
{
    return lecture::Ouvrir(
        bureau::RegistreLivre,
        [&](const QString& page) {
            // A display code that shows nothing still opens the window.
            FenLivre::ComposerPage(lecture::CarteCommentaires(), version, livre, filtre, affichage, page);
            return true;
        },
        [&](const QString& page) { return new FenLivre(version, livre, filtre, affichage, notes, page); });
}
