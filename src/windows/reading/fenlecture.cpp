#include "windows/reading/fenlecture.h"

#include "desktop/absences.h"
#include "desktop/chargements.h"
#include "desktop/enregistrements.h"
#include "desktop/manquants.h"
#include "desktop/ressources.h"
#include "desktop/ui/fenetres.h"
#include "desktop/ui/principale.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "pages/refus.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/cadre.h"
#include "tools/ui/icones.h"
#include "tools/ui/police.h"
#include "windows/reading/ligne.h"
#include "windows/reading/menuvue.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/parties.h"
#include "windows/reading/traiterlien.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QComboBox>
#include <QIODevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QSlider>
#include <QTimerEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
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

const char* const TexteChargementDiffere =
    "Cette page n'a pas fini de se charger lors de la dernière exécution : elle n'a pas été rechargée.";
const char* const TexteScriptsArretes =
    "Les scripts de cette page ont été arrêtés : ils tournaient sans fin. Rechargez la page pour les relancer.";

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
    // The view, a child, goes after this body, and a page cut off while it
    // loads still says so: nothing of this window may answer it.
    if (vue_)
        vue_->disconnect(this);
    if (vue_ && numero_ > 0)
        bureau::OublierPage(numero_);
}

int FenLecture::Version() const
{
    return choix_.isEmpty() ? 0 : choix_.first()->Version();
}

QByteArray FenLecture::Filtre() const
{
    return options_ ? options_->Filtre() : QByteArray("111111111");
}

int FenLecture::Affichage() const
{
    return options_ ? options_->Affichage() : 1;
}

int FenLecture::Notes() const
{
    return options_ ? options_->Notes() : 0;
}

QComboBox* FenLecture::ComboVersion() const
{
    return choix_.isEmpty() ? nullptr : choix_.first()->Combo();
}

QComboBox* FenLecture::ComboAffichage() const
{
    return options_ ? options_->ComboAffichage() : nullptr;
}

QCheckBox* FenLecture::CaseNotes() const
{
    return options_ ? options_->CaseNotes() : nullptr;
}

QMediaPlaylist* FenLecture::ListeLecture() const
{
    return audio_ ? audio_->ListeLecture() : nullptr;
}

bool FenLecture::EnLecture() const
{
    return audio_ && audio_->EnLecture();
}

QSlider* FenLecture::Curseur() const
{
    return curseur_ ? curseur_->Curseur() : nullptr;
}

int FenLecture::PositionCurseur() const
{
    return curseur_ ? curseur_->Position() : 1;
}

void FenLecture::AjouterControle(QWidget* controle)
{
    controle->setCursor(Qt::PointingHandCursor);
    if (qobject_cast<QComboBox*>(controle) || qobject_cast<QCheckBox*>(controle))
        controle->setFont(PoliceCaracteres());
    barre_->addWidget(controle);
}

QToolButton* FenLecture::AjouterBouton(const QString& image, const QString& raccourci)
{
    auto* bouton = new QToolButton;
    bouton->setIcon(IconeImage(image));
    if (!raccourci.isEmpty()) {
        // The window's, not the button's: a narrow window puts the last
        // buttons in the tool bar's overflow, where they are hidden, and a
        // hidden button's own shortcut answers nothing.
        auto* touche = new QShortcut(QKeySequence(raccourci), this);
        touche->setContext(Qt::WindowShortcut);
        connect(touche, &QShortcut::activated, bouton, [bouton] {
            if (bouton->isEnabled())
                bouton->click();
        });
        bouton->setProperty(ProprieteRaccourci, QKeySequence(raccourci));
    }
    AjouterControle(bouton);
    return bouton;
}

ChoixVersion* FenLecture::AjouterChoixVersion(int version)
{
    auto* choix = new ChoixVersion(version, this);
    AjouterControle(choix->Combo());
    connect(choix, &ChoixVersion::Choisie, this, &FenLecture::AfficherPage);
    if (choix_.isEmpty())
        AjouterRaccourcisPrecedentSuivant([this] { VersionPrecedente(); }, [this] { VersionSuivante(); });
    choix_ << choix;
    return choix;
}

ChoixCommentaire* FenLecture::AjouterChoixCommentaire(int commentaire)
{
    auto* choix = new ChoixCommentaire(commentaire, this);
    AjouterControle(choix->Combo());
    connect(choix, &ChoixModule::Choisie, this, &FenLecture::AfficherPage);
    return choix;
}

