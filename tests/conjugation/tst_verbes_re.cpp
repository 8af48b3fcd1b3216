// Verbs in -re: the rules that pick a model and a radical, and the endings
// of models 82 to 125.
#include "conjugation/modeles.h"
#include "conjugation/regles.h"

#include <QSet>
#include <QtTest>

namespace {

// "2,4,18" or "3-5,18-23,48" -> the slots it names.
QList<int> listeCases(const QString& texte)
{
    // Splits the text on commas, dropping empty pieces, so an empty string gives an empty list. A
    // piece without a dash has the same first and last part and names one slot. A piece whose
    // first bound exceeds its last adds nothing. For example, "3-5,18-23,48" gives 3, 4, 5, then
    // 18 to 23, then 48, which is ten slots.
    QList<int> liste;
    for (const QString& morceau : texte.split(',', Qt::SkipEmptyParts)) {
        const QStringList bornes = morceau.split('-');
        const int debut = bornes.first().toInt();
        const int fin = bornes.last().toInt();
        for (int i = debut; i <= fin; ++i)
            liste.append(i);
    }
    return liste;
}

// Fills a fresh set of endings for one model and ignores the returned flag. For a number outside
// the family, numeroHorsFamille shows that ConjugaisonModeleRe leaves the slots as it found them,
// so the caller gets the default-constructed forms.
FormesVerbe remplies(int modele)
{
    FormesVerbe formes;
    ConjugaisonModeleRe(modele, formes);
    return formes;
}

// Decodes the literal explicitly as UTF-8, so accented infinitives and forms compare equal to the
// strings the rules hand back.
QString u(const char* texte) { return QString::fromUtf8(texte); }

} // namespace

// Each slot named x_data adds rows, and QtTest runs the matching slot x once for each row. The
// slots check the -re rule search on its own, its endings for each model, and the same answers
// reached through the general dispatchers NumeroVerbe and ConjuguaisonsVerbe.
class TestVerbesRe : public QObject {
    Q_OBJECT
private slots:
    void regles_data();
    void regles();
    void inconnus_data();
    void inconnus();
    void infinitifsNommes();
    void formes_data();
    void formes();
    void casesVides_data();
    void casesVides();
    void totalCasesVides();
    void formesDesDefectifs_data();
    void formesDesDefectifs();
    void remplissageEcraseTout();
    void numeroHorsFamille_data();
    void numeroHorsFamille();
    void fonctionsDesModeles();
    void parLeDispatcher_data();
    void parLeDispatcher();
    void inconnuParLeDispatcher();
};

