#pragma once
// Copies of one reference-work entry to the clipboard, each confirmed by
// its message. Nothing is copied, and nothing said, when the entry cannot
// be read or gives no text.

#include <QByteArray>
#include <QString>

namespace data {

// Puts the plain text on the clipboard and confirms it with `message` (none
// when empty); false, with nothing copied or said, for an empty text.
bool CopierPressePapiers(const QByteArray& texte, const QString& message);

void CopierDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree);
void CopierCommentaire(int commentaire, const QByteArray& reference);

} // namespace data
