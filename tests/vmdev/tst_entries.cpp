// vmdev entries: the entries of an installed dictionary.

#include "dossiers_test.h"
#include "modules/conteneur_test.h"
#include "vmdev_test.h"

#include <QTemporaryDir>
#include <QtTest>

class TestVmdevEntries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void entrees();
    void refus_data();
    void refus();

private:
    // The temporary folder holds the driver copy under bin and the Resources tree that copy reads;
    // it lives as long as the test object, so every slot sees the same installed dictionary.
    QTemporaryDir racine;
    QString Vmdev() const { return racine.path() + "/bin/vmdev"; }
};

void TestVmdevEntries::initTestCase()
{
    QVERIFY(CopierVmdev(racine.path()));
    // The entries cover what the listing must filter out: a root index page, a picture, a style
    // sheet and a ".htm" page beside the ".html" articles, plus a name with a two-byte UTF-8
    // letter written as raw bytes.
    QVERIFY(Ecrire(racine.path() + "/Resources/dictionnaires/DIC.xml",
                   Conteneur({{"index.html", "<p/>"},
                              {"A/ABBA.html", "<p>Abba</p>"},
                              {"A/abba.png", "png"},
                              {"A/style.css", "p {}"},
                              {"A/ACTE.htm", "<p>Acte</p>"},
                              {"L/LIGHT.html", "<p>Light</p>"},
                              {"S/S\xc3\x89RAPHIN.html", "<p/>"}})));
}

// The articles, as the window lists them: not the pictures, style sheets
// or ".htm" pages beside them.
void TestVmdevEntries::entrees()
{
    const Sortie s = LancerVmdev({"entries", "DIC"}, Vmdev());
    QCOMPARE(s.code, 0);
    // Each line is the folder letter, a tab, then the article name without its extension; the
    // non-ASCII name must come back decoded from UTF-8 intact.
    QCOMPARE(s.lignes, (QStringList{"A\tABBA", "L\tLIGHT", QString::fromUtf8("S\tS\xc3\x89RAPHIN")}));
}

void TestVmdevEntries::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    // A missing dictionary code is a usage error, exit 2; a code naming no dictionary, or one
    // whose file is absent from this Resources folder, exits 1.
    QTest::newRow("sans dictionnaire") << QStringList{"entries"} << 2;
    QTest::newRow("inconnu") << QStringList{"entries", "XYZ"} << 1;
    QTest::newRow("non installé") << QStringList{"entries", "EAS"} << 1;
}

void TestVmdevEntries::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QCOMPARE(LancerVmdev(arguments, Vmdev()).code, code);
}

QTEST_GUILESS_MAIN(TestVmdevEntries)
#include "tst_entries.moc"
