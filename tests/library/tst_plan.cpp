// The reading plan's dates, page and copy: the plan day of a date (leap
// years and the year's last days), the date line in French, the day shown
// today or moved by the window's day offset, the page of a day in a
// version that holds or lacks the day's books, and the copy of the day's
// readings, the day the page shows.

#include "library/plan.h"

#include "model/catalogues.h"
#include "runtime/horloge.h"

#include "library/lectures_test.h"

#include <QtTest>

#include <limits>

namespace {

// Version identifier used beside KJV and WEB; initTestCase installs it with Mark 1 alone, and
// livreAbsent reads its catalog name from the page.
constexpr int RIL = 3;

// Collects the text of every <h1> element in page order. The lazy group stops at the first closing
// tag, so neighbouring headings stay apart. Inner markup such as <i> is kept, which is why the
// date heading is compared with its tags. The pattern is static and built once for all calls.
QByteArrayList Titres(const QByteArray& page)
{
    QByteArrayList titres;
    static const QRegularExpression h1(QStringLiteral("<h1>(.*?)</h1>"));
    auto it = h1.globalMatch(QString::fromUtf8(page));
    while (it.hasNext())
        titres << it.next().captured(1).toUtf8();
    return titres;
}

} // namespace

// Each test fixes the date the plan treats as today, asks the data:: functions for a page file or
// a copy, and checks the text against the fixture chapters installed in initTestCase.
class TestPlan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void jourPlan_data();
    void jourPlan();
    void ligneDate_data();
    void ligneDate();
    void nomsHorsLimites();
    void dateAffichee_data();
    void dateAffichee();
    void aujourdhuiFixe();
    void pageDuPremierJanvier();
    void pageSansAncienTestament();
    void pageDecalee();
    void pageReecrite();
    void pageHorsCalendrier();
    void copie();
    void copieDuJourMontre();
    void copieSansAncienTestament();
    void livreAbsent();
    void dixSeptMars();

private:
    // Holds the installed fixtures for the whole run; installer must succeed before any version is
    // written.
    Ressources ressources;
};

// The KJV fixture holds just the chapters read on day 1 (Genesis 1–2, Psalm 1, Proverbs 1, Mark
// 1), on day 2 (Proverbs 1, Mark 1–2) and on 17 March (Numbers 25–26). Every other reading falls
// on a chapter the module lacks, which the page and copy tests rely on.
void TestPlan::initTestCase()
{
    QVERIFY(ressources.installer());
    QVERIFY(Ressources::bible(KJV, {{1, 1, ChapitreNomme("GEN", 1, 31)},
                                    {1, 2, ChapitreNomme("GEN", 2, 25)},
                                    {19, 1, ChapitreNomme("PSA", 1, 6)},
                                    {20, 1, ChapitreNomme("PRO", 1, 33)},
                                    {4, 25, ChapitreNomme("NUM", 25, 18)},
                                    {4, 26, ChapitreNomme("NUM", 26, 65)},
                                    {49, 1, ChapitreNomme("MRK", 1, 45)},
                                    {49, 2, ChapitreNomme("MRK", 2, 28)}}));
    // A version of the New Testament alone.
    QVERIFY(Ressources::bible(WEB, {{49, 1, ChapitreNomme("MRK", 1, 45)}}));
    // One that the catalog knows to hold the New Testament alone.
    QVERIFY(Ressources::bible(RIL, {{49, 1, ChapitreNomme("MRK", 1, 45)}}));
}

void TestPlan::cleanup()
{
    // A null date puts the real clock back, as aujourdhuiFixe shows; doing this after every test
    // keeps one test's fixed day from reaching the next.
    outils::FixerAujourdhui(QDate());
}

