#pragma once
// Where a Bible chapter sets its verse numbers: after their markers
// (`<v/><span class="vn">2</span>`, the headings of a verse between them
// or not), or ahead of them (`<span class="vn">2</span><v/>`), a layout as
// sound. A number belongs to the marker that opens its verse: the one
// before it in the first layout, the one right after it in the second. The
// compiler reads a chapter's verse numbers, and every reader the verse that
// a number opens, by these rules alone.

#include <QByteArray>

namespace data {

// Whether the chapter `texte` sets its verse numbers ahead of their
// markers. Told by its first verse number spans that stand against a
// marker, nothing but blanks between them (no-break spaces included), on
// one side only (a verse without words, its number between two markers,
// says nothing): more of them ahead of a marker than after one.
bool NumerosAvantMarqueurs(const QByteArray& texte);

// Whether a verse number span ends right before the marker at `marqueur`,
// nothing but blanks between them, as NumerosAvantMarqueurs counts a
// number ahead of its marker: a chapter none of whose markers follows one
// does not set its numbers ahead of them.
bool NumeroContreMarqueur(const QByteArray& texte, qint64 marqueur);

// The verse number span (`<span class="vn">`) that stands right ahead of
// the marker at `marqueur`: the last one that opens at `depuis` (the end of
// the marker before, or 0) or after, closed before the marker with no word
// between them (tags and blanks only); -1 when there is none.
qint64 NumeroDevantMarqueur(const QByteArray& texte, qint64 depuis, qint64 marqueur);

// In a chapter whose numbers stand ahead of their markers, where what
// opens the verse of the marker at `marqueur` begins, ahead of it: its
// number right ahead of it (a verse number as NumeroDevantMarqueur finds
// it, or the chapter mark `<span class="cn">` that numbers its first
// verse), with a chapter mark right ahead of that verse number; -1 when no
// number stands right ahead of the marker.
qint64 DebutNumerosDevant(const QByteArray& texte, qint64 depuis, qint64 marqueur);

} // namespace data
