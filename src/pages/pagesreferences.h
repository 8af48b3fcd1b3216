#pragma once
// Pages of a run of verses: a passage, a typed reference string (one
// section per reference part), and the same beside a commentary column.
//
// A reference string is a book designation and its chapter-and-verse part,
// split at ';' into reference parts (a part may begin with a book of its
// own: data::PartiesListe) and each part's verse list at ','. The strings
// come from the user (typed references) or from links; they are shown
// escaped, as typed.

#include "pages/lieuxabsents.h"

#include <QByteArray>
#include <QString>

namespace data {

bool AfficherPassage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2,
                     const QByteArray& filtre, const QString& page);

// Validates `references` (upper-case, without blanks) and writes the page;
// the kind 1 gives the page kind "référence", any other "titres". False,
// after the validation's message, when a part is invalid (no page
// written), or when the page cannot be written.
bool AfficherReference(int version, const QByteArray& references, const QByteArray& filtre, int genre,
                       const QString& page);

// The section writer: appends the heading and the filtered text of one
// reference part (the bytes after the book part, without ';') to `page`,
// each verse of a list "3.16,18" under a heading of its own; for a book the
// version lacks, the heading and what AvisLivreAbsent says, and for a part
// or verse the version's module lacks, its heading and what AvisAbsence
// says. The passage page and the commentary form say it under their
// heading too.
void LireReference(QByteArray& page, int version, int livre, const QByteArray& reference, const QByteArray& filtre);

// The reference page with a commentary column (0: the personal notes).
// Does not validate the references. False when a book part names no book
// (after the message "NOM DE LIVRE INCORRECT !") or the page cannot be
// written.
bool AfficherReferenceCommentaire(int version, int commentaire, const QByteArray& references,
                                  const QByteArray& filtre, bool interlineaire, int genre, const QString& page);

} // namespace data

namespace pages {

// A reference string cut into its book part and its chapter-and-verse part.
struct ReferenceDecoupee {
    QByteArray livre;
    QByteArray chapitresVersets;
};
ReferenceDecoupee DecouperReference(const QByteArray& references);
// A heading's text with its hyphens turned into en dashes when it holds
// no '.' or exactly two (a chapter range or a range across chapters).
QByteArray RegleTiret(const QByteArray& texte);

} // namespace pages
