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

#include <QSlider>
#include <QToolButton>

FenLivre::FenLivre(int version_, int livre_, const QByteArray& filtre_, int affichage_, int notes_,
                   const QString& page)
    : FenLecture(page, bureau::RegistreLivre),
      livre(livre_)
{
    InitialiserTexte(version_, filtre_, affichage_, notes_);
    setWindowTitle(data::NomVersion(version) + QLatin1Char(' ') + data::NomLivre(livre));

    AjouterComboVersion();
    AjouterComboAffichage();
    AjouterCaseNotes();
    QToolButton* retour = AjouterBouton(QStringLiteral("back.png"), QStringLiteral("Alt+M"));
    positionCurseur = livre;
    curseur = AjouterCurseur(1, data::NombreLivres, positionCurseur);
    QToolButton* avance = AjouterBouton(QStringLiteral("forward.png"), QStringLiteral("Alt+P"));
    QToolButton* audio = AjouterBouton(QStringLiteral("audio.png"));
    CreerLecteur();
    QToolButton* copie = AjouterBouton(QStringLiteral("copier.png"));
    AjouterBoutonImpression();
    AjouterRaccourcisVersion();
    AjouterVue();

    connect(retour, &QToolButton::clicked, this, &FenLivre::Back);
    connect(curseur, &QSlider::valueChanged, this, &FenLivre::Slider);
    connect(avance, &QToolButton::clicked, this, &FenLivre::Forward);
    connect(audio, &QToolButton::clicked, this, &FenLivre::Audio);
    connect(copie, &QToolButton::clicked, this, &FenLivre::Copier);
}

bool FenLivre::ComposerPage(const QVector<int>& carte, int version, int livre, const QByteArray& filtre,
                            int affichage, const QString& page)
{
    return ComposerParAffichage(
        affichage, carte, [&] { data::AfficherLivre(version, livre, filtre, page); },
        [&](int commentaire) { data::AfficherLivreCommentaire(version, commentaire, livre, filtre, false, page); });
}

bool FenLivre::ComposerTexte()
{
    return data::AfficherLivre(version, livre, filtre, Page());
}

bool FenLivre::ComposerCommentaire(int commentaire)
{
    return data::AfficherLivreCommentaire(version, commentaire, livre, filtre, false, Page());
}

void FenLivre::Slider(int n)
{
    positionCurseur = n;
    livre = n;
    ArreterEnregistrement();
    AfficherPage();
}

void FenLivre::Back()
{
    if (positionCurseur >= 2)
        --positionCurseur;
    curseur->setValue(positionCurseur);
}

void FenLivre::Forward()
{
    if (positionCurseur <= data::NombreLivres - 1)
        ++positionCurseur;
    curseur->setValue(positionCurseur);
}

void FenLivre::Audio()
{
    if (lecture) {
        ArreterEnregistrement();
        return;
    }
    QStringList fichiers;
    const int n = data::NombreChapitres(livre);
    for (int c = 1; c <= n; ++c)
        fichiers << FichierAudio(livre, c);
    JouerEnregistrements(fichiers);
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

void FenLivre::AvantFermeture()
{
    if (lecture)
        ArreterEnregistrement();
}

FenLivre* OuvrirFenLivre(int version, int livre, const QByteArray& filtre, int affichage, int notes)
{
    const int emplacement = lecture::PrendreEmplacement(bureau::RegistreLivre);
    if (emplacement < 0)
        return nullptr;
    const QString page = lecture::PageSuivante();
    QVector<int> carte;
    data::ListeCommentairesDisponibles(carte);
    FenLivre::ComposerPage(carte, version, livre, filtre, affichage, page);
    ++num_fenetre;
    auto* fenetre = new FenLivre(version, livre, filtre, affichage, notes, page);
    lecture::Placer(bureau::RegistreLivre, emplacement, fenetre);
    return fenetre;
}
