// The end of the program while the page engine's work thread has a timer
// event in hand: the engine's timers are held back a little in their own
// thread before they are delivered, and the application may go meanwhile
// (the engine's thread runs on until the process ends). The program must
// end cleanly all the same. The run is a child process, so that a crash is
// seen as one: the engine's set-up is made by a page, an object of the
// engine's own timer class lives in a thread of its own, and its timer
// event comes while the main thread waits for events; the application is
// destroyed while the event is held.

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

#include "windows/reading/pagevue.h"

#include <atomic>
#include <cstdio>

// The engine's work-queue items are QObjects of this class; the program
// knows them by its name alone.
namespace WTF::WorkQueue {

class WorkItemQt : public QObject
{
    Q_OBJECT

public:
    std::atomic<bool> remis{false};

public slots:
    // In the item's thread: a timer whose interval the program reads (it
    // holds an event back by a part of it), and one event of it, sent once
    // the main thread is back in its loop waiting.
    void Declencher()
    {
        const int minuteur = startTimer(20000);
        QThread::msleep(150);
        QTimerEvent evenement(minuteur);
        QCoreApplication::sendEvent(this, &evenement);
        killTimer(minuteur);
    }

protected:
    void timerEvent(QTimerEvent*) override { remis = true; }
};

} // namespace WTF::WorkQueue

namespace {

const char* const variableEnfant = "VM_TEST_FIN_MOTEUR";

int Enfant(int argc, char** argv)
{
    auto* application = new QApplication(argc, argv);
    // The engine's set-up comes with the first page.
    delete new vue::PageVue(vue::Acces::Fermee());

    QThread fil;
    WTF::WorkQueue::WorkItemQt item;
    item.moveToThread(&fil);
    fil.start();
    // The main thread waits in its loop while the item's event comes, and
    // leaves it while the program holds that event back.
    QEventLoop boucle;
    QTimer::singleShot(500, &boucle, &QEventLoop::quit);
    QMetaObject::invokeMethod(&item, "Declencher", Qt::QueuedConnection);
    boucle.exec();
    delete application;

    fil.quit();
    fil.wait();
    std::fprintf(stdout, "fin%s\n", item.remis ? " remis" : "");
    std::fflush(stdout);
    return 0;
}

} // namespace

class TestFinMoteur : public QObject
{
    Q_OBJECT

private slots:
    void finPendantUnMinuteurDuMoteur()
    {
        QProcess enfant;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QString::fromLatin1(variableEnfant), QStringLiteral("1"));
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        enfant.setProcessEnvironment(environnement);
        enfant.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(enfant.waitForFinished(60000));
        QCOMPARE(enfant.exitStatus(), QProcess::NormalExit);
        QCOMPARE(enfant.exitCode(), 0);
        // Once the application is gone, the engine's timer has nothing to
        // run: its event is dropped.
        QCOMPARE(enfant.readAllStandardOutput().trimmed(), QByteArray("fin"));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(variableEnfant))
        return Enfant(argc, argv);
    QApplication application(argc, argv);
    TestFinMoteur test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_finmoteur.moc"
