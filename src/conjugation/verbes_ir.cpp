// Choice of the conjugation model of the verbs in -ir and -ïr.
#include "conjugation/conjugaison.h"
#include "conjugation/regles_ir.h"

namespace ir {

const std::vector<RegleVerbe>& ReglesVerbesIr()
{
    // Model, guard on the length, letters before "ir", verbs, radical.
    static const std::vector<RegleVerbe> regles = {
        {49, AuMoins, 8, "cueill", {"cueillir", "accueillir", "recueillir"}, SaufDerniers, 2},
        {52, AuMoins, 8, "bouill", {"bouillir", "débouillir", "rebouillir"}, SaufDerniers, 5},
        {51, Exactement, 7, "", {"faillir"}, Premiers, 2},
        {50, AuMoins, 7, "aill", {"assaillir", "saillir", "tressaillir", "défaillir"}, SaufDerniers, 2},
        {53, AuMoins, 6, "dorm", {"dormir", "endormir", "redormir", "rendormir"}, SaufDerniers, 3},
        {54, AuMoins, 6, "cour",
         {"courir", "accourir", "concourir", "discourir", "encourir", "parcourir", "recourir",
          "secourir"},
         SaufDerniers, 2},
        {55, Exactement, 6, "", {"mourir"}, Premiers, 1},
        {56, AuMoins, 6, "serv", {"servir", "desservir", "resservir"}, SaufDerniers, 3},
        {46, AuMoins, 5, "vêt", {"vêtir", "dévêtir", "revêtir"}, SaufDerniers, 4},
        {58, Exactement, 5, "", {"gésir"}, Premiers, 1},
        {43, AuMoins, 5, "en",
         {"tenir", "abstenir", "appartenir", "contenir", "détenir", "entretenir", "maintenir",
          "obtenir", "retenir", "soutenir", "venir", "advenir", "circonvenir", "contrevenir",
          "convenir", "devenir", "disconvenir", "intervenir", "obvenir", "parvenir", "prévenir",
          "provenir", "redevenir", "ressouvenir", "revenir", "souvenir", "subvenir", "survenir"},
         SaufDerniers, 4},
        {44, AuMoins, 5, "ér",
         {"acquérir", "conquérir", "enquérir", "quérir", "reconquérir", "requérir"},
         SaufDerniers, 4},
        {47, AuMoins, 5, "vr",
         {"couvrir", "découvrir", "recouvrir", "ouvrir", "entrouvrir", "rentrouvrir", "rouvrir"},
         SaufDerniers, 3},
        {47, AuMoins, 5, "fr", {"offrir", "souffrir"}, SaufDerniers, 3},
        {57, AuMoins, 4, "fu", {"fuir", "enfuir", "refuir"}, SaufDerniers, 2},
        {45, AuMoins, 4, "t",
         {"sentir", "consentir", "pressentir", "ressentir", "mentir", "démentir", "partir",
          "départir", "repartir", "repentir", "sortir", "ressortir"},
         SaufDerniers, 3},
    };
    return regles;
}

const std::vector<RegleVerbe>& ReglesVerbesItr()
{
    static const std::vector<RegleVerbe> regles = {
        {60, Exactement, 4, "", {"ouïr"}, Premiers, 1},
    };
    return regles;
}

QString Retrancher(const QString& verbe, int k)
{
    QString radical = verbe;
    radical.chop(k);
    return radical;
}

int AppliquerReglesVerbe(const std::vector<RegleVerbe>& regles, int longueurTerminaison,
                         const QString& verbe, QString& radical)
{
    const int n = verbe.size();
    for (const RegleVerbe& regle : regles) {
        if (regle.garde == AuMoins ? n < regle.longueur : n != regle.longueur)
            continue;
        const int nombreLettres = regle.lettres.size();
        if (nombreLettres > 0) {
            const int debut = n - longueurTerminaison - nombreLettres;
            if (debut < 0 || verbe.midRef(debut, nombreLettres) != regle.lettres)
                continue;
        }
        if (!regle.verbes.contains(verbe, Qt::CaseSensitive))
            continue;
        radical = regle.coupe == Premiers ? verbe.left(regle.k)
                                                      : Retrancher(verbe, regle.k);
        return regle.modele;
    }
    return 0;
}

} // namespace ir

int NumeroVerbeIr(QString verbe, QString& radical)
{
    if (const int modele = ir::AppliquerReglesVerbe(ir::ReglesVerbesIr(), 2, verbe, radical))
        return modele;
    // Every other -ir verb is conjugated like finir.
    radical = ir::Retrancher(verbe, 2);
    return 42;
}

int NumeroVerbeItr(QString verbe, QString& radical)
{
    if (const int modele = ir::AppliquerReglesVerbe(ir::ReglesVerbesItr(), 2, verbe, radical))
        return modele;
    // Every other -ïr verb is conjugated like haïr.
    radical = ir::Retrancher(verbe, 2);
    return 59;
}
