/*
 * Checks the one-record-per-window text format: how each kind of window is written as tagged
 * lines, and how ChampsEnregistrement and GenreEnregistrement read it back with defaults, length
 * caps and clamping. It also checks how the record files are written, appended to and deleted.
 * Every test shares one temporary tree prepared once, so each test uses its own window numbers (7
 * to 9, 12 to 15, 20 to 22) so that none sees another's file. Failures are forced with a file-size
 * limit, links and a FIFO. The tests check that a refused record stays with its window and that
 * nothing outside the tree is written, followed or cut.
 */
#include "desktop/enregistrements.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestEnregistrements : public QObject
{
    Q_OBJECT

    QTemporaryDir racine;

    // Reads the record file of window n as raw bytes. The member shadows the helper of the same
    // name, so the call inside must be qualified with :: or it would call itself forever.
    QByteArray Lire(int n)
    {
        return ::Lire(bureau::NomFichierEnregistrement(n));
    }

private slots:
    void initTestCase()
    {
        // Runs once for the whole class rather than before each test, so files written by one test
        // are still there for the next.
        QVERIFY(PreparerDossiers(racine.path()));
    }

    void enregistrementChapitreComplet()
    {
        // The arguments map, in order, to version, livre, chapitre, filtre, affichage and notes.
        // The expected text shows the version number 31 written as its name KJV, and the geometry
        // lines appended after the record's own lines.
        const QByteArray e = bureau::EnregistrementChapitre(31, 19, 23, "111101111", 5, 2)
            + bureau::LignesGeometrie(QRect(10, 20, 800, 600));
        QCOMPARE(e, QByteArray("<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>19</livre>\n"
                               "<chapitre>23</chapitre>\n<filtre>111101111</filtre>\n"
                               "<affichage>5</affichage>\n<notes>2</notes>\n"
                               "<x>10</x>\n<y>20</y>\n<width>800</width>\n<height>600</height>\n"));
        const bureau::ChampsEnregistrement c(e);
        QCOMPARE(c.genre(), QByteArray("chapitre"));
        // Round trip: version() turns the name KJV back into 31, and the second argument of
        // entier() is the default used only when the tag is missing (see the case where Chapitre
        // is capitalised).
        QCOMPARE(c.version("version"), 31);
        QCOMPARE(c.entier("chapitre", 1), 23);
        QCOMPARE(c.geometrie(), QRect(10, 20, 800, 600));
    }

    void enregistrementsDesAutresGenres()
    {
        // Three versions give the kind 3versions with numbered version tags, and the final true is
        // written as inter 1.
        QCOMPARE(bureau::EnregistrementVersions({31, 60, 12}, 1, 2, "111111111", 1, true),
                 QByteArray("<fenetre>3versions</fenetre>\n<version1>KJV</version1>\n<version2>LSG</version2>\n"
                            "<version3>BFC</version3>\n<livre>1</livre>\n<chapitre>2</chapitre>\n"
                            "<filtre>111111111</filtre>\n<notes>1</notes>\n<inter>1</inter>\n"));
        // Unlike chapter and passage records, promesse, histogram and sommaire records keep the
        // version as a number, 60 or 31, not as a name.
        QCOMPARE(bureau::EnregistrementPromesse(60, 867, 0),
                 QByteArray("<fenetre>promesse</fenetre>\n<version>60</version>\n<r>867</r>\n<notes>0</notes>\n"));
        QCOMPARE(bureau::EnregistrementNote("note_html", 43, 3, 16),
                 QByteArray("<fenetre>note_html</fenetre>\n<livre>43</livre>\n<chapitre>3</chapitre>\n<verset>16</verset>\n"));
        QCOMPARE(bureau::EnregistrementPassage(60, 1, 2, 3, 4, 5, "111111111", 1, 3),
                 QByteArray("<fenetre>passage</fenetre>\n<version>LSG</version>\n<livre>1</livre>\n"
                            "<chapitre1>2</chapitre1>\n<verset1>3</verset1>\n<chapitre2>4</chapitre2>\n"
                            "<verset2>5</verset2>\n<filtre>111111111</filtre>\n<notes>1</notes>\n"
                            "<affichage>3</affichage>\n"));
    }

    void ecrivainsALOuverture()
    {
        // Writing an index record replaces file 7. AjouterGeometrie then appends four lines, and
        // EcrireListeModules replaces the whole file again, so the earlier geometry is gone.
        QVERIFY(bureau::EcrireIndexVersion(31, 7));
        QCOMPARE(Lire(7), QByteArray("<fenetre>version</fenetre>\n<version>KJV</version>\n"));
        QVERIFY(bureau::AjouterGeometrie(7, QRect(1, 2, 3, 4)));
        QCOMPARE(Lire(7), QByteArray("<fenetre>version</fenetre>\n<version>KJV</version>\n"
                                     "<x>1</x>\n<y>2</y>\n<width>3</width>\n<height>4</height>\n"));
        QVERIFY(bureau::EcrireListeModules(7));
        QCOMPARE(Lire(7), QByteArray("<fenetre>modules</fenetre>\n"));
        // The argument order (word, version, affichage, lowercase word, option, gamme, window)
        // differs from the order of the lines written.
        QVERIFY(bureau::EcrireRecherche("Dieu", 60, 2, QString::fromUtf8("dieu"), 1, 14, 8));
        QCOMPARE(Lire(8), QByteArray("<fenetre>recherche</fenetre>\n<affichage>2</affichage>\n<mot>Dieu</mot>\n"
                                     "<minuscule>dieu</minuscule>\n<version>LSG</version>\n"
                                     "<option>1</option>\n<gamme>14</gamme>\n"));
        QVERIFY(bureau::EcrireHistogramme("Dieu", "dieu", 60, 1, 1, 8));
        QVERIFY(Lire(8).contains("<version>60</version>\n"));
        QVERIFY(bureau::EcrireSommaire(31, 9));
        QCOMPARE(Lire(9), QByteArray("<fenetre>sommaire</fenetre>\n<version>31</version>\n"));
        bureau::SupprimerFichierEnregistrement(9);
        QVERIFY(!QFile::exists(bureau::NomFichierEnregistrement(9)));
        // After deletion the read gives a null array, not an empty one, so callers can tell a
        // missing record from an empty file.
        QVERIFY(bureau::LireFichierEnregistrement(9).isNull());
    }

    // A window of a kind recorded at opening whose opener wrote no record
    // writes nothing at exit: geometry lines alone would be a record of no
    // kind. Nor does a file holding only geometry get more.
    void geometrieSansEnregistrement()
    {
        // Starts from no file at all, so the first call checks the case where nothing was
        // recorded.
        QFile::remove(bureau::NomFichierEnregistrement(12));
        QVERIFY(!bureau::AjouterGeometrie(12, QRect(5, 6, 7, 8)));
        QVERIFY(!QFile::exists(bureau::NomFichierEnregistrement(12)));
        const QByteArray geometrie = bureau::LignesGeometrie(QRect(1, 2, 3, 4));
        QVERIFY(Ecrire(bureau::NomFichierEnregistrement(12), geometrie));
        // A file holding only geometry has no kind, so the append is refused and the bytes stay
        // exactly as written.
        QVERIFY(!bureau::AjouterGeometrie(12, QRect(5, 6, 7, 8)));
        QCOMPARE(Lire(12), geometrie);
    }

    // A record that cannot be written at opening (a full disk) stays with
    // its window: a desktop save reads it, the exit writes it whole with
    // its geometry once the disk takes it, and a normal close forgets it.
    void enregistrementGardeSurDisquePlein()
    {
        bool ecrit = true;
        {
            LimiteTailleFichiers plein(0);
            QVERIFY(plein.active);
            // The write runs inside the block that holds the zero-byte limit, and the checks run
            // only after the block closes.
            ecrit = bureau::EcrireWeb("https://exemple.org/", 14);
        }
        QVERIFY(!ecrit);
        QVERIFY(!QFile::exists(bureau::NomFichierEnregistrement(14)));
        QVERIFY(!bureau::EnregistrementSurDisque(14));
        const QByteArray web("<fenetre>web</fenetre>\n<url>https://exemple.org/</url>\n");
        // No file exists, yet the read returns the record held for window 14.
        QCOMPARE(bureau::LireFichierEnregistrement(14), web);
        // Once no limit applies, the held record is written out whole with the geometry after it,
        // and from then on it is on disk.
        QVERIFY(bureau::AjouterGeometrie(14, QRect(5, 6, 7, 8)));
        QCOMPARE(Lire(14), web + "<x>5</x>\n<y>6</y>\n<width>7</width>\n<height>8</height>\n");
        QVERIFY(bureau::EnregistrementSurDisque(14));

        {
            LimiteTailleFichiers plein(0);
            ecrit = bureau::EcrireSommaire(31, 15);
        }
        QVERIFY(!ecrit);
        // Deleting also drops the held copy, so the later append has nothing to write and creates
        // no file.
        bureau::SupprimerFichierEnregistrement(15);
        QVERIFY(bureau::LireFichierEnregistrement(15).isNull());
        QVERIFY(!bureau::AjouterGeometrie(15, QRect(5, 6, 7, 8)));
        QVERIFY(!QFile::exists(bureau::NomFichierEnregistrement(15)));
    }

    // A full disk at exit: the record is not left cut, it keeps what it
    // held, and the failure is reported.
    void disquePleinGardeLEnregistrement()
    {
        QVERIFY(bureau::EcrireIndexVersion(31, 13));
        const QByteArray avant = Lire(13);
        bool ajoute = true;
        {
            // The limit leaves 10 bytes of room, but the x line alone, <x>100</x> with its line
            // feed, is 11 bytes, and the four lines together take 62. The append cannot fit, and
            // the file must keep exactly its earlier bytes.
            LimiteTailleFichiers plein(rlim_t(avant.size() + 10));
            QVERIFY(plein.active);
            ajoute = bureau::AjouterGeometrie(13, QRect(100, 200, 300, 400));
        }
        QVERIFY(!ajoute);
        QCOMPARE(Lire(13), avant);

        bool ecrit = true;
        {
            LimiteTailleFichiers plein(20);
            QVERIFY(plein.active);
            // A whole replacement under a 20-byte limit must fail without emptying or cutting the
            // existing record.
            ecrit = bureau::EcrireFichierEnregistrement(13, bureau::EnregistrementConcordance(31));
        }
        QVERIFY(!ecrit);
        QCOMPARE(Lire(13), avant);
    }

    // A link at a record's name would have the program write outside the
    // resources folder; a FIFO would hang the exit. Neither is written or
    // followed, nor deleted at a normal close.
    void liensEtSpeciauxRefuses()
    {
        const QString dehors = racine.path() + "/dehors.txt";
        QVERIFY(Ecrire(dehors, "à garder"));
        // Two links to the same outside file: number 20 checks full writes and number 21 checks
        // appends.
        QVERIFY(QFile::link(dehors, bureau::NomFichierEnregistrement(20)));
        QVERIFY(QFile::link(dehors, bureau::NomFichierEnregistrement(21)));
        FifoSurveillee fifo(bureau::NomFichierEnregistrement(22));
        QVERIFY(fifo.cree);

        QVERIFY(!bureau::EcrireFichierEnregistrement(20, bureau::EnregistrementConcordance(31)));
        // This second failed write for window 20 is the record the window keeps, as the read below
        // shows the version record and not the concordance record.
        QVERIFY(!bureau::EcrireIndexVersion(31, 20));
        QVERIFY(!bureau::AjouterGeometrie(21, QRect(1, 2, 3, 4)));
        QVERIFY(!bureau::AjouterGeometrie(22, QRect(1, 2, 3, 4)));
        QVERIFY(!bureau::EcrireFichierEnregistrement(22, bureau::EnregistrementConcordance(31)));
        // The window keeps the record it could not write; nothing is read
        // through the link or from the FIFO.
        QCOMPARE(bureau::LireFichierEnregistrement(20),
                 QByteArray("<fenetre>version</fenetre>\n<version>KJV</version>\n"));
        QCOMPARE(bureau::LireFichierEnregistrement(22), bureau::EnregistrementConcordance(31));
        // Deleting these records must leave the link and the FIFO in place; the checks below
        // confirm both still exist.
        bureau::SupprimerFichierEnregistrement(20);
        bureau::SupprimerFichierEnregistrement(22);
        QVERIFY(!fifo.Debloquee());

        QCOMPARE(::Lire(dehors), QByteArray("à garder"));
        QVERIFY(QFileInfo(bureau::NomFichierEnregistrement(20)).isSymLink());
        QVERIFY(QFileInfo(bureau::NomFichierEnregistrement(21)).isSymLink());
        QVERIFY(QFileInfo::exists(bureau::NomFichierEnregistrement(22)));
        // Removes the links themselves, not the outside file they point to.
        for (int n : {20, 21, 22})
            QFile::remove(bureau::NomFichierEnregistrement(n));
    }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::addColumn<QByteArray>("balise");
        QTest::addColumn<QByteArray>("valeur");
        const QByteArray chapitre("<fenetre>chapitre</fenetre>\n");
        // The value read is always the last occurrence of a tag. A value stops at its first '<',
        // but the tags after it are still found. Text length caps depend on the tag and the kind:
        // 63 bytes for url and for most references, and 1023 for a reference in a reference window
        // and for a navigation file.
        QTest::newRow("two tags") << chapitre + "<livre>43</livre>\n<chapitre>3</chapitre>\n"
                                  << QByteArray("chapitre") << QByteArray("3");
        QTest::newRow("no line feeds") << QByteArray("<fenetre>chapitre</fenetre><chapitre>3</chapitre><livre>43</livre>")
                                       << QByteArray("livre") << QByteArray("43");
        QTest::newRow("last wins") << chapitre + "<chapitre>3</chapitre>\n<chapitre>5</chapitre>\n"
                                   << QByteArray("chapitre") << QByteArray("5");
        QTest::newRow("value cut at <") << QByteArray("<fenetre>recherche</fenetre>\n<mot>a<b</mot>\n<option>2</option>\n")
                                        << QByteArray("mot") << QByteArray("a");
        QTest::newRow("tag after a cut value still read")
            << QByteArray("<fenetre>recherche</fenetre>\n<mot>a<b</mot>\n<option>2</option>\n")
            << QByteArray("option") << QByteArray("2");
        QTest::newRow("web address cut at 63")
            << QByteArray("<fenetre>web</fenetre>\n<url>") + QByteArray(80, 'u') + "</url>\n"
            << QByteArray("url") << QByteArray(63, 'u');
        QTest::newRow("reference kept to 1023")
            << QByteArray("<fenetre>reference</fenetre>\n<reference>") + QByteArray(1100, 'R') + "</reference>\n"
            << QByteArray("reference") << QByteArray(1023, 'R');
        QTest::newRow("reference of another kind cut at 63")
            << QByteArray("<fenetre>entree_commentaire</fenetre>\n<reference>") + QByteArray(100, 'R') + "</reference>\n"
            << QByteArray("reference") << QByteArray(63, 'R');
        // 31 two-byte characters and one byte fill 63 bytes: a long entry
        // name is cut before a character that does not fit whole.
        QTest::newRow("entry cut between characters")
            << QByteArray("<fenetre>glossaire_navigation</fenetre>\n<entree>x") + QByteArray(40, 'A').replace("A", "\xc3\xa9")
                   + "</entree>\n"
            << QByteArray("entree") << QByteArray("x") + QByteArray(31, 'A').replace("A", "\xc3\xa9");
        // 500 bytes is under the 1023 cap, so the path comes back whole.
        QTest::newRow("navigation path kept to 1023")
            << QByteArray("<fenetre>navigation</fenetre>\n<fichier>") + QByteArray(500, 'f') + "</fichier>\n"
            << QByteArray("fichier") << QByteArray(500, 'f');
    }
    void lecture()
    {
        QFETCH(QByteArray, enregistrement);
        QFETCH(QByteArray, balise);
        QFETCH(QByteArray, valeur);
        const bureau::ChampsEnregistrement c(enregistrement);
        QCOMPARE(c.texte(balise.constData()), valeur);
    }

    void defautsEtTagsInconnus()
    {
        // Tag names must match case exactly: <Chapitre> is not chapitre, so the default 1 is
        // returned. Missing version and geometry tags give 60 and the rectangle 1, 1, 800, 644.
        const bureau::ChampsEnregistrement c("<fenetre>chapitre</fenetre>\n<livre>43</livre>\n<Chapitre>3</Chapitre>\n");
        QCOMPARE(c.entier("chapitre", 1), 1);
        QCOMPARE(c.version("version"), 60);
        QCOMPARE(c.texte("filtre", "111111111"), QByteArray("111111111"));
        QCOMPARE(c.geometrie(), QRect(1, 1, 800, 644));
        // An unknown version name falls back to 60. An unknown commentaire value gives 0 even
        // though 2 is passed, while a missing dictionnaire tag gives the 1 passed in.
        const bureau::ChampsEnregistrement inconnus("<fenetre>1commentaire</fenetre>\n<version>XYZ</version>\n<commentaire>XYZ</commentaire>\n");
        QCOMPARE(inconnus.version("version"), 60);
        QCOMPARE(inconnus.commentaire("commentaire", 2), 0);
        QCOMPARE(inconnus.dictionnaire("dictionnaire", 1), 1);
    }

    void geometrieHostileBornee()
    {
        // Each number is clamped to the signed 16-bit range: 99999999999 gives 32767, -99999999999
        // gives -32768 and 2147483647 gives 32767. A negative height becomes 0.
        const bureau::ChampsEnregistrement c("<fenetre>chapitre</fenetre>\n<x>99999999999</x>\n<y>-99999999999</y>"
                                             "\n<width>2147483647</width>\n<height>-5</height>\n");
        const QRect g = c.geometrie();
        QCOMPARE(g.x(), 32767);
        QCOMPARE(g.y(), -32768);
        QCOMPARE(g.width(), 32767);
        QCOMPARE(g.height(), 0);
    }

    void genre_data()
    {
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::addColumn<QByteArray>("genre");
        QTest::addColumn<bool>("nul");
        // A kind is found only when the record starts with <fenetre>. The marker alone gives an
        // empty but non-null kind, and with no closing tag the rest of the text is the kind.
        // Anything else, such as a leading blank, gives null, and a kind longer than 63 bytes is
        // cut to 63.
        QTest::newRow("chapter") << QByteArray("<fenetre>chapitre</fenetre>\n") << QByteArray("chapitre") << false;
        QTest::newRow("marker alone") << QByteArray("<fenetre>") << QByteArray("") << false;
        QTest::newRow("no closing tag") << QByteArray("<fenetre>chapitre") << QByteArray("chapitre") << false;
        QTest::newRow("geometry only") << QByteArray("<x>1</x>\n<y>1</y>\n") << QByteArray() << true;
        QTest::newRow("empty") << QByteArray("") << QByteArray() << true;
        QTest::newRow("leading blank") << QByteArray(" <fenetre>chapitre</fenetre>") << QByteArray() << true;
        QTest::newRow("kind over 63 bytes") << QByteArray("<fenetre>") + QByteArray(70, 'k') + "</fenetre>"
                                            << QByteArray(63, 'k') << false;
    }
    void genre()
    {
        QFETCH(QByteArray, enregistrement);
        QFETCH(QByteArray, genre);
        QFETCH(bool, nul);
        const QByteArray g = bureau::GenreEnregistrement(enregistrement);
        // Null and empty must be told apart, so nullness is compared separately from the bytes.
        QCOMPARE(g.isNull(), nul);
        QCOMPARE(g, genre);
    }
};

// QTEST_GUILESS_MAIN runs these tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TestEnregistrements)
#include "tst_enregistrements.moc"
