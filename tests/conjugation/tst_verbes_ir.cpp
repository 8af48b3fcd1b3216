// Choice of the model and radical of the verbs in -ir, -ïr and -oir, through
// the dispatch by ending that the searches call.
#include "conjugation/conjugaison.h"
#include "conjugation/modeles.h"
#include "conjugation/regles.h"

#include <QSet>
#include <QtTest>

namespace {
// A radical that no rule would cut, to see whether a call wrote it.
const QString avant = QStringLiteral("<avant>");
}

class TestVerbesIr : public QObject
{
    Q_OBJECT
private slots:
    void classification_data();
    void classification();
    void oirInconnuLaisseLeRadical_data();
    void oirInconnuLaisseLeRadical();
    void chaqueVerbeDesListesRetrouveSonInfinitif_data();
    void chaqueVerbeDesListesRetrouveSonInfinitif();
    void listesCompletes();
};

void TestVerbesIr::classification_data()
{
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("modele");
    QTest::addColumn<QString>("radical");

    // Verbs in -ir: one verb of each rule, in rule order.
    QTest::newRow("cueillir") << "cueillir" << 49 << "cueill";
    QTest::newRow("débouillir") << "débouillir" << 52 << "débou";
    QTest::newRow("bouillir") << "bouillir" << 52 << "bou";
    QTest::newRow("faillir") << "faillir" << 51 << "fa";
    QTest::newRow("défaillir") << "défaillir" << 50 << "défaill";
    QTest::newRow("saillir, seven letters too") << "saillir" << 50 << "saill";
    QTest::newRow("rendormir") << "rendormir" << 53 << "rendor";
    QTest::newRow("dormir") << "dormir" << 53 << "dor";
    QTest::newRow("secourir") << "secourir" << 54 << "secour";
    QTest::newRow("courir") << "courir" << 54 << "cour";
    QTest::newRow("mourir") << "mourir" << 55 << "m";
    QTest::newRow("servir") << "servir" << 56 << "ser";
    QTest::newRow("vêtir") << "vêtir" << 46 << "v";
    QTest::newRow("gésir") << "gésir" << 58 << "g";
    QTest::newRow("venir") << "venir" << 43 << "v";
    QTest::newRow("appartenir") << "appartenir" << 43 << "appart";
    QTest::newRow("acquérir") << "acquérir" << 44 << "acqu";
    QTest::newRow("quérir") << "quérir" << 44 << "qu";
    QTest::newRow("ouvrir") << "ouvrir" << 47 << "ouv";
    QTest::newRow("souffrir") << "souffrir" << 47 << "souff";
    QTest::newRow("enfuir") << "enfuir" << 57 << "enfu";
    QTest::newRow("fuir") << "fuir" << 57 << "fu";
    QTest::newRow("sentir") << "sentir" << 45 << "sen";
    QTest::newRow("partir") << "partir" << 45 << "par";

    // Everything else is conjugated like finir.
    QTest::newRow("finir") << "finir" << 42 << "fin";
    QTest::newRow("choisir") << "choisir" << 42 << "chois";
    // Letters that fit a rule do not make a verb of its list.
    QTest::newRow("bâtir, t before ir") << "bâtir" << 42 << "bât";
    QTest::newRow("retentir") << "retentir" << 42 << "retent";
    QTest::newRow("asservir, serv before ir") << "asservir" << 42 << "asserv";
    QTest::newRow("vetir without circumflex") << "vetir" << 42 << "vet";
    QTest::newRow("vêtir with a combining circumflex")
        << QString::fromUtf8("ve\xCC\x82tir") << 42 << QString::fromUtf8("ve\xCC\x82t");
    QTest::newRow("Venir, capital letter") << "Venir" << 42 << "Ven";
    QTest::newRow("with its pronoun") << "s'enfuir" << 42 << "s'enfu";
    QTest::newRow("oir, three letters") << "oir" << 42 << "o";
    QTest::newRow("fir") << "fir" << 42 << "f";
    QTest::newRow("ouir without diaeresis") << "ouir" << 42 << "ou";

    // Verbs in -ïr: all but ouïr are conjugated like haïr.
    QTest::newRow("ouïr") << "ouïr" << 60 << "o";
    QTest::newRow("haïr") << "haïr" << 59 << "ha";
    QTest::newRow("aïr") << "aïr" << 59 << "a";
    QTest::newRow("réouïr, longer than ouïr") << "réouïr" << 59 << "réou";
    QTest::newRow("Ouïr, capital letter") << "Ouïr" << 59 << "Ou";

    // Verbs in -oir: one verb of each rule, in rule order.
    QTest::newRow("prévaloir") << "prévaloir" << 73 << "préva";
    QTest::newRow("dépourvoir") << "dépourvoir" << 64 << "dépourv";
    QTest::newRow("pourvoir") << "pourvoir" << 64 << "pourv";
    QTest::newRow("repleuvoir") << "repleuvoir" << 70 << "repl";
    QTest::newRow("surseoir") << "surseoir" << 77 << "surs";
    QTest::newRow("prévoir") << "prévoir" << 63 << "prév";
    QTest::newRow("pouvoir") << "pouvoir" << 67 << "p";
    QTest::newRow("mouvoir") << "mouvoir" << 68 << "m";
    QTest::newRow("émouvoir") << "émouvoir" << 69 << "ém";
    QTest::newRow("promouvoir") << "promouvoir" << 69 << "prom";
    QTest::newRow("falloir") << "falloir" << 71 << "fa";
    QTest::newRow("vouloir") << "vouloir" << 74 << "v";
    QTest::newRow("rasseoir") << "rasseoir" << 75 << "rass";
    QTest::newRow("déchoir") << "déchoir" << 79 << "déch";
    QTest::newRow("apercevoir") << "apercevoir" << 61 << "aper";
    QTest::newRow("recevoir") << "recevoir" << 61 << "re";
    QTest::newRow("resavoir") << "resavoir" << 65 << "res";
    QTest::newRow("devoir") << "devoir" << 66 << "d";
    QTest::newRow("équivaloir") << "équivaloir" << 72 << "équiva";
    QTest::newRow("échoir") << "échoir" << 80 << "éch";
    QTest::newRow("avoir") << "avoir" << 81 << "";
    QTest::newRow("messeoir") << "messeoir" << 76 << "mess";
    QTest::newRow("seoir") << "seoir" << 76 << "s";
    QTest::newRow("choir") << "choir" << 78 << "ch";
    QTest::newRow("entrevoir") << "entrevoir" << 62 << "entrev";
    QTest::newRow("voir, four letters") << "voir" << 62 << "v";
}

