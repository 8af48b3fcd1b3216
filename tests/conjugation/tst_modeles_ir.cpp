// Endings of the conjugation models of the verbs in -ir, -ïr and -oir.
#include "conjugation/conjugaison.h"
#include "conjugation/modeles.h"

#include <QMap>
#include <QSet>
#include <QtTest>

namespace {

// Unlike FormesRemplies in tst_conjugaison, every slot gets the same text, so only "changed or
// not" can be seen.
FormesVerbe Remplies(const QString& texte)
{
    FormesVerbe formes;
    formes.fill(texte);
    return formes;
}

// Empty endings stand for the forms a verb lacks; this counts them.
int Vides(const FormesVerbe& formes)
{
    return int(std::count_if(formes.begin(), formes.end(),
                             [](const QString& f) { return f.isEmpty(); }));
}

} // namespace

class TestModelesIr : public QObject
{
    Q_OBJECT
private slots:
    void terminaisonsVides();
    void numerosHorsFamilleNeTouchentRien_data();
    void numerosHorsFamilleNeTouchentRien();
    void fonctionsNommees();
    void chaqueAppelEcraseTout_data();
    void chaqueAppelEcraseTout();
    void doublonsGardes_data();
    void doublonsGardes();
    void formesDesVerbes_data();
    void formesDesVerbes();
    void verbesDefectifs_data();
    void verbesDefectifs();
};

// The forms a verb lacks are empty endings; only these ten models have any.
void TestModelesIr::terminaisonsVides()
{
    // Model number mapped to its expected count of empty slots. Any model missing from the map is
    // expected to have none, through value()'s default of 0.
    const QMap<int, int> attendues = {{51, 6},  {53, 3},  {58, 37}, {67, 6},  {70, 41},
                                      {71, 42}, {76, 39}, {78, 23}, {79, 10}, {80, 33}};
    int total = 0;
    int modeles = 0;
    // The -ir family spans 42 to 81, but 48 must be refused and must not count.
    for (int modele = 42; modele <= 81; ++modele) {
        FormesVerbe formes = Remplies("x");
        if (modele == 48) {
            QVERIFY(!ConjugaisonModeleIr(modele, formes));
            continue;
        }
        QVERIFY2(ConjugaisonModeleIr(modele, formes), qPrintable(QString::number(modele)));
        // Slot 0 holds the infinitive ending, which every model must have even when other slots
        // are empty.
        QVERIFY2(!formes[0].isEmpty(), qPrintable(QString::number(modele)));
        QCOMPARE(Vides(formes), attendues.value(modele, 0));
        total += Vides(formes);
        ++modeles;
    }
    // The 40 numbers from 42 to 81, minus 48.
    QCOMPARE(modeles, 39);
    // Sum of the map: 6+3+37+6+41+42+39+23+10+33 = 240.
    QCOMPARE(total, 240);
}

void TestModelesIr::numerosHorsFamilleNeTouchentRien_data()
{
    QTest::addColumn<int>("modele");
    // Numbers in the -er and -re ranges, the gaps 40, 41 and 48, and the values just past both
    // ends must all fail.
    for (int modele : {-1, 0, 1, 39, 40, 41, 48, 82, 125, 126})
        QTest::newRow(qPrintable(QString::number(modele))) << modele;
}

void TestModelesIr::numerosHorsFamilleNeTouchentRien()
{
    QFETCH(int, modele);
    FormesVerbe formes = Remplies("x");
    // A refused number must both return false and leave every "x" in place.
    QVERIFY(!ConjugaisonModeleIr(modele, formes));
    QCOMPARE(formes, Remplies("x"));
}

