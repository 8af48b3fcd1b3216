#pragma once
// What the openers, readers and close handlers of the reading windows share
// with the main window's multiple-document area.
//
// How a window kind plugs in (its own file, once its class exists):
//  1. its registration function, listed in InscrireGenresFenetres(), calls
//       bureau::InscrireLecteur("chapitre", &bureau::LireChapitre);
//       bureau::InscrireOperations(bureau::RegistreChapitre,
//           [](QObject* f) { static_cast<FenChapitre*>(f)->AfficherPage(); },
//           [](QObject* f) { static_cast<FenChapitre*>(f)->UpdatePolice(); });
//     (desktop/restauration.h, desktop/registres.h);
//  2. its opener takes a slot (bureau::NumeroFenetreChapitre), composes the
//     page, creates the window, stores it in fen_chapitre, calls
//     AjouterFenetre and increments num_fenetre; its reader does the same
//     and then calls AppliquerGeometrie with ChampsEnregistrement::geometrie;
//  3. its close handler writes its record with the builders of
//     desktop/enregistrements.h and the geometry of GeometrieSousFenetre,
//     deletes its page with bureau::SupprimerPage, and on a normal close
//     empties its slot, deletes itself later and calls DemarrerMinuterie.

#include <QRect>

class QMdiSubWindow;
class QWidget;

namespace bureau {

// Adds the window to zoneCentrale as a new subwindow and shows it.
QMdiSubWindow* AjouterFenetre(QWidget* fenetre);
// Gives the newest subwindow of zoneCentrale (creation order) the rectangle
// of a window record.
void AppliquerGeometrie(const QRect& geometrie);
// The rectangle of the subwindow that holds `fenetre`, as a record stores
// it; an empty rectangle when the window is in no subwindow.
QRect GeometrieSousFenetre(const QWidget* fenetre);
// Starts the main window's one-shot 100-millisecond timer, whose expiry
// refills the window list.
void DemarrerMinuterie();
// Registers the reader and refresh operations of every window kind that
// exists; called once at start-up before the restore.
void InscrireGenresFenetres();

} // namespace bureau
