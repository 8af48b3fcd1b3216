#pragma once
// What the reading plan and promise windows share: the display options
// their openers give, and their clipboard copies, each confirmed by its
// message.

#include <QByteArray>

namespace data {

// All nine options on, but the notes options (3 and 4) when `notes` is 0.
QByteArray FiltreLectures(int notes);

// The readings of the day the window shows (today + `decalage`) in
// `version`; "RÉFÉRENCES COPIÉES DANS LE PRESSE-PAPIERS !".
void CopierBibleUnAn(int version, qint64 decalage);

// Promise `numero` in `version`; "PROMESSE COPIÉE DANS LE PRESSE-PAPIERS !",
// or "RÉFÉRENCE BIBLIQUE NON DISPONIBLE !" and the clipboard left as it was
// for a number that names no promise.
void CopierPromesse(int version, qint64 numero);

} // namespace data
