/*
 * Checks the book-name table. NumeroLivre maps a written form of a book name to its number from 1
 * to 74, or to 0 when the form is unknown. NombreFormesDistinctes counts the forms the table
 * holds, and NomLivre gives the long name for a number, or an empty string when the number is out
 * of range.
 */
#include "tools/nomslivres.h"

#include <QtTest>

class TestNomsLivres : public QObject
{
    Q_OBJECT
private slots:
    void formes_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<int>("livre");
        const QString nbsp = QString(QChar(0x00A0));
        // Matching is exact: a change of case or a trailing blank gives 0.
        QTest::newRow("Jean") << "Jean" << 51;
        QTest::newRow("jean") << "jean" << 0;
        QTest::newRow("JEAN") << "JEAN" << 0;
        QTest::newRow("Jean blanc") << "Jean " << 0;
        QTest::newRow("1Jean") << "1Jean" << 70;
        QTest::newRow("1 Jean") << "1 Jean" << 70;
        QTest::newRow("1&nbsp;Jean") << "1&nbsp;Jean" << 70;
        QTest::newRow("IJn") << "IJn" << 70;
        QTest::newRow("I Jn") << "I Jn" << 70;
        QTest::newRow("I&nbsp;Jn") << "I&nbsp;Jn" << 70;
        QTest::newRow("I Jean") << "I Jean" << 0;
        QTest::newRow("III Jn") << "III Jn" << 72;
        QTest::newRow("1 Pier") << "1 Pier" << 68;
        QTest::newRow("2 Pier") << "2 Pier" << 69;
        QTest::newRow("2Pier") << "2Pier" << 69;
        // Not every ordinal spelling works with every name: 1&nbsp;Pier gives 0, while 1 Pier
        // gives 68.
        QTest::newRow("1&nbsp;Pier") << "1&nbsp;Pier" << 0;
        QTest::newRow("Revelation") << "Revelation" << 74;
        QTest::newRow("Ti") << "Ti" << 64;
        QTest::newRow("1Ti") << "1Ti" << 62;
        QTest::newRow("Jn") << "Jn" << 51;
        QTest::newRow("1Jn") << "1Jn" << 70;
        QTest::newRow("Ro") << "Ro" << 53;
        // The ordinal can change the book entirely: Ro is 53, but 1Ro is 11.
        QTest::newRow("1Ro") << "1Ro" << 11;
        QTest::newRow("Es") << "Es" << 23;
        QTest::newRow("Is") << "Is" << 23;
        QTest::newRow("Si") << "Si" << 45;
        QTest::newRow("No") << "No" << 4;
        QTest::newRow("Qo") << "Qo" << 21;
        QTest::newRow("II Cor") << "II Cor" << 55;
        QTest::newRow("2&nbsp;Maccabées") << "2&nbsp;Maccabées" << 43;
        QTest::newRow("ActesdesApôtres") << "ActesdesApôtres" << 52;
        // No normalisation is done: the no-break space character and a decomposed accent both
        // fail. A multiword name such as Lettre de Jérémie is not a form either.
        QTest::newRow("espace insécable") << "1" + nbsp + "Jean" << 0;
        QTest::newRow("accent décomposé") << QString("Gene") + QChar(0x0300) + "se" << 0;
        QTest::newRow("Lettre de Jérémie") << "Lettre de Jérémie" << 0;
        QTest::newRow("vide") << "" << 0;
    }
    void formes()
    {
        QFETCH(QString, mot);
        QFETCH(int, livre);
        QCOMPARE(outils::NumeroLivre(mot), livre);
    }

    void tableComplete()
    {
        // Adding a form to the table or removing one changes this count of 594.
        QCOMPARE(outils::NombreFormesDistinctes(), 594);
    }

    void nomsLongs_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<QString>("nom");
        // Numbers outside 1 to 74 give an empty string, and the long names use &nbsp; after an
        // ordinal.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("75") << 75 << "";
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("1") << 1 << "Genèse";
        QTest::newRow("9") << 9 << "1&nbsp;Samuel";
        QTest::newRow("22") << 22 << "Cantique des cantiques";
        QTest::newRow("47") << 47 << "Lettre de Jérémie";
        QTest::newRow("60") << 60 << "1&nbsp;Thessaloniciens";
        QTest::newRow("74") << 74 << "Apocalypse";
    }
    void nomsLongs()
    {
        QFETCH(int, livre);
        QFETCH(QString, nom);
        QCOMPARE(outils::NomLivre(livre), nom);
    }
};

QTEST_GUILESS_MAIN(TestNomsLivres)
#include "tst_nomslivres.moc"