void TestPlan::jourPlan_data()
{
    // Expected plan day for each date; the plan has 365 days, so a leap year's extra day has to be
    // absorbed somewhere.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("jour");
    QTest::newRow("1 janvier 2026") << QDate(2026, 1, 1) << 1;
    QTest::newRow("28 février 2026") << QDate(2026, 2, 28) << 59;
    QTest::newRow("1 mars 2026") << QDate(2026, 3, 1) << 60;
    QTest::newRow("31 décembre 2026") << QDate(2026, 12, 31) << 365;
    // In 2028, 29 February is day 60 of its own and each later date runs one ahead of 2026 (1
    // March is 61) up to the year's end: 30 December is 365, and 31 December, the year's day 366,
    // is held at 365 too.
    QTest::newRow("29 février 2028") << QDate(2028, 2, 29) << 60;
    QTest::newRow("1 mars 2028") << QDate(2028, 3, 1) << 61;
    QTest::newRow("30 décembre 2028") << QDate(2028, 12, 30) << 365;
    QTest::newRow("31 décembre 2028") << QDate(2028, 12, 31) << 365;
    // 2100 is not a leap year: no 29 February, and 31 December is day 365.
    QTest::newRow("1 mars 2100") << QDate(2100, 3, 1) << 60;
    QTest::newRow("31 décembre 2100") << QDate(2100, 12, 31) << 365;
    // 2000 is a leap year, being divisible by 400, so its 29 February takes day 60 as in 2028.
    QTest::newRow("29 février 2000") << QDate(2000, 2, 29) << 60;
    // A null date has no day of the year and gives 0, outside the plan's 1 to 365.
    QTest::newRow("invalide") << QDate() << 0;
}

void TestPlan::jourPlan()
{
    QFETCH(QDate, date);
    QFETCH(int, jour);
    QCOMPARE(data::JourPlan(date), jour);
}

void TestPlan::ligneDate_data()
{
    // The line is the capitalised French weekday, the day without a leading zero, the lower-case
    // month with its accents, then the year; 1 January 2026 falls on a Thursday.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QByteArray>("ligne");
    QTest::newRow("1 janvier 2026") << QDate(2026, 1, 1) << QByteArray("Jeudi 1 janvier 2026");
    QTest::newRow("4 février 2026") << QDate(2026, 2, 4) << QByteArray("Mercredi 4 février 2026");
    QTest::newRow("15 août 2026") << QDate(2026, 8, 15) << QByteArray("Samedi 15 août 2026");
    QTest::newRow("31 décembre 2026") << QDate(2026, 12, 31) << QByteArray("Jeudi 31 décembre 2026");
    // 5 and 4 January 2026 pin both ends of the week, Monday and Sunday, so a weekday index
    // shifted by one would show.
    QTest::newRow("lundi") << QDate(2026, 1, 5) << QByteArray("Lundi 5 janvier 2026");
    QTest::newRow("dimanche") << QDate(2026, 1, 4) << QByteArray("Dimanche 4 janvier 2026");
}

void TestPlan::ligneDate()
{
    QFETCH(QDate, date);
    QFETCH(QByteArray, ligne);
    QCOMPARE(data::LigneDate(date), ligne);
}

void TestPlan::nomsHorsLimites()
{
    // DayString numbers from 1 for Monday to 7 for Sunday, as QDate::dayOfWeek does, and
    // MonthString numbers from 1 to 12; each number outside its range gives an empty array rather
    // than a name.
    QCOMPARE(data::DayString(1), QByteArray("Lundi"));
    QCOMPARE(data::DayString(7), QByteArray("Dimanche"));
    QCOMPARE(data::MonthString(12), QByteArray("décembre"));
    for (int n : {0, -1, 8})
        QVERIFY(data::DayString(n).isEmpty());
    for (int n : {0, -1, 13})
        QVERIFY(data::MonthString(n).isEmpty());
}

