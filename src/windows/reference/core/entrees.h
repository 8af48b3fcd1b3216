#pragma once
// The positions of the entry windows: the verse of a commentary entry
// window, which steps verse by verse over the whole versification, and the
// entries of a dictionary entry window, named in its container by a
// one-byte folder, '/', the entry name and ".html".

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace entrees {

struct Position {
    int livre = 0;
    int chapitre = 1;
    int verset = 1;
};

// The verse of a commentary reference ("GEN12.3"): the book of its first
// three bytes (0 when they name none), the chapter between them and the
// last '.', the verse after it, each read as atoi reads. A chapter or a
// verse outside the book's versification becomes 1.
Position LireReference(const QByteArray& reference);
// "GEN12.3": book code, chapter, '.', verse.
QByteArray Reference(const Position& position);
// One verse back or on over the 74 books; unchanged at the first verse of
// Genesis and at the last verse of the last book.
Position Precedent(Position position);
Position Suivant(Position position);

// A dictionary's entries, as its entry list shows them.
struct EntreeDictionnaire {
    QByteArray repertoire;  // the folder ("A")
    QByteArray entree;      // the name without ".html" ("ABBA")
};
// The entries of the container names "A/ABBA.html" of a dictionary, in the
// dictionary order of their names (find::OrdreDictionnaire: a name before
// the longer names it begins, accents and case after the letters; names
// alike in table order); a name too short to hold a folder and an entry is
// left out.
QVector<EntreeDictionnaire> EntreesDictionnaire(int dictionnaire);
// The entry of one container name; false when the name is too short.
bool DecouperNom(const QByteArray& nom, EntreeDictionnaire& entree);

// The item k - 1 of a combo filled from an availability map (element k
// holds the catalog number of item k - 1) that shows `numero`; 0 when the
// map does not hold it.
int IndiceCarte(const QVector<int>& carte, int numero);
// The installed module just below or above `numero` in a map whose
// numbers rise with k: its k, or 0 when there is none.
int ModulePrecedent(const QVector<int>& carte, int numero);
int ModuleSuivant(const QVector<int>& carte, int numero);

} // namespace entrees
