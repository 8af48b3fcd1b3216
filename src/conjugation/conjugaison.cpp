#include "conjugation/conjugaison.h"

// Only the last two or three code units choose the family; the word goes to
// the family rule as typed (no case folding, no normalisation), so a
// decomposed accent or a capital ending is simply not recognised.
int NumeroVerbe(QString verbe, QString& radical)
{
    const int n = verbe.size();
    // Checked before the length test: a four-letter -oir word is never an
    // -ir verb, even when the -oir rule does not know it.
    if (n >= 4 && verbe.at(n - 3) == u'o' && verbe.at(n - 2) == u'i' && verbe.at(n - 1) == u'r')
        return NumeroVerbeOir(verbe, radical);
    if (n < 3)
        return 0;
    const QChar avantDerniere = verbe.at(n - 2);
    const QChar derniere = verbe.at(n - 1);
    if (avantDerniere == u'e' && derniere == u'r')
        return NumeroVerbeEr(verbe, radical);
    if (avantDerniere == u'i' && derniere == u'r')
        return NumeroVerbeIr(verbe, radical);
    if (avantDerniere == u'ï' && derniere == u'r')
        return NumeroVerbeItr(verbe, radical);
    if (avantDerniere == u'r' && derniere == u'e')
        return NumeroVerbeRe(verbe, radical);
    return 0;
}

void ConjuguaisonsVerbe(int modele, FormesVerbe& formes)
{
    // 40, 41 and 48 are gaps in the numbering, not models.
    if (modele <= 0 || modele > 125 || modele == 40 || modele == 41 || modele == 48)
        return;
    if (modele <= 39)
        ConjugaisonModeleEr(modele, formes);
    else if (modele <= 81)
        ConjugaisonModeleIr(modele, formes);
    else
        ConjugaisonModeleRe(modele, formes);
}
