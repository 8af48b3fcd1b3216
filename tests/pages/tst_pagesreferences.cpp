// Passage pages and pages of typed reference strings, with and without a
// commentary column.

#include "pages/pagesreferences.h"

#include "pages/commentaires.h"

#include "runtime/messages.h"

#include "pages/pages_test.h"

#include <QtTest>

namespace {

// This is the expected page text of one KJV verse: ' T<c>.<v> ' passed through VersetFiltre with
// the book. For example, Texte(1, 2, 1) is what VersetFiltre makes of ' T2.1 ' for Genesis.
QByteArray Texte(int livre, int c, int v)
{
    return VersetFiltre(KJV, livre, c, v, " T" + QByteArray::number(c) + "." + QByteArray::number(v) + " ");
}

// The Crampon, which holds the deuterocanonical books that the King James
// Version lacks.
constexpr int CRA = 19;

// What the King James Version's pages say at the place of a part of
// `livre`, which it lacks; `crampon`: whether the Crampon is installed.
QByteArray Avis(const QByteArray& livre, bool crampon)
{
    // The notice ends in </p>\n. Its second sentence depends on crampon, which livreAbsent turns
    // false by moving the Crampon's file aside.
    return "<p>La version « King James Version (1769) » ne contient pas le livre « " + livre + " »."
        + (crampon ? " Versions installées qui le contiennent : Crampon (1923)."
                   : " Aucune version installée ne le contient.")
        + "</p>\n";
}

} // namespace

// All slots share the modules installed once in initTestCase. message keeps the last text given to
// the message handler, and init clears it and the personal notes before each slot.
class TestPagesReferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void passage_data();
    void passage();
    void livreEntier();
    void plusieursSections();
    void plusieursLivres();
    void partiesVidesLaissees();
    void titres_data();
    void titres();
    void referenceRefusee_data();
    void referenceRefusee();
    void texteEchappe();
    void commentaireEtendues();
    void commentaireNotes();
    void commentaireLivreInconnu();
    void commentairePlusieursLivres();
    void commentaireListeVersets_data();
    void commentaireListeVersets();
    void regleTiret_data();
    void regleTiret();
    void livreAbsent_data();
    void livreAbsent();
    void livreAbsentCommentaire();
    void livreAbsentPassage();

private:
    Ressources ressources;
    QString message;
};

void TestPagesReferences::initTestCase()
{
    QVERIFY(ressources.installer());
    // The tests read Genesis 1.1-5 (verse 1 under an <h1>Genèse</h1> title), 2.1-3 and 3.3, and
    // Jude (book 73) 1.2-5. GEN1.20 and GEN1.40 serve as verses this version lacks.
    QVERIFY(Ressources::bible(KJV, {{1, 1, Chapitre(1, 5, "<h1>Genèse</h1>")},
                                    {1, 2, Chapitre(2, 3)},
                                    {1, 3, Chapitre(3, 3)},
                                    {73, 1, Chapitre(1, 6)}}));
    // The commentary has entries only for Genesis 1.1 and 1.4, so on a page of 1.1-4, A1 spans
    // verses 1-3 and A4 starts at 4.
    QVERIFY(Ressources::commentaire(SCO, {{1, 1, EntreeCommentaire(1, "A1") + EntreeCommentaire(4, "A4")}}));
    // The Crampon gets only Tobit chapter 3; its file being present is what makes Avis(…, true)
    // the expected notice.
    QVERIFY(Ressources::bible(CRA, {{41, 3, Chapitre(3, 6)}}));
    // Each message overwrites the last one, so tests check the final message, and refused
    // references must leave it non-empty.
    outils::InstallerGestionnaireMessage([this](const QString& texte) { message = texte; });
}

void TestPagesReferences::init()
{
    message.clear();
    // Without this, the note written by commentaireNotes would show in later slots that use
    // commentary 0.
    Ressources::effacerNotes();
}

