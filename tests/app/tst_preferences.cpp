/*
 * Tests the reading and writing of prefs.xml in vm3Dir through the global selections and window
 * variables. initTestCase prepares a temporary tree once, and init resets the globals and removes
 * the file before each test. A test then sets globals or writes a file, calls
 * SauvegarderPreferences or LirePreferences, and compares globals or bytes. The cases cover the
 * defaults, the exact layout of the written file, a round trip, the parsing and clamping of read
 * values, the refusal of links, FIFOs, folders and full disks with the reason given, and the
 * replacement of presets naming modules that are not installed.
 */
#include "app/preferences.h"
#include "model/catalogues.h"
#include "modules/compilateur.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

class TestPreferences : public QObject
{
    Q_OBJECT

    QTemporaryDir racine;

    // Built on each call, so it follows whatever folder vm3Dir names at that moment.
    QString Chemin() const { return vm3Dir + "/prefs.xml"; }

private slots:
    void initTestCase()
    {
        // Stops the run early if the temporary folder could not be made, since every path below
        // lies under it.
        QVERIFY(racine.isValid());
        QVERIFY(PreparerDossiers(racine.path()));
    }

    void init()
    {
        // Globals are reset before the file is removed, so each test starts from the defaults that
        // sansFichierRienNeChange checks: theme 3, version 60, filter of nine 1s.
        ReinitialiserGlobales();
        // On the first test no file exists yet; the false this returns is ignored.
        QFile::remove(Chemin());
    }

    void sansFichierRienNeChange()
    {
        LirePreferences();
        QCOMPARE(selections.selectedTheme, 3);
        QCOMPARE(selections.selectedVersion, 60);
        QCOMPARE(selections.selectedFiltre, QString("111111111"));
        // An empty file is read like a missing one and leaves the defaults in place.
        QVERIFY(Ecrire(Chemin(), ""));
        LirePreferences();
        QCOMPARE(selections.selectedPolice, 11);
        // Lines made only of comments carry no tag, so nothing is set.
        QVERIFY(Ecrire(Chemin(), "// feuille de styles\n// rien d'autre\n"));
        LirePreferences();
        QCOMPARE(selections.selectedTaille, 7);
    }

    void fichierDe58Lignes()
    {
        QVERIFY(SauvegarderPreferences());
        const QByteArray contenu = Lire(Chemin());
        // 57 line feeds and none at the end give 58 lines, numbered 0 to 57 below.
        QCOMPARE(contenu.count('\n'), 57);
        QVERIFY(!contenu.endsWith('\n'));
        const QList<QByteArray> lignes = contenu.split('\n');
        QCOMPARE(lignes.size(), 58);
        QCOMPARE(lignes.at(0), QByteArray("// mode d'affichage"));
        // Version 60 is written by its abbreviation, LSG, not by its number.
        QCOMPARE(lignes.at(7), QByteArray("<version>LSG</version>"));
        // The literal is split after each hex escape so the escape does not swallow the letters
        // that follow, which are hex digits too.
        QCOMPARE(lignes.at(22), QByteArray("// r\xc3\xa9" "f\xc3\xa9" "rence biblique"));
        QCOMPARE(lignes.at(25), QByteArray("<filtre>111111111</filtre>"));
        QCOMPARE(lignes.at(39), QByteArray("<dictionnaire>NDB</dictionnaire>"));
        // The default dictionary entry starts with a space, and the space is written as it is.
        QCOMPARE(lignes.at(41), QByteArray("<entree_dictionnaire> A-Z</entree_dictionnaire>"));
        QCOMPARE(lignes.at(53), QByteArray("// dimensions de la fen\xc3\xaa" "tre principale"));
        // The last line is the window height, 0 after the reset.
        QCOMPARE(lignes.at(57), QByteArray("<hauteur>0</hauteur>"));
        // Written beside the old file and renamed over it: nothing else stays.
        QCOMPARE(QDir(vm3Dir).entryList(QDir::Files), QStringList{"prefs.xml"});
    }

