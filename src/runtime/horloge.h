#pragma once
// Today's date, read in one place: the features that follow the calendar
// (the reading plan, the dated books) ask here, so that a test or the
// developer driver can set the day they see.

#include <QDate>

namespace outils {

// The local calendar date, or the date set by FixerAujourdhui.
QDate Aujourdhui();

// Makes Aujourdhui answer `date` from now on; an invalid date gives the
// clock back.
void FixerAujourdhui(const QDate& date);

} // namespace outils
