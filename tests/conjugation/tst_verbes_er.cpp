/*
 * Tests the -er family: the model and radical that NumeroVerbe picks for each of models 1 to 39,
 * single forms, the full rows of aimer and aller, and the models' endings themselves. Formes
 * rebuilds full forms the way a search does, as the radical plus each ending of the model.
 * LigneDeduite recomputes every ending of models 2 to 38 from model 1's row with the spelling
 * rules: softening, y to i, e or é to è, and consonant doubling. It is checked slot by slot
 * against the real row. SlotsEMuet is shared by LigneDeduite and pairesEler_Eter, so both use the
 * same set of mute-e slots.
 */
#include "conjugation/conjugaison.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Endings of one model, written into a default-constructed FormesVerbe.
FormesVerbe Modele(int modele)
{
    FormesVerbe formes;
    ConjuguaisonsVerbe(modele, formes);
    return formes;
}

// The full forms of a verb, as the searches build them.
QStringList Formes(const QString& verbe)
{
    QString radical;
    const int modele = NumeroVerbe(verbe, radical);
    QStringList liste;
    // An unrecognised verb gives an empty list, which the size checks in formes and
    // conjugaisonComplete then reject.
    if (modele <= 0)
        return liste;
    for (const QString& terminaison : Modele(modele))
        liste << radical + terminaison;
    return liste;
}

// Slots whose regular ending starts with a mute e.
const QList<int> SlotsEMuet = {6, 7, 8, 11, 24, 25, 26, 27, 28, 29, 30,
                               31, 32, 35, 42, 43, 44, 45, 46, 47, 48};

// Splits on single spaces only, so the row strings must not hold doubled spaces.
QStringList Mots(const char* texte)
{
    return QString::fromUtf8(texte).split(' ');
}

// Softening: before a, â or o, a final c becomes ç and a final g takes an e.
QString Adoucir(const QString& groupe, const QString& terminaison)
{
    // Only an ending starting with a, â or o softens. For example, ("c", "ons") gives "ç" and
    // ("g", "ons") gives "ge", while ("c", "ez") stays "c".
    if (!QString::fromUtf8("aâo").contains(terminaison.at(0)))
        return groupe;
    if (groupe.endsWith('c'))
        return groupe.left(groupe.size() - 1) + QString::fromUtf8("ç");
    if (groupe.endsWith('g'))
        return groupe + 'e';
    return groupe;
}

// A row of models 2 to 38 worked out from the regular row by the rules of
// its kind; the stem models are read off their infinitive ending (stem
// vowel, consonant group, "er").
QStringList LigneDeduite(int modele, const FormesVerbe& regulier, const QString& infinitif)
{
    // Futur (24 to 29) and conditionnel (42 to 47), where é keeps its accent and model 38 takes
    // "err".
    const QList<int> futurConditionnel = {24, 25, 26, 27, 28, 29, 42, 43, 44, 45, 46, 47};
    QStringList ligne;
    for (int s = 0; s < NombreFormesVerbe; ++s) {
        const QString e = regulier[s];
        const bool muet = SlotsEMuet.contains(s);
        if (modele == 2) {
            // Model 2 keeps the c in its endings because placer's radical is "pla". Regular "ons"
            // becomes "çons".
            ligne << Adoucir("c", e) + e;
        } else if (modele == 3) {
            // Model 3's radical "mang" already ends in g, so the g is dropped again, leaving "" or
            // "e". For example, "ons" becomes "eons".
            ligne << Adoucir("g", e).mid(1) + e;
        } else if (modele == 37) {
            // Model 37 turns y into i before a mute e, for example "e" → "ie", which gives "paie"
            // from "pa".
            ligne << (muet ? "i" : "y") + e;
        } else if (modele == 38) {
            // Model 38's futur keeps the regular ending from its third letter on: "erai" gives
            // "err" + "ai" = "errai", hence "enverrai".
            if (futurConditionnel.contains(s))
                ligne << "err" + e.mid(2);
            else
                ligne << (muet ? "oi" : "oy") + e;
        } else {
            // The infinitive ending gives the stem vowel and the consonant group. For "ecer", size
            // 4, mid(1, 1) is "c". For "evrer", size 5, mid(1, 2) is "vr".
            const QChar voyelle = infinitif.at(0);
            QString groupe = infinitif.mid(1, infinitif.size() - 3);
            // Models 32 and 34 double the group in mute-e slots, so "eler" in slot 6 gives "e" +
            // "ll" + "e" = "elle".
            const bool doublement = modele == 32 || modele == 34;
            QString v = voyelle;
            if (doublement && muet)
                groupe += groupe;
            else if (!doublement && muet && (voyelle == 'e' || !futurConditionnel.contains(s)))
                v = QString::fromUtf8("è");
            ligne << v + Adoucir(groupe, e) + e;
        }
    }
    return ligne;
}

} // namespace

