#pragma once
// The versification checker: how many verses each chapter of a version's
// container holds, and where that differs from the built-in versification.

#include <QString>

namespace outils {

// The report of one version: its books, each chapter's verse count with
// " (* < n)" or " (* > n)" where it differs from the built-in count n, then
// the number of chapters found and the number of errors. Chapters that
// cannot be read are passed over. Cut at 65,535 bytes.
QString RapportVersification(int version);

} // namespace outils
