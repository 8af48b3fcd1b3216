#pragma once
// Reading and writing the user's own files (notes, marks, the address book
// and the notebook). These hold what the user typed and cannot be made
// again, so a write never leaves them empty or cut: the new content is made
// whole in memory, written to a temporary file beside the old one, every
// write and the flush checked, and only then renamed over it. A link or a
// special file (a FIFO, a device) in the file's place is never written
// through, and never read, since reading a FIFO would block the program.

#include <QByteArray>
#include <QString>

namespace note {

enum class EtatFichier {
    Absent,     // no file (nor link) of that name
    Illisible,  // something is there but cannot be read as a regular file
    Lu          // read whole
};

// The whole file; null unless `etat` comes back Lu (an empty file comes back
// empty, not null).
QByteArray LireFichierUtilisateur(const QString& chemin, EtatFichier& etat);

// Replaces the file's content with `octets` as described above. False when
// the file was not replaced; it then holds its old content.
bool EcrireFichierUtilisateur(const QString& chemin, const QByteArray& octets);

// Removes the file when it is a regular file; true when nothing of that
// name is left. A link or a special file is left alone (false).
bool SupprimerFichierUtilisateur(const QString& chemin);

// Why `taille` bytes could not take the place of `chemin` once a write
// failed, as the user is told it: a link or a special file at its name, a
// folder that cannot be written, a disk in read-only mode, a file-size
// limit, a full disk; only what can be seen afterwards is named, else the
// write failed, no more is known.
QString RaisonEcritureImpossible(const QString& chemin, qint64 taille);

// A path as the user finds it on the disk: no "..", native separators.
QString CheminLisible(const QString& chemin);

// "« chemin » : raison", the file named as CheminLisible gives it.
QString ProblemeFichier(const QString& chemin, const QString& raison);

} // namespace note
