#pragma once
// Find and replace across module source files: exact byte comparison, no
// case folding, no decoding of entities or character sets.

#include <QByteArray>
#include <QString>

namespace outils {

// The search or replacement text of a field as the tools compare it: UTF-8,
// at most its first 1023 bytes.
QByteArray ChaineSaisie(const QString& texte);

// True when the file holds the bytes of `s` (not empty) somewhere.
bool RechercherChaine(const QString& fichier, const QByteArray& s);

// Every occurrence of `s` in `contenu`, found from left to right without
// overlapping, replaced by `r`; `nombre` receives the count. A result that
// would pass TailleSortieMax throws SortieTropGrande before it is built.
QByteArray RemplacerOctets(const QByteArray& contenu, const QByteArray& s, const QByteArray& r,
                           int& nombre);

// Replaces every occurrence of `s` in the file by `r` and rewrites it; true
// when at least one occurrence was replaced and the new content is in place.
// A file without occurrence is not rewritten. When the file holds `s` but
// cannot be rewritten (write failure, result too big) it keeps its content
// and the reason goes to `probleme`.
bool RemplacerChaine(const QString& fichier, const QByteArray& s, const QByteArray& r,
                     QString* probleme = nullptr);

// The reports of the two dialogs. `dossier` is the folder the report names
// and whose tree is visited when `arborescence` is set; otherwise `fichier`
// alone is searched or rewritten. `texte` and `remplacement` are the fields'
// texts as typed (shown whole, compared by their first 1023 bytes).
QString RapportRecherche(const QString& texte, const QString& dossier, const QString& fichier,
                         bool arborescence);
// The replace report ends with the files that held the string but could
// not be rewritten, and `complet` (when given) is false, when there are any.
QString RapportRemplacement(const QString& texte, const QString& remplacement,
                            const QString& dossier, const QString& fichier, bool arborescence,
                            bool* complet = nullptr);

} // namespace outils
