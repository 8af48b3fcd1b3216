#pragma once
// The frame every reading window is built on: a main window that its
// opener puts into zoneCentrale, with a tool bar "barre d'outils" of 32×32
// icons, a web view showing the window's page file and handing every link
// click back to the window, printing, the refresh of its page and font
// (bureau::FenetreInscrite, which the refresh walks call), and the close
// protocol through which the window survives the end of the program or the
// saving of a desktop. What a window shows besides is made of optional
// parts (windows/reading/parties.h) that it adds to its tool bar.
//
// Adding a window kind
// --------------------
// A new kind is one file pair (its class and its opener) plus one line in
// the list of kinds (windows/genres.cpp: G(Reference)).
//
// 1. The class derives from FenLecture. Its constructor, in this order:
//
//        FenReference::FenReference(int version, const QByteArray& references,
//                                   const QByteArray& filtre, int affichage,
//                                   int notes, const QString& page)
//            : FenLecture(page, bureau::RegistreReference), references(references)
//        {
//            setWindowTitle(...);                          // provisional title
//            AjouterChoixVersion(version);                 // the tool bar, in order
//            AjouterOptions(filtre, affichage, notes);
//            AjouterComboAffichage(); AjouterCaseNotes();
//            AjouterBoutonCopie(); AjouterBoutonImpression();
//            AjouterVue();            // loads the page; the frame composes nothing before
//        }
//
//    Parts: AjouterChoixVersion (one combo per call; Alt+R/Alt+V step the
//    first), AjouterChoixCommentaire (one commentary combo per call),
//    AjouterOptions with AjouterComboAffichage and AjouterCaseNotes
//    (display code, "Notes", option string), AjouterCurseur (back, slider,
//    forward; or AjouterRetourAvance without a slider), AjouterAudio, and
//    AjouterControle / AjouterBouton for controls of the window's own. A part
//    that changes recomposes the page (AfficherPage) once the view exists.
//
//    Its pages run no script and load nothing but local files; a window
//    that needs more (the internet window, the shipped script pages) says
//    so in the vue::Acces it gives AjouterVue.
//
//    Above the view the frame keeps a line (MontrerLigne) through which
//    the window says, in one French sentence, what became of its page: a
//    page held back at the start because it was still loading when the
//    last run ended (ChargementDiffere, with "Charger la page"), a page
//    whose scripts were stopped, a page not loaded. A window may use it
//    for a sentence of its own.
//
//    It overrides what it has: Composer() (writes its page for its current
//    state, through the one static composer that its opener calls as well),
//    Enregistrement() (the kind and tag lines of its record, built by the
//    record builders of desktop/enregistrements.h, whose tags and defaults
//    come from the kind's description in desktop/genres.cpp; the kind's
//    word is one constant of bureau::genre, desktop/genres.h), Copier(),
//    SuivreCurseur() (the place of a slider position), FichiersAudio(),
//    Lien() when it handles some links itself.
//
// 2. Its opener follows the steps every opener shares (ouverture::Ouvrir in
//    windows/reading/ouverture.h): slot, page, window, zoneCentrale, number.
//    Its record reader bureau::Lire<Kind> reads the record with
//    bureau::ChampsEnregistrement (the kind's defaults for missing tags),
//    brings back to their defaults the numbers that would index a table,
//    calls the opener and places the window with bureau::AppliquerGeometrie.
//
// 3. Its file exports one registration, listed in windows/genres.cpp:
//
//        bureau::InscriptionFenetre InscriptionReference()
//        {
//            return {"FenReference",
//                    {{bureau::genre::Reference, &bureau::LireReference}},  // record kinds it reopens
//                    {{"AfficherReference", [] { ... }}},                   // menu and tool-bar commands
//                    [] { lien::Fabriques().reference = ...; }};            // the links that open it
//        }
//
//    The refresh walks need nothing more: the frame answers them.
//
// Close protocol (closeEvent):
//  1. while a desktop is saved (file_desktop set): the close is refused and
//     the record, with the geometry of the window's own subwindow, is
//     appended to the desktop file;
//  2. otherwise, unless the window refuses (AccepterFermeture: unsaved work
//     that the user wants kept), the close is accepted, what plays stops
//     (AvantFermeture) and the page file the window made is deleted
//     (SupprimerPagePropre: its numbered page; a shipped page, or any page
//     a record named, is kept), then
//     - at the end of the program (closeWindows): the record file n.xml is
//       written (or, for a record written at opening, its geometry lines
//       appended); the registry slot is left as it is;
//     (while the window is open, its record file follows what it shows:
//     TenirEnregistrement)
//     - on a normal close: n.xml is deleted, the registry slot emptied, the
//       window deleted once the close has been handled, and the main
//       window's 100 ms timer started.

