#pragma once
// The frame every reading window is built on: a main window that its
// opener puts into zoneCentrale, with a tool bar "barre d'outils" of 32×32
// icons, a web view showing the window's page file and handing every link
// click back to the window, printing, the refresh of its page and font, and
// the close protocol through which the window survives the end of the
// program or the saving of a desktop.
//
// How a window class uses it (the chapter, book and verse windows build
// the whole of it with ConstruireFenetreTexte):
//
//   class FenReference : public FenLecture {
//       FenReference(..., const QString& page)
//           : FenLecture(page, bureau::RegistreReference)
//       {
//           InitialiserTexte(version, filtre, affichage, notes);  // Bible text only
//           setWindowTitle(...);                                // provisional title
//           AjouterComboVersion(); AjouterComboAffichage(); AjouterCaseNotes();
//           AjouterBoutonCopie() ... AjouterBoutonImpression();
//           AjouterRaccourcisVersion();                          // Alt+R, Alt+V
//           AjouterVue();            // loads the page, makes the connections
//           connect(its own buttons...);
//       }
//       // The one composer of the kind, which its opener calls as well
//       // (by display code: ComposerParAffichage).
//       static bool ComposerPage(..., const QString& page);
//       bool Composer() override;                    // ComposerPage(its state)
//       void Copier() override;                      // the copy button
//       QByteArray Enregistrement() const override;  // kind and tag lines
//   };
//
// Every preset is made before AjouterVue(), which makes the connections, so
// that building a window composes nothing. A window that does not override
// Composer() keeps the page its opener wrote. A window whose record is
// written by its opener (FenWebImprimer) passes Enregistre::ALOuverture and
// its window number, and does not override Enregistrement().
//
// Close protocol (closeEvent):
//  1. while a desktop is saved (file_desktop set): the close is refused and
//     the record, with the geometry of the window's own subwindow, is
//     appended to the desktop file;
//  2. otherwise the close is accepted, what plays stops (AvantFermeture) and
//     the page file is deleted (a shipped page is kept), then
//     - at the end of the program (closeWindows): the record file n.xml is
//       written (or, for a record written at opening, its geometry lines
//       appended); the registry slot is left as it is;
//     - on a normal close: n.xml is deleted, the registry slot emptied, the
//       window deleted once the close has been handled, and the main
//       window's 100 ms timer started.

#include "desktop/registres.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QCheckBox;
class QComboBox;
class QMediaPlayer;
class QMediaPlaylist;
class QPrinter;
class QSlider;
class QToolBar;
class QToolButton;
class QUrl;
class QWebView;

class FenLecture : public QMainWindow
{
    Q_OBJECT
public:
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

    // Bible-text windows.
    int Version() const { return version; }
    QByteArray Filtre() const { return filtre; }
    int Affichage() const { return affichage; }
    int Notes() const { return notes; }
    QComboBox* ComboVersion() const { return comboVersion; }
    QComboBox* ComboAffichage() const { return comboAffichage; }
    QCheckBox* CaseNotes() const { return caseNotes; }

    // Audio: the playlist last built and whether the window considers a
    // recording to be playing (the flag follows the clicks only).
    QMediaPlaylist* ListeLecture() const { return listeLecture; }
    bool EnLecture() const { return lecture; }

    // The slider of a window that steps through the Bible with one (null
    // otherwise) and the position the window last took from it.
    QSlider* Curseur() const { return curseur; }
    int PositionCurseur() const { return positionCurseur; }

    // Prints the page on a printer already set up: the print dialog's, or
    // a PDF file.
    void ImprimerSur(QPrinter* imprimante);

    // The record as a desktop save writes it: the kind and tag lines, or
    // the content of the record file written at opening, then the geometry
    // lines. Null when there is nothing to write.
    QByteArray EnregistrementBureau() const;

    // Copies `texte` (module HTML) to the clipboard as plain text under
    // `entete`, then shows `message` when there is one. Nothing, and no
    // message, when the text or its plain form is empty.
    static bool CopierTexte(const QByteArray& entete, const QByteArray& texte, const QString& message);

public slots:
    // Composes the page again for the window's current state and reloads
    // it (nothing for a display code that shows nothing).
    void AfficherPage();
    // Applies the interface font again to the combos and the Notes box.
    virtual void UpdatePolice();
    // A link click: to TraiterLien with the window's display options; a
    // window that shows pages of its own loads what it does not handle.
    virtual void Lien(const QUrl& url);
    void ChangementTitre(const QString& titre);
    // The print dialog "Impression" over the web view.
    void Imprimer();
    // The copy button: nothing by default.
    virtual void Copier() {}

    void SelectionVersion(int index);
    void SelectionAffichage(int index);
    void SelectionNotes(int etat);
    // Alt+R and Alt+V: previous and next installed version, wrapping.
    void VersionPrecedente();
    void VersionSuivante();

