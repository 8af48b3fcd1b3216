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

// Verse n with titles: its marker, the titles, its number and text.
QByteArray T(int n, const QByteArray& titres)
{
    return "<v/>" + titres + V(n).mid(4);
}

// Verse n in a paragraph of its own, with the titles ahead of it, as
// modules were written before: the marker after the titles.
QByteArray Avant(int n, const QByteArray& titres)
{
    return titres + "\n<p>" + V(n) + "</p>\n";
}

using Chapitres = QList<Ressources::ChapitreSource>;

} // namespace

Q_DECLARE_METATYPE(Chapitres)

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
    void titresALaSuite();
    void chapitreEndommage();
    void sections_data();
    void sections();

private:
    Ressources ressources;
};

void TestSommaire::initTestCase()
{
    QVERIFY(ressources.installer());
    // Genesis: chapter 1 opens with the book's name and its first section
    // title after the first verse marker; a level-3 title after the second
    // verse marker opens the next section; chapter 2 has a title after its
    // first verse marker; chapter 50 ends the book with 26 verses. Exodus
    // has no title up to chapter 5, which opens with two titles and an
    // introduction ahead of its first verse.
    QList<Ressources::ChapitreSource> chapitres;
    chapitres.append({1, 1, T(1, "<h1>Genèse</h1><h2>La création</h2>") + T(2, "<h3>Jour<span class=\"nn\">a</span> un</h3>") + Versets(3, 31)});
    chapitres.append({1, 2, T(1, "<h3>Repos</h3>") + Versets(2, 25)});
    chapitres.append({1, 50, Versets(1, 26)});
    chapitres.append({2, 5, "<h2>Moïse</h2><h2>Pharaon</h2><p>Introduction.</p>" + Versets(1, 23)});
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

void TestSommaire::sections_data()
{
    QTest::addColumn<Chapitres>("chapitres");
    // Each title: the range of its section, its level and its text.
    QTest::addColumn<QStringList>("titres");
    const int ps = data::NumeroLivre(QStringLiteral("PSA"));
    const int rm = data::NumeroLivre(QStringLiteral("ROM"));
    const QStringList milieu{"GEN1.1-25 2 Genèse", "GEN1.1-25 3 Création", "GEN1.26-31 3 Plaie"};
    QTest::newRow("au milieu d'un chapitre")
        << Chapitres{{1, 1, T(1, "<h2>Genèse</h2><h3>Création</h3>") + Versets(2, 25) + T(26, "<h3>Plaie</h3>") + Versets(27, 31)}}
        << milieu;
    QTest::newRow("au milieu d'un chapitre, marqueurs après les titres")
        << Chapitres{{1, 1, Avant(1, "<h2>Genèse</h2>\n<h3>Création</h3>") + "<p>" + Versets(2, 25) + "</p>\n"
                                + Avant(26, "<h3>Plaie</h3>") + Versets(27, 31)}}
        << milieu;
    const QStringList enTete{"GEN1.1-31 3 Un", "GEN2.1-25 3 Deux"};
    QTest::newRow("en tête de chapitre")
        << Chapitres{{1, 1, T(1, "<h3>Un</h3>") + Versets(2, 31)}, {1, 2, T(1, "<h3>Deux</h3>") + Versets(2, 25)}}
        << enTete;
    QTest::newRow("en tête de chapitre, marqueurs après les titres")
        << Chapitres{{1, 1, Avant(1, "<h3>Un</h3>") + Versets(2, 31)}, {1, 2, Avant(1, "<h3>Deux</h3>") + Versets(2, 25)}}
        << enTete;
    // A psalm whose first verse has the psalm's summary and a letter, and
    // each verse after it a letter; the psalm before it has no title. The
    // summary no longer makes a section of its own that ends in the psalm
    // before ("PSA25.0-24.10"), nor does the letter of a verse head the
    // verse before.
    const QStringList acrostiche{"PSA25.1 3 Prière", "PSA25.1 3 Aleph.", "PSA25.2 3 Beth.", "PSA25.3-22 3 Guimel."};
    QTest::newRow("psaume acrostiche")
        << Chapitres{{ps, 24, Versets(1, 10)},
                     {ps, 25, T(1, "<h3>Prière</h3><h3>Aleph.</h3>") + T(2, "<h3>Beth.</h3>") + T(3, "<h3>Guimel.</h3>") + Versets(4, 22)}}
        << acrostiche;
    QTest::newRow("psaume acrostiche, marqueurs après les titres")
        << Chapitres{{ps, 24, Versets(1, 10)},
                     {ps, 25, Avant(1, "<h3>Prière</h3>\n<h3>Aleph.</h3>") + Avant(2, "<h3>Beth.</h3>")
                                  + Avant(3, "<h3>Guimel.</h3>") + Versets(4, 22)}}
        << acrostiche;
    // A colophon set as a title after the book's last verse: the last
    // section runs to that verse, and the colophon opens none.
    const QStringList colophon{"ROM16.1-24 3 Salutations", "ROM16.25-27 3 Doxologie"};
    QTest::newRow("colophon")
        << Chapitres{{rm, 16, T(1, "<h3>Salutations</h3>") + Versets(2, 24) + T(25, "<h3>Doxologie</h3>") + Versets(26, 27)
                                  + "</p>\n<h3>Ecrite de Corinthe aux Romains.</h3>\n"}}
        << colophon;
    QTest::newRow("colophon, marqueurs après les titres")
        << Chapitres{{rm, 16, Avant(1, "<h3>Salutations</h3>") + Versets(2, 24) + Avant(25, "<h3>Doxologie</h3>")
                                  + Versets(26, 27) + "<h3>Ecrite de Corinthe aux Romains.</h3>\n"}}
        << colophon;
    // A title that heads the book's last verse opens its section there,
    // though no marker follows it; a colophon after that verse still none.
    const QStringList dernier{"ROM16.1-26 3 Salutations", "ROM16.27 3 Amen"};
    QTest::newRow("titre du dernier verset du livre")
        << Chapitres{{rm, 16, T(1, "<h3>Salutations</h3>") + Versets(2, 26) + T(27, "<h3>Amen</h3>")
                                  + "</p>\n<h3>Ecrite de Corinthe aux Romains.</h3>\n"}}
        << dernier;
    QTest::newRow("titre du dernier verset du livre, marqueurs après les titres")
        << Chapitres{{rm, 16, Avant(1, "<h3>Salutations</h3>") + Versets(2, 26) + Avant(27, "<h3>Amen</h3>")
                                  + "<h3>Ecrite de Corinthe aux Romains.</h3>\n"}}
        << dernier;
    // The same, the book's only title: the section no longer waits for a
    // marker, nor joins the next book's first one.
    QTest::newRow("seul titre du livre, au dernier verset")
        << Chapitres{{rm, 16, Versets(1, 26) + T(27, "<h3>Amen</h3>") + "</p>\n<h3>Ecrite de Corinthe.</h3>\n"},
                     {rm + 1, 1, T(1, "<h2>1 Corinthiens</h2>") + Versets(2, 31)}}
        << QStringList{"ROM16.27 3 Amen", "1CO1.1-31 2 1 Corinthiens"};
    QTest::newRow("colophon d'un livre sans autre titre")
        << Chapitres{{rm, 16, Versets(1, 27) + "</p>\n<h3>Ecrite de Corinthe.</h3>\n"},
                     {rm + 1, 1, T(1, "<h2>1 Corinthiens</h2>") + Versets(2, 31)}}
        << QStringList{"1CO1.1-31 2 1 Corinthiens"};
    // A title after the first words of a verse that another title heads
    // ("AUTRES PAROLES DES SAGES." then "Ce qui suit vient encore des
    // sages :" and "— La justice dans le jugement. —"): the first section is
    // that verse, never a range that runs back to the verse before, in the
    // chapter's first verse as in another.
    const int pr = data::NumeroLivre(QStringLiteral("PRO"));
    const QByteArray milieuDuVerset = "Ce qui suit :</p>\n<h3>Justice</h3>\n<p>Il n’est pas bon ";
    QTest::newRow("titre au milieu du verset d'un autre")
        << Chapitres{{pr, 24, Versets(1, 22) + T(23, "<h3>Autres paroles</h3>") + milieuDuVerset + Versets(24, 34)}}
        << QStringList{"PRO24.23 3 Autres paroles", "PRO24.23-34 3 Justice"};
    QTest::newRow("titre au milieu du premier verset d'un autre")
        << Chapitres{{pr, 29, T(1, "<h3>Vingt-neuf</h3>") + Versets(2, 27)},
                     {pr, 30, T(1, "<h3>Agur</h3>") + milieuDuVerset + Versets(2, 33)}}
        << QStringList{"PRO29.1-27 3 Vingt-neuf", "PRO30.1 3 Agur", "PRO30.1-33 3 Justice"};
    QTest::newRow("colophon d'un livre tenu jusqu'à son chapitre 15")
        << Chapitres{{rm, 15, T(1, "<h3>Quinze</h3>") + Versets(2, 33) + "<h3>Ecrite de Corinthe.</h3>"}}
        << QStringList{"ROM15.1-33 3 Quinze"};
}

void TestSommaire::sections()
{
    QFETCH(Chapitres, chapitres);
    QFETCH(QStringList, titres);
    Ressources r;
    QVERIFY(r.installer());
    QVERIFY(Ressources::bible(KJV, chapitres));
    QStringList lignes;
    QStringList references;
    for (const data::TitreSection& t : data::ListeTitres(KJV)) {
        lignes << QString::fromUtf8(t.reference + ' ' + QByteArray::number(t.niveau) + ' ' + t.titre);
        if (!references.contains(QString::fromUtf8(t.reference)))
            references << QString::fromUtf8(t.reference);
    }
    QCOMPARE(lignes, titres);
    QStringList liste;
    data::ListeReferencesTitres(KJV, liste);
    QCOMPARE(liste, references);
    // The summary: one row per section, its link the same range.
    QVERIFY(data::AfficherSommaireTitre(KJV, 7));
    const QByteArray page = Ressources::page("7.html");
    for (const QString& reference : references)
        QVERIFY2(page.contains("<a href=\"r*KJV*" + reference.toUtf8() + "\">"), qPrintable(reference));
    QCOMPARE(page.count("<td valign=\"top\" width=\"15%\">"), references.size());
    QVERIFY(!page.contains("Ecrite"));
}

void TestSommaire::pageSommaire()
{
    QVERIFY(data::AfficherSommaireTitre(KJV, 12));
    const QByteArray page = Ressources::page("12.html");
    QVERIFY(page.startsWith("<!doctype html>\n<html>\n<head>\n<meta http-equiv='content-type' content='text/html; "
                            "charset=utf-8' />\n<title>Sommaire de King James Version (1769)</title>\n"
                            "<style type=\"text/css\">\nbody\n{\ncolor: black;\nbackground-color: #F7F7F7;\n"
                            "font-family: Georgia, serif;\nfont-size: 15px;\n}\n"));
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
    // The next title in the verse the section starts in: that verse, not a
    // range that runs back to the verse before ("EXO5.0-4.31",
    // "PRO24.23-22", "PRO30.1-29.27").
    QTest::newRow("même position") << 2 << QList<int>({5, 0, 5, 0}) << QList<int>() << QByteArray("EXO5.0");
    QTest::newRow("même verset") << 20 << QList<int>({24, 23, 24, 23}) << QList<int>() << QByteArray("PRO24.23");
    QTest::newRow("même premier verset") << 20 << QList<int>({30, 1, 30, 1}) << QList<int>() << QByteArray("PRO30.1");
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
    QVERIFY(Ressources::bible(KJV, {{1, 1, T(1, "<h2>A</h2>") + T(2, "<h2>B</h2><h2>C</h2>") + T(3, "<h2><i></i></h2>") + V(4)}}));
    QVERIFY(data::AfficherSommaireTitre(KJV, 3));
    const QByteArray page = Ressources::page("3.html");
    QVERIFY(page.contains("<td valign=\"top\" width=\"25%\">B<br>C</td>"));
    QCOMPARE(page.count("<tr>\n<td valign=\"top\" width=\"25%\">"), 2);
    QStringList liste;
    data::ListeReferencesTitres(KJV, liste);
    QCOMPARE(liste, QStringList({"GEN1.1", "GEN1.2", "GEN1.3-31"}));
}

void TestSommaire::titresALaSuite()
{
    // A book without titles before its chapter 5, which opens with two
    // titles: they make one section, whether they stand after the chapter's
    // first verse marker or ahead of an introduction before it. The first
    // one no longer makes a section of its own that runs back to the last
    // verse of chapter 4 ("EXO5.0-4.31").
    Ressources r;
    QVERIFY(r.installer());
    QVERIFY(Ressources::bible(KJV, {{1, 1, Versets(1, 31)},
                                    {2, 4, Versets(1, 31)},
                                    {2, 5, T(1, "<h2>Moïse</h2><h2>Pharaon</h2>") + Versets(2, 23)},
                                    {2, 6, "<h2>Aaron</h2><h2>Myriam</h2><p>Introduction.</p>" + Versets(1, 30)}}));
    QStringList liste;
    data::ListeReferencesTitres(KJV, liste);
    QCOMPARE(liste, QStringList({"EXO5.1-23", "EXO6.0-30"}));
    QVERIFY(data::AfficherSommaireTitre(KJV, 4));
    const QByteArray page = Ressources::page("4.html");
    QVERIFY(page.contains("<td valign=\"top\" width=\"25%\">Moïse<br>Pharaon</td>"));
    QVERIFY(page.contains("<td valign=\"top\" width=\"25%\">Aaron<br>Myriam</td>"));
    // The section that titles open ahead of the chapter's first verse reads
    // the whole chapter.
    QVERIFY(page.contains("<a href=\"r*KJV*EXO6\">6</a>"));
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
    QVERIFY(Ressources::bible(KJV, {{rm, 7, "<h3>Sept</h3><p>Introduction.</p>" + Versets(1, 25)},
                                    {rm, 8, "<h3>Huit</h3>" + Versets(1, 39)},
                                    {rm, 9, T(1, "<h3>Neuf</h3>") + Versets(2, 33)}}));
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
