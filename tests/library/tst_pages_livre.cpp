/*
 * Tests the helpers for a book's in-page links. LirePageLien reads an "l*" URL into a page-link
 * flag, a book number, another book's code and a page. NomPageBook names a page's file.
 * NommerLivreDesPages rewrites a book's page links to name book 1 by its code. AjouterCibles
 * widens a mask of shown blocks to the blocks their "#" links lead to. Every test is data-driven,
 * and livreNomme ties the rewrite back to LirePageLien and lien::Decider: the rewritten link, read
 * from any window, must open the page the original opened in the book's own window.
 */
#include "library/pages_livre.h"
#include "windows/reading/core/liens.h"

#include <QRegularExpression>
#include <QtTest>

class TestPagesLivre : public QObject {
    Q_OBJECT

private slots:
    void liens_data();
    void liens();
    void noms_data();
    void noms();
    void livreNomme_data();
    void livreNomme();
    void cibles_data();
    void cibles();
};

void TestPagesLivre::liens_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("pageLivre");
    QTest::addColumn<int>("livre");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("page");

    // The window shows book 1, JA_TVR.
    const QString d = QStringLiteral("file:///r/Resources/");
    // Every row reads the link as seen from book 1 with the given page count. page is -1 for
    // anything that is not a page of a book, or that lies out of range.
    QTest::newRow("page 12") << d + "l*12" << 116 << true << 1 << QByteArray() << 12;
    QTest::newRow("last page") << d + "l*116" << 116 << true << 1 << QByteArray() << 116;
    // Pages run from 0 to the page count, so 117 is out of range for 116 pages.
    QTest::newRow("one past the last page") << d + "l*117" << 116 << true << 1 << QByteArray() << -1;
    QTest::newRow("index page") << d + "l*0" << 116 << true << 1 << QByteArray() << 0;
    // The page is read from the leading digits only: no digits means the index page, and anything
    // after the digits is ignored.
    QTest::newRow("no digits: index page") << d + "l*abc" << 116 << true << 1 << QByteArray() << 0;
    QTest::newRow("digits then text") << d + "l*7.html" << 116 << true << 1 << QByteArray() << 7;
    QTest::newRow("digits then a star") << d + "l*7*AUTRE" << 116 << true << 1 << QByteArray() << 7;
    QTest::newRow("negative") << d + "l*-3" << 116 << true << 1 << QByteArray() << -1;
    // A number too large for an int is refused rather than wrapped.
    QTest::newRow("beyond int") << d + "l*99999999999999999999" << 116 << true << 1 << QByteArray() << -1;
    // With no pages, only the index page 0 is valid.
    QTest::newRow("book without pages, page 1") << d + "l*1" << 0 << true << 1 << QByteArray() << -1;
    QTest::newRow("book without pages, page 0") << d + "l*0" << 0 << true << 1 << QByteArray() << 0;
    // A percent-escaped star is taken as the marker.
    QTest::newRow("escaped marker") << d + "l%2A5" << 116 << true << 1 << QByteArray() << 5;
    // "l.php?b=SP_CSP&p=5": another book's page, whatever this one holds.
    QTest::newRow("another book's page") << d + "l*SP_CSP*5" << 116 << true << 416 << QByteArray("SP_CSP") << 5;
    QTest::newRow("another book's page past this one's last")
        << d + "l*SP_CSP*200" << 116 << true << 416 << QByteArray("SP_CSP") << 200;
    QTest::newRow("another book's code alone") << d + "l*SP_CSP" << 116 << true << 416 << QByteArray("SP_CSP") << 0;
    // A code naming the current book is read like a plain page link: the code is left empty and
    // the page is bounded by this book's 116 pages. Another book's page is not bounded here (200
    // is kept). An unknown code gives book 0 but keeps its code and page.
    QTest::newRow("this book by its code") << d + "l*JA_TVR*12" << 116 << true << 1 << QByteArray() << 12;
    QTest::newRow("this book by its code, past its last")
        << d + "l*JA_TVR*117" << 116 << true << 1 << QByteArray() << -1;
    QTest::newRow("a code that names no book") << d + "l*AUTRE*5" << 116 << true << 0 << QByteArray("AUTRE") << 5;
    // The marker counts only after a path; a bare relative "l*5" is not a page link, nor are
    // reference, outside or "b*" links.
    QTest::newRow("marker at the start") << "l*5" << 116 << false << 0 << QByteArray() << -1;
    QTest::newRow("reference link") << d + "r*LSG*MAT11.28" << 116 << false << 0 << QByteArray() << -1;
    QTest::newRow("outside page") << "https://example.org/l" << 116 << false << 0 << QByteArray() << -1;
    QTest::newRow("library book link") << d + "b*RECH" << 116 << false << 0 << QByteArray() << -1;
}

