#pragma once
// The frame shared by the tool dialogs: one column of controls in the
// interface font, a log box that receives the tool's report and one action
// button; and the file choices the tools ask for, through a seam that the
// tests replace.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace outils {
namespace ui {

// Window-modal, the application icon, `titre`; deleted when closed.
void PreparerFenetre(QWidget* fenetre, const QString& titre);
// The same for a dialog, which Escape also closes without acting, and
// which OuvrirCentre makes modal to the main window.
void PreparerCadre(QWidget* dialogue, const QString& titre);
// Escape closes the window, as it does a desktop dialog.
void FermerParEchap(QWidget* dialogue);
// Enter and the keypad's Enter, from whichever control of the dialog has
// the focus, click the push button that has the focus, else the button
// that `choix` gives for the control (null: nothing), as a desktop
// dialog's default button does; the key goes no further, so a line edit's
// returnPressed is not also run. A control that uses the key itself
// keeps it: an editable multi-line editor gets a new line, an editable
// combo takes the typed text, an open combo list takes the item. A key
// held down acts once.
using ChoixBouton = std::function<QAbstractButton*(QWidget* controle)>;
void ValiderParEntree(QWidget* dialogue, ChoixBouton choix);
void ValiderParEntree(QWidget* dialogue, QAbstractButton* bouton = nullptr);
// Names, while its window is built, the control that has the keyboard when
// the window is shown and activated: the field the reader types into first.
// The toolkit's own focus, set on a hidden window, is not enough: it is
// forgotten whenever the window's flags change or the window moves to
// another parent (a dialog made a dialog of the main window, a window taken
// into the multiple-document area, controls moved into a scroll area), and
// it does not even reach the window from a control of a tool bar; the
// activation then puts the keyboard in the first control of the tab order,
// a version list where typed letters pick a version. The control named
// takes the focus again when it is first shown, its window with it. The
// last control named in a window is the one.
void DonnerClavier(QWidget* controle);
// Offers the text of a field whole again, as a dialog offers its last words
// when it opens: selected, the keyboard in the field, so that what is typed
// next replaces it. For a dialog that stays open after its message (nothing
// found, a number out of range): the message box leaves the field as it
// was, the cursor at its end, and the next word typed would be added to
// the last one ("zzzzpain"). The selection outlasts the box: the field
// keeps it while another window is active.
void ProposerTexte(QLineEdit* champ);
// Offers the text of a field whole each time the field takes the keyboard
// back otherwise than by a click inside it: Tab, its window come back in
// the main window's area (picked in the window list, Ctrl+Tab, the window
// above it closed), the menu bar left by Escape. What the reader types
// next then replaces the name or the reference shown instead of adding to
// it, as in the search or address field of a desktop program. Coming back
// from another program, or from a list or menu that the field opened,
// finds it as it was left: the toolkit keeps its selection then. A click
// inside places the cursor where it falls; with `commeAdresse`, as in an
// address bar, the click that gives it the keyboard selects the whole text
// (unless it drags over a part), and a second click places the cursor. A
// field of an editable combo box takes the keyboard through its combo.
void OffrirEnEntier(QLineEdit* champ, bool commeAdresse = false);

// Makes a window-modal dialog a dialog of `principale`'s window, modal to
// it: while it is shown the main window takes no input, so no second
// dialog opens behind it, and the window manager keeps the dialog above
// the main window instead of reading it as modal for the whole program.
// Nothing when there is no main window or it has never been shown.
void Rattacher(QWidget* dialogue, QWidget* principale);
// Places the controls one per row, from row 0, and gives them the interface
// font.
void Disposer(QWidget* dialogue, std::initializer_list<QWidget*> controles);

QLabel* Etiquette(const QString& texte, const QString& style = QStringLiteral("color: #FF4500"));
QLineEdit* Champ(const QString& style, const QString& texte = QString());
QCheckBox* Case(const QString& texte, bool cochee);
// A log box; with `colonnes`, it opens wide enough for that many characters
// of its font on a line, and high enough for `lignes` lines.
QPlainTextEdit* Journal(int colonnes = 0, int lignes = 0);
// Shows a tool's report in its log box, with the typography of a text
// read by a person (outils::Typographier).
void AfficherJournal(QPlainTextEdit* journal, const QString& texte);
QPushButton* Bouton(const QString& texte);

// Shows the window centred over `principale` (see AfficherDansEcran); a
// dialog (PreparerCadre) is made modal to it first (Rattacher).
void OuvrirCentre(QWidget* dialogue, QWidget* principale);
// Shows a top-level dialog centred on `centre`, wholly inside the available
// geometry of the screen that holds that point, title bar included: a
// dialog larger than that area first gets its fonts reduced while that
// helps (never below 9 points), what still does not fit goes into a scroll
// area, then the dialog is moved within the area.
void AfficherDansEcran(QWidget* dialogue, const QPoint& centre);

// An open-file or a save-file dialog without parent; an empty answer means
// the user cancelled. `proposition` is the file a save dialog proposes,
// `dossier` the folder an open dialog starts in (empty: the dialog's own).
// A name in a save dialog that does not end with one of the filter's
// suffixes gets the first ("etude" and "bureau.v2" saved as "Bureau
// (*.dkt)" are "etude.dkt" and "bureau.v2.dkt"), so that the file is found
// again under that filter; the dialog asks before it replaces the file of
// the completed name. `bouton` names the open dialog's button when it does
// something else than open the file ("Supprimer"); empty, the toolkit's
// "Ouvrir".
QString ChoisirFichier(const QString& titre, const QString& filtre, const QString& dossier = QString(),
                       const QString& bouton = QString());
// `controle`, when given, says why the name typed in the save dialog's name
// field cannot be taken (empty: it can); the dialog then says it in a box
// and stays open.
using ControleNom = std::function<QString(const QString& nom)>;
QString ChoisirFichierEnregistrement(const QString& titre, const QString& proposition,
                                     const QString& filtre, ControleNom controle = {});
// The suffix of the first "*.suffix" pattern of a filter ("dkt"); empty
// when there is none.
QString SuffixeFiltre(const QString& filtre);
// `chemin`, with "." and the filter's first suffix added unless its file
// name ends with one of the filter's suffixes (compared case and all).
QString AvecSuffixe(const QString& chemin, const QString& filtre);

// Tests answer the file dialogs instead of the user; an empty function
// restores the real dialogs.
using ChoixFichier = std::function<QString(const QString& titre, const QString& filtre)>;
void InstallerChoixFichier(ChoixFichier choix);

} // namespace ui
} // namespace outils
