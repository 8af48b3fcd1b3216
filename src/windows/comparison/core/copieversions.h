#pragma once
// The copy button of the comparison windows: one chapter in every version
// of the window at once.

#include "pages/copie.h"

#include <QByteArray>
#include <QVector>

namespace comparaison {

// For each version in turn a piece: the copy header "<<<version – book
// chapter>>>" and the chapter made plain; for a version that does not hold
// the chapter, the header and the sentence its column shows
// (pages::AvisAbsence), and nothing for one whose module cannot be opened.
// The pieces follow one another with a blank line between each two, empty
// pieces keeping their place; a version that holds the chapter without
// text (an empty file) gives an empty piece. When no version's chapter
// gave text the text is empty and the refusal names the chapter in the
// first version that lacks it (pages::MessageAbsence), none when every
// version holds it without text: nothing is copied, and the copy is not
// confirmed.
data::CopieBible CopieVersions(const QVector<int>& versions, int livre, int chapitre);

} // namespace comparaison
