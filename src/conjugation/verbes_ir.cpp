// Choice of the model of an infinitive in -ir or -ïr.
#include "conjugation/conjugaison.h"
#include "conjugation/regles.h"

namespace conjugaison {

// Only the listed verbs leave the default: the guard and the letters only decide which list a word
// is compared with. For "endormir", the length 8 is at least 6 and the word less "ir" ends in
// "dorm", so it gets 53. For "finir", the word less "ir" is "fin", which ends in none of the
// tested letters, so no rule holds and the caller's default applies.
const std::vector<RegleVerbe>& ReglesVerbesIr()
{
    // Model, guard on the length, letters before "ir", verbs.
    static const std::vector<RegleVerbe> regles = {
        {49, AuMoins, 8, "cueill", {"cueillir", "accueillir", "recueillir"}},
        {52, AuMoins, 8, "bouill", {"bouillir", "débouillir", "rebouillir"}},
        {51, Exactement, 7, "", {"faillir"}},
        {50, AuMoins, 7, "aill", {"assaillir", "saillir", "tressaillir", "défaillir"}},
        {53, AuMoins, 6, "dorm", {"dormir", "endormir", "redormir", "rendormir"}},
        {54, AuMoins, 6, "cour",
         {"courir", "accourir", "concourir", "discourir", "encourir", "parcourir", "recourir",
          "secourir"}},
        {55, Exactement, 6, "", {"mourir"}},
        {56, AuMoins, 6, "serv", {"servir", "desservir", "resservir"}},
        {46, AuMoins, 5, "vêt", {"vêtir", "dévêtir", "revêtir"}},
        {58, Exactement, 5, "", {"gésir"}},
        {43, AuMoins, 5, "en",
         {"tenir", "abstenir", "appartenir", "contenir", "détenir", "entretenir", "maintenir",
          "obtenir", "retenir", "soutenir", "venir", "advenir", "circonvenir", "contrevenir",
          "convenir", "devenir", "disconvenir", "intervenir", "obvenir", "parvenir", "prévenir",
          "provenir", "redevenir", "ressouvenir", "revenir", "souvenir", "subvenir", "survenir"}},
        {44, AuMoins, 5, "ér",
         {"acquérir", "conquérir", "enquérir", "quérir", "reconquérir", "requérir"}},
        {47, AuMoins, 5, "vr",
         {"couvrir", "découvrir", "recouvrir", "ouvrir", "entrouvrir", "rentrouvrir", "rouvrir"}},
        {47, AuMoins, 5, "fr", {"offrir", "souffrir"}},
        {57, AuMoins, 4, "fu", {"fuir", "enfuir", "refuir"}},
        {45, AuMoins, 4, "t",
         {"sentir", "consentir", "pressentir", "ressentir", "mentir", "démentir", "partir",
          "départir", "repartir", "repentir", "sortir", "ressortir"}},
    };
    // The table is a function-local static built on the first call, so the returned reference
    // stays valid for the rest of the program.
    return regles;
}

// This table has one rule: "ouïr" alone, four UTF-16 code units with a precomposed ï, gets 60.
const std::vector<RegleVerbe>& ReglesVerbesItr()
{
    static const std::vector<RegleVerbe> regles = {
        {60, Exactement, 4, "", {"ouïr"}},
    };
    return regles;
}

} // namespace conjugaison

// The family ending "ir" is two characters long. Any -ir word that no rule names gets model 42,
// with the radical cut by the length of that model's ending.
int NumeroVerbeIr(QString verbe, QString& radical)
{
    // Every other -ir verb is conjugated like finir.
    return conjugaison::ModeleEtRadical(conjugaison::ReglesVerbesIr(), 2, verbe, 42, radical);
}

// "ïr" is also two code units long, so "ouïr" gets 60 from its rule while "haïr" and every other
// -ïr word fall to the default 59.
int NumeroVerbeItr(QString verbe, QString& radical)
{
    // Every other -ïr verb is conjugated like haïr.
    return conjugaison::ModeleEtRadical(conjugaison::ReglesVerbesItr(), 2, verbe, 59, radical);
}