class TestVerbesEr : public QObject
{
    Q_OBJECT
private slots:
    void modeleEtRadical_data()
    {
        QTest::addColumn<QString>("verbe");
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("radical");

        const struct {
            const char* verbe;
            int modele;
            const char* radical;
        } cas[] = {
            // One verb per model.
            {"aimer", 1, "aim"},         {"placer", 2, "pla"},        {"manger", 3, "mang"},
            {"dépecer", 4, "dép"},       {"semer", 5, "s"},           {"mener", 6, "m"},
            {"receper", 7, "rec"},       {"xerer", 8, "x"},           {"peser", 9, "p"},
            {"lever", 10, "l"},          {"sevrer", 11, "s"},         {"célébrer", 12, "cél"},
            {"rapiécer", 13, "rapi"},    {"sécher", 14, "s"},         {"exécrer", 15, "ex"},
            {"céder", 16, "c"},          {"régler", 17, "r"},         {"régner", 18, "r"},
            {"intégrer", 19, "int"},     {"léguer", 20, "l"},         {"révéler", 21, "rév"},
            {"écrémer", 22, "écr"},      {"aliéner", 23, "ali"},      {"recéper", 24, "rec"},
            {"disséquer", 25, "diss"},   {"espérer", 26, "esp"},      {"léser", 27, "l"},
            {"répéter", 28, "rép"},      {"pénétrer", 29, "pén"},     {"enfiévrer", 30, "enfi"},
            {"faséyer", 31, "fas"},      {"appeler", 32, "app"},      {"geler", 33, "g"},
            {"jeter", 34, "j"},          {"acheter", 35, "ach"},      {"protéger", 36, "prot"},
            {"payer", 37, "pa"},         {"envoyer", 38, "env"},      {"aller", 39, ""},
            // -envoyer only; other -oyer verbs are -yer verbs.
            {"renvoyer", 38, "renv"},    {"convoyer", 37, "convo"},   {"dévoyer", 37, "dévo"},
            {"nettoyer", 37, "netto"},   {"grasseyer", 37, "grasse"}, {"essuyer", 37, "essu"},
            // Only the five-letter word starting with all is aller.
            {"allier", 1, "alli"},       {"rallier", 1, "ralli"},
            // The -eler and -eter lists, compared as whole words.
            {"celer", 33, "c"},          {"peler", 33, "p"},          {"écarteler", 33, "écart"},
            {"harceler", 33, "harc"},    {"épousseter", 34, "épouss"}, {"racheter", 35, "rach"},
            {"haleter", 35, "hal"},      {"Geler", 32, "G"},          {"Acheter", 34, "Ach"},
            {"regeler", 32, "reg"},
            // -ecer, -écer and -éger are stem models, not 2 or 3.
            {"commencer", 2, "commen"},
            // Short words and length guards.
            {"xer", 1, "x"},             {"ôter", 1, "ôt"},           {"oser", 1, "os"},
            {"acer", 2, "a"},            {"ager", 3, "ag"},           {"ayer", 37, "a"},
            {"évrer", 1, "évr"},         {"éger", 3, "ég"},           {"écer", 2, "é"},
            // A decomposed accent is no é.
            {"ce\u0301der", 1, "ce\u0301d"},
        };
        // Each row is named by its verb, so the verbs in the table must differ.
        for (const auto& c : cas)
            QTest::newRow(c.verbe) << QString::fromUtf8(c.verbe) << c.modele << QString::fromUtf8(c.radical);
    }
    void modeleEtRadical()
    {
        QFETCH(QString, verbe);
        QFETCH(int, modele);
        QFETCH(QString, radical);

        // The "avant" start checks that NumeroVerbe writes the radical for every model, including
        // the empty one of aller.
        QString obtenu = "avant";
        QCOMPARE(NumeroVerbe(verbe, obtenu), modele);
        QCOMPARE(obtenu, radical);
        // Radical plus the model's slot 0 ending must give back the infinitive, so the radical
        // split fits the model.
        QCOMPARE(obtenu + Modele(modele)[0], verbe);
    }

