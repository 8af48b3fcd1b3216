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

#include "search/elisions.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

class QIODevice;

// A word list made ready once for every block of a book: what each entry
// compares, whether the list holds an elided entry, and the phrase word by
// word, so that a block's walk does no more than compare its words. The
// operations that take the list and its two arrays make it for their one
// block.
struct MotsLivre {
    struct Entree {
        QString texte;        // lower-case; a prefix without its '*'
        bool prefixe = false;
        bool elide = false;   // "l'homme": found by its parts (elisions)
        bool colle = false;   // in the phrase: a part glued to the word before
    };

    MotsLivre(const QStringList& mots, const QVector<bool>& prefixes, const QVector<int>& longueurs);

    QVector<Entree> entrees;  // the list's entries, in its order
    bool elidees = false;     // one of them is elided
    find::Elisions elisions;  // its elided entries, none found yet
    // The phrase word by word: an elided entry is its parts, each but the
    // first glued to the word before; the last part of an elided prefix
    // ("l'hom*") is the prefix.
    QVector<Entree> phrase;
    bool phraseCollee = false;  // a word of the phrase is glued
};

// Marks every word that matches an entry; returns the number of different
// words marked (lower-cased), however many there are, so that a block
// holding every one of 64 searched words is found by "Tous les mots".
// `occurrences` counts the marks.
int MettreEnGras(const QByteArray& bloc, const QStringList& mots, const QVector<bool>& prefixes,
                 const QVector<int>& longueurs, qint64 taille, QByteArray& resultat, int& occurrences);
int MettreEnGras(const QByteArray& bloc, const MotsLivre& mots, qint64 taille, QByteArray& resultat,
                 int& occurrences);

// Ordinals (from 1, over every word of the block) of the words that make up
// the occurrences of the phrase `mots`, every occurrence of the block.
QVector<int> PositionsPhraseExacte(const QByteArray& bloc, const QStringList& mots,
                                   const QVector<bool>& prefixes, const QVector<int>& longueurs);
QVector<int> PositionsPhraseExacte(const QByteArray& bloc, const MotsLivre& mots);

// Marks the occurrences of the phrase; returns how many were marked.
int MettreEnGrasPhraseExacte(const QByteArray& bloc, const QStringList& mots, const QVector<bool>& prefixes,
                             const QVector<int>& longueurs, qint64 taille, QByteArray& resultat);
int MettreEnGrasPhraseExacte(const QByteArray& bloc, const MotsLivre& mots, qint64 taille, QByteArray& resultat);

// Writes the heading of book page `page` ("Page d'index" for page 0).
void EcrireEnteteChapitre(int page, QIODevice& fichier);
