#pragma once
// A verse's note as a page of its own, for the rendered note window and the
// note preview, and as plain text for the clipboard. Both work on the text
// handed over: the stored note or the editor's text, saved or not.

#include <QByteArray>
#include <QString>

namespace note {

// The page: the shared head with the title "Book C.V (note HTML)", then the
// note in the body, its module links rewritten into internal links so that
// a click reaches the link dispatcher as in any reading page.
QByteArray PageNoteHTML(int livre, int chapitre, int verset, const QString& note);

// Writes that page to resDir + "/" + numero + ".html"; false when the file
// could not be written.
bool AfficherNoteHTML(int numero, int livre, int chapitre, int verset, const QString& note);

// The clipboard text: the header "<<<Note Book C.V>>>" and the note as plain
// text; empty for an empty note, which is not copied.
QByteArray TexteNoteHTML(int livre, int chapitre, int verset, const QString& note);

} // namespace note
