#pragma once
// Pages of one entry of a reference work: a glossary entry of a version,
// a commentary or a library book, a dictionary entry, and the comment on
// one verse. Entries are filtered with every display option on, whatever
// the asking window hides, so that all their links work. A missing module
// or entry gives a page with its title and an empty body.

#include <QByteArray>
#include <QString>

namespace data {

bool AfficherGlossaire(int version, const QByteArray& entree, const QString& page);
bool AfficherGlossaireCommentaire(int commentaire, const QByteArray& entree, const QString& page);
bool AfficherGlossaireLivre(int livre, const QByteArray& entree, const QString& page);
// The container entry sousDossier + "/" + entree + ".html".
bool AfficherDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree,
                          const QString& page);
// `reference`: book code, chapter, '.', verse ("GEN1.1").
bool AfficherCommentaire(int commentaire, const QByteArray& reference, const QString& page);

} // namespace data
