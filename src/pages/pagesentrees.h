#pragma once
// Pages of one entry of a reference work: a glossary entry of a version,
// a commentary or a library book, a dictionary entry, and the comment on
// one verse. Entries are filtered with every display option on, whatever
// the asking window hides, so that all their links work. A missing module
// gives a page with its title and an empty body (its window says why); an
// entry the module does not hold says so on the page ("… ne contient pas
// l'entrée « H8700 »."), and so does a verse the commentary has nothing
// for, with the nearest verses it comments on.

#include <QByteArray>
#include <QString>

namespace data {

class Conteneur;

bool AfficherGlossaire(int version, const QByteArray& entree, const QString& page);
bool AfficherGlossaireCommentaire(int commentaire, const QByteArray& entree, const QString& page);
bool AfficherGlossaireLivre(int livre, const QByteArray& entree, const QString& page);
// The container entry sousDossier + "/" + entree + ".html".
bool AfficherDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree,
                          const QString& page);
// `reference`: book code, chapter, '.', verse ("GEN1.1").
bool AfficherCommentaire(int commentaire, const QByteArray& reference, const QString& page);

} // namespace data

namespace pages {

// A commentary entry's reference ("GEN12.3"): the book of its first three
// bytes, the chapter text from the fourth byte up to the last '.' (all of
// it without one) and the verse text after that '.'.
struct ReferenceEntree {
    int livre = 0;
    QByteArray chapitre;
    QByteArray verset;
    bool complete = false;  // a '.' follows the book code
};
ReferenceEntree DecouperReferenceEntree(const QByteArray& reference);
// The commentary's verse entry the reference names, marker included; null
// when the reference is not complete or the entry cannot be read.
QByteArray LireEntreeCommentaire(int commentaire, const ReferenceEntree& reference);
// The same from the commentary's container, opened already.
QByteArray LireEntreeCommentaire(data::Conteneur& conteneur, const ReferenceEntree& reference);

} // namespace pages