void TestPagesLivre::liens()
{
    QFETCH(QString, url);
    QFETCH(int, pages);
    QFETCH(bool, pageLivre);
    QFETCH(int, livre);
    QFETCH(QByteArray, code);
    QFETCH(int, page);
    // The current book is always 1 here; only the page count changes from row to row.
    const bibliotheque::LienPage lien = bibliotheque::LirePageLien(QUrl(url), 1, pages);
    QCOMPARE(lien.pageLivre, pageLivre);
    QCOMPARE(lien.livre, livre);
    QCOMPARE(lien.code, code);
    QCOMPARE(lien.page, page);
}

void TestPagesLivre::noms_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("nom");
    // Pages 1 to 999 are padded to three digits, 0 names the index, larger numbers are written as
    // they are, and a negative page gives an empty name.
    QTest::newRow("0") << 0 << QByteArray("index.html");
    QTest::newRow("1") << 1 << QByteArray("001.html");
    QTest::newRow("9") << 9 << QByteArray("009.html");
    QTest::newRow("10") << 10 << QByteArray("010.html");
    QTest::newRow("99") << 99 << QByteArray("099.html");
    QTest::newRow("100") << 100 << QByteArray("100.html");
    QTest::newRow("613") << 613 << QByteArray("613.html");
    QTest::newRow("1000") << 1000 << QByteArray("1000.html");
    QTest::newRow("-1") << -1 << QByteArray();
}

void TestPagesLivre::noms()
{
    QFETCH(int, page);
    QFETCH(QByteArray, nom);
    QCOMPARE(bibliotheque::NomPageBook(page), nom);
}

