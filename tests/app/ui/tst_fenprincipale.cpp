#include "app/globals.h"
#include "app/ui/fenprincipale.h"

#include <QtTest>

class TestFenPrincipale : public QObject
{
    Q_OBJECT
private slots:
    void demarreEtSeFermeProprement()
    {
        ReinitialiserGlobales();
        largeur_fenetre = 800;
        hauteur_fenetre = 600;
        FenPrincipale fenetre;
        QVERIFY(fenetre.isVisible());
        QVERIFY(fenetre.zoneCentrale != nullptr);
        QVERIFY(fenetre.close());
        QVERIFY(closeWindows);
    }
};

QTEST_MAIN(TestFenPrincipale)
#include "tst_fenprincipale.moc"
