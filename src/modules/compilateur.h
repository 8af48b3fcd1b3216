#pragma once
// The module compiler: packs a module's source folder into one container
// (and, for a Bible, its word index), and the reverse unpacker.

#include <QString>
#include <QStringList>

class QIODevice;

namespace outils {

// Result of Compilation.
enum ResultatCompilation {
    CompilationReussie = 0,
    EchecOuverture = 1,   // the container cannot be opened for writing
    EchecAllocation = 2,  // no memory for the address list
    EchecEcriture = 3,    // a write failed (full disk, short write); the old file stays
    EchecLecture = 4,     // a listed source file cannot be read; the old file stays
    EchecNoms = 5,        // a file would not be read under its own name; nothing is written
    EchecContenu = 6,     // a file holds what the readers refuse as damaged; the old file stays
};

// Appends the source files of `dossier` and of its sub-folders in storage
// order (names ignoring case, depth-first). `exclu`, when given, is left out:
// a container written inside its own source folder is not a source.
void ListeFichiersCompilation(const QString& dossier, QStringList& fichiers, const QString& exclu = QString());

// Writes the container of a module of type 1 (Bible), 2 (commentary),
// 3 (dictionary) or 4 (library book) from the listed files of `dossier`; the
// word index is built when `concordance` is true. The container is written
// to a temporary file and replaces `conteneur` only once complete.
int Compilation(int type, bool concordance, const QString& conteneur, const QString& dossier,
                const QStringList& fichiers);
// The same onto an open device (the caller commits or discards it). A
// source file that cannot be read stops the compilation (EchecLecture, its
// path in `illisible` when given) rather than being stored empty. Files
// that the readers of the module's type would not read under their own
// names stop it before anything is written (EchecNoms): two files they
// would take for one entry, a name the table cannot hold or that they
// would read cut (a '<', more than 511 bytes), a dictionary's article in a
// folder of a letter of two bytes or more, a page of a Bible or a
// commentary named as a chapter that the book model lacks. A file whose
// bytes they would refuse as damaged stops it as it is read (EchecContenu):
// a page holding a NUL byte (one saved in UTF-16 among them), a chapter of
// a Bible whose chapter mark names another chapter, that carries the marks
// of several chapters (a whole book in one file) or that holds more than
// 176 verses. On either, the files in
// cause go to `enCause` and the log's line saying what to do to
// `probleme`, when given.
int Compilation(int type, bool concordance, QIODevice& sortie, const QString& dossier, const QStringList& fichiers,
                QString* illisible = nullptr, QStringList* enCause = nullptr, QString* probleme = nullptr);

// The type line of the compiler's log ("Type d'archive : Bible\n").
QString LigneTypeArchive(int type);
// Compiles the folder into the container as the compiler dialog does (the
// word index only for a Bible) and returns the dialog's whole log; the
// compilation's result goes to `resultat` when given. A refusal comes
// first, right after the names of the folder and the container. The log
// warns ("AVERTISSEMENT : …") of the files of the folder that no window of
// a module of the type will show, with what is missed and how to name
// them: a page of a Bible or a commentary that seems a chapter but is not
// named as one ("NOM/001.html", "ROM/08.html"), a library book's page named
// otherwise than its window asks ("1.html"), a file left out for an
// extension that differs from a stored one only by its case or spelling
// ("ROM/011.HTML", "photo.JPG", "plan.jpeg"); and, once a Bible's chapters
// were all read, of the headings that are no section titles ("<H3>",
// "<h3 class=…>") and of a chapter that ends with headings after its last
// verse (not a book's last); of the links and pictures of a module's
// pages that lead nowhere or that no window shows (see
// compilation::AvertissementsOuvrage, compilation::PagesModule). The files of one folder with one cause share
// a line that counts them. The module's own pages in a folder that names
// no book give none. Without a refusal, the warnings come before the list
// of the files stored.
QString JournalCompilation(int type, bool concordance, const QString& dossier, const QString& conteneur,
                           int* resultat = nullptr);

// Writes every entry of the container into `dossier`; `nombre` counts the
// files written. An entry name that would leave the folder (absolute, or
// with a ".." part) is not written and is added to `refusees`; an entry
// that cannot be read or written gets a line naming it in `problemes`. An
// entry of 0 bytes is written as an empty file. True when every entry was
// written.
bool DecompilerArchive(const QString& conteneur, const QString& dossier, int& nombre,
                       QStringList* refusees = nullptr, QStringList* problemes = nullptr);
// Unpacks as the unpacker dialog does and returns the dialog's whole log;
// `reussi` tells whether every entry was written.
QString JournalDecompilation(const QString& conteneur, const QString& dossier, bool* reussi = nullptr);

} // namespace outils
