#include "app/verrou.h"

#include "dossiers_test.h"

#include <QDateTime>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <utime.h>

namespace {

// Dates the file `secondes` back, as if it had been made that long ago.
bool Vieillir(const QString& chemin, int secondes)
{
    const time_t t = QDateTime::currentDateTime().addSecs(-secondes).toSecsSinceEpoch();
    const utimbuf temps{t, t};
    return utime(QFile::encodeName(chemin).constData(), &temps) == 0;
}

// The number of a process that has ended.
qint64 ProcessusTermine()
{
    QProcess p;
    p.start(QStringLiteral("true"), QStringList());
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}

} // namespace

class TestVerrou : public QObject
{
    Q_OBJECT

    QTemporaryDir racine;

private slots:
    void init()
    {
        QVERIFY(PreparerDossiers(racine.path()));
        QFile::remove(CheminVerrouRessources());
    }

    // A second copy on the same folder is stopped for as long as the first
    // runs, however long that is, and gets in once it has ended.
    void deuxiemeCopie()
    {
        {
            QLockFile premiere(CheminVerrouRessources());
            QCOMPARE(PrendreVerrouRessources(premiere), EtatVerrou::Pris);
            QVERIFY(Vieillir(CheminVerrouRessources(), 3600));
            QLockFile seconde(CheminVerrouRessources());
            QCOMPARE(PrendreVerrouRessources(seconde), EtatVerrou::DejaOuvert);
            QVERIFY(QFileInfo::exists(CheminVerrouRessources()));
        }
        QVERIFY(!QFileInfo::exists(CheminVerrouRessources()));
        QLockFile apres(CheminVerrouRessources());
        QCOMPARE(PrendreVerrouRessources(apres), EtatVerrou::Pris);
    }

    // What a killed or crashed copy leaves behind does not bar the next
    // start; a lock file made a moment ago by a copy still starting does.
    void verrouAbandonne_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("pris");
        const QByteArray hote = QSysInfo::machineHostName().toUtf8();
        const QByteArray mort = QByteArray::number(ProcessusTermine());
        QTest::newRow("copie tuée") << mort + "\nverbarium\n" + hote + "\n" << 5 << true;
        QTest::newRow("copie tuée il y a longtemps") << mort + "\nverbarium\n" + hote + "\n" << 86400 << true;
        QTest::newRow("fichier vide ancien") << QByteArray() << 60 << true;
        QTest::newRow("fichier illisible ancien") << QByteArray("\x01\x02") << 60 << true;
        QTest::newRow("fichier vide récent") << QByteArray() << 0 << false;
    }
    void verrouAbandonne()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, age);
        QFETCH(bool, pris);
        QVERIFY(Ecrire(CheminVerrouRessources(), contenu));
        QVERIFY(Vieillir(CheminVerrouRessources(), age));
        QLockFile verrou(CheminVerrouRessources());
        QCOMPARE(PrendreVerrouRessources(verrou), pris ? EtatVerrou::Pris : EtatVerrou::DejaOuvert);
    }

    // A folder where no lock can be made does not stop the program.
    void dossierSansVerrou()
    {
        resDir = racine.path() + "/absent";
        QLockFile verrou(CheminVerrouRessources());
        QCOMPARE(PrendreVerrouRessources(verrou), EtatVerrou::Impossible);
    }

    // A link in place of the lock file is neither followed nor removed.
    void lienALaPlace()
    {
        const QString dehors = racine.path() + "/dehors.txt";
        QVERIFY(Ecrire(dehors, "à garder"));
        QVERIFY(Vieillir(dehors, 3600));
        QVERIFY(QFile::link(dehors, CheminVerrouRessources()));
        QLockFile verrou(CheminVerrouRessources());
        QCOMPARE(PrendreVerrouRessources(verrou), EtatVerrou::DejaOuvert);
        QCOMPARE(Lire(dehors), QByteArray("à garder"));
        QVERIFY(QFileInfo(CheminVerrouRessources()).isSymLink());
        QFile::remove(CheminVerrouRessources());
    }
};

QTEST_GUILESS_MAIN(TestVerrou)
#include "tst_verrou.moc"
