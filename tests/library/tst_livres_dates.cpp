/*
 * Tests the yearly-book and question tables: PageDuJour turns a date into a page of a 365- or
 * 366-page book, BookDate marks the books with such a page count, PageQuestion turns a draw number
 * into a book and page, and TirerQuestion draws a number. Each slot calls the library directly,
 * with no shared state and no call order between slots. The data rows carry the worked numbers, so
 * a change to the day arithmetic or to the question books shows up as a failing row.
 */
#include "library/catalogue_livres.h"
#include "library/livres_dates.h"

#include <QtTest>

class TestLivresDates : public QObject {
    Q_OBJECT

private slots:
    void pageDuJour_data();
    void pageDuJour();
    void livresDates();
    void questions_data();
    void questions();
    void tirage();
};

// Each row's page is the day of the year under that book's rule. With 366 pages, 29 February
// always keeps page 60 (31 + 29), so 1 March is 61 in every year and a common year skips page 60.
// With 365 pages, 29 February falls back on 28 February's page 59, and 1 March is 60 in every
// year.
void TestLivresDates::pageDuJour_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("page");

    QTest::newRow("366, 1 January") << 366 << QDate(2025, 1, 1) << 1;
    QTest::newRow("365, 1 January") << 365 << QDate(2024, 1, 1) << 1;
    QTest::newRow("366, 28 February") << 366 << QDate(2025, 2, 28) << 59;
    QTest::newRow("366, 29 February") << 366 << QDate(2024, 2, 29) << 60;
    QTest::newRow("366, 1 March, common year") << 366 << QDate(2025, 3, 1) << 61;
    QTest::newRow("366, 1 March, leap year") << 366 << QDate(2024, 3, 1) << 61;
    QTest::newRow("366, 31 December, common year") << 366 << QDate(2025, 12, 31) << 366;
    QTest::newRow("366, 31 December, leap year") << 366 << QDate(2024, 12, 31) << 366;
    QTest::newRow("365, 28 February") << 365 << QDate(2024, 2, 28) << 59;
    QTest::newRow("365, 29 February") << 365 << QDate(2024, 2, 29) << 59;
    QTest::newRow("365, 1 March, leap year") << 365 << QDate(2024, 3, 1) << 60;
    QTest::newRow("365, 1 March, common year") << 365 << QDate(2025, 3, 1) << 60;
    QTest::newRow("365, 31 December, common year") << 365 << QDate(2025, 12, 31) << 365;
    QTest::newRow("365, 31 December, leap year") << 365 << QDate(2024, 12, 31) << 365;
    // Century years are leap years only when divisible by 400: 2100 has no
    // 29 February, so its 1 March is not that day's page.
    QTest::newRow("366, 1 March 2100") << 366 << QDate(2100, 3, 1) << 61;
    QTest::newRow("366, 31 December 2100") << 366 << QDate(2100, 12, 31) << 366;
    QTest::newRow("365, 1 March 2100") << 365 << QDate(2100, 3, 1) << 60;
    QTest::newRow("365, 31 December 2100") << 365 << QDate(2100, 12, 31) << 365;
    QTest::newRow("366, 29 February 2000") << 366 << QDate(2000, 2, 29) << 60;
    QTest::newRow("365, 31 December 2000") << 365 << QDate(2000, 12, 31) << 365;
}

void TestLivresDates::pageDuJour()
{
    QFETCH(int, pages);
    QFETCH(QDate, date);
    QFETCH(int, page);
    QCOMPARE(bibliotheque::PageDuJour(pages, date), page);
}

void TestLivresDates::livresDates()
{
    int dates = 0;
    for (int n = 0; n <= 546; ++n) {
        // A book counts as dated exactly when its chapter count is 365 or 366, and every other
        // book's day page is 0.
        const bool date = bibliotheque::BookDate(n);
        dates += date;
        const int p = data::NombreChapitreBook(n);
        QCOMPARE(date, p == 365 || p == 366);
        if (!date)
            QCOMPARE(bibliotheque::PageDuJourBook(n, QDate(2024, 6, 1)), 0);
    }
    QCOMPARE(dates, 21);
    // A yearly book opens at the page of today's month and day, whatever
    // its own year.
    QCOMPARE(bibliotheque::PageDuJourBook(95, QDate(2025, 3, 1)), 61);
    // 59 matches the 365-page rule for 29 February and 60 the 366-page rule, so books 96 and 504
    // read the same date differently.
    QCOMPARE(bibliotheque::PageDuJourBook(96, QDate(2024, 2, 29)), 59);
    QCOMPARE(bibliotheque::PageDuJourBook(504, QDate(2024, 2, 29)), 60);
    QCOMPARE(bibliotheque::PageDuJourBook(23, QDate(2026, 12, 31)), 366);
}

// Draw numbers run through the question books in sequence: 1 to 30 are book 212's pages and 31
// opens book 213. Book 237 holds 4088 - 3476 + 1 = 613 pages, and book 247 holds 5888 - 5583 + 1 =
// 306, ending at the last draw. Numbers outside the range are clamped: 0 to the first page, 5889
// to the last.
void TestLivresDates::questions_data()
{
    QTest::addColumn<int>("tirage");
    QTest::addColumn<int>("livre");
    QTest::addColumn<int>("page");
    QTest::newRow("1") << 1 << 212 << 1;
    QTest::newRow("30") << 30 << 212 << 30;
    QTest::newRow("31") << 31 << 213 << 1;
    QTest::newRow("3476") << 3476 << 237 << 1;
    QTest::newRow("4088") << 4088 << 237 << 613;
    QTest::newRow("5582") << 5582 << 246 << 26;
    QTest::newRow("5583") << 5583 << 247 << 1;
    QTest::newRow("5888") << 5888 << 247 << 306;
    QTest::newRow("0, brought back") << 0 << 212 << 1;
    QTest::newRow("5889, brought back") << 5889 << 247 << 306;
}

void TestLivresDates::questions()
{
    QFETCH(int, tirage);
    QFETCH(int, livre);
    QFETCH(int, page);
    const bibliotheque::PageBook p = bibliotheque::PageQuestion(tirage);
    QCOMPARE(p.livre, livre);
    QCOMPARE(p.page, page);
}

void TestLivresDates::tirage()
{
    // The draw is random, so only its range is checked, over many draws.
    for (int i = 0; i < 1000; ++i) {
        const int n = bibliotheque::TirerQuestion();
        QVERIFY(n >= 1 && n <= bibliotheque::NombreQuestions);
    }
}

QTEST_GUILESS_MAIN(TestLivresDates)
#include "tst_livres_dates.moc"
