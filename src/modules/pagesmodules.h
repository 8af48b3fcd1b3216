#pragma once
// Ready-made pages (the documents and tool pages shipped in resDir, the
// front page "index.html" of every module) carry their own style block with
// fixed font sizes. Before one is shown, its sizes are made to follow the
// size the user has chosen (selections.selectedTaille), headings scaled as in the
// style sheet, so that these pages grow and shrink with the composed ones.

#include <QByteArray>
#include <QString>

namespace data {

// The source with every "font-size: " value of its first style block
// replaced by the size of the current size number (selections.selectedTaille).
QByteArray ChangerTaille(const QByteArray& source);

// Adapts the file resDir + "/" + source into resDir + "/" + cible
// (replacing it; cible: a file of one folder of resDir, as the sized copies
// of the shipped pages are). False when the copy could not be written: its
// folder leads out of the resources folder, a link or a special file
// stands at its name (left as it is), or the disk is full (a copy cut
// short is removed); `raison`, when given, then says why, for the caller's
// message (data::EcrireCopie). A source that is missing or empty writes
// nothing and is no failure.
bool ChangerTailleFichier(const QString& source, const QString& cible, QString* raison = nullptr);

// Write the module's front page, sizes adapted and links rewritten, as the
// page file resDir + "/" + page, headed by the UTF-8 byte order mark: its
// bytes are UTF-8, as the compiler took them, whatever its head says or
// leaves unsaid. False (and nothing written) when the
// module has no readable, non-empty "index.html".
bool AfficherIndexVersion(int version, const QString& page);
bool AfficherIndexCommentaire(int commentaire, const QString& page);
bool AfficherIndexDictionnaire(int dictionnaire, const QString& page);

// Family name of a font number (1 to 20); "Georgia" for any other number.
QString NomPolice(int police);

} // namespace data
