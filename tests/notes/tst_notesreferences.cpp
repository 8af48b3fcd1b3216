// The readers that hand the personal notes to the pages: one verse, a range
// of chapters, a book and a reference part.

#include "notes/notesreferences.h"

#include "dossiers_test.h"
#include "model/livres.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds one note entry, a self-closing marker that carries the verse number followed by the
// entry's text; for example, E(5, "a\n") gives <c v="5"/>a\n. Every expected reading in this file
// is a concatenation of such entries.
QByteArray E(int n, const QByteArray& texte)
{
    return "<c v=\"" + QByteArray::number(n) + "\"/>" + texte;
}

} // namespace

class TestNotesReferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void note_data();
    void note();
    void gammeRenumerotee();
    void gammeHorsVersets();
    void gammeBornes_data();
    void gammeBornes();
    void texteAvantPremierMarqueur();
    void livre();
    void parties_data();
    void parties();
    void notesAvecTables();
    void longueSuiteDeMarqueurs();

private:
    void ecrire(int livre, int chapitre, const QByteArray& texte);
    // Laid out once by initTestCase and kept for the whole run; QTemporaryDir removes it when the
    // test object is destroyed.
    QTemporaryDir racine;
};

void TestNotesReferences::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path()));
}

void TestNotesReferences::init()
{
    // Runs before every test function and every data row, so a chapter written by one row never
    // shows up in the next. note() relies on this when it expects chapter 2 to have no file.
    QDir(vm3Dir + "/notes").removeRecursively();
}

void TestNotesReferences::ecrire(int livre, int chapitre, const QByteArray& texte)
{
    // The path comes from data::NomFichierChapitre, so the file lands where the readers look. A
    // failing QVERIFY here returns only from this helper, but it still marks the calling test as
    // failed.
    QVERIFY(Ecrire(vm3Dir + "/notes/" + data::NomFichierChapitre(livre, chapitre), texte));
}

void TestNotesReferences::note_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<int>("verset");
    QTest::addColumn<QByteArray>("entree");
    const QByteArray deux = E(3, "trois\n") + E(5, "cinq\n");
    QTest::newRow("verset 5") << deux << 5 << E(5, "cinq\n");
    QTest::newRow("verset 3") << deux << 3 << E(3, "trois\n");
    // No entry lies between 3 and 5, so verse 4 reads as null rather than as a neighbouring entry.
    QTest::newRow("verset 4") << deux << 4 << QByteArray();
    // Both texts, as the note editor shows them and the writer keeps them.
    QTest::newRow("deux entrées 5") << E(5, "a\n") + E(5, "b\n") << 5 << E(5, "a\nb\n");
    // A number beyond the largest chapter names no verse.
    QTest::newRow("180 n'est pas 176") << E(180, "x\n") + E(176, "y\n") << 176 << E(176, "y\n");
    QTest::newRow("180 seul") << E(180, "x\n") << 176 << QByteArray();
}

void TestNotesReferences::note()
{
    QFETCH(QByteArray, fichier);
    QFETCH(int, verset);
    QFETCH(QByteArray, entree);
    ecrire(1, 1, fichier);
    const QByteArray lue = data::LireNote(1, 1, verset);
    QCOMPARE(lue, entree);
    // QCOMPARE treats a null array and an empty one as equal, so nullness is checked on its own
    // line.
    QCOMPARE(lue.isNull(), entree.isNull());
    QVERIFY(data::LireNote(1, 2, verset).isNull());
}

