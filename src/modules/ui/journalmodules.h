#pragma once
// The size of the logs of the compile and unpack dialogs.

namespace outils {
namespace ui {

// Wide enough that a folder's path and most lines of the log read whole,
// high enough that the compiler's log opens on the lines after the names of
// the folder and the container (a refusal, the first warnings), on a screen
// of 1366 by 768 pixels in the interface font. The unpacker's log, which
// names a container, a folder and the entries it could not write, reads as
// wide.
constexpr int ColonnesJournal = 80, LignesJournal = 10;

} // namespace ui
} // namespace outils