#include "desktop/registres.h"
#include "windows/reading/pagevue.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <functional>

class ChoixCommentaire;
class ChoixVersion;
class LigneAvis;
class CurseurLecture;
class LecteurAudio;
class OptionsTexte;
class QCheckBox;
class QComboBox;
class QMediaPlaylist;
class QPrinter;
class QSlider;
class QToolBar;
class QToolButton;
class QWebView;

class FenLecture : public QMainWindow, public bureau::FenetreInscrite
{
    Q_OBJECT
public:
    // The property of a tool button that holds the key sequence which
    // clicks it (AjouterBouton).
    static constexpr const char* ProprieteRaccourci = "raccourci";

    // Who writes the window record: the window when it closes (the kind
    // and tag lines come from Enregistrement()), or its opener when it
    // opens (the file n.xml; the window only adds its geometry).
    enum class Enregistre { ALaFermeture, ALOuverture };

    ~FenLecture() override;

    QString Page() const { return page_; }
    // The window number, which names the page and record files.
    int Numero() const { return numero_; }
    // The registry slot, -1 for a window without registry.
    int Emplacement() const { return emplacement_; }
    bureau::Registre Registre() const { return registre_; }
    QWebView* Vue() const { return vue_; }
    QToolBar* BarreOutils() const { return barre_; }
    // The line above the view; hidden while it says nothing.
    LigneAvis* Ligne() const { return ligne_; }

    // One French sentence on the window's line, with a button `bouton`
    // that runs `action` when both are given; it replaces what the line
    // said. The line hides again when a new page starts to load.
    void MontrerLigne(const QString& texte, const QString& bouton = QString(),
                      const std::function<void()>& action = {});
    void CacherLigne();
    // What the line says of the page each time one starts to load, when
    // nothing else is to be said: why the window's page could not be
    // written (a full disk), or which of the modules its record names
    // cannot be read; empty when all is well.
    QString AvisPage() const;
    // What the line says of every page of the window when nothing else is
    // to be said, in place of what the files of its modules show: what a
    // reader found of them (a damaged container). Said at once.
    void AvisConstant(const QString& texte);
    // What the line says of the page just composed when nothing above is
    // to be said: the chapter its composer could not read out of a
    // damaged container (bureau::AvisChapitreIllisible), empty when none.
    // Said at once; the opener and AfficherPage set it after each page.
    void AvisLecture(const QString& texte);
    // Why the window's own page is missing when no write failed (its
    // composer found nothing to write: a damaged module, one without what
    // the page lists): said on its line in place of the failed write.
    // Empty again once the page is written.
    void RaisonSansPage(const QString& texte) { raisonSansPage_ = texte; }

    // The window's place can no longer be shown (a range reversed in a
    // record from an older version): in place of its page, a French page
    // titled `titre`, headed `entete`, says `raison`, now and at every
    // recomposition, since nothing in the window can change that place.
    void Refuser(const QByteArray& titre, const QByteArray& entete, const QString& raison);
    bool Refusee() const { return !refus_.isEmpty(); }

    // Whether the window came back at the start without loading its page
    // (it was loading when the last run ended); ChargerPage loads it.
    bool ChargementDiffere() const { return differe_; }
    void ChargerPage();