void TestPagesReferences::passage_data()
{
    QTest::addColumn<int>("livre");
    QTest::addColumn<int>("c1");
    QTest::addColumn<int>("v1");
    QTest::addColumn<int>("c2");
    QTest::addColumn<int>("v2");
    QTest::addColumn<QByteArray>("titre");
    QTest::addColumn<QByteArray>("entete");

    QTest::newRow("un verset") << 1 << 1 << 2 << 1 << 2 << QByteArray("Genèse 1.2") << QByteArray("Genèse 1.2");
    // Jude has one chapter, so its title and heading give the verse alone: 1.5 becomes 5.
    QTest::newRow("un verset, Jude") << 73 << 1 << 5 << 1 << 5 << QByteArray("Jude 5") << QByteArray("Jude 5");
    // One chapter: an en dash in the title, a hyphen in the heading.
    QTest::newRow("un chapitre") << 1 << 1 << 2 << 1 << 4 << QByteArray("Genèse 1.2–4") << QByteArray("Genèse 1.2-4");
    // Unlike Genesis 1.2–4, the Jude title keeps a hyphen, the same as its heading.
    QTest::newRow("un chapitre, Jude") << 73 << 1 << 2 << 1 << 4 << QByteArray("Jude 2-4") << QByteArray("Jude 2-4");
    // Across two chapters, the title and the heading both use the en dash.
    QTest::newRow("deux chapitres") << 1 << 1 << 5 << 2 << 1 << QByteArray("Genèse 1.5–2.1")
                                    << QByteArray("Genèse 1.5–2.1");
}

void TestPagesReferences::passage()
{
    QFETCH(int, livre);
    QFETCH(int, c1);
    QFETCH(int, v1);
    QFETCH(int, c2);
    QFETCH(int, v2);
    QFETCH(QByteArray, titre);
    QFETCH(QByteArray, entete);
    QVERIFY(data::AfficherPassage(KJV, livre, c1, v1, c2, v2, "111111111", "1.html"));
    const QByteArray page = Ressources::page("1.html");
    // The heading is followed by the first verse's text with no line break between them.
    QVERIFY(page.startsWith(Tete + "<title>" + titre + " (King James Version (1769)) (passage)</title>\n</head>\n"
                            "<body>\n<h1>" + entete + "</h1>\n" + Texte(livre, c1, v1)));
    QVERIFY(page.endsWith(Texte(livre, c2, v2) + "\n</body>\n</html>"));
}

void TestPagesReferences::livreEntier()
{
    // A bare book name reads the whole book. The page's heading is the book, followed by verse 1's
    // own <h1>Genèse</h1> title, and the page ends with 3.3.
    QVERIFY(data::AfficherReference(KJV, "GEN", "111111111", 1, "2.html"));
    const QByteArray page = Ressources::page("2.html");
    QVERIFY(page.startsWith(Tete + "<title>Genèse (King James Version (1769)) (référence)</title>\n</head>\n<body>\n"
                                   "<h1>Genèse</h1>\n<h1>Genèse</h1>"));
    QVERIFY(page.endsWith(Texte(1, 3, 3) + "\n</body>\n</html>"));
}

void TestPagesReferences::plusieursSections()
{
    // Three sections: 1.1-3 and 1.5 (their headings followed directly by
    // their text, the title that heads verse 1 with it), then chapter 2 (its
    // heading on a line of its own).
    QVERIFY(data::AfficherReference(KJV, "GEN1.1-3,5;2", "111111111", 1, "3.html"));
    // The title keeps the reference's text after the book name, and the within-chapter range 1.1-3
    // keeps its hyphen in the heading.
    const QByteArray attendu = Tete
        + "<title>Genèse 1.1-3,5;2 (King James Version (1769)) (référence)</title>\n</head>\n<body>\n"
        + "<h1>Genèse 1.1-3</h1><h1>Genèse</h1>" + Texte(1, 1, 1) + Texte(1, 1, 2) + Texte(1, 1, 3) + "<h1>Genèse 1.5</h1>"
        + Texte(1, 1, 5) + "<h1>Genèse 2</h1>\n" + Texte(1, 2, 1) + Texte(1, 2, 2) + Texte(1, 2, 3)
        + "\n</body>\n</html>";
    QCOMPARE(Ressources::page("3.html"), attendu);
}

