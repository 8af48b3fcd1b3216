#include "windows/reading/fenlecture.h"

#include "app/globals.h"
#include "app/messages.h"
#include "app/ui/fenprincipale.h"
#include "app/ui/police.h"
#include "desktop/enregistrements.h"
#include "desktop/ressources.h"
#include "desktop/ui/fenetres.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "pages/copie.h"
#include "pages/ui/presse_papiers.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QIODevice>
#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QSlider>
#include <QTimerEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWebView>

namespace {

// The number of a page named after its window ("12.html"); 0 otherwise.
int NumeroDePage(const QString& page)
{
    if (!page.endsWith(QLatin1String(".html")))
        return 0;
    const QString nombre = page.left(page.size() - 5);
    if (nombre.isEmpty() || nombre.size() > 9)
        return 0;
    for (const QChar c : nombre) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    return nombre.toInt();
}

} // namespace

FenLecture::FenLecture(const QString& page, bureau::Registre registre, Enregistre enregistre, int numero)
    : QMainWindow(nullptr),
      page_(page),
      registre_(registre),
      enregistre_(enregistre)
{
    numero_ = enregistre == Enregistre::ALOuverture ? numero : NumeroDePage(page);
    if (registre_ >= 0 && registre_ < bureau::NombreRegistres)
        emplacement_ = *bureau::Descripteur(registre_).numero;
    setWindowIcon(QIcon(resDir + QStringLiteral("/images/app.png")));
    setMinimumSize(1, 1);
    barre_ = addToolBar(QStringLiteral("barre d'outils"));
    barre_->setIconSize(QSize(32, 32));
}

FenLecture::~FenLecture()
{
    if (lecteur) {
        lecteur->stop();
        delete lecteur;
    }
}

void FenLecture::InitialiserTexte(int version_, const QByteArray& filtre_, int affichage_, int notes_)
{
    version = version_;
    filtre = filtre_.left(9);
    if (filtre.size() < 9)
        filtre.append(QByteArray(9 - filtre.size(), '1'));
    affichage = affichage_;
    notes = notes_;
}

QToolButton* FenLecture::AjouterBouton(const QString& image, const QString& raccourci)
{
    auto* bouton = new QToolButton;
    bouton->setIcon(QIcon(resDir + QStringLiteral("/images/") + image));
    bouton->setCursor(Qt::PointingHandCursor);
    if (!raccourci.isEmpty())
        bouton->setShortcut(QKeySequence(raccourci));
    barre_->addWidget(bouton);
    return bouton;
}

QComboBox* FenLecture::AjouterComboVersion()
{
    comboVersion = new QComboBox;
    comboVersion->setFont(PoliceCaracteres());
    comboVersion->setCursor(Qt::PointingHandCursor);
    // A version that is not installed (from an old record) shows the first
    // item; the window keeps its number until the user picks another.
    lecture::RemplirVersions(comboVersion, carteVersions, version);
    barre_->addWidget(comboVersion);
    return comboVersion;
}

QComboBox* FenLecture::AjouterComboAffichage()
{
    comboAffichage = new QComboBox;
    comboAffichage->setFont(PoliceCaracteres());
    comboAffichage->setCursor(Qt::PointingHandCursor);
    comboAffichage->addItem(QStringLiteral("Normal"));
    comboAffichage->insertSeparator(1);
    comboAffichage->addItem(QStringLiteral("Notes personnelles"));
    comboAffichage->insertSeparator(3);
    comboAffichage->addItems(data::ListeCommentairesDisponibles(carteCommentaires));
    carteCommentaires.resize(30);
    // A code past the items (a damaged record) leaves no current item.
    comboAffichage->setCurrentIndex(affichage >= 1 && affichage <= comboAffichage->count() ? affichage - 1 : -1);
    comboAffichage->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    barre_->addWidget(comboAffichage);
    return comboAffichage;
}

QCheckBox* FenLecture::AjouterCaseNotes()
{
    caseNotes = new QCheckBox(QStringLiteral("Notes"));
    caseNotes->setFont(PoliceCaracteres());
    caseNotes->setCursor(Qt::PointingHandCursor);
    caseNotes->setChecked(notes != 0);
    AppliquerNotes();
    barre_->addWidget(caseNotes);
    return caseNotes;
}

