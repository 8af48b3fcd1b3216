/*
 * Drives the vmdev compile, read and unpack commands on real files and checks what lands on disk,
 * on stdout and on stderr. A round trip compiles a fixture folder, compares the container byte for
 * byte with a stored one, reads an entry back and unpacks it. The other slots build small source
 * folders in a QTemporaryDir with Ecrire and check that the compiler refuses, or warns about,
 * files the readers would mishandle, and that a failed write leaves the file it was to replace
 * untouched. Exit 0 is success, 1 a failure with a message on stderr, 2 a usage error.
 */
#include "dossiers_test.h"
#include "vmdev_test.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Root of the module fixtures, holding the exemples/bible source folder and the container
// exemple_bible.xml compiled from it.
const QString fixtures = QStringLiteral(FIXTURES_DIR "/modules");

} // namespace

class TestVmdevModules : public QObject
{
    Q_OBJECT
private slots:
    void compilerLireDecompiler()
    {
        QTemporaryDir d;
        // The container goes into a throwaway folder removed with d at the end of the slot.
        const QString conteneur = d.path() + "/b.xml";
        // A trailing separator on the folder changes no entry name.
        const Sortie c = LancerVmdev({"compile", fixtures + "/exemples/bible/", conteneur, "1", "--index"});
        // The first log line names the archive type chosen by argument "1"; with "--index" the log
        // lists each stored entry numbered from 1.
        QCOMPARE(c.code, 0);
        QVERIFY(c.sortie.startsWith("Type d'archive : Bible\n"));
        QVERIFY(c.sortie.contains("\n1. GEN/001.html"));
        // Byte equality with the stored container pins down the whole written format, not only the
        // entries it holds.
        QCOMPARE(Lire(conteneur), Lire(fixtures + "/exemple_bible.xml"));

        const Sortie r = LancerVmdev({"read", conteneur, "GEN/001.html"});
        QCOMPARE(r.code, 0);
        // read prints the entry's raw bytes, which must equal the source file.
        QCOMPARE(r.sortie, Lire(fixtures + "/exemples/bible/GEN/001.html"));

        const Sortie u = LancerVmdev({"unpack", conteneur, d.path() + "/o"});
        QCOMPARE(u.code, 0);
        // unpack ends its log with the count of files written, 1 here, and the unpacked file must
        // equal what read printed.
        QVERIFY(u.sortie.endsWith("Nombre de fichiers décompilés : 1\n"));
        QCOMPARE(Lire(d.path() + "/o/GEN/001.html"), r.sortie);
    }

    // A file-size limit (as a full disk): the compiler keeps the container
    // it was to replace, the unpacker keeps the file it could not rewrite
    // and does not count it, and both exit 1.
    void ecritureImpossible_data()
    {
        // Each row gives the command, run from inside the temporary folder with relative paths,
        // and the file whose bytes must survive the failed write.
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("garde");
        QTest::newRow("compile") << "compile m c.xml 1" << "c.xml";
        QTest::newRow("unpack") << "unpack grand.xml o" << "o/GEN/002.html";
    }
    void ecritureImpossible()
    {
        QFETCH(QString, commande);
        QFETCH(QString, garde);
        QTemporaryDir tmp;
        const QString d = tmp.path();
        // Eight chapter files of about 900 bytes each, with chapter 2 at 6000 bytes as the one
        // large file, so writing it or a container holding it runs past the size limit set below.
        for (int c = 1; c <= 8; ++c) {
            const QByteArray texte = "<c v=\"1\"/>" + QByteArray(c == 2 ? 6000 : 900, 'a' + char(c)) + "\n";
            QVERIFY(Ecrire(d + "/m/GEN/00" + QString::number(c) + ".html", texte));
        }
        // The large container is compiled first with no limit, so the unpack row has an input.
        QCOMPARE(LancerVmdev({"compile", d + "/m", d + "/grand.xml", "1"}).code, 0);
        // Old contents are put in place so the test can check that they survive.
        QVERIFY(Ecrire(d + "/c.xml", "ancien conteneur"));
        QVERIFY(Ecrire(d + "/o/GEN/002.html", "ancien chapitre"));
        const QByteArray avant = Lire(d + "/" + garde);

        // Running through sh lets ulimit -f 4 cap the size of each file the driver writes, so
        // writes past it fail; exec keeps the exit status vmdev's own.
        const Sortie e = LancerVmdev({"-c", "cd '" + d + "' && ulimit -f 4 && exec '" BUNDLE_BIN_DIR
                                      "/vmdev' " + commande}, "sh");
        QCOMPARE(e.code, 1);
        QCOMPARE(Lire(d + "/" + garde), avant);
        // The unpack log must not claim all 8 files, since the chapter it could not rewrite is not
        // counted.
        QVERIFY2(!e.sortie.contains("décompilés : 8"), e.sortie.constData());
        // The failure must be reported, either on stderr or as a "PROBLÈME" line in the log on
        // stdout.
        QVERIFY2(!e.erreur.isEmpty() || e.sortie.contains("PROBLÈME"), e.sortie.constData());
    }

