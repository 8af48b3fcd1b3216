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
    // every reader takes where the web engine reads no tag: inside a
    // comment, a tag (an attribute's value), the text of an element whose
    // content the engine reads as text ("<script>", "<style>",
    // "<textarea>", "<title>"…, from its start tag to its end tag), or a
    // CDATA section of SVG or MathML; from `debut` to `fin` what holds it.
    enum Sorte { Forme, DansCommentaire, DansBalise, DansTexte, DansCdata } sorte = Forme;
    // Where the marker itself stands ("<v/>", or the other spelling).
    qint64 marqueur = 0;
};

// The number of verse markers "<v/>" of a chapter's text, as every reader
// counts them: their four bytes, wherever they stand. `autres`, when given,
// receives, in text order, the other tags named "v" in any case ("<v />",
// "<V/>", "<v>", with the "</v>" that follows it at once in "<v></v>",
// "< v/>" that the page shows as text) that the engine reads as tags, and
// every marker "<v/>" that it reads as no tag (AutreEcriture::Sorte), where
// the page shows no marker although the readers open a verse: the text is
// read once from its start as the engine's tokenizer reads it, every
// comment, tag and raw text to its end, so that whatever a comment or an
// attribute holds before a marker hides it as it hides it from the engine.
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
