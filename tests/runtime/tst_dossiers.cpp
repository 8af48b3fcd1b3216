/*
 * Checks the folder setup on a first start. Given a binary folder, InitialiserDossiers sets the
 * path globals relative to it and creates the vm3 folder tree under the sibling Resources folder.
 */
#include "runtime/globals.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestDossiers : public QObject
{
    Q_OBJECT
private slots:
    void premierDemarrageCreeLeDossierUtilisateur()
    {
        QTemporaryDir racine;
        QVERIFY(racine.isValid());
        const QString bin = racine.path() + "/bin";
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(racine.path() + "/Resources"));

        InitialiserDossiers(bin);

        QCOMPARE(appDir, bin);
        // Joined as text, not normalised: pages and records rely on it.
        QCOMPARE(resDir, bin + "/../Resources");
        // The document folder is the resource folder itself.
        QCOMPARE(docDir, resDir);
        QCOMPARE(vm3Dir, resDir + "/vm3");
        QVERIFY(QDir(racine.path() + "/Resources/vm3").exists());
        QVERIFY(QDir(racine.path() + "/Resources/vm3/bibliotheque").exists());
    }
};

QTEST_GUILESS_MAIN(TestDossiers)
#include "tst_dossiers.moc"
