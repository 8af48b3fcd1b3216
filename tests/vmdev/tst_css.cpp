#include "vmdev_test.h"

#include <QFile>
#include <QtTest>

class TestCss : public QObject
{
    Q_OBJECT

    int Lancer(const QStringList& arguments, QString* sortie = nullptr)
    {
        const Sortie s = LancerVmdev(QStringList{"css"} + arguments);
        if (sortie)
            *sortie = QString::fromUtf8(s.sortie);
        return s.code;
    }

private slots:
    void ecritLaFeuilleEtDonneSonNom()
    {
        QString sortie;
        QCOMPARE(Lancer({"13", "3", "5"}, &sortie), 0);
        QCOMPARE(sortie, QString("sable_gris_bleu_baskerville_24.css\n"));
        QFile feuille(QStringLiteral(BUNDLE_RES_DIR "/sable_gris_bleu_baskerville_24.css"));
        QVERIFY(feuille.open(QIODevice::ReadOnly));
        QCOMPARE(feuille.readAll().count('\n') + 1, 108);
        feuille.remove();
    }

    void erreursDUsage()
    {
        QCOMPARE(Lancer({"1", "11"}), 2);
        QCOMPARE(Lancer({"un", "11", "7"}), 2);
    }
};

QTEST_GUILESS_MAIN(TestCss)
#include "tst_css.moc"
