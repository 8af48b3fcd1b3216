/*
 * Runs the vmdev driver for its model commands and checks their tab-separated stdout: the table of
 * Bible books, the reading of typed references, and the catalogues of versions, commentaries and
 * dictionaries. Each slot calls LancerVmdev with no driver path and reads the exit code, the
 * stdout lines and stderr from the returned Sortie. Exit 0 is success, 1 a refused input with a
 * message on stderr, 2 a usage error; the catalog check expects container paths under the bundle's
 * Resources folder.
 */
#include "vmdev_test.h"

#include <QFileInfo>
#include <QtTest>

class TestVmdevModele : public QObject
{
    Q_OBJECT
private slots:
    void books()
    {
        const Sortie s = LancerVmdev({"books"});
        QCOMPARE(s.code, 0);
        // 74 books, each line holding number, code, name, chapter count and verse count.
        QCOMPARE(s.lignes.size(), 74);
        QCOMPARE(s.lignes.first(), QStringLiteral("1\tGEN\tGenèse\t50\t1533"));
        QCOMPARE(s.lignes.last(), QStringLiteral("74\tREV\tApocalypse\t22\t405"));
        int chapitres = 0, versets = 0;
        for (const QString& l : s.lignes) {
            const QStringList champs = l.split('\t');
            QCOMPARE(champs.size(), 5);
            chapitres += champs[3].toInt();
            versets += champs[4].toInt();
        }
        // Sums over all 74 lines give 1334 chapters and 35563 verses; a change to any book's
        // counts moves these totals.
        QCOMPARE(chapitres, 1334);
        QCOMPARE(versets, 35563);
    }

