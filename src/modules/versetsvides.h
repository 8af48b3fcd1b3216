#pragma once
// A verse that a module lists without text: its marker and its number, and
// nothing after them but markup and blanks up to the next marker. Editions
// lack verses that the book model numbers (the Darby's Matthew 23.14, the
// Crampon's Joshua 21.36-37, which the Hebrew text lacks too), and their
// modules keep such a verse at its number so that the verses after it keep
// theirs. It is a verse the version does not hold: the verse and range
// readers give no text for it, as for a verse past the chapter's last
// marker, and a comparison leaves its cell empty. A chapter, or a passage
// that gives other text, keeps its number, so that the reader sees where
// the edition leaves the gap.
//
// A verse that shows something to read is held, be it only a note or only
// its heading: a verse's heading stands after its marker, before its
// number. A heading after the number with nothing to read before it is the
// next verse's, as modules of the older layout set a heading before the
// marker of the verse it heads: it does not make the verse before a verse
// with text.

#include <QByteArray>

namespace data {

// Whether a verse slice (from its marker "<v/>" up to the next one, as the
// verse readers cut it, linked or plain) holds no text: nothing but verse
// markers, the verse's number (a "vn" or "cn" span, with the verse link and
// the note tick that the linked readers put around it), headings after
// that number, tags, comments and blanks (the no-break and other Unicode
// spaces, "&nbsp;"). An image ("<img>") shows something and counts as
// text. A null or empty slice holds none.
bool VersetSansTexte(const QByteArray& tranche);

// The length of a blank beyond ASCII at i, read no further than n: one of
// the characters that show nothing above (the no-break and other Unicode
// spaces, raw in UTF-8) or a character reference to one ("&nbsp;",
// "&#8239;"); 0 for anything else.
qint64 LongueurBlancMuet(const char* s, qint64 n, qint64 i);

} // namespace data