void TestVerbesRe::regles_data()
{
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("modele");
    QTest::addColumn<QString>("radical");

    // One verb for each rule, in rule order, then the verbs that show where
    // one rule's ending test lets a verb through to a later rule.
    QTest::newRow("1 repaître") << u("repaître") << 94 << "rep";
    // The leading number of each row name is the rule's position, so a failing row points at the
    // rule it exercises.
    QTest::newRow("2 recroître") << u("recroître") << 99 << "recr";
    QTest::newRow("3 circoncire") << u("circoncire") << 118 << "circonc";
    QTest::newRow("4 apprendre") << u("apprendre") << 85 << "appr";
    QTest::newRow("5 convaincre") << u("convaincre") << 89 << "convain";
    QTest::newRow("6 croître") << u("croître") << 98 << "cr";
    QTest::newRow("7 suffire") << u("suffire") << 119 << "suff";
    // The radical "sour" means slot 0 of model 125 must be "dre", because the test joins the two
    // back into "sourdre".
    QTest::newRow("8 sourdre") << u("sourdre") << 125 << "sour";
    QTest::newRow("9 interrompre") << u("interrompre") << 84 << "interromp";
    // The cut keeps the hyphen in the radical: "contre-ba" plus slot 0 of model 86, which must
    // then be "ttre", rebuilds the infinitive.
    QTest::newRow("10 contre-battre") << u("contre-battre") << 86 << "contre-ba";
    QTest::newRow("11 promettre") << u("promettre") << 87 << "prom";
    QTest::newRow("12 déplaire") << u("déplaire") << 92 << u("dépl");
    QTest::newRow("13 renaître") << u("renaître") << 95 << "ren";
    QTest::newRow("14 paître") << u("paître") << 96 << "p";
    QTest::newRow("15 croire") << u("croire") << 100 << "cr";
    QTest::newRow("16 découdre") << u("découdre") << 108 << u("décou");
    QTest::newRow("17 émoudre") << u("émoudre") << 109 << u("émou");
    QTest::newRow("18 poursuivre") << u("poursuivre") << 110 << "poursui";
    QTest::newRow("19 bruire") << u("bruire") << 124 << "br";
    QTest::newRow("20 craindre") << u("craindre") << 88 << "cra";
    QTest::newRow("21 extraire") << u("extraire") << 90 << "extra";
    QTest::newRow("22 satisfaire") << u("satisfaire") << 91 << "satisf";
    QTest::newRow("23 taire") << u("taire") << 93 << "t";
    QTest::newRow("24 connaître") << u("connaître") << 94 << "conn";
    QTest::newRow("25 décroître") << u("décroître") << 97 << u("décr");
    QTest::newRow("26 emboire") << u("emboire") << 101 << "emb";
    QTest::newRow("27 clore") << u("clore") << 102 << "cl";
    QTest::newRow("28 éclore") << u("éclore") << 103 << u("écl");
    QTest::newRow("29 inclure") << u("inclure") << 105 << "incl";
    QTest::newRow("30 résoudre") << u("résoudre") << 107 << u("réso");
    QTest::newRow("31 survivre") << u("survivre") << 111 << "surv";
    QTest::newRow("32 réinscrire") << u("réinscrire") << 117 << u("réins");
    QTest::newRow("33 entre-luire") << u("entre-luire") << 122 << "entre-l";
    QTest::newRow("34 frire") << u("frire") << 120 << "fr";
    QTest::newRow("35 entre-nuire") << u("entre-nuire") << 123 << "entre-n";
    // être has an empty radical, so slot 0 of model 82 alone must spell the whole infinitive.
    QTest::newRow("36 être") << u("être") << 82 << "";
    QTest::newRow("37 réélire") << u("réélire") << 112 << u("réél");
    QTest::newRow("38 maudire") << u("maudire") << 115 << "maud";
    QTest::newRow("39 sourire") << u("sourire") << 116 << "sour";
    QTest::newRow("40 déconfire") << u("déconfire") << 114 << u("déconf");
    QTest::newRow("41 construire") << u("construire") << 121 << "constr";
    QTest::newRow("42 sous-entendre") << u("sous-entendre") << 83 << "sous-enten";

    // A list that holds groups of different models.
    QTest::newRow("conclure") << u("conclure") << 104 << "concl";
    QTest::newRow("dissoudre") << u("dissoudre") << 106 << "disso";
    QTest::newRow("dire") << u("dire") << 113 << "d";
    QTest::newRow("redire") << u("redire") << 113 << "red";
    QTest::newRow("interdire") << u("interdire") << 114 << "interd";
    QTest::newRow("prédire") << u("prédire") << 114 << u("préd");
    // Rule 13's ending test holds for these, its list does not.
    QTest::newRow("méconnaître") << u("méconnaître") << 94 << u("méconn");
    QTest::newRow("paraître") << u("paraître") << 94 << "par";
    // Any verb in -croire, named or not.
    QTest::newRow("accroire") << u("accroire") << 100 << "accr";
    QTest::newRow("mécroire") << u("mécroire") << 100 << u("mécr");
    // Every -dre verb passes rule 42's test; these are decided earlier.
    QTest::newRow("prendre") << u("prendre") << 85 << "pr";
    QTest::newRow("joindre") << u("joindre") << 88 << "jo";
    QTest::newRow("perdre") << u("perdre") << 83 << "per";
    // "cri" and "ri" both hold for écrire; "ri" holds for frire.
    QTest::newRow("écrire") << u("écrire") << 117 << u("é");
    QTest::newRow("rire") << u("rire") << 116 << "r";
    // The longest and the shortest radicals of rule 41.
    QTest::newRow("cuire") << u("cuire") << 121 << "c";
    QTest::newRow("reconstruire") << u("reconstruire") << 121 << "reconstr";
}

void TestVerbesRe::regles()
{
    QFETCH(QString, verbe);
    QFETCH(int, modele);
    QFETCH(QString, radical);

    // Seeding the output with leftover text proves that NumeroVerbeRe replaces the radical instead
    // of appending to it. The third check then ties the rule's cut to slot 0 of the model it
    // chose.
    QString obtenu = QStringLiteral("reste d'un appel précédent");
    QCOMPARE(NumeroVerbeRe(verbe, obtenu), modele);
    QCOMPARE(obtenu, radical);
    QCOMPARE(obtenu + remplies(modele)[0], verbe);
}

