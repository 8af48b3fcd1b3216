// The table of section titles: the scan of a version's titles, the summary
// page and the list of section ranges.

#include "pages/sommaire.h"

#include "modules/dommages_test.h"
#include "modules/lecteurs.h"
#include "pages/pages_test.h"

#include <QtTest>

namespace {

QByteArray V(int n)
{
    return "<v/><span class=\"vn\">" + QByteArray::number(n) + "</span> x ";
}

QByteArray Versets(int v1, int v2)
{
    QByteArray t;
    for (int v = v1; v <= v2; ++v)
        t += V(v);
    return t;
}

} // namespace

class TestSommaire : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listeDesSections();
    void listeDesTitres();
    void pageSommaire();
    void tableDesLivres_data();
    void tableDesLivres();
    void supprimerTags_data();
    void supprimerTags();
    void referenceTitre_data();
    void referenceTitre();
    void titresEnAttenteCumules();
    void sectionARebours();
    void chapitreEndommage();

private:
    Ressources ressources;
};

void TestSommaire::initTestCase()
{
    QVERIFY(ressources.installer());
    // Genesis: chapter 1 opens with the book's name and its first section
    // title after the first verse marker; a level-3 title after verse 2
    // opens the next section; chapter 2 has a title after its first verse;
    // chapter 50 ends the book with 26 verses. Exodus has no title up to
    // chapter 5, which opens with two titles ahead of its first verse.
    QList<Ressources::ChapitreSource> chapitres;
    chapitres.append({1, 1, "<v/><h1>Genèse</h1><h2>La création</h2>" + V(1).mid(4) + V(2) + "<h3>Jour<span class=\"nn\">a</span> un</h3>" + Versets(3, 31)});
    chapitres.append({1, 2, V(1) + "<h3>Repos</h3>" + Versets(2, 25)});
    chapitres.append({1, 50, Versets(1, 26)});
    chapitres.append({2, 5, "<h2>Moïse</h2><h2>Pharaon</h2>" + Versets(1, 23)});
    QVERIFY(Ressources::bible(KJV, chapitres));
}

void TestSommaire::listeDesSections()
{
    QStringList liste{"ancien"};
    data::ListeReferencesTitres(KJV, liste);
    // A section ends in a chapter the version holds: Genesis runs over the
    // chapters it lacks up to its chapter 50, Exodus, whose chapters after
    // 5 are missing, ends with its chapter 5.
    QCOMPARE(liste, QStringList({"GEN1.1", "GEN1.2-31", "GEN2.1-50.26", "EXO5.0-23"}));
}

void TestSommaire::listeDesTitres()
{
    // Each title with its level and the section it opens, in the order the
    // sections are listed; the note number of a title is dropped.
    const QVector<data::TitreSection> titres = data::ListeTitres(KJV);
    QStringList lignes;
    for (const data::TitreSection& t : titres)
        lignes << QString::fromUtf8(t.reference + ' ' + QByteArray::number(t.niveau) + ' ' + t.titre);
    QCOMPARE(lignes, QStringList({"GEN1.1 1 Genèse", "GEN1.1 2 La création", "GEN1.2-31 3 Jour un",
                                  "GEN2.1-50.26 3 Repos", "EXO5.0-23 2 Moïse", "EXO5.0-23 2 Pharaon"}));
    QVERIFY(data::ListeTitres(LSG).isEmpty());
    // A version that lacks chapters is no damaged one: nothing to say.
    QString illisible = "ancien";
    QCOMPARE(data::ListeTitres(KJV, &illisible).size(), titres.size());
    QVERIFY(illisible.isEmpty());
}