    void ref_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("erreur");
        // Each row holds the arguments after "ref", the exit code, the expected stdout lines
        // joined by "\n" and the exact stderr text; Genesis counts 50 chapters in the books table,
        // so chapter 51 is refused with that bound.
        QTest::newRow("GEN51") << QStringList{"GEN51"} << 1 << QString()
                               << QStringLiteral("NUMÉRO DE CHAPITRE HORS LIMITE ! NE PEUT EXCÉDER 50 !");
        QTest::newRow("syntaxe") << QStringList{"GEN1.2.3"} << 1 << QString() << QStringLiteral("SYNTAXE INCORRECTE !");
        // Typed as in the reference field: case and blanks do not matter.
        QTest::newRow("1 jn 3.16") << QStringList{"1 jn 3.16"} << 0 << QStringLiteral("70\t3.16\t3\t16") << QString();
        // Several arguments are read as one reference: "mat" and "3.12-15" give book 48, the
        // normalised part, then chapter 3, first verse 12 and last verse 15.
        QTest::newRow("en morceaux") << QStringList{"mat", "3.12-15"} << 0 << QStringLiteral("48\t3.12-15\t3\t12\t15")
                                     << QString();
        // A book name alone yields its number and an empty part.
        QTest::newRow("ésaïe") << QStringList{"ésaïe"} << 0 << QStringLiteral("23\t") << QString();
        // An open range "3-" keeps its trailing dash in the part and leaves the last field empty.
        QTest::newRow("chapitres ouverts") << QStringList{"GEN3-"} << 0 << QStringLiteral("1\t3-\t3\t") << QString();
        // A passage across chapters lists chapter, verse, chapter, verse: "1.1-2.3" gives 1, 1, 2,
        // 3.
        QTest::newRow("passage") << QStringList{"GEN1.1-2.3"} << 0 << QStringLiteral("1\t1.1-2.3\t1\t1\t2\t3")
                                 << QString();
        // The usual English and French forms, read as the reference field
        // reads them; a list shows whole in the part, its first verse after.
        const QString ok;
        // Comma and colon between chapter and verse both normalise to a dot, so "3,16" and "3:16"
        // print as "3.16"; "jn" alone is book 51, while "1 jn" above is 70.
        QTest::newRow("Jean 3,16") << QStringList{"Jean", "3,16"} << 0 << QStringLiteral("51\t3.16\t3\t16") << ok;
        QTest::newRow("jn 3:16") << QStringList{"jn 3:16"} << 0 << QStringLiteral("51\t3.16\t3\t16") << ok;
        QTest::newRow("1 Co 13:4-7") << QStringList{"1 Co 13:4-7"} << 0 << QStringLiteral("54\t13.4-7\t13\t4\t7")
                                     << ok;
        QTest::newRow("1 Co 13,4-7") << QStringList{"1 Co 13,4-7"} << 0 << QStringLiteral("54\t13.4-7\t13\t4\t7")
                                     << ok;
        QTest::newRow("Ps 23,1-4") << QStringList{"Ps 23,1-4"} << 0 << QStringLiteral("19\t23.1-4\t23\t1\t4") << ok;
        QTest::newRow("jn 3:16-4:2") << QStringList{"jn 3:16-4:2"} << 0
                                     << QStringLiteral("51\t3.16-4.2\t3\t16\t4\t2") << ok;
        // For a verse list the part keeps the whole list, but only its first verse, 16, follows
        // it.
        QTest::newRow("jn 3.16,18") << QStringList{"jn 3.16,18"} << 0 << QStringLiteral("51\t3.16,18\t3\t16") << ok;
        // The French form, comma before the verse and dot between verses, normalises to the same
        // "3.16,18" as the English form above.
        QTest::newRow("Jean 3,16.18") << QStringList{"Jean 3,16.18"} << 0 << QStringLiteral("51\t3.16,18\t3\t16")
                                      << ok;
        // John 3 has 36 verses in the program's numbering, so verse 37 is refused with that bound
        // in the message.
        QTest::newRow("Jean 3,37") << QStringList{"Jean 3,37"} << 1 << QString()
                                   << QStringLiteral("NUMÉRO DE VERSET HORS LIMITE ! NE PEUT EXCÉDER 36 !");
        // The usual French names and short forms, dashes, blanks and lists,
        // read as the reference field reads them: one line per part.
        const QString verseInverse = QStringLiteral("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");
        // A whole chapter prints its part and then the chapter number alone, with no verse fields.
        QTest::newRow("Isaïe 53") << QStringList{"Isaïe", "53"} << 0 << QStringLiteral("23\t53\t53") << ok;
        QTest::newRow("Isaie 53") << QStringList{"Isaie 53"} << 0 << QStringLiteral("23\t53\t53") << ok;
        QTest::newRow("Is 53.5") << QStringList{"Is 53.5"} << 0 << QStringLiteral("23\t53.5\t53\t5") << ok;
        QTest::newRow("Is 53,5") << QStringList{"Is 53,5"} << 0 << QStringLiteral("23\t53.5\t53\t5") << ok;
        QTest::newRow("Jér 29.11") << QStringList{"Jér 29.11"} << 0 << QStringLiteral("24\t29.11\t29\t11") << ok;
        QTest::newRow("Éph 2.8") << QStringList{"Éph 2.8"} << 0 << QStringLiteral("57\t2.8\t2\t8") << ok;
        QTest::newRow("Hé 11.1") << QStringList{"Hé 11.1"} << 0 << QStringLiteral("66\t11.1\t11\t1") << ok;
        QTest::newRow("Éz 37") << QStringList{"Éz 37"} << 0 << QStringLiteral("26\t37\t37") << ok;
        QTest::newRow("Né 1") << QStringList{"Né 1"} << 0 << QStringLiteral("16\t1\t1") << ok;
        QTest::newRow("Apoc 21.4") << QStringList{"Apoc 21.4"} << 0 << QStringLiteral("74\t21.4\t21\t4") << ok;
        QTest::newRow("Cant 2") << QStringList{"Cant 2"} << 0 << QStringLiteral("22\t2\t2") << ok;
        QTest::newRow("Qohélet 3") << QStringList{"Qohélet 3"} << 0 << QStringLiteral("21\t3\t3") << ok;
        QTest::newRow("Actes des apôtres 2") << QStringList{"Actes des apôtres 2"} << 0 << QStringLiteral("52\t2\t2")
                                             << ok;
        // En and em dashes are read as "-", so the part prints with a plain hyphen.
        QTest::newRow("Jean 3–5") << QStringList{"Jean 3–5"} << 0 << QStringLiteral("51\t3-5\t3\t5") << ok;
        QTest::newRow("Jean 3—5") << QStringList{"Jean 3—5"} << 0 << QStringLiteral("51\t3-5\t3\t5") << ok;
        QTest::newRow("Jean 3,16–18") << QStringList{"Jean 3,16–18"} << 0
                                      << QStringLiteral("51\t3.16-18\t3\t16\t18") << ok;
        // A blank between chapter and verse acts as the separator, so "3 16" reads as "3.16".
        QTest::newRow("Jean 3 16") << QStringList{"Jean", "3", "16"} << 0 << QStringLiteral("51\t3.16\t3\t16") << ok;
        QTest::newRow("1 Co 13 4-7") << QStringList{"1 Co 13 4-7"} << 0 << QStringLiteral("54\t13.4-7\t13\t4\t7")
                                     << ok;
        // Empty parts from a trailing, leading or doubled semicolon are dropped; each remaining
        // part prints on its own line.
        QTest::newRow("Jean 3.16;") << QStringList{"Jean 3.16;"} << 0 << QStringLiteral("51\t3.16\t3\t16") << ok;
        QTest::newRow("Jean 3.16;;5.1") << QStringList{"Jean 3.16;;5.1"} << 0
                                        << QStringLiteral("51\t3.16\t3\t16\n51\t5.1\t5\t1") << ok;
        QTest::newRow(";Jean 3") << QStringList{";Jean 3"} << 0 << QStringLiteral("51\t3\t3") << ok;
        QTest::newRow("Jean 3.16; Romains 5.8") << QStringList{"Jean 3.16; Romains 5.8"} << 0
                                                << QStringLiteral("51\t3.16\t3\t16\n53\t5.8\t5\t8") << ok;
        // A part with no book name, "5.1-3", takes the book of the part before it, 51.
        QTest::newRow("Jean 3.16; 5.1-3") << QStringList{"Jean 3.16; 5.1-3"} << 0
                                          << QStringLiteral("51\t3.16\t3\t16\n51\t5.1-3\t5\t1\t3") << ok;
        // A decreasing verse range is refused whether or not the chapter is repeated after the
        // dash.
        QTest::newRow("Jean 3.20-3.10") << QStringList{"Jean 3.20-3.10"} << 1 << QString() << verseInverse;
        QTest::newRow("Jean 3.20-10") << QStringList{"Jean 3.20-10"} << 1 << QString() << verseInverse;
        // One bad part refuses the whole input: the expected stdout is empty, so no line is
        // printed even for the valid "Jean 3.16" before it.
        QTest::newRow("second livre inconnu") << QStringList{"Jean 3.16; Foo 5"} << 1 << QString()
                                              << QStringLiteral("NOM DE LIVRE INCORRECT !");
        // The verse bound is checked against the second part's book: Romans 5 has 21 verses.
        QTest::newRow("second livre, verset refusé") << QStringList{"Jean 3.16; Romains 5.22"} << 1 << QString()
                                                     << QStringLiteral("NUMÉRO DE VERSET HORS LIMITE ! NE PEUT EXCÉDER 21 !");
        QTest::newRow("So: le Cantique") << QStringList{"So 1"} << 0 << QStringLiteral("22\t1\t1") << ok;
        // No argument at all is a usage error, exit 2; its stderr text is not compared.
        QTest::newRow("sans argument") << QStringList{} << 2 << QString() << QString();
    }
    void ref()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, ligne);
        QFETCH(QString, erreur);
        const Sortie s = LancerVmdev(QStringList{"ref"} + arguments);
        QCOMPARE(s.code, code);
        // An empty expected string means no stdout lines, not one empty line, so it maps to an
        // empty list.
        QCOMPARE(s.lignes, ligne.isEmpty() ? QStringList() : ligne.split('\n'));
        // Usage-error rows leave stderr unchecked; for exits 0 and 1 stderr must match exactly,
        // which means empty on success.
        if (code != 2)
            QCOMPARE(s.erreur, erreur);
    }

    void catalog_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<QString>("dossier");
        // Each row gives the catalogue name, its expected line count and the Resources subfolder
        // that holds containers of that kind.
        QTest::newRow("versions") << "versions" << 83 << "/bibles/";
        QTest::newRow("commentaries") << "commentaries" << 29 << "/commentaires/";
        QTest::newRow("dictionaries") << "dictionaries" << 18 << "/dictionnaires/";
    }
    void catalog()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, lignes);
        QFETCH(QString, dossier);
        const Sortie s = LancerVmdev({"catalog", catalogue});
        QCOMPARE(s.code, 0);
        QCOMPARE(s.lignes.size(), lignes);
        // Lines are numbered from 1 in order, so line index n-1 must start with n.
        for (int n = 1; n <= lignes; ++n) {
            const QStringList champs = s.lignes[n - 1].split('\t');
            QCOMPARE(champs.size(), 5);
            QCOMPARE(champs[0], QString::number(n));
            // The bundle's own resources folder, as the program finds it.
            QCOMPARE(champs[3], QStringLiteral(BUNDLE_BIN_DIR "/../Resources") + dossier + champs[1] + ".xml");
            // The last field is "1" exactly when the file named in field 3 exists, so the test
            // holds however many containers the bundle has installed.
            QCOMPARE(champs[4], QFileInfo::exists(champs[3]) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }

    void catalogInconnu()
    {
        // "books" is not a catalogue name, and a missing name is too few arguments; both exit 2.
        QCOMPARE(LancerVmdev({"catalog", "books"}).code, 2);
        QCOMPARE(LancerVmdev({"catalog"}).code, 2);
    }
};

QTEST_GUILESS_MAIN(TestVmdevModele)
#include "tst_model.moc"