void FenLecture::AppliquerNotes()
{
    // Notes and introductions, and note numbers, go together.
    const char c = notes != 0 ? '1' : '0';
    filtre[3] = c;
    filtre[4] = c;
}

QToolButton* FenLecture::AjouterBoutonRetour()
{
    boutonRetour = AjouterBouton(QStringLiteral("back.png"), QStringLiteral("Alt+M"));
    return boutonRetour;
}

QToolButton* FenLecture::AjouterBoutonAvance()
{
    boutonAvance = AjouterBouton(QStringLiteral("forward.png"), QStringLiteral("Alt+P"));
    return boutonAvance;
}

QSlider* FenLecture::AjouterCurseur(int minimum, int maximum, int valeur)
{
    positionCurseur = valeur;
    curseur = new QSlider(Qt::Horizontal);
    curseur->setCursor(Qt::PointingHandCursor);
    curseur->setRange(minimum, maximum);
    curseur->setValue(valeur);
    barre_->addWidget(curseur);
    return curseur;
}

QToolButton* FenLecture::AjouterBoutonAudio()
{
    boutonAudio = AjouterBouton(QStringLiteral("audio.png"));
    CreerLecteur();
    return boutonAudio;
}

QToolButton* FenLecture::AjouterBoutonCopie()
{
    boutonCopie = AjouterBouton(QStringLiteral("copier.png"));
    return boutonCopie;
}

QToolButton* FenLecture::AjouterBoutonImpression()
{
    boutonImpression = AjouterBouton(QStringLiteral("print.png"), QStringLiteral("Ctrl+P"));
    return boutonImpression;
}

void FenLecture::AjouterRaccourcisVersion()
{
    // Window-wide; inside the multiple-document area only the active
    // subwindow's shortcuts answer.
    auto* precedente = new QShortcut(QKeySequence(QStringLiteral("Alt+R")), this);
    auto* suivante = new QShortcut(QKeySequence(QStringLiteral("Alt+V")), this);
    precedente->setContext(Qt::WindowShortcut);
    suivante->setContext(Qt::WindowShortcut);
    connect(precedente, &QShortcut::activated, this, &FenLecture::VersionPrecedente);
    connect(suivante, &QShortcut::activated, this, &FenLecture::VersionSuivante);
}

void FenLecture::AjouterVue()
{
    vue_ = new QWebView;
    vue_->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    Recharger();
    setCentralWidget(vue_);
    if (comboVersion)
        comboVersion->setFocus();

    connect(vue_, &QWebView::linkClicked, this, &FenLecture::Lien);
    connect(vue_, &QWebView::titleChanged, this, &FenLecture::ChangementTitre);
    if (comboVersion)
        connect(comboVersion, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &FenLecture::SelectionVersion);
    if (comboAffichage)
        connect(comboAffichage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &FenLecture::SelectionAffichage);
    if (caseNotes)
        connect(caseNotes, &QCheckBox::stateChanged, this, &FenLecture::SelectionNotes);
    if (boutonRetour)
        connect(boutonRetour, &QToolButton::clicked, this, &FenLecture::Back);
    if (curseur)
        connect(curseur, &QSlider::valueChanged, this, &FenLecture::Slider);
    if (boutonAvance)
        connect(boutonAvance, &QToolButton::clicked, this, &FenLecture::Forward);
    if (boutonAudio)
        connect(boutonAudio, &QToolButton::clicked, this, &FenLecture::Audio);
    if (boutonCopie)
        connect(boutonCopie, &QToolButton::clicked, this, &FenLecture::Copier);
    if (boutonImpression)
        connect(boutonImpression, &QToolButton::clicked, this, &FenLecture::Imprimer);
}

void FenLecture::ConstruireFenetreTexte(int maximum, int position)
{
    AjouterComboVersion();
    AjouterComboAffichage();
    AjouterCaseNotes();
    AjouterBoutonRetour();
    if (maximum > 0)
        AjouterCurseur(1, maximum, position);
    AjouterBoutonAvance();
    if (maximum > 0)
        AjouterBoutonAudio();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    AjouterRaccourcisVersion();
    AjouterVue();
}