    // The back and forward buttons move the slider by one position within
    // its range (nothing without a slider); moving the slider stops what
    // plays, takes the new place (SuivreCurseur) and composes the page.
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

    // Bible-text state from the constructor's arguments; `filtre` is
    // copied (nine '0'/'1').
    void InitialiserTexte(int version, const QByteArray& filtre, int affichage, int notes);

    // Tool bar controls, added in the order of the calls, every one with
    // the pointing-hand cursor; combos and the Notes box in the interface
    // font.
    QToolButton* AjouterBouton(const QString& image, const QString& raccourci = QString());
    QComboBox* AjouterComboVersion();
    QComboBox* AjouterComboAffichage();
    QCheckBox* AjouterCaseNotes();
    // Back (Alt+M) and forward (Alt+P).
    QToolButton* AjouterBoutonRetour();
    QToolButton* AjouterBoutonAvance();
    // The slider over minimum..maximum, at `valeur`, which becomes the
    // window's position.
    QSlider* AjouterCurseur(int minimum, int maximum, int valeur);
    // The audio button, and the player it needs.
    QToolButton* AjouterBoutonAudio();
    QToolButton* AjouterBoutonCopie();
    QToolButton* AjouterBoutonImpression();
    void AjouterRaccourcisVersion();
    // The web view, on the page file; then the connections of the frame
    // (link, title, combos, Notes box, back, slider, forward, audio, copy
    // and print buttons, Alt+R, Alt+V) and the focus on the version combo.
    void AjouterVue();
    // The whole of a window of one Bible text, after InitialiserTexte: the
    // version and display combos, the Notes box, back, the slider over
    // 1..`maximum` at `position`, forward, audio, copy and print, Alt+R and
    // Alt+V, then the view. `maximum` 0: neither slider nor audio.
    void ConstruireFenetreTexte(int maximum = 0, int position = 0);
    // Loads the page file again.
    void Recharger();

    // Writes the page for the window's current state: false when nothing
    // was composed (the page is then not reloaded). By default nothing: the
    // page stays as the opener wrote it.
    virtual bool Composer() { return false; }
    // The kind and tag lines of the record (written at closing); null for
    // a window that has no record of its own.
    virtual QByteArray Enregistrement() const;
    // Stops what plays in the window before a close is carried out.
    virtual void AvantFermeture();
    // The place of slider position `position` (the window's book, chapter…).
    virtual void SuivreCurseur(int position);
    // The recordings the audio button plays, in order.
    virtual QStringList FichiersAudio() const;

    // By display code: 1 `texte`, 3 `commentaire(0)` (the personal notes),
    // 5 to 33 `commentaire` of the (code − 4)-th installed commentary of
    // `carte` (0 past the installed ones). Any other code composes
    // nothing: false.
    static bool ComposerParAffichage(int affichage, const QVector<int>& carte,
                                     const std::function<void()>& texte,
                                     const std::function<void(int)>& commentaire);

    // Audio: the player is created once; each start builds a new playlist,
    // child of the player, and plays it from its first entry.
    void CreerLecteur();
    void JouerEnregistrements(const QStringList& fichiers);
    void ArreterEnregistrement();
    // resDir/audio/<book code>/<chapter on three digits>.mp3
    static QString FichierAudio(int livre, int chapitre);

    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Bible-text state.
    int version = 0;
    QByteArray filtre = "111111111";
    int affichage = 1;
    int notes = 0;
    // Element i+1 is the catalog number of combo item i; element 0 unused.
    QVector<int> carteVersions = QVector<int>(84, 0);
    QVector<int> carteCommentaires = QVector<int>(30, 0);
    QComboBox* comboVersion = nullptr;
    QComboBox* comboAffichage = nullptr;
    QCheckBox* caseNotes = nullptr;
    // A window that shows pages of its own loads the links that the
    // dispatcher does not recognise.
    bool liensEnPlace = false;

    QMediaPlayer* lecteur = nullptr;
    QMediaPlaylist* listeLecture = nullptr;
    bool lecture = false;

    QSlider* curseur = nullptr;
    int positionCurseur = 1;

private:
    void AppliquerNotes();
    void ChoisirVersion(int k);

    bool premierTitre = true;
    QString page_;
    int numero_ = 0;
    bureau::Registre registre_;
    int emplacement_ = -1;
    Enregistre enregistre_;
    QToolBar* barre_ = nullptr;
    QWebView* vue_ = nullptr;
    QToolButton* boutonRetour = nullptr;
    QToolButton* boutonAvance = nullptr;
    QToolButton* boutonAudio = nullptr;
    QToolButton* boutonCopie = nullptr;
    QToolButton* boutonImpression = nullptr;
};
