/*
 * Runs the driver's tool subcommands as separate processes and checks their exit codes, their
 * printed text and the files they leave. Malformed command lines must exit 2 and mention usage.
 * Refused input must exit 1 with a message. Working runs must exit 0 and produce the expected
 * converted pages and links. The remaining slots make writing fail, through a file-size limit set
 * by sh, a full or read-only tmpfs in a private mount namespace, or outputs past 256 Mo, and
 * require exit 1, a report and the target file unchanged. Every slot writes into its own
 * QTemporaryDir, so no slot depends on another's files.
 */
#include "../tools/outils_test.h"
#include "vmdev_test.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Prepends the tool subcommand and runs the bundle's driver with empty input and the system
// environment.
Sortie Outil(const QStringList& arguments)
{
    return LancerVmdev(QStringList({"tool"}) + arguments);
}

} // namespace

class TestVmdevOutil : public QObject
{
    Q_OBJECT
private slots:
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("sans nom") << QStringList();
        QTest::newRow("nom inconnu") << QStringList({"inconnu"});
        QTest::newRow("argument manquant") << QStringList({"reflinks", "/tmp"});
        QTest::newRow("option inconnue") << QStringList({"convert-bible", "/tmp", "--x"});
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        const Sortie e = Outil(arguments);
        QCOMPARE(e.code, 2);
        QVERIFY(e.erreur.contains("usage"));
    }

    void refus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("version inconnue") << QStringList({"check", "XYZ"}) << "Version inconnue : XYZ";
        QTest::newRow("export inconnu") << QStringList({"export", "XYZ"}) << "Version inconnue : XYZ";
        QTest::newRow("dossier absent") << QStringList({"xhtml", "/absent/dossier"}) << "Dossier introuvable";
        QTest::newRow("chaîne vide") << QStringList({"replace", "/tmp", "", "x"})
                                     << "VOUS DEVEZ SAISIR UNE CHAÎNE DE CARACTÈRES A RECHERCHER !";
    }
    void refus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Sortie e = Outil(arguments);
        QCOMPARE(e.code, 1);
        QVERIFY2(e.erreur.contains(message), qPrintable(e.erreur));
    }

    // The steps share one folder: find runs after reflinks on the same page and expects it listed
    // under JHN3.16-18, and stronglinks reads a.html as replace left it and writes b.html.
    void conversionsEtLiens()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/ABC/GEN.xml", Lire(FIXTURES_DIR "/tools/vm2/ABC/GEN.xml")));
        // convert-bible writes ABC/GEN/002.html from ABC/GEN.xml, and that page is compared byte
        // for byte with the fixture's expected one.
        Sortie e = Outil({"convert-bible", d + "/ABC"});
        QCOMPARE(e.code, 0);
        QCOMPARE(e.sortie, QByteArray("1 fichier XML converti\n"));
        QCOMPARE(Lire(d + "/ABC/GEN/002.html"), Lire(FIXTURES_DIR "/tools/vm2/attendu/GEN/002.html"));

        // The page holds one reference (Jean 3:16-18) and one four-digit number, so reflinks
        // counts one generated reference and stronglinks has 0430 to link.
        QVERIFY(Ecrire(d + "/p/a.html", "<p>Jean 3:16-18 et 0430</p>"));
        e = Outil({"reflinks", d + "/p", "ABC"});
        QCOMPARE(e.code, 0);
        QCOMPARE(e.sortie, QByteArray("Nombre de fichiers traités = 1\nNombre de références générées = 1\n"));
        e = Outil({"find", d + "/p", "JHN3.16-18"});
        QCOMPARE(e.code, 0);
        QVERIFY(e.sortie.endsWith("\n1. a.html\n"));
        e = Outil({"replace", d + "/p/a.html", " et ", " puis "});
        QCOMPARE(e.code, 0);
        QVERIFY(e.sortie.endsWith("suivants :\n\n1. a.html\n"));
        e = Outil({"stronglinks", d + "/p/a.html", d + "/p/b.html"});
        QCOMPARE(e.code, 0);
        QVERIFY(Lire(d + "/p/b.html").contains("f=H430\">0430</a>"));

        QVERIFY(Ecrire(d + "/x/a.xhtml", "<p>L'a</p>"));
        e = Outil({"xhtml", d + "/x"});
        QCOMPARE(e.code, 0);
        QCOMPARE(e.sortie, QByteArray("a.xhtml -> a.html\n"));

        QVERIFY(Ecrire(d + "/c/c1_1.htm", "<body>un</body>"));
        e = Outil({"convert-commentary", d + "/c"});
        QCOMPARE(e.code, 0);
        QVERIFY(e.sortie.endsWith("Nombre de fichiers : 1\n"));
        QCOMPARE(Lire(d + "/c/001.html"), QByteArray("<c v=\"1\"/>un\n"));
    }

    // A file-size limit (as a full disk): every tool that could not write
    // says so and exits 1, and the files it was to replace keep their
    // content.
    void ecritureImpossibleSignalee_data()
    {
        // garde is the file, relative to the temporary folder, that must keep its bytes; signale
        // is text expected on stdout or stderr.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("garde");
        QTest::addColumn<QString>("signale");
        QTest::newRow("replace") << QStringList({"replace", "p/grand.html", "Jean", "JEAN"}) << "p/grand.html"
                                 << "Fichiers non modifiés :\ngrand.html : impossible d'écrire le fichier";
        QTest::newRow("reflinks") << QStringList({"reflinks", "p", "ABC"}) << "p/grand.html"
                                  << "Fichiers non modifiés :\ngrand.html : impossible d'écrire le fichier";
        QTest::newRow("stronglinks") << QStringList({"stronglinks", "p/grand.html"}) << "p/grand.html"
                                     << "impossible d'écrire le fichier";
        QTest::newRow("xhtml") << QStringList({"xhtml", "x"}) << "x/a.html" << "conversion arrêtée";
        QTest::newRow("convert-commentary") << QStringList({"convert-commentary", "c"}) << "c/c1_1.htm"
                                            << "Fichiers non convertis";
        QTest::newRow("convert-bible") << QStringList({"convert-bible", "ABC"}) << "ABC/GEN.xml"
                                       << "impossible d'écrire le fichier";
    }
    void ecritureImpossibleSignalee()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, garde);
        QFETCH(QString, signale);
        QTemporaryDir tmp;
        const QString d = tmp.path();
        // Every file a tool would write is over 6000 bytes, which exceeds the 4-block ulimit -f
        // cap whether the shell counts 512 or 1024 bytes per block (2048 or 4096 bytes).
        QByteArray page;
        for (int i = 0; page.size() < 6000; ++i)
            page += "<p>Jean 3:16 et Jean " + QByteArray::number(i % 20 + 1) + ":1 en 0430.</p>\n";
        QVERIFY(Ecrire(d + "/p/grand.html", page));
        QVERIFY(Ecrire(d + "/x/a.xhtml", "<p>L'a</p>" + QByteArray(6000, 'x')));
        QVERIFY(Ecrire(d + "/x/a.html", "ancienne page"));
        QVERIFY(Ecrire(d + "/c/c1_1.htm", "<body>" + page + "</body>"));
        QVERIFY(Ecrire(d + "/ABC/GEN.xml", "<v c=\"1\" v=\"1\"/>" + QByteArray(6000, 'a')));
        const QByteArray avant = Lire(d + "/" + garde);

        QStringList chemins;
        // An argument containing a slash, or naming an entry of the folder, becomes an absolute
        // path under it; others, such as Jean, stay as written. For example, p/grand.html becomes
        // d/p/grand.html.
        for (const QString& a : arguments)
            chemins << (a.contains('/') || QFileInfo::exists(d + "/" + a) ? d + "/" + a : a);
        // The tool name is dropped because the command below writes arguments.first() itself,
        // unquoted.
        chemins.removeFirst();
        // No trap: the driver ignores SIGXFSZ itself, so the limit fails
        // the write instead of killing it (exit 153).
        QString commande = "ulimit -f 4; exec '" BUNDLE_BIN_DIR "/vmdev' tool " + arguments.first();
        for (const QString& c : chemins)
            commande += " '" + c + "'";
        const Sortie e = LancerVmdev({"-c", commande}, "sh");
        QCOMPARE(e.code, 1);
        QVERIFY2((QString::fromUtf8(e.sortie) + e.erreur).contains(signale), e.sortie.constData());
        QCOMPARE(Lire(d + "/" + garde), avant);
    }

    // The same on a disk that is really full (a small tmpfs): the page of
    // 1,180 bytes stays whole instead of being emptied, and a read-only
    // folder is reported the same way.
    void disquePleinOuLectureSeule_data()
    {
        QTest::addColumn<QString>("preparation");
        // dd without a count writes until the 64k tmpfs has no room left; its failure is expected
        // and ignored.
        QTest::newRow("disque plein") << "dd if=/dev/zero of=/mnt/d/plein bs=4k 2>/dev/null;";
        // The folder is bind-mounted on itself so that it alone can be remounted read-only; where
        // that fails, exit 99 makes the slot skip.
        QTest::newRow("lecture seule") << "mount --bind /mnt/d /mnt/d && mount -o remount,bind,ro /mnt/d || exit 99;";
    }
    void disquePleinOuLectureSeule()
    {
        QFETCH(QString, preparation);
        QTemporaryDir tmp;
        QByteArray page;
        // The line is repeated, then cut to exactly 1180 bytes; the cut may fall mid-line, which
        // does not matter since the page is compared byte for byte.
        while (page.size() < 1180)
            page += "<p>Jean 3:16 Car Dieu a tant aim\xc3\xa9 le monde.</p>\n";
        page.truncate(1180);
        QVERIFY(Ecrire(tmp.path() + "/petit.html", page));
        // The script echoes each tool's exit code and then prints the page, so the expected output
        // is 1, 1 and the unchanged page.
        const QString script = "mount -t tmpfs -o size=64k none /mnt || exit 99; mkdir /mnt/d; cp '" + tmp.path()
            + "/petit.html' /mnt/d/ || exit 99; " + preparation + " for outil in 'replace /mnt/d/petit.html Jean JEAN' "
              "'reflinks /mnt/d ABC'; do '" BUNDLE_BIN_DIR "/vmdev' tool $outil > /dev/null; echo $?; done; "
              "cat /mnt/d/petit.html";
        const Sortie e = LancerIsole(script);
        // -1 means LancerIsole found no namespace; 99 means the script could not mount or copy.
        if (e.code == -1 || e.code == 99)
            QSKIP("no mount namespace here");
        // The script's exit code is that of cat, the last command, so 0 only says the page could
        // be read.
        QCOMPARE(e.code, 0);
        QCOMPARE(e.sortie, "1\n1\n" + page);
    }

    // An output that would outgrow memory is refused with a reason instead
    // of aborting the program; the input stays.
    void sortieTropGrandeRefusee()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        // 3 << 20 is 3,145,728 bytes of e; with each e replaced by 1000 x, the result would be
        // 3,145,728,000 bytes, or 3000 Mio, the size the message states.
        const QByteArray e3 = QByteArray(3 << 20, 'e');
        QVERIFY(Ecrire(d + "/e.html", e3));
        Sortie e = Outil({"replace", d + "/e.html", "e", QString(1000, 'x')});
        QCOMPARE(e.code, 1);
        QVERIFY2(e.sortie.contains("Fichiers non modifiés :\ne.html : résultat de plus de 3000 Mo, au-delà des 256 Mo permis"),
                 e.sortie.constData());
        QCOMPARE(Lire(d + "/e.html"), e3);

        QByteArray chiffres;
        // 12 << 20 bytes of "1 " is 6,291,456 numbers; 256 Mio spread over that many numbers
        // leaves under 43 bytes for each.
        chiffres.reserve(12 << 20);
        while (chiffres.size() < (12 << 20))
            chiffres += "1 ";
        QVERIFY(Ecrire(d + "/s.html", chiffres));
        e = Outil({"stronglinks", d + "/s.html"});
        QCOMPARE(e.code, 1);
        QVERIFY2(e.erreur.contains("au-delà des 256 Mo permis"), qPrintable(e.erreur));
        QCOMPARE(Lire(d + "/s.html"), chiffres);
    }

    // A bare file name is reported by its name.
    void fichierSansDossier()
    {
        QTemporaryDir tmp;
        QVERIFY(Ecrire(tmp.path() + "/page.html", "<p>Jean</p>"));
        QProcess vmdev;
        vmdev.setWorkingDirectory(tmp.path());
        vmdev.start(BUNDLE_BIN_DIR "/vmdev", {"tool", "replace", "page.html", "Jean", "JEAN"});
        QVERIFY(vmdev.waitForFinished());
        QCOMPARE(vmdev.exitCode(), 0);
        const QByteArray sortie = vmdev.readAllStandardOutput();
        QVERIFY2(sortie.endsWith("suivants :\n\n1. page.html\n"), sortie.constData());
        // The folder is reported by its canonical path with symbolic links resolved, so the check
        // canonicalises the temporary path before encoding it.
        QVERIFY(sortie.contains("Nom du dossier : " + QFile::encodeName(QDir(tmp.path()).canonicalPath())));
    }

    void verificationDeLaVersionAnglaise()
    {
        if (!QFileInfo::exists(BUNDLE_RES_DIR "/bibles/KJV.xml"))
            QSKIP("no King James Version in the bundle");
        const Sortie e = Outil({"check", "KJV"});
        QCOMPARE(e.code, 0);
        const QString sortie = QString::fromUtf8(e.sortie);
        QVERIFY(sortie.startsWith("<"));
        QVERIFY(sortie.contains("\n<Genèse = GEN>\n"));
        const QRegularExpression totaux("Nombre total de chapitres = (\\d+)\n\nNombre d'erreurs = (\\d+)\n$");
        const QRegularExpressionMatch m = totaux.match(sortie);
        QVERIFY(m.hasMatch());
        QVERIFY(m.captured(1).toInt() > 0);
        // The English versification differs from the model in some chapters.
        QVERIFY(m.captured(2).toInt() > 0);
        // Each error line carries " (* ", so the count of that marker must equal the reported
        // error total.
        QCOMPARE(sortie.count(" (* "), m.captured(2).toInt());
    }
};

QTEST_GUILESS_MAIN(TestVmdevOutil)
#include "tst_tool.moc"
