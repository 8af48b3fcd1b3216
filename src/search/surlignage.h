#pragma once
// Highlighting of the found words in the verse text of the Bible result
// pages. A found word is written unchanged between
// "<font class='trouve'>" and "</font>", which the style sheet colours;
// everything else (tags, entities, words outside verse text) is copied as
// it stands.
//
// The input is the filtered module HTML of one verse (UTF-8). The result is
// at most `taille` bytes: a longer one is cut there, possibly inside a
// marker, a tag or a character.

#include <QByteArray>
#include <QStringList>
#include <QVector>

namespace find {

// Marks every verse-text word whose normal form (lower-cased, reduced to
// its word characters) equals one of `mots`; a list of one word ending in
// '*' marks the words that begin with the letters before it. An empty word
// of the list (a form a verb lacks) marks nothing. An elided word of the
// list ("l'homme", "l'hom*"; elisions.h) marks its parts where they stand
// glued by one apostrophe.
QByteArray MettreEnGras(const QByteArray& texte, const QStringList& mots, qint64 taille);

// Marks only the words of the occurrences of the phrase `mots`.
QByteArray MettreEnGrasPhraseExacte(const QByteArray& texte, const QStringList& mots, qint64 taille);

// Ordinals (from 1, over the verse-text words) of the words that make up
// the occurrences of the phrase, in increasing order, at most 256.
QVector<int> PositionsPhraseExacte(const QByteArray& texte, const QStringList& mots);

} // namespace find
