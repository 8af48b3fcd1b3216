#pragma once
// Hands a word to the rule of its family by its ending, as the dispatcher
// does, so that the family's own rules can be tested on their own.
#include "conjugation/conjugaison.h"

inline int ClasserVerbeIr(const QString& verbe, QString& radical)
{
    if (verbe.size() >= 4 && verbe.endsWith(QLatin1String("oir")))
        return NumeroVerbeOir(verbe, radical);
    if (verbe.endsWith(QString::fromUtf8("ïr")))
        return NumeroVerbeItr(verbe, radical);
    return NumeroVerbeIr(verbe, radical);
}
