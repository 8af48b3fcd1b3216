// Choice of the conjugation model of the verbs in -oir.
#include "conjugation/conjugaison.h"
#include "conjugation/regles_ir.h"

namespace ir {

const std::vector<RegleVerbe>& ReglesVerbesOir()
{
    // Model, guard on the length, letters before "oir", verbs, radical.
    static const std::vector<RegleVerbe> regles = {
        {73, Exactement, 9, "", {"prévaloir"}, Premiers, 5},
        {64, AuMoins, 8, "pourv", {"pourvoir", "dépourvoir"}, SaufDerniers, 3},
        {70, AuMoins, 8, "pleuv", {"pleuvoir", "repleuvoir"}, SaufDerniers, 6},
        {77, Exactement, 8, "", {"surseoir"}, Premiers, 4},
        {63, Exactement, 7, "", {"prévoir"}, Premiers, 4},
        {67, Exactement, 7, "", {"pouvoir"}, Premiers, 1},
        {68, AuMoins, 7, "mouv", {"mouvoir"}, SaufDerniers, 6},
        {69, AuMoins, 7, "mouv", {"émouvoir", "promouvoir"}, SaufDerniers, 6},
        {71, Exactement, 7, "", {"falloir"}, SaufDerniers, 5},
        {74, Exactement, 7, "", {"vouloir"}, SaufDerniers, 6},
        {75, AuMoins, 7, "asse", {"asseoir", "rasseoir"}, SaufDerniers, 4},
        {79, Exactement, 7, "", {"déchoir"}, SaufDerniers, 3},
        {61, AuMoins, 7, "cev",
         {"recevoir", "apercevoir", "concevoir", "décevoir", "percevoir"}, SaufDerniers, 6},
        {65, AuMoins, 6, "sav", {"savoir", "resavoir"}, SaufDerniers, 5},
        {66, AuMoins, 6, "dev", {"devoir", "redevoir"}, SaufDerniers, 5},
        {72, AuMoins, 6, "val", {"valoir", "équivaloir", "revaloir"}, SaufDerniers, 4},
        {80, Exactement, 6, "", {"échoir"}, Premiers, 3},
        {81, Exactement, 5, "", {"avoir"}, Premiers, 0},
        {76, AuMoins, 5, "se", {"seoir", "messeoir"}, SaufDerniers, 4},
        {78, Exactement, 5, "", {"choir"}, SaufDerniers, 3},
        {62, AuMoins, 4, "v", {"voir", "entrevoir", "revoir"}, SaufDerniers, 3},
    };
    return regles;
}

} // namespace ir

int NumeroVerbeOir(QString verbe, QString& radical)
{
    // No default model: an unknown -oir word is searched as typed, so the
    // caller's radical is left as it was.
    return ir::AppliquerReglesVerbe(ir::ReglesVerbesOir(), 3, verbe, radical);
}
