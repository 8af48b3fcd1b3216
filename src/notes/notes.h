#pragma once
// The user's personal notes and colour marks: one note (an HTML fragment as
// typed) and one mark digit per verse, kept per chapter in
//
//     vm3Dir + "/notes/"   + chapter file name   (notes file)
//     vm3Dir + "/marques/" + chapter file name   (marks file)
//
// each a sequence of verse entries "<c v="N"/>" + content in ascending verse
// order, a note's content being its text and a line feed, a mark's content
// its digit "1" to "7" and a line feed. Nothing is cached: every reader
// reads the file again, so a write is seen by the next reader at once.
//
// A note may itself hold the six bytes that open an entry marker, '<c v="'
// (a commentary's source pasted into a note): stored as typed, they would
// split the note in two at the next reading. They are stored with one blank
// more between "<c" and "v=", which no reader takes for a marker and a
// browser renders alike, and the blank is taken away again when the note is
// read back, so the note comes back exactly as typed.
//
// A write replaces the whole file through a temporary file, so that the
// file holds either its old or its new content, whatever happens; a file
// that is there but cannot be read is not rewritten, since rewriting it
// would drop the other verses' notes. Nor is a file the writer cannot read
// whole as entries (text before the first entry, a copy saved in UTF-16):
// the save is refused and the file kept as it is. An entry numbered 0 or
// less, or above 176 (a hand-made file), names no verse: the pages leave it
// out, and a rewrite keeps it as it stands, those numbered 0 or less before
// the verses, the others after them. A verse entered twice in a notes file
// is read, and rewritten, as one entry holding both texts; in a marks file
// the later entry is the verse's mark.

#include "model/livres.h"

#include <QByteArray>
#include <QString>

namespace note {

// Verse numbers of the files: 1 to 176 (the largest chapter).
constexpr int VersetsMax = data::VersetsMax;

// The chapter's notes file and marks file as stored; null when missing,
// unreadable or empty.
QByteArray LireChapitre(int livre, int chapitre);
QByteArray LireChapitreMarques(int livre, int chapitre);

// The content of the verse's note as stored, its final line feed included
// and the marker escape undone; null when the verse has no note.
QByteArray LireNote(int livre, int chapitre, int verset);

// Stores `texte` (up to its first NUL) as the verse's note; an empty text
// removes the verse's entry. False when the notes file was not written (a
// book or chapter outside the model, a file that cannot be read or
// written, or that holds more than entries); the file then keeps its old
// content, and `probleme` (when given) receives which file and why, in
// French.
bool EcrireNote(int livre, int chapitre, int verset, const QString& texte, QString* probleme = nullptr);
// What LireNote gives back once EcrireNote has stored `texte`.
QByteArray NoteStockee(const QString& texte);

// Stores `marque` (a mark digit) as the verse's mark; an empty mark removes
// it, and the marks file goes when no mark (nor an entry that names no
// verse) is left. False when the file was not written or removed, with
// `probleme` as above.
bool EcrireMarque(int livre, int chapitre, int verset, const QString& marque, QString* probleme = nullptr);

// What the user is told when a note or a mark could not be saved, with
// the problem given by the writer on a line of its own (rich text).
QString MessageEchecNote(const QString& probleme = QString());
QString MessageEchecMarque(const QString& probleme = QString());

// The escape of the marker opening inside a note, and its undoing.
QByteArray EchapperMarqueurs(const QByteArray& texte);
QByteArray RetablirMarqueurs(const QByteArray& contenu);

} // namespace note
