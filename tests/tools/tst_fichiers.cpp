/*
 * Checks the file helpers in outils: listing HTML and XML files in one folder or a whole tree,
 * replacing a file's contents only when the whole write succeeds, writing or reading only regular
 * files, and naming chapter files. Each slot builds its own files in its own QTemporaryDir with
 * the Ecrire helper and checks the results through Lire and Entrees, so the slots share no state.
 * The data-driven slots pair a _data function, which declares the columns and rows, with a body
 * that fetches them.
 */
#include "modules/conteneur.h"
#include "tools/fichiers.h"

#include "outils_test.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestFichiers : public QObject
{
    Q_OBJECT
private slots:
    // ListeFichiersHTML descends into subfolders and finds a/x.htm, while ListeFichiersHTMLDossier
    // keeps to the top folder; an .htm suffix is accepted, and so is an upper-case base name with
    // a lower-case suffix.
    void listeUnDossierOuUneArborescence()
    {
        QTemporaryDir tmp;
        const QString f = tmp.path();
        QVERIFY(Ecrire(f + "/b.html", "b"));
        QVERIFY(Ecrire(f + "/a/x.htm", "x"));
        QVERIFY(Ecrire(f + "/C.xhtml", "c"));

        QStringList arbre;
        outils::ListeFichiersHTML(f, arbre);
        // The expected order puts a/x.htm before b.html before C.xhtml, which is not plain byte
        // order, where C (0x43) sorts ahead of a (0x61); the lists must match in this exact order,
        // not just as sets.
        QCOMPARE(arbre, QStringList({f + "/a/x.htm", f + "/b.html", f + "/C.xhtml"}));

        QStringList dossier;
        outils::ListeFichiersHTMLDossier(f, dossier);
        QCOMPARE(dossier, QStringList({f + "/b.html", f + "/C.xhtml"}));
    }

    void suffixesComparesALaCasse()
    {
        QTemporaryDir tmp;
        const QString f = tmp.path();
        // Every name here is rejected by the HTML listings: a suffix in capitals (index.HTML), a
        // suffix followed by more letters (x.htmlx), another suffix (x.php) and a name starting
        // with a dot (.x.html). Of the XML names, only the lower-case data.xml is picked up, and
        // only by the XML listing.
        for (const char* nom : {"index.HTML", "notes.XML", "page.xhtml", "data.xml", "x.htmlx",
                                "x.php", ".x.html"})
            QVERIFY(Ecrire(f + "/" + nom, "-"));
        // A folder named like an HTML file is never listed itself, but the tree listings still
        // descend into it and find y.html.
        QVERIFY(QDir().mkpath(f + "/images.html"));
        QVERIFY(Ecrire(f + "/images.html/y.html", "y"));

        QStringList html, dossier, xml;
        outils::ListeFichiersHTML(f, html);
        outils::ListeFichiersHTMLDossier(f, dossier);
        outils::ListeFichiersXMLHTML(f, xml);
        QCOMPARE(html, QStringList({f + "/images.html/y.html", f + "/page.xhtml"}));
        // The single-folder listing neither lists nor enters images.html, so only page.xhtml is
        // left.
        QCOMPARE(dossier, QStringList({f + "/page.xhtml"}));
        // ListeFichiersXMLHTML adds the lower-case .xml files to the HTML ones, in path order, so
        // data.xml comes first.
        QCOMPARE(xml, QStringList({f + "/data.xml", f + "/images.html/y.html", f + "/page.xhtml"}));
    }

    // Each listing appends to the list it is given and never clears it; an empty folder and a
    // missing one both add nothing.
    void listeAjouteSansVider()
    {
        QTemporaryDir tmp;
        QStringList liste = {"deja"};
        outils::ListeFichiersHTML(tmp.path(), liste);
        outils::ListeFichiersXMLHTML(tmp.path() + "/absent", liste);
        QCOMPARE(liste, QStringList({"deja"}));
        QVERIFY(Ecrire(tmp.path() + "/p.html", "p"));
        outils::ListeFichiersHTMLDossier(tmp.path(), liste);
        QCOMPARE(liste, QStringList({"deja", tmp.path() + "/p.html"}));
    }

    // The link s/retour points back at the root. Following it would make the walk endless, and
    // even one pass through it would add s/retour/s/p.html, so the single expected entry shows
    // that a link to a folder is not entered.
    void lienVersUnDossierParentNeBouclePas()
    {
        QTemporaryDir tmp;
        const QString f = tmp.path();
        QVERIFY(Ecrire(f + "/s/p.html", "p"));
        QVERIFY(QFile::link(f, f + "/s/retour"));
        QStringList liste;
        outils::ListeFichiersHTML(f, liste);
        QCOMPARE(liste, QStringList({f + "/s/p.html"}));
    }

    void ecritureRemplaceSansResidu()
    {
        QTemporaryDir tmp;
        const QString chemin = tmp.path() + "/page.html";
        // The old content is 24 bytes and the new one 4, so a write that kept the old length or
        // tail would leave bytes after neuf.
        QVERIFY(Ecrire(chemin, "ancien contenu plus long"));
        QVERIFY(outils::EcrireFichierSur(chemin, "neuf"));
        QCOMPARE(Lire(chemin), QByteArray("neuf"));
        // Only page.html remains in the folder, so the write leaves no side file next to its
        // target.
        QCOMPARE(Entrees(tmp.path()), QStringList({"page.html"}));
    }

    void ecritureImpossibleLaisseLAncien()
    {
        QTemporaryDir tmp;
        // A missing parent folder makes the write fail rather than create the folder.
        QVERIFY(!outils::EcrireFichierSur(tmp.path() + "/absent/page.html", "x"));
        // A folder in place of the file: nothing is replaced.
        QVERIFY(QDir().mkpath(tmp.path() + "/dossier.html/sous"));
        QVERIFY(!outils::EcrireFichierSur(tmp.path() + "/dossier.html", "x"));
        QVERIFY(QFileInfo(tmp.path() + "/dossier.html/sous").isDir());
        // After both failed writes the folder holds dossier.html alone: no partial file and no
        // absent folder.
        QCOMPARE(Entrees(tmp.path()), QStringList({"dossier.html"}));
    }

    // A full disk or a file-size limit: whether the bytes fail on their way
    // in (a big content) or only when Qt flushes its buffer (a small one),
    // the old file stays whole and the write is reported as failed.
    void disquePleinLaisseLAncien_data()
    {
        QTest::addColumn<int>("taille");
        // With the 1000-byte limit below, 1180 bytes still fit in Qt's buffer, so the failure
        // shows only at the flush; 60000 bytes fail while they are being written.
        QTest::newRow("dans le tampon de Qt") << 1180;
        QTest::newRow("au-delà du tampon") << 60000;
    }
    void disquePleinLaisseLAncien()
    {
        QFETCH(int, taille);
        QTemporaryDir tmp;
        const QString chemin = tmp.path() + "/page.html";
        QVERIFY(Ecrire(chemin, "ancien"));
        // It starts at true, so only a false return from EcrireFichierSur can pass the check
        // below.
        bool ecrit = true;
        {
            // The limit lives only in this block, so it is lifted again before the old file is
            // read back and the folder is listed.
            LimiteTailleFichiers plein(1000);
            // Checking active keeps the test from passing when the limit could not be put in
            // place.
            QVERIFY(plein.active);
            ecrit = outils::EcrireFichierSur(chemin, QByteArray(taille, 'n'));
        }
        QVERIFY(!ecrit);
        QCOMPARE(Lire(chemin), QByteArray("ancien"));
        QCOMPARE(Entrees(tmp.path()), QStringList({"page.html"}));
    }

    // The program's own files: a link or a special file at the name is
    // refused and left as it is; the link's target is never written.
    void ecritureRegulierRefuseLiensEtSpeciaux()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/dehors.txt", "à garder"));
        // lien.xml points at an existing file under another name, and pendant.xml at a name that
        // does not exist. A write that followed either link would change dehors.txt or create
        // absent.txt.
        QVERIFY(QFile::link(d + "/dehors.txt", d + "/lien.xml"));
        QVERIFY(QFile::link(d + "/absent.txt", d + "/pendant.xml"));
        // mkfifo returns 0 on success, so the FIFO is known to exist before the write is tried.
        QCOMPARE(mkfifo(QFile::encodeName(d + "/fifo.xml").constData(), 0600), 0);
        QVERIFY(QDir().mkpath(d + "/dossier.xml"));
        for (const char* nom : {"lien.xml", "pendant.xml", "fifo.xml", "dossier.xml"})
            QVERIFY2(!outils::EcrireFichierRegulier(d + "/" + nom, "neuf"), nom);
        QCOMPARE(Lire(d + "/dehors.txt"), QByteArray("à garder"));
        QVERIFY(!QFile::exists(d + "/absent.txt"));
        QVERIFY(QFileInfo(d + "/lien.xml").isSymLink());
        QVERIFY(QFileInfo(d + "/pendant.xml").isSymLink());
        // QDir::System and QDir::Hidden make the FIFO and the dangling link show up in the
        // listing, so it proves that all four names are still there and that nothing was added.
        QCOMPARE(QDir(d).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({"dehors.txt", "dossier.xml", "fifo.xml", "lien.xml", "pendant.xml"}));

        // A regular file or a new name is written.
        QVERIFY(outils::EcrireFichierRegulier(d + "/neuf.xml", "n"));
        // A regular file reached by its own name is replaced; only links and special files are
        // refused.
        QVERIFY(outils::EcrireFichierRegulier(d + "/dehors.txt", "remplacé"));
        QCOMPARE(Lire(d + "/neuf.xml"), QByteArray("n"));
        QCOMPARE(Lire(d + "/dehors.txt"), QByteArray("remplacé"));
    }

    // A FIFO would hang the reader and a device never end: neither is
    // opened. A link is followed only when asked.
    void lectureRegulierSeulement_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("suivi");
        QTest::addColumn<bool>("refuse");
        // The suivi column is the expected result with Lien::Suivi, and refuse is the one with
        // Lien::Refuse. A plain file is read under both, a link to a file only when following is
        // allowed, and the other four rows never.
        QTest::newRow("fichier") << "f.xml" << true << true;
        QTest::newRow("lien vers un fichier") << "lien.xml" << true << false;
        QTest::newRow("fifo") << "fifo.xml" << false << false;
        // Even when links are followed, a link whose target is the /dev/zero device is not read.
        QTest::newRow("lien vers /dev/zero") << "zero.xml" << false << false;
        QTest::newRow("dossier") << "dossier.xml" << false << false;
        QTest::newRow("absent") << "absent.xml" << false << false;
    }
    void lectureRegulierSeulement()
    {
        QFETCH(QString, nom);
        QFETCH(bool, suivi);
        QFETCH(bool, refuse);
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/f.xml", "contenu"));
        QVERIFY(QFile::link(d + "/f.xml", d + "/lien.xml"));
        QVERIFY(QFile::link("/dev/zero", d + "/zero.xml"));
        QCOMPARE(mkfifo(QFile::encodeName(d + "/fifo.xml").constData(), 0600), 0);
        QVERIFY(QDir().mkpath(d + "/dossier.xml"));

        // A failed read must leave the buffer as it was, so the buffer is reset to intact before
        // each call and compared after it.
        QByteArray contenu = "intact";
        QCOMPARE(outils::LireFichier(d + "/" + nom, contenu, outils::Lien::Suivi), suivi);
        QCOMPARE(contenu, QByteArray(suivi ? "contenu" : "intact"));
        contenu = "intact";
        QCOMPARE(outils::LireFichier(d + "/" + nom, contenu, outils::Lien::Refuse), refuse);
        QCOMPARE(contenu, QByteArray(refuse ? "contenu" : "intact"));
    }

    void nomsDeChapitre_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nom");
        // NomFichierNumero pads the number to three digits and adds .html: 9 gives 009.html, and
        // 150 stays 150.html.
        QTest::newRow("1") << 1 << "001.html";
        QTest::newRow("9") << 9 << "009.html";
        QTest::newRow("10") << 10 << "010.html";
        QTest::newRow("99") << 99 << "099.html";
        QTest::newRow("100") << 100 << "100.html";
        QTest::newRow("150") << 150 << "150.html";
    }
    void nomsDeChapitre()
    {
        QFETCH(int, numero);
        QFETCH(QString, nom);
        QCOMPARE(outils::NomFichierNumero(numero), nom);
    }
};

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
