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
// The filter also keeps module text from steering or freezing the page it
// goes into: it drops <base>, <meta> (but a UTF-8 charset), frames,
// <object>, <embed>, <applet>, <noscript>, <svg> and <math> tags, <audio>,
// <video>, <source> and <track> (the text inside objects and the like
// stays, as their fallback), <script>,
// <iframe>, <noembed> and <noframes> with their content, every on*
// attribute, every javascript: or vbscript: address, and any <link> that
// leads out of the page's folder, the resources folder. A '<' inside
// <style>, <title>, <textarea> or <xmp> becomes "&lt;", so that no tag can
// hide there. Tags that would nest deeper than ImbricationMax are dropped
// with their end tags; their text stays.
//
// No rule makes the text longer but that one, so the result is never much
// larger than the source.

#include <QByteArray>

#include <climits>

namespace data {

// Deepest nesting of elements that a page from module, book or note text
// may reach. Real pages nest a few dozen deep, but the verse and entry
// markers ("<v/>", "<c v="N"/>") nest too, as the engine reads them: a
// commentary of the Psalms with an entry for every verse reaches 2,461.
// The engine's time grows about as the square of the depth; at this one it
// spends about a third of a second more on a page.
constexpr int ImbricationMax = 5000;

// The same for each piece of a page that sets many pieces one after the
// other (see Equilibrer). Real pieces nest a few levels deep, the verse
// markers of a reading-plan passage a hundred or so; a piece this deep
// costs the web view about as much as the same bytes of real text, where
// one nesting ImbricationMax deep costs it a tenth of a second.
constexpr int ImbricationPieceMax = 500;

// How deep the elements of an HTML text nest, counted as the web engine
// builds them: void elements (br, img, hr, meta, input, link, col, area,
// wbr, source…) and elements the engine closes by itself when the next one
// comes (p, li, dt, dd, tr, td, th, option) do not count; an end tag
// closes up to its matching open element; comments, <!DOCTYPE> and the
// content of script, style and the other raw-text elements are not tags. A
// self-closed tag ("<x/>") nests outside SVG and MathML, as the engine
// ignores the slash there. The count stops once past `borne`, and then
// gives borne + 1.
int ProfondeurImbrication(const QByteArray& html, int borne = INT_MAX - 1);

// The source with the switched-off elements removed and every href value
// rewritten; verse markers "<v/>" stay. An empty (or null) source gives an
// empty result.
QByteArray Filtrer(const QByteArray& source, const QByteArray& options);

// The same, and every verse marker "<v/>" is dropped.
QByteArray FiltrerVSlash(const QByteArray& source, const QByteArray& options);

// A piece of filtered text made a block of its own, for the pages that set
// many pieces one after the other (grouped hits, comparisons, references,
// commentaries, the reading plan, the search in a library book): what the
// piece leaves open is closed at its end, an end tag that closes nothing
// the piece opened goes (but "</p>" and "</br>", an empty paragraph and a
// line break to the engine), a tag or comment cut off at its end goes, and
// tags that would nest deeper than `profondeurMax` go with their end tags,
// their text kept. The piece can then neither swallow nor close the page's
// own markup, nor leave the engine anything to carry into the next piece:
// the formatting elements a piece leaves open are opened again by the
// engine in every block that follows, and piled up across the page far
// past the limit that bounds each piece on its own. `html` is text the
// filter gave (no script, plaintext, svg or math); an empty (or null) text
// is given back as it is.
QByteArray Equilibrer(const QByteArray& html, int profondeurMax = ImbricationPieceMax);

} // namespace data

// The internal link for a link target: for a module link (c, d, g, h, i, k,
// l or r followed by ".php?") the letter, then every value preceded by '*';
// any other target unchanged.
QByteArray Substituer(const QByteArray& href);
