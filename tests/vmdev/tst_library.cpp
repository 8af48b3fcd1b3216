// vmdev library and vmdev page book, run from a copy of the driver beside a
// resources folder of its own holding one library book and one Bible.

#include "modules/compilateur.h"

#include "vmdev_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestVmdevLibrary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void library();
    void pageBook_data();
    void pageBook();

private:
    // Holds bin/vmdev plus Resources/livres and Resources/bibles; every slot reads the two
    // containers built once in initTestCase.
    QTemporaryDir racine;
    Sortie lancer(const QStringList& arguments);
};

void TestVmdevLibrary::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(CopierVmdev(racine.path()));
    QVERIFY(QDir().mkpath(racine.path() + "/Resources/livres"));
    QVERIFY(QDir().mkpath(racine.path() + "/Resources/bibles"));
    const QString source = racine.path() + "/source";
    QVERIFY(QDir().mkpath(source));
    // The index links to page 2 through an "l.php?p=" address and page 002 holds a reference link
    // through "r.php"; the page-book rows check how both addresses come out rewritten.
    const QList<QPair<QString, QByteArray>> pages = {
        {"index.html", "<h1>Confession</h1><p><a href=\"l.php?p=2\">Seconde partie</a></p>"},
        {"002.html", "<p>Dieu <a class=\"ref\" href=\"r.php?v=LSG&r=MAT11.28\">Matth., XI, 28</a></p>"}};
    for (const auto& p : pages) {
        QFile f(source + "/" + p.first);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(p.second), p.second.size());
    }
    QStringList fichiers;
    outils::ListeFichiersCompilation(source, fichiers);
    // Compiles the pages as type 4 into SP_CSP.xml inside the copy's Resources/livres, which makes
    // this one book count as installed for the library listing.
    QCOMPARE(outils::Compilation(4, false, racine.path() + "/Resources/livres/SP_CSP.xml", source, fichiers),
             int(outils::CompilationReussie));
    const QString bible = QStringLiteral(FIXTURES_DIR "/search/bible");
    fichiers.clear();
    outils::ListeFichiersCompilation(bible, fichiers);
    // The shared search fixture is compiled as type 1 into Resources/bibles/CRA.xml, so "page book
    // CRA GEN" has a Bible to read.
    QCOMPARE(outils::Compilation(1, false, racine.path() + "/Resources/bibles/CRA.xml", bible, fichiers),
             int(outils::CompilationReussie));
}

Sortie TestVmdevLibrary::lancer(const QStringList& arguments)
{
    return LancerVmdev(arguments, racine.path() + "/bin/vmdev");
}

void TestVmdevLibrary::library()
{
    const Sortie s = lancer({"library"});
    QCOMPARE(s.code, 0);
    QCOMPARE(s.lignes.size(), 545);
    QCOMPARE(s.lignes.at(56), QStringLiteral("57\tRECH\tRecherche de livres…\tAutres\t26\t\t0"));
    const QStringList champs = s.lignes.at(415).split('\t');
    QCOMPARE(champs.mid(0, 5), (QStringList{"416", "SP_CSP", "Confession de saint Patrick", "Saint Patrick", "2"}));
    // For the compiled book, field 5 must be non-empty and field 6 is "1", marking its container
    // as present.
    QVERIFY(!champs.at(5).isEmpty());
    QCOMPARE(champs.at(6), QStringLiteral("1"));
    int installes = 0;
    // Every line has exactly seven tab-separated fields, and only one ends in "\t1", the SP_CSP
    // book installed above.
    for (const QString& l : s.lignes) {
        QCOMPARE(l.count('\t'), 6);
        installes += l.endsWith("\t1");
    }
    QCOMPARE(installes, 1);
    // An extra argument is a usage error, exit 2.
    QCOMPARE(lancer({"library", "x"}).code, 2);
}

void TestVmdevLibrary::pageBook_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("contenu");

    // The index link "l.php?p=2" is expected as "l*2" and the reference address as
    // "r*LSG*MAT11.28"; page 1, which the book lacks, still exits 0 and yields an empty body.
    QTest::newRow("index page") << QStringList{"SP_CSP", "0"} << 0
                                << QByteArray("<title>Confession de saint Patrick</title>\n</head>\n<body>\n"
                                              "<h1>Confession</h1><p><a href=\"l*2\">Seconde partie</a></p>");
    QTest::newRow("page with a reference") << QStringList{"SP_CSP", "2"} << 0
                                           << QByteArray("<a class=\"ref\" href=\"r*LSG*MAT11.28\">");
    QTest::newRow("page the book lacks") << QStringList{"SP_CSP", "1"} << 0
                                         << QByteArray("<body>\n\n</body>");
    QTest::newRow("a Bible book") << QStringList{"CRA", "GEN"} << 0 << QByteArray("Genèse");
    // A negative or non-numeric page, or a lower-case code, exits 1, so no file content is checked
    // for these rows.
    QTest::newRow("negative page") << QStringList{"SP_CSP", "-1"} << 1 << QByteArray();
    QTest::newRow("no page number") << QStringList{"SP_CSP", "x"} << 1 << QByteArray();
    QTest::newRow("lower-case code") << QStringList{"sp_csp", "0"} << 1 << QByteArray();
}

void TestVmdevLibrary::pageBook()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QByteArray, contenu);
    const QString sortie = racine.path() + "/page.html";
    // Removing the previous output first keeps a page left by an earlier row from passing this
    // row's check.
    QFile::remove(sortie);
    const Sortie s = lancer(QStringList{"page", "book"} + arguments + QStringList{sortie});
    QCOMPARE(s.code, code);
    if (code != 0)
        return;
    QFile f(sortie);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray page = f.readAll();
    // Only a substring is required; on failure the whole page is printed as the message.
    QVERIFY2(page.contains(contenu), page.constData());
}

QTEST_GUILESS_MAIN(TestVmdevLibrary)
#include "tst_library.moc"
