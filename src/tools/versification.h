#pragma once
// The versification checker: how many verses each chapter of a version's
// container holds, and where that differs from the built-in versification.

#include <QString>

namespace outils {

// The report of one version: its books, each chapter's verse count with
// " (* < n)" or " (* > n)" where it differs from the built-in count n, then
// the number of chapters found and the number of errors. Chapters the
// version lacks are passed over, without a line; a chapter that its
// container names but that cannot be read has the line "<livre>
// <chapitre> : illisible", and a damaged container ends the report with
// the message that says so, naming the first such chapter
// (data::LectureEntiere; `complet`, when given, is then false). Cut at
// 65,535 bytes.
QString RapportVersification(int version, bool* complet = nullptr);

} // namespace outils
