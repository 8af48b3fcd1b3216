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
// Another editor on the same verse, vmdev or another run may change the
// note while this editor shows it: a save never replaces such a note
// without asking. A No writes nothing and leaves the editor as it was, its
// text still unsaved; at the end of the program, and at a signal where
// nobody is asked, the editor's text is kept in a file of its own and the
// note on disk stays.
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
    // signal, or when the user would not replace a note changed elsewhere,
    // the editor's text goes to a file of its own and the end goes on. A No
    // lets the note go at the close that follows, without a second
    // question.
    bool PreparerFin();

public slots:
    void SelectionTag(int index);
    void MajTitreFenetre();
    // Shows the window's place in the lists and loads its note.
    void UpdateMenus();
    void VisualiserHTML();
    // True when the note was written. A note changed on disk since the
    // editor read it is replaced only when the user says so.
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
    // Whether the note may be written over what the disk holds now: true
    // when it is still what the editor read, or already the editor's text;
    // otherwise the user is asked, and nobody at a signal.
    bool RemplacementPermis(const QString& texte);
    // Once a save did not happen: at a signal, or at the end of the program
    // (`fin`) when a note changed elsewhere was not replaced, the editor's
    // text is kept in a file of its own and the editor may go (true);
    // otherwise it stays (false), as it does at the end of the program when
    // no file could take the text.
    bool GarderAPart(bool fin);

    bool modifie = false;
    // The verse's note as the disk held it when the editor loaded it or
    // last wrote it; null for none.
    QByteArray lueSurDisque;
    // The last save wrote nothing, the note having changed elsewhere.
    bool nonRemplacee = false;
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
