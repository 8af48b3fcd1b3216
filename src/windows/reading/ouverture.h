#pragma once
// The steps every opener of a reading window shares: a registry slot taken
// before the window is built (its constructor reads it from num_fen_<kind>),
// the page named after the next window number, the window stored in its
// slot and shown in zoneCentrale.

#include "desktop/registres.h"

#include <QString>

class QWidget;

namespace lecture {

// The first free slot of `registre`, also stored in its num_fen_<kind>;
// -1, after the overflow message, when all are taken.
int PrendreEmplacement(bureau::Registre registre);
// num_fenetre + ".html".
QString PageSuivante();
// Stores the window in slot `emplacement` of `registre` (when there is a
// registry), adds it to zoneCentrale and shows it.
void Placer(bureau::Registre registre, int emplacement, QWidget* fenetre);

} // namespace lecture
