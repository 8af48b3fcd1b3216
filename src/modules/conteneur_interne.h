#pragma once
// Byte scanning shared by the container readers and the unpacker. Everything
// here works on bytes already read, never past the end of the array, and
// treats every number found as untrusted.

#include <QByteArray>
#include <QIODevice>

namespace lecture {

// Position of `motif` in `octets` from `debut`, counted only when the motif
// and at least one byte after it lie in the array; -1 otherwise.
int ChercherBalise(const QByteArray& octets, const char* motif, int debut);

// The bytes after position `debut` up to the next '<' or the end.
int FinValeur(const QByteArray& octets, int debut);

// A container number: the leading decimal digits of the bytes from `debut`
// to `fin` (leading blanks and a sign accepted). No digit gives 0; a value
// that does not fit a signed 32-bit integer gives -1, which every reader
// refuses as an address or a size.
qint64 Nombre(const QByteArray& octets, int debut, int fin);

// Reads at most `taille` bytes at `adresse`, never beyond the device's end
// and never asking for more than the device holds.
QByteArray LireA(QIODevice& appareil, qint64 adresse, qint64 taille);

// When a tag found in the trailer counts: only with at least one byte after
// it (the table of contents), or as soon as it ends inside the window (the
// word index).
enum class FinBalise { OctetApres, DansFenetre };

// The values of the trailer line `balise` ("<toc>", "<index>", "<words>"),
// read in the last 512 bytes of the device. After a `balise`, an `<addr>`
// value sets `adresse` and the scan goes on; a `<size>` value sets `taille`
// and the search for the next `balise` resumes after it, so the last line
// of the window wins. Both 0 when there is none; the values are as read
// (Nombre), unchecked.
void LireLigneQueue(QIODevice& appareil, const char* balise, FinBalise regle, qint64& adresse, qint64& taille);

// The chapter mark of a chapter's text, as the compiled modules write it
// (`<span class="cn">12</span>`).
constexpr char MarqueChapitre[] = "<span class=\"cn\">";

// The plain number that the chapter mark starting at `debut` names, blanks
// around it allowed; 0 when it holds anything else ("9 (10)") or is not
// closed.
int NumeroMarqueChapitre(const QByteArray& texte, int debut);

// The stored name of a table-of-contents line: the bytes after its
// `<name>` up to the next '<', of which at most 511 are retained.
struct NomTable {
    int debut;      // first byte of the name
    int longueur;   // bytes retained
    int fin;        // where the value ends (the next '<' or the table's end)
};

// The first `<name>` of the table from `depuis`; false when there is none.
inline bool NomSuivant(const QByteArray& table, int depuis, NomTable& nom)
{
    const int n = ChercherBalise(table, "<name>", depuis);
    if (n < 0)
        return false;
    nom.debut = n + 6;
    nom.fin = FinValeur(table, nom.debut);
    nom.longueur = qMin(nom.fin - nom.debut, 511);
    return true;
}

// Walks the `<name>` tags of a table of contents in order. For each name
// (at most 511 bytes retained) calls `visiter(nom, trouvee, adresse)`:
// `trouvee` tells whether an `<addr>` follows the name, `adresse` is its
// value (-1 when it is not a usable number). The walk goes on while
// `visiter` returns true, after the name, or after the address value when
// `apresAdresse` is set.
template <typename Visiteur>
void ParcourirTable(const QByteArray& table, Visiteur visiter, bool apresAdresse = false)
{
    int p = 0;
    NomTable lu;
    while (NomSuivant(table, p, lu)) {
        const int finNom = lu.fin;
        const QByteArray nom = table.mid(lu.debut, lu.longueur);
        const int a = ChercherBalise(table, "<addr>", finNom);
        const int finAdresse = a < 0 ? finNom : FinValeur(table, a + 6);
        const qint64 adresse = a < 0 ? -1 : Nombre(table, a + 6, finAdresse);
        if (!visiter(nom, a >= 0, adresse))
            return;
        p = apresAdresse ? finAdresse : finNom;
    }
}

// Whether no name stands twice in a table of `lignes` lines, compared as
// the readers compare them (their first 511 bytes). When one does,
// `premier` and `second` receive where its two occurrences begin in the
// table, in table order; the writer uses them to name the files.
bool NomsUniques(const QByteArray& table, int lignes, int* premier = nullptr, int* second = nullptr);

// Whether a dictionary's entry lies in a one-byte folder ("A/ABBA.html",
// "A/aaron.png"). A folder whose letter takes two bytes or more
// ("É/ÉDEN.html") is none.
inline bool DansDossierUnOctet(const QByteArray& nom)
{
    return nom.size() >= 2 && nom[1] == '/';
}

// Whether a dictionary's entry is one of its articles, which the
// dictionary lists: a page in a one-byte folder named as the window asks
// for an article, the folder, '/', the entry's name and ".html"
// ("A/ABBA.html"). A picture, a style sheet or an ".htm" page beside the
// articles ("A/aaron.png", "A/style.css", "A/ACTE.htm") is none: listed, it
// would show a name cut short that opens nothing; nor is a page one folder
// deeper ("A/sous/ADAM.html"), which no letter's list holds, as none holds
// a page at the root or in a folder of two bytes.
inline bool EstArticle(const QByteArray& nom)
{
    return DansDossierUnOctet(nom) && nom.size() >= 8 && nom.endsWith(".html") && nom.indexOf('/', 2) < 0;
}

// What keeps the bytes read as the entry `nom` from being what an entry of
// that name holds, as every reader checks them: a page or a style sheet
// (text, which never holds a NUL byte, where a picture may) holding a NUL
// byte, or a chapter of a Bible whose first chapter mark names another
// chapter than its name does (a chapter without a mark, or with a mark
// that is not a plain number, is taken as it is).
enum class DefautEntree { Aucun, OctetNul, AutreChapitre };
struct ExamenEntree {
    DefautEntree defaut = DefautEntree::Aucun;
    int position = -1;  // the first NUL byte
    int chapitre = 0;   // the chapter its name gives
    int marque = 0;     // the chapter its mark names
};
ExamenEntree ExaminerEntree(const QByteArray& nom, const QByteArray& octets, bool bible);

// Reads the table of contents of an open container, without the lines
// around it; null when there is none or it cannot be read, and when it is
// not where the trailer says, between "</files>\n<toc>\n" and
// "</toc>\n", or the container's head does not agree with it (the number
// of its entries, the root tag that also ends the file): bytes cut out of
// the container or written over its start. Null as well when it names one
// entry twice: the writer names each file once, and a name changed in
// place (ROM/008.html become ROM/009.html) would put one chapter under
// another's name and hide the chapter whose name it took. `adresse`, when
// given, receives the table's address, `type` the module type of the root
// tag (data::TypeModule).
QByteArray LireTable(QIODevice& appareil, qint64* adresse = nullptr, int* type = nullptr);

// Where the entry at `adresse` ends by the table: at the address of the
// next line's entry (`suivante`; 0 when no line follows, for the last
// entry, which ends where the table stands: `adresseTable` less the
// "</files>\n<toc>\n" before it); 0 when that does not lie after it.
qint64 FinEntree(qint64 adresse, qint64 suivante, qint64 adresseTable);

// The data of the entry at `adresse`, which the table says ends at `fin`:
// null unless an entry laid out as the writer lays it begins exactly there
// and ends exactly at `fin`.
QByteArray LireEntree(QIODevice& appareil, qint64 adresse, qint64 fin);

// Address of the first entry called `nom` in a table of contents already
// read; 0 when it is absent or its address is not usable.
qint64 AdresseDansTable(const QByteArray& table, const QByteArray& nom);

} // namespace lecture
