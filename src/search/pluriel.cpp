/*
 * Gives the French plural of a word from its UTF-8 bytes: `Pluriel` converts the word, and
 * `PlurielUtf8` checks whole-word exceptions and the last two bytes, adding "s" when no rule
 * matches.
 */
#include "search/pluriel.h"

#include <QByteArray>
#include <initializer_list>

namespace find {

namespace {

// Whole-word byte equality, so "Bijou" or "bijoux" match no entry.
bool UnDe(const QByteArray& mot, std::initializer_list<const char*> liste)
{
    for (const char* m : liste)
        if (mot == m)
            return true;
    return false;
}

QByteArray PlurielUtf8(const QByteArray& mot)
{
    const int n = mot.size();
    if (UnDe(mot, {"œil", "oeil"}))
        return "yeux";

    // A word too short for a byte reads '\0' there, which no case below matches.
    const char derniere = n > 0 ? mot.at(n - 1) : '\0';
    const char avant = n >= 2 ? mot.at(n - 2) : '\0';

    if (derniere == 'u' && n >= 2) {
        switch (avant) {
        case 'o':
            // Only the listed words take "x": "genou" gives "genoux", "trou" gives "trous".
            return mot + (UnDe(mot, {"bijou", "caillou", "chou", "genou", "hibou", "joujou", "pou"}) ? "x" : "s");
        case 'e':
            return mot + (UnDe(mot, {"pneu", "bleu"}) ? "s" : "x");
        case 'a':
            return mot + (mot == "landau" ? "s" : "x");
        default:
            return mot + "s";
        }
    }

    if (derniere == 'l' && n >= 2) {
        switch (avant) {
        case 'i':
            if (mot == "vieil")
                return "vieux";
            // Drops "il" for "ux": "travail" gives "trava" + "ux", "travaux"; an unlisted "détail"
            // gives "détails".
            if (n >= 3 && mot.at(n - 3) == 'a'
                && UnDe(mot, {"bail", "corail", "émail", "soupirail", "travail", "vantail", "vitrail"}))
                return mot.left(n - 2) + "ux";
            return mot + "s";
        case 'e':
            return mot == "ciel" ? QByteArray("cieux") : mot + "s";
        case 'a':
            if (UnDe(mot, {"aval", "bancal", "bal", "cal", "carnaval", "chacal", "fatal", "festival", "final",
                           "glacial", "idéal", "jovial", "natal", "naval", "pal", "récital", "régal"}))
                return mot + "s";
            // Drops the "l": "cheval" gives "cheva" + "ux", "chevaux".
            return mot.left(n - 1) + "ux";
        default:
            return mot + "s";
        }
    }

    return mot + "s";
}

} // namespace

QString Pluriel(const QString& mot)
{
    // Without this, the empty word would get "s".
    if (mot.isEmpty())
        return QString();
    return QString::fromUtf8(PlurielUtf8(mot.toUtf8()));
}

} // namespace find
