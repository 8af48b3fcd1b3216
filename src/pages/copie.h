#pragma once
// The plain text that the copy commands put on the clipboard: module HTML
// turned into UTF-8 text whose structure survives as bracket marks
// (<<<title>>>, #chapter, (note number), [note], {section reference}),
// opened by a copy header that names what was copied.

#include "pages/lieuxabsents.h"

#include <QByteArray>
#include <QString>

namespace data {

class SuiviIllisibles;

// Converts module HTML into plain text; a non-empty header comes first,
// followed by a line feed. The result holds at most 2 × the HTML's length
// + 1023 bytes (what does not fit is dropped) and never ends in more than
// a few blanks or line breaks.
QByteArray FiltrerTexte(const QByteArray& entete, const QByteArray& html);

// Plain-text copy of a reference string (upper-case, without blanks): for
// each reference part a copy header (with the version's name when
// `avecVersion`) directly followed by its text, parts separated by a blank
// line; a part with a book of its own is headed by that book. A part holds
// every passage its page shows (data::PassagesPartie), each verse of a
// list "3.16,18" on a line of its own. A passage that gives no text is
// followed by what its page says in its place (pages::AvisLivreAbsent once
// for the part, pages::AvisAbsence; a part of a module that cannot be
// opened keeps its header alone). Null when a book part names no book.
// `lu`, when given, tells whether any part gave text, a book the version's
// catalog line leaves out counting as text. A part held without text
// (empty chapter files) keeps its header alone. `absente`, when given,
// receives the first passage the version lacks (left as it is when none).
QByteArray LireReferenceSansMarqueurs(int version, const QByteArray& references, bool avecVersion,
                                      bool* lu = nullptr, pages::Lieu* absente = nullptr);

// What a copy button of Bible text gets: the plain text, with its copy
// header, or, when there is nothing to copy, what the user is told
// instead (pages::MessageAbsence: the version does not hold the place);
// neither for a place the version holds without text (empty chapter
// files).
struct CopieBible {
    QByteArray texte;
    QString refus;
};
// A chapter and a book as the module stores them, a verse without its
// marker, a passage (a book the version's catalog line leaves out gives
// the sentence its page shows) and a reference string (LireReferenceSansMarqueurs,
// refused for the first part the version lacks when no part gave text; a
// null text when a book part names no book).
CopieBible CopieChapitre(int version, int livre, int chapitre);
CopieBible CopieLivre(int version, int livre);
CopieBible CopieVerset(int version, int livre, int chapitre, int verset);
CopieBible CopiePassage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2);
CopieBible CopieReference(int version, const QByteArray& references, bool avecVersion);

// The copies of one dictionary entry ("subfolder/entry.html") and of one
// commentary entry (reference "GEN1.1": book code, chapter, '.', verse);
// no header. Empty when the entry cannot be read.
QByteArray TexteDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree);
QByteArray TexteCommentaire(int commentaire, const QByteArray& reference);
// Why that copy of a commentary entry is empty, in the words its window
// would use: its chapter cannot be read out of the damaged commentary (the
// line its page shows in the entry's place, noted by `suivi` while the
// entry was read), the commentary cannot be read, or it has no such entry.
QString RefusCopieCommentaire(int commentaire, const QByteArray& reference, const SuiviIllisibles& suivi);

// Copy headers of the copy commands.
QByteArray EnteteChapitre(int version, int livre, int chapitre);                 // <<<V – B C>>>
QByteArray EnteteLivre(int version, int livre);                                  // <<<V – B>>>
QByteArray EnteteVerset(int version, int livre, int chapitre, int verset);       // <<<V – B C.v>>>
QByteArray EntetePassage(int version, int livre, int chapitre1, int verset1, int chapitre2,
                         int verset2);                                           // <<<V – B C.v–C.v>>>
QByteArray EnteteNote(int livre, int chapitre, int verset);                      // <<<Note B C.v>>>

} // namespace data
