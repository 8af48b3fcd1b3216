// The real program, started from the test's bundle on a copy of its
// resources folder, and ended from outside. SIGTERM, SIGHUP and SIGINT end
// the run as a close of the main window does: every window's record with
// its place, the preferences, no page file left, the lock let go. And a run
// killed outright (SIGKILL) loses none of the windows opened during it:
// their records are written when they open and when what they show changes,
// so the next start brings them back.

#include "dossiers_test.h"

#include "app/ui/fenprincipale.h"
#include "app/ui/lancement.h"
#include "app/verrou.h"
#include "desktop/restauration.h"
#include "library/ui/fenbibleunan.h"
#include "library/ui/fenpromesse.h"
#include "model/catalogues.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reference/pageslivrees.h"

#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

const char* const variableEnfant = "VM_TEST_FIN_RACINE";

// The bundle's resources but for the big modules: one Bible (the Martin,
// whose word index the search reads), no commentary nor dictionary, and
// nothing a run of the bundle left.
bool CopierBundle(const QString& racine)
{
    const QString source = QStringLiteral(BUNDLE_RES_DIR);
    const QString res = racine + "/Resources";
    if (!QDir().mkpath(racine + "/bin") || !QDir().mkpath(res + "/vm3/bibliotheque")
        || !QFile::copy(BUNDLE_BIN_DIR "/verbarium", racine + "/bin/verbarium"))
        return false;
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = chemin.mid(source.size() + 1);
        const QString dossier = relatif.section('/', 0, 0);
        // Files at the top are what a run of the bundle left (window
        // records, pages): a reader who started it before the tests must
        // not change what they reopen.
        if (!relatif.contains('/'))
            continue;
        if (dossier == "vm3" || dossier == "commentaires" || dossier == "dictionnaires" || dossier == "livres")
            continue;
        if (dossier == "bibles" && relatif != "bibles/MAR.xml")
            continue;
        if (!QDir().mkpath(QFileInfo(res + "/" + relatif).absolutePath())
            || !QFile::copy(chemin, res + "/" + relatif))
            return false;
    }
    return true;
}

QByteArray SansGeometrie(const QByteArray& enregistrement)
{
    const int x = enregistrement.indexOf("<x>");
    return x < 0 ? enregistrement : enregistrement.left(x);
}

// The records in the resources folder, without their geometry, sorted.
QList<QByteArray> Enregistrements(const QString& res, bool* avecGeometrie = nullptr)
{
    QList<QByteArray> liste;
    if (avecGeometrie)
        *avecGeometrie = true;
    for (const QString& nom : QDir(res).entryList({"*.xml"}, QDir::Files)) {
        if (nom == "prefs.xml")
            continue;
        const QByteArray texte = Lire(res + "/" + nom);
        if (avecGeometrie && !texte.contains("<width>"))
            *avecGeometrie = false;
        liste << SansGeometrie(texte);
    }
    std::sort(liste.begin(), liste.end());
    return liste;
}