// Each named entry point writes its own model.
void TestModelesIr::fonctionsNommees()
{
    // One function per model from 42 to 81, with no entry for 48, hence 39.
    const QMap<int, void (*)(FormesVerbe&)> fonctions = {
        {42, &ConjugaisonModele42}, {43, &ConjugaisonModele43}, {44, &ConjugaisonModele44},
        {45, &ConjugaisonModele45}, {46, &ConjugaisonModele46}, {47, &ConjugaisonModele47},
        {49, &ConjugaisonModele49}, {50, &ConjugaisonModele50}, {51, &ConjugaisonModele51},
        {52, &ConjugaisonModele52}, {53, &ConjugaisonModele53}, {54, &ConjugaisonModele54},
        {55, &ConjugaisonModele55}, {56, &ConjugaisonModele56}, {57, &ConjugaisonModele57},
        {58, &ConjugaisonModele58}, {59, &ConjugaisonModele59}, {60, &ConjugaisonModele60},
        {61, &ConjugaisonModele61}, {62, &ConjugaisonModele62}, {63, &ConjugaisonModele63},
        {64, &ConjugaisonModele64}, {65, &ConjugaisonModele65}, {66, &ConjugaisonModele66},
        {67, &ConjugaisonModele67}, {68, &ConjugaisonModele68}, {69, &ConjugaisonModele69},
        {70, &ConjugaisonModele70}, {71, &ConjugaisonModele71}, {72, &ConjugaisonModele72},
        {73, &ConjugaisonModele73}, {74, &ConjugaisonModele74}, {75, &ConjugaisonModele75},
        {76, &ConjugaisonModele76}, {77, &ConjugaisonModele77}, {78, &ConjugaisonModele78},
        {79, &ConjugaisonModele79}, {80, &ConjugaisonModele80}, {81, &ConjugaisonModele81},
    };
    QCOMPARE(fonctions.size(), 39);
    for (auto it = fonctions.begin(); it != fonctions.end(); ++it) {
        // The by-number row starts default-constructed, while the by-name row starts full of "x".
        // A slot the named function skips keeps its "x" and makes the two rows differ.
        FormesVerbe parNumero;
        QVERIFY(ConjugaisonModeleIr(it.key(), parNumero));
        FormesVerbe parNom = Remplies("x");
        it.value()(parNom);
        QVERIFY2(parNom == parNumero, qPrintable(QString::number(it.key())));
    }
}

void TestModelesIr::chaqueAppelEcraseTout_data()
{
    QTest::addColumn<int>("avant");
    QTest::addColumn<int>("modele");
    QTest::addColumn<int>("vides");

    // Each pair moves between a model with empty slots and one without, in both directions. The
    // second write must therefore both clear and fill slots to equal a lone call.
    QTest::newRow("58 after 42") << 42 << 58 << 37;
    QTest::newRow("42 after 51") << 51 << 42 << 0;
    QTest::newRow("71 after 72") << 72 << 71 << 42;
    QTest::newRow("81 after 80") << 80 << 81 << 0;
}

void TestModelesIr::chaqueAppelEcraseTout()
{
    QFETCH(int, avant);
    QFETCH(int, modele);
    QFETCH(int, vides);

    FormesVerbe formes;
    QVERIFY(ConjugaisonModeleIr(avant, formes));
    QVERIFY(ConjugaisonModeleIr(modele, formes));
    FormesVerbe seul;
    QVERIFY(ConjugaisonModeleIr(modele, seul));
    // The row written over an earlier model must equal the same model written alone.
    QCOMPARE(formes, seul);
    QCOMPARE(Vides(formes), vides);
}

// Like endings are written into each of their slots, never merged.
void TestModelesIr::doublonsGardes_data()
{
    QTest::addColumn<int>("modele");
    QTest::addColumn<QString>("terminaison");
    QTest::addColumn<QList<int>>("emplacements");
    QTest::addColumn<int>("distinctes");

    // The slot list is ascending because the loop collects slots in index order. The last column
    // counts distinct non-empty endings in the whole row.
    QTest::newRow("42 is") << 42 << "is" << QList<int>{4, 6, 7, 18, 19, 48} << 32;
    QTest::newRow("58") << 58 << "is" << QList<int>{6, 7} << 12;
    QTest::newRow("62 ois") << 62 << "ois" << QList<int>{6, 7, 48} << 40;
}

