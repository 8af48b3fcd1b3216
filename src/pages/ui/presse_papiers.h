#pragma once
// Copies of one reference-work entry to the clipboard, each confirmed by
// its message. Nothing is copied, and nothing said, when the entry cannot
// be read or gives no text.

#include <QByteArray>
#include <QString>

namespace data {

// Puts the plain text on the clipboard and confirms it with `message` (none
// when empty); false, with nothing copied or said, for an empty text. A
// copy read while a SuiviIllisibles lives that noted a chapter of a
// damaged container is refused instead (CopieRefusee).
bool CopierPressePapiers(const QByteArray& texte, const QString& message);

// Whether the copy being made met a chapter that cannot be read out of a
// damaged container (the SuiviIllisibles living, data/lecteurs.h): it
// then says which (MessageChapitreIllisible), for a copy without that
// chapter, or with a line in its place, would be taken for the text.
bool CopieRefusee();

// The copy of Bible text that a copy button made (data::CopieChapitre and
// its siblings): copied and confirmed with `message`, or, when it holds
// nothing, refused with what it says instead (the version does not hold
// the place), the clipboard keeping what it held. A damaged chapter met
// is said first (CopieRefusee).
struct CopieBible;
bool CopierBible(const CopieBible& copie, const QString& message);

void CopierDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree);
void CopierCommentaire(int commentaire, const QByteArray& reference);

} // namespace data