    // The parts the window added; none: empty or null.
    const QVector<ChoixVersion*>& Choix() const { return choix_; }
    OptionsTexte* Options() const { return options_; }
    CurseurLecture* CurseurPart() const { return curseur_; }
    LecteurAudio* AudioPart() const { return audio_; }

    // What the parts hold, for whoever looks at any window: the first
    // chooser's version (0 without), the display options that the window's
    // links carry ("111111111" without options), the display code (1) and
    // the notes switch (0), the controls (null), the recording and the
    // slider's position (the window's, 1 without a slider).
    int Version() const;
    QByteArray Filtre() const;
    int Affichage() const;
    int Notes() const;
    QComboBox* ComboVersion() const;
    QComboBox* ComboAffichage() const;
    QCheckBox* CaseNotes() const;
    QMediaPlaylist* ListeLecture() const;
    bool EnLecture() const;
    // The copy button; null without one.
    QToolButton* BoutonCopie() const { return boutonCopie; }
    // The audio button; null without one.
    QToolButton* BoutonAudio() const { return boutonAudio; }
    QSlider* Curseur() const;
    int PositionCurseur() const;

    // Prints the page on a printer already set up: the print dialog's, or
    // a PDF file.
    void ImprimerSur(QPrinter* imprimante);

    // The record as a desktop save writes it: the kind and tag lines, or
    // the content of the record file written at opening, then the geometry
    // lines. Null when there is nothing to write.
    QByteArray EnregistrementBureau() const;
    // Writes the record file n.xml of a window whose record is made at
    // exit, as the exit would, geometry included. Nothing for a window
    // without a number or whose record was written at opening.
    void EcrireEnregistrementSortie() const;
    // Keeps the record file n.xml up to date with what the window shows
    // and where it stands: written when it opens (its opener installs it),
    // when a record reader has placed it, and whenever its record or its
    // place has changed since (a version, a place, options, an entry: each
    // page it composes or loads), so that a run ended without its windows
    // closing (a kill) loses none, nor their place and size. A window
    // recorded at opening keeps its opener's record and adds its geometry.
    // A move alone waits for the next change or the exit. Not synced to
    // the disk: no page waits on it. Nothing once the window has closed,
    // while a desktop is saved or while the program ends.
    void TenirEnregistrement();
    // The window has just been given the place its record holds (a record
    // reader placed it): a record written at opening takes that place at
    // once; the others are written with it when the restore of the windows
    // is over, and with their next change.
    void Placee();

    // A control of the window's own at the end of the tool bar, with the
    // pointing-hand cursor.
    void AjouterControle(QWidget* controle);

public slots:
    // Composes the page again for the window's current state and reloads
    // it (nothing for a state that shows nothing, nothing before the view
    // exists).
    void AfficherPage() override;
    // Applies the interface font again to the combos and boxes of the tool
    // bar.
    void UpdatePolice() override;
    // A link click: to TraiterLien with the window's display options; a
    // window that shows pages of its own loads what it does not handle.
    virtual void Lien(const QUrl& url);
    void ChangementTitre(const QString& titre);
    // The print dialog "Impression" over the web view.
    void Imprimer();
    // The copy button: nothing by default.
    virtual void Copier() {}

    // Alt+R and Alt+V: the first version chooser's previous and next
    // installed version, wrapping.
    void VersionPrecedente();
    void VersionSuivante();

    // Back and forward move the slider by one position within its range
    // (nothing without a slider); a slider move takes the new place
    // (SuivreCurseur), stops the recording when the slider says so, and
    // composes the page.
    virtual void Back();
    virtual void Forward();
    void Slider(int n);
    // The audio button: stops what plays, or else plays the window's
    // recordings (FichiersAudio) one after the other.
    void Audio();

protected:
    // `registre`: the window's registry, or bureau::NombreRegistres for a
    // window that has none. The registry slot is read from the registry's
    // num_fen_<kind>. `numero`: the window number, needed only when the
    // page is not named after it (a record written at opening).
    FenLecture(const QString& page, bureau::Registre registre,
               Enregistre enregistre = Enregistre::ALaFermeture, int numero = 0);

