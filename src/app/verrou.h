#pragma once
// One running copy of the program per resources folder: two copies would
// compose their pages under the same window numbers and write their
// window records over each other's.

#include <QLockFile>
#include <QString>

// The lock file: a hidden file of resDir, so that no listing takes it.
QString CheminVerrouRessources();

enum class EtatVerrou {
    Pris,        // this run holds the folder
    DejaOuvert,  // another running copy holds it
    Impossible,  // the lock file cannot be made (a read-only folder): the
                 // run goes on as it would have without a lock
};

// Takes the lock for as long as `verrou` lives (or until it is unlocked).
// A lock left behind by a copy that no longer runs (killed, crashed) is
// taken over; a running copy's lock never grows old, however long it runs.
EtatVerrou PrendreVerrouRessources(QLockFile& verrou);

// The message of a second start.
QString MessageDejaOuvert();
