/*
 * Tests the conversion of a book file of tagged verses into one HTML file per chapter, and the run
 * over a whole folder. The `balises` table feeds short strings to ConvertirBalisesVM2 and compares
 * the rewritten tags. The other slots write a book under a temporary "ABC" folder, call
 * ConversionXMLVersHTML, and compare the chapter files written into a folder named after the book.
 * Links carry the abbreviation "ABC", which is taken from the book's parent folder. The Messages
 * member records the last message the program would show, and init clears it before each slot.
 */
#include "tools/conversion_bible.h"

#include "outils_test.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// The line end of every generated book file, and the default end of each verse that Livre writes.
const QByteArray CRLF = "\r\n";

// A book file of `chapitres` chapters of one verse each, in `dossier`.
QByteArray Livre(int chapitres, const QByteArray& finVerset = CRLF)
{
    // For Livre(2) the text is "<book>", then `<v c="1" v="1">1</v>` and `<v c="2" v="1">2</v>`,
    // each followed by CRLF, then "</book>". Each verse's text is its own chapter number, so a
    // chapter file is expected to read "<v/>N".
    QByteArray t = "<book>" + CRLF;
    for (int c = 1; c <= chapitres; ++c)
        t += "<v c=\"" + QByteArray::number(c) + "\" v=\"1\">" + QByteArray::number(c) + "</v>"
            + finVerset;
    return t + "</book>" + CRLF;
}
} // namespace

// Each slot uses only temporary folders, fixtures read through FIXTURES_DIR, and the captured
// message.
class TestConversionBible : public QObject
{
    Q_OBJECT
private:
    Messages messages;
    // Declared after `messages` so that it binds to a member that is already built; assertions on
    // the shown message read it.
    QString& message = messages.dernier;

private slots:
    // Runs before every slot, so a slot that checks `message` never sees one left over from an
    // earlier slot.
    void init() { message.clear(); }

