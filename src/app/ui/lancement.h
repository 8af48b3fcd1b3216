#pragma once
// The start-up once the folders are set and the resources folder is ours:
// shared by the program and the start-up benchmark, so that what is timed
// is what the user waits for.

#include <QRect>
#include <QVector>

class FenPrincipale;

// The available areas of the screens (less their panels), the primary
// screen's first: where the main window may stand.
QVector<QRect> ZonesEcrans();

// Takes the screen size, reads the preferences, writes the style sheet,
// builds and shows the main window, then reopens the windows of the last
// run; what a run ended by a signal could not save and kept apart is named
// in a message once the event loop runs. The main window is also
// `mainwindow`; the caller owns it.
FenPrincipale* OuvrirProgramme();
