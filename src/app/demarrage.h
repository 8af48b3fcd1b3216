#pragma once
// Steps of the start-up and the shut-down that need no window.

#include <QMargins>
#include <QRect>
#include <QVector>

// Completes the main window's geometry from the screen size: a width or
// height of 0 becomes 9/10 of the screen's, a position of 0 centres the
// window on that axis.
void CompleterGeometrie();

// The main window's rectangle (frame position x, y, client size) as it is
// put back at start, its frame (`cadre`, the window manager's margins
// around the client area, when known) included: whole on the screen it
// opens on, the available area of `zones` its frame covers most (the
// first, the primary screen's, when it meets none), so that a window
// saved on a larger screen, or left half off the screen, comes back with
// its edges and corners in reach. Moved as little as it takes; its size
// kept where it fits, cut to the area where it does not. Unchanged without
// any area. Plain integers, not a QRect: a stored rectangle may reach past
// the ends of int.
void RamenerDansEcran(int& x, int& y, int& largeur, int& hauteur, const QVector<QRect>& zones,
                      const QMargins& cadre = QMargins());

// Whether `nom`, a file directly in resDir, is one the program makes there
// for a run and deletes at its end: a window's page, named after its
// window number ("12.html"), or a style sheet, named after a theme, a font
// and a size within the menus' ranges ("vm3_georgia_18.css"). Any other
// name is the user's (a page of one's own, "mapage.html", a sheet it links,
// "styles.css", "beige.css") and is never deleted.
bool FichierTemporaire(const QString& nom);

// Deletes the run's temporary files: every regular file directly in resDir
// that FichierTemporaire names. Window records, the preferences, the
// user's own files and everything in a subfolder stay.
void SupprimerFichiersTemporaires();
