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

#include <climits>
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

    // The main window comes back whole on the screen (the offscreen
    // platform's, 800 by 600, whose frame is 2 pixels on every side): a
    // position stored far off every screen (a damaged preferences file, a
    // screen since removed), a window saved on a larger screen or left
    // past an edge would leave its edges and corners out of reach. It
    // moves as little as it takes and keeps its size where it fits; one
    // that fits stays where the user left it.
    void positionRamenee_data()
    {
        // Frame position, client size: x, y, width, height (a rectangle
        // would overflow at the ends of int).
        QTest::addColumn<QVector<int>>("stockee");
        QTest::addColumn<QRect>("attendue");
        QTest::newRow("ends of int") << QVector<int>{INT_MIN, INT_MAX, 600, 400} << QRect(0, 196, 600, 400);
        QTest::newRow("far right, far down") << QVector<int>{40000, 30000, 600, 400} << QRect(196, 196, 600, 400);
        QTest::newRow("inside") << QVector<int>{30, 20, 600, 400} << QRect(30, 20, 600, 400);
        QTest::newRow("past the right edge") << QVector<int>{500, 100, 600, 400} << QRect(196, 100, 600, 400);
        QTest::newRow("past the right edge by its frame") << QVector<int>{198, 100, 600, 400} << QRect(196, 100, 600, 400);
        QTest::newRow("half off the left edge") << QVector<int>{-300, 100, 600, 400} << QRect(0, 100, 600, 400);
        QTest::newRow("past the bottom") << QVector<int>{30, 500, 600, 400} << QRect(30, 196, 600, 400);
        // Saved on a 2560 by 1440 screen: cut to the screen, frame
        // included, within the window's largest size (the screen less 46
        // pixels of height).
        QTest::newRow("saved on a larger screen") << QVector<int>{128, 72, 2304, 1296} << QRect(0, 0, 796, 554);
    }
    void positionRamenee()
    {
        QFETCH(QVector<int>, stockee);
        QFETCH(QRect, attendue);
        QTemporaryDir racine;
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(racine.path()));
        QVERIFY(Ecrire(vm3Dir + "/prefs.xml", QString("<x>%1</x>\n<y>%2</y>\n<largeur>%3</largeur>\n<hauteur>%4</hauteur>\n")
                                                  .arg(stockee.at(0)).arg(stockee.at(1)).arg(stockee.at(2))
                                                  .arg(stockee.at(3)).toUtf8()));
        std::unique_ptr<FenPrincipale> fenetre(OuvrirProgramme());
        const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(zone, QRect(0, 0, 800, 600));
        QVERIFY2(zone.contains(fenetre->frameGeometry()),
                 qPrintable(QString("%1,%2").arg(fenetre->x()).arg(fenetre->y())));
        QCOMPARE(QRect(fenetre->pos(), fenetre->geometry().size()), attendue);
        fenetre.reset();
    }

    // The main window comes back exactly where it was left, start after
    // start: what is stored at the end (the frame's position, the client
    // area's size) is what the next start puts back, never the client's
    // position taken for the frame's.
    void memePlaceDeDemarrageEnDemarrage_data()
    {
        QTest::addColumn<QRect>("place");   // frame position, client size
        QTest::newRow("au milieu") << QRect(100, 80, 500, 350);
        QTest::newRow("contre le coin") << QRect(1, 1, 700, 500);
        QTest::newRow("en bas à droite") << QRect(296, 196, 500, 400);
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