void TestSommaire::pageSommaire()
{
    QVERIFY(data::AfficherSommaireTitre(KJV, 12));
    const QByteArray page = Ressources::page("12.html");
    QVERIFY(page.startsWith("<!doctype html>\n<html>\n<head>\n<meta http-equiv='content-type' content='text/html; "
                            "charset=utf-8' />\n<title>Sommaire de King James Version (1769)</title>\n"
                            "<style type=\"text/css\">\nbody\n{\ncolor: black;\nbackground-color: #F7F7F7;\n"
                            "font-family: Georgia;\nfont-size: 15px;\n}\n"));
    QVERIFY(page.contains("h1\n{\ncolor: maroon;\ntext-indent: 0px;\nfont-size: 25px;\ntext-align: center;\n}\n"
                          "table { font-size: 15px; }\ntable.border\n{\nfont-size: 15px;\n"));
    QVERIFY(page.contains("span.nn { display: none; }\n</style>\n</head>\n<body>\n"
                          "<h1>Sommaire de King James Version (1769)</h1>\n"));
    // The books the version holds, four to a row.
    QVERIFY(page.contains("<tr>\n<td valign=\"top\"><a href=\"#GEN\">Genèse</a></td><td valign=\"top\"><a "
                          "href=\"#EXO\">Exode</a></td>"));
    QVERIFY(page.contains("<p><a name=\"GEN\"></a></p>\n<table width=\"90%\" align=\"center\" cellpadding=\"3\" "
                          "cellspacing=\"1\" class=\"border\"><tr><td class=\"titre\" colspan=\"4\">Genèse</td></tr>"));
    // The opening titles stay one section, a one-verse section, the note
    // number dropped from a title, the en dash of a range across chapters.
    QVERIFY(page.contains("<tr>\n<td valign=\"top\" width=\"25%\">Genèse</td>\n<td valign=\"top\" width=\"25%\">La "
                          "création</td>\n<td valign=\"top\" width=\"35%\"></td>\n<td valign=\"top\" width=\"15%\"><a "
                          "href=\"r*KJV*GEN1.1\">1.1</a></td>\n</tr>\n"));
    QVERIFY(page.contains("<td valign=\"top\" width=\"35%\">Jour un</td>\n<td valign=\"top\" width=\"15%\"><a "
                          "href=\"r*KJV*GEN1.2-31\">1.2-31</a></td>\n</tr>\n"));
    QVERIFY(page.contains("<a href=\"r*KJV*GEN2.1-50.26\">2.1–50.26</a>"));
    // Exodus 5: no verse since Genesis's last section, so its two titles
    // make one section; it starts ahead of the chapter's first verse, and
    // it runs to the end of chapter 5, the last the version holds, so its
    // link reads the whole chapter, which a reference accepts and which
    // keeps the titles on the page.
    QVERIFY(page.contains("<td valign=\"top\" width=\"25%\">Moïse<br>Pharaon</td>\n<td valign=\"top\" width=\"35%\">"
                          "</td>\n<td valign=\"top\" width=\"15%\"><a href=\"r*KJV*EXO5\">5</a></td>"));
    QVERIFY(page.endsWith("</table>\n</body>\n</html>"));
    // A page that cannot be written: the caller opens no window.
    QVERIFY(QDir().mkpath(resDir + "/13.html"));
    QVERIFY(!data::AfficherSommaireTitre(KJV, 13));
}

void TestSommaire::tableDesLivres_data()
{
    QTest::addColumn<QList<int>>("livres");
    QTest::addColumn<int>("cellulesVides");
    QTest::addColumn<int>("lignes");
    QTest::newRow("aucun") << QList<int>() << 0 << 0;
    QTest::newRow("un") << QList<int>({1}) << 3 << 1;
    QTest::newRow("quatre") << QList<int>({1, 2, 3, 4}) << 0 << 1;
    QTest::newRow("cinq") << QList<int>({1, 2, 3, 4, 40}) << 3 << 2;
}

void TestSommaire::tableDesLivres()
{
    QFETCH(QList<int>, livres);
    QFETCH(int, cellulesVides);
    QFETCH(int, lignes);
    QVector<int> tenus(75, 0);
    for (int b : livres)
        tenus[b] = 1;
    QByteArray page;
    data::EcrireTableLivres(page, tenus);
    QVERIFY(page.startsWith("<table width=\"90%\" align=\"center\" cellpadding=\"3\" cellspacing=\"1\" class=\"border\">\n"));
    QVERIFY(page.endsWith("</table>\n"));
    QCOMPARE(page.count("<td valign=\"top\"></td>\n"), cellulesVides);
    QCOMPARE(page.count("<tr>\n"), lignes);
    QCOMPARE(page.count("</tr>\n"), lignes);
}