// Whether the process catches `signal`: its handler is installed before
// the windows of the last run reopen.
bool Attrape(qint64 pid, int signal)
{
    const QByteArray etat = Lire(QString("/proc/%1/status").arg(pid));
    for (const QByteArray& ligne : etat.split('\n')) {
        if (ligne.startsWith("SigCgt:"))
            return (ligne.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

struct Programme {
    QProcess processus;
    // Starts the program and waits until it catches the signals.
    bool Lancer(const QString& racine)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        processus.setProcessEnvironment(env);
        processus.setProcessChannelMode(QProcess::ForwardedChannels);
        processus.start(racine + "/bin/verbarium", QStringList());
        if (!processus.waitForStarted())
            return false;
        QElapsedTimer attente;
        attente.start();
        while (processus.state() == QProcess::Running && !Attrape(processus.processId(), SIGTERM)
               && attente.elapsed() < 180000)
            QThread::msleep(50);
        return processus.state() == QProcess::Running && Attrape(processus.processId(), SIGTERM);
    }
    // Sends `signal`; false unless the program ended within `delai`.
    bool Arreter(int signal, int delai = 60000)
    {
        ::kill(pid_t(processus.processId()), signal);
        return processus.waitForFinished(delai);
    }
    ~Programme()
    {
        if (processus.state() != QProcess::NotRunning) {
            processus.kill();
            processus.waitForFinished();
        }
    }
};

// Waits (a minute at most) for `condition`: the start-up of the program,
// seen from outside, is over once the records of its windows are back.
bool Attendre(const std::function<bool()>& condition)
{
    QElapsedTimer attente;
    attente.start();
    while (!condition()) {
        if (attente.elapsed() > 60000)
            return false;
        QThread::msleep(5);
    }
    return true;
}

// The record files of `res` dated an hour back, as a run long over left
// them: the program's own, written once it reopens their windows, are told
// from them by their date.
void Vieillir(const QString& res)
{
    const QDateTime avant = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& nom : QDir(res).entryList({"*.xml"}, QDir::Files)) {
        QFile fichier(res + "/" + nom);
        if (fichier.open(QIODevice::ReadWrite))
            fichier.setFileTime(avant, QFileDevice::FileModificationTime);
    }
}

// Whether the windows of the records are all back, each record written
// again by its window (Vieillir before the start).
bool Restaure(const QString& res, const QList<QByteArray>& attendus)
{
    const QDateTime recent = QDateTime::currentDateTime().addSecs(-1800);
    return Attendre([&] {
        if (QFileInfo::exists(res + "/.restauration") || Enregistrements(res) != attendus)
            return false;
        for (const QFileInfo& info : QDir(res).entryInfoList({"*.xml"}, QDir::Files)) {
            if (info.fileName() != "prefs.xml" && info.lastModified() < recent)
                return false;
        }
        return true;
    });
}

// The next start of the program on `racine`: every window of `attendus`
// comes back, and a SIGTERM leaves their records as they were.
void RedemarrerEtFermer(const QString& racine, const QList<QByteArray>& attendus)
{
    const QString res = racine + "/Resources";
    Vieillir(res);
    Programme programme;
    QVERIFY(programme.Lancer(racine));
    QVERIFY(Restaure(res, attendus));
    QVERIFY(programme.Arreter(SIGTERM));
    QCOMPARE(Enregistrements(res), attendus);
}

QByteArray Geometrie(int i)
{
    return "<x>" + QByteArray::number(10 * i) + "</x>\n<y>" + QByteArray::number(5 * i)
        + "</y>\n<width>500</width>\n<height>300</height>\n";
}

// The child: the program's own start-up on `racine`, then windows opened
// as the menus open them, one of them paged once; then it says how many
// and waits to be killed.
int Enfant(int argc, char** argv, const QString& racine)
{
    QApplication application(argc, argv);
    InitialiserDossiers(racine + QStringLiteral("/bin"));
    outils::InstallerGestionnaireMessage([](const QString& texte) {
        std::fprintf(stderr, "message: %s\n", qPrintable(texte));
    });
    QLockFile verrou(CheminVerrouRessources());
    if (PrendreVerrouRessources(verrou) == EtatVerrou::DejaOuvert)
        return 3;
    FenPrincipale* fenetre = OuvrirProgramme();
    const int martin = data::NumeroVersion(QStringLiteral("MAR"));
    OuvrirFenBibleUnAn(martin, 1);
    pageslivrees::OuvrirListeModules();
    OuvrirFenPromesse(martin, 0, 1);
    FenChapitre* chapitre = OuvrirFenChapitre(martin, 43, 3, "111111111", 1, 1);
    pageslivrees::OuvrirPageLivree(QStringLiteral("scripts/Horloge digitale.html"));
    if (!chapitre)
        return 4;
    chapitre->Forward();
    QCoreApplication::processEvents();
    std::fprintf(stdout, "%d\n", zoneCentrale->subWindowList().size());
    std::fflush(stdout);
    const int code = application.exec();
    delete fenetre;
    return code;
}

} // namespace

class TestFinParSignal : public QObject
{
    Q_OBJECT
private slots:
    void finParSignal_data();
    void finParSignal();
    void signalPendantLaRestauration();
    void tueSansPerte();
};

void TestFinParSignal::finParSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestFinParSignal::finParSignal()
{
    QFETCH(int, signal);
    QTemporaryDir racine;
    QVERIFY(CopierBundle(racine.path()));
    const QString res = racine.path() + "/Resources";
    // The windows of the last run: a chapter, the reading plan, a promise,
    // the module list, a shipped page of the "Script" menu (through its
    // sized copy) and a search.
    const QByteArray martin = QByteArray::number(data::NumeroVersion(QStringLiteral("MAR")));
    const QList<QByteArray> fenetres = {
        "<fenetre>chapitre</fenetre>\n<version>MAR</version>\n<livre>43</livre>\n<chapitre>3</chapitre>\n"
        "<filtre>111111111</filtre>\n<affichage>1</affichage>\n<notes>1</notes>\n",
        "<fenetre>bibleunan</fenetre>\n<version>MAR</version>\n<notes>1</notes>\n",
        "<fenetre>promesse</fenetre>\n<version>" + martin + "</version>\n<r>12</r>\n<notes>1</notes>\n",
        "<fenetre>modules</fenetre>\n",
        "<fenetre>html</fenetre>\n<fichier>scripts/Horloge digitale (taille).html</fichier>\n",
        "<fenetre>recherche</fenetre>\n<affichage>1</affichage>\n<mot>lumière</mot>\n<minuscule>lumière</minuscule>\n"
        "<version>MAR</version>\n<option>1</option>\n<gamme>1</gamme>\n",
    };
    for (int i = 0; i < fenetres.size(); ++i)
        QVERIFY(Ecrire(res + "/" + QString::number(i + 1) + ".xml", fenetres.at(i) + Geometrie(i + 1)));
    QList<QByteArray> attendus = fenetres;
    std::sort(attendus.begin(), attendus.end());
    Vieillir(res);

    Programme programme;
    QVERIFY(programme.Lancer(racine.path()));
    QVERIFY(Restaure(res, attendus));
    QVERIFY(QFile::exists(res + "/scripts/Horloge digitale (taille).html"));
    QElapsedTimer duree;
    duree.start();
    QVERIFY(programme.Arreter(signal));
    qInfo("ended in %lld ms", duree.elapsed());
    // It ends by the signal, once the run is closed.
    QCOMPARE(programme.processus.exitStatus(), QProcess::CrashExit);
    bool avecGeometrie = false;
    QCOMPARE(Enregistrements(res, &avecGeometrie), attendus);
    QVERIFY(avecGeometrie);
    QVERIFY(QFile::exists(res + "/vm3/prefs.xml"));
    QCOMPARE(QDir(res).entryList({"*.html", "*.css"}, QDir::Files), QStringList());
    QVERIFY(!QFile::exists(res + "/scripts/Horloge digitale (taille).html"));
    QVERIFY(!QFileInfo::exists(res + "/.verrou"));
}

