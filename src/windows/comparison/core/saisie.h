#pragma once
// A reference typed by the user, in the reference dialog or the main
// window's reference field, made ready for the validation and the
// reference window. Every cut falls between two characters, so that a
// reference cut inside "É" or "è" neither turns into invalid text nor
// draws a wrong message.

#include <QByteArray>
#include <QString>

namespace comparaison {

// Typed references are kept to 255 bytes of UTF-8, the reference of a
// reference window to 1023.
constexpr int OctetsSaisie = 255;
constexpr int OctetsReferenceFenetre = 1023;

// Upper case (full Unicode: "é" gives "É") without its blanks (U+0020;
// other white space stays): the form the validation reads. After the book,
// the usual English and French forms are read in ours: "3:16" and "3,16"
// are "3.16", the French list "3,16.18" is "3.16,18"; in each part between
// ';' whose first sign is '.', the commas stay a list of verses.
QString PreparerReference(const QString& texte);

// `texte` in UTF-8 cut to at most `octets` bytes, whole characters only.
QByteArray CouperSaisie(const QString& texte, int octets = OctetsSaisie);
QByteArray CouperSaisie(const QByteArray& texte, int octets = OctetsSaisie);

struct ReferenceSaisie {
    // What the current selection selectedReference keeps.
    QString selection;
    // The reference string the composer checks and the window shows.
    QByteArray reference;
    // The prepared text, whole: what the list of typed references gets.
    QString entiere;
};
// The reference dialog keeps the text as typed (case and blanks), the
// main window's field the prepared text.
ReferenceSaisie SaisieDialogue(const QString& texte);
ReferenceSaisie SaisieBarreOutils(const QString& texte);

} // namespace comparaison