    void formes_data()
    {
        QTest::addColumn<QString>("verbe");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("forme");

        const struct {
            const char* verbe;
            int slot;
            const char* forme;
        } cas[] = {
            {"envoyer", 6, "envoie"},      {"envoyer", 9, "envoyons"},     {"envoyer", 24, "enverrai"},
            {"envoyer", 47, "enverraient"}, {"envoyer", 35, "envoient"},   {"envoyer", 15, "envoyions"},
            {"renvoyer", 24, "renverrai"}, {"convoyer", 24, "convoierai"},
            {"geler", 6, "gèle"},          {"geler", 9, "gelons"},         {"geler", 24, "gèlerai"},
            {"celer", 42, "cèlerais"},
            {"appeler", 6, "appelle"},     {"appeler", 9, "appelons"},     {"appeler", 24, "appellerai"},
            {"appeler", 23, "appelèrent"}, {"appeler", 11, "appellent"},
            {"jeter", 6, "jette"},         {"jeter", 29, "jetteront"},
            {"acheter", 6, "achète"},      {"acheter", 9, "achetons"},     {"acheter", 24, "achèterai"},
            {"céder", 6, "cède"},          {"céder", 9, "cédons"},         {"céder", 24, "céderai"},
            {"céder", 42, "céderais"},     {"céder", 23, "cédèrent"},      {"céder", 35, "cèdent"},
            {"lever", 6, "lève"},          {"lever", 24, "lèverai"},       {"lever", 23, "levèrent"},
            {"protéger", 1, "protégeant"}, {"protéger", 6, "protège"},     {"protéger", 9, "protégeons"},
            {"protéger", 15, "protégions"}, {"protéger", 21, "protégeâmes"}, {"protéger", 23, "protégèrent"},
            {"protéger", 24, "protégerai"},
            {"placer", 1, "plaçant"},      {"placer", 9, "plaçons"},       {"placer", 15, "placions"},
            {"placer", 23, "placèrent"},   {"placer", 38, "plaçât"},
            {"manger", 9, "mangeons"},     {"manger", 12, "mangeais"},     {"manger", 15, "mangions"},
            {"manger", 49, "mangeons"},
            {"dépecer", 6, "dépèce"},      {"dépecer", 9, "dépeçons"},     {"rapiécer", 9, "rapiéçons"},
            {"rapiécer", 6, "rapièce"},    {"rapiécer", 24, "rapiécerai"},
            {"exécrer", 9, "exécrons"},    {"régler", 9, "réglons"},       {"léguer", 9, "léguons"},
            {"disséquer", 9, "disséquons"},
            {"payer", 6, "paie"},          {"payer", 9, "payons"},         {"payer", 24, "paierai"},
            {"payer", 48, "paie"},         {"payer", 23, "payèrent"},
            {"aller", 6, "vais"},          {"aller", 11, "vont"},          {"aller", 24, "irai"},
            {"aller", 30, "aille"},        {"aller", 42, "irais"},         {"aller", 48, "va"},
        };
        for (const auto& c : cas)
            QTest::addRow("%s %d", c.verbe, c.slot) << QString::fromUtf8(c.verbe) << c.slot << QString::fromUtf8(c.forme);
    }
    void formes()
    {
        QFETCH(QString, verbe);
        QFETCH(int, slot);
        QFETCH(QString, forme);
        // A full list is required before indexing, so a verb with no model fails on the size check
        // and does not read past the list.
        const QStringList liste = Formes(verbe);
        QCOMPARE(liste.size(), NombreFormesVerbe);
        QCOMPARE(liste.at(slot), forme);
    }

