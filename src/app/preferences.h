#pragma once
// The preferences file vm3Dir/prefs.xml: the current selections, display
// settings and the main window's geometry carried from one run to the next.

#include <QString>

// Reads the file into the globals. A missing or unreadable file, or
// anything but a regular file at its name, changes nothing; out-of-range
// numbers are clamped or ignored; a key met twice keeps its last value.
void LirePreferences();
// Writes the 58 lines of the file from the globals. The file is written
// beside the old one and renamed over it, so a failure or a crash leaves
// the previous file whole; a link or a special file at its name is left
// alone. Returns false when it could not be written, `probleme` (when
// given) then saying which file and why.
bool SauvegarderPreferences(QString* probleme = nullptr);
// What the user is told then (rich text).
QString MessagePreferencesNonEnregistrees(const QString& probleme);
// The presets of the dialogs and entry commands that name a module which is
// not installed (versions 2 to 4 of the comparisons, the search version,
// the commentaries, the dictionary and its entry) give way to the first
// installed module of their kind, as the current version does; a
// dictionary that gives way brings its first entry. A kind with no module
// installed keeps its presets, and "all versions" of the search stays.
void RamenerSelectionsInstallees();
