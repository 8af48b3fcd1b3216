#pragma once
// Test helper: where a dialog must stand. It lies wholly inside the
// available geometry of its screen, and it is centred on the point asked on
// each axis where the centred dialog would still lie inside that area.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

inline QRect ZoneEcran()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

inline void VerifierPlace(const QWidget* dialogue, const QPoint& centre)
{
    const QRect zone = ZoneEcran();
    const QRect r = dialogue->geometry();
    QVERIFY2(zone.contains(dialogue->frameGeometry()), "the frame leaves the screen");
    QVERIFY2(zone.contains(r), "the dialog leaves the screen");
    QRect centree(QPoint(), r.size());
    centree.moveCenter(centre);
    // Room for a frame is kept around the dialog when the frame is not
    // known yet: a title bar above, thin borders elsewhere.
    const int marge = 40, bord = 8;
    if (centree.left() >= zone.left() + bord && centree.right() <= zone.right() - bord)
        QVERIFY2(qAbs(r.center().x() - centre.x()) <= 1, qPrintable(QString("not centred across: %1 for %2").arg(r.center().x()).arg(centre.x())));
    if (centree.top() >= zone.top() + marge && centree.bottom() <= zone.bottom() - bord)
        QVERIFY2(qAbs(r.center().y() - centre.y()) <= 1, "not centred down");
}
