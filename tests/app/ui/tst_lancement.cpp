// The start of the program: where the main window comes back, and the
// program itself under a file-size limit.

#include "app/ui/fenprincipale.h"
#include "app/ui/lancement.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include "dossiers_test.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

class TestLancement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        outils::InstallerGestionnaireMessage([](const QString&) {});
    }

    // A position stored far off every screen (a damaged preferences file,
    // a screen since removed) would put the main window out of sight at
    // every start: it comes back inside the screen. One that meets the
    // screen stays where the user left it.
    void positionRamenee_data()
    {
        QTest::addColumn<QByteArray>("preferences");
        QTest::addColumn<bool>("inchangee");
        QTest::newRow("ends of int")
            << QByteArray("<x>-2147483648</x>\n<y>2147483647</y>\n<largeur>600</largeur>\n<hauteur>400</hauteur>\n")
            << false;
        QTest::newRow("far right, far down")
            << QByteArray("<x>40000</x>\n<y>30000</y>\n<largeur>600</largeur>\n<hauteur>400</hauteur>\n") << false;
        QTest::newRow("inside") << QByteArray("<x>30</x>\n<y>20</y>\n<largeur>600</largeur>\n<hauteur>400</hauteur>\n")
                                << true;
    }
    void positionRamenee()
    {
        QFETCH(QByteArray, preferences);
        QFETCH(bool, inchangee);
        QTemporaryDir racine;
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(racine.path()));
        QVERIFY(Ecrire(vm3Dir + "/prefs.xml", preferences));
        std::unique_ptr<FenPrincipale> fenetre(OuvrirProgramme());
        const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(fenetre->frameGeometry().intersects(zone),
                 qPrintable(QString("%1,%2").arg(fenetre->x()).arg(fenetre->y())));
        if (inchangee)
            QCOMPARE(fenetre->pos(), QPoint(30, 20));
        QCOMPARE(fenetre->geometry().size(), QSize(600, 400));
        fenetre.reset();
    }

    // The main window comes back exactly where it was left, start after
    // start: what is stored at the end (the frame's position, the client
    // area's size) is what the next start puts back, never the client's
    // position taken for the frame's.
    void memePlaceDeDemarrageEnDemarrage_data()
    {
        QTest::addColumn<QRect>("place");   // frame position, client size
        QTest::newRow("au milieu") << QRect(200, 150, 700, 450);
        QTest::newRow("contre le coin") << QRect(1, 1, 800, 500);
        QTest::newRow("en bas à droite") << QRect(500, 300, 600, 400);
    }
    void memePlaceDeDemarrageEnDemarrage()
    {
        QFETCH(QRect, place);
        QTemporaryDir racine;
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(racine.path()));
        QVERIFY(Ecrire(vm3Dir + "/prefs.xml", QString("<x>%1</x>\n<y>%2</y>\n<largeur>%3</largeur>\n<hauteur>%4</hauteur>")
                                                  .arg(place.x()).arg(place.y()).arg(place.width())
                                                  .arg(place.height()).toUtf8()));
        for (int tour = 1; tour <= 3; ++tour) {
            std::unique_ptr<FenPrincipale> fenetre(OuvrirProgramme());
            QCOMPARE(fenetre->pos(), place.topLeft());
            QCOMPARE(fenetre->frameGeometry().topLeft(), place.topLeft());
            QCOMPARE(fenetre->geometry().size(), place.size());
            QVERIFY(fenetre->close());
            fenetre.reset();
            const QByteArray prefs = Lire(vm3Dir + "/prefs.xml");
            QVERIFY2(prefs.contains(QString("<x>%1</x>\n<y>%2</y>\n<largeur>%3</largeur>\n<hauteur>%4</hauteur>")
                                        .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                        .toUtf8()),
                     qPrintable(QString("tour %1:\n%2").arg(tour).arg(QString::fromUtf8(prefs.right(80)))));
            ReinitialiserGlobales();
        }
    }

    // A pipe, a folder or a link at the style sheet's name: the start goes
    // on without waiting on it and says once, from the event loop, what
    // stands there, not that the resources folder cannot be written (it
    // can: the sheet of another size is written there); a style changed
    // back to that name says nothing more.
    void feuilleDeStylePrise_data()
    {
        QTest::addColumn<QString>("sorte");
        QTest::addColumn<QString>("dit");
        QTest::newRow("tube") << "tube" << QString::fromUtf8("un tube nommé");
        QTest::newRow("dossier") << "dossier" << "un dossier";
        QTest::newRow("lien vers un périphérique") << "lien" << "un lien symbolique";
    }
    void feuilleDeStylePrise()
    {
        QFETCH(QString, sorte);
        QFETCH(QString, dit);
        QTemporaryDir racine;
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(racine.path()));
        const QString chemin = resDir + "/" + data::NomFeuilleStyles(3, 11, 7);
        if (sorte == "tube")
            QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        else if (sorte == "dossier")
            QVERIFY(QDir().mkpath(chemin));
        else
            QVERIFY(QFile::link("/dev/zero", chemin));
        QStringList messages;
        outils::InstallerGestionnaireMessage([&](const QString& texte) { messages << texte; });

        std::unique_ptr<FenPrincipale> fenetre(OuvrirProgramme());
        QCOMPARE(data::NomFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille),
                 QFileInfo(chemin).fileName());
        QVERIFY(messages.isEmpty());
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QString::fromUtf8("LA FEUILLE DE STYLE NE PEUT PAS ÊTRE ÉCRITE !<br>« ")
                                             + QDir::cleanPath(chemin) + QString::fromUtf8(" » : ") + dit + " "),
                 qPrintable(messages.first()));
        fenetre->SelectionTaille(12);
        QVERIFY(QFileInfo(resDir + "/" + data::NomFeuilleStyles(3, 11, 12)).isFile());
        fenetre->SelectionTaille(7);
        QTest::qWait(50);
        QCOMPARE(messages.size(), 1);
        // Left as it was.
        const QFileInfo place(chemin);
        QCOMPARE(place.isSymLink(), sorte == "lien");
        QCOMPARE(place.isDir(), sorte == "dossier");
        QVERIFY(!place.isFile());
        outils::InstallerGestionnaireMessage([](const QString&) {});
        fenetre.reset();
    }

    // A file-size limit (ulimit -f) would end the program with SIGXFSZ at
    // its first write past it (the style sheet, 7 KB): the write fails
    // instead, and the program goes on to reopen the windows of the last
    // run. The record of no known kind is gone once the restore is over.
    void limiteDeTailleDesFichiers()
    {
        QTemporaryDir racine;
        QVERIFY(QDir().mkpath(racine.path() + "/bin"));
        QVERIFY(QFile::copy(BUNDLE_BIN_DIR "/verbarium", racine.path() + "/bin/verbarium"));
        const QString enregistrement = racine.path() + "/Resources/7.xml";
        QVERIFY(Ecrire(enregistrement, "<fenetre>inconnue</fenetre>\n"));

        QProcess programme;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        programme.setProcessEnvironment(env);
        programme.setProcessChannelMode(QProcess::ForwardedChannels);
        programme.start("sh", {"-c", "ulimit -f 4; exec '" + racine.path() + "/bin/verbarium'"});
        QVERIFY(programme.waitForStarted());
        QElapsedTimer attente;
        attente.start();
        while (QFileInfo::exists(enregistrement) && programme.state() == QProcess::Running
               && attente.elapsed() < 120000)
            programme.waitForFinished(100);
        const bool enVie = programme.state() == QProcess::Running;
        programme.kill();
        programme.waitForFinished();
        QVERIFY2(enVie, qPrintable(QString("exit %1, status %2").arg(programme.exitCode()).arg(programme.exitStatus())));
        QVERIFY(!QFileInfo::exists(enregistrement));
        // The style sheet could not be written: no cut one is left.
        QVERIFY(QDir(racine.path() + "/Resources").entryList({"*.css"}).isEmpty());
    }
};

QTEST_MAIN(TestLancement)
#include "tst_lancement.moc"
