#pragma once
// French dictionary order of words, as the concordance lists them: letters
// first, accents ignored ("ébats" between "eaux" and "écaille"); between
// words of the same letters the accents decide, read from the end of the
// word as French dictionaries read them ("cote", "côte", "coté", "côté");
// then case, lower before upper; "œ" and "æ" count as "oe" and "ae", just
// after them. Blanks come before digits, digits before letters, and letters
// of other scripts after the Latin ones. The order depends on no locale of the system: the same
// words come in the same order on every machine.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace find {

// A key whose byte order is the dictionary order of the words (distinct
// words get distinct keys).
QByteArray CleDictionnaire(const QString& mot);

// The positions of `mots` in dictionary order.
QVector<int> OrdreDictionnaire(const QStringList& mots);

} // namespace find
