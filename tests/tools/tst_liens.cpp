/*
 * Checks the Bible reference helpers. LierReferences turns the references in HTML text into links
 * and counts them, SupprimerLiensReferences removes such links, DecoderUtf8 and EncoderUtf8 must
 * round-trip bytes, and GenererLiens and RapportGenererLiens apply all this to files. The local
 * Lien builds the expected anchor from a reference code and its shown text, with the version ABC
 * that every call passes.
 */
#include "tools/liens.h"

#include "outils_test.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// The reference and the text are pasted in as given, so each row spells the expected code and text
// exactly as the link must hold them.
QString Lien(const QString& reference, const QString& texte)
{
    return "<a class=\"ref\" href=\"r.php?v=ABC&r=" + reference + "\">" + texte + "</a>";
}
} // namespace

class TestLiens : public QObject
{
    Q_OBJECT
private slots:
    void references_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("nomsLongs");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<int>("liens");
        // This is the real no-break space character, unlike the &nbsp; entity; the espace
        // insécable row uses it.
        const QString nbsp = QString(QChar(0x00A0));
        // The colon between chapter and verse becomes a dot in the code: 3:16-18 gives JHN3.16-18.
        QTest::newRow("Jean 3:16-18") << "Jean 3:16-18" << false << Lien("JHN3.16-18", "Jean 3:16-18") << 1;
        // A trailing ss. gives the open range 13.4-, and a single s on a chapter takes in the next
        // one (23s gives 23-24). The final dot stays inside the link text.
        QTest::newRow("1 Co 13.4ss.") << "1 Co 13.4ss." << false << Lien("1CO13.4-", "1 Co 13.4ss.") << 1;
        QTest::newRow("Ps 23s") << "Ps 23s" << false << Lien("PSA23-24", "Ps 23s") << 1;
        QTest::newRow("Ps 23s.") << "Ps 23s. x" << false << Lien("PSA23-24", "Ps 23s.") + " x" << 1;
        QTest::newRow("deux références")
            << "Mt 5.3-12; Lc 6.20" << false
            << Lien("MAT5.3-12", "Mt 5.3-12") + "; " + Lien("LUK6.20", "Lc 6.20") << 2;
        // The &nbsp; entity counts as the gap between book and number and is kept as written in
        // the link text; a blank after the dot is left out of the code.
        QTest::newRow("entité") << "Jn&nbsp;3.16" << false << Lien("JHN3.16", "Jn&nbsp;3.16") << 1;
        QTest::newRow("blanc après le point") << "Jn 3. 16" << false << Lien("JHN3.16", "Jn 3. 16") << 1;
        QTest::newRow("point en tête") << "Jn.3.16" << false << Lien("JHN3.16", "Jn.3.16") << 1;
        // En and em dashes in the text become a plain hyphen in the code.
        QTest::newRow("tirets") << "Gn 1.1–3 et Gn 2.1—4" << false
                                << Lien("GEN1.1-3", "Gn 1.1–3") + " et " + Lien("GEN2.1-4", "Gn 2.1—4") << 2;
        // With long names the link text is rewritten from the book's long name: Jn.3.16 shows as
        // Jean 3.16, and 1 Jn as 1&nbsp;Jean.
        QTest::newRow("noms longs, point") << "Jn.3.16" << true << Lien("JHN3.16", "Jean 3.16") << 1;
        QTest::newRow("noms longs, ordinal") << "1 Jn 4.8" << true << Lien("1JN4.8", "1&nbsp;Jean 4.8") << 1;
        QTest::newRow("ordinal romain") << "I&nbsp;Jn 4.8" << false << Lien("1JN4.8", "I&nbsp;Jn 4.8") << 1;
        QTest::newRow("sans chiffre") << "Jean dit" << false << "Jean dit" << 0;
        QTest::newRow("chapitre seul") << "Jean 3" << false << Lien("JHN3", "Jean 3") << 1;
        QTest::newRow("reste de la suite") << "Jean 3.16 sur" << false << Lien("JHN3.16", "Jean 3.16") + " sur" << 1;
        // A name in capitals, a name glued to its number and a name followed by the no-break space
        // character are not references: the text is unchanged and the count is 0.
        QTest::newRow("majuscules") << "JEAN 3.16" << false << "JEAN 3.16" << 0;
        QTest::newRow("collé") << "Jean3.16" << false << "Jean3.16" << 0;
        QTest::newRow("espace insécable") << "Jean" + nbsp + "3.16" << false << "Jean" + nbsp + "3.16" << 0;
        // Only Jérémie is taken as the book; the words before it stay outside the link.
        QTest::newRow("livre 47") << "Lettre de Jérémie 1.2" << false
                                  << "Lettre de " + Lien("JER1.2", "Jérémie 1.2") << 1;
        // Text inside a tag's attribute is left alone, while the same reference in element text is
        // linked.
        QTest::newRow("dans un attribut")
            << "<img alt=\"Jn 3.16\"><h1>Jn 3.16</h1>" << false
            << "<img alt=\"Jn 3.16\"><h1>" + Lien("JHN3.16", "Jn 3.16") + "</h1>" << 1;
        // An ampersand that starts no entity, or a < with no closing >, leaves the whole text
        // untouched, including the references after it.
        QTest::newRow("esperluette sans entité")
            << "a & b Jn 3.16; c" << false << "a & b Jn 3.16; c" << 0;
        QTest::newRow("esperluette sans fin") << "a & Jn 3.16" << false << "a & Jn 3.16" << 0;
        QTest::newRow("chevron sans fin") << "a < Jn 3.16" << false << "a < Jn 3.16" << 0;
        // A number and a dot with no book name before them are not linked; only Jn 1 is.
        QTest::newRow("ordinal seul") << "chapitre 3. Jn 1" << false << "chapitre 3. " + Lien("JHN1", "Jn 1") << 1;
        // Commas and semicolons between verses and chapters stay in the code, so the whole list
        // makes one link.
        QTest::newRow("versets et virgules") << "Rm 8.28,29;9.1" << false
                                             << Lien("ROM8.28,29;9.1", "Rm 8.28,29;9.1") << 1;
    }
    void references()
    {
        QFETCH(QString, texte);
        QFETCH(bool, nomsLongs);
        QFETCH(QString, attendu);
        QFETCH(int, liens);
        // It starts at -1, so the check fails if LierReferences never writes the count.
        int nombre = -1;
        QCOMPARE(outils::LierReferences(texte, "ABC", nomsLongs, nombre), attendu);
        QCOMPARE(nombre, liens);
    }

    void suppressionDesLiens_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("attendu");
        // Anchors whose href starts with *, and anchors spelled exactly <a class="ref", lose their
        // tags and keep their text. The double-space spelling and plain page links are kept.
        QTest::newRow("lien étoile") << QByteArray("a <a href=\"*JHN3.16\">Jn 3.16</a> b")
                                     << QByteArray("a Jn 3.16 b");
        QTest::newRow("lien de référence")
            << QByteArray("<a class=\"ref\" href=\"r.php?v=X&r=JHN3.16\">voir plus haut</a>")
            << QByteArray("voir plus haut");
        QTest::newRow("autre orthographe")
            << QByteArray("<a  class=\"ref\" href=\"x\">t</a>") << QByteArray("<a  class=\"ref\" href=\"x\">t</a>");
        QTest::newRow("lien de page") << QByteArray("<a href=\"p.html\">p</a>")
                                      << QByteArray("<a href=\"p.html\">p</a>");
        // An unclosed starred anchor is dropped along with everything after it up to the end.
        QTest::newRow("sans chevron") << QByteArray("x<a href=\"*abc") << QByteArray("x");
    }
    void suppressionDesLiens()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, attendu);
        QCOMPARE(outils::SupprimerLiensReferences(page), attendu);
    }

    void octetsInvalidesConserves()
    {
        // Well-formed and ill-formed UTF-8 sequences are mixed here, ending on a lone lead byte;
        // decoding and then encoding must give back the same bytes.
        const QByteArray octets("a\xE9 \xC3\xA9 \xED\xA0\x80 \xF0\x9F\x98\x80 \xC3", 17);
        QCOMPARE(outils::EncoderUtf8(outils::DecoderUtf8(octets)), octets);
        QCOMPARE(outils::DecoderUtf8("\xC3\xA9"), QString("é"));
    }

    void pageReecriteEtRelanceIdentique()
    {
        QTemporaryDir tmp;
        const QString f = tmp.path() + "/p.html";
        // A no-break space character does not join a name to its number; a
        // byte that is not UTF-8 comes back as it was.
        const QByteArray fin = " et Ps\xC2\xA0" "23 \xE9</p>";
        const QByteArray page = "<p>Voir <a href=\"*JHN3.16\">Jean 3:16</a>, "
                                "<a href=\"notes.html\">1 Co 13.4ss.</a>" + fin;
        QVERIFY(Ecrire(f, page));
        // Two links are made: the starred anchor becomes a reference link, and 1 Co 13.4ss. is
        // linked inside the existing notes.html anchor. Ps followed by the no-break space is not
        // linked.
        QCOMPARE(outils::GenererLiens(f, "ABC", false), 2);
        const QByteArray premiere = Lire(f);
        QCOMPARE(premiere, "<p>Voir " + Lien("JHN3.16", "Jean 3:16").toUtf8() + ", <a href=\"notes.html\">"
                               + Lien("1CO13.4-", "1 Co 13.4ss.").toUtf8() + "</a>" + fin);
        // A second run on its own output gives the same count and the same bytes, and it leaves no
        // other file in the folder.
        QCOMPARE(outils::GenererLiens(f, "ABC", false), 2);
        QCOMPARE(Lire(f), premiere);
        QCOMPARE(Entrees(tmp.path()), QStringList({"p.html"}));
        // A missing file yields 0 links.
        QCOMPARE(outils::GenererLiens(tmp.path() + "/absent.html", "ABC", false), 0);
    }

    void rapport()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/a.html", "Jn 1.1 et Jn 1.2"));
        QVERIFY(Ecrire(d + "/s/b.xhtml", "Gn 1.1"));
        QVERIFY(Ecrire(d + "/c.xml", "Gn 1.1"));
        // In tree mode the .html and .xhtml files are processed (2 files, 2 + 1 links) but c.xml
        // is not. With the box false only a.html is processed, and its already linked text yields
        // 2 again. The two report lines are separated by \r.
        QCOMPARE(outils::RapportGenererLiens(d, d + "/a.html", true, "ABC", false),
                 QString("Nombre de fichiers traités = 2\rNombre de références générées = 3"));
        QCOMPARE(outils::RapportGenererLiens(d, d + "/a.html", false, "ABC", false),
                 QString("Nombre de fichiers traités = 1\rNombre de références générées = 2"));
        QCOMPARE(Lire(d + "/c.xml"), QByteArray("Gn 1.1"));
    }
};

QTEST_GUILESS_MAIN(TestLiens)
#include "tst_liens.moc"
