#pragma once
// Strong numbers typed as bare digits in a source page become glossary links
// to the Strong commentary "STR": a leading "0" marks a Hebrew number (entry
// "H" + the digits after it), any other run a Greek one (entry "G" + the
// digits). Text between braces is left as it is.

#include <QByteArray>
#include <QString>

namespace outils {

// The linked copy of `page`.
QByteArray LierCodesStrong(const QByteArray& page);

// Reads `entree` whole, then writes its linked copy to `sortie` (which may be
// the same file). False when the input cannot be read or the output cannot
// be written; the output file is then as it was.
bool GenererLiensStrong(const QString& entree, const QString& sortie);

} // namespace outils
