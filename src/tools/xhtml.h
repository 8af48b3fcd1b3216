#pragma once
// Conversion of a book's XHTML pages into module HTML: indented paragraphs,
// small capitals, italics and bold, note numbers, coloured text, footnote
// blocks and typographic apostrophes; every other byte passes unchanged.

#include <QByteArray>
#include <QString>

namespace outils {

// The three rewriting passes over one page.
QByteArray ConvertirPageXHTML(const QByteArray& page);

} // namespace outils

namespace data {

// Converts every ".xhtml" page directly inside `dossier` into the ".html"
// page of the same name beside it, in listing order, stopping at the first
// page that cannot be read (or is empty) or written. Returns the log: one
// line per page written and, when it stopped, the page and the reason.
QString ConversionXHTML(const QString& dossier);

} // namespace data
