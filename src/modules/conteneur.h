#pragma once
// Module containers: one file per module holding the raw bytes of every
// source file, a table of contents, the word index of a Bible and a trailer
// with the addresses of the other sections. Readers never trust a number
// read from a container: a damaged or truncated container gives no text
// (a null QByteArray), never a crash and never bytes beyond the entry.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace data {

// Module types of a container's root tag.
enum TypeModule { ModuleBible = 1, ModuleCommentaire = 2, ModuleDictionnaire = 3, ModuleLivre = 4 };

// Finds the table of contents through the trailer (last 512 bytes).
// adresse and taille are both 0 when there is none.
void AdresseTOC(QIODevice& conteneur, qint64& adresse, qint64& taille);
// Address of the entry called `nom` (at most 511 bytes compared); 0 if absent.
qint64 AdresseFichier(QIODevice& conteneur, const QByteArray& nom, qint64 adresseToc, qint64 tailleToc);
// The entry at `adresse`; null when it cannot be read, or when no entry
// laid out as the writer lays it begins exactly there.
QByteArray LireFichier(QIODevice& conteneur, qint64 adresse);
// Opens the container, reads the named entry, closes it; null on failure.
QByteArray LireFichier(const QString& conteneur, const QByteArray& nom);

// A container opened for several entries: its trailer and table of
// contents are read once, when it is opened, and each entry is then looked
// up in the table held (through an index of its names from the second
// entry on). The readers that take many entries for one answer (a book, a
// range of chapters, a passage) read them through one rather than opening
// the container and walking its table again for every chapter.
class Conteneur
{
public:
    // Opens the container file at `chemin`.
    explicit Conteneur(const QString& chemin);
    // A container already open for reading (kept open by the caller).
    explicit Conteneur(QIODevice& appareil);
    Conteneur(const Conteneur&) = delete;
    Conteneur& operator=(const Conteneur&) = delete;
    ~Conteneur();

    // The path it was opened from; empty for a device.
    const QString& Chemin() const { return chemin; }
    // False when the container is not open or has no table of contents of
    // its own (see Endommage).
    bool Valide() const { return !table.isEmpty(); }
    // The named entry; null when the table does not name it or it cannot be
    // read, or holds what that entry cannot hold (see Endommage). From a
    // container file the bytes are read through its handle at their place
    // (a search reads thousands of chapters), never through a
    // mapping: a file cut or rewritten while it is read (a module installed
    // again over the one open) then gives short or other bytes, which the
    // checks of every entry refuse, where a mapping would end the program
    // with a signal. Entries lie one after the other in the order of the
    // table, so the table also says where each one ends: an entry is handed
    // out only when it begins exactly at its address, as the writer lays an
    // entry out, and ends exactly where the table puts the next one (or the
    // table itself), whatever the file's history. Bytes cut out of the file
    // or written over it (an in-place copy stopped midway) otherwise put
    // another chapter under the name asked for.
    QByteArray Lire(const QByteArray& nom);
    // Whether the container was found damaged: opened, but without a table
    // of contents of its own (empty, cut, not a container, or naming one
    // entry twice), or holding an entry that its table names and that could
    // not be read as that entry: not laid out as the table says, a page
    // holding a NUL byte, a chapter of a Bible marked as another chapter;
    // or a chapter its word index names found missing from its table
    // (IndexeSansEntree). A name the table does not hold is no damage
    // otherwise: a module may lack a chapter.
    bool Endommage() const { return sansTable || refusees > 0 || sansEntreeTrouvee; }
    // How many reads of entries its table names were refused so far.
    int Refusees() const { return refusees; }
    // Whether its table names the entry `nom`, whether it can be read or not.
    bool Nomme(const QByteArray& nom) { return Adresse(nom).nommee; }
    // Whether, in a Bible, its word index names verses of chapter
    // `chapitre` of `livre` while no name of its table is that chapter's:
    // the compiler builds the index from the chapters it writes in the
    // table, so that a name of the table was damaged (one byte of
    // ROM/008.html changed into ROM/608.html). What the index names is
    // read once, at the first call, and only when a name of the table may
    // be such a chapter's: one of a chapter's length, or that the compiler
    // indexes as a chapter, that is no chapter's name of the book model. A
    // table that names only chapters of the book model and other files
    // ("index.html") gives false without it.
    bool IndexeSansEntree(int livre, int chapitre);

private:
    // Where the entry `nom` begins (0 when its line has no usable address)
    // and where, by the table, it ends (0 when the table does not say: the
    // entry after it lies before it, or has no usable address); `nommee`
    // when the table has a line of that name.
    struct Place {
        qint64 adresse = 0;
        qint64 fin = 0;
        bool nommee = false;
    };
    Place Adresse(const QByteArray& nom);
    void LireTable();