void TestPlan::dateAffichee_data()
{
    // DateAffichee adds the window's day offset to today; the rows cross a year's end each way, a
    // month's end and a leap day.
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<qint64>("decalage");
    QTest::addColumn<QDate>("date");
    QTest::newRow("aujourd'hui") << QDate(2026, 5, 10) << qint64(0) << QDate(2026, 5, 10);
    QTest::newRow("veille du nouvel an") << QDate(2027, 1, 1) << qint64(-1) << QDate(2026, 12, 31);
    QTest::newRow("trois jours avant") << QDate(2026, 3, 2) << qint64(-3) << QDate(2026, 2, 27);
    QTest::newRow("année suivante") << QDate(2026, 12, 31) << qint64(1) << QDate(2027, 1, 1);
    QTest::newRow("bissextile") << QDate(2028, 2, 28) << qint64(1) << QDate(2028, 2, 29);
    // Offsets at the ends of qint64 lie far outside QDate's range, so the shown date is null
    // rather than a wrapped value.
    QTest::newRow("hors calendrier après") << QDate(2026, 1, 1) << std::numeric_limits<qint64>::max() << QDate();
    QTest::newRow("hors calendrier avant") << QDate(2026, 1, 1) << std::numeric_limits<qint64>::min() << QDate();
}

void TestPlan::dateAffichee()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(qint64, decalage);
    QFETCH(QDate, date);
    // The expected dates hold only for this fixed today; cleanup undoes it.
    outils::FixerAujourdhui(aujourdhui);
    QCOMPARE(data::DateAffichee(decalage), date);
}

void TestPlan::aujourdhuiFixe()
{
    // A set date replaces the clock until a null date is given, after which Aujourdhui follows
    // QDate::currentDate again.
    outils::FixerAujourdhui(QDate(2030, 6, 1));
    QCOMPARE(outils::Aujourdhui(), QDate(2030, 6, 1));
    outils::FixerAujourdhui(QDate());
    QCOMPARE(outils::Aujourdhui(), QDate::currentDate());
}

void TestPlan::pageDuPremierJanvier()
{
    // Day 1 reads GEN1-2, PSA1, PRO1.1-6 and MRK1.1-28; with offset 0 AfficherBibleUnAn writes
    // that day's page into plan.html.
    outils::FixerAujourdhui(QDate(2026, 1, 1));
    QVERIFY(data::AfficherBibleUnAn(KJV, "111111111", "plan.html", 0));
    const QByteArray page = Ressources::page("plan.html");
    // The page starts with the shared head Tete, then the date line in the title, then headings
    // for the plan, the date in italics and the version. A chapter range gets an en dash ("Genèse
    // 1–2"), while a verse range keeps the table's hyphen ("Proverbes 1.1-6").
    QVERIFY(page.startsWith(Tete + "<title>La Bible en un an (Jeudi 1 janvier 2026)</title>\n</head>\n<body>\n"
                                   "<h1>La Bible en un an</h1>\n<h1><i>Jeudi 1 janvier 2026</i></h1>\n"
                                   "<h1>King James Version (1769)</h1>\n<h1>Genèse 1–2</h1>\n"));
    QCOMPARE(Titres(page), QByteArrayList({"La Bible en un an", "<i>Jeudi 1 janvier 2026</i>",
                                           "King James Version (1769)", "Genèse 1–2", "Psaumes 1",
                                           "Proverbes 1.1-6", "Marc 1.1-28"}));
    // Each heading is followed by its passage, and only that.
    for (const char* lu : {" GEN1.1 ", " GEN2.25 ", " PSA1.6 ", " PRO1.6 ", " MRK1.28 "})
        QVERIFY2(page.contains(lu), lu);
    // The checks look for the verse tags in the fixture text, with spaces around them so that a
    // tag cannot match inside a longer one. The fixture holds Proverbs 1 and Mark 1–2 beyond each
    // reading, so these absent verses show that the page stops at the reference's last verse.
    for (const char* nonLu : {" PRO1.7 ", " MRK1.29 ", " MRK2.1 "})
        QVERIFY2(!page.contains(nonLu), nonLu);
    // A heading comes before its first verse, and the previous reading's last verse comes before
    // the next heading.
    QVERIFY(page.indexOf("<h1>Psaumes 1</h1>") < page.indexOf(" PSA1.1 "));
    QVERIFY(page.indexOf(" PSA1.6 ") < page.indexOf("<h1>Proverbes 1.1-6</h1>"));
    QVERIFY(page.endsWith("\n</body>\n</html>"));
}

