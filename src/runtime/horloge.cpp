/*
 * A valid date set here replaces the system date until an invalid one clears it.
 */
#include "runtime/horloge.h"

namespace outils {

namespace {
QDate dateFixee;
}

QDate Aujourdhui()
{
    return dateFixee.isValid() ? dateFixee : QDate::currentDate();
}

void FixerAujourdhui(const QDate& date)
{
    dateFixee = date;
}

} // namespace outils