    void allerRetour()
    {
        // Every saved global gets a value other than its default, so a field lost on either side
        // shows up as a difference.
        mode_affichage = 4; selections.selectedTheme = 17; selections.selectedPolice = 2; selections.selectedTaille = 1;
        selections.selectedVersion = 31; selections.selectedVersion2 = 1; selections.selectedVersion3 = 83; selections.selectedVersion4 = 62;
        selections.selectedCommentaire = 1; selections.selectedCommentaire2 = 29;
        selections.selectedLivre = 74; selections.selectedChapitre = 22; selections.selectedChapitre2 = 3;
        selections.selectedVerset = 21; selections.selectedVerset2 = 4;
        // Non-ASCII text checks that UTF-8 survives the write and the read.
        selections.selectedReference = QString::fromUtf8("ÉSA53.1-12");
        selections.selectedFiltre = "101010101";
        flag_interlineaire = true;
        selections.selectedMot = QString::fromUtf8("grâce et paix");
        selections.selectedVersionRecherche = 12;
        selections.selectedOption = 5; selections.selectedGamme = 14; selections.selectedAffichage = 2; Histogramme = 1;
        selections.selectedMotLivre = "amour"; selections.selectedOptionLivre = 3;
        selections.selectedDictionnaire = 18; selections.selectedRepertoireDictionnaire = "B";
        selections.selectedEntreeDictionnaire = QString::fromUtf8("Béthel");
        selections.selectedCommentaireCommentaire = 3; selections.selectedReferenceCommentaire = "JHN3.16";
        selections.selectedLivreNote = 19; selections.selectedChapitreNote = 23; selections.selectedVersetNote = 1;
        selections.selectedLivreNoteHTML = 43; selections.selectedChapitreNoteHTML = 3; selections.selectedVersetNoteHTML = 16;
        // A negative x is kept on reading, unlike a negative y; see the x and y rows of lecture.
        x_fenetre = -30; y_fenetre = 15; largeur_fenetre = 1200; hauteur_fenetre = 700;
        QVERIFY(SauvegarderPreferences());
        const QByteArray premier = Lire(Chemin());

        // Reset between the save and the read, so each value compared below can only come from the
        // file.
        ReinitialiserGlobales();
        LirePreferences();
        QCOMPARE(mode_affichage, 4);
        QCOMPARE(selections.selectedTheme, 17);
        QCOMPARE(selections.selectedPolice, 2);
        QCOMPARE(selections.selectedTaille, 1);
        QCOMPARE(selections.selectedVersion, 31);
        QCOMPARE(selections.selectedVersion2, 1);
        QCOMPARE(selections.selectedVersion3, 83);
        QCOMPARE(selections.selectedVersion4, 62);
        QCOMPARE(selections.selectedCommentaire, 1);
        QCOMPARE(selections.selectedCommentaire2, 29);
        QCOMPARE(selections.selectedReference, QString::fromUtf8("ÉSA53.1-12"));
        QCOMPARE(selections.selectedFiltre, QString("101010101"));
        QVERIFY(flag_interlineaire);
        QCOMPARE(selections.selectedMot, QString::fromUtf8("grâce et paix"));
        QCOMPARE(selections.selectedVersionRecherche, 12);
        QCOMPARE(selections.selectedDictionnaire, 18);
        QCOMPARE(selections.selectedEntreeDictionnaire, QString::fromUtf8("Béthel"));
        QCOMPARE(selections.selectedCommentaireCommentaire, 3);
        QCOMPARE(selections.selectedReferenceCommentaire, QString("JHN3.16"));
        QCOMPARE(selections.selectedVersetNoteHTML, 16);
        QCOMPARE(x_fenetre, -30);
        QCOMPARE(hauteur_fenetre, 700);
        // Written again, the file is the same byte for byte.
        QVERIFY(SauvegarderPreferences());
        // Equal bytes mean that reading followed by writing changes no field.
        QCOMPARE(Lire(Chemin()), premier);
    }

    void toutesLesVersionsRevientEn60()
    {
        // 0 stands for the search over all versions.
        selections.selectedVersionRecherche = 0;
        QVERIFY(SauvegarderPreferences());
        // It is written as an empty tag, and an empty version tag reads back as 60, so the choice
        // does not survive a save followed by a read.
        QVERIFY(Lire(Chemin()).contains("<version_recherche></version_recherche>\n"));
        LirePreferences();
        QCOMPARE(selections.selectedVersionRecherche, 60);
    }

