#pragma once
// The ready-made HTML fragments of the note editor's "Balise" list:
// headings, blocks, inline styles, lists, tables, a reference link, the span
// classes of module HTML and font colours. Position 0 is the resting entry
// "Balise";
// separators group the others. Every fragment but the line break is an
// empty element, for the user to fill.

#include <QString>

namespace note {

constexpr int NombreExtraits = 67;

enum class GenreExtrait { Repos, Separateur, Extrait };

GenreExtrait GenreExtraitBalise(int position);
// What the list shows; empty for a separator or a position outside the list.
QString LibelleExtrait(int position);
// What the editor inserts; empty for the resting entry, a separator or a
// position outside the list.
QString TexteExtrait(int position);

} // namespace note
