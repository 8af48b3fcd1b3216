#pragma once
// A closed drop-down list takes a typed letter as the first letter of an
// item and chooses it. The toolkit does so with Alt, Ctrl or Meta held too,
// where every other list of the toolkit and every desktop leave such a
// chord alone: a reader who pressed Alt+D for the "Dictionnaire" menu saw
// the window's version turn to the Darby without a word. Here a chord
// reaches no closed drop-down list; shortcuts are not affected, since they
// are taken before the key reaches a widget.

namespace outils {
namespace ui {

// Once for the whole program; calling it again does nothing.
void GarderListesDesAccords();

} // namespace ui
} // namespace outils