void TestNotesReferences::gammeRenumerotee()
{
    // Genesis 1 has 31 verses, Genesis 2 has 25.
    ecrire(1, 1, E(5, "a\n"));
    ecrire(1, 2, E(4, "b\n"));
    ecrire(1, 3, E(1, "c\n"));
    // Renumbering starts from the first chapter of the range: chapter 2's entry 4 becomes 31+4=35,
    // and chapter 3's entry 1 becomes 31+25+1=57. For the range "2-3", the count starts at chapter
    // 2, so entry 4 stays 4 and chapter 3's entry 1 becomes 25+1=26.
    QCOMPARE(data::LireGammeChapitresNote(1, 1, 3), E(5, "a\n") + E(35, "b\n") + E(57, "c\n"));
    QCOMPARE(data::LireReferenceNote(1, "1-3"), E(5, "a\n") + E(35, "b\n") + E(57, "c\n"));
    QCOMPARE(data::LireReferenceNote(1, "2-3"), E(4, "b\n") + E(26, "c\n"));
}

// Entries that name no verse of a chapter (written by hand) are not
// renumbered into a verse of another chapter.
void TestNotesReferences::gammeHorsVersets()
{
    // Genesis 1 has 31 verses, Genesis 2 has 25.
    ecrire(1, 1, E(5, "a\n") + E(177, "loin\n") + E(0, "zéro\n"));
    ecrire(1, 2, E(-1, "moins\n") + E(4, "b\n"));
    // Entries 177, 0 and -1 are dropped, and only chapter 2's entry 4 is shifted, to 31+4=35.
    const QByteArray attendu = E(5, "a\n") + E(35, "b\n");
    QCOMPARE(data::LireGammeChapitresNote(1, 1, 2), attendu);
    QCOMPARE(data::LireReferenceNote(1, "1-2"), attendu);
    QCOMPARE(data::LireLivreNote(1), attendu);
    // Entry 177 is not read back as verse 176 either.
    QVERIFY(data::LireNote(1, 1, 176).isNull());
}

void TestNotesReferences::gammeBornes_data()
{
    QTest::addColumn<int>("livre");
    QTest::addColumn<int>("c1");
    QTest::addColumn<int>("c2");
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("à rebours") << 1 << 3 << 2 << QByteArray("");
    // Genesis has 50 chapters: 60 to 70 reads chapter 50 alone.
    QTest::newRow("au-delà du livre") << 1 << 60 << 70 << E(2, "fin\n");
    QTest::newRow("sans notes") << 1 << 4 << 6 << QByteArray("");
    QTest::newRow("livre hors modèle") << 75 << 1 << 2 << QByteArray("");
}

void TestNotesReferences::gammeBornes()
{
    QFETCH(int, livre);
    QFETCH(int, c1);
    QFETCH(int, c2);
    QFETCH(QByteArray, attendu);
    // Only chapter 50 has a note. A range starting at chapter 50 counts from there, so its entry 2
    // keeps the number 2.
    ecrire(1, 50, E(2, "fin\n"));
    const QByteArray lue = data::LireGammeChapitresNote(livre, c1, c2);
    QCOMPARE(lue, attendu);
    QVERIFY(!lue.isNull());
}

void TestNotesReferences::texteAvantPremierMarqueur()
{
    // Copied by the range reader, dropped by the book reader.
    ecrire(1, 1, "avant" + E(2, "x\n"));
    QCOMPARE(data::LireGammeChapitresNote(1, 1, 1), "avant" + E(2, "x\n"));
    QCOMPARE(data::LireLivreNote(1), E(2, "x\n"));
}

void TestNotesReferences::livre()
{
    // Before any note file is written, the book reads as an empty array.
    QCOMPARE(data::LireLivreNote(1), QByteArray(""));
    ecrire(1, 2, E(1, "b\n"));
    ecrire(1, 50, E(26, "z\n"));
    const int avant50 = 1533 - 26;  // the verses of Genesis 1 to 49
    // The book reader counts from verse 1 of the book: chapter 2's entry 1 becomes 31+1=32, and
    // chapter 50's entry 26 comes after all the verses of chapters 1 to 49.
    QCOMPARE(data::LireLivreNote(1), E(32, "b\n") + E(avant50 + 26, "z\n"));
    // An empty reference part reads the whole book.
    QCOMPARE(data::LireReferenceNote(1, ""), data::LireLivreNote(1));
}

