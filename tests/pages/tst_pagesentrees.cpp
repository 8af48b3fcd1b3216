// Entry pages: glossary, dictionary and commentary entries; and the module
// list page.

#include "pages/listemodules.h"
#include "pages/pagesentrees.h"

#include "library/catalogue_livres.h"

#include "modules/dommages_test.h"
#include "pages/pages_test.h"

#include <QtTest>

// Each slot declares its own Ressources, installs it, then writes only the module files that slot
// reads; nothing is set up once for the class.
class TestPagesEntrees : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void glossaire();
    void entreesAbsentes_data();
    void entreesAbsentes();
    void glossaireCommentaireEtLivre();
    void dictionnaire();
    void dictionnaireHorsCatalogue();
    void commentaire_data();
    void commentaire();
    void listeModules();
    void listeModulesVide();
};

void TestPagesEntrees::initTestCase() {}

void TestPagesEntrees::glossaire()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    // The entry carries a <v/> verse marker and a link in the r.php?v=…&r=… form; both are checked
    // in the page below.
    QVERIFY(Ressources::bible(KJV, {}, {{"glossaire/Jour.html", "<h2>Jour</h2><v/><a class=\"ref\" href=\"r.php?v=KJV&r=GEN1.5\">1.5</a>"}}));
    // All links rewritten and the verse marker dropped, whatever the
    // asking window hides.
    QVERIFY(data::AfficherGlossaire(KJV, "Jour", "1.html"));
    // The link comes out as r*KJV*GEN1.5 and the <v/> marker is gone; the title is the entry name,
    // then the version's full name in parentheses.
    QCOMPARE(Ressources::page("1.html"),
             Tete + "<title>Jour (King James Version (1769))</title>\n</head>\n<body>\n"
                    "<h2>Jour</h2><a class=\"ref\" href=\"r*KJV*GEN1.5\">1.5</a>\n</body>\n</html>");
    // An entry that is not there says so; an entry name that is markup.
    QVERIFY(data::AfficherGlossaire(KJV, "<i>Nuit</i>", "1.html"));
    // The name <i>Nuit</i> appears only escaped, in the title and between the « » of the notice;
    // the notice stands in a <p> followed by an empty line.
    QCOMPARE(Ressources::page("1.html"),
             Tete + "<title>&lt;i&gt;Nuit&lt;/i&gt; (King James Version (1769))</title>\n</head>\n<body>\n<p>"
                 + Fines("La version « King James Version (1769) » ne contient pas l'entrée « &lt;i&gt;Nuit&lt;/i&gt; ».")
                 + "</p>\n\n</body>\n</html>");
}

// An entry its module does not hold says so where the page stood blank;
// a module that is not there, or damaged where the entry lies, says nothing
// on the page (its window says why), and an entry that is there but empty
// stays empty.
void TestPagesEntrees::entreesAbsentes_data()
{
    // genre picks the call in entreesAbsentes: commentaire, livre and version each have their own,
    // and any other value goes to AfficherDictionnaire.
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QByteArray>("entree");
    QTest::addColumn<QByteArray>("corps");
    // corps is the whole expected body: a notice is wrapped in <p> and ends with a newline, while
    // an empty QByteArray means a blank body.
    const QByteArray strong = Fines("Le commentaire « Lexique Strong » ne contient pas l'entrée « H8700 ».");
    // H8700 is not among the commentary's glossary entries, which hold only H7225.
    QTest::newRow("glossaire d'un commentaire") << "commentaire" << QByteArray("H8700") << "<p>" + strong + "</p>\n";
    // Book 53's container holds only Toile, so Lin gets the book's notice.
    QTest::newRow("glossaire d'un livre")
        << "livre" << QByteArray("Lin")
        << "<p>" + Fines("Le livre « National Gallery of Art » ne contient pas l'entrée « Lin ».") + "</p>\n";
    // The expected notice is built from NomDictionnaireUtf8(1), so it follows whatever name the
    // catalogue gives dictionary 1.
    QTest::newRow("dictionnaire") << "dictionnaire" << QByteArray("AFFLICTION")
                                  << "<p>"
            + Fines(("Le dictionnaire « " + data::NomDictionnaireUtf8(1) + " » ne contient pas l'entrée « AFFLICTION ».")
                        .constData())
            + "</p>\n";
    // VIDE is written with empty content: an entry that is present but empty gives a blank body,
    // not a notice.
    QTest::newRow("entrée vide") << "dictionnaire" << QByteArray("VIDE") << QByteArray();
    // An empty name also gives a blank body rather than the commentary's notice.
    QTest::newRow("nom vide") << "commentaire" << QByteArray() << QByteArray();
    // No KJV module is written in this slot, so this row is the missing-module case.
    QTest::newRow("module absent") << "version" << QByteArray("Jour") << QByteArray();
    // ABBA is still listed but its bytes are zeroed: the damaged case, with a blank body.
    QTest::newRow("entrée endommagée") << "dictionnaire" << QByteArray("ABBA") << QByteArray();
}

