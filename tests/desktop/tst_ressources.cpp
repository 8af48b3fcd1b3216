/*
 * Tests how names given for the resources folder are confined, and how failed writes are reported.
 * NomSimple accepts a single plain name only; SupprimerPage removes only such a name when it is a
 * regular file. CheminRessource resolves under the canonical folder and gives an empty string for
 * anything leading out, and PageFixe picks out the fixed subfolders. The last case stands for a
 * full disk with LimiteTailleFichiers. It checks that failures are counted and the message is
 * shown once per run, only when events are processed.
 */
#include "modules/conteneur.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "desktop/enregistrements.h"
#include "desktop/ressources.h"

#include "dossiers_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestRessources : public QObject
{
    Q_OBJECT

    QTemporaryDir racine;
    QString res;

private slots:
    void initTestCase()
    {
        // The cases expect the resources folder under the temporary root, at this path.
        res = racine.path() + "/Resources";
        QVERIFY(PreparerDossiers(racine.path()));
    }

    // A simple name has one component: not empty, not "." or "..", with no slash, backslash or
    // NUL. Blanks and parentheses are allowed.
    void nomsSimples_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("simple");
        QTest::newRow("page") << "12.html" << true;
        QTest::newRow("blanks") << "a b (taille).html" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("climbs") << "../prefs.xml" << false;
        QTest::newRow("subfolder") << "html/documentation.html" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "..\\x.html" << false;
        QTest::newRow("nul") << QString("a") + QChar(0) + "b" << false;
    }
    void nomsSimples()
    {
        QFETCH(QString, nom);
        QFETCH(bool, simple);
        QCOMPARE(outils::NomSimple(nom), simple);
    }

    void suppressionConfinee()
    {
        QVERIFY(Ecrire(racine.path() + "/dehors.html", QByteArray()));
        QVERIFY(Ecrire(res + "/html/documentation.html", QByteArray()));
        QVERIFY(Ecrire(res + "/scripts/Horloge digitale (taille).html", QByteArray()));
        QVERIFY(Ecrire(res + "/3.html", QByteArray()));
        QVERIFY(QDir().mkpath(res + "/dossier.html"));

        // Refused cases: climbing out, an absolute path, any subfolder (fixed pages included), a
        // route back in through "..", and a folder. Only 3.html goes, and a second call fails once
        // it is gone.
        QVERIFY(!bureau::SupprimerPage("../dehors.html"));
        QVERIFY(!bureau::SupprimerPage(racine.path() + "/dehors.html"));
        QVERIFY(!bureau::SupprimerPage("html/documentation.html"));
        QVERIFY(!bureau::SupprimerPage("scripts/Horloge digitale (taille).html"));
        QVERIFY(!bureau::SupprimerPage("html/../3.html"));
        QVERIFY(!bureau::SupprimerPage("dossier.html"));
        QVERIFY(bureau::SupprimerPage("3.html"));
        QVERIFY(!bureau::SupprimerPage("3.html"));

        QVERIFY(QFile::exists(racine.path() + "/dehors.html"));
        QVERIFY(QFile::exists(res + "/html/documentation.html"));
        QVERIFY(QFile::exists(res + "/scripts/Horloge digitale (taille).html"));
        QVERIFY(QDir(res + "/dossier.html").exists());
    }

    void pagesFixes_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("fixe");
        QTest::newRow("html") << "html/documentation.html" << true;
        QTest::newRow("cartes") << "cartes/a.html" << true;
        QTest::newRow("scripts") << "scripts/Statistiques (taille).html" << true;
        QTest::newRow("bibliotheque") << "bibliotheque/index.html" << true;
        QTest::newRow("numbered page") << "4.html" << false;
        // The folder prefix must end in a slash: "htmlx.html" is a plain page.
        QTest::newRow("prefix without slash") << "htmlx.html" << false;
    }
    void pagesFixes()
    {
        QFETCH(QString, nom);
        QFETCH(bool, fixe);
        QCOMPARE(bureau::PageFixe(nom), fixe);
    }

    void cheminsDansLesRessources()
    {
        QVERIFY(Ecrire(res + "/html/documentation.html", QByteArray()));
        // Results are built on res's canonical path. A missing file inside still gets a path, but
        // anything leaving the folder gives an empty string, even through a link inside such as
        // fuite.
        const QString canon = QFileInfo(res).canonicalFilePath();
        QCOMPARE(bureau::CheminRessource("html/documentation.html"), canon + "/html/documentation.html");
        QCOMPARE(bureau::CheminRessource("html/absent.html"), canon + "/html/absent.html");
        QVERIFY(bureau::CheminRessource("../bin/x.html").isEmpty());
        QVERIFY(bureau::CheminRessource("html/../../x.html").isEmpty());
        QVERIFY(bureau::CheminRessource("/etc/passwd").isEmpty());
        QVERIFY(bureau::CheminRessource("").isEmpty());
        QVERIFY(bureau::CheminRessource(".").isEmpty());
        // A link inside the folder that leads out of it.
        QVERIFY(QFile::link(racine.path(), res + "/fuite"));
        QVERIFY(bureau::CheminRessource("fuite/bin").isEmpty());
        QVERIFY(bureau::CheminRessource("fuite/absent/x.html").isEmpty());
    }

    // Pages and records that cannot be written (a full disk): each failure
    // counts, the user is told once in the run, and only once the event
    // loop runs, never in the middle of what failed. A name refused as
    // unsafe is not the folder's fault.
    void ecritureImpossibleDiteUneFois()
    {
        ReinitialiserGlobales();
        QStringList messages;
        outils::InstallerGestionnaireMessage([&messages](const QString& texte) { messages << texte; });
        // A name refused as unsafe fails without counting as a write failure.
        QVERIFY(!data::EcrireFichier("../dehors.html", "x"));
        QCOMPARE(outils::EchecsEcriture(), 0);
        {
            // A limit of 0 stands for a full disk while in scope; active says it took effect.
            LimiteTailleFichiers plein(0);
            QVERIFY(plein.active);
            QVERIFY(!data::EcrireFichier("1.html", "page"));
            QVERIFY(!bureau::EcrireIndexVersion(31, 1));
            data::EcrivainPage page("2.html");
            page.Ecrire("page");
            // EcrivainPage's failure shows at Terminer, not at Ecrire. The three failures counted
            // are the direct file, the version index and this page.
            QVERIFY(!page.Terminer());
        }
        QCOMPARE(outils::EchecsEcriture(), 3);
        // The message is posted, not shown, so nothing appears before the event loop runs.
        QVERIFY(messages.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(messages, QStringList{"LE DOSSIER DES RESSOURCES NE PEUT PAS ÊTRE ÉCRIT !"});
        {
            LimiteTailleFichiers plein(0);
            // A later failure in the same run raises the count to 4 but gives no second message.
            QVERIFY(!data::EcrireFichier("1.html", "page"));
        }
        QCoreApplication::processEvents();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(outils::EchecsEcriture(), 4);
        // The handler and the globals are reset so the count and the once-per-run state do not
        // leak into other cases.
        outils::InstallerGestionnaireMessage(nullptr);
        ReinitialiserGlobales();
    }
};

QTEST_GUILESS_MAIN(TestRessources)
#include "tst_ressources.moc"
