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
// A dictionary's entry list: its entries and their names as the list
// shows them, item by item.
struct ListeEntrees {
    QVector<EntreeDictionnaire> entrees;
    QStringList noms;
};
// The entries of the container names "A/ABBA.html" of a dictionary, in the
// dictionary order of their names (find::OrdreDictionnaire: a name before
// the longer names it begins, accents, case and signs after the letters;
// names alike in table order); a name too short to hold a folder and an
// entry is left out. The list is put in order once for a container: every
// later call (another window, a window switched to that dictionary, a
// desktop restored) gives it back as long as the container's table of
// contents is the same, and a dictionary compiled again, whatever its size
// and time, is put in order again.
ListeEntrees ListeDictionnaire(int dictionnaire);
QVector<EntreeDictionnaire> EntreesDictionnaire(int dictionnaire);

// The item of `noms` (a list's names, in its order) that a name typed in
// the entry line names: the name itself, case and all; else the first that
// it names with its apostrophes read alike (find::Apostrophes: "L'Agneau"
// names "L’Agneau"), then the same without case; else the first that it
// names without accents nor case (find::SansAccents: "eglise" names
// "Église", "ELIE" names "ÉLIE"). The whole name, never a longer one that
// begins with it; -1 when none.
int EntreeNommee(const QStringList& noms, const QString& tape);
// The first item of `noms` that begins with `tape`, case aside, as the
// entry line completes what is typed, but with the apostrophes read alike:
// "fils de l'h" begins "Fils de l’homme", which the line does not complete
// it to; -1 when none.
int EntreeCommencee(const QStringList& noms, const QString& tape);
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
