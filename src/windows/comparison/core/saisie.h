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

// The one reading of a typed reference, into the form the validation and
// the pages read: upper case (full Unicode: "é" gives "É"); the dashes
// "–", "—", "‐" and "−" read as '-'; blanks (the space and the no-break
// spaces) between two digits read as the chapter-verse separator
// ("3 16" is "3.16"), every other blank removed (other white space stays).
// The list is cut at ';' and its empty items left out. Each item may begin
// with a book of its own, written as typed when the book table takes it as
// it stands ("JEAN"), else as the code of the book that the usual French
// designation names ("Is", "Isaïe" and "Ésaie" give "ISA"); an item that
// begins with a number goes on in the book before. After the book, the
// usual English and French forms are read in ours: "3:16" and "3,16" are
// "3.16", the French list "3,16.18" is "3.16,18"; in each item whose first
// sign is '.', the commas stay a list of verses.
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
