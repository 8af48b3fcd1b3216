#include "windows/reading/fenverset.h"

#include "app/globals.h"
#include "desktop/enregistrements.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/lecteurs.h"
#include "pages/commentaires.h"
#include "pages/copie.h"
#include "pages/pagessimples.h"
#include "windows/reading/ouverture.h"

FenVerset::FenVerset(int version_, int livre_, int chapitre_, int verset_, const QByteArray& filtre_,
                     int affichage_, int notes_, const QString& page)
    : FenLecture(page, bureau::RegistreVerset),
      livre(livre_),
      chapitre(chapitre_),
      verset(verset_)
{
    InitialiserTexte(version_, filtre_, affichage_, notes_);
    setWindowTitle(data::NomVersion(version) + QLatin1Char(' ') + data::NomLivre(livre) + QLatin1Char(' ')
                   + QString::number(chapitre) + QLatin1Char('.') + QString::number(verset));
    ConstruireFenetreTexte();
}

bool FenVerset::ComposerPage(const QVector<int>& carte, int version, int livre, int chapitre, int verset,
                             const QByteArray& filtre, int affichage, const QString& page)
{
    // Commentary 0 stands for the personal note of the verse.
    return ComposerParAffichage(
        affichage, carte, [&] { data::AfficherVerset(version, livre, chapitre, verset, filtre, page); },
        [&](int commentaire) {
            data::AfficherVersetCommentaire(version, commentaire, livre, chapitre, verset, filtre, false, page);
        });
}

bool FenVerset::Composer()
{
    return ComposerPage(carteCommentaires, version, livre, chapitre, verset, filtre, affichage, Page());
}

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
    CopierTexte(data::EnteteVerset(version, livre, chapitre, verset),
                data::LireVersetSansMarqueurs(data::NomFichierVersion(version), livre, chapitre, verset),
                QStringLiteral("VERSET COPIÉ DANS LE PRESSE-PAPIERS !"));
}

QByteArray FenVerset::Enregistrement() const
{
    return bureau::EnregistrementVerset(version, livre, chapitre, verset, QString::fromLatin1(filtre), affichage,
                                        notes);
}

FenVerset* OuvrirFenVerset(int version, int livre, int chapitre, int verset, const QByteArray& filtre,
                           int affichage, int notes)
{
    return lecture::Ouvrir(
        bureau::RegistreVerset,
        [&](const QString& page) {
            // A display code that shows nothing still opens the window.
            FenVerset::ComposerPage(lecture::CarteCommentaires(), version, livre, chapitre, verset, filtre,
                                    affichage, page);
            return true;
        },
        [&](const QString& page) {
            return new FenVerset(version, livre, chapitre, verset, filtre, affichage, notes, page);
        });
}
