// Pages of one chapter in two to four versions, in columns and interlinear.

#include "pages/versions.h"

#include "pages/pages_test.h"

#include <QtTest>

namespace {

const QByteArray Ouverture = "<table width='100%' align='center' cellspacing='10' cellpading='2'>\n";

QByteArray Texte(int version, int c, int v)
{
    return VersetFiltre(version, 1, c, v, " T" + QByteArray::number(c) + "." + QByteArray::number(v) + " ");
}

} // namespace

class TestVersions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void colonnesLignesInegales();
    void interlineaireLignesInegales();
    void versionAbsente();
    void aucuneVersion();
    void paragrapheInitial_data();
    void paragrapheInitial();
    void troisEtQuatreVersions();
    void livreUnChapitre();

private:
    Ressources ressources;
};

void TestVersions::initTestCase()
{
    QVERIFY(ressources.installer());
    // Genesis 2 has 25 verses in the versification; the containers are cut
    // shorter here: 3 verses in the KJV, 2 in the LSG. The KJV's chapter
    // has a title ahead of its first verse, the LSG's an introduction.
    QVERIFY(Ressources::bible(KJV, {{1, 2, Chapitre(2, 3, "<h2>Avant</h2>")}, {65, 1, Chapitre(1, 1)}}));
    QVERIFY(Ressources::bible(LSG, {{1, 2, Chapitre(2, 2, "<p>Introduction.</p>")}, {65, 1, Chapitre(1, 1)}}));
}

void TestVersions::colonnesLignesInegales()
{
    QVERIFY(data::Afficher2Versions(KJV, LSG, 1, 2, "111111111", false, "1.html"));
    const QByteArray attendu =
        Tete + "<title>Genèse 2 (King James Version (1769)) (2 versions)</title>\n</head>\n<body>\n<h1>Genèse 2</h1>\n"
        + Ouverture
        + "<tr><td valign='top' width='50%'><h1>King James Version (1769)</h1></td><td valign='top' "
          "width='50%'><h1>Louis Segond (1910)</h1></td></tr>\n"
        // A title ahead of the first verse marker heads verse 1 and stands
        // in its row; text ahead of it belongs to no row.
        + "<tr><td valign='top'><h2>Avant</h2>" + Texte(KJV, 2, 1) + "</td><td valign='top'>" + Texte(LSG, 2, 1)
        + "</td></tr>\n"
        + "<tr><td valign='top'>" + Texte(KJV, 2, 2) + "</td><td valign='top'>" + Texte(LSG, 2, 2) + "</td></tr>\n"
        + "<tr><td valign='top'>" + Texte(KJV, 2, 3) + "</td><td></td></tr>\n" + "\n</table>\n</body>\n</html>";
    QCOMPARE(Ressources::page("1.html"), attendu);
}

void TestVersions::interlineaireLignesInegales()
{
    QVERIFY(data::Afficher2Versions(KJV, LSG, 1, 2, "111111111", true, "2.html"));
    const QByteArray kjv = "<p><b style='color: maroon'>King James Version (1769)</b> ";
    const QByteArray lsg = "<p><b style='color: chocolate'>Louis Segond (1910)</b> ";
    const QByteArray attendu =
        Tete + "<title>Genèse 2 (King James Version (1769)) (2 versions)</title>\n</head>\n<body>\n<h1>Genèse 2</h1>\n"
        + kjv + "<h2>Avant</h2>" + Texte(KJV, 2, 1) + "</p>\n" + lsg + Texte(LSG, 2, 1) + "</p>\n" + kjv + Texte(KJV, 2, 2) + "</p>\n"
        + lsg + Texte(LSG, 2, 2) + "</p>\n" + kjv + Texte(KJV, 2, 3) + "</p>\n" + "\n</body>\n</html>";
    QCOMPARE(Ressources::page("2.html"), attendu);
}

void TestVersions::versionAbsente()
{
    // WEB has no container: its column is made of empty cells, its name
    // still heads it.
    QVERIFY(data::Afficher2Versions(WEB, KJV, 1, 2, "111111111", false, "3.html"));
    const QByteArray page = Ressources::page("3.html");
    QVERIFY(page.contains("<h1>World English Bible (2000)</h1>"));
    QVERIFY(page.contains("<tr><td></td><td valign='top'><h2>Avant</h2>" + Texte(KJV, 2, 1) + "</td></tr>\n"));
    QCOMPARE(page.count("<tr><td></td>"), 3);
}