void TestModelesIr::doublonsGardes()
{
    QFETCH(int, modele);
    QFETCH(QString, terminaison);
    QFETCH(QList<int>, emplacements);
    QFETCH(int, distinctes);

    FormesVerbe formes;
    QVERIFY(ConjugaisonModeleIr(modele, formes));
    QList<int> trouves;
    QSet<QString> differentes;
    // Empty endings are left out of the distinct count, so the missing forms of a defective model
    // do not add an entry.
    for (int i = 0; i < NombreFormesVerbe; ++i) {
        if (formes[i] == terminaison)
            trouves << i;
        if (!formes[i].isEmpty())
            differentes.insert(formes[i]);
    }
    QCOMPARE(trouves, emplacements);
    QCOMPARE(differentes.size(), distinctes);
}

void TestModelesIr::formesDesVerbes_data()
{
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("forme");

    // Adds one row per (slot, form) pair, named "verb slot form". The slot layout follows the
    // aimer row in tst_verbes_er: 0 infinitive, 1 present participle, 2 to 5 past participle, 6 to
    // 11 present, 12 to 17 imparfait, 18 to 23 passé simple, 24 to 29 futur, 30 to 35 subjonctif
    // présent, 36 to 41 subjonctif imparfait, 42 to 47 conditionnel, 48 to 50 imperative.
    const auto formes = [](const char* verbe, std::initializer_list<std::pair<int, const char*>> liste) {
        for (const auto& [slot, forme] : liste)
            QTest::addRow("%s %d %s", verbe, slot, forme) << QString(verbe) << slot << QString(forme);
    };
    formes("finir", {{1, "finissant"}, {2, "fini"}, {6, "finis"}, {8, "finit"}, {9, "finissons"},
                     {12, "finissais"}, {21, "finîmes"}, {24, "finirai"}, {30, "finisse"},
                     {38, "finît"}, {42, "finirais"}, {50, "finissez"}});
    formes("tenir", {{6, "tiens"}, {8, "tient"}, {11, "tiennent"}, {18, "tins"}, {21, "tînmes"},
                     {23, "tinrent"}, {24, "tiendrai"}, {30, "tienne"}, {36, "tinsse"},
                     {38, "tînt"}});
    formes("venir", {{1, "venant"}, {2, "venu"}, {6, "viens"}, {21, "vînmes"}, {24, "viendrai"}});
    formes("acquérir", {{2, "acquis"}, {6, "acquiers"}, {11, "acquièrent"}, {9, "acquérons"},
                        {24, "acquerrai"}, {30, "acquière"}});
    formes("sentir", {{6, "sens"}, {8, "sent"}, {9, "sentons"}, {2, "senti"}, {48, "sens"}});
    formes("vêtir", {{2, "vêtu"}, {6, "vêts"}, {8, "vêt"}, {9, "vêtons"}, {21, "vêtîmes"},
                     {24, "vêtirai"}, {48, "vêts"}});
    formes("ouvrir", {{2, "ouvert"}, {6, "ouvre"}, {24, "ouvrirai"}, {45, "ouvririons"}});
    formes("cueillir", {{24, "cueillerai"}, {42, "cueillerais"}, {6, "cueille"}});
    formes("assaillir", {{24, "assaillirai"}, {42, "assaillirais"}});
    formes("bouillir", {{6, "bous"}, {8, "bout"}, {9, "bouillons"}, {2, "bouilli"}});
    formes("dormir", {{2, "dormi"}, {18, "dormis"}, {19, "dormis"}, {6, "dors"}});
    formes("courir", {{2, "couru"}, {6, "cours"}, {18, "courus"}, {21, "courûmes"},
                      {22, "courûtes"}, {23, "coururent"}, {24, "courrai"}, {38, "courût"}});
    formes("mourir", {{2, "mort"}, {6, "meurs"}, {11, "meurent"}, {18, "mourus"},
                      {21, "mourûmes"}, {24, "mourrai"}, {30, "meure"}});
    formes("servir", {{6, "sers"}, {9, "servons"}, {2, "servi"}});
    formes("fuir", {{1, "fuyant"}, {6, "fuis"}, {9, "fuyons"}, {11, "fuient"}, {12, "fuyais"},
                    {21, "fuîmes"}, {24, "fuirai"}});
    formes("ouïr", {{1, "oyant"}, {2, "ouï"}, {6, "ois"}, {8, "oit"}, {9, "oyons"}, {11, "oient"},
                    {12, "oyais"}, {21, "ouïmes"}, {24, "ouïrai"}, {30, "oie"}, {38, "ouït"}});
    formes("haïr", {{1, "haïssant"}, {2, "haï"}, {6, "hais"}, {8, "hait"}, {9, "haïssons"},
                    {21, "haïmes"}, {24, "haïrai"}, {38, "haït"}, {48, "hais"}});
    formes("voir", {{1, "voyant"}, {2, "vu"}, {6, "vois"}, {11, "voient"}, {18, "vis"},
                    {21, "vîmes"}, {24, "verrai"}, {30, "voie"}, {38, "vît"}, {42, "verrais"}});
    formes("prévoir", {{1, "prévoyant"}, {2, "prévu"}, {6, "prévois"}, {18, "prévis"},
                       {24, "prévoirai"}, {42, "prévoirais"}});
    formes("pourvoir", {{18, "pourvus"}, {21, "pourvûmes"}, {36, "pourvusse"}, {38, "pourvût"},
                        {24, "pourvoirai"}});
    formes("recevoir", {{2, "reçu"}, {6, "reçois"}, {11, "reçoivent"}, {18, "reçus"},
                        {21, "reçûmes"}, {24, "recevrai"}, {30, "reçoive"}, {38, "reçût"},
                        {9, "recevons"}});
    formes("savoir", {{1, "sachant"}, {2, "su"}, {6, "sais"}, {8, "sait"}, {9, "savons"},
                      {11, "savent"}, {12, "savais"}, {18, "sus"}, {24, "saurai"}, {30, "sache"},
                      {33, "sachions"}, {50, "sachez"}});
    // devoir's past participle keeps its circumflex only in the masculine singular, slot 2.
    formes("devoir", {{2, "dû"}, {3, "due"}, {4, "dus"}, {5, "dues"}, {6, "dois"},
                      {11, "doivent"}, {18, "dus"}, {21, "dûmes"}, {24, "devrai"}, {30, "doive"}});
    formes("pouvoir", {{1, "pouvant"}, {2, "pu"}, {6, "peux"}, {8, "peut"}, {11, "peuvent"},
                       {24, "pourrai"}, {30, "puisse"}, {38, "pût"}});
    formes("mouvoir", {{2, "mû"}, {3, "mue"}, {4, "mûs"}, {5, "mues"}});
    formes("émouvoir", {{2, "ému"}, {3, "émue"}, {4, "émus"}, {5, "émues"}});
    formes("valoir", {{6, "vaux"}, {8, "vaut"}, {30, "vaille"}, {35, "vaillent"}, {24, "vaudrai"}});
    formes("prévaloir", {{30, "prévale"}, {31, "prévales"}, {33, "prévalions"}, {35, "prévalent"}});
    // Slots 48 to 50 are the imperative, so vouloir's 2s imperative is "veuille".
    formes("vouloir", {{6, "veux"}, {8, "veut"}, {11, "veulent"}, {18, "voulus"}, {24, "voudrai"},
                       {30, "veuille"}, {35, "veuillent"}, {10, "voulez"}, {48, "veuille"},
                       {49, "voulons"}, {50, "veuillez"}});
    formes("asseoir", {{2, "assis"}, {6, "assieds"}, {8, "assied"}, {9, "asseyons"},
                       {12, "asseyais"}, {24, "assiérai"}, {30, "asseye"}});
    formes("surseoir", {{2, "sursis"}, {6, "sursois"}, {9, "sursoyons"}, {24, "surseoirai"}});
    formes("choir", {{2, "chu"}, {6, "chois"}, {8, "choit"}, {11, "choient"}, {18, "chus"},
                     {21, "chûmes"}, {24, "choirai"}, {38, "chût"}, {42, "choirais"}});
    formes("déchoir", {{9, "déchoyons"}, {30, "déchoie"}, {36, "déchusse"}});
    formes("avoir", {{1, "ayant"}, {2, "eu"}, {6, "ai"}, {7, "as"}, {8, "a"}, {9, "avons"},
                     {11, "ont"}, {12, "avais"}, {18, "eus"}, {21, "eûmes"}, {24, "aurai"},
                     {30, "aie"}, {32, "ait"}, {38, "eût"}, {42, "aurais"}, {48, "aie"}});
}