    // A full disk at exit: the file of the last run stays whole, and the
    // next start comes back on its values rather than on the defaults.
    void disquePleinGardeLesAnciennes()
    {
        // Theme 9 is saved first so that a later failed save can be told apart from the default
        // theme 3.
        selections.selectedTheme = 9;
        QVERIFY(SauvegarderPreferences());
        const QByteArray avant = Lire(Chemin());
        // The file must exceed the 500-byte limit below, so the second save cannot fit.
        QVERIFY(avant.size() > 1000);
        selections.selectedTheme = 12;
        bool ecrit = true;
        {
            // Scoped so the limit ends with the block, before the file is read back.
            LimiteTailleFichiers plein(500);
            QVERIFY(plein.active);
            ecrit = SauvegarderPreferences();
        }
        QVERIFY(!ecrit);
        // The old bytes are all still there, so the failed save never wrote into the file in
        // place.
        QCOMPARE(Lire(Chemin()), avant);
        ReinitialiserGlobales();
        LirePreferences();
        QCOMPARE(selections.selectedTheme, 9);
    }

    // A link in place of the file: the program neither reads its target
    // nor writes through it, and the link stays.
    void lienRefuse()
    {
        const QString dehors = racine.path() + "/dehors.xml";
        QVERIFY(Ecrire(dehors, "<theme>9</theme>"));
        // Chemin becomes a link to a file outside vm3Dir that sets theme 9.
        QVERIFY(QFile::link(dehors, Chemin()));
        LirePreferences();
        // Theme stays at the default 3, so the target of the link was not read.
        QCOMPARE(selections.selectedTheme, 3);
        QVERIFY(!SauvegarderPreferences());
        // The target keeps its bytes, so nothing was written through the link.
        QCOMPARE(Lire(dehors), QByteArray("<theme>9</theme>"));
        QVERIFY(QFileInfo(Chemin()).isSymLink());
    }

    // A FIFO in place of the file hung the start: it is neither opened
    // nor replaced.
    void fifoNeBloquePas()
    {
        FifoSurveillee fifo(Chemin());
        QVERIFY(fifo.cree);
        LirePreferences();
        QVERIFY(!SauvegarderPreferences());
        QVERIFY(!fifo.Debloquee());
        QCOMPARE(selections.selectedTheme, 3);
        // The name still exists but is still not a regular file, so the save did not replace the
        // FIFO.
        QVERIFY(!QFileInfo(Chemin()).isFile());
        QVERIFY(QFileInfo::exists(Chemin()));
    }

