/*
 * Checks LierCodesStrong, which wraps each run of digits in the text of an HTML page in a glossary
 * link, and GenererLiensStrong, which applies it from a source file to a destination file. A run
 * starting with 0 gets an H code with that first zero dropped, and any other run gets a G code
 * with its digits. Tags, attributes, comments, entities and text between braces keep their digits.
 * The local Lien builds the expected anchor.
 */
#include "tools/strong.h"

#include "outils_test.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray Lien(const QByteArray& entree, const QByteArray& texte)
{
    // The fixed parts of this anchor add up to 47 characters, so a G link over one digit is 50
    // characters long and an H link over 0 is 49.
    return "<a class=\"glossaire\" href=\"h.php?c=STR&f=" + entree + "\">" + texte + "</a>";
}
} // namespace

class TestStrong : public QObject
{
    Q_OBJECT
private slots:
    void liens_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("hébreu") << QByteArray("0430") << Lien("H430", "0430");
        QTest::newRow("grec") << QByteArray("3056") << Lien("G3056", "3056");
        // Only the first zero is dropped: 0 gives the bare code H, and 00123 gives H0123.
        QTest::newRow("zéro seul") << QByteArray("0") << Lien("H", "0");
        QTest::newRow("zéros en tête") << QByteArray("00123") << Lien("H0123", "00123");
        // A letter before the digits is not read as a prefix, so the digits still get a G code.
        QTest::newRow("après une lettre") << QByteArray("H430") << "H" + Lien("G430", "430");
        // Only the digits of the text are numbers: tags, attribute values
        // and character references keep theirs.
        QTest::newRow("balise de titre")
            << QByteArray("<h1>12</h1>") << "<h1>" + Lien("G12", "12") + "</h1>";
        QTest::newRow("attribut") << QByteArray("<a href=\"x.php?v=3\">5</a>")
                                  << "<a href=\"x.php?v=3\">" + Lien("G5", "5") + "</a>";
        QTest::newRow("entité numérique") << QByteArray("&#233;t&#xE9; 7")
                                          << "&#233;t&#xE9; " + Lien("G7", "7");
        QTest::newRow("entité nommée") << QByteArray("&amp;0430") << "&amp;" + Lien("H430", "0430");
        QTest::newRow("commentaire") << QByteArray("<!-- 12 --> 3") << "<!-- 12 --> " + Lien("G3", "3");
        // A < or & that opens no tag or entity is plain text, so the digits after it are linked.
        QTest::newRow("inférieur du texte") << QByteArray("a < 5") << "a < " + Lien("G5", "5");
        QTest::newRow("esperluette du texte") << QByteArray("a & 5;") << "a & " + Lien("G5", "5") + ";";
        // An unclosed tag or an unclosed brace leaves the rest of the page as it is.
        QTest::newRow("balise ouverte") << QByteArray("x <p 12") << QByteArray("x <p 12");
        QTest::newRow("accolades") << QByteArray("{12} 7") << "{12} " + Lien("G7", "7");
        QTest::newRow("accolade ouverte") << QByteArray("a {1 2 3") << QByteArray("a {1 2 3");
        QTest::newRow("accolade fermante seule") << QByteArray("} 5") << "} " + Lien("G5", "5");
        QTest::newRow("vide") << QByteArray() << QByteArray();
        QTest::newRow("accents") << QString("élève 2").toUtf8()
                                 << QString("élève ").toUtf8() + Lien("G2", "2");
    }
    void liens()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, attendu);
        QCOMPARE(outils::LierCodesStrong(page), attendu);
    }

    void suiteDe300ChiffresGarde255()
    {
        const QByteArray chiffres = QByteArray(300, '7');
        // Of the 300 digits, the output holds a single link over the first 255 and nothing of the
        // other 45.
        QCOMPARE(outils::LierCodesStrong(chiffres), Lien("G" + chiffres.left(255), chiffres.left(255)));
    }

    void milleChiffresSansTroncature()
    {
        QByteArray page;
        QByteArray attendu;
        for (int i = 0; i < 1000; ++i) {
            const QByteArray c = QByteArray::number(i % 10);
            page += c + ' ';
            attendu += (i % 10 == 0 ? Lien("H", c) : Lien("G" + c, c)) + ' ';
        }
        const QByteArray sortie = outils::LierCodesStrong(page);
        QCOMPARE(sortie, attendu);
        // Each group of ten digits holds nine G links of 50 characters and one H link of 49, and
        // the 1000 spaces add their own length: 100 × 499 + 1000.
        QCOMPARE(sortie.size(), 100 * (9 * 50 + 49) + 1000);
    }

    void fichierReecritSurLuiMemeEtRelanceIdentique()
    {
        QTemporaryDir tmp;
        const QString source = tmp.path() + "/p.html";
        const QString autre = tmp.path() + "/q.html";
        QVERIFY(Ecrire(source, "<p>0430 et 3056</p>"));
        // Writing to the other file first leaves the source unchanged, so the in-place run below
        // starts from the same page and must give the same bytes.
        QVERIFY(outils::GenererLiensStrong(source, autre));
        QVERIFY(outils::GenererLiensStrong(source, source));
        QCOMPARE(Lire(source), Lire(autre));
        QCOMPARE(Lire(source), "<p>" + Lien("H430", "0430") + " et " + Lien("G3056", "3056") + "</p>");
        // A missing source makes the call fail, and the folder ends up holding only the two pages.
        QVERIFY(!outils::GenererLiensStrong(tmp.path() + "/absent.html", autre));
        QCOMPARE(Entrees(tmp.path()), QStringList({"p.html", "q.html"}));
    }
};

QTEST_GUILESS_MAIN(TestStrong)
#include "tst_strong.moc"
