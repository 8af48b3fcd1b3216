// vmdev page plan, copy plan, page promise and promise, run from a copy of
// the driver beside a resources folder of its own.

#include "dossiers_test.h"
#include "modules/conteneur_test.h"
#include "vmdev_test.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds n numbered verses, each tagged with its name and number. Versets(2, "GEN1") gives
// "<v/><span class=\"vn\">1</span> GEN1.1 <v/><span class=\"vn\">2</span> GEN1.2 ", so a test can
// see which verse text reached the page.
QByteArray Versets(int n, const QByteArray& nom)
{
    QByteArray t;
    for (int v = 1; v <= n; ++v)
        t += "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span> " + nom + "." + QByteArray::number(v) + " ";
    return t;
}

} // namespace

// Each slot runs the copied driver against a KJV that holds only the chapters the reading plan and
// the promises draw on.
class TestVmdevPlan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pagePlan();
    void pagePlanFiltre();
    void copiePlan();
    void pagePromesse();
    void pagePromesseTiree();
    void promesse_data();
    void promesse();
    void promesseTiree();
    void refus_data();
    void refus();

private:
    QTemporaryDir racine;
    Sortie lancer(const QStringList& arguments);
    QByteArray fichier(const QString& nom);
};

void TestVmdevPlan::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(CopierVmdev(racine.path()));
    // Only the GEN 1 page has a heading. pagePlan looks for that heading, and pagePlanFiltre
    // checks that the filter removes it.
    QVERIFY(Ecrire(racine.path() + "/Resources/bibles/KJV.xml",
                   Conteneur({{"GEN/001.html", "<h2>Genesis</h2>" + Versets(31, "GEN1")},
                              {"GEN/002.html", Versets(25, "GEN2")},
                              {"PSA/001.html", Versets(6, "PSA1")},
                              {"PRO/001.html", Versets(33, "PRO1")},
                              {"MRK/001.html", Versets(45, "MRK1")},
                              {"COL/001.html", Versets(29, "COL1")}},
                             "bible")));
}

Sortie TestVmdevPlan::lancer(const QStringList& arguments)
{
    return LancerVmdev(arguments, racine.path() + "/bin/vmdev");
}

QByteArray TestVmdevPlan::fichier(const QString& nom)
{
    // Reads a file written under the temporary root.
    return Lire(racine.path() + "/" + nom);
}

void TestVmdevPlan::pagePlan()
{
    const Sortie s = lancer({"page", "plan", "2026-01-01", "KJV", racine.path() + "/plan.html"});
    QCOMPARE(s.code, 0);
    const QByteArray page = fichier("plan.html");
    QVERIFY(page.contains("<title>La Bible en un an (Jeudi 1 janvier 2026)</title>"));
    // The day's readings include partial chapters: Proverbs 1.1-6 and Mark 1.1-28.
    const int genese = page.indexOf("<h1>Genèse 1–2</h1>\n");
    const int psaumes = page.indexOf("<h1>Psaumes 1</h1>\n");
    const int proverbes = page.indexOf("<h1>Proverbes 1.1-6</h1>\n");
    const int marc = page.indexOf("<h1>Marc 1.1-28</h1>\n");
    // indexOf gives -1 when a heading is missing. genese > 0 together with the increasing chain
    // proves that all four headings are there and in reading order.
    QVERIFY(genese > 0 && genese < psaumes && psaumes < proverbes && proverbes < marc);
    QVERIFY(page.contains("<h2>Genesis</h2>"));
    // The page file of the resources folder is gone.
    QVERIFY(QDir(racine.path() + "/Resources").entryList({"vmdev-*"}).isEmpty());
}

void TestVmdevPlan::pagePlanFiltre()
{
    const Sortie s = lancer({"page", "plan", "-f", "011111111", "2026-01-01", "KJV", racine.path() + "/plan.html"});
    QCOMPARE(s.code, 0);
    QVERIFY(!fichier("plan.html").contains("<h2>Genesis</h2>"));
}

void TestVmdevPlan::copiePlan()
{
    const Sortie s = lancer({"copy", "plan", "2026-01-01", "KJV"});
    QCOMPARE(s.code, 0);
    // The copy opens with the plan title, the day in angle brackets and the version, then the
    // first reading.
    QVERIFY(s.sortie.startsWith("<<<La Bible en un an>>>\n<Jeudi 1 janvier 2026>\n<<<King James Version (1769)>>>\n\n"
                                "<<<Genèse 1–2>>>"));
    QVERIFY(s.sortie.contains("<<<Marc 1.1-28>>>"));
}

