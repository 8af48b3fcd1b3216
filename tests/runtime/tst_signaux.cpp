// The signals that ask a program to end. The program with an event loop
// gets them from its loop (a handler that only writes into a socket pair);
// a tool without loop finishes the user file it is writing before it ends.

#include "runtime/signaux.h"

#include "dossiers_test.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class TestSignaux : public QObject
{
    Q_OBJECT
private slots:
    void arretParLaBoucle();
    void arretDiffere_data();
    void arretDiffere();
};

void TestSignaux::arretParLaBoucle()
{
    // Each of the three is caught (the process lives on), the first one
    // ends the run once, from the event loop; the others find it ending.
    QList<int> demandes;
    QVERIFY(outils::InstallerArretParSignal([&](int s) { demandes << s; }));
    QCOMPARE(outils::SignalArret(), 0);
    ::kill(::getpid(), SIGHUP);
    // Nothing happens inside the handler.
    QVERIFY(demandes.isEmpty());
    QTRY_COMPARE(demandes, QList<int>{SIGHUP});
    QCOMPARE(outils::SignalArret(), SIGHUP);
    ::kill(::getpid(), SIGTERM);
    ::kill(::getpid(), SIGINT);
    QTest::qWait(200);
    QCOMPARE(demandes, QList<int>{SIGHUP});
}

void TestSignaux::arretDiffere_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("pendantEcriture");
    for (int s : {SIGTERM, SIGHUP, SIGINT}) {
        const QByteArray nom = s == SIGTERM ? "SIGTERM" : s == SIGHUP ? "SIGHUP" : "SIGINT";
        QTest::newRow(nom + ", pendant une écriture") << s << true;
        QTest::newRow(nom + ", hors écriture") << s << false;
    }
}

void TestSignaux::arretDiffere()
{
    // A child process: the signal comes while a user file is being
    // written. The file is finished (here: a line written after the signal
    // came), then the process ends by the signal, as it would have at once
    // outside a write.
    QFETCH(int, signal);
    QFETCH(bool, pendantEcriture);
    QTemporaryDir dossier;
    const QByteArray temoin = QFile::encodeName(dossier.path() + "/temoin");
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        outils::DiffererArretPendantEcritures();
        auto ecrireTemoin = [&] {
            const int fd = ::open(temoin.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                const ssize_t n = ::write(fd, "fini", 4);
                (void)n;
                ::close(fd);
            }
        };
        if (pendantEcriture) {
            const outils::EcritureUtilisateur ecriture;
            ::kill(::getpid(), signal);
            ecrireTemoin();
        } else {
            ::kill(::getpid(), signal);
            ecrireTemoin();
        }
        ::_exit(0);
    }
    int etat = 0;
    QCOMPARE(::waitpid(enfant, &etat, 0), enfant);
    QVERIFY(WIFSIGNALED(etat));
    QCOMPARE(WTERMSIG(etat), signal);
    QCOMPARE(QFile::exists(QFile::decodeName(temoin)), pendantEcriture);
}

QTEST_GUILESS_MAIN(TestSignaux)
#include "tst_signaux.moc"
