// vmdev on a module that is not a regular file, and on one written over
// while it reads it, run from a copy of the driver beside a resources
// folder of its own holding a Bible compiled from a fixture.

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/compilateur.h"

#include "dossiers_test.h"
#include "modules/conteneur_test.h"
#include "vmdev_test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum Nature { Fifo, Dossier, Peripherique };

// What a run ended with: its exit code, or -1 when it ended by a signal or
// had not ended after `attente` milliseconds (it is then killed).
struct Fin {
    int code = -1;
    QString erreur;
};

Fin Lancer(const QString& vmdev, const QStringList& arguments, int attente)
{
    QProcess p;
    p.start(vmdev, arguments);
    Fin f;
    if (!p.waitForStarted())
        return f;
    if (!p.waitForFinished(attente)) {
        p.kill();
        p.waitForFinished();
        f.erreur = QStringLiteral("still running after %1 ms").arg(attente);
        return f;
    }
    f.erreur = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (p.exitStatus() != QProcess::NormalExit) {
        f.erreur = QStringLiteral("ended by a signal: ") + f.erreur;
        return f;
    }
    f.code = p.exitCode();
    return f;
}

} // namespace

class TestVmdevConteneurs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pasUnFichier_data();
    void pasUnFichier();
    void recritPendantLaLecture();

private:
    QString vmdev() const { return racine.path() + "/bin/vmdev"; }
    QString bible() const { return racine.path() + "/Resources/bibles/CRA.xml"; }

    QTemporaryDir racine;
    QByteArray intact, grand;
};

void TestVmdevConteneurs::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(CopierVmdev(racine.path()));
    QVERIFY(QDir().mkpath(racine.path() + "/Resources/bibles"));
    QVERIFY(QDir().mkpath(racine.path() + "/Resources/dictionnaires"));
    const QString source = QStringLiteral(FIXTURES_DIR "/search/bible");
    QStringList fichiers;
    outils::ListeFichiersCompilation(source, fichiers);
    QCOMPARE(outils::Compilation(1, true, bible(), source, fichiers), int(outils::CompilationReussie));
    QFile f(bible());
    QVERIFY(f.open(QIODevice::ReadOnly));
    intact = f.readAll();
    // Every chapter of the 66 books: a few megabytes, which the export and
    // the prefix search read while they are written over.
    QByteArray texte;
    for (int v = 1; v <= 30; ++v)
        texte += "<v/><span class=\"vn\">" + QByteArray::number(v)
            + "</span> Au commencement, la lumière fut séparée des ténèbres, et ce fut le soir. ";
    Entrees chapitres;
    for (int livre = 1; livre <= 66; ++livre)
        for (int c = 1; c <= data::NombreChapitres(livre); ++c)
            chapitres.append(qMakePair(data::NomFichierChapitre(livre, c).toUtf8(), texte));
    grand = Conteneur(chapitres, "bible");
}

void TestVmdevConteneurs::pasUnFichier_data()
{
    QTest::addColumn<int>("nature");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    const QString sortie = racine.path() + "/sortie";
    const QString chemin = bible();
    const QList<std::tuple<const char*, QStringList, int>> commandes = {
        {"chapter", {"chapter", "CRA", "GEN", "1"}, 1},
        {"search, un mot", {"search", "CRA", "1", "1", "dieu"}, 1},
        {"search, phrase", {"search", "CRA", "5", "1", "la", QString::fromUtf8("lumière")}, 1},
        {"search, préfixe", {"search", "CRA", "1", "1", "lum*"}, 1},
        {"concordance", {"concordance", "CRA"}, 1},
        {"tool export", {"tool", "export", "CRA"}, 1},
        {"read", {"read", chemin, "index.html"}, 1},
        {"unpack", {"unpack", chemin, sortie}, 1},
        {"titles", {"titles", "CRA"}, 1},
        {"tool check", {"tool", "check", "CRA"}, 1},
    };
    const QList<QPair<const char*, Nature>> natures = {
        {"FIFO", Fifo}, {"dossier", Dossier}, {"périphérique", Peripherique}};
    for (const auto& n : natures)
        for (const auto& c : commandes)
            QTest::newRow(qPrintable(QString::fromUtf8(n.first) + ", " + QString::fromUtf8(std::get<0>(c))))
                << int(n.second) << std::get<1>(c) << std::get<2>(c);
}

// In the module's place, a FIFO that no one writes, a folder or a link to a
// device that never ends: the command answers at once, as for a module
// that cannot be read.
void TestVmdevConteneurs::pasUnFichier()
{
    QFETCH(int, nature);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    const QString chemin = bible();
    QVERIFY(QFile::remove(chemin));
    if (nature == Fifo)
        QCOMPARE(mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    else if (nature == Dossier)
        QVERIFY(QDir().mkpath(chemin));
    else
        QVERIFY(QFile::link("/dev/zero", chemin));
    QElapsedTimer chrono;
    chrono.start();
    const Fin f = Lancer(vmdev(), arguments, 10000);
    const qint64 duree = chrono.elapsed();
    if (nature == Dossier)
        QVERIFY(QDir(chemin).removeRecursively());
    else
        QVERIFY(QFile::remove(chemin));
    QVERIFY(Ecrire(chemin, intact));
    QVERIFY2(f.code == code, qPrintable(QString::number(f.code) + " " + f.erreur));
    QVERIFY2(duree < 5000, qPrintable(QString::number(duree)));
    QVERIFY(!QFileInfo::exists(racine.path() + "/sortie/index.html"));
}

// The module written over again and again (the same bytes, in pieces, as cp
// writes them; cut) while searches and exports read it: every run ends by
// itself, none by a signal.
void TestVmdevConteneurs::recritPendantLaLecture()
{
    std::atomic<bool> fin{false};
    std::atomic<int> tours{0};
    const QString chemin = bible();
    QVERIFY(Ecrire(chemin, grand));
    // Whole most of the time, so that the runs open it and begin to read
    // before it is written over again.
    std::thread ecrivain([&] {
        while (!fin) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            Recrire(chemin, grand, 65536);
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            ::truncate(QFile::encodeName(chemin).constData(), off_t(grand.size() / 2));
            Recrire(chemin, grand, 1 << 20);
            ++tours;
        }
    });
    QStringList echecs;
    const QList<QStringList> commandes = {
        {"search", "CRA", "1", "1", "lum*"},
        {"tool", "export", "CRA"},
        {"tool", "check", "CRA"},
        {"chapter", "CRA", "GEN", "1"},
    };
    for (int i = 0; i < 10; ++i) {
        for (const QStringList& arguments : commandes) {
            const Fin f = Lancer(vmdev(), arguments, 60000);
            if (f.code != 0 && f.code != 1)
                echecs << arguments.join(' ') + ": " + f.erreur;
        }
    }
    fin = true;
    ecrivain.join();
    QVERIFY(Ecrire(chemin, intact));
    QVERIFY2(echecs.isEmpty(), qPrintable(echecs.join('\n')));
    QVERIFY(tours > 0);
}

QTEST_GUILESS_MAIN(TestVmdevConteneurs)
#include "tst_conteneurs.moc"
