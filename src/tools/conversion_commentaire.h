#pragma once
// Conversion of previous-format (VM2) commentaries, one small HTML page per
// verse named after its chapter and verse (c3_16.htm), into commentary
// chapter files made of verse entries ("<c v="16"/>" and the verse's text).

#include <QByteArray>
#include <QString>

namespace outils {

// The verse text of a previous-format page: the body's content, line ends
// folded, star links turned into reference links to the default version.
// `corps` (when given) tells whether the page has a body tag at all.
QByteArray TexteCommentaire(const QByteArray& page, bool* corps = nullptr);

// Chapter and verse of a page's file name ("c3_16.htm" gives 3 and 16); 0
// for a part that the name does not carry.
void NumerosCommentaire(const QString& nomFichier, int& chapitre, int& verset);

// Stores the page as the entry of `verset` in the chapter file of `chapitre`
// in the page's folder, then deletes the page. `latin1`: the page is in ISO
// Latin 1 and is re-encoded as UTF-8. False, with the page left in place and
// the chapter file unchanged, when the text cannot be stored or the page has
// no body tag; `probleme` then says why.
bool EcrireCommentaire(const QString& page, int chapitre, int verset, bool latin1,
                       QString* probleme = nullptr);

// One run of the dialog over the pages of `dossier` (and its sub-folders when
// `arborescence` is set); returns the log, which names `fichierChoisi`.
QString ConvertirCommentairesVM2(const QString& fichierChoisi, const QString& dossier,
                                 bool arborescence, bool latin1);

} // namespace outils