void TestPagesLivre::livreNomme_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("attendu");
    // The page of book 1 (JA_TVR) that the link opens, read in the book's
    // window before and in any window after; -1 for a link that is no page
    // link of the book.
    QTest::addColumn<int>("page");

    // Only the first href of an a tag is rewritten, with any quote style and any letter case. The
    // code JA_TVR goes after the marker, followed by a star, and any fragment is kept.
    QTest::newRow("page link") << QByteArray("<a href=\"l*12\">Chapitre XII</a>")
                               << QByteArray("<a href=\"l*JA_TVR*12\">Chapitre XII</a>") << 12;
    QTest::newRow("index page") << QByteArray("<a href=\"l*0\">Table</a>")
                                << QByteArray("<a href=\"l*JA_TVR*0\">Table</a>") << 0;
    QTest::newRow("with a fragment") << QByteArray("<a href=\"l*12#n3\">note</a>")
                                     << QByteArray("<a href=\"l*JA_TVR*12#n3\">note</a>") << 12;
    QTest::newRow("no digits") << QByteArray("<a href=\"l*abc\">x</a>")
                               << QByteArray("<a href=\"l*JA_TVR*abc\">x</a>") << 0;
    QTest::newRow("single quotes among attributes") << QByteArray("<a class='t' href='l*5' id=x>x</a>")
                                                    << QByteArray("<a class='t' href='l*JA_TVR*5' id=x>x</a>") << 5;
    QTest::newRow("capitals") << QByteArray("<A HREF=\"l*5\">x</A>") << QByteArray("<A HREF=\"l*JA_TVR*5\">x</A>")
                              << 5;
    // An escaped marker stays escaped, and the star added after the code is a plain one.
    QTest::newRow("escaped star") << QByteArray("<a href=\"l%2A5\">x</a>")
                                  << QByteArray("<a href=\"l%2AJA_TVR*5\">x</a>") << 5;
    // "l.php?b=&p=5", its book's key empty, as the filter writes it: the
    // code fills the empty place, the page stays the page.
    QTest::newRow("its book's key empty") << QByteArray("<a href=\"l**5\">x</a>")
                                          << QByteArray("<a href=\"l*JA_TVR*5\">x</a>") << 5;
    QTest::newRow("its book's key empty, stars escaped") << QByteArray("<a href=\"l%2A%2a5\">x</a>")
                                                         << QByteArray("<a href=\"l%2AJA_TVR%2a5\">x</a>") << 5;
    // Every link is rewritten, but only the first link's page (1) is checked below.
    QTest::newRow("several links")
        << QByteArray("<ul><li><a href=\"l*1\">un</a></li><li><a href=\"l*2\">deux</a></li></ul>")
        << QByteArray("<ul><li><a href=\"l*JA_TVR*1\">un</a></li><li><a href=\"l*JA_TVR*2\">deux</a></li></ul>")
        << 1;
    // Links that name their book, or are no page links, stay as written.
    QTest::newRow("the book by its code") << QByteArray("<a href=\"l*JA_TVR*5\">x</a>")
                                          << QByteArray("<a href=\"l*JA_TVR*5\">x</a>") << 5;
    QTest::newRow("another book's page") << QByteArray("<a href=\"l*SP_CSP*5\">x</a>")
                                         << QByteArray("<a href=\"l*SP_CSP*5\">x</a>") << -1;
    QTest::newRow("another book's code alone") << QByteArray("<a href=\"l*SP_CSP\">x</a>")
                                               << QByteArray("<a href=\"l*SP_CSP\">x</a>") << -1;
    QTest::newRow("a code that names no book") << QByteArray("<a href=\"l*AUTRE*5\">x</a>")
                                               << QByteArray("<a href=\"l*AUTRE*5\">x</a>") << -1;
    QTest::newRow("reference link") << QByteArray("<a class=\"ref\" href=\"r*LSG*MAT11.28\">Mt 11.28</a>")
                                    << QByteArray("<a class=\"ref\" href=\"r*LSG*MAT11.28\">Mt 11.28</a>") << -1;
    QTest::newRow("place in the page") << QByteArray("<a href=\"#note1\">[1]</a>")
                                       << QByteArray("<a href=\"#note1\">[1]</a>") << -1;
    // Only the first href decides; since it is a reference link, the later page link is left
    // alone.
    QTest::newRow("the first href counts") << QByteArray("<a href=\"r*LSG*GEN1.1\" href=\"l*5\">x</a>")
                                           << QByteArray("<a href=\"r*LSG*GEN1.1\" href=\"l*5\">x</a>") << -1;
    // Bare text, img src and href on other tags are not links.
    QTest::newRow("no link") << QByteArray("<p>l*5 <img src=\"l*5\"><abbr href=\"l*5\">x</abbr></p>")
                             << QByteArray("<p>l*5 <img src=\"l*5\"><abbr href=\"l*5\">x</abbr></p>") << -1;
    QTest::newRow("a tag cut short") << QByteArray("<p>x</p><a href=\"l*5\"")
                                     << QByteArray("<p>x</p><a href=\"l*5\"") << -1;
    // An unquoted href is rewritten, but its page is -1 because the quote-bound regex below cannot
    // read it; the row checks the rewrite only.
    QTest::newRow("no quotes") << QByteArray("<a href=l*5>x</a>") << QByteArray("<a href=l*JA_TVR*5>x</a>") << -1;
    // What a browser shows as text, or does not show, is no link: a tag
    // inside a comment, or inside an element whose text is read as it is
    // written (xmp, style) or with its references only (textarea,
    // title), stays as written, and the links after it are named.
    QTest::newRow("in a comment") << QByteArray("<!-- <a href=\"l*5\">x</a> --><a href=\"l*6\">y</a>")
                                  << QByteArray("<!-- <a href=\"l*5\">x</a> --><a href=\"l*JA_TVR*6\">y</a>") << -1;
    QTest::newRow("in an xmp") << QByteArray("<xmp><a href=\"l*5\">x</a></xmp><a href=\"l*6\">y</a>")
                               << QByteArray("<xmp><a href=\"l*5\">x</a></xmp><a href=\"l*JA_TVR*6\">y</a>") << -1;
    QTest::newRow("in a textarea, capitals")
        << QByteArray("<TEXTAREA><a href=\"l*5\">x</a></TextArea><a href=\"l*6\">y</a>")
        << QByteArray("<TEXTAREA><a href=\"l*5\">x</a></TextArea><a href=\"l*JA_TVR*6\">y</a>") << -1;
    QTest::newRow("in a title") << QByteArray("<title><a href=\"l*5\"></title><p><a href=\"l*6\">y</a></p>")
                                << QByteArray("<title><a href=\"l*5\"></title><p><a href=\"l*JA_TVR*6\">y</a></p>")
                                << -1;
    QTest::newRow("in a style") << QByteArray("<style>/* <a href=\"l*5\"> */</style><a href=\"l*6\">y</a>")
                                << QByteArray("<style>/* <a href=\"l*5\"> */</style><a href=\"l*JA_TVR*6\">y</a>")
                                << -1;
    // An xmp with no closing tag leaves everything after it as written.
    QTest::newRow("an xmp never closed") << QByteArray("<xmp><a href=\"l*5\">x</a>")
                                         << QByteArray("<xmp><a href=\"l*5\">x</a>") << -1;
}

