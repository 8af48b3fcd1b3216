#pragma once
// French dictionary order, as the concordance lists its words and a
// dictionary its entries: the letters first, accents, case, blanks and
// signs ignored ("ébats" between "eaux" and "écaille", "Jean-Baptiste"
// before "Jeanne", "L'Éternel" among the "le…", as "LEternel"); between
// names of the same letters the accents decide, read from the end of the
// word as French dictionaries read them ("cote", "côte", "coté", "côté");
// then case, lower before upper; then the blanks and signs, a name before
// the same letters with a sign between them ("jean 3" before "jean3"). The
// apostrophes are one sign however they are written (see Apostrophes). "œ"
// and "æ" count as "oe" and "ae", just after them. Digits come before
// letters, and letters of other scripts after the Latin ones. The order
// depends on no locale of the system: the same words come in the same order
// on every machine.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace find {

// A key whose byte order is the dictionary order of the words (distinct
// words get distinct keys, none the beginning of another's).
QByteArray CleDictionnaire(const QString& mot);

// The positions of `mots` in dictionary order; words alike keep their
// order.
QVector<int> OrdreDictionnaire(const QStringList& mots);

// The word as the letters of its key read it: lower case, without its
// accents, "œ", "æ" and "ß" as two letters; blanks and signs stay, each
// apostrophe as the keyboard's ('). Two words alike but for their accents,
// case and apostrophes have the same.
QString SansAccents(const QString& mot);

// The apostrophe a name is written with: the keyboard's (' U+0027), the
// typographic one French typesetting uses (’ U+2019), the opening quote
// some keyboards and word processors give for it (‘ U+2018) and the
// modifier letter (ʼ U+02BC). The spacing accents ´ and ` are no
// apostrophes here: they are signs of their own, as in the order.
bool EstApostrophe(uint c);
// `mot` with each apostrophe written as the keyboard's ('), case and
// accents kept: "L’Agneau" and "L'Agneau" read alike.
QString Apostrophes(const QString& mot);

} // namespace find
