#pragma once
// Readers of the user's notes and marks files for the reading pages. A
// chapter's notes file is vm3Dir + "/notes/" + chapter file name, its marks
// file vm3Dir + "/marques/" + chapter file name; both are sequences of verse
// entries "<c v="N"/>" + content. The readers hand the files over as stored.

#include <QByteArray>

namespace data {

// The chapter's notes file byte for byte; null when it is missing,
// unreadable or empty.
QByteArray LireChapitreNote(int livre, int chapitre);
// The same for the chapter's marks file.
QByteArray LireChapitreMarque(int livre, int chapitre);

} // namespace data
