#pragma once
// Strong numbers typed as bare digits in a source page become glossary links
// to the Strong commentary "STR": a leading "0" marks a Hebrew number (entry
// "H" + the digits after it), any other run a Greek one (entry "G" + the
// digits). Text between braces is left as it is.

#include <QByteArray>
#include <QString>

namespace outils {

// The linked copy of `page`; SortieTropGrande when it would pass
// TailleSortieMax.
QByteArray LierCodesStrong(const QByteArray& page);

// Reads `entree` whole, then writes its linked copy to `sortie` (which may be
// the same file). False when the input cannot be read, the copy would be too
// big or the output cannot be written; the output file is then as it was and
// the reason goes to `probleme`.
bool GenererLiensStrong(const QString& entree, const QString& sortie, QString* probleme = nullptr);

} // namespace outils
