/*
 * Looks up the family name of the selected font with NomPolice and returns it at point size 18.
 */
#include "tools/ui/police.h"

#include "runtime/globals.h"
#include "runtime/polices.h"

QFont PoliceCaracteres()
{
    return QFont(NomPolice(selections.selectedPolice), 18);
}
