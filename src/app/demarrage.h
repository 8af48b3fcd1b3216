#pragma once
// Steps of the start-up and the shut-down that need no window.

// Completes the main window's geometry from the screen size: a width or
// height of 0 becomes 9/10 of the screen's, a position of 0 centres the
// window on that axis.
void CompleterGeometrie();

// Deletes the run's temporary files: every regular file directly in resDir
// whose name ends in ".html" or ".css" (case-sensitive). Window records,
// the preferences and everything in a subfolder stay.
void SupprimerFichiersTemporaires();