void TestVersions::aucuneVersion()
{
    QVERIFY(data::Afficher2Versions(WEB, WEB, 1, 9, "111111111", false, "4.html"));
    QVERIFY(Ressources::page("4.html").endsWith(
        "<h1>World English Bible (2000)</h1></td></tr>\n\n</table>\n</body>\n</html>"));
}

void TestVersions::paragrapheInitial_data()
{
    QTest::addColumn<QByteArray>("verset");
    QTest::addColumn<QByteArray>("filtre");
    QTest::addColumn<QByteArray>("cellule");
    const QByteArray tout = "111111111";
    // "<p>" at bytes 4 to 6 of the filtered verse: its first seven bytes go.
    QTest::newRow("après fin de paragraphe") << QByteArray("</p><p>suite") << tout << QByteArray("suite");
    QTest::newRow("au début") << QByteArray("<p>suite") << tout << QByteArray("<p>suite");
    QTest::newRow("court") << QByteArray("ab") << tout << QByteArray("ab");
    // A verse that holds a note alone, the notes switched off: it is held,
    // and its cell stays, empty. (A verse the module lists without text is
    // one the version lacks: tst_lieuxabsents.)
    QTest::newRow("vidé par le filtre") << QByteArray("<span class=\"note\">Note</span>") << QByteArray("111011111")
                                        << QByteArray("");
}

void TestVersions::paragrapheInitial()
{
    QFETCH(QByteArray, verset);
    QFETCH(QByteArray, filtre);
    QFETCH(QByteArray, cellule);
    data::ChapitreVersion v1;
    v1.version = KJV;
    v1.texte = "<v/>" + verset;
    v1.debuts = {0, v1.texte.size()};
    data::ChapitreVersion v2 = v1;
    v2.version = LSG;
    QVERIFY(data::EcrireFichier2Versions("5.html", v1, v2, 1, 1, filtre, false));
    QVERIFY(Ressources::page("5.html").contains("<tr><td valign='top'>" + cellule + "</td><td valign='top'>"
                                                 + cellule + "</td></tr>\n"));
}

void TestVersions::troisEtQuatreVersions()
{
    QVERIFY(data::Afficher3Versions(KJV, LSG, KJV, 1, 2, "111111111", false, "6.html"));
    QByteArray page = Ressources::page("6.html");
    QVERIFY(page.contains("(3 versions)</title>"));
    QVERIFY(page.contains("<tr><td valign='top' width='33.33%'><h1>King James Version (1769)</h1></td><td "
                          "valign='top' width='33.33%'><h1>Louis Segond (1910)</h1></td><td valign='top' "
                          "width='33.33%'><h1>King James Version (1769)</h1></td></tr>\n"));
    QVERIFY(page.contains("<tr><td valign='top'>" + Texte(KJV, 2, 3) + "</td><td></td><td valign='top'>"
                          + Texte(KJV, 2, 3) + "</td></tr>\n"));

    QVERIFY(data::Afficher4Versions(KJV, LSG, WEB, KJV, 1, 2, "111111111", true, "7.html"));
    page = Ressources::page("7.html");
    QVERIFY(page.contains("(4 versions)</title>"));
    QVERIFY(page.contains("<p><b style='color: darkblue'>King James Version (1769)</b> " + Texte(KJV, 2, 3)));
    QVERIFY(!page.contains("color: green"));
    QVERIFY(!page.contains("<table"));
}

void TestVersions::livreUnChapitre()
{
    QVERIFY(data::Afficher2Versions(KJV, LSG, 65, 1, "111111111", false, "8.html"));
    QVERIFY(Ressources::page("8.html").startsWith(
        Tete + "<title>Philémon (King James Version (1769)) (2 versions)</title>\n</head>\n<body>\n<h1>Philémon</h1>\n"));
}

QTEST_GUILESS_MAIN(TestVersions)
#include "tst_versions.moc"
