#pragma once
// A personal note shown as a page.
//
// FenNoteHTML, the rendered note window, shows the saved note of one verse
// and moves from verse to verse with its book, chapter and verse lists and
// its back and forward buttons, reading the note again at every move. A
// note saved in the meantime shows at the next move: a note save does not
// recompose it, a change of style does, from the text it holds.
//
// FenNoteHTMLNavigation, the note preview, shows the text the note editor
// hands it, saved or not, and follows dictionary, commentary, glossary and
// web links in place, with back and forward through the pages it showed.
// Its record names the verse, so a preview reopened at the next start shows
// the verse's saved note (and does not reopen when there is none).

#include "desktop/ui/fenetres.h"
#include "notes/ui/fenversetnote.h"
#include "windows/reference/fenhistorique.h"

class FenNoteHTML : public FenVersetNote
{
    Q_OBJECT
public:
    // The opener has taken the slot (num_fen_note_html); the window writes
    // its own page.
    FenNoteHTML(int numero, int livre, int chapitre, int verset);

    QString Texte() const { return texte; }

public slots:
    // The verse's saved note becomes the text shown (empty without one).
    void LireNote();
    void Copier() override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;
    // Where the next "Notes personnelles HTML" opens.
    void AvantFermeture() override;
    // Shows the place in the lists, reads its note and composes the page.
    void Aller(int livre, int chapitre, int verset) override;

private:
    QString texte;
};

class FenNoteHTMLNavigation : public FenHistorique
{
    Q_OBJECT
public:
    // The opener has taken the slot (num_fen_note_html_navigation).
    FenNoteHTMLNavigation(int numero, int livre, int chapitre, int verset, const QString& texte);

    QString Texte() const { return texte; }

public slots:
    void Copier() override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;

private:
    int livre;
    int chapitre;
    int verset;
    QString texte;
};

namespace note {
// The note as plain text on the clipboard, confirmed by a message; nothing
// for an empty note.
void CopierNoteHTML(int livre, int chapitre, int verset, const QString& texte);
} // namespace note

// The openers: the main window's "Notes personnelles HTML" and the verse
// popup; the note editor's preview. The window, or null when no slot is
// free (after the message).
FenNoteHTML* OuvrirFenNoteHTML(int livre, int chapitre, int verset);
FenNoteHTMLNavigation* OuvrirFenNoteHTMLNavigation(int livre, int chapitre, int verset, const QString& texte);

namespace bureau {
void LireNoteHTML(const QByteArray& enregistrement);
// Reopens on the verse's saved note; nothing when the verse has none.
void LireNoteHTMLNavigation(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionNoteHTML();
bureau::InscriptionFenetre InscriptionNoteHTMLNavigation();
