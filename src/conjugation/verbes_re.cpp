// Which model an infinitive in -re follows, and its radical.
#include "conjugation/modeles_re.h"

#include <QStringList>

namespace {

// Verbs of one model within a rule's list.
struct Groupe {
    QStringList infinitifs;
    int modele;
};

// A rule is one of three kinds:
//  - a whole verb: the verb is that one infinitive;
//  - a list: the ending test holds and the verb is one of the listed
//    infinitives, each group with its model;
//  - an ending only: the ending test holds, whatever comes before it.
// The ending test holds when the letters stand just before the verb's final
// "re", which the dispatcher has already checked and which is never looked at.
struct Regle {
    enum Sorte { VerbeEntier, Liste, TerminaisonSeule };
    Sorte sorte;
    QString texte;             // the whole verb, or the letters of the test
    QVector<Groupe> groupes;   // the whole verb's model, or the list
    int modele;                // the model of an ending-only rule

    bool terminaisonPresente(const QString& verbe) const
    {
        const int n = verbe.size();
        const int m = texte.size();
        // Too short a verb would put the first letter before its start.
        if (n < m + 2)
            return false;
        for (int i = 0; i < m; ++i)
            if (verbe.at(n - m - 2 + i) != texte.at(i))
                return false;
        return true;
    }

