#pragma once

#include <QFont>

// The interface font of every dialog, combo box and line edit: the family
// of the chosen page font (selections.selectedPolice) at 18 points. Computed anew at
// each call, so that a change of font reaches the next control built.
QFont PoliceCaracteres();