// A reading the version's module lacks keeps its heading and says so.
void TestPlan::pageSansAncienTestament()
{
    // The WEB fixture holds only Mark 1, so three of day 1's four readings are missing from its
    // module.
    outils::FixerAujourdhui(QDate(2026, 1, 1));
    QVERIFY(data::AfficherBibleUnAn(WEB, "111111111", "plan.html", 0));
    const QByteArray page = Ressources::page("plan.html");
    QCOMPARE(Titres(page), QByteArrayList({"La Bible en un an", "<i>Jeudi 1 janvier 2026</i>",
                                           "World English Bible (2000)", "Genèse 1–2", "Psaumes 1",
                                           "Proverbes 1.1-6", "Marc 1.1-28"}));
    // The sentence calls a range "passage" and a single chapter "chapitre", following the
    // reference's shape, and it stands in a paragraph right after the heading.
    QVERIFY2(page.contains("<h1>Genèse 1–2</h1>\n<p>La version « World English Bible (2000) » ne contient pas le "
                           "passage « Genèse 1–2 ».</p>\n<h1>Psaumes 1</h1>\n<p>La version « World English Bible "
                           "(2000) » ne contient pas le chapitre « Psaumes 1 ».</p>\n"),
             page.constData());
    // There is one sentence each for Genesis, Psalms and Proverbs; Mark 1.1-28 is still rendered
    // from the module.
    QCOMPARE(page.count("ne contient pas"), 3);
    QVERIFY(page.contains("MRK1.28"));
}

void TestPlan::pageDecalee()
{
    // Today 1 January 2027 with offset -1 shows 31 December 2026, day 365, whose readings
    // (2CH35.1-36.23, PSA150, PRO31.25-31, REV22.6-21) are all outside the fixture. The 7 headings
    // are the three fixed ones plus four readings, and all four readings carry the version's
    // sentence.
    outils::FixerAujourdhui(QDate(2027, 1, 1));
    QVERIFY(data::AfficherBibleUnAn(KJV, "111111111", "plan.html", -1));
    const QByteArray page = Ressources::page("plan.html");
    QVERIFY(page.contains("<title>La Bible en un an (Jeudi 31 décembre 2026)</title>"));
    // Day 365's books are not in the fixture: each reading's heading, and
    // the sentence that says the version lacks it.
    QCOMPARE(Titres(page).size(), 7);
    QCOMPARE(page.count("La version « King James Version (1769) » ne contient pas le "), 4);

    // Offset +1 from 31 December 2025 lands on day 1 of the next year; value(3) is the first
    // reading after the three fixed headings.
    outils::FixerAujourdhui(QDate(2025, 12, 31));
    QVERIFY(data::AfficherBibleUnAn(KJV, "111111111", "plan.html", 1));
    QCOMPARE(Titres(Ressources::page("plan.html")).value(3), QByteArray("Genèse 1–2"));
}

void TestPlan::pageReecrite()
{
    // Two writes go to the same file; the second, with offset 1, must replace the first rather
    // than add to it, so only one doctype and no Thursday remain.
    outils::FixerAujourdhui(QDate(2026, 1, 1));
    QVERIFY(data::AfficherBibleUnAn(KJV, "111111111", "plan.html", 0));
    QVERIFY(data::AfficherBibleUnAn(KJV, "111111111", "plan.html", 1));
    const QByteArray page = Ressources::page("plan.html");
    QVERIFY(page.contains("Vendredi 2 janvier 2026"));
    QVERIFY(!page.contains("Jeudi"));
    QCOMPARE(page.count("<!doctype html>"), 1);
    // Day 2's MRK1.29-2.12 spans two chapters, and its heading joins the two chapter.verse ends
    // with an en dash.
    QVERIFY(page.contains("<h1>Marc 1.29–2.12</h1>"));
}

