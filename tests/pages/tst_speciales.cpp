// Grouped hits, histogram, image-to-base-64 tool and list of typed
// references.

#include "pages/speciales.h"

#include "pages/pages_test.h"

#include <QDate>
#include <QtTest>

// Qt Test runs initTestCase once, then init before every test function and every data row, then
// each private slot in order; the slots ending in _data feed rows to the slot of the same name
// through QFETCH.
class TestSpeciales : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void regroupes();
    void regroupesVide();
    void regroupesTexteEchappe();
    void histogrammeBarres_data();
    void histogrammeBarres();
    void histogrammeStyle_data();
    void histogrammeStyle();
    void histogrammeVide();
    void histogrammeTitreBorne();
    void base64_data();
    void base64();
    void listeReferences();
    void listeReferencesVide();

private:
    // Installed once in initTestCase; its chemin() gives the root whose bin folder init hands to
    // InitialiserDossiers before every test.
    Ressources ressources;
};

void TestSpeciales::initTestCase()
{
    QVERIFY(ressources.installer());
    // The LSG Bible written here holds Genesis 1 and four verses of book 54, which the pages print
    // as 1 Corinthiens 13. Verse 3 closes a paragraph and verse 4 opens with an h3 title, so
    // regroupes can see how paragraph breaks and titles pass into a hit's block.
    QVERIFY(Ressources::bible(LSG, {{1, 1, Chapitre(1, 5)}, {54, 13, "<v/><span class=\"vn\">1</span> amour" + Verset(2, " amour") + Verset(3, " amour</p>\n<p>") + Verset(4, "<h3>T</h3> l'amour est patient")}}));
}

void TestSpeciales::init()
{
    ReinitialiserGlobales();
    // Runs before each row as well, so every test starts from ReinitialiserGlobales, including
    // after histogrammeStyle has written to selections.
    InitialiserDossiers(ressources.chemin() + "/bin");
}

void TestSpeciales::regroupes()
{
    // The hits are numbered 1 to 3 in the order the list gives them, not in canonical order, so
    // GEN1.9 comes last. Only "amour" is wrapped in the trouve font.
    QVERIFY(data::AfficherVersetsRegroupes("amour", LSG, 1, {"amour"}, {"1CO13.3", "1CO13.4", "GEN1.9"}, "1.html"));
    const QByteArray attendu =
        Tete + "<title>amour (Louis Segond (1910))</title>\n</head>\n<body>\n<h1>amour (Louis Segond (1910))</h1>\n"
        // Each hit is one block: its numbered reference, then its text,
        // which keeps the end and the start of its chapter's paragraphs
        // inside the block. The verse number is filtered out, the title
        // kept; the hit whose verse cannot be read keeps its reference
        // alone.
        + "<div>\n<p>1. <a class='ref' href='r*LSG*1CO13.3'>1 Corinthiens 13.3</a></p>\n"
        + "<a href=\"n*60*54*13*3\"></a> <font class='trouve'>amour</font></p>\n<p></div>\n"
        + "<div>\n<p>2. <a class='ref' href='r*LSG*1CO13.4'>1 Corinthiens 13.4</a></p>\n"
        + "<a href=\"n*60*54*13*4\"></a><h3>T</h3> l'<font class='trouve'>amour</font> est patient</div>\n"
        + "<div>\n<p>3. <a class='ref' href='r*LSG*GEN1.9'>Genèse 1.9</a></p>\n</div>\n" + "\n</body>\n</html>";
    QCOMPARE(Ressources::page("1.html"), attendu);
}

void TestSpeciales::regroupesVide()
{
    // With no references, nothing is written between the h1 and the closing body tag.
    QVERIFY(data::AfficherVersetsRegroupes("x", LSG, 1, {"x"}, {}, "2.html"));
    QVERIFY(Ressources::page("2.html").endsWith("<h1>x (Louis Segond (1910))</h1>\n\n</body>\n</html>"));
}