void FenLecture::AjouterRaccourcisPrecedentSuivant(const std::function<void()>& precedent,
                                                   const std::function<void()>& suivant)
{
    // Window-wide; inside the multiple-document area only the active
    // subwindow's shortcuts answer.
    auto* r = new QShortcut(QKeySequence(QStringLiteral("Alt+R")), this);
    auto* v = new QShortcut(QKeySequence(QStringLiteral("Alt+V")), this);
    r->setContext(Qt::WindowShortcut);
    v->setContext(Qt::WindowShortcut);
    connect(r, &QShortcut::activated, this, precedent);
    connect(v, &QShortcut::activated, this, suivant);
}

OptionsTexte* FenLecture::AjouterOptions(const QByteArray& filtre, int affichage, int notes)
{
    options_ = new OptionsTexte(filtre, affichage, notes, this);
    connect(options_, &OptionsTexte::Change, this, &FenLecture::AfficherPage);
    return options_;
}

QComboBox* FenLecture::AjouterComboAffichage()
{
    QComboBox* combo = options_->CreerComboAffichage();
    AjouterControle(combo);
    return combo;
}

QCheckBox* FenLecture::AjouterCaseNotes()
{
    QCheckBox* boite = options_->CreerCaseNotes();
    AjouterControle(boite);
    return boite;
}

CurseurLecture* FenLecture::AjouterCurseur(int minimum, int maximum, int valeur, bool arreteAudio)
{
    curseur_ = new CurseurLecture(minimum, maximum, valeur, arreteAudio, this);
    connect(AjouterBouton(QStringLiteral("back.png"), QStringLiteral("Alt+M")), &QToolButton::clicked, this,
            &FenLecture::Back);
    AjouterControle(curseur_->Curseur());
    connect(AjouterBouton(QStringLiteral("forward.png"), QStringLiteral("Alt+P")), &QToolButton::clicked, this,
            &FenLecture::Forward);
    connect(curseur_, &CurseurLecture::Deplace, this, &FenLecture::Slider);
    return curseur_;
}

void FenLecture::AjouterRetourAvance()
{
    connect(AjouterBouton(QStringLiteral("back.png"), QStringLiteral("Alt+M")), &QToolButton::clicked, this,
            &FenLecture::Back);
    connect(AjouterBouton(QStringLiteral("forward.png"), QStringLiteral("Alt+P")), &QToolButton::clicked, this,
            &FenLecture::Forward);
}

