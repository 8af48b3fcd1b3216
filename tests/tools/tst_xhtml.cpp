/*
 * Checks the XHTML-to-HTML conversion. outils::ConvertirPageXHTML is fed data-driven fragments and
 * a long page, and data::ConversionXHTML is run on a temporary directory. The rows show the
 * rewrites. Paragraphs gain class "textindent", style spans become tags or classes, and note calls
 * become "nn" spans. Anchors without a number are dropped, apostrophes become typographic, and
 * non-breaking spaces become entities. The directory tests write files with Ecrire, then read the
 * results back with Lire and Entrees.
 */
#include "tools/xhtml.h"

#include "outils_test.h"

#include <QTemporaryDir>
#include <QtTest>

class TestXhtml : public QObject
{
    Q_OBJECT
private slots:
    void conversion_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("attendu");
        // The trailing space before "</p>" is removed.
        QTest::newRow("paragraphe") << QByteArray("<p>Text </p>")
                                    << QByteArray("<p class=\"textindent\">Text</p>");
        QTest::newRow("paragraphe et saut") << QByteArray("<p>Text\n</p>")
                                            << QByteArray("<p class=\"textindent\">Text</p>");
        // A paragraph that already has a class keeps it and gains no "textindent".
        QTest::newRow("paragraphe avec classe") << QByteArray("<p class=\"x\">")
                                                << QByteArray("<p class=\"x\">");
        QTest::newRow("petites capitales")
            << QByteArray("<span style=\"font-variant:small-caps\">Éternel</span>")
            << QByteArray("<span class=\"sc\">Éternel</span>");
        // The italic's end is the "</span>" matching the outer span, not the nested one.
        QTest::newRow("italique imbriqué")
            << QByteArray("<span style=\"font-style:italic\">a <span lang=\"la\">b</span> c</span>")
            << QByteArray("<i>a <span lang=\"la\">b</span> c</i>");
        QTest::newRow("gras") << QByteArray("<span style=\"font-weight:bold\">x</span>y")
                              << QByteArray("<b>x</b>y");
        // With no closing span, only the opening tag is rewritten.
        QTest::newRow("italique non fermé")
            << QByteArray("<span style=\"font-style:italic\">a <span>b")
            << QByteArray("<i>a <span>b");
        QTest::newRow("appel de note")
            << QByteArray("<a href=\"#n3\" id=\"r3\"><sup>3</sup></a>")
            << QByteArray("<span class=\"nn\">3</span>");
        // A non-numbered anchor vanishes along with its text. With no "</a>", everything after it
        // is dropped.
        QTest::newRow("ancre sans numéro") << QByteArray("x<a href=\"#top\">haut</a>y")
                                           << QByteArray("xy");
        QTest::newRow("ancre sans fin") << QByteArray("x<a href=\"#top\">haut")
                                        << QByteArray("x");
        QTest::newRow("lien de page") << QByteArray("<a href=\"page.xhtml\">")
                                      << QByteArray("<a href=\"page.xhtml\">");
        QTest::newRow("note alphabétique")
            << QByteArray("<span class=\"alph\"><a href=\"#n1\">a</a></span>")
            << QByteArray("<span class=\"nn\">a</span>");
        QTest::newRow("référence biblique")
            << QByteArray("<span class=\"refbib\">Jn 3.16</span>") << QByteArray("Jn 3.16");
        QTest::newRow("apostrophe") << QByteArray("L'esprit") << QString("L’esprit").toUtf8();
        // UTF-8 bytes C2 A0 become the "&nbsp;" entity.
        QTest::newRow("espace insécable") << QByteArray("a\xC2\xA0:") << QByteArray("a&nbsp;:");
        // The comma is moved after the closing italic.
        QTest::newRow("virgule avant italique") << QByteArray("dit,</i>") << QByteArray("dit</i>,");
        QTest::newRow("bleu")
            << QByteArray("<span class=\"cb\">a <span class=\"x\">b</span> c</span>")
            << QByteArray("<font color=\"darkblue\">a <span class=\"x\">b</span> c</font>");
        // A nested span with attributes makes the first "</span>" the end of the colour. A bare
        // nested span is matched properly.
        QTest::newRow("violet, span à attributs")
            << QByteArray("<span class=\"ca\">a <span class=\"x\">b</span> c</span>")
            << QByteArray("<font color=\"darkviolet\">a <span class=\"x\">b</font> c</span>");
        QTest::newRow("violet, span nu")
            << QByteArray("<span class=\"ca\">a <span>b</span> c</span>")
            << QByteArray("<font color=\"darkviolet\">a <span>b</span> c</font>");
        // The paragraph inside the note still gains "textindent".
        QTest::newRow("bloc de note")
            << QByteArray("<div class=\"fnot\" id=\"f1\"><p>x</p></div>")
            << QByteArray("<blockquote><p class=\"note\"><p class=\"textindent\">x</p></p></blockquote>");
    }
    void conversion()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, attendu);
        QCOMPARE(outils::ConvertirPageXHTML(page), attendu);
    }

    // Each "<p>" grows from 3 to 22 bytes, so 6000 bytes of input give 44000 bytes of output.
    void pageQuiPlusQueDouble()
    {
        QByteArray page;
        QByteArray attendu;
        for (int i = 0; i < 2000; ++i) {
            page += "<p>";
            attendu += "<p class=\"textindent\">";
        }
        QCOMPARE(outils::ConvertirPageXHTML(page), attendu);
    }

    void dossierConvertiJusquALaPageVide()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/a.xhtml", "<p>a</p>"));
        QVERIFY(Ecrire(d + "/b.xhtml", ""));
        QVERIFY(Ecrire(d + "/c.xhtml", "<p>c</p>"));
        QVERIFY(Ecrire(d + "/d.XHTML", "<p>d</p>"));
        // Stops at the empty b.xhtml, naming it in the journal, so c.xhtml gets no .html. d.XHTML,
        // with its upper-case extension, is not converted.
        const QString journal = data::ConversionXHTML(d);
        QCOMPARE(Entrees(d), QStringList({"a.html", "a.xhtml", "b.xhtml", "c.xhtml", "d.XHTML"}));
        QCOMPARE(Lire(d + "/a.html"), QByteArray("<p class=\"textindent\">a</p>"));
        QVERIFY(journal.contains("b.xhtml"));
    }

    // A second run overwrites a.html with the same bytes, including the converted apostrophe.
    void conversionRepeteeDonneLesMemesOctets()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/a.xhtml", "<p>L'a</p>"));
        data::ConversionXHTML(d);
        const QByteArray premiere = Lire(d + "/a.html");
        data::ConversionXHTML(d);
        QCOMPARE(Lire(d + "/a.html"), premiere);
    }
};

QTEST_GUILESS_MAIN(TestXhtml)
#include "tst_xhtml.moc"
