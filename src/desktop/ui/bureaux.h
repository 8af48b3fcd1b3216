#pragma once
// Saving and restoring the windows of zoneCentrale as a desktop file (the
// file's format and checks are in desktop/bureaux.h).

#include <QString>

namespace bureau {

// Asks every non-modal subwindow of zoneCentrale, bottom-most first, to
// close while file_desktop is the desktop file being written: each window
// appends its record and stays open. The file is written beside and
// renamed over `chemin` once every byte has reached the disk, so that a
// failed save leaves the old desktop as it was. False when nothing could be
// written (a link or a special file at `chemin` is refused, never written
// through).
bool EnregistrerBureau(const QString& chemin);

// The number of non-modal subwindows of zoneCentrale, the windows a save
// would record.
int NombreFenetresBureau();

// Restores the desktop `chemin`: the file is read and checked first; only
// when it holds windows are the open windows closed and the desktop's
// reopened. Otherwise the open windows stay as they are and a message says
// why. True when the desktop was restored.
bool RestaurerBureauFichier(const QString& chemin);

// Deletes the desktop `chemin` after the user confirms, only when it is a
// ".dkt" file lying directly in the user data folder; a message says why
// anything else is refused. True when the file was deleted.
bool SupprimerBureauFichier(const QString& chemin);

} // namespace bureau
