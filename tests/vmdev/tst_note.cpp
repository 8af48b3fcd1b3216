// vmdev note and vmdev mark on a user data folder given by VM3_DATA, through
// the same files as the windows: what one writes the other reads.

#include "dossiers_test.h"
#include "modules/conteneur_test.h"
#include "notes/notes.h"
#include "vmdev_test.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

// Each slot runs the copied driver as a child process and checks what it wrote through the note
// reader of this process. The slots share one data folder, so later slots see what earlier ones
// left, unless they delete it themselves.
class TestVmdevNote : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noteSetGet_data();
    void noteSetGet();
    void entreeStandard();
    void marque_data();
    void marque();
    void pageMontreNoteEtMarque();
    void refus_data();
    void refus();
    void doublonsLusCommeEcrits();
    void marqueDoubleeLaDerniere();
    void fichierHorsEntreesGarde_data();
    void fichierHorsEntreesGarde();
    void horsVersetsGardes_data();
    void horsVersetsGardes();
    void limiteDeTaille();

private:
    // Runs bin/vmdev under the root with VM3_DATA pointing at donnees, so every save the driver
    // makes lands in that folder and not under Resources/vm3.
    Sortie lancer(const QStringList& arguments, const QByteArray& entree = QByteArray());
    // Holds bin/vmdev, Resources and donnees; QTemporaryDir deletes the whole tree when the
    // fixture is destroyed.
    QTemporaryDir racine;
    // Set once in initTestCase and used two ways: as VM3_DATA for the child, and as vm3Dir for the
    // reader in this process.
    QString donnees;
};

void TestVmdevNote::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(CopierVmdev(racine.path()));
    QVERIFY(PreparerDossiers(racine.path()));
    // The data folder is elsewhere than the driver's Resources/vm3.
    donnees = racine.path() + "/donnees";
    // Points this process's note functions at the same folder the driver writes, so LireNote and
    // LireChapitreMarques read exactly what vmdev saved.
    vm3Dir = donnees;
    const QByteArray genese = "<v/><span class=\"vn\">1</span> Au commencement <v/><span class=\"vn\">2</span> Fin";
    // The Bible goes beside the driver in Resources/bibles, not in the data folder. The chapter
    // pages of pageMontreNoteEtMarque and marqueDoubleeLaDerniere render this GEN 1.
    QVERIFY(Ecrire(racine.path() + "/Resources/bibles/KJV.xml", Conteneur({{"GEN/001.html", genese}}, "bible")));
}

Sortie TestVmdevNote::lancer(const QStringList& arguments, const QByteArray& entree)
{
    // Starts from the full system environment so everything else the driver needs is still there;
    // only VM3_DATA is added.
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert("VM3_DATA", donnees);
    return LancerVmdev(arguments, racine.path() + "/bin/vmdev", entree, environnement);
}

void TestVmdevNote::noteSetGet_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("simple") << "Lumière";
    QTest::newRow("plusieurs lignes") << "un\ndeux\n";
    // A note that itself holds the entry marker syntax must still come back whole from get, and
    // not be split into a second entry.
    QTest::newRow("marqueur dans la note") << "voir <c v=\"5\"/>";
}

void TestVmdevNote::noteSetGet()
{
    QFETCH(QString, texte);
    // The book is given as "GEN" here, as "gen" for get and as "1" for the delete. All three reach
    // the same note, so the driver takes the book by name in any case or by number.
    const Sortie set = lancer({"note", "set", "GEN", "1", "3", texte});
    QCOMPARE(set.code, 0);
    // The windows' reader sees it, the driver gives it back.
    QCOMPARE(note::LireNote(1, 1, 3), texte.toUtf8() + '\n');
    const Sortie get = lancer({"note", "get", "gen", "1", "3"});
    QCOMPARE(get.code, 0);
    QCOMPARE(get.sortie, texte.toUtf8() + '\n');
    // The chapter number is zero-padded to three digits in the file name, so chapter 1 becomes
    // 001.html.
    QVERIFY(QFileInfo::exists(donnees + "/notes/GEN/001.html"));
    QVERIFY(!QFileInfo::exists(racine.path() + "/Resources/vm3/notes"));

    // An empty text deletes it.
    QCOMPARE(lancer({"note", "set", "1", "1", "3", ""}).code, 0);
    // Once deleted, the reader returns a null array, and get succeeds with empty output rather
    // than failing.
    QVERIFY(note::LireNote(1, 1, 3).isNull());
    const Sortie vide = lancer({"note", "get", "1", "1", "3"});
    QCOMPARE(vide.code, 0);
    QCOMPARE(vide.sortie, QByteArray());
}

