#pragma once
// File services shared by the authoring tools: the listings through which a
// tool visits the source files of a folder, and the one way a tool replaces
// a file's content.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <new>

class QFileInfo;
class QSaveFile;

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
// its sub-folders that `retenir` accepts, each folder in the order of its
// names with their accents composed. Links to folders are followed; a
// folder reached a second time is not listed again, so that a link leading
// back into the tree cannot make the listing run forever.
void ListerArbre(const QString& dossier, const std::function<bool(const QFileInfo&)>& retenir,
                 QStringList& fichiers);

// Replaces the content of `chemin` with `octets` through a temporary file in
// the same folder renamed over the original, so that an interrupted run
// leaves either the old content or the new one, never half of it. Every
// byte must have reached the file (a full disk or a file-size limit fails
// the write, also when Qt only notices it while flushing its buffer) before
// the rename. False when the file could not be written; the old content is
// then intact. A symbolic link is written through, as an author's source
// tree may hold links.
bool EcrireFichierSur(const QString& chemin, const QByteArray& octets);

// A file-size limit (ulimit -f) ends a process with SIGXFSZ at its first
// write past it. Ignored, that write fails (EFBIG) like a write on a full
// disk, and the program's own failure paths report it; both programs call
// this first thing.
void IgnorerLimiteTailleFichiers();

// Commits a file being written through QSaveFile once everything written
// has reached the disk, or discards it and leaves the old file: the check
// that EcrireFichierSur makes, for writers that stream into the QSaveFile.
bool ValiderEcriture(QSaveFile& fichier);

// Writes every byte of `octets` to the open file `fd`, again after an
// interruption or a short write; false at the first failure.
bool EcrireTout(int fd, const QByteArray& octets);

// What may stand at the path of a file the program keeps in a folder of its
// own (a page, a style sheet, a window record, the preferences).
enum class Lien { Suivi, Refuse };

// Opens `chemin` only when it is a regular file, for `mode` ReadOnly, or
// ReadWrite (the file is then created when missing), Unbuffered kept. A
// FIFO, a device, a socket or a folder is refused without being opened (so
// that nothing can hang on it or read it without end), and so is a
// symbolic link unless `lien` is Lien::Suivi.
bool OuvrirFichierRegulier(QFile& fichier, const QString& chemin, QIODevice::OpenMode mode, Lien lien);

// How a replaced file reaches the disk. Disque: synced before the rename,
// so that even a crash of the whole system finds the old content or the
// new one. Cache: written whole to a temporary file beside it (every write
// and the close checked) and renamed over it, but left to the system's
// cache: for a small file rewritten at each step of the user's (a window's
// record at every page), which a killed program still leaves whole; only a
// crash of the system may lose its last change, and no step waits on the
// disk.
enum class Synchro { Disque, Cache };

// EcrireFichierSur for the program's own files: what stands at `chemin`
// must be a regular file or nothing. A symbolic link or a special file in
// its place is refused, never followed or replaced (false, left as it is).
bool EcrireFichierRegulier(const QString& chemin, const QByteArray& octets, Synchro synchro = Synchro::Disque);

// The most one output of a tool may hold in memory: far above any module
// source page, far below the 2 GB that a QByteArray can hold, so that an
// output that runs away (a one-letter string replaced by a long text
// throughout a big file) is refused instead of ending the program.
constexpr qint64 TailleSortieMax = qint64(256) << 20;

// Thrown by a tool's builder whose output passes TailleSortieMax; caught,
// with a lack of memory, by SansAbandon.
struct SortieTropGrande {
    qint64 taille;
};

// Called by the builders as their output grows.
inline void LimiterSortie(qint64 taille)
{
    if (taille > TailleSortieMax)
        throw SortieTropGrande{taille};
}

// A builder's empty output with room for the `attendue` bytes it expects,
// never more than TailleSortieMax: a guess past the limit would ask for
// memory that the output is not allowed to use.
inline QByteArray SortieReservee(qint64 attendue)
{
    QByteArray sortie;
    sortie.reserve(int(qMin(attendue, TailleSortieMax)));
    return sortie;
}

// Runs a tool's work on one file and returns its answer. An output refused
// for its size, or memory that runs short, ends the work with false and the
// reason in `probleme` (when given) instead of ending the program; the work
// writes only once its output is whole, so its files are then untouched.
template <typename Travail>
bool SansAbandon(QString* probleme, Travail&& travail)
{
    QString raison;
    try {
        return travail();
    } catch (const SortieTropGrande& e) {
        raison = QStringLiteral("résultat de plus de %1 Mo, au-delà des %2 Mo permis")
                     .arg(e.taille >> 20)
                     .arg(TailleSortieMax >> 20);
    } catch (const std::bad_alloc&) {
        raison = QStringLiteral("mémoire insuffisante");
    }
    if (probleme)
        *probleme = raison;
    return false;
}

// The name of a numbered chapter file: "001.html", "012.html", "119.html".
QString NomFichierNumero(int numero);

// The path less its first (folder length + 1) characters, as the reports
// show a file found below the folder they name.
QString CheminRelatif(const QString& chemin, const QString& dossier);

} // namespace outils
