/*
 * Checks the snippet table position by position. For each index, note::LibelleExtrait gives a
 * label and note::TexteExtrait gives the text. note::GenreExtraitBalise sorts each index into the
 * resting entry, a separator or a snippet. The data rows pin sample positions, including every
 * separator and one index past the table. comptes walks every index below note::NombreExtraits and
 * checks the totals and the shape of each snippet's text.
 */
#include "notes/extraits.h"

#include <QtTest>

class TestExtraits : public QObject
{
    Q_OBJECT
private slots:
    void extraits_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("texte");
        // Position 0 is the resting entry: a label but no text.
        QTest::newRow("repos") << 0 << "Balise" << "";
        QTest::newRow("titre 1") << 2 << "Titre 1" << "<h1></h1>";
        QTest::newRow("indenté") << 8 << "Paragraphe indenté" << "<p class=\"textindent\"></p>";
        QTest::newRow("retour à la ligne, sans fermeture") << 12 << "Retour à la ligne" << "<br>";
        QTest::newRow("gras") << 14 << "Gras" << "<b></b>";
        QTest::newRow("liste carrée") << 29 << "Liste à puces (carré)" << "<ul type=\"square\"></ul>";
        QTest::newRow("cellule") << 40 << "Cellule de tableau (centré, haut)" << "<td align=\"center\" valign=\"top\"></td>";
        QTest::newRow("référence: version par défaut") << 42 << "Référence biblique"
                                                       << "<a class=\"ref\" href=\"r.php?v=LSG&r=GEN1.1\"></a>";
        QTest::newRow("note") << 46 << "Note" << "<span class=\"note\"></span>";
        // A colour is listed under its French name, its HTML name inserted.
        QTest::newRow("première couleur") << 48 << "Cyan (aqua)" << "<font color=\"aqua\"></font>";
        QTest::newRow("orangered") << 60 << QString::fromUtf8("Rouge orangé (orangered)")
                                   << "<font color=\"orangered\"></font>";
        QTest::newRow("dernière couleur") << 66 << "Jaune (yellow)" << "<font color=\"yellow\"></font>";
        // Separators and index 67 both give two empty strings, so an empty label alone does not
        // tell a separator from an index past the table. qPrintable turns the formatted row name
        // into the char pointer that newRow takes.
        for (int s : {1, 6, 13, 22, 31, 41, 47})
            QTest::newRow(qPrintable(QString("séparateur %1").arg(s))) << s << "" << "";
        QTest::newRow("hors liste") << 67 << "" << "";
    }

    void extraits()
    {
        QFETCH(int, position);
        QFETCH(QString, libelle);
        QFETCH(QString, texte);
        QCOMPARE(note::LibelleExtrait(position), libelle);
        QCOMPARE(note::TexteExtrait(position), texte);
    }

    // 59 snippets, each but the line break an empty element.
    void comptes()
    {
        // Counts each kind over every index. A Repos found at any index but 0 fails the test.
        int extraits = 0, separateurs = 0;
        for (int p = 0; p < note::NombreExtraits; ++p) {
            switch (note::GenreExtraitBalise(p)) {
            case note::GenreExtrait::Extrait: {
                ++extraits;
                const QString t = note::TexteExtrait(p);
                // Index 12 is the line break, which has no closing tag. Every other snippet must
                // hold an empty element, with ">" directly followed by "</".
                if (p != 12)
                    QVERIFY2(t.contains("></"), qPrintable(t));
                break;
            }
            case note::GenreExtrait::Separateur:
                ++separateurs;
                break;
            case note::GenreExtrait::Repos:
                QCOMPARE(p, 0);
                break;
            }
        }
        // If index 0 is the only resting entry, 59 snippets plus 7 separators plus that entry give
        // 67 positions. Index 67 is the first one that row "hors liste" expects to be empty.
        QCOMPARE(extraits, 59);
        QCOMPARE(separateurs, 7);
    }
};

QTEST_GUILESS_MAIN(TestExtraits)
#include "tst_extraits.moc"
