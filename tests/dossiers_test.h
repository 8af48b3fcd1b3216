#pragma once
// Test helper: a resources folder of the test's own, so that nothing is
// read from or written into the bundle or the source tree.

#include "app/globals.h"

#include <QDir>
#include <QString>
#include <QStringList>

// Makes `racine`/bin (the executable folder) and `racine`/Resources with
// the given sub-folders ("bibles", "commentaires"…), then sets the
// program's folders from `racine`/bin. False when a folder could not be
// made.
inline bool PreparerDossiers(const QString& racine, const QStringList& sousDossiers = {})
{
    bool fait = QDir().mkpath(racine + QStringLiteral("/bin")) && QDir().mkpath(racine + QStringLiteral("/Resources"));
    for (const QString& d : sousDossiers)
        fait = QDir().mkpath(racine + QStringLiteral("/Resources/") + d) && fait;
    InitialiserDossiers(racine + QStringLiteral("/bin"));
    return fait;
}