void TestSommaire::supprimerTags_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("texte");
    QTest::newRow("numéro de note") << QByteArray("jour<span class=\"nn\">a</span> un") << QByteArray("jour un");
    QTest::newRow("balises et entités") << QByteArray("<i>L&apos;</i>arche") << QByteArray("L&apos;arche");
    QTest::newRow("balise ouverte") << QByteArray("a<b") << QByteArray("a");
    QTest::newRow("numéro seul à la fin") << QByteArray("a<span class=\"nn\">") << QByteArray("a");
}

void TestSommaire::supprimerTags()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, texte);
    QCOMPARE(data::SupprimerTags(source), texte);
}

void TestSommaire::referenceTitre_data()
{
    QTest::addColumn<int>("livre");
    QTest::addColumn<QList<int>>("positions");
    // The chapters of the book the version holds; empty: all of them.
    QTest::addColumn<QList<int>>("tenus");
    QTest::addColumn<QByteArray>("reference");
    QTest::newRow("un verset") << 1 << QList<int>({1, 1, 1, 2}) << QList<int>() << QByteArray("GEN1.1");
    QTest::newRow("même chapitre") << 1 << QList<int>({1, 1, 1, 26}) << QList<int>() << QByteArray("GEN1.1-25");
    QTest::newRow("chapitre précédent") << 1 << QList<int>({1, 26, 2, 1}) << QList<int>() << QByteArray("GEN1.26-31");
    QTest::newRow("à rebours") << 2 << QList<int>({5, 0, 5, 0}) << QList<int>() << QByteArray("EXO5.0-4.31");
    // No verse before the next section in its book: the section is its
    // start alone, never a range that ends in the book before.
    QTest::newRow("livre précédent") << 2 << QList<int>({1, 1, 1, 0}) << QList<int>() << QByteArray("EXO1.1");
    QTest::newRow("titre seul en tête du livre") << 2 << QList<int>({1, 0, 1, 0}) << QList<int>() << QByteArray("EXO1.0");
    QTest::newRow("début de la Bible") << 1 << QList<int>({1, 0, 1, 0}) << QList<int>() << QByteArray("GEN1.0");
    // A version that lacks chapters: the section ends with the last one it
    // holds before the next section, as the book model counts its verses.
    QTest::newRow("lacune avant la suivante")
        << 19 << QList<int>({23, 0, 42, 0}) << QList<int>({1, 2, 23, 42}) << QByteArray("PSA23.0-6");
    QTest::newRow("livre fini avant le modèle")
        << 17 << QList<int>({10, 0, 16, 1}) << QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << QByteArray("EST10.0-3");
    QTest::newRow("aucun chapitre tenu avant") << 2 << QList<int>({5, 0, 5, 0}) << QList<int>({5}) << QByteArray("EXO5.0");
    QTest::newRow("chapitre de la suivante seul tenu")
        << 2 << QList<int>({5, 3, 5, 10}) << QList<int>({5}) << QByteArray("EXO5.3-9");
}

void TestSommaire::referenceTitre()
{
    QFETCH(int, livre);
    QFETCH(QList<int>, positions);
    QFETCH(QList<int>, tenus);
    QFETCH(QByteArray, reference);
    QVector<bool> chapitres;
    for (int c : tenus) {
        chapitres.resize(qMax(chapitres.size(), c + 1));
        chapitres[c] = true;
    }
    QCOMPARE(data::ReferenceTitre(livre, data::AbbreviationLivre(livre).toUtf8(), positions[0], positions[1],
                                  positions[2], positions[3], chapitres),
             reference);
}