void TestModelesIr::formesDesVerbes()
{
    QFETCH(QString, verbe);
    QFETCH(int, slot);
    QFETCH(QString, forme);

    // The search's road: model and radical, then the endings of the model.
    QString radical;
    const int modele = NumeroVerbe(verbe, radical);
    // A model of 0 would mean the verb went unrecognised, so no slot could be checked.
    QVERIFY(modele > 0);
    FormesVerbe formes;
    ConjuguaisonsVerbe(modele, formes);
    // Checking for an empty ending first separates a slot the model lacks from a slot with the
    // wrong form, because the radical alone could still compare equal.
    QVERIFY(!formes[slot].isEmpty());
    // Every full form is the radical followed by the model's ending, for example "fin" + "issant".
    QCOMPARE(radical + formes[slot], forme);
}

void TestModelesIr::verbesDefectifs_data()
{
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QStringList>("formes");  // in slot order; empty: count only

    // gésir keeps only the infinitive, the present participle, the present and the imparfait,
    // which gives 1 + 1 + 6 + 6 = 14 forms.
    QTest::newRow("gésir") << "gésir" << 14
        << QStringList{"gésir", "gisant", "gis", "gis", "gît", "gisons", "gisez", "gisent",
                       "gisais", "gisais", "gisait", "gisions", "gisiez", "gisaient"};
    QTest::newRow("pleuvoir") << "pleuvoir" << 10
        << QStringList{"pleuvoir", "pleuvant", "plu", "pleut", "pleuvait", "plut", "pleuvra",
                       "pleuve", "plût", "pleuvrait"};
    QTest::newRow("falloir") << "falloir" << 9
        << QStringList{"falloir", "fallu", "faut", "fallait", "fallut", "faudra", "faille",
                       "fallût", "faudrait"};
    QTest::newRow("seoir") << "seoir" << 12
        << QStringList{"seoir", "séant", "sied", "siéent", "seyait", "seyaient", "siéra",
                       "siéront", "siée", "siéent", "siérait", "siéraient"};
    QTest::newRow("échoir") << "échoir" << 18
        << QStringList{"échoir", "échéant", "échu", "échue", "échus", "échues", "échoit",
                       "échoient", "échut", "échurent", "échoira", "échoiront", "échoie",
                       "échoient", "échût", "échussent", "échoirait", "échoiraient"};
    // From here on, only the number of existing forms is checked.
    QTest::newRow("faillir") << "faillir" << 45 << QStringList();
    QTest::newRow("pouvoir") << "pouvoir" << 45 << QStringList();
    QTest::newRow("dormir") << "dormir" << 48 << QStringList();
    QTest::newRow("choir") << "choir" << 28 << QStringList();
    QTest::newRow("déchoir") << "déchoir" << 41 << QStringList();
}

void TestModelesIr::verbesDefectifs()
{
    QFETCH(QString, verbe);
    QFETCH(int, nombre);
    QFETCH(QStringList, formes);

    QString radical;
    const int modele = NumeroVerbe(verbe, radical);
    QVERIFY(modele > 0);
    FormesVerbe terminaisons;
    ConjuguaisonsVerbe(modele, terminaisons);
    QStringList obtenues;
    // Empty endings are dropped, so the list holds only the forms the verb has, in slot order.
    for (const QString& terminaison : terminaisons)
        if (!terminaison.isEmpty())
            obtenues << radical + terminaison;
    QCOMPARE(obtenues.size(), nombre);
    if (!formes.isEmpty())
        QCOMPARE(obtenues, formes);
}

QTEST_APPLESS_MAIN(TestModelesIr)
#include "tst_modeles_ir.moc"
