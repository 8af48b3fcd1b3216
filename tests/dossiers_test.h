#pragma once
// Test helpers: a resources folder of the test's own, so that nothing is
// read from or written into the bundle or the source tree, and the fixture
// files written into it.

#include "app/globals.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Writes a fixture file, its folders made first. False unless every byte
// was written.
inline bool Ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(octets) == octets.size();
}

// The whole file; null when it cannot be read.
inline QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
