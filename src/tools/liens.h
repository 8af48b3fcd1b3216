#pragma once
// Reference links: Bible references written in the running text of source
// pages ("Jean 3:16-18", "1 Co 13.4ss.") become module links of class "ref"
// to a version. The star links and reference links already in a page are
// removed first, so that a page can be processed again.

#include <QByteArray>
#include <QString>

namespace outils {

// The page without its star links (`<a href="*`) and reference links
// (`<a class="ref"`): their opening tags and their "</a>" go, their text
// stays.
QByteArray SupprimerLiensReferences(const QByteArray& page);

// The text with every reference after a recognised book name turned into a
// link to version `abreviation`; `nombre` receives the count of links.
// `nomsLongs`: the link texts show the long French book name.
QString LierReferences(const QString& texte, const QString& abreviation, bool nomsLongs,
                       int& nombre);

// UTF-8 decoding that keeps the bytes which do not decode: each becomes a
// lone surrogate that EncoderUtf8 turns back into the same byte, so a page
// comes out byte for byte as it went in wherever nothing was changed.
QString DecoderUtf8(const QByteArray& octets);
QByteArray EncoderUtf8(const QString& texte);

// Rewrites the page with its references linked; returns the number of links
// written, 0 when the page cannot be read or written (it is then unchanged).
// A page read but not rewritten (write failure, result too big) gives the
// reason in `probleme`.
int GenererLiens(const QString& fichier, const QString& abreviation, bool nomsLongs,
                 QString* probleme = nullptr);

// One run of the dialog: every HTML page of `dossier` and its sub-folders
// when `arborescence` is set, otherwise `fichier` alone; returns the report,
// which ends with the pages that could not be rewritten, if any (`complet`,
// when given, is then false).
QString RapportGenererLiens(const QString& dossier, const QString& fichier, bool arborescence,
                            const QString& abreviation, bool nomsLongs, bool* complet = nullptr);

} // namespace outils