    void balises_data()
    {
        // `oe` is the third argument of ConvertirBalisesVM2; only the "oe activé" row sets it.
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("oe");
        QTest::addColumn<QByteArray>("attendu");
        // A verse whose v attribute is exactly "1" opens a chapter and gets a leading '~'; the
        // second verse gives a bare "<v/>". The CRLF between them is dropped.
        QTest::newRow("versets") << QByteArray("<v c=\"1\" v=\"1\">\r\n<v c=\"1\" v=\"2\">") << false
                                 << QByteArray("~<v/><v/>");
        // With c="12" and v="10" no '~' is written, so only v="1" marks a chapter start.
        QTest::newRow("v=10") << QByteArray("<v c=\"12\" v=\"10\">") << false << QByteArray("<v/>");
        // Neither "01" nor "1 " counts as verse 1, so neither tag gets a '~'.
        QTest::newRow("v=01, v=1 blanc") << QByteArray("<v c=\"1\" v=\"01\"><v c=\"1\" v=\"1 \">")
                                         << false << QByteArray("<v/><v/>");
        // A verse tag that is never closed by '>' still becomes "~<v/>", and the rest of the input
        // after it is dropped.
        QTest::newRow("balise de verset sans fin") << QByteArray("a<v c=\"1\" v=\"1\" b c") << false
                                                   << QByteArray("a~<v/>");
        // Titles map by their s value: s="2" gives h4, s="6" gives h1 even when closed by </h>,
        // and a lone </t> gives </h3>.
        QTest::newRow("titre s=2") << QByteArray("<t s=\"2\">Titre</t>") << false
                                   << QByteArray("<h4>Titre</h4>");
        QTest::newRow("titre s=6 fermé par </h>") << QByteArray("<t s=\"6\">Titre</h>") << false
                                                  << QByteArray("<h1>Titre</h1>");
        QTest::newRow("fin de titre seule") << QByteArray("</t>") << false << QByteArray("</h3>");
        // s="5" is not mapped to a heading; the tag stays a t with its attribute renamed to size.
        QTest::newRow("titre s=5") << QByteArray("<t s=\"5\">") << false
                                   << QByteArray("<t size=\"5\">");
        // An h tag with s="4" becomes h2; one with a="center" becomes h3, even when it is closed
        // by </t>.
        QTest::newRow("titre centré") << QByteArray("<h s=\"4\">a</h><h a=\"center\">b</t>") << false
                                      << QByteArray("<h2>a</h2><h3>b</h3>");
        QTest::newRow("note") << QByteArray("<n>voir ailleurs</n>") << false
                              << QByteArray("<span class=\"note\">[voir ailleurs]</span>");
        QTest::newRow("numéro et espace") << QByteArray("<vn>1&sp;</vn>") << false
                                          << QByteArray("<span class=\"vn\">1</span> ");
        QTest::newRow("numéro de chapitre") << QByteArray("<vn s=\"6\">2</vn>") << false
                                            << QByteArray("<span class=\"cn\">2</span>");
        // References and glossary links both carry the abbreviation passed in ("ABC") in their
        // query string.
        QTest::newRow("référence") << QByteArray("<r v=\"JER4.23\">Jr 4.23</r>") << false
                                   << QByteArray("<a class=\"ref\" href=\"r.php?v=ABC&r=JER4.23\">Jr 4.23</a>");
        QTest::newRow("glossaire") << QByteArray("<g v=\"mot\">mot</g>") << false
                                   << QByteArray("<a class=\"glossaire\" href=\"g.php?v=ABC&g=mot\">mot</a>");
        QTest::newRow("lien") << QByteArray("<lv=\"x.html\">x</l>") << false
                              << QByteArray("<a href=\"x.html\">x</a>");
        QTest::newRow("filet sans ombre") << QByteArray("<hr sh=\"0\"/>") << false
                                          << QByteArray("<hr noshade/>");
        QTest::newRow("filet ombré") << QByteArray("<hr sh=\"1\"/>") << false << QByteArray("<hr />");
        // Self-closing paragraphs lose their slash, and a="center" becomes align="center"; ri, in
        // and ins become paragraphs with alignment or a class.
        QTest::newRow("paragraphes")
            << QByteArray("<p/><p a=\"center\">x<p a=\"center\"/><ri>d</ri><in>i</in><ins>b</ins>")
            << false
            << QByteArray("<p><p align=\"center\">x<p align=\"center\"><p align=\"right\">d</p>"
                          "<p class=\"break\">i</p><p class=\"box\">b</p>");
        QTest::newRow("sections et retraits")
            << QByteArray("<sr>s</sr><sr s=\"6\">t</sr><ip/><ib/>a <br/><br/>") << false
            << QByteArray("<p class=\"sr\">s</p><p class=\"sr\">t</p><p class=\"indent\"/>"
                          "<br class=\"indent\"/>a<br/><br/>");
        QTest::newRow("marques") << QByteArray("<nn>1</nn><sn>x</sn><hi>J</hi>") << false
                                 << QByteArray("<span class=\"nn\">1</span><span class=\"note\">[x]</span>"
                                               "<span class=\"jesus\">J</span>");
        QTest::newRow("tableau") << QByteArray("<tb w=\"5\"><cp>c</cp></tb><tb>") << false
                                 << QByteArray("<table w=\"5\"><caption>c</caption></table><table>");
        // This row expects two stray </font> tags around "b", since ce closes a font tag.
        QTest::newRow("police et image")
            << QByteArray("<f n=\"Arial\" s=\"2\">a</f><ce>b</ce><im sr=\"a.png\" w=\"10\" h=\"2\">")
            << false
            << QByteArray("<font n=\"Arial\" size=\"2\">a</font></font>b</font>"
                          "<img sr=\"a.png\" width=\"10\" height=\"2\">");
        QTest::newRow("attributs")
            << QByteArray("<x ha=\"l\" va=\"t\" c=\"k\" sr=\"s\">") << false
            << QByteArray("<x align=\"l\" valign=\"t\" class=\"k\" src=\"s\">");
        // Each named entity in the source maps to the character at the same position in the
        // expected string; &nbsp; and &amp; pass through unchanged.
        QTest::newRow("entités")
            << QByteArray("&sp;&cp;&times;&sect;&aq;&deg;&la;&ra;&ua;&da;&lra;&nd;&ld;&ld2;"
                          "&lq;&rq;&ldq;&lq2;&rdq;&rq2;&lsq;&rsq;&#145;&#146;&nbsp;&amp;")
            << false
            << QString("&nbsp;©×§≈º←→↑↓↔––—«»““””‘’‘’&nbsp;&amp;").toUtf8();
        // With `oe` set, "oe", "OE" and "Oe" become the ligature, even inside an attribute value
        // (poeme.jpg); the mixed-case "oE" does not.
        QTest::newRow("oe activé") << QByteArray("coeur OEuvre Oeil oE <im sr=\"poeme.jpg\">") << true
                                   << QString("cœur Œuvre Œil oE <img sr=\"pœme.jpg\">").toUtf8();
        QTest::newRow("oe désactivé") << QByteArray("coeur OEuvre Oeil") << false
                                      << QByteArray("coeur OEuvre Oeil");
        // A line end right before </p> and a blank right before </p> are both removed.
        QTest::newRow("fin de paragraphe après saut") << QByteArray("a\r\n</p>b </p>") << false
                                                      << QByteArray("a</p>b</p>");
        // The introduction's tags become '@' markers, and the line ends just inside them are
        // dropped.
        QTest::newRow("introduction") << QByteArray("<intro>\r\nTexte\r\n</intro>") << false
                                      << QByteArray("@Texte@");
        // An '@' or '~' already in the text passes through unchanged here; marqueursDuTexteComptes
        // shows that it is counted.
        QTest::newRow("arobase et tilde du texte") << QByteArray("a@b ~c") << false
                                                   << QByteArray("a@b ~c");
        // A verse followed by a paragraph tag closes the paragraph before it; the line end stays
        // between the "</p>" and the verse.
        QTest::newRow("verset ouvrant un paragraphe")
            << QByteArray("x\r\n<v c=\"1\" v=\"3\"><p/>y") << false
            << QByteArray("x</p>\r\n<v/><p>y");
        // Chapter 2 opening with a title gives "</p>", the line end, then "~<v/>" before the h3
        // heading.
        QTest::newRow("chapitre ouvert par un titre")
            << QByteArray("<v c=\"2\" v=\"1\">\r\n<t>T</t>") << false
            << QByteArray("</p>\r\n~<v/><h3>T</h3>");
    }
    void balises()
    {
        QFETCH(QByteArray, source);
        QFETCH(bool, oe);
        QFETCH(QByteArray, attendu);
        QCOMPARE(outils::ConvertirBalisesVM2(source, "ABC", oe), attendu);
    }