void TestVerbesRe::inconnus_data()
{
    QTest::addColumn<QString>("verbe");

    // The match is case-sensitive: a capital letter keeps a listed verb from being found.
    QTest::newRow("capital letter") << u("Prendre");
    QTest::newRow("upper case") << u("PRENDRE");
    // Passes the ending tests of rules 4 and 42 but is in neither list.
    QTest::newRow("s'éprendre") << u("s'éprendre");
    QTest::newRow("-dre not listed") << u("cendre");
    QTest::newRow("-ire not listed") << u("spire");
    QTest::newRow("-aire not listed") << u("glaire");
    // A decomposed spelling, a base letter followed by a combining accent, matches no rule; the
    // rules are not given a normalized form.
    QTest::newRow("combining circumflex") << u("conna\u0069\u0302tre");
    QTest::newRow("combining acute") << u("e\u0301crire");
    QTest::newRow("en dash") << u("contre\u2013battre");
    // Too short for the four letters of the croire test.
    QTest::newRow("roire") << u("roire");
    // Rule 42's letter is the first character: the test holds, no list does.
    QTest::newRow("dre") << u("dre");
    QTest::newRow("ire") << u("ire");
    QTest::newRow("re") << u("re");
    // A null string must also give 0 without any rule indexing past its end.
    QTest::newRow("empty") << QString();
    // Ends like connaître, yet no list names it.
    QTest::newRow("not an infinitive") << u("maître");
}

void TestVerbesRe::inconnus()
{
    QFETCH(QString, verbe);

    // Unlike the -oir search, which leaves an unknown verb's radical as it was, NumeroVerbeRe
    // empties the radical whenever it returns 0.
    QString radical = QStringLiteral("texte d'avant");
    QCOMPARE(NumeroVerbeRe(verbe, radical), 0);
    QVERIFY(radical.isEmpty());
}

void TestVerbesRe::infinitifsNommes()
{
    // Every infinitive that the rules name, with its model; the -croire
    // verbs are known by their ending alone.
    QVector<QPair<QString, int>> infinitifs;
    for (const conjugaison::RegleVerbe& regle : conjugaison::ReglesVerbesRe())
        for (const QString& infinitif : regle.verbes)
            infinitifs.append({infinitif, regle.modele});
    // The count pins the total size of the -re lists, so adding or removing an infinitive means
    // updating 244 here.
    QCOMPARE(infinitifs.size(), 244);

    QSet<QString> vus;
    // Model 100 is seeded because its -croire verbs appear in no list, and the check at 404 keeps
    // any list from naming one.
    QSet<int> modeles{100};  // the model of the -croire verbs, named by ending
    for (const auto& [verbe, modele] : infinitifs) {
        QVERIFY2(!vus.contains(verbe), qPrintable(verbe + " named twice"));
        vus.insert(verbe);
        QVERIFY2(!verbe.endsWith(QLatin1String("croire")), qPrintable(verbe));
        modeles.insert(modele);

        // An earlier rule must not catch a verb that a later one names, and
        // the radical must give the infinitive back with slot 0.
        QString radical;
        // Each named verb must come back through its own rule. If an earlier rule caught it, the
        // model compared here would differ.
        QCOMPARE(NumeroVerbeRe(verbe, radical), modele);
        QCOMPARE(radical + remplies(modele)[0], verbe);

        // The dispatcher hands the verb over and its answer back unchanged.
        QString radicalDispatche;
        // A fresh, empty radical is used so that the equality with the direct search's radical
        // means something.
        QCOMPARE(NumeroVerbe(verbe, radicalDispatche), modele);
        QCOMPARE(radicalDispatche, radical);
    }
    // Every model from PremierModeleRe to DernierModeleRe must be chosen by at least one named
    // verb or by the -croire ending. A model that no rule can reach fails here.
    for (int m = PremierModeleRe; m <= DernierModeleRe; ++m)
        QVERIFY2(modeles.contains(m), qPrintable(QString::number(m) + " is reached by no verb"));
}

