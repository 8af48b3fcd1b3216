#pragma once
// The page a reading window shows in place of a text it cannot show, saying
// why in French, rather than a box at every start and an empty window: a
// place that a record from an older version of the program names and that
// can no longer be shown (a range written backwards), or a window that
// waits for a module it cannot read.

#include <QByteArray>
#include <QString>

namespace data {

// Writes resDir/page: the page skeleton titled `titre` (its page kind
// included, as the window's other pages are titled), the heading `entete`
// and `raison`, a French sentence whose "<br>" (a message's line break)
// breaks its line; the title and heading are escaped. False when the page
// cannot be written.
bool EcrirePageRefus(const QString& page, const QByteArray& titre, const QByteArray& entete, const QString& raison);

} // namespace data