void TestVmdevNote::entreeStandard()
{
    const QByteArray texte = "ligne \"une\"\r\nligne deux\n";
    // The "-" argument makes the driver take the text from standard input. The CR LF and the
    // quotes are kept byte for byte, and one newline is appended as with an argument.
    QCOMPARE(lancer({"note", "set", "JHN", "3", "16", "-"}, texte).code, 0);
    QCOMPARE(note::LireNote(51, 3, 16), texte + '\n');
    QCOMPARE(lancer({"note", "get", "JHN", "3", "16"}).sortie, texte + '\n');
}

void TestVmdevNote::marque_data()
{
    QTest::addColumn<QString>("couleur");
    QTest::addColumn<QByteArray>("fichier");  // null: no file
    QTest::newRow("chiffre") << "4" << QByteArray("<c v=\"2\"/>4\n");
    // A colour name maps to the same digit a number would store: "Violet" is saved as 6.
    QTest::newRow("nom") << "Violet" << QByteArray("<c v=\"2\"/>6\n");
    QTest::newRow("enlever") << "aucune" << QByteArray();
}

void TestVmdevNote::marque()
{
    QFETCH(QString, couleur);
    QFETCH(QByteArray, fichier);
    QCOMPARE(lancer({"mark", "GEN", "1", "2", couleur}).code, 0);
    // Only GEN 1.2 is marked, so the file holds that single entry. The rows run in order, and
    // "aucune" removes the mark left by "nom", which takes the last entry and so the file.
    QCOMPARE(note::LireChapitreMarques(1, 1), fichier);
}

// The chapter as the pages read it shows the tick and the colour.
void TestVmdevNote::pageMontreNoteEtMarque()
{
    QCOMPARE(lancer({"note", "set", "GEN", "1", "1", "note"}).code, 0);
    QCOMPARE(lancer({"mark", "GEN", "1", "2", "3"}).code, 0);
    const Sortie page = lancer({"chapter", "KJV", "GEN", "1"});
    QCOMPARE(page.code, 0);
    // The tick must come right after the verse-number link, which marks the verse holding the
    // note. The colour string is how mark 3 appears in the page.
    QVERIFY2(page.sortie.contains("</span></a> \xE2\x9C\x93"), page.sortie.constData());
    QVERIFY2(page.sortie.contains("#80FF80"), page.sortie.constData());
}

void TestVmdevNote::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    // Exit 1 covers references outside the Bible, including the non-numeric chapter "un". Exit 2
    // covers colour 8, an unknown subcommand and a missing text.
    QTest::newRow("livre inconnu") << QStringList{"note", "get", "XYZ", "1", "1"} << 1;
    QTest::newRow("chapitre hors livre") << QStringList{"note", "set", "GEN", "51", "1", "x"} << 1;
    QTest::newRow("verset hors chapitre") << QStringList{"mark", "GEN", "1", "32", "1"} << 1;
    QTest::newRow("verset 0") << QStringList{"note", "get", "GEN", "1", "0"} << 1;
    QTest::newRow("chapitre non numérique") << QStringList{"note", "get", "GEN", "un", "1"} << 1;
    QTest::newRow("couleur inconnue") << QStringList{"mark", "GEN", "1", "1", "8"} << 2;
    QTest::newRow("sous-commande inconnue") << QStringList{"note", "del", "GEN", "1", "1"} << 2;
    QTest::newRow("texte manquant") << QStringList{"note", "set", "GEN", "1", "1"} << 2;
}

void TestVmdevNote::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    const Sortie s = lancer(arguments);
    QCOMPARE(s.code, code);
    QVERIFY(!s.erreur.isEmpty());
    // The set row for GEN 51 must create nothing, so no chapter file may appear after any refusal.
    QVERIFY(!QFileInfo::exists(donnees + "/notes/GEN/051.html"));
}

