#pragma once
// The plain text that the copy commands put on the clipboard: module HTML
// turned into UTF-8 text whose structure survives as bracket marks
// (<<<title>>>, #chapter, (note number), [note], {section reference}),
// opened by a copy header that names what was copied.

#include <QByteArray>

namespace data {

// Converts module HTML into plain text; a non-empty header comes first,
// followed by a line feed. The result holds at most 2 × the HTML's length
// + 1023 bytes (what does not fit is dropped) and never ends in more than
// a few blanks or line breaks.
QByteArray FiltrerTexte(const QByteArray& entete, const QByteArray& html);

// Plain-text copy of a reference string (upper-case, without blanks): for
// each reference part a copy header (with the version's name when
// `avecVersion`) directly followed by its text, parts separated by a blank
// line; a part with a book of its own is headed by that book. Null when a
// book part names no book. `lu`, when given, tells
// whether any part gave text (an unreadable part keeps its header alone).
QByteArray LireReferenceSansMarqueurs(int version, const QByteArray& references, bool avecVersion,
                                      bool* lu = nullptr);

// The copies of one dictionary entry ("subfolder/entry.html") and of one
// commentary entry (reference "GEN1.1": book code, chapter, '.', verse);
// no header. Empty when the entry cannot be read.
QByteArray TexteDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree);
QByteArray TexteCommentaire(int commentaire, const QByteArray& reference);

// Copy headers of the copy commands.
QByteArray EnteteChapitre(int version, int livre, int chapitre);                 // <<<V – B C>>>
QByteArray EnteteLivre(int version, int livre);                                  // <<<V – B>>>
QByteArray EnteteVerset(int version, int livre, int chapitre, int verset);       // <<<V – B C.v>>>
QByteArray EntetePassage(int version, int livre, int chapitre1, int verset1, int chapitre2,
                         int verset2);                                           // <<<V – B C.v–C.v>>>
QByteArray EnteteNote(int livre, int chapitre, int verset);                      // <<<Note B C.v>>>

} // namespace data
