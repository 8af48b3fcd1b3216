#pragma once
// Word search in a Bible version through its word index.
//
// Options: 1 any of the words, 2 all the words in one verse, 3 the first
// word and its French plural, 4 every conjugated form of the first word
// taken as a French infinitive, 5 the words as an exact phrase. A single
// word ending in '*' is a prefix search by a scan of the text. A word
// typed with an apostrophe ("l'homme", "l'hom*", "d'aimer") is one word,
// found where its parts stand glued by one apostrophe (elisions.h).
//
// Book ranges (GammeLivres): 1 Bible, 2 Old Testament with the
// deuterocanonical books, 3 Pentateuch, 4 historical books, 5 poetic books,
// 6 prophets, 7 deuterocanonical books, 8 New Testament, 9 Gospels, 10 Acts,
// 11 Paul's epistles, 12 Hebrews, 13 general epistles, 14 Revelation; any
// other number searches the 74 books.
//
// References are "GEN1.1" strings (book code, chapter, ".", verse), in
// verse order, each verse once.

#include "modules/lecteurs.h"

#include <QString>
#include <QStringList>

#include <QVector>

namespace find {

constexpr int MaximumMotsRecherche = 64;

// Cuts the typed text into words: word characters and '*' make words,
// marks are dropped, every other character separates. At most 64 words.
// One apostrophe (' ’ ‘) between a word and the next letters (or a '*')
// does not part them: the word is kept whole, its apostrophe written as
// the keyboard's ("l'homme", "l'hom*"; elisions.h).
QStringList DecouperMots(const QString& texte);
// Replaces `mots` with the 51 forms of the verb whose infinitive is its
// first word (an empty string for a form the verb lacks); false, `mots`
// unchanged, when the conjugator knows no such infinitive. The verb of an
// elided word is its last part, and its forms keep what is elided before
// it ("l'aimer" gives "l'aime", "l'aimait" …).
bool FormesDuVerbe(QStringList& mots);
// The plural of a typed word (pluriel.h), which both searches add to it:
// the plural of an elided word is that of its last part, what is elided
// before it kept ("d'homme" gives "d'hommes").
QString PlurielDuMot(const QString& mot);

// Searches `texte` in `version`. `mots` receives the words searched (after
// the plural and verb widening; the highlighting of the results uses them),
// `refs` the references found, appended. True when `refs` is not empty.
// The text "*" alone is refused with a message.
// A version whose container cannot be read (missing, empty, cut, or whose
// table of contents or word index is damaged) finds nothing, `refs` left
// as it was, and sets `illisible` when given: a hit read from a damaged
// index may name a verse that does not exist or another word's verses.
// A chapter that the search needs (the exact phrase and the prefix read
// the text) and that cannot be read out of a damaged container
// (data::ChapitreEndommage) may hide hits: the rest is searched, its hits
// given, and `endommage`, when given, receives the first such chapter
// (its `version` 0 when there was none), for the caller to name.
// A sound version compiled without its word index finds no word either,
// and sets `sansIndex` when given: its words are not said to be missing
// from it. The prefix search reads the text and needs no index.
// A code of the index that names a chapter or verse beyond the book model
// (a version with a numbering of its own) is kept only when the version's
// text holds that verse.
bool Rechercher(int version, const QString& texte, int option, int gamme, QStringList& mots, QStringList& refs,
                bool* illisible = nullptr, bool* sansIndex = nullptr, data::ChapitreIllisible* endommage = nullptr);
// What a word search says of a version compiled without its word index.
QString MessageSansIndex(int version);

// First and last book of a range.
void GammeLivres(int gamme, int& premier, int& dernier);

// From sorted codes: each code that stands `n` times in a row, once.
void EtReferences(const QStringList& codes, int n, QStringList& sortie);
// From sorted codes: each code once.
void OuReferences(const QStringList& codes, QStringList& sortie);

// Prefix search: `mot` ends in '*'; `refs` is emptied, then receives the
// verses of the range holding a verse-text word that begins with the
// letters before the '*' (case ignored, accents significant); an elided
// prefix ("l'hom*") asks for its article glued to such a word. `refs` is
// left as it was when the container or its table cannot be read:
// `illisible`, when given, is then set. A damaged chapter is left out, the
// first one given to `endommage` as Rechercher does.
void ReferencesJoker(int version, const QString& mot, int gamme, QStringList& refs, bool* illisible = nullptr,
                     data::ChapitreIllisible* endommage = nullptr);
// Scans the module HTML of one chapter of book `livre` (its code) for the
// prefix search word `mot`; appends one reference per verse with a hit.
void ReferencesChapitre(const QString& mot, const QByteArray& texte, const QString& livre, int chapitre,
                        QStringList& refs);

// Whether the verse `reference` of the container at `fichier` holds the
// words of `mots` one after the other in its verse text.
bool PhraseExacte(const QString& fichier, const QStringList& mots, const QString& reference);
// Appends to `sortie`, in order, the references that hold the phrase.
void PhraseExacte(const QString& fichier, const QStringList& mots, const QStringList& references,
                  QStringList& sortie);

// Why Concordance wrote nothing.
enum class EchecConcordance {
    Aucun,
    Module,     // the version's container cannot be opened (missing, no file)
    Endommage,  // it is there but damaged: no table of its own, or a word
                // index that is not whole
    SansIndex,  // a sound Bible compiled without its word index
    Ecriture,   // the page could not be written
};
// Writes resDir + "/" + page: every word of the version's index, numbered,
// each a link that searches it. False (nothing written) when the version
// has no word index or the page cannot be written; `echec`, when given,
// receives why.
bool Concordance(int version, const QString& page, EchecConcordance* echec = nullptr);
// The page itself, given the words.
QByteArray PageConcordance(int version, const QStringList& mots);
// Its title, "Concordance de « Darby (1885) »", which names its window.
QByteArray TitreConcordance(int version);
// What is said of a version compiled without its word index when its
// concordance is asked for.
QString MessageSansIndexConcordance(int version);

// Hits per book: `compte` becomes 74 counts, `compte[b - 1]` for book b
// (the form the histogram page takes), and the total.
void StatistiquesHistogramme(const QStringList& references, int& total, QVector<int>& compte);

} // namespace find
