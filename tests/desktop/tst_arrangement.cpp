/*
 * Checks how an area is cut into horizontal bands stacked top to bottom, one per window, each as
 * wide as the area, with none made for zero windows.
 */
#include "desktop/arrangement.h"

#include <QtTest>

class TestArrangement : public QObject
{
    Q_OBJECT
private slots:
    void troisBandes()
    {
        const QVector<QRect> b = bureau::BandesHorizontales(900, 700, 3);
        QCOMPARE(b.size(), 3);
        // 700 rows over 3 bands give 233 each, and the one row left over goes to the last band:
        // rows 0–232, 233–465 and 466–699.
        QCOMPARE(b.at(0), QRect(QPoint(0, 0), QPoint(899, 232)));
        QCOMPARE(b.at(1), QRect(QPoint(0, 233), QPoint(899, 465)));
        QCOMPARE(b.at(2), QRect(QPoint(0, 466), QPoint(899, 699)));
        QCOMPARE(b.at(2).height(), 234);
    }

    void uneSeuleFenetreRemplitLaZone()
    {
        QCOMPARE(bureau::BandesHorizontales(640, 480, 1), QVector<QRect>{QRect(0, 0, 640, 480)});
    }

    void aucuneFenetre()
    {
        QVERIFY(bureau::BandesHorizontales(640, 480, 0).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestArrangement)
#include "tst_arrangement.moc"