    void marqueursDuTexteComptes()
    {
        // Starts at -1, so a result of 0 proves that the count was written and not left untouched.
        int marqueurs = -1;
        // One '@' in the introduction and one '~' in the verse text give 2; these are markers
        // written by the author, not ones produced from tags.
        outils::ConvertirBalisesVM2("<intro>a@b</intro><v c=\"1\" v=\"1\">x~y", "ABC", false, &marqueurs);
        QCOMPARE(marqueurs, 2);
        outils::ConvertirBalisesVM2("<intro>a</intro><v c=\"1\" v=\"1\">x", "ABC", false, &marqueurs);
        QCOMPARE(marqueurs, 0);
    }

    void abreviationDesLiens_data()
    {
        // The abbreviation is the name of the book's parent folder, whichever separator the path
        // uses.
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QByteArray>("abreviation");
        QTest::newRow("dossier") << "/x/ABC/GEN.xml" << QByteArray("ABC");
        QTest::newRow("contre-oblique") << "C:\\bibles\\NEG\\GEN.xml" << QByteArray("NEG");
        // A book at the root, or given with no folder, falls back to "LSG".
        QTest::newRow("racine") << "/GEN.xml" << QByteArray("LSG");
        QTest::newRow("sans dossier") << "GEN.xml" << QByteArray("LSG");
    }
    void abreviationDesLiens()
    {
        QFETCH(QString, chemin);
        QFETCH(QByteArray, abreviation);
        QCOMPARE(outils::AbreviationLiens(chemin), abreviation);
    }

    void exempleGenese()
    {
        QTemporaryDir tmp;
        const QString livre = tmp.path() + "/ABC/GEN.xml";
        // The fixture is copied so that the conversion writes its chapter folder inside the
        // temporary directory.
        QVERIFY(Ecrire(livre, Lire(FIXTURES_DIR "/tools/vm2/ABC/GEN.xml")));
        QVERIFY(outils::ConversionXMLVersHTML(livre, false));
        const QString attendu = FIXTURES_DIR "/tools/vm2/attendu/GEN";
        // The list of file names is compared first, so that a missing or extra chapter fails
        // before any content is compared.
        QCOMPARE(Entrees(tmp.path() + "/ABC/GEN"), Entrees(attendu));
        for (const QString& nom : Entrees(attendu))
            QCOMPARE(Lire(tmp.path() + "/ABC/GEN/" + nom), Lire(attendu + "/" + nom));
        // The book file itself is left as it was.
        QCOMPARE(Lire(livre), Lire(FIXTURES_DIR "/tools/vm2/ABC/GEN.xml"));
    }