void TestVmdevPlan::pagePromesse()
{
    const Sortie s = lancer({"page", "promise", "2", "KJV", racine.path() + "/promesse.html"});
    QCOMPARE(s.code, 0);
    const QByteArray page = fichier("promesse.html");
    QVERIFY(page.contains("<title>Colossiens 1.14 (King James Version (1769)) (promesse)</title>"));
    // Promise 2 gives the promise title above the reference heading.
    QVERIFY(page.contains("<h3><i>Le sang de Jésus nous purifie du péché</i></h3>\n<h1>Colossiens 1.14</h1>"));
    // "COL1.14 " is the tag Versets puts in the verse text, so the verse comes from this KJV
    // module.
    QVERIFY(page.contains("COL1.14 "));
}

void TestVmdevPlan::pagePromesseTiree()
{
    const Sortie s = lancer({"page", "promise", "0", "KJV", racine.path() + "/promesse.html"});
    QCOMPARE(s.code, 0);
    // With 0 the promise is drawn, so only the title suffix common to every promise can be
    // checked.
    QVERIFY(fichier("promesse.html").contains(" (promesse)</title>"));
}

void TestVmdevPlan::promesse_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("ligne");
    // Each answer is one line: the reference, a tab, then the title. Rows 1 and 867 bound the
    // accepted range.
    QTest::newRow("1") << "1" << "1JN1.7\tLe sang de Jésus nous purifie du péché";
    QTest::newRow("822") << "822" << "2PE2.3,4,10\tQue nous tient le futur en réserve ? Le retour de Jésus-Christ !";
    QTest::newRow("867") << "867" << "REV22.20\tVous recevrez une récompense éternelle";
}

void TestVmdevPlan::promesse()
{
    QFETCH(QString, numero);
    QFETCH(QString, ligne);
    const Sortie s = lancer({"promise", numero});
    QCOMPARE(s.code, 0);
    QCOMPARE(s.lignes, QStringList{ligne});
}

void TestVmdevPlan::promesseTiree()
{
    const Sortie s = lancer({"promise", "0"});
    QCOMPARE(s.code, 0);
    QCOMPARE(s.lignes.size(), 1);
    const QStringList champs = s.lignes.first().split('\t');
    QCOMPARE(champs.size(), 2);
    // Whichever promise is drawn, both fields must be present and non-empty.
    QVERIFY(!champs.at(0).isEmpty() && !champs.at(1).isEmpty());
}

void TestVmdevPlan::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    // Out-of-range numbers such as 868 and -1 exit 1. A missing or non-numeric number exits 2.
    QTest::newRow("promesse 868") << QStringList{"promise", "868"} << 1;
    QTest::newRow("promesse -1") << QStringList{"promise", "-1"} << 1;
    QTest::newRow("promesse non numérique") << QStringList{"promise", "deux"} << 2;
    QTest::newRow("promesse sans numéro") << QStringList{"promise"} << 2;
    QTest::newRow("date invalide") << QStringList{"page", "plan", "2026-02-30", "KJV", "x.html"} << 2;
    QTest::newRow("filtre invalide") << QStringList{"page", "plan", "-f", "12", "2026-01-01", "KJV", "x.html"} << 2;
    // Plan pages refuse the interlinear layout with a usage error.
    QTest::newRow("mise en page interlinéaire") << QStringList{"page", "plan", "-i", "2026-01-01", "KJV", "x.html"} << 2;
    QTest::newRow("filtre sans valeur") << QStringList{"page", "promise", "2", "KJV", "x.html", "-f"} << 2;
    QTest::newRow("version inconnue") << QStringList{"page", "plan", "2026-01-01", "XYZ", "x.html"} << 1;
    QTest::newRow("copie sans version") << QStringList{"copy", "plan", "2026-01-01"} << 2;
    QTest::newRow("copie version inconnue") << QStringList{"copy", "plan", "2026-01-01", "XYZ"} << 1;
    QTest::newRow("page promesse 868") << QStringList{"page", "promise", "868", "KJV", "x.html"} << 1;
    QTest::newRow("page promesse sans fichier") << QStringList{"page", "promise", "2", "KJV"} << 2;
}

void TestVmdevPlan::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    const Sortie s = lancer(arguments);
    QCOMPARE(s.code, code);
    QVERIFY(!s.erreur.isEmpty());
}

QTEST_GUILESS_MAIN(TestVmdevPlan)
#include "tst_plan.moc"