void TestPagesReferences::plusieursLivres()
{
    // A part with a book of its own reads in that book, under its name, and
    // the part after it goes on in it; the title names it.
    QVERIFY(data::AfficherReference(KJV, "GEN1.2;JUD1.3;1.5;GEN2.1", "111111111", 1, "3.html"));
    // The title keeps Jude 1.3 with its chapter, while the headings of this one-chapter book drop
    // it: Jude 3, Jude 5.
    const QByteArray attendu = Tete
        + "<title>Genèse 1.2;Jude 1.3;1.5;Genèse 2.1 (King James Version (1769)) (référence)</title>\n</head>\n"
        + "<body>\n<h1>Genèse 1.2</h1>" + Texte(1, 1, 2) + "<h1>Jude 3</h1>" + Texte(73, 1, 3) + "<h1>Jude 5</h1>"
        + Texte(73, 1, 5) + "<h1>Genèse 2.1</h1>" + Texte(1, 2, 1) + "\n</body>\n</html>";
    QCOMPARE(Ressources::page("3.html"), attendu);
    // Changing books between parts is not an error, so no message is raised.
    QVERIFY(message.isEmpty());
}

void TestPagesReferences::partiesVidesLaissees()
{
    // A ';' at the end or doubled adds nothing (before, the whole book).
    QVERIFY(data::AfficherReference(KJV, "GEN1.2;;2.1;", "111111111", 1, "3.html"));
    // The title is rebuilt from the kept parts, so the empty ones vanish from it too.
    const QByteArray attendu = Tete
        + "<title>Genèse 1.2;2.1 (King James Version (1769)) (référence)</title>\n</head>\n<body>\n"
        + "<h1>Genèse 1.2</h1>" + Texte(1, 1, 2) + "<h1>Genèse 2.1</h1>" + Texte(1, 2, 1) + "\n</body>\n</html>";
    QCOMPARE(Ressources::page("3.html"), attendu);
}

void TestPagesReferences::titres_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<int>("genre");
    QTest::addColumn<QByteArray>("titre");
    QTest::addColumn<QByteArray>("entete");

    // The title keeps the typed hyphen, while the heading uses an en dash across chapters.
    QTest::newRow("en dash entre chapitres") << QByteArray("GEN1.5-2.3") << 1
                                             << QByteArray("<title>Genèse 1.5-2.3 (King James Version (1769)) (référence)</title>")
                                             << QByteArray("<h1>Genèse 1.5–2.3</h1>");
    // A chapter range's heading stands on its own line, as chapter 2's does in plusieursSections.
    QTest::newRow("gamme de chapitres") << QByteArray("GEN1-3") << 1 << QByteArray("(référence)</title>")
                                        << QByteArray("<h1>Genèse 1–3</h1>\n");
    QTest::newRow("Jude un chapitre") << QByteArray("JUD1.5") << 1 << QByteArray("<title>Jude 1.5 (")
                                      << QByteArray("<h1>Jude 5</h1>");
    // genre 2 ends the title with (titres) instead of (référence).
    QTest::newRow("titres") << QByteArray("GEN1.1") << 2 << QByteArray("(King James Version (1769)) (titres)</title>")
                            << QByteArray("<h1>Genèse 1.1</h1>");
    // A chapter-and-verse part of 32 bytes is shown whole, a longer one cut
    // to 32 bytes and an ellipsis.
    QTest::newRow("32 octets") << QByteArray("GEN1.1,1,1,1,1,1,1,1,1,1,1,1,1,1,1") << 1
                               << QByteArray("<title>Genèse 1.1,1,1,1,1,1,1,1,1,1,1,1,1,1,1 (") << QByteArray("<h1>");
    // The 40-byte title ends in ',…', so the cut falls on a byte count, not at a list element.
    QTest::newRow("40 octets") << QByteArray("GEN1.1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1") << 1
                               << QByteArray("<title>Genèse 1.1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,…") << QByteArray("<h1>");
}

void TestPagesReferences::titres()
{
    QFETCH(QByteArray, reference);
    QFETCH(int, genre);
    QFETCH(QByteArray, titre);
    QFETCH(QByteArray, entete);
    QVERIFY(data::AfficherReference(KJV, reference, "111111111", genre, "4.html"));
    const QByteArray page = Ressources::page("4.html");
    QVERIFY2(page.contains(titre), page.constData());
    QVERIFY2(page.contains(entete), page.constData());
}

