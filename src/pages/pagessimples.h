#pragma once
// Pages of one text: a chapter, a whole book, a verse, a verse found by a
// search and one page of a library book. Each composer reads the text,
// filters it by the window's display-option string, writes the page file
// resDir + "/" + page and tells whether the file now holds the new page.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace data {

// Writers: one complete page from a prepared text (null: no text).
bool EcrireFichierChapitre(const QString& page, const QByteArray& texte, int version, int livre, int chapitre);
bool EcrireFichierLivre(const QString& page, const QByteArray& texte, int version, int livre);
bool EcrireFichierVerset(const QString& page, const QByteArray& texte, int version, int livre, int chapitre,
                         int verset);
bool EcrireFichierVersetRecherche(const QString& page, const QByteArray& texte, int version, int livre,
                                  int chapitre, int verset);

// Composers. A chapter, book or verse that cannot be read still gives a
// page with its title and heading, and so does one read without text (an
// empty file, or all of it switched off), without the notice of absence;
// false only when the page file cannot be written.
bool AfficherChapitre(int version, int livre, int chapitre, const QByteArray& filtre, const QString& page);
bool AfficherLivre(int version, int livre, const QByteArray& filtre, const QString& page);
bool AfficherVerset(int version, int livre, int chapitre, int verset, const QByteArray& filtre,
                    const QString& page);
// A verse found by a search, the searched words highlighted (option 5, the
// exact phrase, highlights only the words of an occurrence of the phrase).
bool AfficherVerset(int version, int livre, int chapitre, int verset, int option, const QByteArray& filtre,
                    const QStringList& mots, const QString& page);
// Page `numeroPage` (0: the front page) of library book `livre`; written
// whole even when the page cannot be read.
bool AfficherChapitreLivre(int livre, int numeroPage, const QString& page);

} // namespace data

namespace pages {

// The searched words of one verse highlighted as the search option asks,
// in a result of at most 2 × the text's length + 1024 bytes.
QByteArray Surligner(const QByteArray& texte, const QStringList& mots, int option);

} // namespace pages