    QString chemin;
    QFile fichier;
    QIODevice& appareil;
    QByteArray table;
    // Where the table begins: the last entry ends just before "</files>"
    // and "<toc>".
    qint64 adresseToc = 0;
    bool dejaLu = false;
    QHash<QByteArray, Place> adresses;
    // The handle of a container file, -1 for any other device, and the
    // file's size when its table was read.
    int descripteur = -1;
    qint64 taille = 0;
    bool sansTable = false;
    int refusees = 0;
    // The module type of its root tag (TypeModule), 0 without a table.
    int type = 0;
    // The chapters its word index names that none of its table's names
    // gives, by book × 256 + chapter; read at the first IndexeSansEntree.
    std::vector<bool> indexesSansEntree;
    bool indexLu = false;
    bool sansEntreeTrouvee = false;
};

// Opens a module's container file (a Bible, a commentary, a dictionary, a
// library book) for reading, `Unbuffered` kept from `mode`: a regular file
// only, or a link to one. A FIFO, a device or a folder in its place is
// refused at once, as a missing container is, so that no reader waits on
// it.
bool OuvrirConteneur(QFile& fichier, const QString& chemin, QIODevice::OpenMode mode = QIODevice::ReadOnly);

// What the user is told of a Bible version whose container cannot be read,
// or not read whole: missing, empty, cut, or damaged.
QString MessageBibleIllisible(int version);
// What the tools say of a version whose container is not there at all.
QString MessageBibleAbsente();
// The same for a dictionary.
QString MessageDictionnaireIllisible(int dictionnaire);
// What the user is told of a dictionary of the catalogue that is not
// installed, as of a library book.
QString MessageDictionnaireAbsent();
// The one of the two a dictionary whose container cannot be read calls
// for: not there at all, or there but empty, cut or damaged.
QString MessageDictionnaireNonLu(int dictionnaire);

// Page `page` of library book `livre` ("index.html" for page 0).
QByteArray LireChapitreLivre(int livre, int page);
// The articles of a dictionary, in table order: the names of its pages in
// a one-byte folder ("A/ABBA.html"), which its window lists; a picture or
// a style sheet beside them is none.
QStringList NomsFichiersDictionnaire(int dictionnaire);
// The same in two steps: the table of contents of the dictionary's
// container as it stands in the file (null when it cannot be read, as
// LireTable reads it), and the articles a table names.
QByteArray TableDictionnaire(int dictionnaire);
QStringList NomsArticles(const QByteArray& table);
// The n-th (from 1) of those names, or the last name of the table.
QByteArray NomSousFichierDictionnaire(int dictionnaire, int n);
// The page writer: writes `octets` to resDir + "/" + nom, replacing it.
// The name is a bare file name: one that would reach outside resDir (a
// separator, "..") is refused. False when the file does not now hold
// `octets`, so that a window never shows an older page as if it were new;
// a page that could not be written whole is then removed, and the failure
// said to the user (outils::SignalerEcritureImpossible).
bool EcrireFichier(const QString& nom, const QByteArray& octets);
// The same writer for the sized copy of a shipped page, which stands in the
// page's folder: `nom` is a bare file name in one folder of resDir
// ("scripts/Horloge digitale (taille).html"); any other name is refused,
// and so is a folder that leads out of the resources folder once its links
// are resolved (a "scripts" that is a link to a folder elsewhere). The
// caller names the page in its own message: a failure is counted
// (outils::CompterEchecEcriture) but not said, and `raison`, when given,
// receives why, in French, to follow "ne peut pas être préparée : ".
bool EcrireCopie(const QString& nom, const QByteArray& octets, QString* raison = nullptr);

// The same writer for a page written as it is composed (a page of many
// thousand verses), so that it is never held whole in memory: the bytes
// go to the file in large pieces. Terminer() tells, as EcrireFichier does,
// whether the file now holds every byte given and nothing more.
class EcrivainPage
{
public:
    explicit EcrivainPage(const QString& nom);
    EcrivainPage(const EcrivainPage&) = delete;
    EcrivainPage& operator=(const EcrivainPage&) = delete;
    ~EcrivainPage();

    void Ecrire(const QByteArray& octets);
    bool Terminer();

private:
    QString nom;
    QFile fichier;
    QByteArray tampon;
    qint64 ecrits = 0;
    bool erreur = false;
};

} // namespace data

namespace outils {

// A plain file name: not empty, not "." or "..", no folder separator and no
// NUL, so that it names a file directly inside the folder it is joined to.
bool NomSimple(const QString& nom);

enum class Lien;
// Reads a whole regular file (never a FIFO, a device or a folder); false
// (and `contenu` untouched) when it cannot. A symbolic link is followed
// unless `lien` is Lien::Refuse.
bool LireFichier(const QString& chemin, QByteArray& contenu, Lien lien);
bool LireFichier(const QString& chemin, QByteArray& contenu);
// Folder part of a path ("/a/b/index.html" -> "/a/b"); '\\' also separates.
QString NomDossier(const QString& chemin);

} // namespace outils
