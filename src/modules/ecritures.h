#pragma once
// Spellings of markers. The readers take a verse marker by its four bytes
// "<v/>" and an entry marker by its opening bytes `<c v="` (entrees.h),
// every reader alike; a tag that an author or an editor writes otherwise
// ("<v />", "<V/>", "<c v='3'/>", "<C V="5"/>") looks like a marker and
// is none: its verse or entry would be read with the one before it.

#include <QByteArray>
#include <QVector>

namespace data {

// A tag that looks like a marker and is not written as one: its bytes in
// the text, and for an entry marker the number it gives (0 when none).
struct AutreEcriture {
    qint64 debut = 0;
    qint64 fin = 0;
    int numero = 0;
    // What it is: a tag in another spelling, or a verse marker "<v/>" that
    // every reader takes although a comment or a tag holds it (its
    // comment, its tag from `debut` to `fin`).
    enum Sorte { Forme, DansCommentaire, DansBalise } sorte = Forme;
};

// The number of verse markers "<v/>" of a chapter's text, as every reader
// counts them. `autres`, when given, receives the other tags named "v" in
// any case ("<v />", "<V/>", "<v>", with the "</v>" that follows it at once
// in "<v></v>", "< v/>" that the page shows as text), outside comments,
// and the markers "<v/>" that a comment or a tag holds, which the page
// does not show where the readers open their verse; in text order. Found
// from their letter,
// far rarer in module text than the '<' of its many tags, so that a whole
// Bible is gone through at memory speed.
int MarqueursVerset(const QByteArray& texte, QVector<AutreEcriture>* autres = nullptr);

// The tags of a commentary chapter's text that look like entry markers and
// are not written as the program writes them (MarqueurCanonique): the
// markers that the readers take in another spelling ("<c v="3">",
// "<c v="3"></c>", "<c v="3" / >"), and the tags named "c" with an
// attribute "v" that they do not take ("<c v='3'/>", "<c  v="3"/>",
// "<C V="3"/>"); outside comments, in text order.
QVector<AutreEcriture> AutresEcrituresEntree(const QByteArray& texte);

// The spelling as shown in a message: its bytes, a tab, a line feed, a
// carriage return or a form feed shown by its symbol ("␉", "␊", "␍",
// "␌"), so that the author sees what the file holds; cut after 40 bytes.
QByteArray EcritureAffichee(const QByteArray& texte, const AutreEcriture& e);

} // namespace data