void TestPagesReferences::referenceRefusee_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QString>("attendu");
    // A row with an empty attendu only requires some message; the other rows check its exact text.
    QTest::newRow("livre inconnu") << QByteArray("XYZ1.1") << QString("NOM DE LIVRE INCORRECT !");
    QTest::newRow("verset hors chapitre") << QByteArray("GEN1.40") << QString();
    // Verse 99 is refused, and no page is written even though the first verse is valid.
    QTest::newRow("second élément") << QByteArray("GEN1.1,99") << QString();
    QTest::newRow("second livre inconnu") << QByteArray("GEN1.1;XYZ2") << QString("NOM DE LIVRE INCORRECT !");
    // Jude has one chapter, and the message names that limit.
    QTest::newRow("second livre, chapitre hors limite") << QByteArray("GEN1.1;JUD2")
                                                        << QString::fromUtf8("NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER 1 !");
    QTest::newRow("passage à l'envers") << QByteArray("GEN1.3-1.2")
                                        << QString::fromUtf8("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");
}

void TestPagesReferences::referenceRefusee()
{
    QFETCH(QByteArray, reference);
    QFETCH(QString, attendu);
    // Deleting the page first lets isNull below show that a refused reference writes nothing.
    Ressources::effacer("5.html");
    QVERIFY(!data::AfficherReference(KJV, reference, "111111111", 1, "5.html"));
    QVERIFY(Ressources::page("5.html").isNull());
    QVERIFY(!message.isEmpty());
    if (!attendu.isEmpty())
        QCOMPARE(message, attendu);
}

void TestPagesReferences::texteEchappe()
{
    // The commentary form does not validate: what the reference holds is
    // shown as text and cannot change the page.
    QVERIFY(data::AfficherReferenceCommentaire(KJV, SCO, "GEN1<b>x</b>&", "111111111", false, 1, "6.html"));
    // The book is still recognised, so the title spells Genèse; the rest of the typed text is
    // escaped in both title and heading.
    const QByteArray page = Ressources::page("6.html");
    QVERIFY(!page.contains("<b>x</b>"));
    QVERIFY(page.contains("<title>Genèse 1&lt;b&gt;x&lt;/b&gt;&amp; ("));
    QVERIFY(page.contains("<h1>Genèse 1&lt;b&gt;x&lt;/b&gt;&amp;</h1>\n"));
}

void TestPagesReferences::commentaireEtendues()
{
    // Entries for verses 1 and 4 of a four-verse part: a cell of three rows
    // and a single cell; verses 2 and 3 have none. The title that heads
    // verse 1 stands in its cell.
    QVERIFY(data::AfficherReferenceCommentaire(KJV, SCO, "GEN1.1-4", "111111111", false, 1, "7.html"));
    // Verse rows open with this. Cells that span rows carry two spaces before width and single
    // cells one, and the exact comparison depends on that.
    const QByteArray cellule = "<tr>\n<td valign='top' width='50%'>";
    // A1 spans rows 1-3 because the next entry is at verse 4; A4 stands alone because the part
    // ends there.
    const QByteArray attendu = Tete
        + "<title>Genèse 1.1-4 (King James Version (1769)) (référence)</title>\n</head>\n<body>\n"
        + "<h1>Genèse 1.1-4</h1>\n"
        + "<table width='100%' align='center' cellspacing='10' cellpading='2'>\n"
        + "<tr><td valign='top' width='50%'><h1>King James Version (1769)</h1></td><td valign='top' "
          "width='50%'><h1>Scofield Reference Notes (1917)</h1></td></tr>\n"
        + cellule + "<h1>Genèse</h1>" + Texte(1, 1, 1) + "</td><td valign='top'  width='50%' rowspan='3'>A1</td></tr>\n" + cellule
        + Texte(1, 1, 2) + "</td></tr>\n" + cellule + Texte(1, 1, 3) + "</td></tr>\n" + cellule + Texte(1, 1, 4)
        + "</td><td valign='top' width='50%'>A4</td></tr>\n" + "</table>\n</body>\n</html>";
    QCOMPARE(Ressources::page("7.html"), attendu);

    // A part that starts at verse 2: its first verse meets entry 2.
    QVERIFY(data::AfficherReferenceCommentaire(KJV, SCO, "GEN1.2-4", "111111111", false, 1, "7.html"));
    const QByteArray p2 = Ressources::page("7.html");
    // A1 is absent here, although verse 2 falls within its span on the page above.
    QVERIFY(!p2.contains("A1"));
    QVERIFY(p2.contains(Texte(1, 1, 4) + "</td><td valign='top' width='50%'>A4</td></tr>\n"));
}