void TestPagesEntrees::entreesAbsentes()
{
    QFETCH(QString, genre);
    QFETCH(QByteArray, entree);
    QFETCH(QByteArray, corps);
    Ressources ressources;
    QVERIFY(ressources.installer());
    QVERIFY(Ressources::commentaire(STR, {}, {{"glossaire/H7225.html", "<p>reshith</p>"}}));
    QVERIFY(Ecrire(data::NomFichierBook(53), Conteneur({{"glossaire/Toile.html", "<p>t</p>"}}, "book")));
    // ABBA's bytes written over with zeros: its table still names it.
    const QByteArray dictionnaire = Conteneur({{"A/ABBA.html", "<p>Père</p>"}, {"V/VIDE.html", ""}});
    QVERIFY(Ecrire(data::NomFichierDictionnaire(1), Zeros(dictionnaire, "A/ABBA.html", 0, 4)));
    bool ecrit = false;
    // Dictionary pages take a letter and an entry, so the letter is the entry's first byte:
    // AFFLICTION and ABBA give A, and VIDE gives V.
    if (genre == "commentaire")
        ecrit = data::AfficherGlossaireCommentaire(STR, entree, "1.html");
    else if (genre == "livre")
        ecrit = data::AfficherGlossaireLivre(53, entree, "1.html");
    else if (genre == "version")
        ecrit = data::AfficherGlossaire(KJV, entree, "1.html");
    else
        ecrit = data::AfficherDictionnaire(1, QByteArray(entree).left(1), entree, "1.html");
    // Every row still writes a page and returns true; only the body tells the cases apart.
    QVERIFY(ecrit);
    const QByteArray page = Ressources::page("1.html");
    // Only the tail is checked, because titles vary with kind and module; with an empty corps the
    // tail is <body>\n\n</body>.
    QVERIFY2(page.endsWith("<body>\n" + corps + "\n</body>\n</html>"), page.constData());
}

void TestPagesEntrees::glossaireCommentaireEtLivre()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    QVERIFY(Ressources::commentaire(STR, {}, {{"glossaire/H7225.html", "<p>reshith</p>"}}));
    QVERIFY(data::AfficherGlossaireCommentaire(STR, "H7225", "2.html"));
    // The title of a commentary's glossary names the commentary alone, with no (commentaire)
    // suffix.
    QCOMPARE(Ressources::page("2.html"),
             Tete + "<title>H7225 (Lexique Strong)</title>\n</head>\n<body>\n<p>reshith</p>\n</body>\n</html>");

    QVERIFY(Ecrire(data::NomFichierBook(53), Conteneur({{"glossaire/Toile.html", "<p>t</p>"}}, "book")));
    QVERIFY(data::AfficherGlossaireLivre(53, "Toile", "3.html"));
    // Only the title and the start of the body are checked, so anything after <p>t</p> is left
    // free.
    QVERIFY(Ressources::page("3.html").contains("<title>Toile (National Gallery of Art)</title>\n</head>\n<body>\n<p>t</p>\n"));
}

void TestPagesEntrees::dictionnaire()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    // The <v/> sits inside a word, so the check shows the marker kept exactly where it lies.
    QVERIFY(Ecrire(data::NomFichierDictionnaire(1), Conteneur({{"A/ABBA.html", "<p>P<v/>ère</p>"}})));
    // The title gets the dictionary's name in parentheses and then (dictionnaire).
    QVERIFY(data::AfficherDictionnaire(1, "A", "ABBA", "4.html"));
    // The dictionary page keeps the verse markers.
    QCOMPARE(Ressources::page("4.html"),
             Tete + "<title>ABBA (" + data::NomDictionnaireUtf8(1) + ") (dictionnaire)</title>\n</head>\n<body>\n"
                    "<p>P<v/>ère</p>\n</body>\n</html>");
}

void TestPagesEntrees::dictionnaireHorsCatalogue()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    // No file is written for dictionary 19, yet the call returns true; the title's name
    // parentheses stay empty and the body is blank.
    QVERIFY(data::AfficherDictionnaire(19, "A", "ABBA", "5.html"));
    QCOMPARE(Ressources::page("5.html"),
             Tete + "<title>ABBA () (dictionnaire)</title>\n</head>\n<body>\n\n</body>\n</html>");
}

void TestPagesEntrees::commentaire_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QByteArray>("titre");
    QTest::addColumn<QByteArray>("corps");
    // corps is the stored entry with its marker; the title spells out the book and keeps
    // chapter.verse.
    QTest::newRow("GEN1.1") << QByteArray("GEN1.1") << QByteArray("Genèse 1.1") << QByteArray("<c v=\"1\"/>Au");
    QTest::newRow("GEN12.3") << QByteArray("GEN12.3") << QByteArray("Genèse 12.3") << QByteArray("<c v=\"3\"/>Ab");
    // A verse the commentary has nothing for says so, and where it has.
    QTest::newRow("sans entrée") << QByteArray("GEN12.4") << QByteArray("Genèse 12.4")
                                 << "<p>" + Fines("Le commentaire « Scofield Reference Notes (1917) » ne commente pas "
                                                  "le verset « Genèse 12.4 ». Verset commenté le plus proche avant : "
                                                  "Genèse 12.3.") + "</p>\n";
    // An unknown book leaves an empty name before the chapter and verse in the title and gives a
    // blank body, yet the page is still written.
    QTest::newRow("livre inconnu") << QByteArray("XYZ1.1") << QByteArray(" 1.1") << QByteArray();
}

