#include "windows/reading/fenchapitre.h"

#include "app/globals.h"
#include "desktop/enregistrements.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/lecteurs.h"
#include "pages/commentaires.h"
#include "pages/copie.h"
#include "pages/pagessimples.h"
#include "windows/reading/ouverture.h"

FenChapitre::FenChapitre(int version_, int livre_, int chapitre_, const QByteArray& filtre_, int affichage_,
                         int notes_, const QString& page)
    : FenLecture(page, bureau::RegistreChapitre),
      livre(livre_),
      chapitre(chapitre_)
{
    InitialiserTexte(version_, filtre_, affichage_, notes_);
    setWindowTitle(data::NomVersion(version) + QLatin1Char(' ') + data::NomLivre(livre) + QLatin1Char(' ')
                   + QString::number(chapitre));
    ConstruireFenetreTexte(data::NombreChapitresBible, data::NumeroChapitre(livre, chapitre));
}

bool FenChapitre::ComposerPage(const QVector<int>& carte, int version, int livre, int chapitre,
                               const QByteArray& filtre, int affichage, const QString& page)
{
    // Commentary 0 stands for the personal notes.
    return ComposerParAffichage(
        affichage, carte, [&] { data::AfficherChapitre(version, livre, chapitre, filtre, page); },
        [&](int commentaire) {
            data::Afficher1Commentaire("chapitre", version, commentaire, livre, chapitre, filtre, false, page);
        });
}

bool FenChapitre::Composer()
{
    return ComposerPage(carteCommentaires, version, livre, chapitre, filtre, affichage, Page());
}

void FenChapitre::SuivreCurseur(int position)
{
    data::NumerosLivreChapitre(position, livre, chapitre);
}

QStringList FenChapitre::FichiersAudio() const
{
    return {FichierAudio(livre, chapitre)};
}

void FenChapitre::Copier()
{
    // The chapter as the module stores it, whatever the window shows.
    CopierTexte(data::EnteteChapitre(version, livre, chapitre),
                data::LireChapitre(data::NomFichierVersion(version), livre, chapitre),
                QStringLiteral("CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !"));
}

QByteArray FenChapitre::Enregistrement() const
{
    return bureau::EnregistrementChapitre(version, livre, chapitre, QString::fromLatin1(filtre), affichage, notes);
}

FenChapitre* OuvrirFenChapitre(int version, int livre, int chapitre, const QByteArray& filtre, int affichage,
                            int notes)
{
    return lecture::Ouvrir(
        bureau::RegistreChapitre,
        [&](const QString& page) {
            // A display code that shows nothing still opens the window.
            FenChapitre::ComposerPage(lecture::CarteCommentaires(), version, livre, chapitre, filtre, affichage, page);
            return true;
        },
        [&](const QString& page) { return new FenChapitre(version, livre, chapitre, filtre, affichage, notes, page); });
}
