// Why a command cannot run: the reasons its disabled entry shows, from
// what lies in a resources folder of the test's own.

#include "desktop/absences.h"
#include "dossiers_test.h"
#include "library/catalogue_livres.h"
#include "model/catalogues.h"

#include <QTemporaryDir>
#include <QtTest>

class TestAbsences : public QObject
{
    Q_OBJECT

    QTemporaryDir racine;

private slots:
    void init()
    {
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(racine.path()));
        QDir(resDir).removeRecursively();
        QVERIFY(QDir().mkpath(resDir));
    }

    // The library books: "L'Imitation de Jésus-Christ" (315) installed, the
    // others not.
    void livres_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<QString>("raison");
        QTest::newRow("installed") << 315 << QString();
        QTest::newRow("dated book") << 504 << QString::fromUtf8("Livre non installé : « Trésors de la foi »");
        QTest::newRow("atlas") << 477 << QString::fromUtf8("Livre non installé : « Atlas de la Bible »");
    }
    void livres()
    {
        QFETCH(int, livre);
        QFETCH(QString, raison);
        QVERIFY(Ecrire(data::NomFichierBook(315), "<livre/>"));
        QCOMPARE(bureau::AbsenceBook(livre), raison);
    }

    // A command that draws among a run of books runs as soon as one is
    // there.
    void collection()
    {
        const QString absente = QString::fromUtf8("Livres non installés : « Question - réponse »");
        QCOMPARE(bureau::AbsenceBooks(212, 247, "Question - réponse"), absente);
        QVERIFY(Ecrire(data::NomFichierBook(247), "<livre/>"));
        QCOMPARE(bureau::AbsenceBooks(212, 247, "Question - réponse"), QString());
        QCOMPARE(bureau::AbsenceBooks(212, 246, "Question - réponse"), absente);
    }

    // Modules of a kind, or one module.
    void modules()
    {
        QCOMPARE(bureau::AbsenceVersions(), QString::fromUtf8("Aucune bible installée"));
        QCOMPARE(bureau::AbsenceCommentaires(), QString::fromUtf8("Aucun commentaire installé"));
        QCOMPARE(bureau::AbsenceDictionnaires(), QString::fromUtf8("Aucun dictionnaire installé"));
        QCOMPARE(bureau::AbsenceVersionsOuCommentaires(), QString::fromUtf8("Aucune bible installée"));
        QCOMPARE(bureau::AbsenceCommentaire(28),
                 QString::fromUtf8("Module non installé : « ") + data::NomCommentaire(28) + QString::fromUtf8(" »"));
        QVERIFY(Ecrire(data::NomFichierVersion(20), "<bible/>"));
        QCOMPARE(bureau::AbsenceVersions(), QString());
        QCOMPARE(bureau::AbsenceVersionsOuCommentaires(), QString::fromUtf8("Aucun commentaire installé"));
        QVERIFY(Ecrire(data::NomFichierCommentaire(28), "<commentaire/>"));
        QCOMPARE(bureau::AbsenceCommentaires(), QString());
        QCOMPARE(bureau::AbsenceCommentaire(28), QString());
        QCOMPARE(bureau::AbsenceVersionsOuCommentaires(), QString());
        QVERIFY(Ecrire(data::NomFichierDictionnaire(3), "<dictionnaire/>"));
        QCOMPARE(bureau::AbsenceDictionnaires(), QString());
    }

    // A recording counts when its file is there; a folder of that name
    // does not.
    void enregistrements_data()
    {
        QTest::addColumn<QStringList>("presents");
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QString>("raison");
        QTest::newRow("chapter recorded") << QStringList{"JHN/003.mp3"} << QStringList{"JHN/003.mp3"} << QString();
        QTest::newRow("chapter missing") << QStringList{"JHN/003.mp3"} << QStringList{"JHN/004.mp3"}
                                         << QString::fromUtf8("Enregistrement non installé : Jean 3");
        QTest::newRow("a folder") << QStringList{"JHN/003.mp3/"} << QStringList{"JHN/003.mp3"}
                                  << QString::fromUtf8("Enregistrement non installé : Jean 3");
        QTest::newRow("one chapter of the book") << QStringList{"JHN/021.mp3"}
                                                 << QStringList{"JHN/001.mp3", "JHN/002.mp3", "JHN/021.mp3"}
                                                 << QString();
        QTest::newRow("none of the book") << QStringList{}
                                          << QStringList{"JHN/001.mp3", "JHN/002.mp3"}
                                          << QString::fromUtf8("Aucun enregistrement installé : Jean 3");
    }
    void enregistrements()
    {
        QFETCH(QStringList, presents);
        QFETCH(QStringList, fichiers);
        QFETCH(QString, raison);
        const QString audio = resDir + "/audio/";
        for (const QString& p : presents) {
            if (p.endsWith('/'))
                QVERIFY(QDir().mkpath(audio + p));
            else
                QVERIFY(Ecrire(audio + p, "ID3"));
        }
        QStringList chemins;
        for (const QString& f : fichiers)
            chemins << audio + f;
        QCOMPARE(bureau::AbsenceEnregistrements(chemins, "Jean 3"), raison);
    }
};

QTEST_GUILESS_MAIN(TestAbsences)
#include "tst_absences.moc"
