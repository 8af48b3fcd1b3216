/*
 * Tests the conversion of per-verse commentary pages into one file per chapter. NumerosCommentaire
 * reads the chapter and verse from a page's name, and TexteCommentaire extracts a page's body
 * text. EcrireCommentaire merges one page, as a `<c v="N"/>` entry, into the chapter file
 * "NNN.html" in the same folder, then deletes the page. ConvertirCommentairesVM2 does this for a
 * folder, or for the folder and its subfolders, and returns a log. Pages that cannot be placed or
 * written stay on disk and are listed in the log.
 */
#include "tools/conversion_commentaire.h"

#include "outils_test.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray Page(const QByteArray& corps)
{
    // The CRLF after the body tag is skipped by TexteCommentaire, so Page("Texte") yields "Texte".
    return "<html><head><title>t</title></head>\r\n<body class=\"x\">\r\n" + corps + "</body></html>";
}
} // namespace

class TestConversionCommentaire : public QObject
{
    Q_OBJECT
private slots:
    void numerosDuNom_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("chapitre");
        QTest::addColumn<int>("verset");
        // The chapter is read from the digits after the first letter up to '_', and the verse from
        // the digits after the last '_' up to the first '.'. Any part missing or not made of
        // digits gives 0.
        QTest::newRow("c3_16.htm") << "c3_16.htm" << 3 << 16;
        QTest::newRow("c12_5.html") << "c12_5.html" << 12 << 5;
        QTest::newRow("p119_176.xhtml") << "p119_176.xhtml" << 119 << 176;
        QTest::newRow("c3.htm") << "c3.htm" << 0 << 0;
        QTest::newRow("c_3.htm") << "c_3.htm" << 0 << 3;
        QTest::newRow("c3_x.htm") << "c3_x.htm" << 3 << 0;
        QTest::newRow("c3_.htm") << "c3_.htm" << 3 << 0;
        QTest::newRow("ca3_16.htm") << "ca3_16.htm" << 0 << 16;
        // With two underscores the verse comes from the last one, so "c3_1_2" gives 3 and 2.
        QTest::newRow("c3_1_2.htm") << "c3_1_2.htm" << 3 << 2;
        QTest::newRow("c3_16.old.htm") << "c3_16.old.htm" << 3 << 16;
        QTest::newRow("001.html") << "001.html" << 0 << 0;
    }
    void numerosDuNom()
    {
        QFETCH(QString, nom);
        QFETCH(int, chapitre);
        QFETCH(int, verset);
        // Both start at -1, so each 0 in the table proves a write by NumerosCommentaire.
        int c = -1, v = -1;
        outils::NumerosCommentaire(nom, c, v);
        QCOMPARE(c, chapitre);
        QCOMPARE(v, verset);
    }

    void texteDuVerset_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("texte");
        QTest::newRow("corps seul") << Page("Texte") << QByteArray("Texte");
        // A line end just before </body> becomes one blank.
        QTest::newRow("saut avant </body>") << Page("Texte\r\n") << QByteArray("Texte ");
        // Line ends after p, h2, br, ol, ul, li and "<ta" are kept as "\n". Those after "<tr" and
        // after plain text become blanks, and CRLF becomes "\n".
        QTest::newRow("sauts gardés")
            << Page("a\r\n<p>b\n<h2>c\n<br/>d\n<ol>\n<ul>\n<li>\n<ta\n<tr\nx\ny")
            << QByteArray("a\n<p>b\n<h2>c\n<br/>d\n<ol>\n<ul>\n<li>\n<ta\n<tr x y");
        // A run of line ends right after <body> leaves a single blank before the text.
        QTest::newRow("cinq lignes sautées après body")
            << QByteArray("<body>\r\n\n\r\r\n\n\r\nx</body>") << QByteArray(" x");
        // An href starting with '*' becomes a reference link with the abbreviation LSG; other
        // attributes are kept.
        QTest::newRow("lien étoile")
            << Page("voir <a href=\"*GEN1.1\" title=\"t\">Gn 1.1</a>")
            << QByteArray("voir <a class=\"ref\" href=\"r.php?v=LSG&r=GEN1.1\" title=\"t\">Gn 1.1</a>");
        QTest::newRow("autre lien") << Page("<a href=\"p.html\">p</a>")
                                    << QByteArray("<a href=\"p.html\">p</a>");
        // A page without <body>, or with </body> before it, yields empty text.
        QTest::newRow("sans body") << QByteArray("<p>rien</p>") << QByteArray();
        QTest::newRow("fin avant body") << QByteArray("</body><body>x") << QByteArray();
        QTest::newRow("sauts finaux") << QByteArray("<body>x\n<p\n<p\n</body>") << QByteArray("x\n<p\n<p ");
    }
    void texteDuVerset()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, texte);
        QCOMPARE(outils::TexteCommentaire(page), texte);
    }

    void versetsRangesDansLeurChapitre()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        // c3_16 is written before c3_2, but the expected 003.html lists verse 2 first, so entries
        // are sorted by verse number.
        QVERIFY(Ecrire(d + "/c3_16.htm", Page("seize")));
        QVERIFY(Ecrire(d + "/c3_2.htm", Page("deux")));
        QVERIFY(Ecrire(d + "/c12_5.html", Page("cinq")));
        QVERIFY(Ecrire(d + "/sub/p119_176.xhtml", Page("fin")));
        // c3.htm has no verse, so it is left in place. It still counts among the 5 files in the
        // log, and it gets no entry.
        QVERIFY(Ecrire(d + "/c3.htm", Page("ignoré")));
        // With the subfolder flag set, sub/ is converted too, and its chapter file is written
        // inside sub/.
        const QString journal = outils::ConvertirCommentairesVM2(d + "/c3_2.htm", d, true, false);
        QCOMPARE(journal, "Nom du fichier HTML sélectionné : " + d + "/c3_2.htm\n\nNom du dossier : " + d
                              + "\n\nNombre de fichiers : 5");
        QCOMPARE(Entrees(d), QStringList({"003.html", "012.html", "c3.htm", "sub"}));
        QCOMPARE(Lire(d + "/003.html"), QByteArray("<c v=\"2\"/>deux\n<c v=\"16\"/>seize\n"));
        QCOMPARE(Lire(d + "/012.html"), QByteArray("<c v=\"5\"/>cinq\n"));
        QCOMPARE(Lire(d + "/sub/119.html"), QByteArray("<c v=\"176\"/>fin\n"));
    }

    void sansArborescenceLeDossierSeul()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/c1_1.htm", Page("a")));
        QVERIFY(Ecrire(d + "/sub/c1_2.htm", Page("b")));
        // With the flag off, only the top folder is read (1 file), and the page in sub/ stays.
        QVERIFY(outils::ConvertirCommentairesVM2(d + "/c1_1.htm", d, false, false)
                    .endsWith("Nombre de fichiers : 1"));
        QCOMPARE(Lire(d + "/001.html"), QByteArray("<c v=\"1\"/>a\n"));
        QVERIFY(QFile::exists(d + "/sub/c1_2.htm"));
    }

    void chapitreExistantFusionne()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        // The existing file holds text before its first marker, an entry for verse 16 to replace,
        // and entries out of order.
        QVERIFY(Ecrire(d + "/003.html",
                       "avant<c v=\"9\"/>neuf\r\n<c v=\"16\"/>ancien\n<c v=\"180\"/>loin<c v=\"1\"/>un"));
        QVERIFY(Ecrire(d + "/c3_16.htm", Page("nouveau")));
        QVERIFY(outils::EcrireCommentaire(d + "/c3_16.htm", 3, 16, false));
        // "avant" is dropped, the entries are sorted by verse, and the old verse 16 gives way to
        // the new text. The entry at 180 is rewritten as 176, and the converted page is deleted.
        QCOMPARE(Lire(d + "/003.html"),
                 QByteArray("<c v=\"1\"/>un<c v=\"9\"/>neuf\r\n<c v=\"16\"/>nouveau\n<c v=\"176\"/>loin"));
        QVERIFY(!QFile::exists(d + "/c3_16.htm"));

        // A page whose body is empty removes its verse's entry.
        QVERIFY(Ecrire(d + "/c3_9.htm", Page("")));
        // A page whose body is empty removes the entry for verse 9 instead of writing an empty
        // one.
        QVERIFY(outils::EcrireCommentaire(d + "/c3_9.htm", 3, 9, false));
        QCOMPARE(Lire(d + "/003.html"),
                 QByteArray("<c v=\"1\"/>un<c v=\"16\"/>nouveau\n<c v=\"176\"/>loin"));
        QVERIFY(!QFile::exists(d + "/c3_9.htm"));
    }

    // The entries of the chapter file in place are read as every reader
    // reads them, whatever the spelling of a marker that the readers take
    // for one, and written back as markers: never a broken tag ("/c>",
    // " >", a '<' lost).
    void ecrituresDesMarqueursExistants_data()
    {
        // Each spelling of the marker for verse 6 is read as an entry and written back as `<c
        // v="6"/>`, with the new verse 2 placed between 1 and 6.
        QTest::addColumn<QByteArray>("marqueur");
        QTest::newRow("avec un blanc") << QByteArray("<c v=\"6\" />");
        QTest::newRow("avec sa balise de fin") << QByteArray("<c v=\"6\"></c>");
        QTest::newRow("des blancs autour de la barre") << QByteArray("<c v=\"6\" / >");
        QTest::newRow("sans barre") << QByteArray("<c v=\"6\">");
    }
    void ecrituresDesMarqueursExistants()
    {
        QFETCH(QByteArray, marqueur);
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/003.html", "<c v=\"1\"/><p>Entrée 1</p>\n" + marqueur + "<p>Entrée 6</p>\n"));
        QVERIFY(Ecrire(d + "/c3_2.htm", Page("deux")));
        QVERIFY(outils::EcrireCommentaire(d + "/c3_2.htm", 3, 2, false));
        QCOMPARE(Lire(d + "/003.html"),
                 QByteArray("<c v=\"1\"/><p>Entrée 1</p>\n<c v=\"2\"/>deux\n<c v=\"6\"/><p>Entrée 6</p>\n"));
    }

    // A tag that looks like an entry marker and is none to any reader
    // (`<c v='3'/>`, `<C V="3"/>`), in the chapter file in place or in the
    // page, is named, with the marker to write: nothing is written, as it
    // would stay inside the entry before it.
    void fausseEcritureRefusee_data()
    {
        // Each row holds the chapter file in place, the page to merge, and the exact problem text
        // expected.
        QTest::addColumn<QByteArray>("chapitre");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("probleme");
        QTest::newRow("dans le chapitre") << QByteArray("<c v=\"1\"/>un<c v='3'/>trois") << Page("deux")
                                          << QString::fromUtf8("le fichier 003.html contient « <c v='3'/> », qui n'est "
                                                               "pas un marqueur de verset : écrivez « <c v=\"3\"/> »");
        QTest::newRow("dans la page") << QByteArray("<c v=\"1\"/>un") << Page("deux <C V=\"4\"/> quatre")
                                      << QString::fromUtf8("le texte contient « <C V=\"4\"/> », qui n'est pas un "
                                                           "marqueur de verset : écrivez « <c v=\"4\"/> »");
    }
    void fausseEcritureRefusee()
    {
        QFETCH(QByteArray, chapitre);
        QFETCH(QByteArray, page);
        QFETCH(QString, probleme);
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/003.html", chapitre));
        QVERIFY(Ecrire(d + "/c3_2.htm", page));
        QString dit;
        // The refusal returns false and fills the problem string; both files are then checked to
        // be unchanged byte for byte.
        QVERIFY(!outils::EcrireCommentaire(d + "/c3_2.htm", 3, 2, false, &dit));
        QCOMPARE(dit, probleme);
        QCOMPARE(Lire(d + "/003.html"), chapitre);
        QCOMPARE(Lire(d + "/c3_2.htm"), page);
    }

    // A page without a body tag would come out empty and be deleted, its
    // text lost: it stays, the chapter file stays, and the log lists it.
    void pageSansCorpsGardee()
    {
        // The chapter file and the page must both stay exactly as they were.
        QTemporaryDir tmp;
        const QString d = tmp.path();
        const QByteArray chapitre = "<c v=\"9\"/>neuf\n";
        QVERIFY(Ecrire(d + "/003.html", chapitre));
        QVERIFY(Ecrire(d + "/c3_9.htm", "<p>texte sans corps</p>"));
        QString probleme;
        QVERIFY(!outils::EcrireCommentaire(d + "/c3_9.htm", 3, 9, false, &probleme));
        QCOMPARE(probleme, QString("pas de balise <body>"));
        QCOMPARE(Lire(d + "/003.html"), chapitre);
        QCOMPARE(Lire(d + "/c3_9.htm"), QByteArray("<p>texte sans corps</p>"));

        // The folder run carries the same reason into a "Fichiers non convertis" section at the
        // end of the log, and the page is not deleted.
        const QString journal = outils::ConvertirCommentairesVM2(d + "/c3_9.htm", d, true, false);
        QVERIFY2(journal.endsWith("\n\nFichiers non convertis :\nc3_9.htm : pas de balise <body>"),
                 qPrintable(journal));
        QVERIFY(QFile::exists(d + "/c3_9.htm"));
    }

    void entreesSansEmplacementGardees()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        // The entry for verse 0 is kept at the head, and the new verse 1 goes between it and verse
        // 2.
        QVERIFY(Ecrire(d + "/001.html", "<c v=\"0\"/>zéro<c v=\"2\"/>deux"));
        QVERIFY(Ecrire(d + "/c1_1.htm", Page("un")));
        QVERIFY(outils::EcrireCommentaire(d + "/c1_1.htm", 1, 1, false));
        QCOMPARE(Lire(d + "/001.html"), QByteArray("<c v=\"0\"/>zéro<c v=\"1\"/>un\n<c v=\"2\"/>deux"));
    }

    void latin1()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/c1_1.htm", Page("P\xE8re")));
        // The last argument reads the page as Latin-1; the accented byte comes out in UTF-8 in the
        // chapter file.
        QVERIFY(outils::EcrireCommentaire(d + "/c1_1.htm", 1, 1, true));
        QCOMPARE(Lire(d + "/001.html"), "<c v=\"1\"/>" + QString("Père").toUtf8() + "\n");
    }

    void pageNonRangeeGardee()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        // Verse 177 cannot be placed (176 is the highest written in chapitreExistantFusionne).
        QVERIFY(Ecrire(d + "/c1_177.htm", Page("trop loin")));
        // This page contains its own entry marker.
        QVERIFY(Ecrire(d + "/c1_2.htm", Page("a <c v=\"3\"/> b")));
        QVERIFY(Ecrire(d + "/c1_4.htm", Page("quatre")));
        // A folder named 002.html blocks the chapter file of c2_1.
        QVERIFY(QDir().mkpath(d + "/002.html/x"));
        QVERIFY(Ecrire(d + "/c2_1.htm", Page("deux")));
        // Every listed failure stays on disk and is named in the log, while c1_4 is converted and
        // deleted. 001.html holds only verse 4, so no failed page left any entry.
        const QString journal = outils::ConvertirCommentairesVM2(d + "/c1_4.htm", d, true, false);
        QVERIFY(journal.contains("Fichiers non convertis :\nc1_177.htm : "));
        QVERIFY(journal.contains("\nc1_2.htm : "));
        QVERIFY(journal.contains("\nc2_1.htm : "));
        QVERIFY(QFile::exists(d + "/c1_177.htm"));
        QVERIFY(QFile::exists(d + "/c1_2.htm"));
        QVERIFY(QFile::exists(d + "/c2_1.htm"));
        QVERIFY(!QFile::exists(d + "/c1_4.htm"));
        QCOMPARE(Lire(d + "/001.html"), QByteArray("<c v=\"4\"/>quatre\n"));
    }
};

// Runs the slots without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestConversionCommentaire)
#include "tst_conversion_commentaire.moc"