void TestSommaire::titresEnAttenteCumules()
{
    // Two level-2 titles in a row after an earlier section: one row, both
    // joined by "<br>"; a title empty after tag removal is listed but
    // makes no row of its own.
    Ressources r;
    QVERIFY(r.installer());
    QVERIFY(Ressources::bible(KJV, {{1, 1, V(1) + "<h2>A</h2>" + V(2) + "<h2>B</h2><h2>C</h2>" + V(3) + "<h2><i></i></h2>" + V(4)}}));
    QVERIFY(data::AfficherSommaireTitre(KJV, 3));
    const QByteArray page = Ressources::page("3.html");
    QVERIFY(page.contains("<td valign=\"top\" width=\"25%\">B<br>C</td>"));
    QCOMPARE(page.count("<tr>\n<td valign=\"top\" width=\"25%\">"), 2);
    QStringList liste;
    data::ListeReferencesTitres(KJV, liste);
    QCOMPARE(liste, QStringList({"GEN1.1", "GEN1.2", "GEN1.3-31"}));
}

void TestSommaire::sectionARebours()
{
    // A book without titles before its chapter 5, which opens with two
    // titles ahead of its first verse: the first title is a section of its
    // own, from 5.0 back to the last verse of chapter 4. Its link reads the
    // verse the titles head, not a range that runs backwards and that the
    // reference check would refuse.
    Ressources r;
    QVERIFY(r.installer());
    QVERIFY(Ressources::bible(KJV, {{1, 1, Versets(1, 31)},
                                    {2, 4, Versets(1, 31)},
                                    {2, 5, "<h2>Moïse</h2><h2>Pharaon</h2>" + Versets(1, 23)}}));
    QStringList liste;
    data::ListeReferencesTitres(KJV, liste);
    QCOMPARE(liste, QStringList({"EXO5.0-4.31", "EXO5.0-23"}));
    QVERIFY(data::AfficherSommaireTitre(KJV, 4));
    QVERIFY(Ressources::page("4.html").contains("<a href=\"r*KJV*EXO5.1\">5.1</a>"));
}

void TestSommaire::chapitreEndommage()
{
    // Romans 7 to 9, a section opened in each, Romans 8 zeroed in its
    // middle: the section of Romans 7 ends with it, the line of Romans 8
    // stands in its place, and the section of Romans 9 starts at its title.
    // The sections are no longer run together as "7–8".
    Ressources r;
    QVERIFY(r.installer());
    const int rm = data::NumeroLivre(QStringLiteral("ROM"));
    QVERIFY(Ressources::bible(KJV, {{rm, 7, "<h3>Sept</h3>" + Versets(1, 25)},
                                    {rm, 8, "<h3>Huit</h3>" + Versets(1, 39)},
                                    {rm, 9, V(1) + "<h3>Neuf</h3>" + Versets(2, 33)}}));
    const QString chemin = data::NomFichierVersion(KJV);
    QVERIFY(Ecrire(chemin, Zeros(Lire(chemin), "ROM/008.html", 60, 64)));
    QVERIFY(data::AfficherSommaireTitre(KJV, 5));
    const QByteArray page = Ressources::page("5.html");
    const QByteArray ligne = data::LigneChapitreIllisible(rm, 8);
    QVERIFY(page.contains("<td valign=\"top\" colspan=\"4\">" + ligne + "</td>"));
    QVERIFY(page.contains("<a href=\"r*KJV*ROM7\">7</a>"));
    QVERIFY(!page.contains("Huit"));
    QVERIFY(page.indexOf("ROM7") < page.indexOf(ligne) && page.indexOf(ligne) < page.indexOf("Neuf"));
    QStringList liste;
    data::ListeReferencesTitres(KJV, liste);
    // (Romans 10 to 16 are missing: the last section ends with Romans 9.)
    QCOMPARE(liste, QStringList({"ROM7.0-25", "ROM9.1-33"}));
    // The list of the titles says which chapter it could not read.
    QString illisible;
    QCOMPARE(data::ListeTitres(KJV, &illisible).size(), 2);
    QCOMPARE(illisible, data::MessageChapitreIllisible(KJV, rm, 8));
}

QTEST_GUILESS_MAIN(TestSommaire)
#include "tst_sommaire.moc"
