#pragma once
// Reference strings ("GEN1.1", "MAT3.12-15") and their validation.

#include <QByteArray>
#include <QString>

namespace data {

// Checks one single reference string (already upper-cased, without blanks).
// On failure shows exactly one message through outils::Message and returns
// false.
bool ValiditeReference(const QByteArray& reference);
inline bool ValiditeReference(const QString& reference) { return ValiditeReference(reference.toUtf8()); }
inline bool ValiditeReference(const char* reference) { return ValiditeReference(QByteArray(reference)); }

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
