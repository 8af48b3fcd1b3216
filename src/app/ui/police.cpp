/*
 * Builds the font used for the characters from the selected font preference, at a fixed 18 points.
 */
#include "app/ui/police.h"

#include "app/globals.h"
#include "app/polices.h"

QFont PoliceCaracteres()
{
    return QFont(NomPolice(selections.selectedPolice), 18);
}