void TestPagesReferences::commentaireNotes()
{
    // This is a personal note for Genesis 2.2, read when the commentary number is 0.
    QVERIFY(Ressources::notes(1, 2, EntreeCommentaire(2, "N2\n")));
    QVERIFY(data::AfficherReferenceCommentaire(KJV, 0, "GEN2;1.1", "111111111", false, 1, "8.html"));
    const QByteArray page = Ressources::page("8.html");
    // Each part gets its own notes table under its own heading.
    QCOMPARE(page.count("<h1>Notes personnelles</h1>"), 2);
    QVERIFY(page.contains("<h1>Genèse 2</h1>\n"));
    // N2 at 2.2 spans verses 2 and 3, the rest of chapter 2.
    QVERIFY(page.contains("</td><td valign='top'  width='50%' rowspan='2'>N2\n</td></tr>\n"));
    QVERIFY(page.endsWith("</table>\n</body>\n</html>"));
}

void TestPagesReferences::commentaireLivreInconnu()
{
    Ressources::effacer("9.html");
    // An unknown book is refused in the commentary form too, whether it comes first or in a later
    // part, and no page is left behind.
    QVERIFY(!data::AfficherReferenceCommentaire(KJV, SCO, "XYZ1", "111111111", false, 1, "9.html"));
    QCOMPARE(message, QString("NOM DE LIVRE INCORRECT !"));
    QVERIFY(Ressources::page("9.html").isNull());
    message.clear();
    QVERIFY(!data::AfficherReferenceCommentaire(KJV, SCO, "GEN1;XYZ1", "111111111", false, 1, "9.html"));
    QCOMPARE(message, QString("NOM DE LIVRE INCORRECT !"));
    QVERIFY(Ressources::page("9.html").isNull());
}

void TestPagesReferences::commentairePlusieursLivres()
{
    // Each part beside the commentary of its own book.
    QVERIFY(data::AfficherReferenceCommentaire(KJV, SCO, "JUD1.2;GEN1.4;", "111111111", false, 1, "9.html"));
    const QByteArray page = Ressources::page("9.html");
    QVERIFY(page.contains("<title>Jude 1.2;Genèse 1.4 ("));
    QVERIFY(page.contains("<h1>Jude 1.2</h1>\n"));
    QVERIFY(page.contains("<h1>Genèse 1.4</h1>\n"));
    QVERIFY(page.contains(Texte(73, 1, 2)));
    QVERIFY(page.contains(Texte(1, 1, 4) + "</td><td valign='top' width='50%'>A4</td></tr>\n"));
    QCOMPARE(page.count("<table"), 2);
}

void TestPagesReferences::commentaireListeVersets_data()
{
    QTest::addColumn<int>("commentaire");
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QList<QByteArray>>("montres");
    QTest::addColumn<QList<QByteArray>>("caches");

    // Every verse of a list beside the commentary, each meeting its own
    // entry, in one table under the part's heading as typed.
    QTest::newRow("deux versets") << SCO << QByteArray("GEN1.1,4")
                                  << QList<QByteArray>{Texte(1, 1, 1) + "</td><td valign='top' width='50%'>A1</td>",
                                                       Texte(1, 1, 4) + "</td><td valign='top' width='50%'>A4</td>",
                                                       "<h1>Genèse 1.1,4</h1>\n"}
                                  << QList<QByteArray>{Texte(1, 1, 2), Texte(1, 1, 3), Texte(1, 1, 5)};
    // Verse 2 has no entry, A1 does not reach it from outside the list, and A4 covers the range
    // 4-5.
    QTest::newRow("un verset et une étendue")
        << SCO << QByteArray("GEN1.2,4-5")
        << QList<QByteArray>{Texte(1, 1, 2), Texte(1, 1, 4) + "</td><td valign='top'  width='50%' rowspan='2'>A4</td>",
                             Texte(1, 1, 5)}
        << QList<QByteArray>{Texte(1, 1, 1), Texte(1, 1, 3), "A1"};
    // Commentary 0 gives the personal notes column even though init has cleared every note.
    QTest::newRow("notes personnelles") << 0 << QByteArray("GEN2.1,3")
                                        << QList<QByteArray>{Texte(1, 2, 1), Texte(1, 2, 3), "Notes personnelles"}
                                        << QList<QByteArray>{Texte(1, 2, 2)};
    // A verse the version lacks takes a row with one cell spanning both columns.
    QTest::newRow("un verset que la version n'a pas")
        << SCO << QByteArray("GEN1.1,20") << QList<QByteArray>{Texte(1, 1, 1), "<td valign='top' colspan='2'>"}
        << QList<QByteArray>{Texte(1, 1, 2)};
}