void TestPagesEntrees::commentaire()
{
    QFETCH(QByteArray, reference);
    QFETCH(QByteArray, titre);
    QFETCH(QByteArray, corps);
    Ressources ressources;
    QVERIFY(ressources.installer());
    // There are entries only for Genesis 1.1 (Au) and 12.3 (Ab); 12.4 has none, so its notice
    // points back to 12.3.
    QVERIFY(Ressources::commentaire(SCO, {{1, 1, EntreeCommentaire(1, "Au")}, {1, 12, EntreeCommentaire(3, "Ab")}}));
    QVERIFY(data::AfficherCommentaire(SCO, reference, "6.html"));
    QCOMPARE(Ressources::page("6.html"), Tete + "<title>" + titre
                                             + " (Scofield Reference Notes (1917)) (commentaire)</title>\n</head>\n<body>\n"
                                             + corps + "\n</body>\n</html>");
}

void TestPagesEntrees::listeModules()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    // Versions 1, 60 and 83 make three rows; only 60 is spelled out as LSG, while the other two
    // take their names from the catalogue calls.
    for (int v : {1, 60, 83})
        QVERIFY(Ressources::bible(v, {}));
    QVERIFY(Ressources::commentaire(SCO, {}));
    // Books 53 and 56 share an author, book 91 has its own.
    for (int b : {53, 56, 91})
        QVERIFY(Ecrire(data::NomFichierBook(b), Conteneur({}, "book")));
    QVERIFY(data::AfficherListeModules("7.html"));
    const QByteArray page = Ressources::page("7.html");
    // Each table row holds the rank with a period, the abbreviation, and a link made of a kind
    // prefix (v*, m*, b*) and the module number.
    auto ligne = [](int r, const QString& abreviation, const char* lien, int n, const QByteArray& nom) {
        return "<tr><td>" + QByteArray::number(r) + ".</td><td>" + abreviation.toUtf8() + "</td><td><a href=\"" + lien
            + QByteArray::number(n) + "\">" + nom + "</a></td></tr>\n";
    };
    // Ranks restart at 1 in each section but not under each author, so book 91 ranks third after
    // the two books of 53's author. Dictionnaires keeps its heading with no rows.
    const QByteArray attendu =
        Tete + "<title>Liste des modules</title>\n</head>\n<body>\n"
        + "<h1>Liste des modules</h1>\n<table align=\"center\" style=\"text-align: left\">\n"
        + "<tr><td colspan=\"3\"><h2>Versions de la Bible</h2></td></tr>\n"
        + ligne(1, data::AbbreviationVersion(1), "v*", 1, data::NomVersionUtf8(1))
        + ligne(2, "LSG", "v*", 60, "Louis Segond (1910)")
        + ligne(3, data::AbbreviationVersion(83), "v*", 83, data::NomVersionUtf8(83))
        + "<tr><td colspan=\"3\"><h2>Commentaires</h2></td></tr>\n"
        + ligne(1, "SCO", "m*", SCO, "Scofield Reference Notes (1917)")
        + "<tr><td colspan=\"3\"><h2>Dictionnaires</h2></td></tr>\n"
        + "<tr><td colspan=\"3\"><h2>Livres</h2></td></tr>\n"
        + "<tr><td colspan=\"3\"><br><b>" + data::NomAuteurUtf8(53) + "</b></td></tr>\n"
        + ligne(1, "NGA", "b*", 53, "National Gallery of Art") + ligne(2, "VIE_TRA", "b*", 56, "Des vies transformées")
        + "<tr><td colspan=\"3\"><br><b>" + data::NomAuteurUtf8(91) + "</b></td></tr>\n"
        + ligne(3, "LBS_2020", "b*", 91, data::NomBookUtf8(91)) + "</table></body>\n</html>";
    QCOMPARE(page, attendu);
}

void TestPagesEntrees::listeModulesVide()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    // With no module written, every section heading still appears and the call returns true.
    QVERIFY(data::AfficherListeModules("8.html"));
    QVERIFY(Ressources::page("8.html").endsWith("<tr><td colspan=\"3\"><h2>Commentaires</h2></td></tr>\n"
                                                 "<tr><td colspan=\"3\"><h2>Dictionnaires</h2></td></tr>\n"
                                                 "<tr><td colspan=\"3\"><h2>Livres</h2></td></tr>\n"
                                                 "</table></body>\n</html>"));
    // Aimed at pas/8.html, the same call returns false, while the empty list above returned true.
    QVERIFY(!data::AfficherListeModules("pas/8.html"));
}

QTEST_GUILESS_MAIN(TestPagesEntrees)
#include "tst_pagesentrees.moc"
