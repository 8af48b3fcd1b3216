// A run killed while it reopens the windows of the last exit loses none of
// them: the program is started as a child process on a resources folder
// holding 150 window records, killed after a set time, started again until
// it gets through, and closed; the records it then leaves are the 150 of
// the beginning. So does a run killed after restoring a desktop.

#include "dossiers_test.h"

#include "app/ui/fenprincipale.h"
#include "app/verrou.h"
#include "desktop/enregistrements.h"
#include "desktop/registres.h"
#include "desktop/restauration.h"
#include "desktop/ui/bureaux.h"
#include "desktop/ui/fenetres.h"
#include "model/catalogues.h"
#include "modules/compilateur.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include <QApplication>
#include <QMap>
#include <QMdiArea>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <csignal>
#include <unistd.h>

namespace {

const char* const variableEnfant = "VM_TEST_RESTAURATION_RACINE";
// Set: the child, once its windows are back, says how many and waits to be
// killed instead of closing.
const char* const variableAttente = "VM_TEST_RESTAURATION_ATTENTE";
// Set to a desktop file: the child restores it, as "Restaurer un bureau"
// does, once its start-up is over.
const char* const variableBureau = "VM_TEST_RESTAURATION_BUREAU";
// A kill time that stands for "once the restore has finished".
constexpr int apresRestauration = -2;
constexpr int nombreEnregistrements = 150;

// The child: the start-up of the program on the folder the parent gives
// (the steps that matter here, in their order), then the exit.
int Enfant(int argc, char** argv, const QString& racine)
{
    QApplication application(argc, argv);
    InitialiserDossiers(racine + QStringLiteral("/bin"));
    outils::InstallerGestionnaireMessage([](const QString& texte) {
        std::fprintf(stderr, "message: %s\n", qPrintable(texte));
    });
    QLockFile verrou(CheminVerrouRessources());
    // As the program: a lock that cannot be made (a full disk) does not
    // stop the run.
    if (PrendreVerrouRessources(verrou) == EtatVerrou::DejaOuvert)
        return 3;
    data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
    FenPrincipale fenetre(nullptr);
    mainwindow = &fenetre;
    bureau::InitialiserFenetres();
    bureau::InscrireGenresFenetres();
    bureau::RestaurerBureau();
    const QString bureauARestaurer = qEnvironmentVariable(variableBureau);
    if (!bureauARestaurer.isEmpty() && !bureau::RestaurerBureauFichier(bureauARestaurer))
        return 4;
    // What waits for the event loop (a message) comes now.
    QCoreApplication::processEvents();
    std::fprintf(stdout, "%d\n", zoneCentrale->subWindowList().size());
    std::fflush(stdout);
    if (!qEnvironmentVariableIsEmpty(variableAttente)) {
        for (;;)
            QThread::sleep(1);
    }
    fenetre.close();
    mainwindow = nullptr;
    return 0;
}

// The folders of a run in `racine`, with the fixture Bible installed as
// the King James Version, its word index included.
bool PreparerAvecBible(const QString& racine)
{
    if (!PreparerDossiers(racine, {QStringLiteral("bibles")}))
        return false;
    const QString bible = QStringLiteral(FIXTURES_DIR "/modules/bible");
    QStringList fichiers;
    outils::ListeFichiersCompilation(bible, fichiers);
    return outils::Compilation(1, true, data::NomFichierVersion(31), bible, fichiers) == 0;
}

// The record of window i, in the formats the windows write back at exit.
QByteArray Enregistrement(int i)
{
    const QByteArray livre = QByteArray::number(1 + i % 60);
    const QByteArray geometrie = "<x>" + QByteArray::number(i % 40) + "</x>\n<y>" + QByteArray::number(i % 30)
        + "</y>\n<width>500</width>\n<height>300</height>\n";
    switch (i % 4) {
    case 0:
        return "<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>" + livre
            + "</livre>\n<chapitre>1</chapitre>\n<filtre>111111111</filtre>\n<affichage>1</affichage>\n"
              "<notes>1</notes>\n" + geometrie;
    case 1:
        return "<fenetre>livre</fenetre>\n<version>KJV</version>\n<livre>" + livre
            + "</livre>\n<filtre>111111111</filtre>\n<affichage>1</affichage>\n<notes>1</notes>\n" + geometrie;
    case 2:
        return "<fenetre>verset</fenetre>\n<version>KJV</version>\n<livre>" + livre
            + "</livre>\n<chapitre>1</chapitre>\n<verset>1</verset>\n<filtre>111111111</filtre>\n"
              "<affichage>1</affichage>\n<notes>1</notes>\n" + geometrie;
    default:
        // A kind whose reader writes its new record at once.
        return "<fenetre>version</fenetre>\n<version>KJV</version>\n" + geometrie;
    }
}

// The record without its geometry, which the area may adjust.
QByteArray SansGeometrie(const QByteArray& enregistrement)
{
    return enregistrement.left(enregistrement.indexOf("<x>"));
}

struct Fin {
    int code = -1;
    bool tue = false;
    QByteArray sortie;
};

Fin Lancer(const QString& racine, int tuerApresMs, const QString& bureauARestaurer = QString())
{
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variableEnfant), racine);
    if (!bureauARestaurer.isEmpty())
        env.insert(QString::fromLatin1(variableBureau), bureauARestaurer);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (tuerApresMs == apresRestauration)
        env.insert(QString::fromLatin1(variableAttente), QStringLiteral("1"));
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enfant.start(QCoreApplication::applicationFilePath(), QStringList());
    Fin fin;
    if (!enfant.waitForStarted())
        return fin;
    if (tuerApresMs == apresRestauration) {
        // The child's line comes once every window is back.
        while (enfant.state() == QProcess::Running && !enfant.canReadLine())
            enfant.waitForReadyRead(1000);
        ::kill(pid_t(enfant.processId()), SIGKILL);
        fin.tue = true;
    } else if (tuerApresMs >= 0 && !enfant.waitForFinished(tuerApresMs)) {
        ::kill(pid_t(enfant.processId()), SIGKILL);
        fin.tue = true;
    }
    enfant.waitForFinished(300000);
    fin.code = enfant.exitStatus() == QProcess::NormalExit ? enfant.exitCode() : -1;
    fin.sortie += enfant.readAllStandardOutput();
    return fin;
}

} // namespace

