#pragma once
// Copies of one reference-work entry to the clipboard, each confirmed by
// its message. Nothing is copied, and nothing said, when the entry cannot
// be read or gives no text.

#include <QByteArray>

namespace data {

void CopierDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree);
void CopierCommentaire(int commentaire, const QByteArray& reference);

} // namespace data