    // A title placed after the first verse tag is moved into the same opening as in the "chapitre
    // ouvert par un titre" row. In the file, the '~' is only a cut point and is not written, so
    // 001.html starts with "</p>".
    void premierVersetOuvrantUnTitre()
    {
        QTemporaryDir tmp;
        const QString livre = tmp.path() + "/ABC/GEN.xml";
        QByteArray source = Lire(FIXTURES_DIR "/tools/vm2/ABC/GEN.xml");
        source.replace("<v c=\"1\" v=\"1\">", "<v c=\"1\" v=\"1\"><t>Titre</t>\r\n<p/>");
        QVERIFY(Ecrire(livre, source));
        QVERIFY(outils::ConversionXMLVersHTML(livre, false));
        QVERIFY(Lire(tmp.path() + "/ABC/GEN/001.html")
                    .startsWith("</p>\r\n<v/><h3>Titre</h3>\r\n<p><span class=\"vn\">1</span>Au commencement."));
    }

    void livresSansChapitre_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("fichiers");
        // An empty source, or one with no verse 1, still gets an empty GEN folder and succeeds. An
        // empty introduction gives an empty 000.html.
        QTest::newRow("vide") << QByteArray() << QStringList();
        QTest::newRow("sans v=1") << QByteArray("<v c=\"1\" v=\"2\">x</v>") << QStringList();
        QTest::newRow("introduction vide") << QByteArray("<intro></intro>") << QStringList({"000.html"});
    }
    void livresSansChapitre()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, fichiers);
        QTemporaryDir tmp;
        QVERIFY(Ecrire(tmp.path() + "/ABC/GEN.xml", source));
        QVERIFY(outils::ConversionXMLVersHTML(tmp.path() + "/ABC/GEN.xml", false));
        QVERIFY(QFileInfo(tmp.path() + "/ABC/GEN").isDir());
        QCOMPARE(Entrees(tmp.path() + "/ABC/GEN"), fichiers);
        for (const QString& f : fichiers)
            QCOMPARE(Lire(tmp.path() + "/ABC/GEN/" + f), QByteArray());
    }

    // Chapter files are named with three zero-padded digits (001 to 100), so that name sorting
    // follows chapter order.
    void nomsDesChapitresEtRognage()
    {
        QTemporaryDir tmp;
        const QString livre = tmp.path() + "/ABC/PSA.xml";
        QByteArray source = Livre(100);
        // Chapter 2 ends with six line ends, chapter 3 with five.
        source.replace("2</v>\r\n", "2</v>" + CRLF.repeated(6));
        // The expected files show that six CRLFs after the verse of chapter 2 leave one line end,
        // while five after chapter 3 leave none.
        source.replace("3</v>\r\n", "3</v>" + CRLF.repeated(5));
        QVERIFY(Ecrire(livre, source));
        QVERIFY(outils::ConversionXMLVersHTML(livre, false));
        const QStringList noms = Entrees(tmp.path() + "/ABC/PSA");
        QCOMPARE(noms.size(), 100);
        for (const char* nom : {"001.html", "009.html", "010.html", "099.html", "100.html"})
            QVERIFY2(noms.contains(nom), nom);
        QCOMPARE(Lire(tmp.path() + "/ABC/PSA/002.html"), QByteArray("<v/>2\r\n"));
        QCOMPARE(Lire(tmp.path() + "/ABC/PSA/003.html"), QByteArray("<v/>3"));
        QCOMPARE(Lire(tmp.path() + "/ABC/PSA/100.html"), QByteArray("<v/>100"));
    }

    // More than 150 chapters is reported as a failure whose message names the count (155).
    // Chapters 1 to 150 are still written, and 151 to 155 are not.
    void plusDe150ChapitresSignale()
    {
        QTemporaryDir tmp;
        const QString livre = tmp.path() + "/ABC/PSA.xml";
        QVERIFY(Ecrire(livre, Livre(155)));
        QString probleme;
        QVERIFY(!outils::ConversionXMLVersHTML(livre, false, &probleme));
        QVERIFY(probleme.contains("155"));
        const QStringList noms = Entrees(tmp.path() + "/ABC/PSA");
        QCOMPARE(noms.size(), 150);
        QCOMPARE(noms.last(), QString("150.html"));
        QCOMPARE(Lire(tmp.path() + "/ABC/PSA/150.html"), QByteArray("<v/>150"));
    }

    // Livre(2) has two chapters; the '~' inside the text of verse 1 adds a cut, so three files
    // come out and the run reports a problem.
    void marqueurDansLeTexteSignale()
    {
        QTemporaryDir tmp;
        const QString livre = tmp.path() + "/ABC/GEN.xml";
        QByteArray source = Livre(2);
        source.replace("1</v>", "1 ~ 2</v>");
        QVERIFY(Ecrire(livre, source));
        QString probleme;
        QVERIFY(!outils::ConversionXMLVersHTML(livre, false, &probleme));
        QVERIFY(!probleme.isEmpty());
        // The text is still cut as the markers say: a chapter starts at the '~'.
        QCOMPARE(Entrees(tmp.path() + "/ABC/GEN"),
                 QStringList({"001.html", "002.html", "003.html"}));
    }

    // A folder that already holds the name 002.html makes writing that chapter fail. The problem
    // names the file, and 000.html and 001.html, written before it, stay.
    void chapitreImpossibleAEcrire()
    {
        QTemporaryDir tmp;
        const QString livre = tmp.path() + "/ABC/GEN.xml";
        QVERIFY(Ecrire(livre, "<intro>i</intro>" + Livre(3)));
        QVERIFY(QDir().mkpath(tmp.path() + "/ABC/GEN/002.html/x"));
        QString probleme;
        QVERIFY(!outils::ConversionXMLVersHTML(livre, false, &probleme));
        QVERIFY(probleme.contains("002.html"));
        // No 003.html appears, so the run stops at the first chapter it cannot write.
        QCOMPARE(Entrees(tmp.path() + "/ABC/GEN"), QStringList({"000.html", "001.html", "002.html"}));
        QCOMPARE(Lire(tmp.path() + "/ABC/GEN/001.html"), QByteArray("<v/>1"));
    }

    // The book file is left unchanged, so a second run with `oe` set reads the same input and
    // rewrites 001.html with identical bytes.
    void conversionRepeteeDonneLesMemesOctets()
    {
        QTemporaryDir tmp;
        const QString livre = tmp.path() + "/ABC/GEN.xml";
        QVERIFY(Ecrire(livre, Lire(FIXTURES_DIR "/tools/vm2/ABC/GEN.xml")));
        QVERIFY(outils::ConversionXMLVersHTML(livre, true));
        const QByteArray premiere = Lire(tmp.path() + "/ABC/GEN/001.html");
        QVERIFY(outils::ConversionXMLVersHTML(livre, true));
        QCOMPARE(Lire(tmp.path() + "/ABC/GEN/001.html"), premiere);
    }

    void dossierEntier()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path() + "/ABC";
        QVERIFY(Ecrire(d + "/GEN.xml", Livre(2)));
        QVERIFY(Ecrire(d + "/EXO.xml", Livre(3)));
        QVERIFY(Ecrire(d + "/notes.XML", Livre(1)));
        int convertis = 0;
        // An empty file argument converts every ".xml" book of the folder. "notes.XML", in upper
        // case, is neither converted nor counted, and the count pointer receives 2.
        QCOMPARE(outils::ConvertirBiblesVM2(d, QString(), true, false, &convertis),
                 QString("2 fichiers XML convertis"));
        QCOMPARE(convertis, 2);
        QCOMPARE(message, QString("CONVERSION TERMINÉE !"));
        // Each converted book gets a folder beside its file, and the book files stay in place.
        QCOMPARE(Entrees(d), QStringList({"EXO", "EXO.xml", "GEN", "GEN.xml", "notes.XML"}));

        // A book that fails does not stop the run; the log names it.
        QVERIFY(QFile::remove(d + "/EXO/001.html"));
        // A folder in place of EXO/001.html makes EXO fail. GEN still converts, so the log reads
        // "1 fichier" in the singular and names EXO.xml after a blank line.
        QVERIFY(QDir().mkpath(d + "/EXO/001.html/x"));
        const QString journal = outils::ConvertirBiblesVM2(d, QString(), true, false);
        QVERIFY(journal.startsWith("1 fichier XML converti\n\nEXO.xml : "));
        QCOMPARE(message, QString("UN PROBLÈME EST SURVENU LORS DE LA CONVERSION !"));
    }

    void fichierSeul()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path() + "/ABC";
        QVERIFY(Ecrire(d + "/GEN.xml", Livre(1)));
        QVERIFY(Ecrire(d + "/EXO.xml", Livre(1)));
        // Given one file, only that book is converted; EXO.xml gets no folder.
        QCOMPARE(outils::ConvertirBiblesVM2(d, d + "/GEN.xml", false, false),
                 QString("1 fichier XML converti"));
        QCOMPARE(message, QString("CONVERSION TERMINÉE !"));
        QVERIFY(!QFileInfo(d + "/EXO").exists());
        // A file that does not exist counts as 0 converted, logged as "fichier illisible", and the
        // problem message is shown.
        QCOMPARE(outils::ConvertirBiblesVM2(d, d + "/absent.xml", false, false),
                 QString("0 fichier XML converti\n\nabsent.xml : fichier illisible"));
        QCOMPARE(message, QString("UN PROBLÈME EST SURVENU LORS DE LA CONVERSION !"));
    }
};

// Runs the slots without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestConversionBible)
#include "tst_conversion_bible.moc"
