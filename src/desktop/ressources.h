#pragma once
// File names that come from outside the program's own code (a window
// record, a desktop file, a link) are checked here before anything is
// opened or deleted: a closing window or the start-up deletes only a plain
// file name lying directly in the resources folder, and a page named
// relative to the resources folder is opened only when it stays inside it.

#include <QString>

namespace bureau {

// Deletes resDir/nom when nom is a plain file name naming a regular file
// (not a folder or a symbolic link). False when nothing was deleted.
bool SupprimerFichierRessources(const QString& nom);

// A page shipped with the installation ("html/", "cartes/", "scripts/" or
// "bibliotheque/" at the start of its name relative to resDir): a closing
// window leaves it in place.
bool PageFixe(const QString& nom);

// Deletes a window's page file on close: a shipped page is kept, anything
// but a plain file name directly in resDir is refused.
bool SupprimerPage(const QString& nom);

// Deletes the sized copy of a shipped page that a closing window made
// ("scripts/Horloge digitale (taille).html"): a plain file name in one
// folder of resDir that lies, links resolved, inside the resources folder,
// naming a regular file (not a link). False when nothing was deleted.
bool SupprimerCopie(const QString& nom);

// The absolute path of `relatif` (a name relative to resDir) when it lies
// inside the resources folder, symbolic links resolved; an empty string
// for an absolute name or one that climbs out of the folder.
QString CheminRessource(const QString& relatif);

} // namespace bureau
