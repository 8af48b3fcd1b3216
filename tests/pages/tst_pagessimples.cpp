// Page files and the single-text pages: chapter, book, verse, search hit and
// library book page.

#include "pages/pagessimples.h"
#include "pages/squelette.h"

#include "library/catalogue_livres.h"

#include "pages/pages_test.h"

#include <QtTest>

// Drives the page writers of pagessimples and compares each written file with a page assembled
// from Tete, the title line, "</head>\n<body>\n", the heading, the verses VersetFiltre gives and
// the closing "\n</body>\n</html>".
class TestPagesSimples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void chapitre_data();
    void chapitre();
    void chapitreAbsent();
    void livreSansEntete();
    void verset_data();
    void verset();
    void rechercheSansSurlignage();
    void changementDeStyle();
    void pageImpossibleAEcrire_data();
    void pageImpossibleAEcrire();
    void pageDeLivreDeBibliotheque();
    void pageRecomposeePlusCourte();
    void champs_data();
    void champs();

private:
    // Installed once in initTestCase; chemin() is the folder that init points the program's
    // folders into, and page() reads back a written file by its name.
    Ressources ressources;
};

// Each Bible entry is book, chapter and that chapter's content; book 31 and book 65 hold one
// chapter each, which the one-chapter naming cases rely on.
void TestPagesSimples::initTestCase()
{
    QVERIFY(ressources.installer());
    QVERIFY(Ressources::bible(KJV, {{1, 3, Chapitre(3, 2)},
                                    {31, 1, Chapitre(1, 2)},
                                    {65, 1, Chapitre(1, 5)},
                                    {1, 1, Chapitre(1, 2, "<h2>Genesis</h2>")}}));
}

// Runs before every test function, so a test that changes selections, such as changementDeStyle,
// is followed by ReinitialiserGlobales; notes are cleared too before any page is written.
void TestPagesSimples::init()
{
    ReinitialiserGlobales();
    InitialiserDossiers(ressources.chemin() + "/bin");
    Ressources::effacerNotes();
}

void TestPagesSimples::chapitre_data()
{
    QTest::addColumn<int>("livre");
    QTest::addColumn<int>("chapitre");
    QTest::addColumn<QByteArray>("titre");
    QTest::addColumn<QByteArray>("entete");

    // The title joins the reference, the version's full name in parentheses and the page kind,
    // here "chapitre".
    QTest::newRow("Genèse 3") << 1 << 3 << QByteArray("<title>Genèse 3 (King James Version (1769)) (chapitre)</title>\n")
                              << QByteArray("<h1>Genèse 3</h1>\n");
    // Books of one chapter show the book's name alone.
    QTest::newRow("Abdias") << 31 << 1 << QByteArray("<title>Abdias (King James Version (1769)) (chapitre)</title>\n")
                            << QByteArray("<h1>Abdias</h1>\n");
}

void TestPagesSimples::chapitre()
{
    QFETCH(int, livre);
    QFETCH(int, chapitre);
    QFETCH(QByteArray, titre);
    QFETCH(QByteArray, entete);

    // The page goes to the file named last; the call returns false when that file cannot be
    // written, as pageImpossibleAEcrire checks.
    QVERIFY(data::AfficherChapitre(KJV, livre, chapitre, "111111111", "1.html"));
    // For Genesis 3 the two verses carry " T3.1 " and " T3.2 ", so the text depends only on the
    // chapter number of the row.
    const QByteArray corps = VersetFiltre(KJV, livre, chapitre, 1, " T" + QByteArray::number(chapitre) + ".1 ")
        + VersetFiltre(KJV, livre, chapitre, 2, " T" + QByteArray::number(chapitre) + ".2 ");
    // The body ends with the last verse followed by "\n</body>", with no extra line between.
    QCOMPARE(Ressources::page("1.html"), Tete + titre + "</head>\n<body>\n" + entete + corps + "\n</body>\n</html>");
}

void TestPagesSimples::chapitreAbsent()
{
    // A chapter the container lacks: title and heading, and the sentence
    // that says so.
    QVERIFY(data::AfficherChapitre(KJV, 1, 7, "111111111", "2.html"));
    QCOMPARE(Ressources::page("2.html"),
             Tete + "<title>Genèse 7 (King James Version (1769)) (chapitre)</title>\n</head>\n<body>\n"
                    "<h1>Genèse 7</h1>\n<p>La version « King James Version (1769) » ne contient pas le chapitre "
                    "« Genèse 7 ».</p>\n\n</body>\n</html>");
    // No container at all: an empty body (the window's line names the
    // missing module).
    QVERIFY(data::AfficherChapitre(WEB, 1, 1, "111111111", "3.html"));
    // Only the end is compared: the heading is followed by an empty line and the closing tags.
    QVERIFY(Ressources::page("3.html").endsWith("<h1>Genèse 1</h1>\n\n</body>\n</html>"));
}

