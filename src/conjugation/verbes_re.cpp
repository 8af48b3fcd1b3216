// Choice of the model of an infinitive in -re: 42 rules over the verbs they
// name, and every verb in -croire.
#include "conjugation/conjugaison.h"
#include "conjugation/regles.h"

namespace conjugaison {

// A rule that names a whole verb guards on its exact length and tests no
// letters; the others test the letters before the final "re". Rules 29, 30
// and 38 give their verbs several models and take one line per model. Long
// endings come first, and no verb satisfies two rules, so the order never
// changes a result. Accented letters are precomposed and the hyphens are
// hyphen-minus: a verb typed otherwise is not recognised.
const std::vector<RegleVerbe>& ReglesVerbesRe()
{
    // Model, guard on the length, letters before "re", verbs.
    static const std::vector<RegleVerbe> regles = {
        /*  1 */ {94, Exactement, 8, "", {"repaître"}},
        /*  2 */ {99, Exactement, 9, "", {"recroître"}},
        /*  3 */ {118, Exactement, 10, "", {"circoncire"}},
        /*  4 */ {85, AuMoins, 7, "prend",
         {"prendre", "apprendre", "comprendre", "déprendre", "désapprendre", "entreprendre", "éprendre",
          "méprendre", "réapprendre", "reprendre", "surprendre"}},
        /*  5 */ {89, AuMoins, 7, "vainc", {"vaincre", "convaincre"}},
        /*  6 */ {98, Exactement, 7, "", {"croître"}},
        /*  7 */ {119, Exactement, 7, "", {"suffire"}},
        /*  8 */ {125, Exactement, 7, "", {"sourdre"}},
        /*  9 */ {84, AuMoins, 6, "romp", {"rompre", "corrompre", "interrompre"}},
        /* 10 */ {86, AuMoins, 6, "batt",
         {"battre", "abattre", "combattre", "contre-battre", "débattre", "ébattre", "embattre",
          "rabattre", "rebattre"}},
        /* 11 */ {87, AuMoins, 6, "mett",
         {"mettre", "admettre", "commettre", "compromettre", "démettre", "émettre", "entremettre",
          "omettre", "permettre", "promettre", "réadmettre", "remettre", "retransmettre", "soumettre",
          "transmettre"}},
        /* 12 */ {92, AuMoins, 6, "plai", {"plaire", "complaire", "déplaire"}},
        /* 13 */ {95, AuMoins, 6, "naît", {"naître", "renaître"}},
        /* 14 */ {96, Exactement, 6, "", {"paître"}},
        /* 15 */ {100, AuMoins, 6, "croi", {}},
        /* 16 */ {108, AuMoins, 6, "coud", {"coudre", "découdre", "recoudre"}},
        /* 17 */ {109, AuMoins, 6, "moud", {"moudre", "émoudre", "remoudre"}},
        /* 18 */ {110, AuMoins, 6, "suiv", {"suivre", "ensuivre", "poursuivre"}},
        /* 19 */ {124, Exactement, 6, "", {"bruire"}},
        /* 20 */ {88, AuMoins, 5, "ind",
         {"peindre", "dépeindre", "repeindre", "astreindre", "étreindre", "restreindre", "atteindre",
          "aveindre", "ceindre", "enceindre", "empreindre", "épreindre", "enfreindre", "feindre",
          "geindre", "teindre", "déteindre", "éteindre", "reteindre", "joindre", "adjoindre",
          "conjoindre", "disjoindre", "enjoindre", "rejoindre", "oindre", "poindre", "craindre",
          "contraindre", "plaindre"}},
        /* 21 */ {90, AuMoins, 5, "rai",
         {"traire", "abstraire", "distraire", "extraire", "retraire", "soustraire", "braire"}},
        /* 22 */ {91, AuMoins, 5, "fai",
         {"faire", "contrefaire", "défaire", "forfaire", "malfaire", "méfaire", "parfaire", "redéfaire",
          "refaire", "satisfaire", "surfaire"}},
        /* 23 */ {93, Exactement, 5, "", {"taire"}},
        /* 24 */ {94, AuMoins, 5, "aît",
         {"connaître", "méconnaître", "reconnaître", "paraître", "apparaître", "comparaître",
          "disparaître", "réapparaître", "recomparaître", "reparaître", "transparaître"}},
        /* 25 */ {97, AuMoins, 5, "oît", {"accroître", "décroître"}},
        /* 26 */ {101, AuMoins, 5, "boi", {"boire", "emboire"}},
        /* 27 */ {102, Exactement, 5, "", {"clore"}},
        /* 28 */ {103, AuMoins, 5, "clo", {"déclore", "éclore", "enclore", "forclore"}},
        /* 29 */ {104, AuMoins, 5, "clu", {"conclure", "exclure", "reclure"}},
        /* 29 */ {105, AuMoins, 5, "clu", {"inclure", "occlure"}},
        /* 30 */ {106, AuMoins, 5, "oud", {"absoudre", "dissoudre"}},
        /* 30 */ {107, AuMoins, 5, "oud", {"résoudre"}},
        /* 31 */ {111, AuMoins, 5, "viv", {"vivre", "revivre", "survivre"}},
        /* 32 */ {117, AuMoins, 5, "cri",
         {"écrire", "circonscrire", "décrire", "inscrire", "prescrire", "proscrire", "récrire",
          "réinscrire", "retranscrire", "souscrire", "transcrire"}},
        /* 33 */ {122, AuMoins, 5, "lui", {"luire", "reluire", "entre-luire"}},
        /* 34 */ {120, Exactement, 5, "", {"frire"}},
        /* 35 */ {123, AuMoins, 5, "nui", {"nuire", "entre-nuire"}},
        /* 36 */ {82, Exactement, 4, "", {"être"}},
        /* 37 */ {112, AuMoins, 4, "li", {"lire", "élire", "réélire", "relire"}},
        /* 38 */ {113, AuMoins, 4, "di", {"dire"}},
        /* 38 */ {114, AuMoins, 4, "di", {"contredire", "dédire", "interdire"}},
        /* 38 */ {115, AuMoins, 4, "di", {"maudire"}},
        /* 38 */ {114, AuMoins, 4, "di", {"médire", "prédire"}},
        /* 38 */ {113, AuMoins, 4, "di", {"redire"}},
        /* 39 */ {116, AuMoins, 4, "ri", {"rire", "sourire"}},
        /* 40 */ {114, AuMoins, 4, "fi", {"confire", "déconfire"}},
        /* 41 */ {121, AuMoins, 4, "ui",
         {"cuire", "recuire", "conduire", "déduire", "éconduire", "enduire", "induire", "introduire",
          "produire", "reconduire", "réduire", "réintroduire", "renduire", "reproduire", "retraduire",
          "séduire", "traduire", "construire", "détruire", "instruire", "reconstruire"}},
        /* 42 */ {83, AuMoins, 3, "d",
         {"rendre", "défendre", "descendre", "condescendre", "redescendre", "fendre", "pourfendre",
          "refendre", "pendre", "appendre", "dépendre", "rependre", "suspendre", "tendre", "attendre",
          "détendre", "distendre", "entendre", "étendre", "prétendre", "retendre", "sous-entendre",
          "sous-tendre", "vendre", "mévendre", "revendre", "épandre", "répandre", "fondre", "confondre",
          "morfondre", "parfondre", "refondre", "pondre", "répondre", "correspondre", "tondre",
          "retondre", "perdre", "reperdre", "mordre", "démordre", "remordre", "tordre", "détordre",
          "distordre", "retordre"}},
    };
    // The table is built once, on the first call, and shared by every lookup. Several rows share
    // the same guard and letters, as the five "di" rows do, and each keeps its own list. "médire"
    // is in none of the first three lists and gets 114 from the fourth. A -dire word that no list
    // names goes on to rules 39 to 42, whose letters "ri", "fi", "ui" and "d" it does not end in,
    // so it gets model 0.
    return regles;
}

} // namespace conjugaison

// Tries the -re table with a two-character family ending. For "convaincre", the length 10 is at
// least 7 and the word less "re" ends in "vainc", which is listed, so the model is 89. The radical
// is the word less the length of model 89's slot 0, so appending that ending gives "convaincre"
// back. Rule 15 has no list, so every word of at least 6 units whose letters before "re" end in
// "croi", "croire" included, gets 100.
int NumeroVerbeRe(QString verbe, QString& radical)
{
    // Unlike the -ir and -ïr families, this family has no default model. A word that passes only
    // the letter test of rule 42, such as a -dre verb missing from its list, yields 0.
    const int modele = conjugaison::ModeleSelonRegles(conjugaison::ReglesVerbesRe(), 2, verbe);
    // An unknown -re word keeps no radical: the search looks for it alone.
    radical = modele != 0 ? conjugaison::RadicalSelonModele(verbe, modele) : QString();
    // The caller's radical is overwritten in both cases, whereas the -oir lookup leaves it alone
    // on 0. A result of 0 therefore always comes with an empty radical.
    return modele;
}
