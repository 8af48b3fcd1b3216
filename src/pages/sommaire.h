#pragma once
// The table of section titles of a version. Its module text marks the
// titles of sections with the headings h1, h2 and h3; a scan of every
// chapter of every book the version holds groups the titles that follow
// one another without a verse between them into one section and works out
// the verses each section covers. A title belongs to the verse whose
// marker it follows: the verse marker stands ahead of its verse's headings
// (a module that sets it after them is read so, see
// data::MarqueursEnTete). Titles after the words of a book's last verse
// (a colophon) open no section and end none. The result is either the summary
// page (book links, then per book one row per section with its titles by
// level and its range as a link) or the list of section ranges that the
// section-titles window steps through.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace data {

// Writes resDir + "/" + fenetre + ".html"; false when it cannot be written.
bool AfficherSommaireTitre(int version, int fenetre);
// Empties `liste`, then appends one reference string per section
// ("GEN1.1-25", "GEN1.26-2.3"), in book order.
void ListeReferencesTitres(int version, QStringList& liste);

// One title of a version: its text without tags, the level of its heading
// (1 to 3) and the reference of the section it opens, as the list above
// gives it.
struct TitreSection {
    QByteArray reference;
    int niveau = 1;
    QByteArray titre;
};
// Every title of the version in book order, a section's titles in the
// order they stand. `illisible`, when given, receives what keeps the
// version from being read whole (a damaged container, a chapter missing
// from a book it holds), empty when nothing does.
QVector<TitreSection> ListeTitres(int version, QString* illisible = nullptr);

// The table of links to the held books (`livres`: element b is 1 when
// the version holds book b), four to a row.
void EcrireTableLivres(QByteArray& page, const QVector<int>& livres);
// One row of the summary: the titles of the three levels and the range
// from (chapitre, verset) to the verse before (chapitreSuivant,
// versetSuivant), as ReferenceTitre ends it.
void EcrireLigneSommaire(QByteArray& page, const QByteArray& abreviation, const QByteArray& code, int livre,
                         int chapitre, int verset, int chapitreSuivant, int versetSuivant, const QByteArray& titres1,
                         const QByteArray& titres2, const QByteArray& titres3,
                         const QVector<bool>& tenus = QVector<bool>());
// A title's text without its tags (and without its note numbers).
QByteArray SupprimerTags(const QByteArray& source);
// The section range: book code and "C.V", "C.V-V" or "C.V-C.V", from
// (chapitre, verset) to the verse before (chapitreSuivant, versetSuivant).
// That verse is sought in the chapters of the book that the version holds
// (`tenus`, indexed by chapter; empty: every chapter of the book model):
// a section before a chapter the version lacks ends with the last chapter
// it holds before, as the book model counts its verses, and one with no
// verse before it in its book (titles ahead of the first verse of the
// first chapter the version holds, the next section opening at that verse)
// is its start alone ("EXO5.0"), never a range that ends in the book
// before. So is a section whose next title stands in the verse it starts
// in ("PRO24.23").
QByteArray ReferenceTitre(int livre, const QByteArray& code, int chapitre, int verset, int chapitreSuivant,
                          int versetSuivant, const QVector<bool>& tenus = QVector<bool>());
// A section range as a reference link or window reads it. A section that
// titles open ahead of their chapter's first verse starts at verse 0 in the
// list, which no reference accepts: when it runs to the end of a chapter it
// is read as whole chapters ("GEN39.0-23" gives "GEN39"), which keeps its
// titles on the page, else from verse 1. A section whose end, by the end
// rule, falls before its start or outside its book is read as its start.
QByteArray ReferenceSectionLue(const QByteArray& reference);

} // namespace data
