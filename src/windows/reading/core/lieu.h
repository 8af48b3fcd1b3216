#pragma once
// The place a selection dialog shows (book, chapter, verse) and where it
// goes when the reader picks another version: the same place when the
// version holds it, else the nearest one it holds, so that a change of
// version never sends the reader back to Genesis 1.

#include <QVector>

namespace lieu {

struct Lieu {
    int livre = 0;
    int chapitre = 1;
    int verset = 1;

    bool operator==(const Lieu& autre) const
    {
        return livre == autre.livre && chapitre == autre.chapitre && verset == autre.verset;
    }
    bool operator!=(const Lieu& autre) const { return !(*this == autre); }
};

// `livres`: the books a version holds, as data::LivresDisponibles gives
// them (element b is 0 for a book the version lacks; a missing element
// counts as held). A held book keeps the place, its chapter and verse
// brought within the book's versification. A book the version lacks gives
// way to the nearest book it holds in canonical order, the earlier one on
// a tie: an earlier book at its last chapter and verse, a later one at
// 1.1, the places nearest to the one left. No book (0 or out of the
// model) gives the first book held, at 1.1; a version that holds none
// gives book 0.
Lieu Proche(const QVector<int>& livres, const Lieu& lieu);

} // namespace lieu