void TestPagesSimples::livreSansEntete()
{
    // Obadiah's book page has no <h1>: the body opens straight on its verses.
    QVERIFY(data::AfficherLivre(KJV, 31, "111111111", "4.html"));
    QCOMPARE(Ressources::page("4.html"),
             Tete + "<title>Abdias (King James Version (1769)) (livre)</title>\n</head>\n<body>\n"
                 + VersetFiltre(KJV, 31, 1, 1, " T1.1 ") + VersetFiltre(KJV, 31, 1, 2, " T1.2 ")
                 + "\n</body>\n</html>");
    // A book the version's module lacks.
    QVERIFY(data::AfficherLivre(KJV, 48, "111111111", "4.html"));
    // The same file 4.html is written again, so this comparison also shows the earlier page was
    // replaced.
    QCOMPARE(Ressources::page("4.html"),
             Tete + "<title>Matthieu (King James Version (1769)) (livre)</title>\n</head>\n<body>\n"
                    "<p>La version « King James Version (1769) » ne contient pas le livre « Matthieu ».</p>\n"
                    "\n</body>\n</html>");
}

void TestPagesSimples::verset_data()
{
    QTest::addColumn<int>("livre");
    QTest::addColumn<int>("chapitre");
    QTest::addColumn<int>("verset");
    QTest::addColumn<bool>("recherche");
    QTest::addColumn<QByteArray>("titre");
    QTest::addColumn<QByteArray>("entete");

    QTest::newRow("verset Philémon 4")
        << 65 << 1 << 4 << false << QByteArray("<title>Philémon 4 (King James Version (1769)) (verset)</title>\n")
        << QByteArray("<h1>Philémon 4</h1>\n");
    // A search hit keeps chapter and verse, also in a book of one chapter.
    QTest::newRow("recherche Philémon 1.4")
        << 65 << 1 << 4 << true << QByteArray("<title>Philémon 1.4 (King James Version (1769)) (recherche)</title>\n")
        << QByteArray("<h1>Philémon 1.4</h1>\n");
    QTest::newRow("verset Genèse 3.2")
        << 1 << 3 << 2 << false << QByteArray("<title>Genèse 3.2 (King James Version (1769)) (verset)</title>\n")
        << QByteArray("<h1>Genèse 3.2</h1>\n");
}

void TestPagesSimples::verset()
{
    QFETCH(int, livre);
    QFETCH(int, chapitre);
    QFETCH(int, verset);
    QFETCH(bool, recherche);
    QFETCH(QByteArray, titre);
    QFETCH(QByteArray, entete);

    // For Philemon 1.4 this gives " T1.4 ".
    const QByteArray texte = " T" + QByteArray::number(chapitre) + "." + QByteArray::number(verset) + " ";
    // The search form takes the searched words, here "t1": the hit "T1" is marked despite the
    // case, so " T1.4 " is checked as "<font class='trouve'>T1</font>.4 " instead.
    if (recherche)
        QVERIFY(data::AfficherVerset(KJV, livre, chapitre, verset, 1, "111111111", {"t1"}, "5.html"));
    else
        QVERIFY(data::AfficherVerset(KJV, livre, chapitre, verset, "111111111", "5.html"));
    const QByteArray page = Ressources::page("5.html");
    // Only the start and end are fixed; the verse text between is checked by contains.
    QVERIFY(page.startsWith(Tete + titre + "</head>\n<body>\n" + entete));
    // A hit has the searched word highlighted.
    if (recherche)
        QVERIFY(page.contains("<font class='trouve'>T1</font>.4 "));
    else
        QVERIFY(page.contains(texte));
    QVERIFY(page.endsWith("\n</body>\n</html>"));
}

void TestPagesSimples::rechercheSansSurlignage()
{
    // A verse that filters to nothing gives no highlighted text: its page
    // is written with its title and heading alone.
    Ressources::effacer("6.html");
    // A WEB module whose only verse holds just a heading, so filtering leaves no text to
    // highlight.
    QVERIFY(Ressources::bible(WEB, {{1, 1, "<v/><h1>x</h1>"}}));
    QVERIFY(data::AfficherVerset(WEB, 1, 1, 1, 1, "011111111", {"x"}, "6.html"));
    QCOMPARE(Ressources::page("6.html"),
             Tete + "<title>Genèse 1.1 (World English Bible (2000)) (recherche)</title>\n</head>\n<body>\n"
                    "<h1>Genèse 1.1</h1>\n\n</body>\n</html>");
    // The WEB file is removed so that later tests again find no WEB container.
    QFile::remove(data::NomFichierVersion(WEB));
}