    void conjugaisonComplete_data()
    {
        QTest::addColumn<QString>("verbe");
        QTest::addColumn<QStringList>("formes");

        QTest::newRow("aimer") << "aimer"
            << (Mots("aimer aimant aimé aimée aimés aimées")
                + Mots("aime aimes aime aimons aimez aiment")
                + Mots("aimais aimais aimait aimions aimiez aimaient")
                + Mots("aimai aimas aima aimâmes aimâtes aimèrent")
                + Mots("aimerai aimeras aimera aimerons aimerez aimeront")
                + Mots("aime aimes aime aimions aimiez aiment")
                + Mots("aimasse aimasses aimât aimassions aimassiez aimassent")
                + Mots("aimerais aimerais aimerait aimerions aimeriez aimeraient")
                + Mots("aime aimons aimez"));
        QTest::newRow("aller") << "aller"
            << (Mots("aller allant allé allée allés allées")
                + Mots("vais vas va allons allez vont")
                + Mots("allais allais allait allions alliez allaient")
                + Mots("allai allas alla allâmes allâtes allèrent")
                + Mots("irai iras ira irons irez iront")
                + Mots("aille ailles aille allions alliez aillent")
                + Mots("allasse allasses allât allassions allassiez allassent")
                + Mots("irais irais irait irions iriez iraient")
                + Mots("va allons allez"));
    }
    void conjugaisonComplete()
    {
        QFETCH(QString, verbe);
        QFETCH(QStringList, formes);
        // Guards the expected row itself against a missing or extra word in the strings.
        QCOMPARE(formes.size(), NombreFormesVerbe);
        QCOMPARE(Formes(verbe), formes);
    }

    // Stem vowel and group of the stem models, in three slots that show the
    // alternation: indicatif présent 1s and 1p, futur 1s.
    void modelesAlternance_data()
    {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QStringList>("attendu");  // slots 0, 6, 9, 24

        // Models 4 to 36 in order: infinitive ending, then slots 6, 9 and 24 as the comment above
        // names them.
        const char* lignes[] = {
            "ecer èce eçons ècerai",     "emer ème emons èmerai",     "ener ène enons ènerai",
            "eper èpe epons èperai",     "erer ère erons èrerai",     "eser èse esons èserai",
            "ever ève evons èverai",     "evrer èvre evrons èvrerai", "ébrer èbre ébrons ébrerai",
            "écer èce éçons écerai",     "écher èche échons écherai", "écrer ècre écrons écrerai",
            "éder ède édons éderai",     "égler ègle églons églerai", "égner ègne égnons égnerai",
            "égrer ègre égrons égrerai", "éguer ègue éguons éguerai", "éler èle élons élerai",
            "émer ème émons émerai",     "éner ène énons énerai",     "éper èpe épons éperai",
            "équer èque équons équerai", "érer ère érons érerai",     "éser èse ésons éserai",
            "éter ète étons éterai",     "étrer ètre étrons étrerai", "évrer èvre évrons évrerai",
            "éyer èye éyons éyerai",     "eler elle elons ellerai",   "eler èle elons èlerai",
            "eter ette etons etterai",   "eter ète etons èterai",     "éger ège égeons égerai",
        };
        // The first row belongs to model 4, and each later row to the next number.
        int modele = 4;
        for (const char* ligne : lignes) {
            QTest::addRow("%d", modele) << modele << Mots(ligne);
            ++modele;
        }
    }
    void modelesAlternance()
    {
        QFETCH(int, modele);
        QFETCH(QStringList, attendu);
        const FormesVerbe formes = Modele(modele);
        QCOMPARE((QStringList{formes[0], formes[6], formes[9], formes[24]}), attendu);
    }