// numeros uses the listeCases syntax, and every slot it names must give forme once the radical is
// prefixed. The rows show the slot layout. Slot 0 is the infinitive, 1 the present participle and
// 2 to 5 the past participle in its four agreements. The present runs 6 to 11 (suis, est), the
// imperfect 12 to 17 and the simple past 18 to 23. The future runs 24 to 29, the present
// subjunctive 30 to 35, the imperfect subjunctive 36 to 41, the conditional 42 to 47 and the
// imperative 48 to 50.
void TestVerbesRe::formes_data()
{
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QString>("numeros");
    QTest::addColumn<QString>("forme");

    QTest::newRow("être suis") << u("être") << "6" << "suis";
    QTest::newRow("être été") << u("être") << "2" << u("été");
    QTest::newRow("être fus") << u("être") << "18,19" << "fus";
    QTest::newRow("être sois") << u("être") << "30,31,48" << "sois";
    QTest::newRow("apprendre appris") << u("apprendre") << "2,4,18" << "appris";
    QTest::newRow("apprendre apprennent") << u("apprendre") << "11,35" << "apprennent";
    QTest::newRow("apprendre apprîmes") << u("apprendre") << "21" << u("apprîmes");
    QTest::newRow("interrompre interrompt") << u("interrompre") << "8" << "interrompt";
    QTest::newRow("perdre perd") << u("perdre") << "8" << "perd";
    QTest::newRow("joindre joint") << u("joindre") << "2,8" << "joint";
    QTest::newRow("joindre joignons") << u("joindre") << "9,49" << "joignons";
    QTest::newRow("craindre craigne") << u("craindre") << "30" << "craigne";
    QTest::newRow("vaincre vainc") << u("vaincre") << "8" << "vainc";
    QTest::newRow("vaincre vainquons") << u("vaincre") << "9,49" << "vainquons";
    QTest::newRow("vaincre vaincrai") << u("vaincre") << "24" << "vaincrai";
    QTest::newRow("convaincre convaincu") << u("convaincre") << "2" << "convaincu";
    QTest::newRow("traire trais") << u("traire") << "6,7" << "trais";
    QTest::newRow("satisfaire satisfaites") << u("satisfaire") << "5,10,50" << "satisfaites";
    QTest::newRow("satisfaire satisfont") << u("satisfaire") << "11" << "satisfont";
    QTest::newRow("satisfaire satisferai") << u("satisfaire") << "24" << "satisferai";
    QTest::newRow("plaire plu") << u("plaire") << "2" << "plu";
    QTest::newRow("plaire plaît") << u("plaire") << "8" << u("plaît");
    QTest::newRow("taire tait") << u("taire") << "8" << "tait";
    QTest::newRow("taire tues") << u("taire") << "5" << "tues";
    QTest::newRow("paraître paraît") << u("paraître") << "8" << u("paraît");
    QTest::newRow("paraître parus") << u("paraître") << "4,18,19" << "parus";
    QTest::newRow("paraître paraîtrons") << u("paraître") << "27" << u("paraîtrons");
    QTest::newRow("naître né") << u("naître") << "2" << u("né");
    QTest::newRow("naître naquit") << u("naître") << "20" << "naquit";
    QTest::newRow("naître naquît") << u("naître") << "38" << u("naquît");
    QTest::newRow("renaître renaquis") << u("renaître") << "18" << "renaquis";
    QTest::newRow("paître paît") << u("paître") << "8" << u("paît");
    QTest::newRow("paître paissons") << u("paître") << "9,49" << "paissons";
    QTest::newRow("paître paîtrai") << u("paître") << "24" << u("paîtrai");
    QTest::newRow("accroître accru") << u("accroître") << "2" << "accru";
    QTest::newRow("accroître accrue") << u("accroître") << "3" << "accrue";
    QTest::newRow("accroître accroît") << u("accroître") << "8" << u("accroît");
    QTest::newRow("accroître accrurent") << u("accroître") << "23" << "accrurent";
    QTest::newRow("décroître décrois") << u("décroître") << "6,7,48" << u("décrois");
    QTest::newRow("croître crû") << u("croître") << "2" << u("crû");
    QTest::newRow("croître crue") << u("croître") << "3" << "crue";
    QTest::newRow("croître croîs") << u("croître") << "6" << u("croîs");
    QTest::newRow("croître crûs") << u("croître") << "18" << u("crûs");
    QTest::newRow("croître crûrent") << u("croître") << "23" << u("crûrent");
    QTest::newRow("croire cru") << u("croire") << "2" << "cru";
    QTest::newRow("croire crue") << u("croire") << "3" << "crue";
    QTest::newRow("croire crois") << u("croire") << "6" << "crois";
    QTest::newRow("croire crus") << u("croire") << "18" << "crus";
    QTest::newRow("croire crurent") << u("croire") << "23" << "crurent";
    QTest::newRow("croire croyant") << u("croire") << "1" << "croyant";
    QTest::newRow("croire croient") << u("croire") << "11,35" << "croient";
    QTest::newRow("croire croie") << u("croire") << "30,32" << "croie";
    QTest::newRow("accroire accroyant") << u("accroire") << "1" << "accroyant";
    QTest::newRow("recroître recrû") << u("recroître") << "2" << u("recrû");
    QTest::newRow("recroître recrois") << u("recroître") << "6,7,48" << "recrois";
    QTest::newRow("boire buvant") << u("boire") << "1" << "buvant";
    QTest::newRow("boire bu") << u("boire") << "2" << "bu";
    QTest::newRow("boire boivent") << u("boire") << "11,35" << "boivent";
    QTest::newRow("boire boive") << u("boire") << "30,32" << "boive";
    QTest::newRow("emboire embuvons") << u("emboire") << "9,49" << "embuvons";
    QTest::newRow("clore clôt") << u("clore") << "8" << u("clôt");
    QTest::newRow("clore clorai") << u("clore") << "24" << "clorai";
    QTest::newRow("clore clos") << u("clore") << "48" << "clos";
    QTest::newRow("éclore éclot") << u("éclore") << "8" << u("éclot");
    QTest::newRow("éclore éclosons") << u("éclore") << "9,49" << u("éclosons");
    QTest::newRow("enclore enclot") << u("enclore") << "8" << "enclot";
    QTest::newRow("conclure conclu") << u("conclure") << "2" << "conclu";
    QTest::newRow("conclure conclûmes") << u("conclure") << "21" << u("conclûmes");
    QTest::newRow("conclure conclût") << u("conclure") << "38" << u("conclût");
    QTest::newRow("inclure inclus") << u("inclure") << "2" << "inclus";
    QTest::newRow("inclure incluse") << u("inclure") << "3" << "incluse";
    QTest::newRow("absoudre absolvant") << u("absoudre") << "1" << "absolvant";
    QTest::newRow("absoudre absous") << u("absoudre") << "2" << "absous";
    QTest::newRow("absoudre absoute") << u("absoudre") << "3" << "absoute";
    QTest::newRow("absoudre absout") << u("absoudre") << "8" << "absout";
    QTest::newRow("dissoudre dissoutes") << u("dissoudre") << "5" << "dissoutes";
    QTest::newRow("résoudre résolu") << u("résoudre") << "2" << u("résolu");
    QTest::newRow("résoudre résous") << u("résoudre") << "6" << u("résous");
    QTest::newRow("résoudre résolvons") << u("résoudre") << "9" << u("résolvons");
    QTest::newRow("résoudre résolût") << u("résoudre") << "38" << u("résolût");
    QTest::newRow("coudre couds") << u("coudre") << "6,7,48" << "couds";
    QTest::newRow("découdre découd") << u("découdre") << "8" << u("découd");
    QTest::newRow("découdre décousu") << u("découdre") << "2" << u("décousu");
    QTest::newRow("découdre découdrai") << u("découdre") << "24" << u("découdrai");
    QTest::newRow("émoudre émoulu") << u("émoudre") << "2" << u("émoulu");
    QTest::newRow("émoudre émoulons") << u("émoudre") << "9" << u("émoulons");
    QTest::newRow("poursuivre poursuis") << u("poursuivre") << "6" << "poursuis";
    QTest::newRow("poursuivre poursuit") << u("poursuivre") << "8" << "poursuit";
    QTest::newRow("poursuivre poursuivi") << u("poursuivre") << "2" << "poursuivi";
    QTest::newRow("survivre survécu") << u("survivre") << "2" << u("survécu");
    QTest::newRow("survivre survécut") << u("survivre") << "20" << u("survécut");
    QTest::newRow("survivre survivrai") << u("survivre") << "24" << "survivrai";
    QTest::newRow("réélire réélu") << u("réélire") << "2" << u("réélu");
    QTest::newRow("réélire réélûmes") << u("réélire") << "21" << u("réélûmes");
    QTest::newRow("redire redites") << u("redire") << "10,50" << "redites";
    QTest::newRow("redire redit") << u("redire") << "2" << "redit";
    QTest::newRow("interdire interdisez") << u("interdire") << "10,50" << "interdisez";
    QTest::newRow("interdire interdites") << u("interdire") << "5" << "interdites";
    QTest::newRow("maudire maudissant") << u("maudire") << "1" << "maudissant";
    QTest::newRow("maudire maudissons") << u("maudire") << "9" << "maudissons";
    QTest::newRow("maudire maudit") << u("maudire") << "2" << "maudit";
    QTest::newRow("sourire souriions") << u("sourire") << "15,33" << "souriions";
    QTest::newRow("sourire souri") << u("sourire") << "2" << "souri";
    QTest::newRow("réinscrire réinscrire") << u("réinscrire") << "0" << u("réinscrire");
    QTest::newRow("réinscrire réinscrivit") << u("réinscrire") << "20" << u("réinscrivit");
    QTest::newRow("réinscrire réinscris") << u("réinscrire") << "48" << u("réinscris");
    // One spelling can fill many slots: circoncis stands in the past participle, the present, the
    // simple past and the imperative.
    QTest::newRow("circoncire circoncis") << u("circoncire") << "2,4,6,7,18,19,48" << "circoncis";
    QTest::newRow("circoncire circoncise") << u("circoncire") << "3" << "circoncise";
    QTest::newRow("suffire suffi") << u("suffire") << "2" << "suffi";
    QTest::newRow("frire frit") << u("frire") << "2,8" << "frit";
    QTest::newRow("frire frite") << u("frire") << "3" << "frite";
    QTest::newRow("frire frits") << u("frire") << "4" << "frits";
    QTest::newRow("frire frites") << u("frire") << "5" << "frites";
    QTest::newRow("frire fris") << u("frire") << "6,7,48" << "fris";
    QTest::newRow("frire frirai") << u("frire") << "24" << "frirai";
    QTest::newRow("frire frirait") << u("frire") << "44" << "frirait";
    QTest::newRow("conduire conduisant") << u("conduire") << "1" << "conduisant";
    QTest::newRow("conduire conduits") << u("conduire") << "4" << "conduits";
    QTest::newRow("conduire conduisîmes") << u("conduire") << "21" << u("conduisîmes");
    QTest::newRow("conduire conduisît") << u("conduire") << "38" << u("conduisît");
    QTest::newRow("construire construisisse") << u("construire") << "36" << "construisisse";
    QTest::newRow("reluire relui") << u("reluire") << "2" << "relui";
    QTest::newRow("reluire reluit") << u("reluire") << "8,20" << "reluit";
    QTest::newRow("reluire reluisît") << u("reluire") << "38" << u("reluisît");
    QTest::newRow("entre-nuire entre-nui") << u("entre-nuire") << "2" << "entre-nui";
    QTest::newRow("entre-nuire entre-nuisit") << u("entre-nuire") << "20" << "entre-nuisit";
    QTest::newRow("entre-nuire entre-nuisît") << u("entre-nuire") << "38" << u("entre-nuisît");
}