LecteurAudio* FenLecture::AjouterAudio()
{
    audio_ = new LecteurAudio([this] { return FichiersAudio(); }, this);
    boutonAudio = AjouterBouton(QStringLiteral("audio.png"));
    connect(boutonAudio, &QToolButton::clicked, this, &FenLecture::Audio);
    MettreAJourAudio();
    return audio_;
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

void FenLecture::AjouterVue(const vue::Acces& acces)
{
    vue_ = new QWebView;
    // The one place where a view gets its page: module text, composed
    // pages and the user's files run no script and reach no further than
    // local files; the windows that differ say so in `acces`.
    auto* page = new vue::PageVue(acces, vue_);
    vue_->setPage(page);
    // "Open Link" of the browser's own menu would load an internal link as
    // a file: the menu opens links through the same handler as a click.
    InstallerMenuVue(vue_, [this](const QUrl& lien) { Lien(lien); });
    ligne_ = new LigneAvis;
    auto* cadre = new QWidget;
    auto* pile = new QVBoxLayout(cadre);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    pile->addWidget(ligne_);
    pile->addWidget(vue_, 1);

    // The marker of the page being loaded: see desktop/chargements.h.
    connect(vue_, &QWebView::loadStarted, this, [this, page] {
        if (!page->ScriptsArretes())
            DireAvisPage();
        bureau::MarquerChargement(numero_);
    });
    connect(vue_, &QWebView::loadFinished, this, [this] {
        if (!differe_)
            bureau::EffacerMarqueChargement(numero_);
    });
    connect(page, &vue::PageVue::PageRefusee, this, [this](const QUrl&, const QString& raison) { MontrerLigne(raison); });
    connect(page, &vue::PageVue::ScriptsSuspendus, this, [this] {
        MontrerLigne(QString::fromUtf8(TexteScriptsArretes), QStringLiteral("Recharger la page"), [this] {
            ChargementDemande();
            vue_->reload();
        });
    });

    differe_ = bureau::ChargementDiffere();
    if (differe_) {
        // Held back until the user asks: whatever froze the last run must
        // not freeze this one by itself. A run killed meanwhile holds it
        // back again.
        bureau::MarquerChargement(numero_);
        MontrerLigne(QString::fromUtf8(TexteChargementDiffere), QStringLiteral("Charger la page"),
                     [this] { ChargerPage(); });
    }
    Recharger();
    setCentralWidget(cadre);
    // The keyboard goes to the first version list, else to the page (its
    // field to type into, its scrolling): never to a tool button, where a
    // blank would print.
    if (!choix_.isEmpty())
        outils::ui::DonnerClavier(choix_.first()->Combo());
    else
        outils::ui::DonnerClavier(vue_);

    // A page loaded in place (an entry, a page of a book...) may be a new
    // state of the window.
    connect(vue_, &QWebView::loadFinished, this, &FenLecture::TenirEnregistrement);
    connect(vue_, &QWebView::linkClicked, this, &FenLecture::Lien);
    connect(vue_, &QWebView::titleChanged, this, &FenLecture::ChangementTitre);
    if (boutonCopie)
        connect(boutonCopie, &QToolButton::clicked, this, [this] {
            // A chapter of the copy that cannot be read is said, and
            // nothing copied.
            data::SuiviIllisibles suivi;
            Copier();
        });
    if (boutonImpression)
        connect(boutonImpression, &QToolButton::clicked, this, &FenLecture::Imprimer);
    construite_ = true;
}

void FenLecture::MontrerLigne(const QString& texte, const QString& bouton, const std::function<void()>& action)
{
    if (ligne_)
        ligne_->Montrer(texte, bouton, action);
}

void FenLecture::CacherLigne()
{
    if (ligne_)
        ligne_->Cacher();
}

QString FenLecture::AvisPage() const
{
    if (!avisEcriture_.isEmpty())
        return avisEcriture_;
    if (!avisConstant_.isEmpty())
        return avisConstant_;
    if (!avisLecture_.isEmpty())
        return avisLecture_;
    return bureau::AvisModules(EnregistrementCourant());
}

void FenLecture::AvisLecture(const QString& texte)
{
    avisLecture_ = texte;
    // Nothing new to say leaves the line as it is: a page held back at the
    // start keeps its own sentence and button.
    if (!texte.isEmpty() && !differe_)
        DireAvisPage();
}

void FenLecture::AvisConstant(const QString& texte)
{
    avisConstant_ = texte;
    DireAvisPage();
}

void FenLecture::DireAvisPage()
{
    const QString avis = AvisPage();
    if (avis.isEmpty())
        CacherLigne();
    else
        MontrerLigne(avis);
}

void FenLecture::Refuser(const QByteArray& titre, const QByteArray& entete, const QString& raison)
{
    refusTitre_ = titre;
    refusEntete_ = entete;
    refus_ = raison;
    if (EcrireRefus())
        Recharger();
    TenirEnregistrement();
}

bool FenLecture::EcrireRefus()
{
    return PagePropre() && data::EcrirePageRefus(page_, refusTitre_, refusEntete_, refus_);
}

void FenLecture::ChargerPage()
{
    ChargementDemande();
    Recharger();
}

void FenLecture::ChargementDemande()
{
    avisEcriture_.clear();
    if (differe_) {
        differe_ = false;
        CacherLigne();
    }
    vue::Relancer(vue_);
}

void FenLecture::ConstruireFenetreTexte(int version, const QByteArray& filtre, int affichage, int notes,
                                        int maximum, int position)
{
    AjouterChoixVersion(version);
    AjouterOptions(filtre, affichage, notes);
    AjouterComboAffichage();
    AjouterCaseNotes();
    if (maximum > 0)
        AjouterCurseur(1, maximum, position);
    else
        AjouterRetourAvance();
    if (maximum > 0)
        AjouterAudio();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    AjouterVue();
}

QUrl FenLecture::AdressePage() const
{
    // The page is named relative to resDir; a name that would lead out of
    // it (from a record or a link) shows nothing.
    const QString chemin = bureau::CheminRessource(page_);
    if (chemin.isEmpty())
        return QUrl();
    return QUrl::fromLocalFile(chemin);
}

void FenLecture::Recharger()
{
    if (!vue_ || differe_)
        return;
    vue::Relancer(vue_);
    const QUrl adresse = AdressePage();
    // A page file that could not be written (a full disk) or has gone
    // since: an empty view under the window's own title, not the view's
    // error page titled with the file's absolute path.
    if (adresse.isEmpty()) {
        AfficherVide(windowTitle());
    } else if (videSansPage && adresse.isLocalFile() && !QFileInfo(adresse.toLocalFile()).isFile()) {
        // Its own page is written just before: missing, it could not be.
        if (PagePropre())
            Vider(windowTitle());
        else
            AfficherVide(windowTitle());
    } else {
        avisEcriture_.clear();
        vue_->load(adresse);
    }
}

void FenLecture::Vider(const QString& titre)
{
    const QString raison = outils::RaisonEcritureImpossible();
    avisEcriture_ = !raisonSansPage_.isEmpty()
        ? raisonSansPage_
        : QStringLiteral("La page de cette fenêtre n'a pas pu être écrite dans le dossier des ressources")
            + (raison.isEmpty() ? QString() : QStringLiteral(" : ") + raison) + QStringLiteral(".");
    MontrerLigne(avisEcriture_);
    AfficherVide(titre);
}

void FenLecture::AfficherVide(const QString& titre)
{
    if (vue_)
        vue_->setHtml(QStringLiteral("<html><head><title>") + titre.toHtmlEscaped()
                      + QStringLiteral("</title></head><body></body></html>"));
}

void FenLecture::AfficherPage()
{
    // Presets made while the window is built compose nothing: its opener
    // has written the page. A refused place shows its refusal again (in
    // the style of now).
    if (construite_) {
        data::SuiviIllisibles suivi;
        const bool compose = Refusee() ? EcrireRefus() : Composer();
        avisLecture_ = bureau::AvisChapitreIllisible(suivi);
        if (compose)
            Recharger();
        TenirEnregistrement();
    }
}

bool FenLecture::ComposerParAffichage(int affichage, const std::function<void()>& texte,
                                      const std::function<void(int)>& commentaire)
{
    if (affichage == 1) {
        texte();
        return true;
    }
    const int c = ouverture::CommentaireDuCode(affichage);
    if (c < 0)
        return false;
    commentaire(c);
    return true;
}

void FenLecture::UpdatePolice()
{
    const QFont police = PoliceCaracteres();
    for (QComboBox* combo : barre_->findChildren<QComboBox*>())
        combo->setFont(police);
    for (QCheckBox* boite : barre_->findChildren<QCheckBox*>())
        boite->setFont(police);
    if (ligne_)
        ligne_->AppliquerPolice();
}

void FenLecture::Lien(const QUrl& url)
{
    if (!TraiterLien(url, Filtre()) && liensEnPlace && vue_) {
        ChargementDemande();
        vue_->load(url);
    }
}

void FenLecture::NommerPagesSansTitre()
{
    if (!vue_)
        return;
    // The engine says nothing of a page without a title: its titleChanged
    // comes only with a title.
    connect(vue_, &QWebView::loadFinished, this, [this, nom = windowTitle()](bool ok) {
        if (ok && !premierTitre && vue_->title().isEmpty() && windowTitle() != nom)
            ChangementTitre(nom);
    });
}

void FenLecture::ChangementTitre(const QString& titre)
{
    setWindowTitle(titre);
    bureau::MettreAJourListeFenetres(premierTitre);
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

void FenLecture::VersionPrecedente()
{
    if (!choix_.isEmpty())
        choix_.first()->Precedente();
}

void FenLecture::VersionSuivante()
{
    if (!choix_.isEmpty())
        choix_.first()->Suivante();
}

void FenLecture::Back()
{
    if (curseur_)
        curseur_->Reculer();
}

void FenLecture::Forward()
{
    if (curseur_)
        curseur_->Avancer();
}

void FenLecture::Slider(int n)
{
    SuivreCurseur(n);
    if (audio_ && (!curseur_ || curseur_->ArreteAudio()))
        audio_->Arreter();
    MettreAJourAudio();
    AfficherPage();
}

void FenLecture::SuivreCurseur(int) {}

void FenLecture::Audio()
{
    if (audio_)
        audio_->Basculer();
    MettreAJourAudio();
}

QStringList FenLecture::FichiersAudio() const
{
    return QStringList();
}

QString FenLecture::LieuAudio() const
{
    return windowTitle();
}

void FenLecture::MettreAJourAudio()
{
    if (!boutonAudio)
        return;
    if (audio_->EnLecture()) {
        boutonAudio->setEnabled(true);
        boutonAudio->setToolTip(QStringLiteral("Arrêter l'enregistrement"));
        return;
    }
    const QString raison = bureau::AbsenceEnregistrements(FichiersAudio(), LieuAudio());
    boutonAudio->setEnabled(raison.isEmpty());
    boutonAudio->setToolTip(raison.isEmpty() ? QStringLiteral("Écouter l'enregistrement : ") + LieuAudio() : raison);
}

void FenLecture::AvantFermeture()
{
    if (audio_ && audio_->EnLecture())
        audio_->Arreter();
}

bool FenLecture::PagePropre() const
{
    return numero_ > 0 && page_ == QString::number(numero_) + QStringLiteral(".html");
}

void FenLecture::SupprimerPagePropre()
{
    if (PagePropre())
        bureau::SupprimerPage(page_);
}

QString FenLecture::FichierAudio(int livre, int chapitre)
{
    return resDir + QStringLiteral("/audio/") + data::AbbreviationLivre(livre) + QLatin1Char('/')
        + QStringLiteral("%1").arg(chapitre, 3, 10, QLatin1Char('0')) + QStringLiteral(".mp3");
}

QByteArray FenLecture::Enregistrement() const
{
    return QByteArray();
}

QByteArray FenLecture::EnregistrementOuverture() const
{
    // Read once: the window adds its place to the file afterwards.
    if (enregistrementOuverture_.isNull() && numero_ > 0) {
        const QByteArray lu = bureau::LireFichierEnregistrement(numero_);
        if (!lu.isNull() && !bureau::GenreEnregistrement(lu).isNull())
            enregistrementOuverture_ = bureau::SansGeometrie(lu);
    }
    return enregistrementOuverture_;
}

QByteArray FenLecture::EnregistrementCourant() const
{
    return enregistre_ == Enregistre::ALOuverture ? EnregistrementOuverture() : Enregistrement();
}

QByteArray FenLecture::EnregistrementBureau() const
{
    const QByteArray texte = EnregistrementCourant();
    if (texte.isNull())
        return QByteArray();
    return texte + bureau::LignesGeometrie(bureau::GeometrieSousFenetre(this));
}

void FenLecture::EcrireEnregistrementSortie() const
{
    // A record written at opening holds its place since the window was
    // placed (TenirEnregistrement): the exit gives it the last one.
    if (numero_ <= 0 || enregistre_ == Enregistre::ALOuverture)
        return;
    const QByteArray texte = Enregistrement();
    if (texte.isNull())
        return;
    const QByteArray complet = texte + bureau::LignesGeometrie(bureau::GeometrieSousFenetre(this));
    // What the file now holds need not be written again at the next page.
    if (bureau::EcrireFichierEnregistrement(numero_, complet))
        enregistrementTenu_ = complet;
}

void FenLecture::TenirEnregistrement()
{
    if (numero_ <= 0 || fermee_ || closeWindows || file_desktop)
        return;
    const QByteArray texte = EnregistrementCourant();
    if (texte.isNull())
        return;
    // Outside a subwindow (no main window) the record has no geometry: the
    // reader's defaults then apply. A record written at opening is already
    // on the disk without it.
    const QRect geometrie = bureau::GeometrieSousFenetre(this);
    if (geometrie.isNull() && enregistre_ == Enregistre::ALOuverture)
        return;
    const QByteArray complet = texte + (geometrie.isNull() ? QByteArray() : bureau::LignesGeometrie(geometrie));
    if (complet == enregistrementTenu_)
        return;
    if (bureau::EcrireFichierEnregistrement(numero_, complet, outils::Synchro::Cache))
        enregistrementTenu_ = complet;
}

void FenLecture::Placee()
{
    if (enregistre_ == Enregistre::ALOuverture)
        TenirEnregistrement();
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

    if (!AccepterFermeture()) {
        event->ignore();
        return;
    }
    event->accept();
    fermee_ = true;
    AvantFermeture();
    SupprimerPagePropre();
    bureau::OublierPage(numero_);

    if (closeWindows) {
        if (numero_ <= 0)
            return;
        if (enregistre_ == Enregistre::ALOuverture)
            bureau::AjouterGeometrie(numero_, bureau::GeometrieSousFenetre(this));
        else
            EcrireEnregistrementSortie();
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
