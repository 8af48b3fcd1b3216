#pragma once
// The copy button of the comparison windows: one chapter in every version
// of the window at once.

#include <QByteArray>
#include <QVector>

namespace comparaison {

// For each version in turn a piece: the copy header "<<<version – book
// chapter>>>" and the chapter made plain, or nothing when the version's
// chapter cannot be read. The pieces follow one another with a blank line
// between each two, empty pieces keeping their place. Empty when no
// version's chapter could be read: then nothing is copied and the copy is
// not confirmed.
QByteArray CopieVersions(const QVector<int>& versions, int livre, int chapitre);

} // namespace comparaison
