// vmdev chapter, run from a copy of the driver beside a resources folder
// of its own, so that the bundle's sample modules are never touched.

#include "dossiers_test.h"
#include "modules/conteneur_test.h"
#include "vmdev_test.h"

#include <QTemporaryDir>
#include <QtTest>

// Runs the vmdev chapter command as a separate process and checks its standard output, error text
// and exit code.
class TestVmdevChapter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chapitre_data();
    void chapitre();
    void refus_data();
    void refus();

private:
    // Temporary root holding the copied driver under bin and its own Resources, kept for all test
    // functions.
    QTemporaryDir racine;
    Sortie lancer(const QStringList& arguments);
};

void TestVmdevChapter::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(CopierVmdev(racine.path()));
    const QByteArray genese = "<h1>Genèse</h1><v/><span class=\"vn\">1</span> Au "
                              "<a class=\"ref\" href=\"r.php?v=KJV&r=JHN1.1\">commencement</a> <v/>"
                              "<span class=\"vn\">2</span> Fin";
    // The KJV module holds only Genesis 1 and Psalm 119, so any other chapter of KJV is absent.
    QVERIFY(Ecrire(racine.path() + "/Resources/bibles/KJV.xml",
                   Conteneur({{"GEN/001.html", genese}, {"PSA/119.html", "<v/>Aleph"}}, "bible")));
    // A note on verse 2 shows as a tick.
    QVERIFY(Ecrire(racine.path() + "/Resources/vm3/notes/GEN/001.html", "<c v=\"2\"/>note\n"));
}

// Prefixes the chapter subcommand and runs the copy under racine.
Sortie TestVmdevChapter::lancer(const QStringList& arguments)
{
    return LancerVmdev(QStringList{"chapter"} + arguments, racine.path() + "/bin/vmdev");
}

void TestVmdevChapter::chapitre_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("attendu");
    const QByteArray un = "<a href=\"n*31*1*1*1\"><span class=\"vn\">1</span></a>";
    const QByteArray deux = "<a href=\"n*31*1*1*2\"><span class=\"vn\">2</span></a> \xE2\x9C\x93";
    // With no filter argument, the title is kept and the reference link's href is rewritten from
    // r.php?v=KJV&r= to r*KJV*.
    QTest::newRow("filtre par défaut") << QStringList{"KJV", "1", "1"}
        << "<h1>Genèse</h1>" + un + " Au <a class=\"ref\" href=\"r*KJV*JHN1.1\">commencement</a> " + deux + " Fin\n";
    // The book may be given by name in lower case. This filter drops the title and the reference
    // link but keeps the link's text.
    QTest::newRow("nom du livre") << QStringList{"KJV", "gen", "1", "011111101"}
        << un + " Au commencement " + deux + " Fin\n";
    // This filter drops the verse-number spans but keeps their empty links and the note mark.
    QTest::newRow("sans numéros") << QStringList{"KJV", "GEN", "1", "110111111"}
        << QByteArray("<h1>Genèse</h1><a href=\"n*31*1*1*1\"></a> Au <a class=\"ref\" href=\"r*KJV*JHN1.1\">"
                      "commencement</a> <a href=\"n*31*1*1*2\"></a> \xE2\x9C\x93 Fin\n");
    // Book 19 chapter 119 prints only the verse text.
    QTest::newRow("psaume") << QStringList{"KJV", "19", "119"} << QByteArray("Aleph\n");
}

void TestVmdevChapter::chapitre()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, attendu);
    const Sortie s = lancer(arguments);
    // The error text is compared first, so a failure shows what vmdev printed.
    QCOMPARE(s.erreur, QString());
    QCOMPARE(s.code, 0);
    QCOMPARE(s.sortie, attendu);
}

// Code 2 for bad arguments (count, a filter that is not nine 0 or 1 characters, a non-numeric
// chapter), code 1 for data that cannot be found.
void TestVmdevChapter::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::newRow("sans arguments") << QStringList{} << 2;
    QTest::newRow("trop d'arguments") << QStringList{"KJV", "1", "1", "111111111", "x"} << 2;
    QTest::newRow("filtre court") << QStringList{"KJV", "1", "1", "11111111"} << 2;
    QTest::newRow("filtre invalide") << QStringList{"KJV", "1", "1", "11111111x"} << 2;
    QTest::newRow("chapitre non numérique") << QStringList{"KJV", "1", "un"} << 2;
    QTest::newRow("version inconnue") << QStringList{"ZZZ", "1", "1"} << 1;
    QTest::newRow("livre inconnu") << QStringList{"KJV", "75", "1"} << 1;
    QTest::newRow("chapitre absent") << QStringList{"KJV", "1", "2"} << 1;
    QTest::newRow("module absent") << QStringList{"WEB", "1", "1"} << 1;
}

// Every refusal prints nothing on standard output and something on standard error.
void TestVmdevChapter::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    const Sortie s = lancer(arguments);
    QCOMPARE(s.code, code);
    QVERIFY(s.sortie.isEmpty());
    QVERIFY(!s.erreur.isEmpty());
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestVmdevChapter)
#include "tst_chapter.moc"