    // Tool bar controls, added in the order of the calls, every one with
    // the pointing-hand cursor; combos and the Notes box in the interface
    // font. A button's `raccourci` is the window's (it answers whatever
    // the window's width, also with the button in the tool bar's
    // overflow) and clicks the button when it is enabled; the button keeps
    // its key sequence in the property ProprieteRaccourci.
    QToolButton* AjouterBouton(const QString& image, const QString& raccourci = QString());
    // A version combo and its chooser; the first chooser answers Alt+R and
    // Alt+V. A choice recomposes the page.
    ChoixVersion* AjouterChoixVersion(int version);
    // A commentary combo and its chooser, for a window that shows
    // commentaries beside the text. A choice recomposes the page.
    ChoixCommentaire* AjouterChoixCommentaire(int commentaire);
    // Alt+R and Alt+V, window-wide: the previous and the next of what the
    // window steps through (the first version chooser adds them for its
    // versions; the entry windows step through their modules).
    void AjouterRaccourcisPrecedentSuivant(const std::function<void()>& precedent,
                                           const std::function<void()>& suivant);
    // The display options (no control yet); a change recomposes the page.
    OptionsTexte* AjouterOptions(const QByteArray& filtre, int affichage, int notes);
    // After AjouterOptions.
    QComboBox* AjouterComboAffichage();
    QCheckBox* AjouterCaseNotes();
    // Back (Alt+M), the slider over minimum..maximum at `valeur` (the
    // window's position), forward (Alt+P). `arreteAudio`: whether a move
    // stops the recording.
    CurseurLecture* AjouterCurseur(int minimum, int maximum, int valeur, bool arreteAudio = true);
    // Back and forward alone, for a window that steps without a slider.
    void AjouterRetourAvance();
    // The audio button and its player.
    LecteurAudio* AjouterAudio();
    QToolButton* AjouterBoutonCopie();
    QToolButton* AjouterBoutonImpression();
    // The web view, on the page file, its page allowed what `acces` says
    // (by default nothing beyond showing local files); then the
    // connections of the frame (link, title, copy and print buttons) and
    // the focus on the first version combo. From then on a part that
    // changes recomposes the page.
    void AjouterVue(const vue::Acces& acces = vue::Acces::Fermee());
    // For a window that shows pages it did not compose (an outside site, a
    // page of the user's own): a page loaded without a title gives the
    // window back the title it bears now, after AjouterVue, rather than
    // leaving it the title of the page before.
    void NommerPagesSansTitre();
    // The whole of a window of one Bible text: the version and display
    // combos, the Notes box, back, the slider over 1..`maximum` at
    // `position`, forward, audio, copy and print, then the view. `maximum`
    // 0: neither slider nor audio.
    void ConstruireFenetreTexte(int version, const QByteArray& filtre, int affichage, int notes,
                                int maximum = 0, int position = 0);
    // Loads the page again (AdressePage); nothing while the page is held
    // back at the start.
    void Recharger();
    // The user loads a page in the view (a link followed in place, an
    // address, back, forward, reload): a page held back at the start is no
    // longer, and the page gets back the dialogs and scripts it lost.
    virtual void ChargementDemande();
    // Shows an empty page titled `titre` in place of the page file, for a
    // page that could not be written: the view is not left on an older
    // page the window no longer shows, and the line says why the page is
    // missing, at every page that could not be written.
    void Vider(const QString& titre);
    // What the view loads for the window's page: resDir/page, nothing (an
    // empty view) for a name that leads out of resDir. A window whose page lies elsewhere (a
    // user's file, an outside address) or changes as it browses gives its
    // own.
    virtual QUrl AdressePage() const;

