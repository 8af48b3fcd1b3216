#pragma once
// The one-year reading plan: the four readings of a plan day (an Old
// Testament passage, a psalm, a few verses of Proverbs, a New Testament
// passage), the page of the day in one version and the plain-text copy of
// today's readings.
//
// A date gives its plan day by its day of the year, with no leap-year
// adjustment: in a leap year 29 February takes plan day 60 (that of
// 1 March in a common year), every later date the plan day of the next
// date in a common year, and 30 and 31 December both take plan day 365.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace data {

constexpr int JoursPlanUnAn = 365;

// The four references of plan day 1 to 365, in the column order above;
// an empty list for any other day.
QList<QByteArray> ReferencesUnAn(int jour);

// The plan day of a date (1 to 365); 0 for an invalid date.
int JourPlan(const QDate& date);

// Weekday 1 (Monday) to 7 and month 1 to 12 in French ("Lundi",
// "janvier"); empty outside.
QByteArray DayString(int jour);
QByteArray MonthString(int mois);
// "Jeudi 1 janvier 2026".
QByteArray LigneDate(const QDate& date);

// Today moved by `decalage` days (negative: earlier); invalid when that
// leaves the calendar.
QDate DateAffichee(qint64 decalage);

// Writes the page file `page` in resDir: the readings of the day today +
// `decalage` in `version`, filtered by the display options `filtre`. False
// when the page was not written (the date leaves the calendar, or the file
// cannot be written). A reading the version lacks is left out.
bool AfficherBibleUnAn(int version, const QByteArray& filtre, const QString& page, qint64 decalage);

// The plain text of the readings of the day today + `decalage` in
// `version`, the day its page shows, under the header "<<<La Bible en un
// an>>>", the date line and the version's name; null when the date leaves
// the calendar.
QByteArray TexteBibleUnAn(int version, qint64 decalage = 0);

} // namespace data