void FenLecture::Recharger()
{
    if (!vue_)
        return;
    // The page is named relative to resDir; a name that would lead out of
    // it (from a record or a link) shows nothing.
    const QString chemin = bureau::CheminRessource(page_);
    if (chemin.isEmpty())
        vue_->setHtml(QString());
    else
        vue_->load(QUrl::fromLocalFile(chemin));
}

void FenLecture::AfficherPage()
{
    if (Composer())
        Recharger();
}

bool FenLecture::ComposerParAffichage(int affichage, const QVector<int>& carte,
                                      const std::function<void()>& texte,
                                      const std::function<void(int)>& commentaire)
{
    if (affichage == 1) {
        texte();
        return true;
    }
    if (affichage == 3) {
        commentaire(0);
        return true;
    }
    // The map has one element per possible commentary: a larger code can
    // only come from a damaged record, and shows nothing new.
    if (affichage >= 5 && affichage - 4 < carte.size()) {
        commentaire(carte.at(affichage - 4));
        return true;
    }
    return false;
}

void FenLecture::UpdatePolice()
{
    const QFont police = PoliceCaracteres();
    if (comboVersion)
        comboVersion->setFont(police);
    if (comboAffichage)
        comboAffichage->setFont(police);
    if (caseNotes)
        caseNotes->setFont(police);
}

void FenLecture::Lien(const QUrl& url)
{
    if (!TraiterLien(url, filtre) && liensEnPlace && vue_)
        vue_->load(url);
}

void FenLecture::ChangementTitre(const QString& titre)
{
    setWindowTitle(titre);
    if (mainwindow)
        mainwindow->UpdateWindows(premierTitre);
    premierTitre = false;
}

void FenLecture::Imprimer()
{
    QPrinter imprimante(QPrinter::ScreenResolution);
    QPrintDialog dialogue(&imprimante, vue_);
    dialogue.setWindowTitle(QStringLiteral("Impression"));
    if (dialogue.exec() == QDialog::Accepted)
        ImprimerSur(&imprimante);
}

void FenLecture::ImprimerSur(QPrinter* imprimante)
{
    if (vue_ && imprimante)
        vue_->print(imprimante);
}

void FenLecture::SelectionVersion(int index)
{
    if (index < 0 || index + 1 >= carteVersions.size())
        return;
    version = carteVersions.at(index + 1);
    AfficherPage();
}

void FenLecture::SelectionAffichage(int index)
{
    affichage = index + 1;
    AfficherPage();
}

void FenLecture::SelectionNotes(int etat)
{
    notes = etat;
    AppliquerNotes();
    AfficherPage();
}

void FenLecture::VersionPrecedente()
{
    if (!comboVersion || comboVersion->count() == 0)
        return;
    int k = 0;
    for (int i = data::NombreVersionsCatalogue; i >= 1; --i) {
        if (carteVersions.at(i) > 0 && carteVersions.at(i) < version) {
            k = i;
            break;
        }
    }
    if (k == 0)
        k = comboVersion->count();
    ChoisirVersion(k);
}

void FenLecture::VersionSuivante()
{
    if (!comboVersion || comboVersion->count() == 0)
        return;
    int k = 0;
    for (int i = 1; i <= data::NombreVersionsCatalogue; ++i) {
        if (carteVersions.at(i) > version) {
            k = i;
            break;
        }
    }
    if (k == 0)
        k = 1;
    ChoisirVersion(k);
}

void FenLecture::ChoisirVersion(int k)
{
    // The combo's signal composes the new page. A window whose own version
    // is not installed shows the first item already: the page is then
    // composed here, so that it never shows another version than the combo.
    const int avant = comboVersion->currentIndex();
    const int ancienne = version;
    comboVersion->setCurrentIndex(k - 1);
    version = carteVersions.at(k);
    if (comboVersion->currentIndex() == avant && version != ancienne)
        AfficherPage();
}

void FenLecture::Back()
{
    if (!curseur)
        return;
    if (positionCurseur > curseur->minimum())
        --positionCurseur;
    curseur->setValue(positionCurseur);
}

