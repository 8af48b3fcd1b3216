#pragma once
// Readers of the user's notes and marks files for the reading pages. A
// chapter's notes file is vm3Dir + "/notes/" + chapter file name, its marks
// file vm3Dir + "/marques/" + chapter file name; both are sequences of verse
// entries "<c v="N"/>" + content. The readers hand the files over as stored.

#include <QByteArray>

namespace data {

// The chapter's notes file byte for byte; null when it is missing,
// unreadable or empty. Of a file written by hand, or by another program,
// an entry numbered 0 or less, or above 176, is left out (it names no verse
// of a chapter), and a verse held twice comes back as ReunirDoublons gives
// it, so that every reader sees the one entry that the writers keep.
QByteArray LireChapitreNote(int livre, int chapitre);
// The same for the chapter's marks file, but of a verse held twice only the
// later entry comes back: a verse has one mark.
QByteArray LireChapitreMarque(int livre, int chapitre);

// A chapter file with one marker per verse: each later entry of a verse
// already met is taken out and its content added to the first one's, in
// file order, a line feed between two contents when the first does not end
// with one. No content is dropped, only the later markers. Entries numbered
// outside 1 to 176 and every other byte stay as they are; a file without
// such a verse comes back unchanged.
QByteArray ReunirDoublons(const QByteArray& texte);

} // namespace data
