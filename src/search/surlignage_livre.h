#pragma once
// Highlighting of the found words in one block of a library page (the search
// inside a library book). Unlike the Bible result pages these scan UTF-8
// bytes with a fixed list of separator bytes, know no zones (only tags and
// entities are skipped), let each listed word carry its own prefix flag,
// mark in orange-red and report what they found so that the caller can
// decide whether the block goes into the result page.
//
// A word list comes with two parallel arrays: `prefixes[m]` is true when
// entry m (lower-case, still ending in '*') is a prefix, and `longueurs[m]`
// is the number of UTF-16 units of a prefix entry that are compared (its
// length without the '*'). A missing array element counts as false or 0.
// An elided entry ("l'homme", "l'hom*"; search/elisions.h) finds its parts
// where they stand glued by one apostrophe, the last one a prefix when the
// entry is; each time is one occurrence.
//
// The result holds at most `taille` bytes: the highlighted block is cut
// there (possibly inside a marker or a character); the counts still include
// the words cut off.

#include <QByteArray>
#include <QStringList>
#include <QVector>

class QIODevice;

// Marks every word that matches an entry; returns the number of different
// words marked (lower-cased), however many there are, so that a block
// holding every one of 64 searched words is found by "Tous les mots".
// `occurrences` counts the marks.
int MettreEnGras(const QByteArray& bloc, const QStringList& mots, const QVector<bool>& prefixes,
                 const QVector<int>& longueurs, qint64 taille, QByteArray& resultat, int& occurrences);

// Ordinals (from 1, over every word of the block) of the words that make up
// the occurrences of the phrase `mots`, every occurrence of the block.
QVector<int> PositionsPhraseExacte(const QByteArray& bloc, const QStringList& mots,
                                   const QVector<bool>& prefixes, const QVector<int>& longueurs);

// Marks the occurrences of the phrase; returns how many were marked.
int MettreEnGrasPhraseExacte(const QByteArray& bloc, const QStringList& mots, const QVector<bool>& prefixes,
                             const QVector<int>& longueurs, qint64 taille, QByteArray& resultat);

// Writes the heading of book page `page` ("Page d'index" for page 0).
void EcrireEnteteChapitre(int page, QIODevice& fichier);