// Every call writes the radical, whatever it held before.
void TestVerbesIr::classification()
{
    QFETCH(QString, verbe);
    QFETCH(int, modele);
    QFETCH(QString, radical);

    QString obtenu = avant;
    QCOMPARE(NumeroVerbe(verbe, obtenu), modele);
    QCOMPARE(obtenu, radical);
}

void TestVerbesIr::oirInconnuLaisseLeRadical_data()
{
    QTest::addColumn<QString>("verbe");

    QTest::newRow("ravoir") << "ravoir";
    QTest::newRow("apparoir") << "apparoir";
    QTest::newRow("chaloir") << "chaloir";
    QTest::newRow("douloir") << "douloir";
    QTest::newRow("revouloir") << "revouloir";
    // Fit the letters of the -cevoir and -voir rules, of the -pourvoir and
    // -voir rules, but stand in none of their lists.
    QTest::newRow("entrapercevoir") << "entrapercevoir";
    QTest::newRow("entrepourvoir") << "entrepourvoir";
    QTest::newRow("assoir") << "assoir";
    QTest::newRow("rassoir") << "rassoir";
    QTest::newRow("soir") << "soir";
    QTest::newRow("Voir") << "Voir";
    QTest::newRow("Pouvoir") << "Pouvoir";
    QTest::newRow("prévoir with a combining acute") << QString::fromUtf8("pre\xCC\x81voir");
    QTest::newRow("prevoir") << "prevoir";
    QTest::newRow("dechoir") << "dechoir";
    QTest::newRow("echoir") << "echoir";
    QTest::newRow("s'asseoir") << "s'asseoir";
}

void TestVerbesIr::oirInconnuLaisseLeRadical()
{
    QFETCH(QString, verbe);

    QString radical = avant;
    QCOMPARE(NumeroVerbe(verbe, radical), 0);
    QCOMPARE(radical, avant);
}

// Each listed verb must reach its own rule (no earlier rule takes it, its
// own guard and letters let it through) and its radical must give back the
// infinitive with the model's first ending.
void TestVerbesIr::chaqueVerbeDesListesRetrouveSonInfinitif_data()
{
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("modele");

    for (const auto* regles : {&conjugaison::ReglesVerbesIr(), &conjugaison::ReglesVerbesItr(), &conjugaison::ReglesVerbesOir()})
        for (const conjugaison::RegleVerbe& regle : *regles)
            for (const QString& verbe : regle.verbes)
                QTest::newRow(qPrintable(verbe)) << verbe << regle.modele;
}

void TestVerbesIr::chaqueVerbeDesListesRetrouveSonInfinitif()
{
    QFETCH(QString, verbe);
    QFETCH(int, modele);

    QString radical = avant;
    QCOMPARE(NumeroVerbe(verbe, radical), modele);
    FormesVerbe formes;
    QVERIFY(ConjugaisonModeleIr(modele, formes));
    QCOMPARE(radical + formes[0], verbe);
}

void TestVerbesIr::listesCompletes()
{
    const auto compter = [](const std::vector<conjugaison::RegleVerbe>& regles, QSet<QString>& vus) {
        int nombre = 0;
        for (const conjugaison::RegleVerbe& regle : regles)
            for (const QString& verbe : regle.verbes) {
                ++nombre;
                vus.insert(verbe);
            }
        return nombre;
    };
    QSet<QString> vus;
    QCOMPARE(int(conjugaison::ReglesVerbesIr().size()), 16);
    QCOMPARE(compter(conjugaison::ReglesVerbesIr(), vus), 89);
    QCOMPARE(int(conjugaison::ReglesVerbesOir().size()), 21);
    QCOMPARE(compter(conjugaison::ReglesVerbesOir(), vus), 36);
    QCOMPARE(compter(conjugaison::ReglesVerbesItr(), vus), 1);
    // No verb stands in two lists.
    QCOMPARE(vus.size(), 89 + 36 + 1);
}

QTEST_APPLESS_MAIN(TestVerbesIr)
#include "tst_verbes_ir.moc"