void TestNotesReferences::parties_data()
{
    QTest::addColumn<QByteArray>("partie");
    QTest::addColumn<QByteArray>("attendu");
    QTest::addColumn<bool>("rien");
    const QByteArray c2 = E(3, "b\n") + E(7, "c\n");
    QTest::newRow("chapitre") << QByteArray("2") << c2 << false;
    QTest::newRow("verset") << QByteArray("2.7") << E(7, "c\n") << false;
    QTest::newRow("versets: chapitre entier") << QByteArray("2.3-5") << c2 << false;
    QTest::newRow("jusqu'à la fin") << QByteArray("2-") << c2 + E(26, "d\n") << false;
    QTest::newRow("jusqu'à 0") << QByteArray("2-0") << c2 + E(26, "d\n") << false;
    QTest::newRow("passage") << QByteArray("2.3-3.1") << c2 + E(26, "d\n") << false;
    QTest::newRow("passage à rebours") << QByteArray("3.1-2.3") << QByteArray("") << false;
    // The last three parts are rejected and read as null. A reversed passage is accepted but reads
    // nothing, and gives an empty array.
    QTest::newRow("chapitre 0") << QByteArray("0-3") << QByteArray() << true;
    QTest::newRow("verset 0") << QByteArray("2.0") << QByteArray() << true;
    QTest::newRow("tiret avant point") << QByteArray("2-3.1") << QByteArray() << true;
}

void TestNotesReferences::parties()
{
    QFETCH(QByteArray, partie);
    QFETCH(QByteArray, attendu);
    QFETCH(bool, rien);
    ecrire(1, 2, E(3, "b\n") + E(7, "c\n"));
    // Chapter 3 numbered after Genesis 2's 25 verses: its entry 1 becomes 26.
    ecrire(1, 3, E(1, "d\n"));
    const QByteArray lue = data::LireReferenceNote(1, partie);
    // Nullness is checked before content, since QCOMPARE cannot tell a rejected part (null) from
    // one that matched nothing (empty).
    QCOMPARE(lue.isNull(), rien);
    QCOMPARE(lue, attendu);
}

void TestNotesReferences::notesAvecTables()
{
    ecrire(1, 1, E(2, "x\n") + E(4, "y\n"));
    QByteArray texte;
    data::TableEntrees debuts, fins;
    // With entries 2 and 4, the call returns 4. The tables are indexed by verse minus one: slot 3
    // bounds verse 4's text, and slot 2 (verse 3, which has no entry) holds -1.
    QCOMPARE(data::LireNotes(1, 1, texte, debuts, fins), 4L);
    QCOMPARE(texte.mid(int(debuts[3]), int(fins[3] - debuts[3])), QByteArray("y\n"));
    QCOMPARE(debuts[2], qint64(-1));
    // A chapter with no file returns 0 and leaves the text null.
    QCOMPARE(data::LireNotes(1, 2, texte, debuts, fins), 0L);
    QVERIFY(texte.isNull());
}

void TestNotesReferences::longueSuiteDeMarqueurs()
{
    // A note on every verse of all 150 Psalms: every marker renumbered,
    // nothing lost.
    int total = 0;
    // Verse counts come from data::NombreVersets, so total is the book's verse count taken from
    // the model. The last entry, once renumbered, must carry exactly that number.
    for (int c = 1; c <= 150; ++c) {
        QByteArray t;
        for (int v = 1; v <= data::NombreVersets(19, c); ++v)
            t += E(v, "n\n");
        total += data::NombreVersets(19, c);
        ecrire(19, c, t);
    }
    const QByteArray lue = data::LireGammeChapitresNote(19, 1, 150);
    // Counting the marker openings shows that no entry was dropped or merged.
    QCOMPARE(lue.count("<c v=\""), total);
    QVERIFY(lue.endsWith(E(total, "n\n")));
}

QTEST_GUILESS_MAIN(TestNotesReferences)
#include "tst_notesreferences.moc"
