// The markers of the pages being loaded, or present while the program did
// not answer: one empty file per window number in resDir/.chargements,
// made and removed without following a link or waiting on a FIFO, all gone
// at a normal exit.

#include "desktop/chargements.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestChargements : public QObject
{
    Q_OBJECT

    QTemporaryDir* racine = nullptr;
    QString dossier;

    QStringList Marques() const
    {
        return QDir(dossier).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                       QDir::Name);
    }

private slots:
    void init()
    {
        delete racine;
        racine = new QTemporaryDir;
        QVERIFY(PreparerDossiers(racine->path()));
        dossier = resDir + "/.chargements";
    }

    void cleanupTestCase() { delete racine; }

    void marquerEffacer()
    {
        bureau::MarquerChargement(12);
        bureau::MarquerChargement(3);
        // Twice for one window: one marker.
        bureau::MarquerChargement(3);
        QCOMPARE(Marques(), (QStringList{"12", "3"}));
        QCOMPARE(QFileInfo(dossier + "/12").size(), 0);
        bureau::EffacerMarqueChargement(12);
        QCOMPARE(Marques(), QStringList{"3"});
        // A number that names no window makes nothing.
        bureau::MarquerChargement(0);
        bureau::MarquerChargement(-4);
        QCOMPARE(Marques(), QStringList{"3"});
        // Gone since the folder was made: made again.
        bureau::EffacerMarquesChargement();
        QVERIFY(!QFileInfo::exists(dossier));
        bureau::MarquerChargement(5);
        QCOMPARE(Marques(), QStringList{"5"});
    }

    void sortieNormale()
    {
        bureau::MarquerChargement(1);
        bureau::MarquerChargement(2);
        QVERIFY(Ecrire(dossier + "/attente-1", ""));
        bureau::EffacerMarquesChargement();
        QVERIFY(!QFileInfo::exists(dossier));
        QVERIFY(QFileInfo::exists(resDir));
    }

    void intrus_data()
    {
        // What may lie at the folder's or a marker's name: never followed,
        // never waited on, and what it leads to is left alone.
        QTest::addColumn<QString>("genre");
        QTest::newRow("lien à la place du dossier") << "dossier";
        QTest::newRow("fichier à la place du dossier") << "fichier";
        QTest::newRow("lien à la place d'une marque") << "marque";
        QTest::newRow("FIFO à la place d'une marque") << "fifo";
    }

    void intrus()
    {
        QFETCH(QString, genre);
        const QString dehors = racine->path() + "/dehors";
        QVERIFY(QDir().mkpath(dehors));
        QVERIFY(Ecrire(dehors + "/7", "à garder"));
        if (genre == "dossier") {
            QVERIFY(QFile::link(dehors, dossier));
        } else if (genre == "fichier") {
            QVERIFY(Ecrire(dossier, "un fichier"));
        } else if (genre == "marque") {
            QVERIFY(QDir().mkpath(dossier));
            QVERIFY(QFile::link(dehors + "/7", dossier + "/7"));
        } else {
            QVERIFY(QDir().mkpath(dossier));
            QCOMPARE(::mkfifo(QFile::encodeName(dossier + "/7").constData(), 0600), 0);
        }
        bureau::MarquerChargement(7);
        QCOMPARE(Lire(dehors + "/7"), QByteArray("à garder"));
        const QFileInfo marque(dossier + "/7");
        QVERIFY(QFileInfo(dossier).isDir() && !QFileInfo(dossier).isSymLink());
        QVERIFY(marque.isFile() && !marque.isSymLink());
        QCOMPARE(marque.size(), 0);
        bureau::EffacerMarquesChargement();
        QVERIFY(!QFileInfo::exists(dossier));
        QCOMPARE(Lire(dehors + "/7"), QByteArray("à garder"));
    }

    void effacerSansSuivreDeLien()
    {
        // A link in the folder's place before any marker of the run: the
        // removal of a marker does not reach through it.
        const QString dehors = racine->path() + "/dehors";
        QVERIFY(Ecrire(dehors + "/4", "à garder"));
        QVERIFY(QFile::link(dehors, dossier));
        bureau::EffacerMarqueChargement(4);
        QCOMPARE(Lire(dehors + "/4"), QByteArray("à garder"));
    }

    void gel_data()
    {
        // What a run that stops answering leaves marked, step by step:
        // "m3" the page of window 3 starts loading, "e3" it has loaded,
        // "o3" the window goes, "g" the program no longer answers (the watch
        // thread's call, again while it lasts), "f" it answers again, "x" a
        // normal exit.
        QTest::addColumn<QString>("etapes");
        QTest::addColumn<QStringList>("marques");
        QTest::newRow("chargée puis gel") << "m1 e1 m2 e2 g" << QStringList{"1", "2"};
        QTest::newRow("gel qui passe") << "m1 e1 g g f" << QStringList{};
        QTest::newRow("en chargement pendant le gel") << "m1 e1 m2 g f" << QStringList{"2"};
        QTest::newRow("chargée pendant le gel") << "m1 g e1" << QStringList{"1"};
        QTest::newRow("chargée pendant le gel qui passe") << "m1 g e1 f" << QStringList{};
        QTest::newRow("fenêtre fermée avant le gel") << "m1 e1 m2 e2 o1 g" << QStringList{"2"};
        QTest::newRow("fenêtre fermée pendant le gel") << "m1 e1 g o1" << QStringList{};
        QTest::newRow("chargée de nouveau après le gel") << "m1 e1 g f m1" << QStringList{"1"};
        QTest::newRow("sortie normale puis gel") << "m1 e1 x g" << QStringList{};
    }

    void gel()
    {
        QFETCH(QString, etapes);
        QFETCH(QStringList, marques);
        for (const QString& etape : etapes.split(' ')) {
            const int numero = etape.mid(1).toInt();
            switch (etape.at(0).toLatin1()) {
            case 'm': bureau::MarquerChargement(numero); break;
            case 'e': bureau::EffacerMarqueChargement(numero); break;
            case 'o': bureau::OublierPage(numero); break;
            case 'g': bureau::MarquerPagesPresentes(); break;
            case 'f': bureau::FinGel(); break;
            case 'x': bureau::EffacerMarquesChargement(); break;
            }
        }
        QCOMPARE(Marques(), marques);
        bureau::FinGel();
        bureau::EffacerMarquesChargement();
    }

    void nomsDesEnregistrements_data()
    {
        // A record's marker is named after the record; nothing else gets
        // one.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("marque");
        QTest::newRow("numéro") << "12.xml" << "12";
        QTest::newRow("mis en attente") << "attente-3.xml" << "attente-3";
        QTest::newRow("préférences") << "prefs" << "";
        QTest::newRow("chemin") << "../12.xml" << "";
        QTest::newRow("sous-dossier") << "a/12.xml" << "";
        QTest::newRow("rien avant .xml") << ".xml" << "";
        QTest::newRow("parent") << "...xml" << "";
    }

    void nomsDesEnregistrements()
    {
        QFETCH(QString, nom);
        QFETCH(QString, marque);
        QCOMPARE(bureau::chargements::Marque(nom), marque.isEmpty() ? QString() : dossier + "/" + marque);
        QCOMPARE(bureau::chargements::MarqueMiseDeCote("/a", nom),
                 marque.isEmpty() ? QString() : "/a/" + marque + ".chargement");
    }

    void reprise()
    {
        QVERIFY(!bureau::ChargementDiffere());
        {
            const bureau::chargements::Reprise differee(true);
            QVERIFY(bureau::ChargementDiffere());
            {
                const bureau::chargements::Reprise autre(false);
                QVERIFY(!bureau::ChargementDiffere());
            }
            QVERIFY(bureau::ChargementDiffere());
        }
        QVERIFY(!bureau::ChargementDiffere());
    }
};

QTEST_MAIN(TestChargements)
#include "tst_chargements.moc"