void TestPagesReferences::commentaireListeVersets()
{
    QFETCH(int, commentaire);
    QFETCH(QByteArray, reference);
    QFETCH(QList<QByteArray>, montres);
    QFETCH(QList<QByteArray>, caches);
    QVERIFY(data::AfficherReferenceCommentaire(KJV, commentaire, reference, "111111111", false, 1, "10.html"));
    const QByteArray page = Ressources::page("10.html");
    // Each shown fragment must appear exactly once, so a verse or entry placed twice also fails.
    for (const QByteArray& m : montres)
        QVERIFY2(page.count(m) == 1, (m + "\n---\n" + page).constData());
    for (const QByteArray& c : caches)
        QVERIFY2(!page.contains(c), c.constData());
    QCOMPARE(page.count("<table"), 1);
    QVERIFY(page.endsWith("</table>\n</body>\n</html>"));
}

void TestPagesReferences::regleTiret_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("attendu");
    // The hyphen becomes an en dash only between chapter numbers or across chapters; within a
    // chapter, or in a string with more than one dot, it stays.
    QTest::newRow("verset à verset") << QByteArray("3.12-15") << QByteArray("3.12-15");
    QTest::newRow("entre chapitres") << QByteArray("3.12-4.5") << QByteArray("3.12–4.5");
    QTest::newRow("chapitres") << QByteArray("1-3") << QByteArray("1–3");
    QTest::newRow("trois points") << QByteArray("1.2.3.4-5") << QByteArray("1.2.3.4-5");
}

void TestPagesReferences::regleTiret()
{
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, attendu);
    QCOMPARE(pages::RegleTiret(texte), attendu);
}

void TestPagesReferences::livreAbsent_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<bool>("crampon");
    QTest::addColumn<QByteArray>("titre");
    QTest::addColumn<QByteArray>("corps");

    const QByteArray tobie = Avis("Tobie", true);
    // The heading ends with a line break, and the notice follows as the part's only content.
    QTest::newRow("seule") << QByteArray("TOB3.5") << true << QByteArray("Tobie 3.5")
                           << "<h1>Tobie 3.5</h1>\n" + tobie;
    // At its place between the parts the version holds.
    QTest::newRow("dans une liste") << QByteArray("GEN1.2;TOB3.5;GEN2.1") << true
                                    << QByteArray("Genèse 1.2;Tobie 3.5;Genèse 2.1")
                                    << "<h1>Genèse 1.2</h1>" + Texte(1, 1, 2) + "<h1>Tobie 3.5</h1>\n" + tobie
                                           + "<h1>Genèse 2.1</h1>" + Texte(1, 2, 1);
    // Two parts of the missing book give two headings, each with the notice.
    QTest::newRow("deux parties du livre") << QByteArray("TOB3.5;4") << true << QByteArray("Tobie 3.5;4")
                                           << "<h1>Tobie 3.5</h1>\n" + tobie + "<h1>Tobie 4</h1>\n" + tobie;
    // A list of verses says it once.
    QTest::newRow("versets") << QByteArray("TOB3.5,7-9") << true << QByteArray("Tobie 3.5,7-9")
                             << "<h1>Tobie 3.5,7-9</h1>\n" + tobie;
    QTest::newRow("livre entier") << QByteArray("TOB") << true << QByteArray("Tobie") << "<h1>Tobie</h1>\n" + tobie;
    // The heading takes the en dash for a chapter range, while the title keeps the typed hyphen.
    QTest::newRow("chapitres") << QByteArray("TOB1-3") << true << QByteArray("Tobie 1-3")
                               << "<h1>Tobie 1–3</h1>\n" + tobie;
    // Lettre de Jérémie has one chapter, so its heading drops the 1. while the title keeps it.
    QTest::newRow("livre d'un chapitre") << QByteArray("LJE1.5") << true << QByteArray("Lettre de Jérémie 1.5")
                                         << "<h1>Lettre de Jérémie 5</h1>\n" + Avis("Lettre de Jérémie", true);
    QTest::newRow("aucune version ne l'a") << QByteArray("TOB3.5") << false << QByteArray("Tobie 3.5")
                                           << "<h1>Tobie 3.5</h1>\n" + Avis("Tobie", false);
}

