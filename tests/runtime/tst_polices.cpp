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

    void tailles_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("pixels");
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

QTEST_APPLESS_MAIN(TestPolices)
#include "tst_polices.moc"