void TestSpeciales::regroupesTexteEchappe()
{
    // The searched text is escaped in the title, so a script tag in it never reaches the page as
    // markup.
    QVERIFY(data::AfficherVersetsRegroupes("<script>a&b</script>", LSG, 1, {"a"}, {}, "3.html"));
    const QByteArray page = Ressources::page("3.html");
    QVERIFY(!page.contains("<script>"));
    QVERIFY(page.contains("<title>&lt;script&gt;a&amp;b&lt;/script&gt; (Louis Segond (1910))</title>"));
}

void TestSpeciales::histogrammeBarres_data()
{
    // comptes holds one count for each of 74 entries. cellules holds, in page order, how many grey
    // cells each bar table must contain. Only entries with a nonzero count get a table, so each
    // row expects as many tables as it has nonzero counts.
    QTest::addColumn<QVector<int>>("comptes");
    QTest::addColumn<QList<int>>("cellules");
    QVector<int> a(74, 0);
    a[0] = 10;
    a[1] = 3;
    a[39] = 7;
    // The largest count fills 40 cells and the others scale from it: 10 gives 40, 3 gives 3 × 40 /
    // 10 = 12, and 7 gives 28.
    QTest::newRow("10, 3, 7") << a << QList<int>({40, 12, 28});
    QVector<int> b(74, 0);
    b[0] = 1;
    b[1] = 16;
    // 2.5 goes up.
    QTest::newRow("1 sur 16") << b << QList<int>({3, 40});
    QVector<int> c(74, 0);
    c[0] = 1;
    c[1] = 100;
    // 1 × 40 / 100 = 0.4 rounds to 0. The book still gets its bar table, but the table is empty.
    QTest::newRow("1 sur 100") << c << QList<int>({0, 40});
}

void TestSpeciales::histogrammeBarres()
{
    QFETCH(QVector<int>, comptes);
    QFETCH(QList<int>, cellules);
    // The total is passed in as 20 for every row, whatever the counts add up to (17 and 101 in the
    // last two rows). The check at the end finds that same 20 on the page.
    QVERIFY(data::AfficherHistogramme("amour", LSG, 1, 1, 20, comptes, "4.html"));
    const QByteArray page = Ressources::page("4.html");
    const QByteArray cellule = "<td width='5' height='22' style='background-color: #808080'></td>\n";
    QList<int> trouvees;
    int p = 0;
    const QByteArray debut = "<table cellpadding='0' cellspacing='1'>\n<tr>\n";
    // Each pass starts at a bar table's opening, counts the cells up to that table's closing, and
    // appends the count. The next search starts after this table's opening.
    while ((p = page.indexOf(debut, p)) >= 0) {
        p += debut.size();
        const int fin = page.indexOf("</tr>\n</table>\n", p);
        trouvees << page.mid(p, fin - p).count(cellule);
    }
    QCOMPARE(trouvees, cellules);
    // Only the "1 sur 100" row expects a first table with zero cells. This check confirms that the
    // empty table is still written rather than left out.
    if (cellules.first() == 0)
        QVERIFY(page.contains(debut + "</tr>\n</table>\n"));
    // Rows numbered from 1 for the books with hits.
    QVERIFY(page.contains("<tr>\n<td class='bg'>1</td>\n<td class='db'>Genèse</td>\n<td class='bg' align='center'>"));
    // The page ends with the total row. Its last cell is empty, and the table closes directly
    // before the body ends.
    QVERIFY(page.contains("<td class='bg' align='center'>20</td>\n<td class='bg' align='center'>\n</td>\n</table>\n"
                          "</body>\n</html>"));
}