// The radical comes from the rule search, not from the row, so each row checks the cut and the
// endings together.
void TestVerbesRe::formes()
{
    QFETCH(QString, verbe);
    QFETCH(QString, numeros);
    QFETCH(QString, forme);

    QString radical;
    const int modele = NumeroVerbeRe(verbe, radical);
    // This stops a verb the rules miss before it reaches remplies. Otherwise remplies would return
    // unfilled forms and the comparisons below would report misleading failures.
    QVERIFY(modele > 0);
    const FormesVerbe formes = remplies(modele);
    for (int i : listeCases(numeros))
        QCOMPARE(radical + formes[i], forme);
}

// vides lists the slots that must be empty in listeCases syntax; an empty string means the model
// fills every slot. For frire, "1,9-23,30-41,49-50" leaves 0, 2 to 8, 24 to 29, 42 to 47 and 48,
// which is 8 + 6 + 6 + 1 = 21 forms, matching its row in formesDesDefectifs_data.
void TestVerbesRe::casesVides_data()
{
    QTest::addColumn<int>("modele");
    QTest::addColumn<QString>("vides");

    // été has no feminine or plural past participle, so slots 3 to 5 stay empty.
    QTest::newRow("82 être") << 82 << "3-5";
    QTest::newRow("90 traire") << 90 << "18-23,36-41,48";
    QTest::newRow("92 plaire") << 92 << "3-5";
    QTest::newRow("96 paître") << 96 << "2-5,18-23,36-41";
    QTest::newRow("97 accroître") << 97 << "4-5";
    QTest::newRow("98 croître") << 98 << "4-5";
    QTest::newRow("99 recroître") << 99 << "4-5";
    QTest::newRow("102 clore") << 102 << "9-10,12-23,36-41,49-50";
    QTest::newRow("103 éclore") << 103 << "12-23,36-41";
    QTest::newRow("106 absoudre") << 106 << "18-23,36-41";
    QTest::newRow("116 rire") << 116 << "3-5";
    QTest::newRow("119 suffire") << 119 << "3-5";
    QTest::newRow("120 frire") << 120 << "1,9-23,30-41,49-50";
    QTest::newRow("122 luire") << 122 << "3-5";
    QTest::newRow("123 nuire") << 123 << "3-5";
    QTest::newRow("124 bruire") << 124 << "2-7,9-10,12-13,15-16,18-50";
    // sourdre keeps only slots 0, 8 and 11: sourdre, sourd and sourdent.
    QTest::newRow("125 sourdre") << 125 << "1-7,9-10,12-50";
    // Full models next to defective ones.
    QTest::newRow("83 rendre") << 83 << "";
    QTest::newRow("93 taire") << 93 << "";
    QTest::newRow("100 croire") << 100 << "";
    QTest::newRow("107 résoudre") << 107 << "";
    QTest::newRow("114 contredire") << 114 << "";
    QTest::newRow("121 cuire") << 121 << "";
}

