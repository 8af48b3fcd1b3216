#pragma once
// The display filter of module HTML and the rewriting of module links.
//
// Before module text goes into a page it is filtered by the window's
// display-option string: nine characters, one per kind of element (titles,
// section references, verse and chapter numbers, notes and introductions,
// note numbers, images, boxes, reference links, glossary links). A '0'
// removes that kind of element; any other character, or a missing one,
// keeps it. Every link target is rewritten on the way: a module link such
// as "r.php?v=LSG&r=JHN3.16" becomes the internal link "r*LSG*JHN3.16" that
// the link dispatcher understands.
//
// No rule makes the text longer, so the result is never larger than the
// source.

#include <QByteArray>

namespace data {

// The source with the switched-off elements removed and every href value
// rewritten; verse markers "<v/>" stay. An empty (or null) source gives an
// empty result.
QByteArray Filtrer(const QByteArray& source, const QByteArray& options);

// The same, and every verse marker "<v/>" is dropped.
QByteArray FiltrerVSlash(const QByteArray& source, const QByteArray& options);

} // namespace data

// The internal link for a link target: for a module link (c, d, g, h, i, k,
// l or r followed by ".php?") the letter, then every value preceded by '*';
// any other target unchanged.
QByteArray Substituer(const QByteArray& href);
