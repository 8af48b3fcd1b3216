#include "dossiers_test.h"
#include "notes/lecteursnotes.h"

#include <QTemporaryDir>
#include <QtTest>

class TestLecteursNotes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(racine.isValid());
        QVERIFY(PreparerDossiers(racine.path()));
    }

    void fichiers_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::newRow("notes") << "notes";
        QTest::newRow("marques") << "marques";
    }

    void fichiers()
    {
        QFETCH(QString, dossier);
        auto lire = [&](int livre, int chapitre) {
            return dossier == "notes" ? data::LireChapitreNote(livre, chapitre)
                                      : data::LireChapitreMarque(livre, chapitre);
        };
        QVERIFY(lire(19, 119).isNull());

        // Stored bytes come back unchanged, line ends and all.
        const QByteArray contenu = "avant<c v=\"7\"/>sept\r\n<c v=\"2\"/>deux\n";
        const QString chemin = vm3Dir + "/" + dossier + "/PSA/119.html";
        QVERIFY(Ecrire(chemin, contenu));
        QCOMPARE(lire(19, 119), contenu);
        QVERIFY(lire(19, 118).isNull());

        // An empty file counts as no file.
        QVERIFY(Ecrire(chemin, QByteArray()));
        QVERIFY(lire(19, 119).isNull());

        // A book outside the model names no file.
        QVERIFY(lire(0, 1).isNull());
        QVERIFY(lire(75, 1).isNull());
    }

private:
    QTemporaryDir racine;
};

QTEST_GUILESS_MAIN(TestLecteursNotes)
#include "tst_lecteursnotes.moc"