// Each slot is checked both ways: a listed slot must be empty, and an unlisted one must hold an
// ending.
void TestVerbesRe::casesVides()
{
    QFETCH(int, modele);
    QFETCH(QString, vides);

    const QList<int> attendues = listeCases(vides);
    const FormesVerbe formes = remplies(modele);
    for (int i = 0; i < NombreFormesVerbe; ++i)
        QVERIFY2(formes[i].isEmpty() == attendues.contains(i),
                 qPrintable(QString("slot %1: \"%2\"").arg(i).arg(formes[i])));
}

// Totals over the whole family catch a defective model that casesVides_data does not list.
void TestVerbesRe::totalCasesVides()
{
    int vides = 0;
    int modelesDefectifs = 0;
    for (int m = PremierModeleRe; m <= DernierModeleRe; ++m) {
        const FormesVerbe formes = remplies(m);
        // No model may leave slot 0 empty, since slot 0 rebuilds the infinitive.
        QVERIFY2(!formes[0].isEmpty(), qPrintable(QString::number(m)));
        const int n = int(std::count_if(formes.begin(), formes.end(),
                                        [](const QString& s) { return s.isEmpty(); }));
        vides += n;
        modelesDefectifs += n > 0;
    }
    // The 17 defective rows of casesVides_data add up to 228: for example, 48 for sourdre, 45 for
    // bruire and 30 for frire. Changing an empty slot there means changing these totals too.
    QCOMPARE(vides, 228);
    QCOMPARE(modelesDefectifs, 17);
}

