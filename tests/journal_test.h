#pragma once
// Test helper: what a compiler's log says of a module, its warnings and its
// refusal, without the list of the files it stored.

#include <QString>
#include <QStringList>

// The warning lines of a compiler's log, and its refusal line when there
// is one, in their order.
inline QStringList LignesJournal(const QString& journal)
{
    QStringList lignes;
    for (const QString& ligne : journal.split(QLatin1Char('\n')))
        if (ligne.startsWith(QLatin1String("AVERTISSEMENT")) || ligne.startsWith(QString::fromUtf8("PROBLÈME")))
            lignes.append(ligne);
    return lignes;
}
