// Choice of the model of an infinitive in -er: tests on the letters counted
// from the end of the word (letter 1 is the final r, letter 2 the e before
// it), then the regular model.
#include "conjugation/conjugaison.h"
#include "conjugation/regles.h"

namespace conjugaison {

const std::vector<RegleVerbe>& ReglesVerbesEr()
{
    // Model, guard on the length, letters before "er", verbs.
    static const std::vector<RegleVerbe> regles = {
        {38, AuMoins, 7, "envoy", {}},     // -envoyer
        {39, Exactement, 5, "all", {}},    // aller
        // Letters 5, 4, 3 from the end.
        {11, AuMoins, 6, "evr", {}},
        {12, AuMoins, 6, "ébr", {}},
        {14, AuMoins, 6, "éch", {}},
        {15, AuMoins, 6, "écr", {}},
        {17, AuMoins, 6, "égl", {}},
        {18, AuMoins, 6, "égn", {}},
        {19, AuMoins, 6, "égr", {}},
        {20, AuMoins, 6, "égu", {}},
        {25, AuMoins, 6, "équ", {}},
        {29, AuMoins, 6, "étr", {}},
        {30, AuMoins, 6, "évr", {}},
        // Letters 4, 3 from the end.
        {4, AuMoins, 5, "ec", {}},
        {5, AuMoins, 5, "em", {}},
        {6, AuMoins, 5, "en", {}},
        {7, AuMoins, 5, "ep", {}},
        {8, AuMoins, 5, "er", {}},
        {9, AuMoins, 5, "es", {}},
        {10, AuMoins, 5, "ev", {}},
        {13, AuMoins, 5, "éc", {}},
        {16, AuMoins, 5, "éd", {}},
        {21, AuMoins, 5, "él", {}},
        {22, AuMoins, 5, "ém", {}},
        {23, AuMoins, 5, "én", {}},
        {24, AuMoins, 5, "ép", {}},
        {26, AuMoins, 5, "ér", {}},
        {27, AuMoins, 5, "és", {}},
        {28, AuMoins, 5, "ét", {}},
        {31, AuMoins, 5, "éy", {}},
        // -eler and -eter: the stem e of the listed verbs becomes è, the
        // others double their l or t.
        {33, AuMoins, 5, "el",
         {"celer", "déceler", "receler", "ciseler", "écarteler", "démanteler", "encasteler", "geler",
          "harceler", "dégeler", "congeler", "surgeler", "marteler", "modeler", "peler"}},
        {32, AuMoins, 5, "el", {}},
        {35, AuMoins, 5, "et",
         {"acheter", "racheter", "bégueter", "corseter", "crocheter", "fileter", "fureter", "haleter"}},
        {34, AuMoins, 5, "et", {}},
        {36, AuMoins, 5, "ég", {}},
        // Letter 3 from the end; after -ger the g stays in the radical.
        {2, AuMoins, 4, "c", {}},
        {3, AuMoins, 4, "g", {}},
        {37, AuMoins, 4, "y", {}},
    };
    return regles;
}

} // namespace conjugaison

int NumeroVerbeEr(QString verbe, QString& radical)
{
    // Every other -er verb is conjugated like aimer.
    return conjugaison::ModeleEtRadical(conjugaison::ReglesVerbesEr(), 2, verbe, 1, radical);
}
