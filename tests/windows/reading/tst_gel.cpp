// The guard of the start after a run that stopped answering once its page
// had loaded, whatever held it: the program is started as a child process
// on a resources folder whose record reopens a page of the user's; once the
// page is shown the child holds its main thread, as a page too heavy to lay
// out would. Killed meanwhile, the next start brings the window back
// without its page, saying why on its line; a hold that ends by itself
// leaves nothing held back, and neither does a normal exit.

#include "dossiers_test.h"

#include "app/ui/fenprincipale.h"
#include "app/ui/lancement.h"
#include "desktop/enregistrements.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "windows/reading/fenlecture.h"
#include "windows/reading/ligne.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QWebView>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

const char* const variableEnfant = "VM_TEST_GEL_RACINE";
const char* const variableMode = "VM_TEST_GEL_MODE";

const char* const TexteDiffere =
    "Cette page n'a pas fini de se charger lors de la dernière exécution : elle n'a pas été rechargée.";

void Dire(const QByteArray& ligne)
{
    std::fprintf(stdout, "%s\n", ligne.constData());
    std::fflush(stdout);
}

// The child: the program's start-up; then, by `mode`, "tenir" holds the
// main thread for good once the page is shown, "tenirUnPeu" holds it eight
// seconds and answers again, "fermer" ends the run as the user does. Says
// "charge" once the page is shown, or "differe" and the window's line when
// it came back held back.
int Enfant(int argc, char** argv, const QString& racine, const QString& mode)
{
    QApplication application(argc, argv);
    InitialiserDossiers(racine + QStringLiteral("/bin"));
    outils::InstallerGestionnaireMessage([](const QString& texte) {
        std::fprintf(stderr, "message: %s\n", qPrintable(texte));
    });
    std::unique_ptr<FenPrincipale> principale(OuvrirProgramme());
    const QList<QMdiSubWindow*> fenetres = zoneCentrale->subWindowList();
    auto* f = fenetres.size() == 1 ? qobject_cast<FenLecture*>(fenetres.first()->widget()) : nullptr;
    if (!f)
        return 3;
    if (f->ChargementDiffere()) {
        Dire("differe " + f->Ligne()->Texte().toUtf8());
    } else {
        QSignalSpy charge(f->Vue(), &QWebView::loadFinished);
        if (f->windowTitle() != QLatin1String("Ma page") && !charge.wait(60000))
            return 4;
        Dire("charge");
    }
    if (mode == QLatin1String("tenir")) {
        for (;;)
            QThread::sleep(1);
    }
    if (mode == QLatin1String("tenirUnPeu")) {
        QThread::sleep(8);
        QCoreApplication::processEvents();
        Dire("repris");
        for (;;)
            QTest::qWait(100);
    }
    principale->close();
    return 0;
}

struct Lancement {
    QProcess processus;

    bool Lancer(const QString& racine, const QString& mode)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(variableEnfant), racine);
        env.insert(QString::fromLatin1(variableMode), mode);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        processus.setProcessEnvironment(env);
        processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processus.start(QCoreApplication::applicationFilePath(), QStringList());
        return processus.waitForStarted();
    }

    // The child's next line; empty when it ended first or said nothing for
    // two minutes.
    QByteArray Ligne()
    {
        QElapsedTimer montre;
        montre.start();
        while (!processus.canReadLine() && montre.elapsed() < 120000) {
            if (processus.state() != QProcess::Running && !processus.canReadLine())
                return QByteArray();
            processus.waitForReadyRead(500);
        }
        return processus.readLine().trimmed();
    }

    void Tuer()
    {
        ::kill(pid_t(processus.processId()), SIGKILL);
        processus.waitForFinished(60000);
    }

    int Fin()
    {
        if (!processus.waitForFinished(120000))
            return -2;
        return processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1;
    }
};

QString Marque(const QString& racine)
{
    return racine + QStringLiteral("/Resources/.chargements/1");
}

// Waits for the marker to be there (or gone), a minute at most.
bool AttendreMarque(const QString& racine, bool presente)
{
    QElapsedTimer montre;
    montre.start();
    while (QFileInfo::exists(Marque(racine)) != presente) {
        if (montre.elapsed() > 60000)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A resources folder whose record reopens a page of the user's as window 1.
bool Preparer(const QString& racine)
{
    if (!PreparerDossiers(racine))
        return false;
    const QString page = racine + QStringLiteral("/utilisateur/ma page.html");
    return Ecrire(page, "<html><head><title>Ma page</title></head><body><p>texte</p></body></html>")
        && Ecrire(resDir + QStringLiteral("/1.xml"),
                  "<fenetre>navigation</fenetre>\n<fichier>" + page.toUtf8() + "</fichier>\n"
                      + bureau::LignesGeometrie(QRect(10, 10, 600, 400)));
}

} // namespace

class TestGel : public QObject
{
    Q_OBJECT

private slots:
    // Killed while it does not answer: held back at the next start, which
    // ends normally and holds nothing back after it.
    void tueePendantLeGel()
    {
        QTemporaryDir dossier;
        const QString racine = dossier.path();
        QVERIFY(Preparer(racine));

        Lancement gel;
        QVERIFY(gel.Lancer(racine, "tenir"));
        QCOMPARE(gel.Ligne(), QByteArray("charge"));
        // Loaded: no marker, until the program has stopped answering for
        // a few seconds.
        QVERIFY(!QFileInfo::exists(Marque(racine)));
        QElapsedTimer montre;
        montre.start();
        QVERIFY(AttendreMarque(racine, true));
        qInfo("marker written %lld ms after the page was shown", montre.elapsed());
        QVERIFY(montre.elapsed() >= 3000);
        gel.Tuer();

        Lancement suite;
        QVERIFY(suite.Lancer(racine, "fermer"));
        QCOMPARE(QString::fromUtf8(suite.Ligne()), "differe " + QString::fromUtf8(TexteDiffere));
        QCOMPARE(suite.Fin(), 0);
        QVERIFY(!QFileInfo::exists(racine + "/Resources/.chargements"));

        Lancement apres;
        QVERIFY(apres.Lancer(racine, "fermer"));
        QCOMPARE(apres.Ligne(), QByteArray("charge"));
        QCOMPARE(apres.Fin(), 0);
    }

    // A hold that ends: the marker it made goes once the program answers,
    // so that a run killed later brings the page back as usual.
    void gelQuiPasse()
    {
        QTemporaryDir dossier;
        const QString racine = dossier.path();
        QVERIFY(Preparer(racine));

        Lancement gel;
        QVERIFY(gel.Lancer(racine, "tenirUnPeu"));
        QCOMPARE(gel.Ligne(), QByteArray("charge"));
        QVERIFY(AttendreMarque(racine, true));
        QCOMPARE(gel.Ligne(), QByteArray("repris"));
        QVERIFY(AttendreMarque(racine, false));
        gel.Tuer();

        Lancement suite;
        QVERIFY(suite.Lancer(racine, "fermer"));
        QCOMPARE(suite.Ligne(), QByteArray("charge"));
        QCOMPARE(suite.Fin(), 0);
    }
};

int main(int argc, char** argv)
{
    const QString racine = qEnvironmentVariable(variableEnfant);
    if (!racine.isEmpty())
        return Enfant(argc, argv, racine, qEnvironmentVariable(variableMode));
    QApplication application(argc, argv);
    TestGel test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gel.moc"
