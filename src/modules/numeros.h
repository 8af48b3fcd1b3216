#pragma once
// Where a Bible chapter sets its verse numbers: after their markers
// (`<v/><span class="vn">2</span>`, the headings of a verse between them
// or not), or ahead of them (`<span class="vn">2</span><v/>`), a layout as
// sound. A number belongs to the marker that opens its verse: the one
// before it in the first layout, the one right after it in the second. The
// compiler reads a chapter's verse numbers, and every reader the verse that
// a number opens, by these rules alone.
//
// A number stands against its marker as the page shows them side by side:
// blanks between them in any spelling the page reads as a no-break space
// ("&nbsp;", "&nbsp", "&NonBreakingSpace;", "&#160", U+00A0…), and the
// number inside an element that stays in the line (`<sup><span
// class="vn">2</span></sup><v/>`, `<b>`, `<i>`, `<font>`…).

#include <QByteArray>
#include <QVector>

namespace data {

// The first verse marker `<v/>` at `depuis` or after in `texte`; -1 when
// there is none.
qint64 MarqueurApres(const QByteArray& texte, qint64 depuis);

// Whether the chapter `texte` sets its verse numbers ahead of their
// markers. Told by its first verse number spans that stand against a
// marker (as above), on one side only (a verse without words, its number
// between two markers, says nothing): more of them ahead of a marker than
// after one.
bool NumerosAvantMarqueurs(const QByteArray& texte);

// One reading of a chapter's verse numbers, the one that the readers and
// the compiler share: its markers `<v/>` in their order, and for each, the
// number that the page sets by it in the chapter's layout, read once from
// start to end.
struct NumerosChapitre {
    bool avant = false;         // the numbers stand ahead of their markers
    QVector<qint64> marqueurs;  // where each marker stands
    QVector<int> numeros;       // the number each opens (0: none)
    QVector<qint64> spans;      // where that number's span stands (-1: none)
    // With `avant`: where what opens each marker's verse begins, ahead of
    // it (its number, the inline elements that hold it, a chapter mark
    // right ahead of them, with those that hold the mark); -1 when no
    // number stands right ahead of it.
    QVector<qint64> debuts;
    // Every verse number span of the chapter, in order, and whether a
    // marker takes it as its own.
    QVector<qint64> tous;
    QVector<bool> pris;

    // The rank (from 0) of the marker at `marqueur`; -1 when none stands
    // there.
    int Rang(qint64 marqueur) const;
    // The number the marker at `marqueur` opens (0: none); `position`
    // receives where its span stands (-1).
    int Ouvert(qint64 marqueur, qint64* position = nullptr) const;
};
NumerosChapitre LireNumeros(const QByteArray& texte);

} // namespace data
