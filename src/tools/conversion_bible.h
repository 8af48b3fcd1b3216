#pragma once
// Conversion of previous-format (VM2) Bible books, one ISO Latin 1 file per
// book in a compact markup of its own, into module source folders: a folder
// per book holding the introduction "000.html" and one file per chapter.

#include <QByteArray>
#include <QString>

namespace outils {

// The markup conversion of a book's text (UTF-8) into module HTML in which
// '@' marks where the introduction begins and ends and '~' stands before the
// first verse of each chapter. `abreviation` goes into the reference and
// glossary link prefixes; `oe` turns "oe" into "œ". When `marqueursTexte` is
// given it receives the number of '@' and '~' bytes that came from the text
// itself rather than from its markup.
QByteArray ConvertirBalisesVM2(const QByteArray& texte, const QByteArray& abreviation, bool oe,
                               int* marqueursTexte = nullptr);

// The module abbreviation that a book file's links name: the name of the
// folder holding it, or the default version's abbreviation when the path has
// fewer than two separators.
QByteArray AbreviationLiens(const QString& fichier);

// Converts one book file into the folder named after it (GEN.xml gives GEN
// beside it). True when the whole text was placed in the written files;
// false when the file cannot be read, a file cannot be written, or part of
// the text could not be placed (more than 150 chapters, a '@' or '~' in the
// text); `probleme` then says why.
bool ConversionXMLVersHTML(const QString& fichier, bool oe, QString* probleme = nullptr);

// One run of the dialog: every ".xml" file directly inside `dossier` when
// `tous` is set, otherwise `fichier` alone. Shows "CONVERSION TERMINÉE !" or
// "UN PROBLÈME EST SURVENU LORS DE LA CONVERSION !" and returns the log:
// the count of books converted, then one line per book that failed.
QString ConvertirBiblesVM2(const QString& dossier, const QString& fichier, bool tous, bool oe,
                           int* convertis = nullptr);

// The count line of the log: "%d fichiers XML convertis" above 1, else
// "%d fichier XML converti".
QString LigneFichiersConvertis(int nombre);

} // namespace outils
