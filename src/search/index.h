#pragma once
// Reader of the word index that a Bible container carries when it was
// compiled with its concordance: the word list (every word of the verse
// text with the codes of the verses that hold it) and its directory, which
// cuts the list into one block per first character.
//
// Verse code: four characters of the ordered alphabet "+", "/", "0"-"9",
// "A"-"Z", "a"-"z" (digit values 0 to 63) holding book × 65536 +
// chapter × 256 + verse, most significant digit first, so that codes sort in
// verse order.
//
// Every number read from a container is checked against the container's
// size: a range that does not lie inside the file reads as no range.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

namespace find {

// Address and size of the directory / of the word list, from the trailer in
// the last 512 bytes; both 0 when the container has none.
void AdresseIndex(QIODevice& conteneur, qint64& adresse, qint64& taille);
void AdresseMots(QIODevice& conteneur, qint64& adresse, qint64& taille);

// Every word of the word list in stored order, each cut to 255 bytes; from
// the container, or from word lines already read.
QStringList LectureMots(QIODevice& conteneur, qint64 adresse, qint64 taille);
QStringList LectureMots(const QByteArray& lignes);

// Every word of the word list with the number of verses that hold it (its
// whole codes), in stored order, each word cut to 255 bytes.
QList<QPair<QString, int>> LectureMotsComptes(QIODevice& conteneur, qint64 adresse, qint64 taille);
QList<QPair<QString, int>> LectureMotsComptes(const QByteArray& lignes);

// Given the directory's range: the range of the block of the first
// character of `mot`; 0 and 0 when there is none.
void AdresseMots(QIODevice& conteneur, qint64 adresseIndex, qint64 tailleIndex, const QString& mot, qint64& a,
                 qint64& s);

// Given a block's range: the codes of the entry whose word equals `mot`
// exactly; null when the block has no such entry.
QByteArray LectureReferencesMot(QIODevice& conteneur, qint64 adresse, qint64 taille, const QString& mot);

// Appends each whole 4-character code of `codes` whose book lies in
// premier..dernier; a shorter tail is ignored.
void SeparerLesReferences(const QByteArray& codes, int premier, int dernier, QStringList& sortie);

// The whole lookup of one word, given the directory's range.
void ReferencesMot(QIODevice& conteneur, const QString& mot, qint64 adresseIndex, qint64 tailleIndex, int premier,
                   int dernier, QStringList& sortie);

// Digit value of one code character (0 outside the alphabet).
int base64Inv(char c);
// Decodes the first four characters of `code` (fewer count as '+').
void DecoderVerset(const QByteArray& code, int& livre, int& chapitre, int& verset);
// Appends "GEN1.1"-form references for `codes`, in order; a code whose
// book, chapter or verse is 0, or whose book is none of the 74, gives none.
void ReferencesBase64(const QStringList& codes, QStringList& refs);

// A verse code packed as an unsigned number from its four bytes, first byte
// most significant, so that numbers compare as the codes' bytes do.
using CodeVerset = quint32;
CodeVerset Empaqueter(const char* code);
int ValeurCode(CodeVerset code);
// "GEN1.1", or an empty string for a code that names no verse.
QString Reference(CodeVerset code);

// The two sections of a container's word index, as its trailer places
// them and checked where they stand: the word list must run from
// "<words>\n<nb>…</nb>\n" to "</words>\n", the directory follow it at
// once from "<index>\n" to "</index>\n", and the trailer begin right
// after, as the compiler writes them. Bytes cut out of the container or
// written over it move or hide them: the index is then damaged, not absent.
struct SectionsIndex {
    bool presentes = false;  // the trailer names a word index
    bool conformes = false;  // and both sections stand where it says
    qint64 adresseMots = 0, tailleMots = 0;
    qint64 adresseIndex = 0, tailleIndex = 0;
    // The word lines: after the "<nb>" line, before "</words>\n".
    qint64 debutLignes = 0, finLignes = 0;
};
SectionsIndex LireSections(QIODevice& conteneur);

// Where the whole word lines ("<n>" word "</n><r>" codes "</r>\n") that
// follow each other from `debut` end in the `n` bytes of `octets`: the
// end of the last whole line, or -1 when a line is not one (a word with a
// line feed, codes that are not whole codes, bytes that are no line).
int FinLignes(const char* octets, int debut, int n);

// Whether the word list of sections found conforming is made of whole
// lines from end to end (read whole, as the concordance reads it);
// `lignes`, when given, receives them, for the concordance to list their
// words without reading the list again.
bool MotsConformes(QIODevice& conteneur, const SectionsIndex& sections, QByteArray* lignes = nullptr);

// Whether `codes`, the codes of one word, are what the compiler writes:
// whole codes of the alphabet in strictly rising order, each naming one of
// the 74 books and a chapter from 1 (its verse, up to 255, the search checks
// against the text when the book model lacks it).
bool CodesConformes(const QByteArray& codes);

// The chapters that the word index of a container names, from its word
// list read whole: flag book × 256 + chapter for every chapter of which a
// verse code stands in it. Empty when the container has no word index, or
// one that is not whole lines from end to end.
std::vector<bool> ChapitresIndexes(QIODevice& conteneur);

// The word index of one open container as one search reads it: the
// directory is read once and every block at most once, however many words
// are looked up. Every part of it that a lookup reads is checked: the two
// sections where the trailer puts them, each block inside the word list,
// made of whole lines of its letter, and the codes of the word found.
class IndexMots {
public:
    explicit IndexMots(QIODevice& conteneur);
    // False when the container has no word index, or a damaged one.
    bool Valide() const { return m_taille > 0; }
    // Whether a damaged index was met, at the start or by a lookup since:
    // what the lookups gave is then not to be trusted.
    bool Endommage() const { return m_endommage; }
    // Appends the codes of `mot` whose book lies in premier..dernier, in
    // index order. An empty word has none.
    void References(const QString& mot, int premier, int dernier, std::vector<CodeVerset>& codes);

private:
    // A block is read from its start only as far as a lookup needs; once a
    // second word is looked up in it, it is read whole and its words are
    // indexed.
    struct Bloc {
        qint64 adresse = 0;
        qint64 taille = 0;
        QByteArray lettre;  // its letter in UTF-8, which begins its first word
        QByteArray octets;  // the bytes read so far
        int verifie = 0;    // the end of the whole lines checked
        int recherches = 0;
        // First position after "<n>" + word for each distinct word, once the
        // block is read whole.
        QHash<QByteArray, int> entrees;
        bool indexe = false;
        bool Complet() const { return octets.size() >= taille; }
    };
    Bloc& BlocDe(char16_t initiale);
    // Reads the next part of the block and checks its whole lines; false
    // when nothing more comes. A block that ends otherwise than with a
    // whole line, or holds anything else, makes the index damaged.
    bool LireSuite(Bloc& bloc);
    void Endommager(Bloc& bloc);
    void Indexer(Bloc& bloc);
    // Position after the word of the first entry of `mot`, or -1.
    int ChercherEntree(Bloc& bloc, const QByteArray& mot);
    QByteArray CodesEntree(Bloc& bloc, int finMot);

    QIODevice& m_conteneur;
    SectionsIndex m_sections;
    qint64 m_adresse = 0;
    qint64 m_taille = 0;
    bool m_endommage = false;
    QByteArray m_repertoire;
    QHash<char16_t, Bloc> m_blocs;
};

} // namespace find