void TestVerbesRe::formesDesDefectifs_data()
{
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QStringList>("formes");

    QTest::newRow("sourdre") << u("sourdre") << QStringList{"sourdre", "sourd", "sourdent"};
    QTest::newRow("bruire") << u("bruire")
        << QStringList{"bruire", "bruissant", "bruit", "bruissent", "bruissait", "bruissaient"};
    QTest::newRow("frire") << u("frire")
        << QStringList{"frire", "frit", "frite", "frits", "frites", "fris", "fris", "frit",
                       "frirai", "friras", "frira", "frirons", "frirez", "friront",
                       "frirais", "frirais", "frirait", "fririons", "fririez", "friraient",
                       "fris"};
}

// Joins the radical to each non-empty ending in slot order, so the expected list is the verb's
// whole set of existing forms.
void TestVerbesRe::formesDesDefectifs()
{
    QFETCH(QString, verbe);
    QFETCH(QStringList, formes);

    QString radical;
    // NumeroVerbeRe runs as the argument of remplies, so the radical is already set when the loop
    // below reads it.
    const FormesVerbe terminaisons = remplies(NumeroVerbeRe(verbe, radical));
    QStringList obtenues;
    for (const QString& t : terminaisons)
        if (!t.isEmpty())
            obtenues.append(radical + t);
    QCOMPARE(obtenues, formes);
}

// Prefilling with "reste" shows that a model writes every slot, setting the slots it lacks to
// empty rather than leaving them as found. Comparing with a fresh fill checks that the result does
// not depend on what the array held before.
void TestVerbesRe::remplissageEcraseTout()
{
    for (int m = PremierModeleRe; m <= DernierModeleRe; ++m) {
        FormesVerbe formes;
        formes.fill(QStringLiteral("reste"));
        QVERIFY(ConjugaisonModeleRe(m, formes));
        QCOMPARE(formes, remplies(m));
    }
}

// These numbers lie outside the family: 0 and -1 are below any model, 81 is the -oir model just
// before 82, and 126 is just past 125.
void TestVerbesRe::numeroHorsFamille_data()
{
    QTest::addColumn<int>("modele");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("1") << 1;
    QTest::newRow("48") << 48;
    QTest::newRow("81") << 81;
    QTest::newRow("126") << 126;
}

// A number outside the family must return false, leave every slot untouched and have no
// infinitive.
void TestVerbesRe::numeroHorsFamille()
{
    QFETCH(int, modele);

    FormesVerbe formes;
    formes.fill(QStringLiteral("intact"));
    QVERIFY(!ConjugaisonModeleRe(modele, formes));
    for (const QString& s : formes)
        QCOMPARE(s, QStringLiteral("intact"));
    QVERIFY(InfinitifModeleRe(modele).isEmpty());
}

