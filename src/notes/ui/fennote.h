#pragma once
// The note editor: the personal note of one verse, typed as HTML source in
// a plain-text editor. Three lists choose the book, chapter and verse, back
// and forward step verse by verse, the "Balise" list inserts ready-made
// fragments at the cursor, the preview shows the text rendered (saved or
// not), Ctrl+S saves and Ctrl+P prints the source. Before the editor leaves
// a changed note (another verse, closing) it asks whether to save it; when
// that save fails the editor stays where it is with the note still marked
// unsaved, so a note is never dropped for a save that did not happen: the
// end of the program stops there too. Only a signal, which ends the run
// whatever happens, lets the editor go with a note it could not save: the
// note is then kept in a file of its own (notes/recuperation.h).
//
// Its shortcuts (Ctrl+S, Ctrl+P, Alt+M, Alt+P) are the editor's own while
// the focus is in it, even where the main window binds the same keys
// (Ctrl+S looks up a Strong number there).
//
// The editor lives in zoneCentrale without a registry slot; its window
// number names its record file "n.xml" (kind "note"). It has the frame of
// the reading windows without their web view: the editor stands in its
// place.

#include "desktop/ui/fenetres.h"
#include "notes/ui/fenversetnote.h"

class QComboBox;
class QPlainTextEdit;

class FenNote : public FenVersetNote
{
    Q_OBJECT
public:
    FenNote(int livre, int chapitre, int verset, int numero);
    ~FenNote() override;

    bool Modifie() const { return modifie; }
    QComboBox* ListeLivres() const;
    QComboBox* ListeChapitres() const;
    QComboBox* ListeVersets() const;
    QComboBox* ListeTags() const { return listeTags; }
    QPlainTextEdit* Editeur() const { return editeur; }

    // At the end of the program, before any window closes: asks whether to
    // save a changed note and saves it. False when that save failed and the
    // end must not go on (the editor keeps the note, still unsaved); at a
    // signal the note goes to a file of its own and the end goes on. A No
    // lets the note go at the close that follows, without a second
    // question.
    bool PreparerFin();

public slots:
    void SelectionTag(int index);
    void MajTitreFenetre();
    // Shows the window's place in the lists and loads its note.
    void UpdateMenus();
    void VisualiserHTML();
    // True when the note was written.
    bool Sauvegarder();
    // Asks whether to save a changed note; false when the user wanted it
    // saved and the save failed, and the action must not go on.
    bool QuestionSauvegarder();
    void TexteModifie();
    // Prints the source as typed, not rendered.
    void Imprimer();

protected:
    bool event(QEvent* evenement) override;
    QByteArray Enregistrement() const override;
    // Asks whether to save a changed note; a save that fails keeps the
    // window, but at a signal (the note then goes to a file of its own).
    bool AccepterFermeture() override;
    // Where the next "Notes personnelles" opens.
    void AvantFermeture() override;

    // Moves to a place once the changed note is saved or let go; nothing
    // (the lists showing the place kept) when its save failed.
    void Aller(int livre, int chapitre, int verset) override;

private:
    void ChargerNote();
    // QuestionSauvegarder, `lachee` telling whether the user let the note
    // go (answered No).
    bool DemanderSauvegarde(bool& lachee);
    // Once a save failed: at a signal the note is kept in a file of its own
    // and the editor may go (true); otherwise it stays (false).
    bool GarderSiSignal();

    bool modifie = false;
    // The user answered No at the end of the program (PreparerFin).
    bool lacheeALaFin = false;
    QComboBox* listeTags = nullptr;
    QPlainTextEdit* editeur = nullptr;
};

// The openers: the main window's "Notes personnelles" and the verse popup.
// The new editor, or null.
FenNote* OuvrirFenNote(int livre, int chapitre, int verset);

namespace bureau {
// Reopens a note editor from its record.
void LireNote(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionNote();
