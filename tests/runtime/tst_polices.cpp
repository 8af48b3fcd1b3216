/*
 * Checks the three mappings from a font number: NomPolice gives a family name, FamillesPolice
 * gives a CSS family list, and TaillePolice gives a pixel size. Numbers outside the rows for 1 to
 * 20 are checked too. For them, names and lists fall back to Georgia's, and sizes fall back to 18.
 */
#include "runtime/polices.h"

#include <QtTest>

class TestPolices : public QObject
{
    Q_OBJECT
private slots:
    void familles_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("famille");
        QTest::newRow("1") << 1 << "Arial";
        QTest::newRow("11") << 11 << "Georgia";
        QTest::newRow("13") << 13 << "Impact";
        QTest::newRow("14") << 14 << "Mistral";
        QTest::newRow("20") << 20 << "Verdana";
        // 0, 21 and -3 all give Georgia, the same family as number 11.
        QTest::newRow("0") << 0 << "Georgia";
        QTest::newRow("21") << 21 << "Georgia";
        QTest::newRow("-3") << -3 << "Georgia";
    }
    void familles()
    {
        QFETCH(int, numero);
        QFETCH(QString, famille);
        QCOMPARE(NomPolice(numero), famille);
    }

    // Each family is followed by the free face of its metrics where Debian
    // has one, and always by the generic family of its kind.
    void listes_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QByteArray>("liste");
        QTest::newRow("Arial") << 1 << QByteArray("Arial, Liberation Sans, sans-serif");
        QTest::newRow("Avenir") << 2 << QByteArray("Avenir, sans-serif");
        QTest::newRow("Calibri") << 4 << QByteArray("Calibri, Carlito, sans-serif");
        QTest::newRow("Cambria") << 5 << QByteArray("Cambria, Caladea, serif");
        QTest::newRow("Courier") << 8 << QByteArray("Courier, Liberation Mono, monospace");
        QTest::newRow("Georgia") << 11 << QByteArray("Georgia, serif");
        QTest::newRow("Helvetica") << 12 << QByteArray("Helvetica, Liberation Sans, sans-serif");
        QTest::newRow("Monaco") << 15 << QByteArray("Monaco, monospace");
        QTest::newRow("Times") << 19 << QByteArray("Times, Liberation Serif, serif");
        // Out-of-range numbers get Georgia's list, so it also starts with NomPolice's answer.
        QTest::newRow("0") << 0 << QByteArray("Georgia, serif");
        QTest::newRow("21") << 21 << QByteArray("Georgia, serif");
    }
    void listes()
    {
        QFETCH(int, numero);
        QFETCH(QByteArray, liste);
        QCOMPARE(FamillesPolice(numero), liste);
        // The list always begins with the name NomPolice gives, followed by ", ", so the two
        // functions agree on each number.
        QVERIFY(liste.startsWith(NomPolice(numero).toLatin1() + ", "));
    }

    void tailles_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("pixels");
        // 1 gives the largest size, 36, and 10 gives 12. Numbers 11, 12, 0 and -1 give 18, the
        // same as 5.
        QTest::newRow("1") << 1 << 36;
        QTest::newRow("5") << 5 << 18;
        QTest::newRow("10") << 10 << 12;
        QTest::newRow("11") << 11 << 18;
        QTest::newRow("12") << 12 << 18;
        QTest::newRow("0") << 0 << 18;
        QTest::newRow("-1") << -1 << 18;
    }
    void tailles()
    {
        QFETCH(int, numero);
        QFETCH(int, pixels);
        QCOMPARE(TaillePolice(numero), pixels);
    }
};

// No application object is created, since these functions are checked without one.
QTEST_APPLESS_MAIN(TestPolices)
#include "tst_polices.moc"
