#pragma once
// What a page or a copy says of a place that the version does not hold: a
// book its catalog line leaves out (the Martin has no Tobit), or a book,
// chapter or verse that its module lacks (a New Testament begun with
// Romans, a chapter one verse short of the book model, a verse it lists
// without text: the readers give none for it, data::VersetSansTexte). A
// page that would otherwise show nothing but the heading of the place asked
// for says so in one sentence, and so does a part of a page that keeps its
// place under its heading (a reference part, a column of a comparison); a
// copy that would hold nothing is refused with the same words. A passage or
// a book that gives some text leaves its absent parts out without a word
// (a verse listed without text keeps its number there, as in its chapter).
// A chapter the module holds as an empty file is held, not absent: a page
// of it, or of a book, passage or reference part made of such chapters
// alone, shows its heading without text, and its copy has nothing to copy.
//
// A chapter that the module names but cannot read is damage, not absence:
// its readers put their own line in its place (data::LigneChapitreIllisible)
// and the copies are refused for it first.

#include <QByteArray>
#include <QString>

namespace data {
class Conteneur;
}

namespace pages {

// A place asked of a version, named as the page headings name it.
struct Lieu {
    enum Genre { Livre, Chapitre, Verset, Passage };
    Genre genre = Livre;
    int livre = 0;
    // "Matthieu", "Matthieu 5", "Romains 8.39", "Jude 3", "Romains 8.38-39",
    // "Matthieu 5–7" (UTF-8).
    QByteArray nom;
};

Lieu LieuLivre(int livre);
// A book of one chapter is named as the book.
Lieu LieuChapitre(int livre, int chapitre);
Lieu LieuVerset(int livre, int chapitre, int verset);
// One verse is a verse; the others are headed as the passage page heads
// them.
Lieu LieuPassage(int livre, int chapitre1, int verset1, int chapitre2, int verset2);
// A reference part (the bytes after its book: "", "5", "5-7", "5.3",
// "5.3-12", "5.3-6.2"), as the reference page heads it.
Lieu LieuReference(int livre, const QByteArray& partie);

// What stands at the place of a reference part whose book the version
// lacks, which would otherwise leave no trace on the page or in the copy:
// that the version has no such book, and which installed versions hold
// it. Empty when the version holds the book (as the catalog says: the
// dialogs grey out the same books). UTF-8 text.
QByteArray TexteLivreAbsent(int version, int livre);
// The same as a paragraph of a page; empty when the version holds the
// book.
QByteArray AvisLivreAbsent(int version, int livre);

// The sentence a page shows in the place of what the version does not
// hold, as markup for the inside of a paragraph or a cell: TexteLivreAbsent
// for a book its catalog line leaves out, else "La version « Martin
// (1744) » ne contient pas le verset « Romains 8.39 ».". Empty when the
// version's module cannot be opened (not installed, or without a table of
// its own): the window's line says that.
QByteArray TexteAbsence(int version, const Lieu& lieu);
// The same as a paragraph of a page; empty when TexteAbsence is.
QByteArray AvisAbsence(int version, const Lieu& lieu);

// What a commentary page says where commentary `commentaire` has nothing
// for the place asked, as markup for the inside of a paragraph or a cell:
// that it does not comment on verse `verset` of chapter `chapitre` of
// `livre` (with `verset` 0: on any verse of that chapter), and the nearest
// verses it comments on before and after, by which the reader finds it
// again ("Le commentaire « Scofield Reference Notes (1917) » ne commente
// pas le verset « Genèse 4.3 ». Verset commenté le plus proche avant :
// Genèse 4.2 ; après : Genèse 4.4."). A commentary that comments on no
// verse says so, and the Strong lexicon, whose articles go by Strong
// number, says what it holds and how its articles open (at once: it has no
// verse to look for). Empty when the commentary's module cannot be opened
// (the window's line says that) or the place is none of the book model.
// Each of these sentences reads the commentary's container: a page that
// has it open already hands it over (`conteneur`, opened on the
// commentary's file), else it is opened for the sentence.
QByteArray TexteCommentaireAbsent(int commentaire, int livre, int chapitre, int verset);
QByteArray TexteCommentaireAbsent(data::Conteneur& conteneur, int commentaire, int livre, int chapitre, int verset);
// The same as a paragraph of a page; empty when TexteCommentaireAbsent is.
QByteArray AvisCommentaireAbsent(int commentaire, int livre, int chapitre, int verset);
QByteArray AvisCommentaireAbsent(data::Conteneur& conteneur, int commentaire, int livre, int chapitre, int verset);
// The same sentence for the passage from verse `verset1` of `chapitre1` to
// verse `verset2` of `chapitre2` ("… ne commente aucun verset du passage
// « Genèse 13.1-18 ». …", a passage of one verse as that verse), with the
// nearest verses commented on before and after it.
QByteArray TexteCommentaireAbsentPassage(int commentaire, int livre, int chapitre1, int verset1, int chapitre2,
                                         int verset2);
QByteArray TexteCommentaireAbsentPassage(data::Conteneur& conteneur, int commentaire, int livre, int chapitre1,
                                         int verset1, int chapitre2, int verset2);
// The same for a reference part as the reference page reads it and heads
// it ("": the book, "13", "38-40", "13.5", "13.5-9", "13.5-14.2").
QByteArray TexteCommentaireAbsentReference(int commentaire, int livre, const QByteArray& partie);
QByteArray TexteCommentaireAbsentReference(data::Conteneur& conteneur, int commentaire, int livre,
                                           const QByteArray& partie);

// What a copy that would hold nothing says instead: "LA BIBLE « Martin
// (1744) » NE CONTIENT PAS LE VERSET « Romains 8.39 » !" (the book, for a
// book its catalog line leaves out), or that the version cannot be read
// when its module cannot be opened (data::MessageBibleIllisible).
QString MessageAbsence(int version, const Lieu& lieu);

} // namespace pages