void TestPagesSimples::changementDeStyle()
{
    QVERIFY(data::AfficherChapitre(KJV, 1, 3, "111111111", "7.html"));
    // With the default selections the stylesheet is beige_georgia_18.css.
    QVERIFY(Ressources::page("7.html").contains("href='beige_georgia_18.css'"));
    // Theme 13, font 3 and size 5 give the name sable_gris_bleu_baskerville_24.css.
    selections.selectedTheme = 13;
    selections.selectedPolice = 3;
    selections.selectedTaille = 5;
    QVERIFY(data::AfficherChapitre(KJV, 1, 3, "111111111", "7.html"));
    QVERIFY(Ressources::page("7.html").contains(
        "<link rel='stylesheet' type='text/css' href='sable_gris_bleu_baskerville_24.css' />\n"));
    // LinkStyle returns the very line the page embeds.
    QCOMPARE(data::LinkStyle(),
             QByteArray("<link rel='stylesheet' type='text/css' href='sable_gris_bleu_baskerville_24.css' />\n"));
}

void TestPagesSimples::pageImpossibleAEcrire_data()
{
    QTest::addColumn<QString>("nom");
    // A folder that does not exist, a name that climbs out of the pages folder, and an empty name.
    QTest::newRow("dossier") << QString("sansdossier/8.html");
    QTest::newRow("remonte") << QString("../8.html");
    QTest::newRow("vide") << QString();
}

void TestPagesSimples::pageImpossibleAEcrire()
{
    QFETCH(QString, nom);
    QVERIFY(!data::AfficherChapitre(KJV, 1, 3, "111111111", nom));
    // Whichever name the row gives, nothing named 8.html appears at the resources' root.
    QVERIFY(!QFile::exists(ressources.chemin() + "/8.html"));

    // A name that cannot be opened for writing.
    QVERIFY(QDir().mkpath(resDir + "/occupe.html"));
    QVERIFY(!data::AfficherChapitre(KJV, 1, 3, "111111111", "occupe.html"));
}

void TestPagesSimples::pageDeLivreDeBibliotheque()
{
    // Book 57: its front page, then a page without text.
    QVERIFY(Ecrire(data::NomFichierBook(57),
                               Conteneur({{"index.html", "<p>Accueil<v/></p>"}, {"002.html", ""}}, "book")));
    // Chapter 0 reads the container's index.html.
    QVERIFY(data::AfficherChapitreLivre(57, 0, "9.html"));
    QCOMPARE(Ressources::page("9.html"), Tete + "<title>Recherche de livres…</title>\n</head>\n<body>\n"
                                                "<p>Accueil<v/></p>\n</body>\n</html>");
    // An empty entry gives a page whose body is only an empty line.
    QVERIFY(data::AfficherChapitreLivre(57, 2, "9.html"));
    QCOMPARE(Ressources::page("9.html"),
             Tete + "<title>Recherche de livres…</title>\n</head>\n<body>\n\n</body>\n</html>");
    // A chapter missing from the container still writes a page with an empty body and returns
    // true.
    QVERIFY(data::AfficherChapitreLivre(57, 3, "9.html"));
    QVERIFY(Ressources::page("9.html").endsWith("<body>\n\n</body>\n</html>"));
}

void TestPagesSimples::pageRecomposeePlusCourte()
{
    // Recomposing a window's page into its file: nothing of the longer
    // page before is left at the end.
    QVERIFY(data::AfficherLivre(KJV, 65, "111111111", "11.html"));
    // Philemon's whole book page is longer than the page for a missing chapter, so the second
    // write must shrink the file.
    const QByteArray longue = Ressources::page("11.html");
    QVERIFY(data::AfficherChapitre(KJV, 1, 9, "111111111", "11.html"));
    const QByteArray courte = Ressources::page("11.html");
    QVERIFY(courte.size() < longue.size());
    // Ending with the short page's closing tags shows no bytes of the longer page remain after it.
    QVERIFY(courte.endsWith("<h1>Genèse 9</h1>\n<p>La version « King James Version (1769) » ne contient pas le "
                            "chapitre « Genèse 9 ».</p>\n\n</body>\n</html>"));
}

void TestPagesSimples::champs_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("taille");
    QTest::addColumn<QByteArray>("attendu");
    // Champ keeps at most taille - 1 bytes: "abc" fits in 4, "abcd" loses its last byte.
    QTest::newRow("tient") << QByteArray("abc") << 4 << QByteArray("abc");
    QTest::newRow("coupé") << QByteArray("abcd") << 4 << QByteArray("abc");
    // A character is never split: "é" is two bytes.
    QTest::newRow("caractère") << QByteArray("abé") << 4 << QByteArray("ab");
    // "…" takes 3 bytes, so "a…" is 4 bytes and the whole ellipsis is dropped, leaving "a".
    QTest::newRow("ellipse") << QByteArray("a…b") << 4 << QByteArray("a");
}

void TestPagesSimples::champs()
{
    QFETCH(QByteArray, texte);
    QFETCH(int, taille);
    QFETCH(QByteArray, attendu);
    QCOMPARE(pages::Champ(texte, taille), attendu);
}

QTEST_GUILESS_MAIN(TestPagesSimples)
#include "tst_pagessimples.moc"
