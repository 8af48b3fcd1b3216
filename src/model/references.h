#pragma once
// Reference strings ("GEN1.1", "MAT3.12-15") and their validation.

#include <QByteArray>
#include <QList>
#include <QString>

namespace data {

// The refusal of a reference that names no book, as the reference field
// says it.
extern const char* const LivreIncorrect;

// Checks one single reference string (already upper-cased, without blanks).
// On failure shows exactly one message through outils::Message and returns
// false.
bool ValiditeReference(const QByteArray& reference);
inline bool ValiditeReference(const QString& reference) { return ValiditeReference(reference.toUtf8()); }
inline bool ValiditeReference(const char* reference) { return ValiditeReference(QByteArray(reference)); }

// A list of references ("JEAN3.16;5.1-3;ROMAINS5.8") cut at its ';': each
// part with the book it reads in. A part names its book itself when the
// bytes before its first digit hold more than digits and ".-," (ROMAINS5.8,
// 1CO13); else it goes on in the book of the part before (5.1-3). The part
// right after the first designation may be empty (the whole book); the
// empty parts after it (a ';' at the end or doubled) are left out.
struct PartieListe {
    QByteArray nomLivre;  // the designation the part reads in
    int livre = 0;        // its book, 0 when it names none
    QByteArray partie;    // the chapter-and-verse part, without ';'
    bool livrePropre = false;  // the part begins with its own designation
};
QList<PartieListe> PartiesListe(const QByteArray& references);

// The passages a reference part shows, in its order: one for each item of
// its verse list, the chapter before the first '.' joined to each ("3.16,18"
// gives "3.16" and "3.18", "3.16-18,20" gives "3.16-18" and "3.20"); a part
// without '.' (the whole book, a chapter, a chapter range) is one passage,
// itself. The page, its commentary form and the copy all read a part so.
QList<QByteArray> PassagesPartie(const QByteArray& partie);

// Checks every single reference of a list as the reference page reads it
// (each part, and each verse of a part's list "3.16,18"); the first one
// refused shows its message and gives false.
bool ValiditeReferences(const QByteArray& references);

// Whether `n` bytes at `s` are a reference of the plainest shapes, as the
// links of modules write them: a book's code and a chapter ("JHN3"), a
// verse, a range of verses or a list of both in one chapter ("JHN3.16",
// "1CO13.4-7", "MAT5.3,5-9"), or a passage from a verse to a verse of a
// later chapter ("JHN3.16-4.2"), its numbers written without a leading
// zero, that ValiditeReferences accepts: decided by a look-up in the
// versification tables, with no message shown. False for any other
// reference, sound or not, which ValiditeReferences alone can tell.
bool ReferenceSimple(const char* s, int n);

// The shape of a chapter-and-verse part (the bytes after the book part),
// decided by its '.' and '-' bytes, and its numbers as read: leading blanks,
// a sign, digits up to the first other byte, 0 without digits (values too
// large for an int stop at its bounds).
enum class FormeReference {
    Livre,           // empty: the whole book
    Chapitre,        // C
    Chapitres,       // C-C, or C- to the book's last chapter
    Verset,          // C.V
    Versets,         // C.V-V, or C.V- to the chapter's last verse
    Passage,         // C.V-C.V
    Incorrecte       // any other arrangement of '.' and '-'
};
struct PartieReference {
    FormeReference forme = FormeReference::Incorrecte;
    int nombres[4] = {0, 0, 0, 0};  // in the order they are written
    int compte = 0;                 // how many of them the shape has
    bool secondDonne = false;       // a dash is followed by at least one byte
};
PartieReference AnalyserPartieReference(const QByteArray& partie);

// For a one-chapter book whose text does not begin with "1.", returns "1."
// followed by the text, cut to 255 bytes; otherwise the text unchanged.
QByteArray LivreUnChapitre(int livre, const QByteArray& texte);

// The text without its complete four-byte verse markers "<v/>".
QByteArray SupprimerVSlash(const QByteArray& texte);

} // namespace data

// The book part of a reference string: the bytes before the first digit or
// ';' searched from the second byte on (the whole string if none).
QByteArray NomLivreReference(const QByteArray& reference);