void TestPlan::pageHorsCalendrier()
{
    outils::FixerAujourdhui(QDate(2026, 1, 1));
    // The file is removed first, so a null read afterwards shows that this call wrote nothing,
    // whatever an earlier test left behind.
    Ressources::effacer("plan.html");
    // With no date to show, the call returns false and writes no file.
    QVERIFY(!data::AfficherBibleUnAn(KJV, "111111111", "plan.html", std::numeric_limits<qint64>::max()));
    QVERIFY(Ressources::page("plan.html").isNull());
}

void TestPlan::copie()
{
    outils::FixerAujourdhui(QDate(2026, 1, 1));
    // Without an offset the copy holds today's readings. Headings sit in <<< >>>, the date line
    // sits in single angle brackets, and sections are parted by a blank line.
    const QByteArray copie = data::TexteBibleUnAn(KJV);
    QVERIFY(copie.startsWith("<<<La Bible en un an>>>\n<Jeudi 1 janvier 2026>\n<<<King James Version (1769)>>>\n\n"
                             "<<<Genèse 1–2>>>"));
    const int psaume = copie.indexOf("\n\n<<<Psaumes 1>>>");
    const int proverbes = copie.indexOf("\n\n<<<Proverbes 1.1-6>>>");
    const int marc = copie.indexOf("\n\n<<<Marc 1.1-28>>>");
    QVERIFY(psaume > 0 && psaume < proverbes && proverbes < marc);
    // As in the page, each reading stops at its last verse although the fixture chapters go
    // further.
    QVERIFY(copie.contains("PRO1.6") && !copie.contains("PRO1.7"));
    QVERIFY(copie.contains("MRK1.28") && !copie.contains("MRK1.29"));
}

// The copy holds the readings of the day the window shows, as its page
// does, not today's.
void TestPlan::copieDuJourMontre()
{
    // Offset -1 from 3 January gives 2 January, day 2: GEN3-4, PSA2, PRO1.7 and MRK1.29-2.12.
    outils::FixerAujourdhui(QDate(2026, 1, 3));
    QVERIFY(data::AfficherBibleUnAn(KJV, "111111111", "plan.html", -1));
    const QByteArray page = Ressources::page("plan.html");
    const QByteArray copie = data::TexteBibleUnAn(KJV, -1);
    QVERIFY2(copie.startsWith("<<<La Bible en un an>>>\n<Vendredi 2 janvier 2026>\n<<<King James Version (1769)>>>"
                              "\n\n<<<Genèse 3–4>>>"),
             copie.constData());
    QByteArrayList entetes;
    // The pattern needs a newline before "<<<", so the plan title on the copy's first line is not
    // taken, and the date uses single brackets. The list therefore begins at the version, like the
    // page's headings once the title and the date are dropped.
    static const QRegularExpression entete(QStringLiteral("\n<<<([^<>\n]*)>>>"));
    for (auto m = entete.globalMatch(QString::fromUtf8(copie)); m.hasNext();)
        entetes << m.next().captured(1).toUtf8();
    QCOMPARE(entetes, Titres(page).mid(2));
    // Proverbs 1.7 alone, and Mark from 1.29 into chapter 2 up to 2.12; day 1's last Mark verse
    // must not appear.
    QVERIFY(copie.contains("PRO1.7") && !copie.contains("PRO1.8"));
    QVERIFY(copie.contains("MRK1.29") && copie.contains("MRK2.12") && !copie.contains("MRK2.13"));
    QVERIFY(!copie.contains("MRK1.28"));
}

// The readings the version's module lacks give their headers and the
// sentence of the page.
void TestPlan::copieSansAncienTestament()
{
    outils::FixerAujourdhui(QDate(2026, 1, 1));
    const QByteArray copie = data::TexteBibleUnAn(WEB);
    // In the copy the sentence follows its header on the same line, without the page's paragraph
    // tags, and uses the same passage or chapter wording.
    QVERIFY2(copie.startsWith("<<<La Bible en un an>>>\n<Jeudi 1 janvier 2026>\n<<<World English Bible (2000)>>>\n\n"
                              "<<<Genèse 1–2>>>La version « World English Bible (2000) » ne contient pas le passage « "
                              "Genèse 1–2 ».\n\n<<<Psaumes 1>>>La version « World English Bible (2000) » ne contient "
                              "pas le chapitre « Psaumes 1 ».\n\n<<<Proverbes 1.1-6>>>La version « World English "
                              "Bible (2000) » ne contient pas le passage « Proverbes 1.1-6 ».\n\n<<<Marc 1.1-28>>>"),
             copie.constData());
    QVERIFY(copie.contains("MRK1.1"));
}