// A page link of a book's text, shown outside the book's window, names
// the book: every window then opens the page the book's own window shows.
void TestPagesLivre::livreNomme()
{
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, attendu);
    QFETCH(int, page);
    QCOMPARE(bibliotheque::NommerLivreDesPages(html, 1), attendu);
    // Rows with a negative page only check the rewrite.
    if (page < 0)
        return;
    const QString d = QStringLiteral("file:///r/Resources/");
    // Captures the first href value up to a quote, with any letter case, so it reads the same link
    // that the rewrite handled.
    const QRegularExpression href(QStringLiteral("href=[\"']([^\"']*)"), QRegularExpression::CaseInsensitiveOption);
    const QUrl avant(d + href.match(QString::fromUtf8(html)).captured(1));
    const QUrl apres(d + href.match(QString::fromUtf8(attendu)).captured(1));
    QCOMPARE(bibliotheque::LirePageLien(avant, 1, 116).page, page);
    // The rewritten link is decided with no current book: it must name module 1 by its code and
    // open the same page.
    const lien::Decision decision = lien::Decider(apres, "111111111");
    QCOMPARE(int(decision.genre), int(lien::Genre::PageLivre));
    QVERIFY(decision.valide);
    QCOMPARE(decision.module, 1);
    QCOMPARE(decision.page, page);
}

void TestPagesLivre::cibles_data()
{
    QTest::addColumn<QByteArrayList>("blocs");
    QTest::addColumn<QString>("montres");   // '1' for a block shown, as found
    QTest::addColumn<QString>("attendu");

    // The blocks share one pair of ids, as on a result page: appel1 calls #note1, and note1 leads
    // back to #appel1. note1Renvoi leads on to note2 instead.
    const QByteArray appel1 = "<p>La paix<a href=\"#note1\" id=\"appel1\">[1]</a>.</p>";
    const QByteArray note1 = "<p id=\"note1\"><a href=\"#appel1\">[1]</a> Jean 14.</p>";
    const QByteArray note1Renvoi = "<p id=\"note1\"><a href=\"#note2\">voir</a> Jean 14.</p>";
    const QByteArray note2 = "<p id=\"note2\">Phil 4.</p>";
    const QByteArray texte = "<p>Un autre mot.</p>";
    // Each mask has one character per block. Shown blocks pull in the blocks their links lead to,
    // in either direction.
    QTest::newRow("a call leads to its note") << QByteArrayList{appel1, texte, note1} << "100" << "101";
    QTest::newRow("a note leads back to its call") << QByteArrayList{appel1, texte, note1} << "001" << "101";
    // Blocks that are added are followed in turn: the call shows note1Renvoi, whose link then
    // shows note2.
    QTest::newRow("a note's own link is followed")
        << QByteArrayList{appel1, note1Renvoi, note2} << "100" << "111";
    QTest::newRow("nothing shown leads nowhere") << QByteArrayList{appel1, texte, note1} << "000" << "000";
    // When a shown block already holds the target id, no other block is added; otherwise the first
    // block holding it is added, as the next row shows.
    QTest::newRow("a place already shown further down")
        << QByteArrayList{appel1, note1, note1} << "101" << "101";
    QTest::newRow("the first of two places, as the engine goes")
        << QByteArrayList{appel1, note1, texte, note1} << "1000" << "1100";
    QTest::newRow("a place no block holds") << QByteArrayList{appel1, texte} << "10" << "10";
    // Links that point at each other stop once both blocks are shown.
    QTest::newRow("calls that lead to each other end")
        << QByteArrayList{"<p id=\"a\"><a href=\"#b\">b</a></p>", "<p id=\"b\"><a href=\"#a\">a</a></p>", texte}
        << "100" << "110";
    QTest::newRow("a link to its own block") << QByteArrayList{"<p id=\"a\"><a href=\"#a\">a</a></p>", texte}
                                             << "10" << "10";
    // A link with a path before its "#" leaves the page, so it pulls in no block even when a block
    // holds that id.
    QTest::newRow("a link out of the page") << QByteArrayList{"<p><a href=\"l.php?p=3#note1\">3</a></p>", note1}
                                            << "10" << "10";
}

// The result page shows the blocks found, and the blocks their in-page
// links lead to, at the place the engine would scroll to.
void TestPagesLivre::cibles()
{
    QFETCH(QByteArrayList, blocs);
    QFETCH(QString, montres);
    QFETCH(QString, attendu);

    // The mask is built from the row's string and updated in place, then read back as a string to
    // compare with the expected one.
    QVector<bool> m;
    for (const QChar c : montres)
        m << (c == QLatin1Char('1'));
    bibliotheque::AjouterCibles(blocs, m);
    QString lu;
    for (const bool b : m)
        lu += b ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(lu, attendu);
}

QTEST_GUILESS_MAIN(TestPagesLivre)
#include "tst_pages_livre.moc"