// A verse entered twice: what "note get" shows is what the next save of
// another verse keeps, both texts in file order; neither is dropped.
void TestVmdevNote::doublonsLusCommeEcrits()
{
    // A hand-written file with two entries for verse 1 and no newline after either.
    QVERIFY(Ecrire(donnees + "/notes/EXO/001.html", "<c v=\"1\"/>NOTE-A<c v=\"1\"/>NOTE-B"));
    // get joins both texts with a newline and adds nothing at the end, because it returns the
    // stored text as the file holds it.
    QCOMPARE(lancer({"note", "get", "EXO", "1", "1"}).sortie, QByteArray("NOTE-A\nNOTE-B"));
    QCOMPARE(lancer({"note", "set", "EXO", "1", "2", "autre"}).code, 0);
    QCOMPARE(lancer({"note", "get", "EXO", "1", "1"}).sortie, QByteArray("NOTE-A\nNOTE-B"));
    QCOMPARE(lancer({"note", "get", "EXO", "1", "2"}).sortie, QByteArray("autre\n"));
    // After the save, the two entries for verse 1 are merged into one, joined by the newline get
    // showed. Verse 2 follows in verse order.
    QCOMPARE(Lire(donnees + "/notes/EXO/001.html"), QByteArray("<c v=\"1\"/>NOTE-A\nNOTE-B<c v=\"2\"/>autre\n"));
}

// A verse marked twice: the page shows the later mark, and the next mark
// saved in the chapter keeps it alone.
void TestVmdevNote::marqueDoubleeLaDerniere()
{
    QVERIFY(Ecrire(donnees + "/marques/GEN/001.html", "<c v=\"1\"/>2\n<c v=\"1\"/>5\n"));
    const Sortie page = lancer({"chapter", "KJV", "GEN", "1"});
    QCOMPARE(page.code, 0);
    // Of the two marks on verse 1, mark 5 (orange) is the later and is the one shown. Mark 2 would
    // appear as #FF8080.
    QVERIFY2(page.sortie.contains("background-color:orange"), page.sortie.constData());
    QVERIFY(!page.sortie.contains("#FF8080"));
    QCOMPARE(lancer({"mark", "GEN", "1", "2", "vert"}).code, 0);
    // "vert" is stored as 3, and verse 1 is left with only its later mark, 5.
    QCOMPARE(Lire(donnees + "/marques/GEN/001.html"), QByteArray("<c v=\"1\"/>5\n<c v=\"2\"/>3\n"));
    // Deleted so that no later slot finds this chapter already marked.
    QVERIFY(QFile::remove(donnees + "/marques/GEN/001.html"));
}

void TestVmdevNote::fichierHorsEntreesGarde_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("message");
    static const char enUtf16[] = "\xff\xfe<\0c\0 \0v\0=\0\"\0\x31\0\"\0/\0>\0u\0n\0";
    // Subtracting 1 from sizeof drops only the literal's final NUL and keeps the zero bytes inside
    // it. Constructing from the pointer alone would stop at the first zero.
    const QByteArray utf16(enUtf16, sizeof enUtf16 - 1);
    // pasQueDes fills its own %1 with "notes" or "surlignages". The message built from it keeps
    // one more %1 for the file path, which fichierHorsEntreesGarde fills.
    const QString pasQueDes = "il ne contient pas que des %1 (du texte avant la première, un autre codage) ; il est "
                              "gardé tel quel";
    QTest::newRow("note, copie UTF-16") << QStringList{"note", "set", "LEV", "1", "2", "deux"} << "notes/LEV/001.html"
                                        << utf16 << note::MessageEchecNote() + "\n« %1 » : " + pasQueDes.arg("notes");
    QTest::newRow("note, texte avant la première entrée")
        << QStringList{"note", "set", "LEV", "1", "2", "deux"} << "notes/LEV/001.html"
        << QByteArray("Mes notes du Lévitique\n<c v=\"1\"/>un\n")
        << note::MessageEchecNote() + "\n« %1 » : " + pasQueDes.arg("notes");
    // The length is given explicitly so the leading zero byte stays in the content.
    QTest::newRow("marque, binaire") << QStringList{"mark", "LEV", "1", "2", "aucune"} << "marques/LEV/001.html"
                                     << QByteArray("\0\x01\x02\x03", 4)
                                     << note::MessageEchecMarque() + "\n« %1 » : " + pasQueDes.arg("surlignages");
}

// A file the writer cannot read as entries is kept as it is: the save is
// refused with the save message, which file and why, and exit 1, never
// done without its bytes.
void TestVmdevNote::fichierHorsEntreesGarde()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fichier);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, message);
    QVERIFY(Ecrire(donnees + "/" + fichier, contenu));
    const Sortie s = lancer(arguments);
    QCOMPARE(s.code, 1);
    // The expected path goes through QDir::cleanPath so it matches the driver's spelling of the
    // file even if donnees holds a doubled or trailing separator.
    QCOMPARE(s.erreur, message.arg(QDir::cleanPath(donnees + "/" + fichier)));
    // The refused file must be byte-identical afterwards, whatever its encoding.
    QCOMPARE(Lire(donnees + "/" + fichier), contenu);
}