    void lignesCoherentes_data()
    {
        QTest::addColumn<int>("modele");
        for (int m = 1; m <= 39; ++m)
            QTest::addRow("%d", m) << m;
    }
    void lignesCoherentes()
    {
        QFETCH(int, modele);
        const FormesVerbe f = Modele(modele);
        // Every ending is non-empty and uses only the lowercase letters that -er spellings need.
        const QRegularExpression lettres(QString::fromUtf8("^[a-zâçèé]+$"));
        for (int i = 0; i < NombreFormesVerbe; ++i)
            QVERIFY2(lettres.match(f[i]).hasMatch(), qPrintable(QString("slot %1: '%2'").arg(i).arg(f[i])));
        // Slot pairs that share an ending in every -er model: imparfait 1s and 2s, conditionnel 1s
        // and 2s, imperative 2s and present 3s, imperative 1p and 2p with the present, and
        // subjonctif 1p and 2p with the imparfait.
        QCOMPARE(f[13], f[12]);
        QCOMPARE(f[43], f[42]);
        QCOMPARE(f[48], f[8]);
        QCOMPARE(f[49], f[9]);
        QCOMPARE(f[50], f[10]);
        QCOMPARE(f[33], f[15]);
        QCOMPARE(f[34], f[16]);
        // Slot 14 is the imparfait 3s and slot 15 the imparfait 1p.
        QVERIFY(f[14].endsWith("ait"));
        QVERIFY(f[15].endsWith("ions"));
        // aller is left out because its subjonctif (aille) and present (vais, va) differ. Every
        // other model has present 1s equal to 3s and a subjonctif that repeats the present.
        if (modele != 39) {
            QCOMPARE(f[30], f[6]);
            QCOMPARE(f[31], f[7]);
            QCOMPARE(f[32], f[8]);
            QCOMPARE(f[35], f[11]);
            QCOMPARE(f[6], f[8]);
        }
    }

    // Every ending of models 2 to 38 against the rules that derive it from
    // the regular row.
    void lignesDeduitesDuModeleRegulier_data()
    {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("infinitif");
        // For models 4 to 36, the infinitive ending is taken from the model's own slot 0, for
        // example "ecer" for model 4.
        QTest::newRow("2") << 2 << "cer";
        QTest::newRow("3") << 3 << "er";
        for (int m = 4; m <= 36; ++m)
            QTest::addRow("%d", m) << m << Modele(m)[0];
        QTest::newRow("37") << 37 << "yer";
        QTest::newRow("38") << 38 << "oyer";
    }
    void lignesDeduitesDuModeleRegulier()
    {
        QFETCH(int, modele);
        QFETCH(QString, infinitif);
        const FormesVerbe ligne = Modele(modele);
        // The expected row is derived from model 1, so a change to the regular row moves every
        // derived expectation with it.
        const QStringList attendu = LigneDeduite(modele, Modele(1), infinitif);
        for (int s = 0; s < NombreFormesVerbe; ++s)
            QVERIFY2(ligne[s] == attendu[s],
                     qPrintable(QString("slot %1: '%2', attendu '%3'").arg(s).arg(ligne[s], attendu[s])));
    }

    // Doubling and è differ exactly in the mute-e slots.
    void pairesEler_Eter_data()
    {
        // Models 32 and 34 double the consonant, while 33 and 35 put an accent on the same
        // endings.
        QTest::addColumn<int>("doublement");
        QTest::addColumn<int>("accent");
        QTest::newRow("eler") << 32 << 33;
        QTest::newRow("eter") << 34 << 35;
    }
    void pairesEler_Eter()
    {
        QFETCH(int, doublement);
        QFETCH(int, accent);
        const FormesVerbe a = Modele(doublement);
        const FormesVerbe b = Modele(accent);
        // The two rows must differ in each mute-e slot and agree in all others.
        for (int i = 0; i < NombreFormesVerbe; ++i)
            QVERIFY2((a[i] != b[i]) == SlotsEMuet.contains(i), qPrintable(QString::number(i)));
    }

    // e→è reaches the futur and conditionnel, é→è does not.
    void futurDesModelesEtE()
    {
        // Model 10 is "ever" and model 16 is "éder".
        const FormesVerbe lever = Modele(10);
        const FormesVerbe ceder = Modele(16);
        QCOMPARE(lever[24], QString::fromUtf8("èverai"));
        QCOMPARE(lever[42], QString::fromUtf8("èverais"));
        QCOMPARE(ceder[24], QString::fromUtf8("éderai"));
        QCOMPARE(ceder[42], QString::fromUtf8("éderais"));
        // Slot 23, "èrent", is not a mute slot, so the stem vowel stays e or é there even though
        // the ending itself carries è.
        QCOMPARE(lever[23], QString::fromUtf8("evèrent"));
        QCOMPARE(ceder[23], QString::fromUtf8("édèrent"));
    }
};

QTEST_APPLESS_MAIN(TestVerbesEr)
#include "tst_verbes_er.moc"
