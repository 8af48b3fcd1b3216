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

// For a one-chapter book whose text does not begin with "1.", returns "1."
// followed by the text, cut to 255 bytes; otherwise the text unchanged.
QByteArray LivreUnChapitre(int livre, const QByteArray& texte);

// The text without its complete four-byte verse markers "<v/>".
QByteArray SupprimerVSlash(const QByteArray& texte);

} // namespace data

// The book part of a reference string: the bytes before the first digit or
// ';' searched from the second byte on (the whole string if none).
QByteArray NomLivreReference(const QByteArray& reference);
