/*
 * Checks two things. First, note::AfficherNoteHTML must write a note as a whole HTML page named
 * after its first argument under resDir, with a title built from book, chapter and verse and with
 * the note as its body. Second, note::TexteNoteHTML must turn a note into plain text headed by its
 * reference. initTestCase prepares the folders once, before any row runs. Each page row first
 * fills the target file with 5000 bytes, so the exact comparison shows the file is replaced rather
 * than partly overwritten.
 */
#include "../pages/pages_test.h"
#include "notes/pagenote.h"

#include <QtTest>

class TestPageNote : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(racine.isValid());
        QVERIFY(PreparerDossiers(racine.path()));
    }

    void page_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QByteArray>("titre");
        QTest::addColumn<QByteArray>("corps");
        // An empty note still yields a body made of its two newlines.
        QTest::newRow("note vide") << 1 << QString() << QByteArray("Genèse 1.3") << QByteArray("<body>\n\n</body>");
        QTest::newRow("texte et balises") << 1 << "<p>Lumière</p>" << QByteArray("Genèse 1.3")
                                          << QByteArray("<body>\n<p>Lumière</p>\n</body>");
        // The reference snippet's module link becomes an internal link.
        QTest::newRow("lien de référence") << 51 << "<a class=\"ref\" href=\"r.php?v=LSG&r=GEN1.1\"></a>"
                                           << QByteArray("Jean 1.3")
                                           << QByteArray("<body>\n<a class=\"ref\" href=\"r*LSG*GEN1.1\"></a>\n</body>");
        // The note holds a NUL after "a", and only the text before it reaches the page.
        QTest::newRow("coupée au NUL") << 1 << QString("a") + QChar(0) + "b" << QByteArray("Genèse 1.3")
                                       << QByteArray("<body>\na\n</body>");
    }

    void page()
    {
        QFETCH(int, livre);
        QFETCH(QString, note);
        QFETCH(QByteArray, titre);
        QFETCH(QByteArray, corps);
        // Only the title and the body vary between rows; essai::Tete is the expected page head
        // that the test helpers provide.
        const QByteArray attendu = essai::Tete + "<title>" + titre + " (note HTML)</title>\n</head>\n" + corps + "\n</html>";
        // A page already there is replaced whole.
        QVERIFY(Ecrire(resDir + "/12.html", QByteArray(5000, 'x')));
        // The first argument, 12, names the page file 12.html. Book 1 or 51, with chapter 1 and
        // verse 3, gives the titles "Genèse 1.3" and "Jean 1.3".
        QVERIFY(note::AfficherNoteHTML(12, livre, 1, 3, note));
        QCOMPARE(Lire(resDir + "/12.html"), attendu);
        QVERIFY(attendu.endsWith("</html>"));
    }

    void texte_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QByteArray>("texte");
        QTest::newRow("vide: rien à copier") << QString() << QByteArray();
        QTest::newRow("texte") << "<p>Un <b>mot</b></p>" << QByteArray("<<<Note Genèse 1.3>>>\nUn mot");
    }

    void texte()
    {
        QFETCH(QString, note);
        QFETCH(QByteArray, texte);
        const QByteArray copie = note::TexteNoteHTML(1, 1, 3, note);
        // Only the start is compared: the header line, then the note with its tags removed. An
        // empty note must give an empty copy.
        QVERIFY(copie.startsWith(texte));
        QCOMPARE(copie.isEmpty(), texte.isEmpty());
    }

private:
    QTemporaryDir racine;
};

QTEST_GUILESS_MAIN(TestPageNote)
#include "tst_pagenote.moc"
