#pragma once
// The steps every opener of a reading window shares: a registry slot taken
// before the window is built (its constructor reads it from num_fen_<kind>),
// the page named after the next window number, the window stored in its
// slot and shown in zoneCentrale.

#include "app/globals.h"
#include "desktop/registres.h"

#include <QString>
#include <QVector>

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
// Element k is the catalog number of the k-th installed commentary (the
// display codes from 5 on); element 0 unused.
QVector<int> CarteCommentaires();

// The whole opening: the slot taken (nothing more when none is free), the
// page written by `composer(page)`, the window number advanced, the window
// built by `creer(page)` and placed. The window, or null when no slot was
// free.
template <typename Composer, typename Creer>
auto Ouvrir(bureau::Registre registre, Composer composer, Creer creer) -> decltype(creer(QString()))
{
    const int emplacement = PrendreEmplacement(registre);
    if (emplacement < 0)
        return nullptr;
    const QString page = PageSuivante();
    composer(page);
    ++num_fenetre;
    auto* fenetre = creer(page);
    Placer(registre, emplacement, fenetre);
    return fenetre;
}

} // namespace lecture
