#include "conjugation/conjugaison.h"

#include "conjugation/modeles.h"
#include "conjugation/regles.h"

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

namespace conjugaison {

int ModeleSelonRegles(const std::vector<RegleVerbe>& regles, int longueurTerminaison, const QString& verbe)
{
    const int n = verbe.size();
    for (const RegleVerbe& regle : regles) {
        if (regle.garde == AuMoins ? n < regle.longueur : n != regle.longueur)
            continue;
        const int nombreLettres = regle.lettres.size();
        const int debut = n - longueurTerminaison - nombreLettres;
        if (debut < 0 || verbe.midRef(debut, nombreLettres) != regle.lettres)
            continue;
        if (regle.verbes.isEmpty() || regle.verbes.contains(verbe, Qt::CaseSensitive))
            return regle.modele;
    }
    return 0;
}

QString RadicalSelonModele(const QString& verbe, int modele)
{
    QString radical = verbe;
    radical.chop(InfinitifModele(modele).size());
    return radical;
}

int ModeleEtRadical(const std::vector<RegleVerbe>& regles, int longueurTerminaison, const QString& verbe,
                    int parDefaut, QString& radical)
{
    const int trouve = ModeleSelonRegles(regles, longueurTerminaison, verbe);
    const int modele = trouve != 0 ? trouve : parDefaut;
    radical = RadicalSelonModele(verbe, modele);
    return modele;
}

} // namespace conjugaison