// A signal that comes while the windows of the last run reopen: the run
// ends as a close does (every window's record, nothing left of the run's
// pages, the lock and the markers of the pages gone), the windows that had
// not reopened yet kept for the next start, which brings them all back.
void TestFinParSignal::signalPendantLaRestauration()
{
    QTemporaryDir racine;
    QVERIFY(CopierBundle(racine.path()));
    const QString res = racine.path() + "/Resources";
    QList<QByteArray> attendus;
    for (int i = 1; i <= 60; ++i) {
        const QByteArray e = "<fenetre>chapitre</fenetre>\n<version>MAR</version>\n<livre>" + QByteArray::number(1 + i % 60)
            + "</livre>\n<chapitre>1</chapitre>\n<filtre>111111111</filtre>\n<affichage>1</affichage>\n"
              "<notes>1</notes>\n";
        QVERIFY(Ecrire(res + "/" + QString::number(i) + ".xml", e + Geometrie(i % 20)));
        attendus << e;
    }
    std::sort(attendus.begin(), attendus.end());

    Programme programme;
    QVERIFY(programme.Lancer(racine.path()));
    // The restore has begun (its records set aside) and is not over.
    QVERIFY2(Attendre([&] { return QFileInfo::exists(res + "/.restauration"); }),
             "the restore was not seen under way");
    QVERIFY(programme.Arreter(SIGTERM));
    QCOMPARE(programme.processus.exitStatus(), QProcess::CrashExit);
    bool avecGeometrie = false;
    QCOMPARE(Enregistrements(res, &avecGeometrie), attendus);
    QVERIFY(!QFileInfo::exists(res + "/.restauration"));
    QCOMPARE(QDir(res).entryList({"*.html", "*.css"}, QDir::Files), QStringList());
    QVERIFY(!QFileInfo::exists(res + "/.verrou"));
    QCOMPARE(QDir(res + "/.chargements").entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    qInfo("%d windows had not reopened", QDir(res).entryList({"attente-*.xml"}, QDir::Files).size());

    // The next start brings the sixty back.
    RedemarrerEtFermer(racine.path(), attendus);
}

void TestFinParSignal::tueSansPerte()
{
    QTemporaryDir racine;
    QVERIFY(CopierBundle(racine.path()));
    const QString res = racine.path() + "/Resources";

    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variableEnfant), racine.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enfant.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(enfant.waitForStarted());
    while (enfant.state() == QProcess::Running && !enfant.canReadLine())
        enfant.waitForReadyRead(1000);
    QCOMPARE(enfant.readLine().trimmed(), QByteArray("5"));
    const QList<QByteArray> ouverts = Enregistrements(res);
    QCOMPARE(ouverts.size(), 5);
    QVERIFY(ouverts.contains(QByteArray("<fenetre>modules</fenetre>\n")));
    // The chapter paged once: its record followed.
    bool chapitreSuivi = false;
    for (const QByteArray& e : ouverts)
        chapitreSuivi = chapitreSuivi || (e.startsWith("<fenetre>chapitre</fenetre>") && e.contains("<chapitre>4</chapitre>"));
    QVERIFY(chapitreSuivi);
    ::kill(pid_t(enfant.processId()), SIGKILL);
    QVERIFY(enfant.waitForFinished());

    // The next start, the program itself, brings every window back.
    RedemarrerEtFermer(racine.path(), ouverts);
}

int main(int argc, char** argv)
{
    const QString racine = qEnvironmentVariable(variableEnfant);
    if (!racine.isEmpty())
        return Enfant(argc, argv, racine);
    QApplication application(argc, argv);
    TestFinParSignal test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_finparsignal.moc"
