/*
 * Tests data::LireChapitreNote and data::LireChapitreMarque, which return a chapter's notes or
 * marks file as bytes, against files written into the folders PreparerDossiers sets up. fichiers
 * checks the path a book and chapter map to, and that a missing, empty or out-of-range file yields
 * a null array. entreesLues checks the filtering on reading. Entries numbered 0, -1, 177 or 200
 * are dropped, while entries in 1 to 176 stay. Text before the first entry is kept. A repeated
 * verse is merged for notes and reduced to its last entry for marks.
 */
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
        // Both checks must pass before any test writes under vm3Dir.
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
        // The lambda picks the reader from the data row, so every check below runs once against
        // the notes folder and once against the marks folder.
        auto lire = [&](int livre, int chapitre) {
            return dossier == "notes" ? data::LireChapitreNote(livre, chapitre)
                                      : data::LireChapitreMarque(livre, chapitre);
        };
        // Before any file is written, the reader returns a null array, not just an empty one.
        QVERIFY(lire(19, 119).isNull());

        // Stored bytes come back unchanged, line ends and all.
        const QByteArray contenu = "avant<c v=\"7\"/>sept\r\n<c v=\"2\"/>deux\n";
        // Book 19, chapter 119 is read from PSA/119.html, as the next comparison shows.
        const QString chemin = vm3Dir + "/" + dossier + "/PSA/119.html";
        QVERIFY(Ecrire(chemin, contenu));
        QCOMPARE(lire(19, 119), contenu);
        // Only chapter 119 was written, so 118 still has no file.
        QVERIFY(lire(19, 118).isNull());

        // An empty file counts as no file.
        QVERIFY(Ecrire(chemin, QByteArray()));
        QVERIFY(lire(19, 119).isNull());

        // A book outside the model names no file.
        QVERIFY(lire(0, 1).isNull());
        // Books 0 and 75 both give null, as a missing file does, even though nothing was checked
        // on disk for them.
        QVERIFY(lire(75, 1).isNull());
    }

    void entreesLues_data()
    {
        QTest::addColumn<bool>("marques");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QByteArray>("lu");
        // Each row in this loop is added twice, once per reader, so both readers must filter
        // out-of-range entries the same way.
        for (bool marques : {false, true}) {
            const QString genre = marques ? "marques" : "notes";
            // Written by hand: no page shows them under a verse, neither
            // the last one nor one of another chapter.
            QTest::newRow(qPrintable(genre + ", entrées 0, -1 et 177"))
                << marques << QByteArray("<c v=\"0\"/>4\n<c v=\"2\"/>3\n<c v=\"-1\"/>5\n<c v=\"177\"/>6\n<c v=\"176\"/>7\n")
                << QByteArray("<c v=\"2\"/>3\n<c v=\"176\"/>7\n");
            // 200 is not brought down to the last kept number: the entry is dropped, not read as
            // verse 176.
            QTest::newRow(qPrintable(genre + ", 200 n'est pas 176"))
                << marques << QByteArray("<c v=\"176\"/>2\n<c v=\"200\"/>5\n") << QByteArray("<c v=\"176\"/>2\n");
            // When every entry is dropped, the result is null, the same as having no file.
            QTest::newRow(qPrintable(genre + ", seule entrée hors des versets"))
                << marques << QByteArray("<c v=\"177\"/>5\n") << QByteArray();
            // Bytes before the first marker are kept even though the entry right after them is
            // dropped.
            QTest::newRow(qPrintable(genre + ", texte avant, gardé"))
                << marques << QByteArray("avant<c v=\"0\"/>1\n<c v=\"1\"/>2\n") << QByteArray("avant<c v=\"1\"/>2\n");
        }
        // A verse's two notes are one note; of its two marks, the later.
        QTest::newRow("notes, un verset deux fois") << false
                                                    << QByteArray("<c v=\"3\"/>a\n<c v=\"4\"/>b\n<c v=\"3\"/>c\n")
                                                    << QByteArray("<c v=\"3\"/>a\nc\n<c v=\"4\"/>b\n");
        // For marks, only the later verse 3 entry survives, at its own place after verse 4.
        QTest::newRow("marques, un verset deux fois") << true
                                                      << QByteArray("<c v=\"3\"/>1\n<c v=\"4\"/>2\n<c v=\"3\"/>5\n")
                                                      << QByteArray("<c v=\"4\"/>2\n<c v=\"3\"/>5\n");
        // A later empty mark still wins over the earlier "1". It comes back as a bare marker with
        // no text.
        QTest::newRow("marques, la seconde vide") << true << QByteArray("<c v=\"3\"/>1\n<c v=\"3\"/>")
                                                  << QByteArray("<c v=\"3\"/>");
    }

    void entreesLues()
    {
        QFETCH(bool, marques);
        QFETCH(QByteArray, contenu);
        QFETCH(QByteArray, lu);
        // Book 2, chapter 2 is read from EXO/002.html, with a three-digit chapter. Each row
        // overwrites that file.
        QVERIFY(Ecrire(vm3Dir + (marques ? "/marques" : "/notes") + "/EXO/002.html", contenu));
        const QByteArray lecture = marques ? data::LireChapitreMarque(2, 2) : data::LireChapitreNote(2, 2);
        // QCOMPARE treats null and empty arrays as equal, so the check below compares nullness
        // separately.
        QCOMPARE(lecture, lu);
        // Left with no entry, it counts as no file, as an empty one.
        QCOMPARE(lecture.isNull(), lu.isNull());
    }

private:
    QTemporaryDir racine;
};

QTEST_GUILESS_MAIN(TestLecteursNotes)
#include "tst_lecteursnotes.moc"