    // Writes the page for the window's current state: false when nothing
    // was composed (the page is then not reloaded). By default nothing: the
    // page stays as the opener wrote it.
    virtual bool Composer() { return false; }
    // The kind and tag lines of the record (written at closing); null for
    // a window that has no record of its own.
    virtual QByteArray Enregistrement() const;
    // Asked before a close is carried out (never while a desktop is saved):
    // false keeps the window open. A window holding unsaved work asks the
    // user here.
    virtual bool AccepterFermeture() { return true; }
    // Stops what plays in the window before a close is carried out.
    virtual void AvantFermeture();
    // Deletes, as the window closes, the page file it made for itself: by
    // default the page named after its window number (n.html), never a
    // page whose name came from a record, a desktop or a link.
    virtual void SupprimerPagePropre();
    // The place of slider position `position` (the window's book, chapter…).
    virtual void SuivreCurseur(int position);
    // The recordings the audio button plays, in order, and the place they
    // read ("Jean 3"), which the button's tooltip names.
    virtual QStringList FichiersAudio() const;
    virtual QString LieuAudio() const;
    // The audio button enabled when one of the recordings is installed (or
    // one plays, so that it can be stopped), else disabled with a tooltip
    // that says so; run whenever the place changes.
    void MettreAJourAudio();

    // By display code: 1 `texte`, 3 `commentaire(0)` (the personal notes),
    // 5 to 33 `commentaire` of the (code − 4)-th installed commentary (0
    // past the installed ones). Any other code composes nothing: false.
    static bool ComposerParAffichage(int affichage, const std::function<void()>& texte,
                                     const std::function<void(int)>& commentaire);

    // resDir/audio/<book code>/<chapter on three digits>.mp3
    static QString FichierAudio(int livre, int chapitre);

    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // A window that shows pages of its own loads the links that the
    // dispatcher does not recognise.
    bool liensEnPlace = false;
    // A page file that is missing (it could not be written) shows as an
    // empty view under the window's title, not as the view's error page; a
    // window that shows outside addresses, whose failures are its own to
    // report, turns it off.
    bool videSansPage = true;

private:
    // An empty page titled `titre` in the view, the line left as it is.
    void AfficherVide(const QString& titre);
    // The line as the page that starts to load leaves it.
    void DireAvisPage();
    // Whether the page is the window's own numbered page (n.html), which
    // its composer writes.
    bool PagePropre() const;
    // The kind and tag lines of the record written at opening (without
    // geometry), read once from its file; null when there is none.
    QByteArray EnregistrementOuverture() const;
    // The record the window stands for now, without geometry: the one
    // written at opening, or Enregistrement().
    QByteArray EnregistrementCourant() const;
    // Writes the refusal page (Refuser) over the window's page.
    bool EcrireRefus();

    bool premierTitre = true;
    bool construite_ = false;
    bool differe_ = false;
    bool fermee_ = false;
    // The record last written by TenirEnregistrement (or for the exit),
    // geometry included.
    mutable QByteArray enregistrementTenu_;
    mutable QByteArray enregistrementOuverture_;
    // Why the page shown could not be written; empty once a page is.
    QString avisEcriture_;
    // AvisConstant.
    QString avisConstant_;
    QString avisLecture_;
    // RaisonSansPage.
    QString raisonSansPage_;
    // Refuser: the title, heading and reason of the refusal page.
    QByteArray refusTitre_, refusEntete_;
    QString refus_;
    QString page_;
    int numero_ = 0;
    bureau::Registre registre_;
    int emplacement_ = -1;
    Enregistre enregistre_;
    QToolBar* barre_ = nullptr;
    QWebView* vue_ = nullptr;
    LigneAvis* ligne_ = nullptr;
    QVector<ChoixVersion*> choix_;
    OptionsTexte* options_ = nullptr;
    CurseurLecture* curseur_ = nullptr;
    LecteurAudio* audio_ = nullptr;
    QToolButton* boutonAudio = nullptr;
    QToolButton* boutonCopie = nullptr;
    QToolButton* boutonImpression = nullptr;
};
