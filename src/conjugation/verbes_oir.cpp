// Choice of the model of an infinitive in -oir.
#include "conjugation/conjugaison.h"
#include "conjugation/regles.h"

namespace conjugaison {

const std::vector<RegleVerbe>& ReglesVerbesOir()
{
    // Model, guard on the length, letters before "oir", verbs.
    static const std::vector<RegleVerbe> regles = {
        {73, Exactement, 9, "", {"prévaloir"}},
        {64, AuMoins, 8, "pourv", {"pourvoir", "dépourvoir"}},
        {70, AuMoins, 8, "pleuv", {"pleuvoir", "repleuvoir"}},
        {77, Exactement, 8, "", {"surseoir"}},
        {63, Exactement, 7, "", {"prévoir"}},
        {67, Exactement, 7, "", {"pouvoir"}},
        {68, AuMoins, 7, "mouv", {"mouvoir"}},
        {69, AuMoins, 7, "mouv", {"émouvoir", "promouvoir"}},
        {71, Exactement, 7, "", {"falloir"}},
        {74, Exactement, 7, "", {"vouloir"}},
        {75, AuMoins, 7, "asse", {"asseoir", "rasseoir"}},
        {79, Exactement, 7, "", {"déchoir"}},
        {61, AuMoins, 7, "cev",
         {"recevoir", "apercevoir", "concevoir", "décevoir", "percevoir"}},
        {65, AuMoins, 6, "sav", {"savoir", "resavoir"}},
        {66, AuMoins, 6, "dev", {"devoir", "redevoir"}},
        {72, AuMoins, 6, "val", {"valoir", "équivaloir", "revaloir"}},
        {80, Exactement, 6, "", {"échoir"}},
        {81, Exactement, 5, "", {"avoir"}},
        {76, AuMoins, 5, "se", {"seoir", "messeoir"}},
        {78, Exactement, 5, "", {"choir"}},
        {62, AuMoins, 4, "v", {"voir", "entrevoir", "revoir"}},
    };
    return regles;
}

} // namespace conjugaison

int NumeroVerbeOir(QString verbe, QString& radical)
{
    // No default model: an unknown -oir word is searched as typed, so the
    // caller's radical is left as it was.
    const int modele = conjugaison::ModeleSelonRegles(conjugaison::ReglesVerbesOir(), 3, verbe);
    if (modele != 0)
        radical = conjugaison::RadicalSelonModele(verbe, modele);
    return modele;
}