void TestPagesReferences::livreAbsent()
{
    QFETCH(QByteArray, reference);
    QFETCH(bool, crampon);
    QFETCH(QByteArray, titre);
    QFETCH(QByteArray, corps);
    const QString cra = data::NomFichierVersion(CRA);
    // The Crampon's file is moved aside only for the call and put back before any check of its
    // result, so a failing row still leaves it in place for later rows.
    if (!crampon)
        QVERIFY(QFile::rename(cra, cra + ".absent"));
    const bool compose = data::AfficherReference(KJV, reference, "111111111", 1, "10.html");
    if (!crampon)
        QVERIFY(QFile::rename(cra + ".absent", cra));
    QVERIFY(compose);
    // A book the version lacks is not an error: no message is raised and the page is written.
    QVERIFY(message.isEmpty());
    QCOMPARE(Ressources::page("10.html"),
             Tete + "<title>" + titre + " (King James Version (1769)) (référence)</title>\n</head>\n<body>\n" + corps
                 + "\n</body>\n</html>");

    // A version that holds the book says nothing of the kind, text or no
    // text (a part its module lacks says that instead).
    QVERIFY(data::AfficherReference(CRA, reference, "111111111", 1, "10.html"));
    QVERIFY(!Ressources::page("10.html").contains("ne contient pas le livre"));
}

void TestPagesReferences::livreAbsentCommentaire()
{
    // Beside a commentary or the notes: the part's heading and what the
    // version lacks, without a table that would have no verse.
    for (int commentaire : {SCO, 0}) {
        QVERIFY(data::AfficherReferenceCommentaire(KJV, commentaire, "GEN1.1;TOB3.5", "111111111", false, 1,
                                                   "11.html"));
        const QByteArray page = Ressources::page("11.html");
        QVERIFY2(page.contains("</table>\n<h1>Tobie 3.5</h1>\n" + Avis("Tobie", true) + "</body>\n</html>"),
                 page.constData());
        // Only Genesis 1.1's part opens a table.
        QCOMPARE(page.count("<table"), 1);
        QVERIFY(page.contains(Texte(1, 1, 1)));
    }
}

void TestPagesReferences::livreAbsentPassage()
{
    // Book 41 is Tobit. The title's range takes an en dash while the heading keeps a hyphen, as in
    // passage's Genesis rows.
    QVERIFY(data::AfficherPassage(KJV, 41, 3, 5, 3, 7, "111111111", "12.html"));
    QCOMPARE(Ressources::page("12.html"),
             Tete + "<title>Tobie 3.5–7 (King James Version (1769)) (passage)</title>\n</head>\n<body>\n"
                 + "<h1>Tobie 3.5-7</h1>\n" + Avis("Tobie", true) + "\n</body>\n</html>");
    for (int commentaire : {SCO, 0}) {
        // Across 3.5 to 4.2, the passage page with commentary shows only the heading and the
        // notice, with no table.
        QVERIFY(data::AfficherPassageCommentaire(KJV, commentaire, 41, 3, 5, 4, 2, "111111111", false, "12.html"));
        const QByteArray page = Ressources::page("12.html");
        QVERIFY2(page.endsWith("<h1>Tobie 3.5–4.2</h1>\n" + Avis("Tobie", true) + "</body>\n</html>"),
                 page.constData());
        QVERIFY(!page.contains("<table"));
    }
    // The Crampon holds Tobit: its passage page is as ever.
    QVERIFY(data::AfficherPassage(CRA, 41, 3, 5, 3, 6, "111111111", "12.html"));
    QVERIFY(!Ressources::page("12.html").contains("ne contient pas"));
    // ' T3.6 ' is the Crampon's verse text, there because its chapter 3 was installed in
    // initTestCase.
    QVERIFY(Ressources::page("12.html").contains(" T3.6 "));
}

QTEST_GUILESS_MAIN(TestPagesReferences)
#include "tst_pagesreferences.moc"