    // Preferences that cannot be written are not lost without a word: the
    // write says which file and why, for the message the user is given.
    void ecritureImpossibleDite_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        // A FIFO and a folder give the same reason; only a link has a reason of its own.
        QTest::newRow("fifo") << "fifo" << "ce n'est pas un fichier ordinaire";
        QTest::newRow("dossier") << "dossier" << "ce n'est pas un fichier ordinaire";
        QTest::newRow("lien") << "lien" << "un lien symbolique est à sa place, qui n'est pas suivi";
        QTest::newRow("disque plein") << "limite" << "la taille permise aux fichiers est dépassée";
        QTest::newRow("vm3 en lecture seule") << "lecture seule" << "son dossier est protégé en écriture";
    }
    void ecritureImpossibleDite()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        // The superuser ignores the permission bits, so the save would succeed and the row would
        // fail.
        if (cas == "lecture seule" && ::geteuid() == 0)
            QSKIP("the superuser writes in a read-only folder");
        // Held for the whole row, so the FIFO exists while the save runs.
        std::unique_ptr<FifoSurveillee> fifo;
        if (cas == "fifo")
            fifo = std::make_unique<FifoSurveillee>(Chemin());
        else if (cas == "dossier")
            QVERIFY(QDir().mkpath(Chemin()));
        else if (cas == "lien")
            QVERIFY(QFile::link(racine.path() + "/dehors.xml", Chemin()));
        else if (cas == "lecture seule")
            QVERIFY(QFile::setPermissions(vm3Dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QString probleme;
        bool ecrit = true;
        {
            // Every row but limite passes RLIM_INFINITY, which leaves the size unlimited, so every
            // row can check active the same way.
            LimiteTailleFichiers limite(cas == "limite" ? 500 : RLIM_INFINITY);
            QVERIFY(limite.active);
            ecrit = SauvegarderPreferences(&probleme);
        }
        // Write permission is given back before the checks that follow, so the read-only row does
        // not leave vm3Dir unwritable for later tests.
        QFile::setPermissions(vm3Dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The folder and the link are removed here, since init only removes a file with
        // QFile::remove.
        if (cas == "dossier")
            QVERIFY(QDir().rmdir(Chemin()));
        else if (cas == "lien")
            QVERIFY(QFile::remove(Chemin()));
        QVERIFY(!ecrit);
        // The expected text is the cleaned path between French quotes, a colon and the reason, as
        // in « …/prefs.xml » : son dossier est protégé en écriture.
        const QString attendu = QString("« %1 » : %2").arg(QDir::cleanPath(Chemin()), raison);
        QCOMPARE(probleme, attendu);
        // The user message begins with the upper-case title and a <br>, then the problem with its
        // HTML characters escaped.
        QVERIFY(MessagePreferencesNonEnregistrees(probleme)
                    .startsWith("LES PRÉFÉRENCES N'ONT PAS PU ÊTRE ENREGISTRÉES !<br>" + attendu.toHtmlEscaped()));
    }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("globale");
        QTest::addColumn<QString>("attendue");
        // Read numbers are held to ranges: theme 1 to 17, font at least 1, size at most 12, mode 1
        // to 4, y at least 0; x is only held to the int range, and the book is not checked at all.
        QTest::newRow("theme 0") << QByteArray("<theme>0</theme>") << "theme" << "1";
        QTest::newRow("theme 99") << QByteArray("<theme>99</theme>") << "theme" << "17";
        QTest::newRow("theme without digits") << QByteArray("<theme>abc</theme>") << "theme" << "1";
        // Leading blanks and a + sign are skipped, and the number stops at the first non-digit, so
        // "  +12xyz" gives 12.
        QTest::newRow("theme with blanks and sign") << QByteArray("<theme>  +12xyz</theme>") << "theme" << "12";
        QTest::newRow("size 13") << QByteArray("<taille>13</taille>") << "taille" << "12";
        QTest::newRow("font -4") << QByteArray("<police>-4</police>") << "police" << "1";
        QTest::newRow("mode 0") << QByteArray("<mode_affichage>0</mode_affichage>") << "mode" << "1";
        QTest::newRow("mode 9") << QByteArray("<mode_affichage>9</mode_affichage>") << "mode" << "4";
        // A value past the int range still ends at the top of the theme range, 17.
        QTest::newRow("huge theme") << QByteArray("<theme>99999999999999999999</theme>") << "theme" << "17";
        QTest::newRow("y -30") << QByteArray("<y>-30</y>") << "y" << "0";
        QTest::newRow("x -30") << QByteArray("<x>-30</x>") << "x" << "-30";
        // 99999999999 is held at the largest int, 2147483647.
        QTest::newRow("huge x held") << QByteArray("<x>99999999999</x>") << "x" << "2147483647";
        QTest::newRow("book 500 unchanged") << QByteArray("<livre>500</livre>") << "livre" << "500";
        QTest::newRow("book 0 unchanged") << QByteArray("<livre>0</livre>") << "livre" << "0";
        // Versions are looked up by exact abbreviation: an unknown, empty or lower-case one gives
        // 60, while KJV gives 31.
        QTest::newRow("unknown version") << QByteArray("<version>XYZ</version>") << "version" << "60";
        QTest::newRow("empty version") << QByteArray("<version></version>") << "version" << "60";
        QTest::newRow("version KJV") << QByteArray("<version>KJV</version>") << "version" << "31";
        QTest::newRow("version case-sensitive") << QByteArray("<version>kjv</version>") << "version" << "60";
        // An unknown commentary falls back to 9 and an unknown dictionary to 2.
        QTest::newRow("unknown commentary") << QByteArray("<commentaire>XYZ</commentaire>") << "commentaire" << "9";
        QTest::newRow("commentary CAL") << QByteArray("<commentaire>CAL</commentaire>") << "commentaire" << "3";
        QTest::newRow("unknown dictionary") << QByteArray("<dictionnaire>?</dictionnaire>") << "dictionnaire" << "2";
        QTest::newRow("interlinear 5") << QByteArray("<interlineaire>5</interlineaire>") << "interlineaire" << "1";
        // A key may appear twice; the later value replaces the earlier one.
        QTest::newRow("last key wins") << QByteArray("<theme>4</theme>\n<theme>8</theme>") << "theme" << "8";
        QTest::newRow("any order") << QByteArray("<taille>2</taille><theme>6</theme>") << "theme" << "6";
        QTest::newRow("capital key ignored") << QByteArray("<Theme>8</Theme>") << "theme" << "3";
        // A value ends at the first <, so "a<b" gives "a".
        QTest::newRow("value cut at <") << QByteArray("<mot>a<b</mot>") << "mot" << "a";
        // After a value with no closing tag, the tag that follows is not read as a key, so theme
        // stays 3.
        QTest::newRow("next tag after value not read")
            << QByteArray("<taille>2<theme>6</theme>") << "theme" << "3";
        // A value with no closing tag runs to the end of the file.
        QTest::newRow("value to the end of file") << QByteArray("<mot>fin du fichier") << "mot" << "fin du fichier";
        // Ending on "<largeur" without its > leaves largeur at 0, even though 900 came before it.
        QTest::newRow("key cut before >") << QByteArray("<largeur>900</largeur><largeur") << "largeur" << "0";
        QTest::newRow("no line feed at the end") << QByteArray("<hauteur>700</hauteur>") << "hauteur" << "700";
        // The filter keeps only as many characters as its field holds: 16 digits give the first
        // 11.
        QTest::newRow("long filter cut to its field")
            << QByteArray("<filtre>1111111110000000</filtre>") << "filtre" << "11111111100";
        // Of the 40 r's, 31 are kept.
        QTest::newRow("long folder cut to its field")
            << QByteArray("<repertoire_dictionnaire>") + QByteArray(40, 'r') + "</repertoire_dictionnaire>"
            << "repertoire" << QString(31, 'r');
        // The 30 a's fit, but the two-byte character after them would pass the field's limit, so
        // it is dropped whole rather than cut in half.
        QTest::newRow("no split UTF-8 character")
            << QByteArray("<reference_commentaire>") + QByteArray(30, 'a') + "\xc3\xa9" + "</reference_commentaire>"
            << "reference_commentaire" << QString(30, 'a');
        // Of the 300 m's, 255 are kept.
        QTest::newRow("words cut at 255 bytes")
            << QByteArray("<mot>") + QByteArray(300, 'm') + "</mot>" << "mot" << QString(255, 'm');
        // A tag name longer than 63 bytes is ignored rather than cut, so theme stays 3.
        QTest::newRow("tag longer than 63 bytes")
            << QByteArray("<theme") + QByteArray(70, 'e') + ">8</theme>" << "theme" << "3";
    }
    void lecture()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, globale);
        QFETCH(QString, attendue);
        QVERIFY(Ecrire(Chemin(), fichier));
        LirePreferences();
        // Globals are turned into strings by name so that one comparison serves every row; the
        // interlinear flag becomes 0 or 1.
        const QHash<QString, QString> valeurs = {
            {"theme", QString::number(selections.selectedTheme)},
            {"police", QString::number(selections.selectedPolice)},
            {"taille", QString::number(selections.selectedTaille)},
            {"mode", QString::number(mode_affichage)},
            {"x", QString::number(x_fenetre)},
            {"y", QString::number(y_fenetre)},
            {"largeur", QString::number(largeur_fenetre)},
            {"hauteur", QString::number(hauteur_fenetre)},
            {"livre", QString::number(selections.selectedLivre)},
            {"version", QString::number(selections.selectedVersion)},
            {"commentaire", QString::number(selections.selectedCommentaire)},
            {"dictionnaire", QString::number(selections.selectedDictionnaire)},
            {"interlineaire", QString::number(flag_interlineaire ? 1 : 0)},
            {"mot", selections.selectedMot},
            {"filtre", selections.selectedFiltre},
            {"repertoire", selections.selectedRepertoireDictionnaire},
            {"reference_commentaire", selections.selectedReferenceCommentaire},
        };
        QCOMPARE(valeurs.value(globale), attendue);
    }

    // Presets that name a module which is not installed give way to the
    // first installed module of their kind, on a resources folder of their
    // own holding only the modules of the row.
    void modulesAbsents_data()
    {
        QTest::addColumn<QList<int>>("versions");
        QTest::addColumn<QList<int>>("commentaires");
        QTest::addColumn<QList<int>>("dictionnaires");
        QTest::addColumn<int>("recherche");           // the search version before
        // Versions 2 to 4, the search version, the three commentaries, the
        // dictionary, its folder and entry, after.
        QTest::addColumn<QList<int>>("modules");
        QTest::addColumn<QStringList>("entree");
        // Looked up by abbreviation through the catalogue, since the expected entry depends on
        // this dictionary.
        const int nav = data::NumeroDictionnaire("NAV");
        // With versions 20, 24, 31 and 35 installed, versions 2 to 4 and the search version 60 all
        // fall to 20, the first of them; the three commentaries fall to 26, and the dictionary to
        // NAV with folder A and entry ABBA.
        QTest::newRow("fresh start on the samples")
            << QList<int>{20, 24, 31, 35} << QList<int>{26} << QList<int>{nav} << 60
            << QList<int>{20, 20, 20, 20, 26, 26, 26, nav} << QStringList{"A", "ABBA"};
        QTest::newRow("installed presets stay")
            << QList<int>{6, 12, 29, 60} << QList<int>{9, 11} << QList<int>{2} << 60
            << QList<int>{29, 12, 6, 60, 9, 11, 9, 2} << QStringList{"A", " A-Z"};
        // Commentary 26 gives way to 11, the one installed, and the search version 35 is
        // installed, so it stays.
        QTest::newRow("some installed, some not")
            << QList<int>{12, 35} << QList<int>{11, 26} << QList<int>{2, nav} << 35
            << QList<int>{12, 12, 12, 35, 11, 11, 11, 2} << QStringList{"A", " A-Z"};
        // The search version 0 stays 0 while versions 2 to 4 fall to 35; with no commentary or
        // dictionary installed, those presets stay.
        QTest::newRow("all versions stays all versions")
            << QList<int>{35} << QList<int>{} << QList<int>{} << 0
            << QList<int>{35, 35, 35, 0, 9, 11, 9, 2} << QStringList{"A", " A-Z"};
        QTest::newRow("nothing installed: nothing changes")
            << QList<int>{} << QList<int>{} << QList<int>{} << 60
            << QList<int>{29, 12, 6, 60, 9, 11, 9, 2} << QStringList{"A", " A-Z"};
    }
    void modulesAbsents()
    {
        QFETCH(QList<int>, versions);
        QFETCH(QList<int>, commentaires);
        QFETCH(QList<int>, dictionnaires);
        QFETCH(int, recherche);
        QFETCH(QList<int>, modules);
        QFETCH(QStringList, entree);
        // Each row gets a fresh tree holding only its own modules.
        QTemporaryDir dossier;
        QVERIFY(PreparerDossiers(dossier.path(), {"bibles", "commentaires", "dictionnaires"}));
        // A file of one byte under the version's name is enough for that version to count as
        // installed.
        for (int v : versions)
            QVERIFY(Ecrire(data::NomFichierVersion(v), "x"));
        for (int c : commentaires)
            QVERIFY(Ecrire(data::NomFichierCommentaire(c), "x"));
        const QString source = QStringLiteral(FIXTURES_DIR "/modules/dictionnaire");
        QStringList fichiers;
        // Dictionaries are compiled from the fixture folder into each dictionary file, and the
        // compilation must return 0.
        outils::ListeFichiersCompilation(source, fichiers);
        for (int d : dictionnaires)
            QCOMPARE(outils::Compilation(3, false, data::NomFichierDictionnaire(d), source, fichiers), 0);
        selections.selectedVersionRecherche = recherche;

        // Runs after the modules are in place, so it sees exactly the installed set of the row.
        RamenerSelectionsInstallees();
        const QList<int> apres = {selections.selectedVersion2, selections.selectedVersion3,
                                  selections.selectedVersion4, selections.selectedVersionRecherche,
                                  selections.selectedCommentaire, selections.selectedCommentaire2,
                                  selections.selectedCommentaireCommentaire, selections.selectedDictionnaire};
        QCOMPARE(apres, modules);
        QCOMPARE((QStringList{selections.selectedRepertoireDictionnaire, selections.selectedEntreeDictionnaire}),
                 entree);
        // Points the folders back at the tree under racine before this row's temporary tree is
        // deleted.
        InitialiserDossiers(racine.path() + "/bin");
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
