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

#include <QSlider>
#include <QToolButton>

FenChapitre::FenChapitre(int version_, int livre_, int chapitre_, const QByteArray& filtre_, int affichage_,
                         int notes_, const QString& page)
    : FenLecture(page, bureau::RegistreChapitre),
      livre(livre_),
      chapitre(chapitre_)
{
    InitialiserTexte(version_, filtre_, affichage_, notes_);
    setWindowTitle(data::NomVersion(version) + QLatin1Char(' ') + data::NomLivre(livre) + QLatin1Char(' ')
                   + QString::number(chapitre));

    AjouterComboVersion();
    AjouterComboAffichage();
    AjouterCaseNotes();
    QToolButton* retour = AjouterBouton(QStringLiteral("back.png"), QStringLiteral("Alt+M"));
    positionCurseur = data::NumeroChapitre(livre, chapitre);
    curseur = AjouterCurseur(1, data::NombreChapitresBible, positionCurseur);
    QToolButton* avance = AjouterBouton(QStringLiteral("forward.png"), QStringLiteral("Alt+P"));
    QToolButton* audio = AjouterBouton(QStringLiteral("audio.png"));
    CreerLecteur();
    QToolButton* copie = AjouterBouton(QStringLiteral("copier.png"));
    AjouterBoutonImpression();
    AjouterRaccourcisVersion();
    AjouterVue();

    connect(retour, &QToolButton::clicked, this, &FenChapitre::Back);
    connect(curseur, &QSlider::valueChanged, this, &FenChapitre::Slider);
    connect(avance, &QToolButton::clicked, this, &FenChapitre::Forward);
    connect(audio, &QToolButton::clicked, this, &FenChapitre::Audio);
    connect(copie, &QToolButton::clicked, this, &FenChapitre::Copier);
}

bool FenChapitre::ComposerPage(const QVector<int>& carte, int version, int livre, int chapitre,
                               const QByteArray& filtre, int affichage, const QString& page)
{
    return ComposerParAffichage(
        affichage, carte, [&] { data::AfficherChapitre(version, livre, chapitre, filtre, page); },
        [&](int commentaire) {
            data::Afficher1Commentaire("chapitre", version, commentaire, livre, chapitre, filtre, false, page);
        });
}

bool FenChapitre::ComposerTexte()
{
    return data::AfficherChapitre(version, livre, chapitre, filtre, Page());
}

bool FenChapitre::ComposerCommentaire(int commentaire)
{
    // Commentary 0 stands for the personal notes.
    return data::Afficher1Commentaire("chapitre", version, commentaire, livre, chapitre, filtre, false, Page());
}

void FenChapitre::Slider(int n)
{
    positionCurseur = n;
    data::NumerosLivreChapitre(n, livre, chapitre);
    ArreterEnregistrement();
    AfficherPage();
}

void FenChapitre::Back()
{
    if (positionCurseur >= 2)
        --positionCurseur;
    curseur->setValue(positionCurseur);
}

void FenChapitre::Forward()
{
    if (positionCurseur <= data::NombreChapitresBible - 1)
        ++positionCurseur;
    curseur->setValue(positionCurseur);
}

void FenChapitre::Audio()
{
    if (lecture) {
        ArreterEnregistrement();
        return;
    }
    JouerEnregistrements({FichierAudio(livre, chapitre)});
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

void FenChapitre::AvantFermeture()
{
    if (lecture)
        ArreterEnregistrement();
}

FenChapitre* OuvrirFenChapitre(int version, int livre, int chapitre, const QByteArray& filtre, int affichage,
                            int notes)
{
    const int emplacement = lecture::PrendreEmplacement(bureau::RegistreChapitre);
    if (emplacement < 0)
        return nullptr;
    const QString page = lecture::PageSuivante();
    QVector<int> carte;
    data::ListeCommentairesDisponibles(carte);
    FenChapitre::ComposerPage(carte, version, livre, chapitre, filtre, affichage, page);
    ++num_fenetre;
    auto* fenetre = new FenChapitre(version, livre, chapitre, filtre, affichage, notes, page);
    lecture::Placer(bureau::RegistreChapitre, emplacement, fenetre);
    return fenetre;
}
