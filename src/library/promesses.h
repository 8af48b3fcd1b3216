#pragma once
// The Bible promises: 867 references in 45 themes, the page of one promise
// in one version, its plain-text copy, and the draw of a promise at random.

#include "library/promesses_table.h"

#include <QByteArray>
#include <QString>

namespace data {

constexpr int NombrePromesses = tables::NombrePromesses;

// The reference of promise n ("COL1.14"); null outside 1 to 867.
QByteArray ReferencePromesse(qint64 n);
// The title of the theme of promise n, as it stands in pages (one title
// holds "&nbsp;"); empty outside 1 to 867.
QByteArray TitrePromesse(qint64 n);

// The promise that a value r of the C library's generator (0 to RAND_MAX)
// draws: the values are shared out evenly among the 867 promises.
int TiragePromesse(qint64 r);
// A promise drawn at random; the generator is seeded from the clock on
// the first draw of the run.
int TirerPromesse();

// Writes the page file `page` in resDir for promise `numero` in `version`,
// its passage filtered by `filtre`. A number of 0 draws a promise first and
// stores it in `numero`; `reference` receives the promise's reference (it
// keeps its value for a number outside 1 to 867). False when no page was
// written: a number that names no promise (after the message "NOM DE
// LIVRE INCORRECT !"), or a file that cannot be written.
bool AfficherPromesse(int version, QByteArray& reference, const QByteArray& filtre, qint64& numero,
                      const QString& page);

// The plain text of promise `numero` in `version`: the version's name and
// the theme's title between brackets, then the passage under its copy
// header. Null when the number names no promise.
QByteArray TextePromesse(int version, qint64 numero);

} // namespace data