void TestSpeciales::histogrammeStyle_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("police");
    QTest::addColumn<int>("taille");
    QTest::addColumn<QByteArray>("corps");
    QTest::addColumn<QByteArray>("titre");
    // Each row gives a theme, font and size, along with the body and h1 rules expected inline at
    // the head of the page. The last row shows the colours for theme 9.
    QTest::newRow("taille 9") << 1 << 11 << 9
                              << QByteArray("body { font-family: Georgia, serif; font-size: 13px; color: black; "
                                            "background-color: white; background-image: url(\"images/bg.gif\"); }\n")
                              << QByteArray("h1 { color: maroon; font-size: 21px; text-align: center; }\n");
    QTest::newRow("taille 12") << 2 << 1 << 12
                               << QByteArray("body { font-family: Arial, Liberation Sans, sans-serif; font-size: 18px; color: black; "
                                             "background-color: #F7F7F7; }\n")
                               << QByteArray("h1 { color: maroon; font-size: 30px; text-align: center; }\n");
    QTest::newRow("thème 9") << 9 << 21 << 7
                             << QByteArray("body { font-family: Georgia, serif; font-size: 15px; color: black; "
                                           "background-color: royalblue; }\n")
                             << QByteArray("h1 { color: darkblue; font-size: 25px; text-align: center; }\n");
}

void TestSpeciales::histogrammeStyle()
{
    QFETCH(int, theme);
    QFETCH(int, police);
    QFETCH(int, taille);
    QFETCH(QByteArray, corps);
    QFETCH(QByteArray, titre);
    // The histogram reads these selections when it builds its inline style, so they must be set
    // before AfficherHistogramme is called.
    selections.selectedTheme = theme;
    selections.selectedPolice = police;
    selections.selectedTaille = taille;
    QVERIFY(data::AfficherHistogramme("amour", LSG, 6, 0, 0, QVector<int>(74, 0), "5.html"));
    const QByteArray page = Ressources::page("5.html");
    QVERIFY(page.startsWith("<!doctype html>\n<html>\n<head>\n<meta http-equiv='content-type' content='text/html; "
                            "charset=utf-8' />\n<style type='text/css'>\n" + corps + titre));
    // The histogram's styles are inline only, unlike the reference list, which links a stylesheet.
    QVERIFY(!page.contains("stylesheet"));
    // Option 6 and range 0 have no label.
    QVERIFY(page.contains("<td class='titre'>Option de recherche&nbsp;</td>\n<td class='bg'>&nbsp;</td>"));
    QVERIFY(page.contains("<td class='titre'>Gamme de livres&nbsp;</td>\n<td class='bg'>&nbsp;</td>"));
}

void TestSpeciales::histogrammeVide()
{
    // Option 5 and range 9 print the labels "Phrase exacte" and "Évangiles". With every count at
    // zero, the row before Total ends in an empty cell.
    QVERIFY(data::AfficherHistogramme("amour", LSG, 5, 9, 3, QVector<int>(74, 0), "6.html"));
    const QByteArray page = Ressources::page("6.html");
    QVERIFY(page.contains("<td class='bg'>Phrase exacte&nbsp;</td>"));
    QVERIFY(page.contains("<td class='bg'>Évangiles&nbsp;</td>"));
    QVERIFY(page.contains("<td class='bg'></td>\n</tr>\n<tr>\n<td class='bg'>Total</td>"));
}

void TestSpeciales::histogrammeTitreBorne()
{
    // The title line holds 255 bytes: 48 fixed, the version's name, and what
    // is left of the searched text.
    const QByteArray long_(300, 'a');
    QVERIFY(data::AfficherHistogramme(long_, LSG, 1, 1, 0, QVector<int>(74, 0), "7.html"));
    const QByteArray page = Ressources::page("7.html");
    // The version name "Louis Segond (1910)" is 19 bytes, so 255 − 48 − 19 leaves 188 of the 300
    // 'a's in the title.
    const int n = 255 - 48 - data::NomVersionUtf8(LSG).size();
    QVERIFY(page.contains("<title>Histogramme " + QByteArray(n, 'a') + " (Louis Segond (1910))</title>"));
    // The table cell is not cut short and keeps all 300 bytes.
    QVERIFY(page.contains("<td class='bg'>" + long_ + "&nbsp;</td>"));
}