// For each number that names no verse of JHN 3, there are three rows: a note save, a mark save,
// and a mark removal that leaves only the stray entry.
void TestVmdevNote::horsVersetsGardes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");
    for (const char* numero : {"0", "-1", "177", "200"}) {
        const QByteArray entree = "<c v=\"" + QByteArray(numero) + "\"/>";
        // bas is true for 0 and -1, whose entries are expected first, and false for 177 and 200,
        // whose entries are expected last. With "-1" and a note save, for example, the file
        // becomes the -1 entry, then verse 1, then verse 16.
        const bool bas = QByteArray(numero).toInt() <= 0;
        QTest::newRow(qPrintable(QString("note, entrée %1").arg(numero)))
            << QStringList{"note", "set", "JHN", "3", "16", "seize"} << "notes/JHN/003.html"
            << QByteArray("<c v=\"1\"/>un\n" + entree + "loin\n")
            << (bas ? entree + "loin\n<c v=\"1\"/>un\n<c v=\"16\"/>seize\n"
                    : "<c v=\"1\"/>un\n<c v=\"16\"/>seize\n" + entree + "loin\n");
        // "rouge" is stored as 2 on verse 16. The existing mark 4 on verse 1 is kept in place.
        QTest::newRow(qPrintable(QString("marque posée, entrée %1").arg(numero)))
            << QStringList{"mark", "JHN", "3", "16", "rouge"} << "marques/JHN/003.html"
            << QByteArray(entree + "3\n<c v=\"1\"/>4\n")
            << (bas ? entree + "3\n<c v=\"1\"/>4\n<c v=\"16\"/>2\n"
                    : "<c v=\"1\"/>4\n<c v=\"16\"/>2\n" + entree + "3\n");
        // Verse 16 had no mark, so the removal changes nothing. The stray entry still fills the
        // file, so the file is neither emptied nor deleted.
        QTest::newRow(qPrintable(QString("marque ôtée, seule entrée %1").arg(numero)))
            << QStringList{"mark", "JHN", "3", "16", "aucune"} << "marques/JHN/003.html"
            << QByteArray(entree + "3\n") << QByteArray(entree + "3\n");
    }
}

// A hand-made entry that names no verse of a chapter no longer stops the
// saves of its chapter: it is kept as it stands (those numbered 0 or less
// first, the others last) and the save succeeds.
void TestVmdevNote::horsVersetsGardes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fichier);
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    QVERIFY(Ecrire(donnees + "/" + fichier, avant));
    const Sortie s = lancer(arguments);
    // Standard error is compared first so that a failing row shows the driver's own message.
    QCOMPARE(s.erreur, QString());
    QCOMPARE(s.code, 0);
    QCOMPARE(Lire(donnees + "/" + fichier), apres);
    // The rows reuse the same two file names, so each row removes its file for the next one.
    QVERIFY(QFile::remove(donnees + "/" + fichier));
}

// A file-size limit fails the save (exit 1, the old file kept) instead of
// killing the driver with SIGXFSZ (exit 153).
void TestVmdevNote::limiteDeTaille()
{
    // A one-entry file that must survive the failed save unchanged.
    QVERIFY(Ecrire(donnees + "/notes/NUM/001.html", "<c v=\"1\"/>un\n"));
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert("VM3_DATA", donnees);
    // The driver runs through sh so that "ulimit -f 1" caps file size for it alone; exec replaces
    // the shell. The 5000-character note makes the rewritten file larger than the one-block limit.
    const Sortie s = LancerVmdev({"-c", "ulimit -f 1; exec '" + racine.path() + "/bin/vmdev' note set NUM 1 2 "
                                        + QString(5000, 'x')},
                                 "sh", QByteArray(), environnement);
    // Exit 1 means the driver handled the write failure itself rather than being ended by the
    // signal.
    QCOMPARE(s.code, 1);
    QCOMPARE(s.erreur, note::MessageEchecNote() + "\n« " + QDir::cleanPath(donnees + "/notes/NUM/001.html")
                           + " » : la taille permise aux fichiers est dépassée");
    QCOMPARE(Lire(donnees + "/notes/NUM/001.html"), QByteArray("<c v=\"1\"/>un\n"));
}

QTEST_GUILESS_MAIN(TestVmdevNote)
#include "tst_note.moc"