// The readings of books that the version lacks (as the catalog says)
// keep their heading, and say so in the page and in the copy.
void TestPlan::livreAbsent()
{
    // Unlike WEB, the missing readings here fall on books that the catalog says the version lacks,
    // so the sentence names the book and not the passage.
    outils::FixerAujourdhui(QDate(2026, 1, 1));
    QVERIFY(data::AfficherBibleUnAn(RIL, "111111111", "plan.html", 0));
    const QByteArray page = Ressources::page("plan.html");
    QCOMPARE(Titres(page), QByteArrayList({"La Bible en un an", "<i>Jeudi 1 janvier 2026</i>",
                                           "Albert Rilliet [N.T.] (1858)", "Genèse 1–2", "Psaumes 1",
                                           "Proverbes 1.1-6", "Marc 1.1-28"}));
    // The notice names the book alone and lists the installed versions that hold it. WEB is listed
    // although its fixture module has no Genesis, so the list follows the catalog rather than the
    // module.
    const QByteArray avis = "<p>La version « Albert Rilliet [N.T.] (1858) » ne contient pas le livre « Genèse ». "
                            "Versions installées qui le contiennent : World English Bible (2000), King James "
                            "Version (1769).</p>\n";
    QVERIFY2(page.contains("<h1>Genèse 1–2</h1>\n" + avis + "<h1>Psaumes 1</h1>\n"), page.constData());
    QVERIFY(page.contains("MRK1.28"));

    // The copy carries the same book notice, checked here for Psalms.
    const QByteArray copie = data::TexteBibleUnAn(RIL);
    QVERIFY2(copie.contains("<<<Genèse 1–2>>>"), copie.constData());
    QVERIFY2(copie.contains("La version « Albert Rilliet [N.T.] (1858) » ne contient pas le livre « Psaumes »."),
             copie.constData());
    QVERIFY(copie.contains("MRK1.1"));
}

// 16 March ends with Numbers 25.18, the chapter's last verse: 17 March
// reads on from 26.1, in its page and in its copy, and shows none of
// chapter 25 again.
void TestPlan::dixSeptMars()
{
    // 17 March 2026 is day 31 + 28 + 17 = 76, whose Old Testament reading is NUM26.1-26.51.
    outils::FixerAujourdhui(QDate(2026, 3, 17));
    QVERIFY(data::AfficherBibleUnAn(KJV, "111111111", "plan.html", 0));
    const QByteArray page = Ressources::page("plan.html");
    // A C.V-C.V reference inside one chapter still names both ends: "26.1–26.51".
    QCOMPARE(Titres(page).value(3), QByteArray("Nombres 26.1–26.51"));
    const QByteArray copie = data::TexteBibleUnAn(KJV);
    QVERIFY2(copie.startsWith("<<<La Bible en un an>>>\n<Mardi 17 mars 2026>\n<<<King James Version (1769)>>>\n\n"
                              "<<<Nombres 26.1–26.51>>>"),
             copie.constData());
    // Each check runs on the page and the copy alike. " NUM26.1 " ends with a space, so verses 10
    // to 19 cannot satisfy it, and any "NUM25." would mean chapter 25 came back in.
    for (const QByteArray& texte : {page, copie}) {
        QVERIFY2(texte.contains(" NUM26.1 ") && texte.contains(" NUM26.51"), texte.constData());
        QVERIFY(!texte.contains(" NUM26.52"));
        QVERIFY2(!texte.contains("NUM25."), texte.constData());
    }
}

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
