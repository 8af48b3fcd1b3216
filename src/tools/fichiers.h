#pragma once
// File services shared by the authoring tools: the listings through which a
// tool visits the source files of a folder, and the one way a tool replaces
// a file's content.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QFileInfo;

namespace outils {

// The listings append to `fichiers` (they never clear it), in the order of
// QDir's default listing (name order ignoring case, hidden entries left
// out). Suffixes are compared case-sensitively. A folder that does not exist
// or cannot be read appends nothing.

// HTML pages (".htm", ".html", ".xhtml") directly inside `dossier`.
void ListeFichiersHTMLDossier(const QString& dossier, QStringList& fichiers);
// Every regular file directly inside `dossier` that `retenir` accepts.
void ListerDossier(const QString& dossier, const std::function<bool(const QFileInfo&)>& retenir,
                   QStringList& fichiers);
// The same for `dossier` and all its sub-folders; a sub-folder's files enter
// the list at the place of the sub-folder's name.
void ListeFichiersHTML(const QString& dossier, QStringList& fichiers);
// As ListeFichiersHTML, ".xml" files taken as well.
void ListeFichiersXMLHTML(const QString& dossier, QStringList& fichiers);
// The walk behind these listings: every regular file of `dossier` and of
// its sub-folders that `retenir` accepts. Links to folders are followed; a
// folder reached a second time is not listed again, so that a link leading
// back into the tree cannot make the listing run forever.
void ListerArbre(const QString& dossier, const std::function<bool(const QFileInfo&)>& retenir,
                 QStringList& fichiers);

// Replaces the content of `chemin` with `octets` through a temporary file in
// the same folder renamed over the original, so that an interrupted run
// leaves either the old content or the new one, never half of it. False when
// the file could not be written; the old content is then intact.
bool EcrireFichierSur(const QString& chemin, const QByteArray& octets);

// The name of a numbered chapter file: "001.html", "012.html", "119.html".
QString NomFichierNumero(int numero);

// The path less its first (folder length + 1) characters, as the reports
// show a file found below the folder they name.
QString CheminRelatif(const QString& chemin, const QString& dossier);

} // namespace outils