class TestRestaurationInterrompue : public QObject
{
    Q_OBJECT

private slots:
    void arrets_data()
    {
        QTest::addColumn<QList<int>>("arrets");
        QTest::newRow("0,6 s") << QList<int>{600};
        QTest::newRow("1,0 s") << QList<int>{1000};
        QTest::newRow("1,5 s") << QList<int>{1500};
        QTest::newRow("0,6 s puis 1,0 s puis 1,5 s") << QList<int>{600, 1000, 1500};
        // Killed while running, its restore done: the windows whose records
        // are written at exit have theirs on the disk already.
        QTest::newRow("après la restauration") << QList<int>{apresRestauration};
        QTest::newRow("1,0 s puis après la restauration") << QList<int>{1000, apresRestauration};
    }
    void arrets()
    {
        QFETCH(QList<int>, arrets);
        QTemporaryDir dossier;
        const QString racine = dossier.path();
        QVERIFY(PreparerAvecBible(racine));

        QList<QByteArray> attendus;
        for (int i = 1; i <= nombreEnregistrements; ++i) {
            QVERIFY(Ecrire(resDir + "/" + QString::number(i) + ".xml", Enregistrement(i)));
            attendus << SansGeometrie(Enregistrement(i));
        }
        std::sort(attendus.begin(), attendus.end());

        for (int ms : arrets) {
            const Fin fin = Lancer(racine, ms);
            qInfo("killed at %d ms: %s; %d record files left in place, %d set aside", ms,
                  fin.tue ? "yes" : "no (restore already over)", int(bureau::FichiersEnregistrement().size()),
                  int(QDir(resDir + "/.restauration").entryList(QDir::Files).size()
                      + QDir(resDir + "/.restauration.tmp").entryList(QDir::Files).size()));
        }
        const Fin fin = Lancer(racine, -1);
        QCOMPARE(fin.code, 0);
        QCOMPARE(fin.sortie.trimmed(), QByteArray::number(nombreEnregistrements));

        // Each run reopens the windows in the order of their file names
        // ("1.xml", "10.xml", "100.xml"…) under new numbers: the records
        // come back whole, not under the same numbers.
        QCOMPARE(bureau::FichiersEnregistrement().size(), nombreEnregistrements);
        QList<QByteArray> restes;
        for (int n = 1; n <= nombreEnregistrements; ++n)
            restes << SansGeometrie(::Lire(resDir + "/" + QString::number(n) + ".xml"));
        std::sort(restes.begin(), restes.end());
        QCOMPARE(restes, attendus);
        QCOMPARE(QDir(resDir).entryList(QStringList{".restauration*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // A start on a full file system (a small tmpfs, filled up to its last
    // block, or to its last inode so that not even a folder can be made)
    // loses no window: twelve windows of kinds recorded at opening and at
    // exit, reopened on a full disk, closed, then started again once the
    // disk has room, come back as they do on a disk with room, and the
    // user is told once that the resources folder cannot be written.
    void disquePleinAuDemarrage_data()
    {
        QTest::addColumn<QString>("montage");
        QTest::addColumn<QString>("remplissage");
        QTest::newRow("plus de blocs") << "size=16m" << "dd if=/dev/zero of=/mnt/r/plein bs=4k 2>/dev/null;";
        QTest::newRow("plus d'inœuds") << "size=16m,nr_inodes=400"
                                       << "i=0; while true 2>/dev/null >/mnt/r/plein$i; do i=$((i+1)); done;";
    }
    void disquePleinAuDemarrage()
    {
        QFETCH(QString, montage);
        QFETCH(QString, remplissage);
        QTemporaryDir dossier;
        const QString racine = dossier.path() + "/racine";
        QVERIFY(PreparerAvecBible(racine));
        QVERIFY(Ecrire(resDir + "/html/page.html", "<html><head><title>Page</title></head><body>x</body></html>"));
        const QString dehors = dossier.path() + "/dehors.html";
        QVERIFY(Ecrire(dehors, "<html><head><title>Dehors</title></head><body>y</body></html>"));
        const QList<QByteArray> enregistrements = {
            "<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>1</livre>\n<chapitre>1</chapitre>\n",
            "<fenetre>livre</fenetre>\n<version>KJV</version>\n<livre>1</livre>\n",
            "<fenetre>verset</fenetre>\n<version>KJV</version>\n<livre>1</livre>\n<chapitre>1</chapitre>\n"
            "<verset>3</verset>\n",
            "<fenetre>version</fenetre>\n<version>KJV</version>\n",
            "<fenetre>modules</fenetre>\n",
            "<fenetre>sommaire</fenetre>\n<version>31</version>\n",
            "<fenetre>recherche</fenetre>\n<affichage>1</affichage>\n<mot>lumière</mot>\n<minuscule>lumière</minuscule>\n"
            "<version>KJV</version>\n<option>1</option>\n<gamme>1</gamme>\n",
            "<fenetre>recherche</fenetre>\n<affichage>2</affichage>\n<mot>terre</mot>\n<minuscule>terre</minuscule>\n"
            "<version>KJV</version>\n<option>1</option>\n<gamme>1</gamme>\n",
            "<fenetre>web</fenetre>\n<url>about:blank</url>\n",
            "<fenetre>navigation</fenetre>\n<fichier>" + dehors.toUtf8() + "</fichier>\n",
            "<fenetre>html</fenetre>\n<fichier>html/page.html</fichier>\n",
            "<fenetre>concordance</fenetre>\n<version>KJV</version>\n",
        };
        for (int i = 0; i < enregistrements.size(); ++i)
            QVERIFY(Ecrire(resDir + "/" + QString::number(i + 1) + ".xml",
                           enregistrements.at(i) + bureau::LignesGeometrie(QRect(10 * i, 5 * i, 400, 300))));

        // /mnt/a has room, /mnt/r is full for its first start. Each start
        // prints its windows; the records left at the end are listed
        // without their geometry, one a line.
        const QString enfant = "QT_QPA_PLATFORM=offscreen " + QString::fromLatin1(variableEnfant) + "=/mnt/";
        const QString programme = " '" + QCoreApplication::applicationFilePath() + "'";
        const QString liste = "for f in /mnt/%1/Resources/*.xml; do printf '%1 '; grep -v "
                              "'^<x>\\|^<y>\\|^<width>\\|^<height>' \"$f\" | tr '\\n' '|'; echo; done;";
        const QString script =
            "mount -t tmpfs -o size=64m none /mnt || exit 99; mkdir /mnt/a /mnt/r || exit 99; "
            "mount -t tmpfs -o " + montage + " none /mnt/r || exit 99; "
            "cp -a '" + racine + "/.' /mnt/a/ && cp -a '" + racine + "/.' /mnt/r/ || exit 99; "
            + remplissage
            + "echo \"a1 $(" + enfant + "a" + programme + " 2>/dev/null)\"; "
            "echo \"a2 $(" + enfant + "a" + programme + " 2>/dev/null)\"; "
            "echo \"r1 $(" + enfant + "r" + programme + " 2>/mnt/erreurs)\"; "
            "echo \"messages $(grep -c 'LE DOSSIER DES RESSOURCES NE PEUT PAS' /mnt/erreurs)\"; "
            "rm -f /mnt/r/plein*; "
            "echo \"r2 $(" + enfant + "r" + programme + " 2>/dev/null)\"; "
            + liste.arg("a") + liste.arg("r");
        const QStringList espace = geteuid() == 0 ? QStringList({"--mount"})
                                                  : QStringList({"--user", "--map-root-user", "--mount"});
        QProcess shell;
        shell.start("unshare", espace + QStringList({"sh", "-c", script}));
        QVERIFY(shell.waitForStarted());
        QVERIFY(shell.waitForFinished(600000));
        if (shell.exitCode() == 99 || shell.exitStatus() != QProcess::NormalExit)
            QSKIP("no mount namespace here");
        const QStringList lignes = QString::fromUtf8(shell.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QMap<QString, QString> nombres;
        QStringList a, r;
        for (const QString& ligne : lignes) {
            const QString cle = ligne.section(' ', 0, 0), reste = ligne.section(' ', 1);
            if (cle == "a")
                a << reste;
            else if (cle == "r")
                r << reste;
            else
                nombres.insert(cle, reste);
        }
        qInfo("windows with room: %s then %s; on the full disk: %s, then with room: %s",
              qPrintable(nombres.value("a1")), qPrintable(nombres.value("a2")), qPrintable(nombres.value("r1")),
              qPrintable(nombres.value("r2")));
        QCOMPARE(nombres.value("a1"), QString::number(enregistrements.size()));
        QCOMPARE(nombres.value("a2"), nombres.value("a1"));
        QCOMPARE(nombres.value("r2"), nombres.value("a2"));
        QCOMPARE(nombres.value("messages"), QString("1"));
        a.sort();
        r.sort();
        QCOMPARE(r.size(), enregistrements.size());
        QCOMPARE(r, a);
    }

    // A run killed some time after "Restaurer un bureau" (or an entry of
    // "Bureaux enregistrés") keeps the desktop's windows: they wrote their
    // records at once, as after the start-up restore, not only at exit.
    void tueApresUnBureau_data()
    {
        QTest::addColumn<int>("fenetres");
        QTest::newRow("4 fenêtres") << 4;
        QTest::newRow("40 fenêtres") << 40;
    }
    void tueApresUnBureau()
    {
        QFETCH(int, fenetres);
        QTemporaryDir dossier;
        const QString racine = dossier.path();
        QVERIFY(PreparerAvecBible(racine));
        QByteArray bureau;
        QList<QByteArray> attendus;
        for (int i = 1; i <= fenetres; ++i) {
            bureau += Enregistrement(i);
            attendus << SansGeometrie(Enregistrement(i));
        }
        std::sort(attendus.begin(), attendus.end());
        const QString chemin = vm3Dir + "/etude.dkt";
        QVERIFY(Ecrire(chemin, bureau));

        const Fin tue = Lancer(racine, apresRestauration, chemin);
        QVERIFY(tue.tue);
        QCOMPARE(tue.sortie.trimmed(), QByteArray::number(fenetres));
        const Fin fin = Lancer(racine, -1);
        QCOMPARE(fin.code, 0);
        QCOMPARE(fin.sortie.trimmed(), QByteArray::number(fenetres));
        QList<QByteArray> restes;
        for (const QString& nom : bureau::FichiersEnregistrement())
            restes << SansGeometrie(::Lire(resDir + "/" + nom));
        std::sort(restes.begin(), restes.end());
        QCOMPARE(restes, attendus);
        QCOMPARE(::Lire(chemin), bureau);
    }
};

int main(int argc, char** argv)
{
    const QString racine = qEnvironmentVariable(variableEnfant);
    if (!racine.isEmpty())
        return Enfant(argc, argv, racine);
    QApplication application(argc, argv);
    TestRestaurationInterrompue test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_restaurationinterrompue.moc"
