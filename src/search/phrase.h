#pragma once
// Pieces of the exact-phrase filter that the search uses on a container it
// already holds open.

#include <QByteArray>
#include <QStringList>

namespace find {

class ChapitresConteneur;

// Whether the module HTML of one verse holds the words of `mots` one after
// the other in its verse text.
bool VersetContientPhrase(const QByteArray& verset, const QStringList& mots);
bool VersetContientPhrase(const char* verset, int taille, const QStringList& mots);
// The same for a verse of the container.
bool PhraseDansVerset(ChapitresConteneur& chapitres, const QStringList& mots, int livre, int chapitre, int verset);

} // namespace find