// The array lists the 44 per-model functions in model order, so position i must match model
// PremierModeleRe + i. Each one must fill all the slots exactly as ConjugaisonModeleRe does, and
// its slot 0 must match InfinitifModeleRe.
void TestVerbesRe::fonctionsDesModeles()
{
    using Fonction = void (*)(FormesVerbe&);
    const Fonction fonctions[] = {
        ConjugaisonModele82,  ConjugaisonModele83,  ConjugaisonModele84,  ConjugaisonModele85,
        ConjugaisonModele86,  ConjugaisonModele87,  ConjugaisonModele88,  ConjugaisonModele89,
        ConjugaisonModele90,  ConjugaisonModele91,  ConjugaisonModele92,  ConjugaisonModele93,
        ConjugaisonModele94,  ConjugaisonModele95,  ConjugaisonModele96,  ConjugaisonModele97,
        ConjugaisonModele98,  ConjugaisonModele99,  ConjugaisonModele100, ConjugaisonModele101,
        ConjugaisonModele102, ConjugaisonModele103, ConjugaisonModele104, ConjugaisonModele105,
        ConjugaisonModele106, ConjugaisonModele107, ConjugaisonModele108, ConjugaisonModele109,
        ConjugaisonModele110, ConjugaisonModele111, ConjugaisonModele112, ConjugaisonModele113,
        ConjugaisonModele114, ConjugaisonModele115, ConjugaisonModele116, ConjugaisonModele117,
        ConjugaisonModele118, ConjugaisonModele119, ConjugaisonModele120, ConjugaisonModele121,
        ConjugaisonModele122, ConjugaisonModele123, ConjugaisonModele124, ConjugaisonModele125,
    };
    int m = PremierModeleRe;
    for (Fonction f : fonctions) {
        FormesVerbe formes;
        formes.fill(QStringLiteral("reste"));
        f(formes);
        QVERIFY2(formes == remplies(m), qPrintable(QString::number(m)));
        QCOMPARE(formes[0], InfinitifModeleRe(m));
        ++m;
    }
    // This confirms that the array covers every model of the family, neither fewer nor more.
    QCOMPARE(m, DernierModeleRe + 1);
}

void TestVerbesRe::parLeDispatcher_data()
{
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("modele");
    QTest::addColumn<QString>("radical");
    // Slots 0, 1, 2, 6 and 8, as the search builds its words: an empty word
    // for a form the verb lacks, never the bare radical.
    QTest::addColumn<QStringList>("quelquesFormes");

    QTest::newRow("être") << u("être") << 82 << ""
        << QStringList{u("être"), u("étant"), u("été"), "suis", "est"};
    QTest::newRow("prendre") << u("prendre") << 85 << "pr"
        << QStringList{"prendre", "prenant", "pris", "prends", "prend"};
    QTest::newRow("mettre") << u("mettre") << 87 << "m"
        << QStringList{"mettre", "mettant", "mis", "mets", "met"};
    QTest::newRow("faire") << u("faire") << 91 << "f"
        << QStringList{"faire", "faisant", "fait", "fais", "fait"};
    QTest::newRow("dire") << u("dire") << 113 << "d"
        << QStringList{"dire", "disant", "dit", "dis", "dit"};
    QTest::newRow("croire") << u("croire") << 100 << "cr"
        << QStringList{"croire", "croyant", "cru", "crois", "croit"};
    QTest::newRow("mécroire") << u("mécroire") << 100 << u("mécr")
        << QStringList{u("mécroire"), u("mécroyant"), u("mécru"), u("mécrois"), u("mécroit")};
    QTest::newRow("sourdre") << u("sourdre") << 125 << "sour"
        << QStringList{"sourdre", "", "", "", "sourd"};
    QTest::newRow("bruire") << u("bruire") << 124 << "br"
        << QStringList{"bruire", "bruissant", "", "", "bruit"};
}

// NumeroVerbe and ConjuguaisonsVerbe are the general entry points, which send a -re verb and a
// model of 82 to 125 to the -re code.
void TestVerbesRe::parLeDispatcher()
{
    QFETCH(QString, verbe);
    QFETCH(int, modele);
    QFETCH(QString, radical);
    QFETCH(QStringList, quelquesFormes);

    QString obtenu;
    QCOMPARE(NumeroVerbe(verbe, obtenu), modele);
    QCOMPARE(obtenu, radical);

    FormesVerbe formes;
    // The prefill would show up in an expected word if ConjuguaisonsVerbe left any of the checked
    // slots unwritten.
    formes.fill(QStringLiteral("reste"));
    ConjuguaisonsVerbe(modele, formes);
    const int numeros[] = {0, 1, 2, 6, 8};
    for (int i = 0; i < 5; ++i) {
        const QString& terminaison = formes[numeros[i]];
        // An empty ending gives a null QString. It compares equal to "" in the expected list, so
        // the rows can write "" for a form the verb lacks.
        QCOMPARE(terminaison.isEmpty() ? QString() : obtenu + terminaison, quelquesFormes.at(i));
    }
}

void TestVerbesRe::inconnuParLeDispatcher()
{
    // Unlike an unknown -oir word, an unknown -re word empties the radical.
    QString radical = QStringLiteral("avant");
    // cendre fits the -dre ending but stands in no list. The dispatcher hands back the -re
    // search's empty radical, not the text the caller passed in.
    QCOMPARE(NumeroVerbe(u("cendre"), radical), 0);
    QVERIFY(radical.isEmpty());
}

// The slots need no application object, so the appless main runs them directly. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestVerbesRe)
#include "tst_verbes_re.moc"
