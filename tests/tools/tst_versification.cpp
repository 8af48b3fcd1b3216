/*
 * Checks the verse-numbering report that outils::RapportVersification builds for version 60 from a
 * Bible compiled as "LSG" by CompilerBible. Each test first sets up Ressources, then compiles a
 * set of chapter pages, then reads the report. The report gives each book header with its chapter
 * count, one line per compiled chapter checked against data::NombreVersets, and the totals at the
 * end. The cases are a partial version with wrong counts, a whole version, and no compilation at
 * all.
 */
#include "tools/versification.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/dommages_test.h"
#include "outils_test.h"

#include <QtTest>

class TestVersification : public QObject
{
    Q_OBJECT
private slots:
    void ecartsMarquesEtTotaux()
    {
        Ressources ressources;
        // Reference counts for Genesis 2 and 3. The sources make chapter 2 one verse short and
        // chapter 3 one verse over.
        const int gn2 = data::NombreVersets(1, 2);
        const int gn3 = data::NombreVersets(1, 3);
        // If Genesis 2 should have N verses, its page holds N-1, and the report marks it "(* <
        // N)".
        QVERIFY(CompilerBible("LSG", {{"GEN/001.html", Versets(data::NombreVersets(1, 1))},
                                      {"GEN/002.html", Versets(gn2 - 1)},
                                      {"GEN/003.html", Versets(gn3 + 1)},
                                      {"EXO/002.html", Versets(data::NombreVersets(2, 2))},
                                      {"OBA/001.html", Versets(21)}}));
        const QString rapport = outils::RapportVersification(60);
        // Leviticus follows Exodus with no chapter line, since none of its pages were compiled.
        const QString debut = "<" + QString::fromUtf8(data::NomVersionUtf8(60)) + ">"
            + "\n\n<Genèse = GEN>\n\n50 chapitres"
            + QString("\n\nGenèse 1 : %1 versets").arg(data::NombreVersets(1, 1))
            + QString("\nGenèse 2 : %1 versets (* < %2)").arg(gn2 - 1).arg(gn2)
            + QString("\nGenèse 3 : %1 versets (* > %2)").arg(gn3 + 1).arg(gn3)
            + "\n\n<Exode = EXO>\n\n40 chapitres"
            + QString("\nExode 2 : %1 versets").arg(data::NombreVersets(2, 2))
            + "\n\n<Lévitique = LEV>";
        QVERIFY2(rapport.startsWith(debut), qPrintable(rapport.left(400)));
        // A single chapter is written in the singular: "1 chapitre".
        QVERIFY(rapport.contains("\n\n<Abdias = OBA>\n\n1 chapitre\n\nAbdias 1 : 21 versets\n\n<"));
        // Exodus 1 is missing before Exodus 2, and most books: a version
        // in progress, which the report counts as it is.
        bool complet = false;
        // Passing the flag leaves the text unchanged and sets the flag.
        QCOMPARE(outils::RapportVersification(60, &complet), rapport);
        QVERIFY(complet);
        // Five pages compiled. The two errors are Genesis 2 and Genesis 3.
        QVERIFY2(rapport.endsWith("\n\nNombre total de chapitres = 5\n\nNombre d'erreurs = 2"),
                 qPrintable(rapport.right(300)));
        // Books the version lacks appear nowhere.
        QVERIFY(!rapport.contains("JDT"));
        // "chapitre" is found in each of the 66 book headers, since "chapitres" contains it, and
        // once more in the total line.
        QCOMPARE(rapport.count("chapitre"), 66 + 1);
    }

    // Every chapter of every book the version holds, Esther ending at
    // chapter 10 as in the King James Version: the report is whole.
    void versionEntiere()
    {
        Ressources ressources;
        QMap<QString, QByteArray> chapitres = SourcesVersion(60);
        // Drops Esther (book 17) chapters 11 to 16 from the sources.
        for (int c = 11; c <= 16; ++c)
            chapitres.remove(data::NomFichierChapitre(17, c));
        QVERIFY(CompilerBible("LSG", chapitres));
        bool complet = false;
        const QString rapport = outils::RapportVersification(60, &complet);
        QVERIFY(complet);
        // The total must equal the number of pages that were compiled.
        QVERIFY2(rapport.contains(QString("\nNombre total de chapitres = %1\n").arg(chapitres.size())),
                 qPrintable(rapport.right(200)));
        QVERIFY(!rapport.contains("NE PEUT PAS"));
    }

    void conteneurAbsent()
    {
        Ressources ressources;
        const QString rapport = outils::RapportVersification(60);
        // With nothing compiled, every book header still appears down to Revelation, and both
        // totals are zero.
        QVERIFY(rapport.endsWith("<Apocalypse = REV>\n\n22 chapitres\n\nNombre total de chapitres = 0"
                                 "\n\nNombre d'erreurs = 0"));
    }
};

QTEST_GUILESS_MAIN(TestVersification)
#include "tst_versification.moc"
