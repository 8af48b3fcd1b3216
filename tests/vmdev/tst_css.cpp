#include "pages/feuillestyles.h"
#include "vmdev_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The driver runs from a copy beside a resources folder of the test's own,
// so that the sheet it writes never lands in the bundle.
class TestCss : public QObject
{
    Q_OBJECT

    QTemporaryDir racine;

    int Lancer(const QStringList& arguments, QString* sortie = nullptr)
    {
        const Sortie s = LancerVmdev(QStringList{"css"} + arguments, racine.path() + "/bin/vmdev");
        if (sortie)
            *sortie = QString::fromUtf8(s.sortie);
        return s.code;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(racine.isValid());
        QVERIFY(CopierVmdev(racine.path()));
        QVERIFY(QDir().mkpath(racine.path() + "/Resources"));
    }

    void ecritLaFeuilleEtDonneSonNom()
    {
        QString sortie;
        QCOMPARE(Lancer({"13", "3", "5"}, &sortie), 0);
        QCOMPARE(sortie, QString("sable_gris_bleu_baskerville_24.css\n"));
        QFile feuille(racine.path() + "/Resources/sable_gris_bleu_baskerville_24.css");
        QVERIFY(feuille.open(QIODevice::ReadOnly));
        QCOMPARE(feuille.readAll(), data::ContenuFeuilleStyles(13, 3, 5));
    }

    void erreursDUsage()
    {
        QCOMPARE(Lancer({"1", "11"}), 2);
        QCOMPARE(Lancer({"un", "11", "7"}), 2);
    }
};

QTEST_GUILESS_MAIN(TestCss)
#include "tst_css.moc"
