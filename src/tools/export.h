#pragma once
// HTML export of an installed version: one plain HTML file per book, the
// chapters as the container stores them, in a folder of the user data folder
// named after the version.

#include <QByteArray>
#include <QString>

namespace data {

// The export folder of a version: vm3Dir + "/" + its display name.
QString DossierExport(int version);

// The bytes of one book file: the page head titled `nomLivre`, then `texte`.
QByteArray PageExportLivre(const QString& nomLivre, const QByteArray& texte);

// Exports the version into DossierExport(version): a file for every book
// the version holds by its catalog line, with the chapters its container
// holds (a chapter or a book it lacks is left out). Refuses, with a message
// and without writing anything, a version whose container is missing or
// damaged (no table of its own, or a chapter its table names that cannot
// be read, which the message names: see LectureEntiere); stops with a
// message at a book file that cannot be written; otherwise closes with
// "Bible exportée en HTML dans le dossier vm3 de l'application.". True when
// every book file was written. Every chapter is checked before any file is
// written; the books are then written one at a time, each chapter as it is
// read, so that the export holds no more than one chapter.
bool ExporterHTML(int version);

} // namespace data