void TestSpeciales::base64_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QByteArray>("nom");
    QTest::addColumn<QByteArray>("src");
    // nom is the part after the last slash, escaped for the title; src is the whole path, escaped
    // for an attribute. In the "guillemet" row, the last slash comes before b, so the quote stays
    // raw in the title but becomes &quot; in src, while < and > are escaped in both.
    QTest::newRow("jpeg") << QString("/a/b/c.jpeg") << QByteArray("c.jpeg") << QByteArray("/a/b/c.jpeg");
    QTest::newRow("racine") << QString("/x.png") << QByteArray("x.png") << QByteArray("/x.png");
    QTest::newRow("guillemet") << QString("/a/b\"<c>.png") << QByteArray("b\"&lt;c&gt;.png")
                               << QByteArray("/a/b&quot;&lt;c&gt;.png");
}

void TestSpeciales::base64()
{
    QFETCH(QString, chemin);
    QFETCH(QByteArray, nom);
    QFETCH(QByteArray, src);
    QVERIFY(data::AfficherBase64("8.html", chemin));
    const QByteArray page = Ressources::page("8.html");
    QVERIFY(page.startsWith("<!doctype html>\n<html>\n<head>\n<meta http-equiv='content-type' content='text/html; "
                            "charset=utf-8' />\n<title>HTML – encodage d'une image en base 64 (" + nom + ")</title>\n"
                            "<style type='text/css'>\n"));
    // The generated script puts an img tag that uses the data URL into the base64 textarea.
    QVERIFY(page.contains("\tdocument.textarea.base64.value = '<img src=\"'+ dataURL + '\">';\n    }\n</script>\n"));
    // The image is hidden, and its onLoad calls EncoderBase64 with the name held in the imgname
    // field.
    QVERIFY(page.contains("<h1>HTML – encodage d’une image en base 64</h1>\n<center>\n<img src=\"" + src
                          + "\" id='image'; hidden='true' onLoad='EncoderBase64 (this, document.textarea.imgname.value)'>\n"));
    QVERIFY(page.endsWith("</form>\n</center>\n</body>\n</html>"));
    QVERIFY(!page.contains("stylesheet"));
}

void TestSpeciales::listeReferences()
{
    // The second reference checks escaping. In the href, the quote and angle brackets all become
    // entities. In the link text only < and > are escaped. Every link uses the LSG prefix,
    // although no version is passed.
    QVERIFY(data::AfficherListeReferences("9.html", {"JEAN3.16", "GEN1\"><b>x"}));
    // The heading shows today's date as day/month/year, without zero padding.
    const QDate d = QDate::currentDate();
    const QByteArray attendu =
        "<!doctype html>\n<html>\n<head>\n<meta http-equiv='content-type' content='text/html; charset=utf-8' />\n"
        "<title>Liste des références saisies</title>\n"
        "<link rel='stylesheet' type='text/css' href='beige_georgia_18.css' />\n<body>\n"
        "<h1>Liste des références saisies</h1>\n<h3>("
        + QByteArray::number(d.day()) + "/" + QByteArray::number(d.month()) + "/" + QByteArray::number(d.year())
        + ")</h3>\n<blockquote>\n<ol>\n"
        + "<li>\n<a class=\"ref\" href=\"r*LSG*JEAN3.16\">JEAN3.16</a></li>\n"
        + "<li>\n<a class=\"ref\" href=\"r*LSG*GEN1&quot;&gt;&lt;b&gt;x\">GEN1\"&gt;&lt;b&gt;x</a></li>\n"
        + "</ol>\n</blockquote>\n</body>\n</html>";
    QCOMPARE(Ressources::page("9.html"), attendu);
}

void TestSpeciales::listeReferencesVide()
{
    // With an empty list, the page prints a reminder paragraph instead of the ordered list.
    QVERIFY(data::AfficherListeReferences("10.html", {}));
    QVERIFY(Ressources::page("10.html").contains(
        ")</h3>\n<p>Vous n'avez pas encore saisi de référence biblique dans le rectangle d'édition à l'extrême "
        "droite de la barre d'outils de la fenêtre principale !</p>\n</body>\n</html>"));
}

// Builds a main that runs TestSpeciales under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSpeciales)
#include "tst_speciales.moc"