void FenLecture::Forward()
{
    if (!curseur)
        return;
    if (positionCurseur < curseur->maximum())
        ++positionCurseur;
    curseur->setValue(positionCurseur);
}

void FenLecture::Slider(int n)
{
    positionCurseur = n;
    SuivreCurseur(n);
    ArreterEnregistrement();
    AfficherPage();
}

void FenLecture::SuivreCurseur(int) {}

void FenLecture::Audio()
{
    if (lecture) {
        ArreterEnregistrement();
        return;
    }
    JouerEnregistrements(FichiersAudio());
}

QStringList FenLecture::FichiersAudio() const
{
    return QStringList();
}

void FenLecture::AvantFermeture()
{
    if (lecture)
        ArreterEnregistrement();
}

void FenLecture::CreerLecteur()
{
    lecture = false;
    if (!lecteur)
        lecteur = new QMediaPlayer;
}

void FenLecture::JouerEnregistrements(const QStringList& fichiers)
{
    CreerLecteur();
    listeLecture = new QMediaPlaylist(lecteur);
    for (const QString& fichier : fichiers)
        listeLecture->addMedia(QUrl::fromLocalFile(fichier));
    listeLecture->setPlaybackMode(QMediaPlaylist::Sequential);
    listeLecture->setCurrentIndex(0);
    lecteur->setPlaylist(listeLecture);
    lecteur->play();
    lecture = true;
}

void FenLecture::ArreterEnregistrement()
{
    if (lecteur)
        lecteur->stop();
    lecture = false;
}

QString FenLecture::FichierAudio(int livre, int chapitre)
{
    return resDir + QStringLiteral("/audio/") + data::AbbreviationLivre(livre) + QLatin1Char('/')
        + QStringLiteral("%1").arg(chapitre, 3, 10, QLatin1Char('0')) + QStringLiteral(".mp3");
}

bool FenLecture::CopierTexte(const QByteArray& entete, const QByteArray& texte, const QString& message)
{
    if (texte.isEmpty())
        return false;
    return data::CopierPressePapiers(data::FiltrerTexte(entete, texte), message);
}

QByteArray FenLecture::Enregistrement() const
{
    return QByteArray();
}

QByteArray FenLecture::EnregistrementBureau() const
{
    QByteArray texte;
    if (enregistre_ == Enregistre::ALOuverture) {
        texte = bureau::LireFichierEnregistrement(numero_);
        if (texte.isNull())
            return QByteArray();
    } else {
        texte = Enregistrement();
        if (texte.isNull())
            return QByteArray();
    }
    return texte + bureau::LignesGeometrie(bureau::GeometrieSousFenetre(this));
}

void FenLecture::timerEvent(QTimerEvent* event)
{
    event->accept();
    killTimer(event->timerId());
    AfficherPage();
}

void FenLecture::closeEvent(QCloseEvent* event)
{
    if (file_desktop) {
        // The window stays open and unchanged; its record joins the desktop.
        event->ignore();
        const QByteArray texte = EnregistrementBureau();
        if (!texte.isNull())
            file_desktop->write(texte);
        return;
    }

    event->accept();
    AvantFermeture();
    bureau::SupprimerPage(page_);

    if (closeWindows) {
        if (numero_ <= 0)
            return;
        const QRect geometrie = bureau::GeometrieSousFenetre(this);
        if (enregistre_ == Enregistre::ALOuverture) {
            bureau::AjouterGeometrie(numero_, geometrie);
        } else {
            const QByteArray texte = Enregistrement();
            if (!texte.isNull())
                bureau::EcrireFichierEnregistrement(numero_, texte + bureau::LignesGeometrie(geometrie));
        }
        return;
    }

    if (numero_ > 0)
        bureau::SupprimerFichierEnregistrement(numero_);
    if (emplacement_ >= 0 && emplacement_ < bureau::NombreEmplacements) {
        bureau::Emplacement& entree = bureau::Descripteur(registre_).fenetres[emplacement_];
        if (entree == this)
            entree = nullptr;
    }
    // Never inside the close handler: the toolkit still works on the window.
    deleteLater();
    bureau::DemarrerMinuterie();
}