    // Two files that the readers would take for one entry: the folder is
    // not compiled, the message goes to stderr and no container is made.
    void nomsConfondus()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/m/index.html", "<p>i</p>"));
        // The two names differ only after "<", where the refusal row below says reading of names
        // stops, so both would read back as one entry.
        QVERIFY(Ecrire(d + "/m/notes <1>.html", "<p>1</p>"));
        QVERIFY(Ecrire(d + "/m/notes <2>.html", "<p>2</p>"));
        const Sortie s = LancerVmdev({"compile", d + "/m", d + "/c.xml", "3"});
        QCOMPARE(s.code, 1);
        QCOMPARE(s.erreur, QString::fromUtf8("PROBLÈME DE NOM : LES FICHIERS « notes <1>.html » ET « notes <2>.html » "
                                             "SERAIENT CONFONDUS DANS L'ARCHIVE !"));
        // The refusal comes before any write: no container file exists afterwards.
        QVERIFY(!QFile::exists(d + "/c.xml"));
    }

    // Files that no window will show, one stored and one left out: the
    // folder compiles at exit 0, the log on stdout names each before the
    // outcome, as the dialog's does, and its warning lines go to stderr.
    void avertissements()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/m/index.html", "<p>i</p>"));
        // NOM is no book code, so this chapter is stored with a warning; ROM/011.HTML has an
        // upper-case extension and is left out, so the log lists only index.html and NOM/001.html.
        QVERIFY(Ecrire(d + "/m/NOM/001.html", "<p><v/>x</p>"));
        QVERIFY(Ecrire(d + "/m/ROM/011.HTML", "<p><v/>x</p>"));
        const Sortie s = LancerVmdev({"compile", d + "/m", d + "/c.xml", "1", "--index"});
        QCOMPARE(s.code, 0);
        const QString lignes = QString::fromUtf8(
            "AVERTISSEMENT : AUCUNE FENÊTRE NE MONTRERA LE FICHIER « NOM/001.html » : LE DOSSIER « NOM » N'EST LE CODE "
            "D'AUCUN LIVRE ; NOMMEZ-LE « NUM/001.html » S'IL CONTIENT Nombres 1 !\n"
            "AVERTISSEMENT : LE FICHIER « ROM/011.HTML » EST LAISSÉ HORS DE L'ARCHIVE, CAR SON EXTENSION « .HTML » "
            "N'EST PAS EN MINUSCULES : AUCUNE FENÊTRE NE MONTRERA CE CHAPITRE ; NOMMEZ-LE « ROM/011.html » "
            "(Romains 11) !");
        // stderr holds exactly the two warning lines, in this order, joined by one newline and
        // with no trailing one.
        QCOMPARE(s.erreur, lignes);
        // In the stdout log the same lines sit between blank lines, before the list of stored
        // files.
        QVERIFY2(s.sortie.contains(("\n\n" + lignes + "\n\nLes fichiers suivants ont été incorporés dans l'archive "
                                    ":\n\n1. index.html\n2. NOM/001.html\n")
                                       .toUtf8()),
                 s.sortie.constData());
        QVERIFY(QFile::exists(d + "/c.xml"));

        // Sound sources: nothing on stderr.
        const Sortie b = LancerVmdev({"compile", fixtures + "/exemples/bible", d + "/b.xml", "1", "--index"});
        // The fixture folder compiles with nothing on stderr, so warnings appear only for files
        // like those above.
        QCOMPARE(b.code, 0);
        QCOMPARE(b.erreur, QString());
    }

    // A file that the readers would refuse or never find, list or show:
    // the folder is not compiled, the log's line saying what to do goes to
    // stderr with exit 1, and the container in place stays.
    void compilationRefusee_data()
    {
        // Each row gives the archive type argument, the offending file's path under m, its bytes
        // and the exact stderr line expected.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("chapter mark") << "1" << "PSA/010.html"
                                      << QByteArray("<p><v/><span class=\"cn\">9</span> Pourquoi ?</p>")
                                      << "PROBLÈME DE CONTENU : LE CHAPITRE « PSA/010.html » PORTE LA MARQUE DU "
                                         "CHAPITRE 9 : IL SERAIT LU COMME UN CHAPITRE ENDOMMAGÉ ; ÉCRIVEZ LE NUMÉRO DE "
                                         "L'ÉDITION SOUS UNE FORME QUI N'EST PAS UN NOMBRE SEUL, « 9 (10) », OU "
                                         "RETIREZ LA MARQUE !";
        // The explicit length 9 keeps the NUL byte and what follows it in the QByteArray; counting
        // from 0, "<p>a" fills offsets 0 to 3, so the NUL sits at offset 4, as the message
        // reports.
        QTest::newRow("NUL byte") << "4" << "001.html" << QByteArray("<p>a\0b</p>", 9)
                                  << "PROBLÈME DE CONTENU : LE FICHIER « 001.html » CONTIENT UN OCTET NUL (À L'ADRESSE "
                                     "4) : IL SERAIT LU COMME UN FICHIER ENDOMMAGÉ ; RETIREZ CET OCTET !";
        // The explicit length 8 keeps the embedded zero bytes that a plain string literal would
        // cut short.
        QTest::newRow("UTF-16") << "2" << "GEN/001.html" << QByteArray("\xFF\xFE<\0p\0>\0", 8)
                                << "PROBLÈME DE CONTENU : LE FICHIER « GEN/001.html » EST ENREGISTRÉ EN UTF-16 : IL "
                                   "SERAIT LU COMME UN FICHIER ENDOMMAGÉ ; ENREGISTREZ-LE EN UTF-8 !";
        QTest::newRow("'<' in a name") << "3" << "A/AARON <bis>.html" << QByteArray("<p>Aaron</p>")
                                       << "PROBLÈME DE NOM : LE NOM DU FICHIER « A/AARON <bis>.html » CONTIENT « < », "
                                          "OÙ LA LECTURE DES NOMS S'ARRÊTE : LE FICHIER SERAIT ILLISIBLE ; RETIREZ "
                                          "« < » DU NOM !";
        // 250 + 1 + 250 + 1 + 10 bytes for "xxxxx.html" make 512, one more than the 511 that name
        // reading takes.
        QTest::newRow("name of 512 bytes")
            << "4" << QString(250, 'a') + "/" + QString(250, 'b') + "/xxxxx.html" << QByteArray("<p>x</p>")
            << "PROBLÈME DE NOM : LE NOM DU FICHIER « " + QString(250, 'a') + "/" + QString(250, 'b')
                + "/xxxxx.html » COMPTE 512 OCTETS, ET LA LECTURE DES NOMS S'ARRÊTE AU 511E : LE FICHIER SERAIT ILLISIBLE ; "
                  "RACCOURCISSEZ SON CHEMIN À 511 OCTETS AU PLUS !";
        // "É" takes two bytes in UTF-8, and the dictionary lists only articles under folders whose
        // letter takes one.
        QTest::newRow("article under É") << "3" << "É/Écriture.html" << QByteArray("<p>Écriture</p>")
                                         << "PROBLÈME DE NOM : L'ARTICLE « É/Écriture.html » EST DANS UN DOSSIER DONT "
                                            "LA LETTRE TIENT SUR 2 OCTETS : LE DICTIONNAIRE NE LISTE QUE LES ARTICLES "
                                            "DES DOSSIERS D'UN OCTET ; PLACEZ-LE SOUS E/ !";
        // Malachi counts 3 chapters in the program's numbering, so a chapter file numbered 004 is
        // refused.
        QTest::newRow("chapter beyond the book") << "1" << "MAL/004.html" << QByteArray("<p><v/>x</p>")
                                                 << "PROBLÈME DE NOM : LE CHAPITRE « MAL/004.html » DÉPASSE LE LIVRE "
                                                    "« Malachie », QUI COMPTE 3 CHAPITRES DANS LA NUMÉROTATION DU "
                                                    "PROGRAMME : AUCUNE FENÊTRE NE LE MONTRERAIT ; PLACEZ SES VERSETS "
                                                    "DANS LES CHAPITRES DU LIVRE !";
        // Four chapter marks, 1 to 4, in one file would be read as a single chapter, so the
        // message asks for RUT/001.html to RUT/004.html.
        QTest::newRow("whole book in one chapter file")
            << "1" << "RUT/001.html"
            << QByteArray("<p><span class=\"cn\">1</span><v/>a</p><p><span class=\"cn\">2</span><v/>b</p>"
                          "<p><span class=\"cn\">3</span><v/>c</p><p><span class=\"cn\">4</span><v/>d</p>")
            << "PROBLÈME DE CONTENU : LE CHAPITRE « RUT/001.html » PORTE LES MARQUES DE 4 CHAPITRES, DU 1 AU 4 : IL "
               "SERAIT LU COMME UN SEUL CHAPITRE ; PARTAGEZ-LE EN UN FICHIER PAR CHAPITRE, DE « RUT/001.html » À "
               "« RUT/004.html » !";
        // 177 verse marks, one more than the 176 the program numbers within a chapter.
        QTest::newRow("chapter of 177 verses") << "1" << "PSA/119.html" << QByteArray("<p>") + QByteArray("<v/>a ").repeated(177)
                                               << "PROBLÈME DE CONTENU : LE CHAPITRE « PSA/119.html » COMPTE 177 "
                                                  "VERSETS, ET LE PROGRAMME N'EN NUMÉROTE QUE 176 AU PLUS DANS UN "
                                                  "CHAPITRE : SON VERSET 177 NE POURRAIT ÊTRE NI CHOISI, NI ANNOTÉ, NI "
                                                  "MARQUÉ ; RÉPARTISSEZ SES VERSETS SELON LA NUMÉROTATION "
                                                  "DU PROGRAMME, 176 AU PLUS !";
        // MAR is not a book code; the message names MRK, the code of Marc, as the folder name to
        // use.
        QTest::newRow("folder named as a book, not by its code")
            << "1" << "MAR/001.html" << QByteArray("<p><v/>x</p>")
            << "PROBLÈME DE NOM : LE DOSSIER « MAR » DU FICHIER « MAR/001.html » N'EST LE CODE D'AUCUN LIVRE : "
               "AUCUNE FENÊTRE NE MONTRERAIT CE CHAPITRE ; NOMMEZ LE DOSSIER « MRK », CODE DU LIVRE « Marc » !";
    }
    void compilationRefusee()
    {
        QFETCH(QString, type);
        QFETCH(QString, fichier);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, erreur);
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/m/index.html", "<p>i</p>"));
        // Each case puts one bad file next to a sound index.html, so the refusal can come only
        // from that file.
        QVERIFY(Ecrire(d + "/m/" + fichier, contenu));
        QVERIFY(Ecrire(d + "/c.xml", "ancien conteneur"));
        const Sortie s = LancerVmdev({"compile", d + "/m", d + "/c.xml", type, "--index"});
        QCOMPARE(s.code, 1);
        QCOMPARE(s.erreur, erreur);
        // The same line appears in the stdout log too, and the old container must keep its bytes.
        QVERIFY(s.sortie.contains(erreur.toUtf8()));
        QCOMPARE(Lire(d + "/c.xml"), QByteArray("ancien conteneur"));
    }

    void refus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        // Missing or invalid arguments exit 2; a missing folder, an unwritable target, or an
        // absent entry or container exits 1; every row must write something on stderr.
        QTest::newRow("compile without type") << QStringList{"compile", "a", "b.xml"} << 2;
        // Type 5 is outside the accepted archive types and is refused as a usage error.
        QTest::newRow("compile type 5") << QStringList{"compile", fixtures + "/bible", "/tmp/x.xml", "5"} << 2;
        QTest::newRow("compile missing folder") << QStringList{"compile", "/nonexistent/src", "/tmp/x.xml", "1"} << 1;
        QTest::newRow("compile unwritable") << QStringList{"compile", fixtures + "/bible", "/nonexistent/x.xml", "1"} << 1;
        // The stored container holds the single entry GEN/001.html, as the round trip's count of 1
        // shows, so GEN/002.html cannot be read.
        QTest::newRow("read absent entry") << QStringList{"read", fixtures + "/exemple_bible.xml", "GEN/002.html"} << 1;
        QTest::newRow("read absent container") << QStringList{"read", "/nonexistent.xml", "index.html"} << 1;
        QTest::newRow("read without entry") << QStringList{"read", fixtures + "/exemple_bible.xml"} << 2;
        QTest::newRow("unpack absent container") << QStringList{"unpack", "/nonexistent.xml", "/tmp/o"} << 1;
        QTest::newRow("unpack without folder") << QStringList{"unpack", "/nonexistent.xml"} << 2;
    }

    void refus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        const Sortie s = LancerVmdev(arguments);
        QCOMPARE(s.code, code);
        QVERIFY(!s.erreur.isEmpty());
    }

    // The program's French messages reach the terminal as UTF-8, once
    // encoded.
    void messagesFrancaisEnUtf8()
    {
        const Sortie s = LancerVmdev({"read", fixtures + "/exemple_bible.xml", "GEN/002.html"});
        QCOMPARE(s.code, 1);
        // The whole stderr is compared, so "É" must decode from UTF-8 exactly once; a message
        // encoded twice would not match.
        QCOMPARE(s.erreur, QString::fromUtf8("ENTRÉE ILLISIBLE : GEN/002.html"));
    }
};

QTEST_GUILESS_MAIN(TestVmdevModules)
#include "tst_modules.moc"