    // The model this rule gives the verb, 0 when it does not hold.
    int modelePour(const QString& verbe) const
    {
        switch (sorte) {
        case VerbeEntier:
            return verbe == texte ? groupes.first().modele : 0;
        case TerminaisonSeule:
            return terminaisonPresente(verbe) ? modele : 0;
        case Liste:
            if (!terminaisonPresente(verbe))
                return 0;
            for (const Groupe& g : groupes)
                if (g.infinitifs.contains(verbe))
                    return g.modele;
            return 0;
        }
        return 0;
    }
};

Regle verbe(const char* infinitif, int modele)
{
    return {Regle::VerbeEntier, QString::fromUtf8(infinitif),
            {{{QString::fromUtf8(infinitif)}, modele}}, 0};
}

Regle liste(const char* lettres, std::initializer_list<Groupe> groupes)
{
    return {Regle::Liste, QString::fromUtf8(lettres), groupes, 0};
}

Regle terminaison(const char* lettres, int modele)
{
    return {Regle::TerminaisonSeule, QString::fromUtf8(lettres), {}, modele};
}

// The rules in the order they are tried; the first that holds decides.
// Long endings come first; no verb satisfies two rules, so the order never
// changes a result. Accented letters are precomposed and the
// hyphens are hyphen-minus: a verb typed otherwise is not recognised.
const QVector<Regle>& regles()
{
    static const QVector<Regle> table = {
        /*  1 */ verbe("repaître", 94),
        /*  2 */ verbe("recroître", 99),
        /*  3 */ verbe("circoncire", 118),
        /*  4 */ liste("prend", {
                {{"prendre", "apprendre", "comprendre", "déprendre", "désapprendre",
                  "entreprendre", "éprendre", "méprendre", "réapprendre", "reprendre",
                  "surprendre"}, 85}
            }),
        /*  5 */ liste("vainc", {{{"vaincre", "convaincre"}, 89}}),
        /*  6 */ verbe("croître", 98),
        /*  7 */ verbe("suffire", 119),
        /*  8 */ verbe("sourdre", 125),
        /*  9 */ liste("romp", {{{"rompre", "corrompre", "interrompre"}, 84}}),
        /* 10 */ liste("batt", {
                {{"battre", "abattre", "combattre", "contre-battre", "débattre", "ébattre",
                  "embattre", "rabattre", "rebattre"}, 86}
            }),
        /* 11 */ liste("mett", {
                {{"mettre", "admettre", "commettre", "compromettre", "démettre", "émettre",
                  "entremettre", "omettre", "permettre", "promettre", "réadmettre", "remettre",
                  "retransmettre", "soumettre", "transmettre"}, 87}
            }),
        /* 12 */ liste("plai", {{{"plaire", "complaire", "déplaire"}, 92}}),
        /* 13 */ liste("naît", {{{"naître", "renaître"}, 95}}),
        /* 14 */ verbe("paître", 96),
        /* 15 */ terminaison("croi", 100),
        /* 16 */ liste("coud", {{{"coudre", "découdre", "recoudre"}, 108}}),
        /* 17 */ liste("moud", {{{"moudre", "émoudre", "remoudre"}, 109}}),
        /* 18 */ liste("suiv", {{{"suivre", "ensuivre", "poursuivre"}, 110}}),
        /* 19 */ verbe("bruire", 124),
        /* 20 */ liste("ind", {
                {{"peindre", "dépeindre", "repeindre", "astreindre", "étreindre", "restreindre",
                  "atteindre", "aveindre", "ceindre", "enceindre", "empreindre", "épreindre",
                  "enfreindre", "feindre", "geindre", "teindre", "déteindre", "éteindre",
                  "reteindre", "joindre", "adjoindre", "conjoindre", "disjoindre", "enjoindre",
                  "rejoindre", "oindre", "poindre", "craindre", "contraindre", "plaindre"}, 88}
            }),
        /* 21 */ liste("rai", {
                {{"traire", "abstraire", "distraire", "extraire", "retraire", "soustraire",
                  "braire"}, 90}
            }),
        /* 22 */ liste("fai", {
                {{"faire", "contrefaire", "défaire", "forfaire", "malfaire", "méfaire",
                  "parfaire", "redéfaire", "refaire", "satisfaire", "surfaire"}, 91}
            }),
        /* 23 */ verbe("taire", 93),
        /* 24 */ liste("aît", {
                {{"connaître", "méconnaître", "reconnaître", "paraître", "apparaître",
                  "comparaître", "disparaître", "réapparaître", "recomparaître", "reparaître",
                  "transparaître"}, 94}
            }),
        /* 25 */ liste("oît", {{{"accroître", "décroître"}, 97}}),
        /* 26 */ liste("boi", {{{"boire", "emboire"}, 101}}),
        /* 27 */ verbe("clore", 102),
        /* 28 */ liste("clo", {{{"déclore", "éclore", "enclore", "forclore"}, 103}}),
        /* 29 */ liste("clu", {
                {{"conclure", "exclure", "reclure"}, 104},
                {{"inclure", "occlure"}, 105}
            }),
        /* 30 */ liste("oud", {{{"absoudre", "dissoudre"}, 106}, {{"résoudre"}, 107}}),
        /* 31 */ liste("viv", {{{"vivre", "revivre", "survivre"}, 111}}),
        /* 32 */ liste("cri", {
                {{"écrire", "circonscrire", "décrire", "inscrire", "prescrire", "proscrire",
                  "récrire", "réinscrire", "retranscrire", "souscrire", "transcrire"}, 117}
            }),
        /* 33 */ liste("lui", {{{"luire", "reluire", "entre-luire"}, 122}}),
        /* 34 */ verbe("frire", 120),
        /* 35 */ liste("nui", {{{"nuire", "entre-nuire"}, 123}}),
        /* 36 */ verbe("être", 82),
        /* 37 */ liste("li", {{{"lire", "élire", "réélire", "relire"}, 112}}),
        /* 38 */ liste("di", {
                {{"dire"}, 113},
                {{"contredire", "dédire", "interdire"}, 114},
                {{"maudire"}, 115},
                {{"médire", "prédire"}, 114},
                {{"redire"}, 113}
            }),
        /* 39 */ liste("ri", {{{"rire", "sourire"}, 116}}),
        /* 40 */ liste("fi", {{{"confire", "déconfire"}, 114}}),
        /* 41 */ liste("ui", {
                {{"cuire", "recuire", "conduire", "déduire", "éconduire", "enduire", "induire",
                  "introduire", "produire", "reconduire", "réduire", "réintroduire", "renduire",
                  "reproduire", "retraduire", "séduire", "traduire", "construire", "détruire",
                  "instruire", "reconstruire"}, 121}
            }),
        /* 42 */ liste("d", {
                {{"rendre", "défendre", "descendre", "condescendre", "redescendre", "fendre",
                  "pourfendre", "refendre", "pendre", "appendre", "dépendre", "rependre",
                  "suspendre", "tendre", "attendre", "détendre", "distendre", "entendre",
                  "étendre", "prétendre", "retendre", "sous-entendre", "sous-tendre", "vendre",
                  "mévendre", "revendre", "épandre", "répandre", "fondre", "confondre",
                  "morfondre", "parfondre", "refondre", "pondre", "répondre", "correspondre",
                  "tondre", "retondre", "perdre", "reperdre", "mordre", "démordre", "remordre",
                  "tordre", "détordre", "distordre", "retordre"}, 83}
            })
    };
    return table;
}

} // namespace

int NumeroVerbeRe(QString verbe, QString& radical)
{
    for (const Regle& regle : regles()) {
        const int modele = regle.modelePour(verbe);
        if (modele > 0) {
            radical = verbe.left(verbe.size() - InfinitifModeleRe(modele).size());
            return modele;
        }
    }
    radical = QString();
    return 0;
}

QVector<QPair<QString, int>> InfinitifsNommesRe()
{
    QVector<QPair<QString, int>> infinitifs;
    for (const Regle& regle : regles())
        for (const Groupe& g : regle.groupes)
            for (const QString& infinitif : g.infinitifs)
                infinitifs.append({infinitif, g.modele});
    return infinitifs;
}
