#include "desktop/chargements.h"
#include "desktop/enregistrements.h"
#include "desktop/ressources.h"
#include "desktop/restauration.h"
#include "modules/conteneur.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "runtime/signaux.h"

#include "dossiers_test.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the stand-in readers saw: "<window number> <kind> <book>"; those
// opened without loading their page, held back at the start.
QStringList ouverts;
QStringList differes;

void Noter(const QString& ouvert)
{
    ouverts << ouvert;
    if (bureau::ChargementDiffere())
        differes << ouvert;
}

// A kill in the middle of a restore: the readers stop the run dead once
// this many windows have opened (-1: never), and nothing after them runs.
int arretApres = -1;
struct Arret {
};

void Arreter()
{
    if (arretApres >= 0 && ouverts.size() >= arretApres)
        throw Arret();
}

// A signal that asks the run to end, sent once this many windows have
// opened (-1: never).
int signalApres = -1;

// As the openers: the window takes the current number, the next window
// the next free one.
void Numeroter(const QString& ouvert)
{
    Noter(ouvert);
    if (signalApres >= 0 && ouverts.size() == signalApres)
        ::kill(::getpid(), SIGTERM);
    bureau::NumeroSuivant();
}

void LireChapitre(const QByteArray& e)
{
    Arreter();
    const bureau::ChampsEnregistrement c(e);
    Numeroter(QString("%1 chapitre %2").arg(num_fenetre).arg(c.entier("livre", 1)));
}

// A kind recorded at opening writes its new record file at once.
void LireIndexVersion(const QByteArray& e)
{
    Arreter();
    const bureau::ChampsEnregistrement c(e);
    bureau::EcrireIndexVersion(c.version("version"), num_fenetre);
    Numeroter(QString("%1 version %2").arg(num_fenetre).arg(c.version("version")));
}

// A kind whose window shows a composed page: when the page cannot be
// written, nothing opens, as with the real openers.
void LireHTML(const QByteArray& e)
{
    Arreter();
    const bureau::ChampsEnregistrement c(e);
    if (!data::EcrireFichier(QString::number(num_fenetre) + ".html", "<html></html>"))
        return;
    bureau::EcrireHTML(QString::fromUtf8(c.texte("fichier")), num_fenetre);
    Numeroter(QString("%1 html %2").arg(num_fenetre).arg(QString::fromUtf8(c.texte("fichier"))));
}

// A reader that has something to say in a box: the text of its "mot"
// tags, one message each.
void LireRecherche(const QByteArray& e)
{
    for (const outils::Balise& b : outils::LireBalises(e, [](const QByteArray&) { return 63; })) {
        if (b.nom == "mot")
            outils::Message(QString::fromUtf8(b.valeur));
    }
}

// As the reading windows do once the restore is over: the chapter windows,
// whose record is otherwise written at exit, write it at once.
void EcrireChapitres()
{
    for (const QString& o : ouverts) {
        const QStringList champs = o.split(' ');
        if (champs.value(1) == "chapitre")
            bureau::EcrireFichierEnregistrement(champs.value(0).toInt(),
                                                bureau::EnregistrementChapitre(60, champs.value(2).toInt(), 1,
                                                                               "111111111", 1, 1));
    }
}

} // namespace

class TestRestauration : public QObject
{
    Q_OBJECT

    QTemporaryDir* racine = nullptr;
    QString res;

    // Every entry of the resources folder, hidden ones and those of the
    // hidden folders included.
    QStringList Contenu() const
    {
        QStringList noms;
        QDirIterator it(res, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            noms << it.next().mid(res.size() + 1);
        noms.sort();
        return noms;
    }

    // Six windows: chapters of books 1, 3 and 5 and the front pages of
    // versions 31, 60 and 1 (a kind whose reader writes its record at once).
    void EcrireSixEnregistrements()
    {
        for (int n = 1; n <= 6; ++n) {
            const QByteArray version = n == 2 ? "KJV" : n == 4 ? "LSG" : "GLA";
            const QByteArray e = n % 2 ? "<fenetre>chapitre</fenetre>\n<livre>" + QByteArray::number(n) + "</livre>\n"
                                       : "<fenetre>version</fenetre>\n<version>" + version + "</version>\n";
            QVERIFY(Ecrire(res + "/" + QString::number(n) + ".xml", e));
        }
    }
    const QStringList sixOuverts{"1 chapitre 1", "2 version 31", "3 chapitre 3",
                                 "4 version 60", "5 chapitre 5", "6 version 1"};
    const QStringList sixEnregistrements{"1.xml", "2.xml", "3.xml", "4.xml", "5.xml", "6.xml", "vm3",
                                         "vm3/bibliotheque"};

private slots:
    void initTestCase()
    {
        QCOMPARE(bureau::GenresFenetres().size(), 33);
        QVERIFY(bureau::InscrireLecteur("chapitre", &LireChapitre));
        QVERIFY(bureau::InscrireLecteur("version", &LireIndexVersion));
        bureau::InscrireEcritureFenetresOuvertes(&EcrireChapitres);
        QVERIFY(bureau::InscrireLecteur("html", &LireHTML));
        QVERIFY(bureau::InscrireLecteur("recherche", &LireRecherche));
        QVERIFY(!bureau::InscrireLecteur("inconnu", &LireChapitre));
        QVERIFY(bureau::LecteurInscrit("chapitre"));
        QVERIFY(!bureau::LecteurInscrit("livre"));
    }

    void init()
    {
        delete racine;
        racine = new QTemporaryDir;
        QVERIFY(PreparerDossiers(racine->path()));
        res = racine->path() + "/Resources";
        ReinitialiserGlobales();
        ouverts.clear();
        differes.clear();
        arretApres = -1;
        signalApres = -1;
    }

    void cleanupTestCase()
    {
        delete racine;
    }

    void ordreDesEnregistrements()
    {
        QVERIFY(Ecrire(res + "/1.xml", "<fenetre>chapitre</fenetre>\n<livre>1</livre>\n"));
        QVERIFY(Ecrire(res + "/10.xml", "<fenetre>version</fenetre>\n<version>KJV</version>\n<x>1</x>\n"));
        QVERIFY(Ecrire(res + "/2.xml", "<fenetre>chapitre</fenetre>\n<livre>2</livre>\n"));
        QCOMPARE(bureau::FichiersEnregistrement(), (QStringList{"1.xml", "10.xml", "2.xml"}));

        bureau::RestaurerBureau();

        // Window 2 wrote a new 2.xml at once; the chapter of the former
        // 2.xml still opened, as window 3.
        QCOMPARE(ouverts, (QStringList{"1 chapitre 1", "2 version 31", "3 chapitre 2"}));
        QCOMPARE(QDir(res).entryList(QDir::Files), (QStringList{"1.xml", "2.xml", "3.xml"}));
        QCOMPARE(bureau::LireFichier("2.xml"), QByteArray("<fenetre>version</fenetre>\n<version>KJV</version>\n"));
    }

    void cequiNestPasUnEnregistrementReste()
    {
        QVERIFY(Ecrire(res + "/prefs.xml", "<fenetre>chapitre</fenetre>"));
        QVERIFY(Ecrire(res + "/3.XML", "<fenetre>chapitre</fenetre>"));
        QVERIFY(Ecrire(res + "/.4.xml", "<fenetre>chapitre</fenetre>"));
        QVERIFY(Ecrire(res + "/5.html", "<fenetre>chapitre</fenetre>"));
        QVERIFY(QDir().mkpath(res + "/6.xml"));
        QVERIFY(QDir().mkpath(res + "/sous"));
        QVERIFY(Ecrire(res + "/sous/7.xml", "<fenetre>chapitre</fenetre>"));
        // A link may point anywhere: it is neither followed nor deleted.
        QVERIFY(Ecrire(racine->path() + "/dehors.xml", "<fenetre>chapitre</fenetre>"));
        QVERIFY(QFile::link(racine->path() + "/dehors.xml", res + "/8.xml"));

        bureau::RestaurerBureau();

        QVERIFY(ouverts.isEmpty());
        for (const char* f : {"prefs.xml", "3.XML", ".4.xml", "5.html", "sous/7.xml"})
            QVERIFY2(QFile::exists(res + "/" + f), f);
        QVERIFY(QDir(res + "/6.xml").exists());
        QVERIFY(QFileInfo(res + "/8.xml").isSymLink());
        QVERIFY(QFile::exists(racine->path() + "/dehors.xml"));
    }

    void enregistrementsEndommagesEffacesSansRienOuvrir_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("marker alone") << QByteArray("<fenetre>");
        QTest::newRow("geometry only") << QByteArray("<x>1</x>\n<y>1</y>\n<width>800</width>\n<height>644</height>\n");
        QTest::newRow("unknown kind") << QByteArray("<fenetre>fenetre_inconnue</fenetre>\n");
        QTest::newRow("kind without reader yet") << QByteArray("<fenetre>livre</fenetre>\n");
        QTest::newRow("kind over 63 bytes") << QByteArray("<fenetre>chapitre") + QByteArray(60, 'x') + "</fenetre>";
        QTest::newRow("binary garbage") << QByteArray("\x00\x01<\xff>\x00", 6);
        QTest::newRow("capital kind") << QByteArray("<fenetre>Chapitre</fenetre>");
    }
    void enregistrementsEndommagesEffacesSansRienOuvrir()
    {
        QFETCH(QByteArray, contenu);
        QVERIFY(Ecrire(res + "/1.xml", contenu));
        bureau::RestaurerBureau();
        QVERIFY(ouverts.isEmpty());
        QVERIFY(!QFile::exists(res + "/1.xml"));
        QCOMPARE(num_fenetre, 1);
    }

    void genreSansBaliseFermante()
    {
        QVERIFY(Ecrire(res + "/1.xml", "<fenetre>chapitre"));
        bureau::RestaurerBureau();
        QCOMPARE(ouverts, QStringList{"1 chapitre 1"});
    }

    // A run killed while its windows reopen, whatever the moment: the next
    // start reopens every window of the last exit, each once (not the
    // records that the interrupted run's windows wrote meanwhile too).
    void arretPendantLaRestauration_data()
    {
        QTest::addColumn<int>("ouvertesAvantArret");
        for (int k : {0, 1, 2, 3, 5})
            QTest::newRow(qPrintable(QString::number(k))) << k;
    }
    void arretPendantLaRestauration()
    {
        QFETCH(int, ouvertesAvantArret);
        EcrireSixEnregistrements();
        arretApres = ouvertesAvantArret;
        bool arrete = false;
        try {
            bureau::RestaurerBureau();
        } catch (const Arret&) {
            arrete = true;
        }
        QVERIFY(arrete);
        QCOMPARE(ouverts, sixOuverts.mid(0, ouvertesAvantArret));

        // And the next start is killed as well, before any window.
        arretApres = 0;
        ouverts.clear();
        num_fenetre = 1;
        QVERIFY_EXCEPTION_THROWN(bureau::RestaurerBureau(), Arret);

        arretApres = -1;
        num_fenetre = 1;
        bureau::RestaurerBureau();
        QCOMPARE(ouverts, sixOuverts);
        // The records of the six windows, none twice, nothing set aside.
        QCOMPARE(Contenu(), sixEnregistrements);
    }

    // Killed while the records were being set aside: those already aside
    // and those still in place are restored together, in their order.
    void arretPendantLaMiseDeCote()
    {
        EcrireSixEnregistrements();
        QVERIFY(QDir().mkpath(res + "/.restauration.tmp"));
        for (const char* nom : {"1.xml", "2.xml", "3.xml"})
            QVERIFY(QFile::rename(res + "/" + nom, res + "/.restauration.tmp/" + nom));
        bureau::RestaurerBureau();
        QCOMPARE(ouverts, sixOuverts);
        QCOMPARE(Contenu(), sixEnregistrements);
    }

    // Killed after every window was back, while the records set aside were
    // being deleted: they are not restored a second time.
    void arretApresLaRestauration()
    {
        QVERIFY(Ecrire(res + "/.restauration.fini/1.xml", "<fenetre>chapitre</fenetre>\n<livre>9</livre>\n"));
        QVERIFY(Ecrire(res + "/3.xml", "<fenetre>chapitre</fenetre>\n<livre>3</livre>\n"));
        bureau::RestaurerBureau();
        QCOMPARE(ouverts, QStringList{"1 chapitre 3"});
        QCOMPARE(Contenu(), QStringList({"1.xml", "vm3", "vm3/bibliotheque"}));
    }

    // A start on a full disk: no page and no record can be written. The
    // windows that could open stay open, but none has its record on the
    // disk, and the one whose page could not be written did not open: no
    // record set aside is dropped. Each goes back into the resources
    // folder, under its window's number or a name no window takes, and
    // the user is told once. Once the disk has room the exit writes the
    // windows' records over them, and the next start reopens all seven.
    void disquePleinAuDemarrage()
    {
        EcrireSixEnregistrements();
        const QByteArray html("<fenetre>html</fenetre>\n<fichier>html/aide.html</fichier>\n<x>7</x>\n");
        QVERIFY(Ecrire(res + "/7.xml", html));
        QMap<QString, QByteArray> avant;
        for (const QString& nom : QDir(res).entryList({"*.xml"}, QDir::Files))
            avant.insert(nom, ::Lire(res + "/" + nom));
        QStringList messages;
        outils::InstallerGestionnaireMessage([&messages](const QString& t) { messages << t; });
        {
            LimiteTailleFichiers plein(0);
            QVERIFY(plein.active);
            bureau::RestaurerBureau();
        }
        QCOMPARE(ouverts, sixOuverts);
        QCOMPARE(Contenu(), QStringList({"1.xml", "2.xml", "3.xml", "4.xml", "5.xml", "6.xml", "attente-1.xml", "vm3",
                                         "vm3/bibliotheque"}));
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(::Lire(res + "/" + QString::number(n) + ".xml"), avant.value(QString::number(n) + ".xml"));
        QCOMPARE(::Lire(res + "/attente-1.xml"), html);
        QCoreApplication::processEvents();
        QCOMPARE(messages, QStringList{outils::MessageEcritureImpossible()});
        outils::InstallerGestionnaireMessage(nullptr);

        // The exit, the disk freed: each window writes its own record.
        EcrireChapitres();
        for (int n : {2, 4, 6})
            QVERIFY(bureau::AjouterGeometrie(n, QRect(1, 2, 3, 4)));
        ouverts.clear();
        num_fenetre = 1;
        bureau::RestaurerBureau();
        QCOMPARE(ouverts, sixOuverts + QStringList{"7 html html/aide.html"});
        QCOMPARE(Contenu(), QStringList({"1.xml", "2.xml", "3.xml", "4.xml", "5.xml", "6.xml", "7.html", "7.xml",
                                         "vm3", "vm3/bibliotheque"}));
    }

    // Killed on a full disk once the records have gone back: the next start
    // reopens each once.
    void disquePleinPuisArret()
    {
        EcrireSixEnregistrements();
        {
            LimiteTailleFichiers plein(0);
            bureau::RestaurerBureau();
        }
        ouverts.clear();
        num_fenetre = 1;
        bureau::RestaurerBureau();
        QCOMPARE(ouverts, sixOuverts);
        QCOMPARE(Contenu(), sixEnregistrements);
    }

    // The last run ended while the pages of windows 3 and 4 were loading:
    // their windows come back without loading them; the markers went with
    // their records (a marker without a record, 9, goes as well).
    void pagesEnChargement()
    {
        EcrireSixEnregistrements();
        for (const char* m : {"3", "4", "9"})
            QVERIFY(Ecrire(res + "/.chargements/" + m, ""));
        bureau::RestaurerBureau();
        QCOMPARE(ouverts, sixOuverts);
        QCOMPARE(differes, (QStringList{"3 chapitre 3", "4 version 60"}));
        QCOMPARE(Contenu(), QStringList{".chargements"} + sixEnregistrements);
        QVERIFY(!bureau::ChargementDiffere());
    }

    // Killed during that restore (its windows marking their own pages
    // meanwhile), and again at the next start before any window: the
    // start after still holds back the same two.
    void pagesEnChargementPuisArret_data()
    {
        QTest::addColumn<int>("ouvertesAvantArret");
        for (int k : {0, 2, 4})
            QTest::newRow(qPrintable(QString::number(k))) << k;
    }
    void pagesEnChargementPuisArret()
    {
        QFETCH(int, ouvertesAvantArret);
        EcrireSixEnregistrements();
        for (const char* m : {"3", "4"})
            QVERIFY(Ecrire(res + "/.chargements/" + m, ""));
        arretApres = ouvertesAvantArret;
        QVERIFY_EXCEPTION_THROWN(bureau::RestaurerBureau(), Arret);
        QVERIFY(!bureau::ChargementDiffere());
        QVERIFY(Ecrire(res + "/.chargements/1", ""));
        arretApres = 0;
        num_fenetre = 1;
        QVERIFY_EXCEPTION_THROWN(bureau::RestaurerBureau(), Arret);

        arretApres = -1;
        ouverts.clear();
        differes.clear();
        num_fenetre = 1;
        bureau::RestaurerBureau();
        QCOMPARE(ouverts, sixOuverts);
        QCOMPARE(differes, (QStringList{"3 chapitre 3", "4 version 60"}));
        QCOMPARE(Contenu(), QStringList{".chargements"} + sixEnregistrements);
    }

    // A window that could not reopen on a full disk goes back under a name
    // no window takes: its marker goes with it.
    void pageEnChargementDisquePlein()
    {
        QVERIFY(Ecrire(res + "/7.xml", "<fenetre>html</fenetre>\n<fichier>html/aide.html</fichier>\n"));
        QVERIFY(Ecrire(res + "/.chargements/7", ""));
        {
            LimiteTailleFichiers plein(0);
            QVERIFY(plein.active);
            outils::InstallerGestionnaireMessage([](const QString&) {});
            bureau::RestaurerBureau();
            outils::InstallerGestionnaireMessage(nullptr);
        }
        QVERIFY(ouverts.isEmpty());
        QVERIFY(QFileInfo(res + "/attente-1.xml").isFile());
        QVERIFY(QFileInfo(res + "/.chargements/attente-1").isFile());
        num_fenetre = 1;
        bureau::RestaurerBureau();
        QCOMPARE(differes, QStringList{"1 html html/aide.html"});
    }

    // A link in place of the folder of records set aside is never followed.
    void dossierDeCoteEnLien()
    {
        QVERIFY(Ecrire(racine->path() + "/ailleurs/1.xml", "<fenetre>chapitre</fenetre>\n<livre>9</livre>\n"));
        QVERIFY(QFile::link(racine->path() + "/ailleurs", res + "/.restauration.fini"));
        QVERIFY(QFile::link(racine->path() + "/ailleurs", res + "/.restauration"));
        QVERIFY(Ecrire(res + "/3.xml", "<fenetre>chapitre</fenetre>\n<livre>3</livre>\n"));
        bureau::RestaurerBureau();
        QCOMPARE(ouverts, QStringList{"1 chapitre 3"});
        QVERIFY(QFile::exists(racine->path() + "/ailleurs/1.xml"));
    }

    // A number whose page or record name something else than a regular
    // file holds (a pipe, a folder, a link) could never have its files: it
    // is skipped, and nothing says that the folder cannot be written.
    void numeroOccupeSaute_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("sorte");
        QTest::newRow("tube au nom d'un enregistrement") << "2.xml" << "tube";
        QTest::newRow("dossier au nom d'un enregistrement") << "2.xml" << "dossier";
        QTest::newRow("lien au nom d'un enregistrement") << "2.xml" << "lien";
        QTest::newRow("lien vers rien") << "2.xml" << "lien mort";
        QTest::newRow("tube au nom d'une page") << "2.html" << "tube";
        QTest::newRow("dossier au nom d'une page") << "2.html" << "dossier";
        QTest::newRow("premier numéro") << "1.xml" << "tube";
    }
    void numeroOccupeSaute()
    {
        QFETCH(QString, nom);
        QFETCH(QString, sorte);
        const QString chemin = res + "/" + nom;
        if (sorte == "tube")
            QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        else if (sorte == "dossier")
            QVERIFY(QDir().mkpath(chemin));
        else if (sorte == "lien")
            QVERIFY(Ecrire(racine->path() + "/cible.xml", "<fenetre>chapitre</fenetre>\n") &&
                    QFile::link(racine->path() + "/cible.xml", chemin));
        else
            QVERIFY(QFile::link(racine->path() + "/parti.xml", chemin));
        QVERIFY(Ecrire(res + "/10.xml", "<fenetre>chapitre</fenetre>\n<livre>1</livre>\n"));
        QVERIFY(Ecrire(res + "/11.xml", "<fenetre>version</fenetre>\n<version>KJV</version>\n"));
        QVERIFY(Ecrire(res + "/12.xml", "<fenetre>chapitre</fenetre>\n<livre>3</livre>\n"));
        // What earlier cases left to say goes first.
        QCoreApplication::processEvents();
        QStringList messages;
        outils::InstallerGestionnaireMessage([&messages](const QString& t) { messages << t; });
        bureau::RestaurerBureau();
        QCoreApplication::processEvents();
        outils::InstallerGestionnaireMessage(nullptr);
        const bool premier = nom.startsWith("1.");
        QCOMPARE(ouverts, premier ? QStringList({"2 chapitre 1", "3 version 31", "4 chapitre 3"})
                                  : QStringList({"1 chapitre 1", "3 version 31", "4 chapitre 3"}));
        QCOMPARE(messages, QStringList());
        QCOMPARE(outils::EchecsEcriture(), 0);
        QVERIFY(!QFileInfo(res + "/.restauration").exists());
        // Left as it was.
        const QFileInfo info(chemin);
        QVERIFY(info.isSymLink() || info.exists());
        QVERIFY(!info.isFile() || info.isSymLink());
    }

    // What the readers have to say during a restore is said once it is
    // over, in one box, each text once: no box stops the restore.
    void messagesDitsApres()
    {
        QVERIFY(Ecrire(res + "/1.xml", "<fenetre>recherche</fenetre>\n<mot>UN !</mot>\n"));
        QVERIFY(Ecrire(res + "/2.xml", "<fenetre>chapitre</fenetre>\n<livre>2</livre>\n"));
        QVERIFY(Ecrire(res + "/3.xml", "<fenetre>recherche</fenetre>\n<mot>UN !</mot>\n<mot>DEUX !</mot>\n"));
        QCoreApplication::processEvents();
        QStringList messages;
        outils::InstallerGestionnaireMessage([&messages](const QString& t) { messages << t; });
        bureau::RestaurerBureau();
        QCOMPARE(messages, QStringList());
        QCOMPARE(ouverts, QStringList{"1 chapitre 2"});
        QCoreApplication::processEvents();
        outils::InstallerGestionnaireMessage(nullptr);
        QCOMPARE(messages, QStringList{"UN !<br>DEUX !"});
    }

    // A signal that asks the run to end while the windows reopen stops the
    // restore: the windows not reopened yet go back into the resources
    // folder, and the next start reopens all six. Run in a child process,
    // whose signal handling the test does not share.
    void signalPendantLaRestauration_data()
    {
        QTest::addColumn<int>("ouvertesAvantSignal");
        for (int k : {1, 3, 5})
            QTest::newRow(qPrintable(QString::number(k))) << k;
    }
    void signalPendantLaRestauration()
    {
        QFETCH(int, ouvertesAvantSignal);
        EcrireSixEnregistrements();
        const pid_t enfant = ::fork();
        QVERIFY(enfant >= 0);
        if (enfant == 0) {
            outils::InstallerArretParSignal([](int) {});
            signalApres = ouvertesAvantSignal;
            bureau::RestaurerBureau();
            const bool arrete = outils::ArretEnAttente() && ouverts == sixOuverts.mid(0, ouvertesAvantSignal);
            ::_exit(arrete ? 0 : 1);
        }
        int etat = 0;
        QCOMPARE(::waitpid(enfant, &etat, 0), enfant);
        QVERIFY(WIFEXITED(etat));
        QCOMPARE(WEXITSTATUS(etat), 0);
        // The windows that did open wrote their records; the others are
        // back under names no window takes.
        QCOMPARE(QDir(res).entryList({"attente-*.xml"}, QDir::Files).size(), 6 - ouvertesAvantSignal);
        QVERIFY(!QFileInfo(res + "/.restauration").exists());

        bureau::RestaurerBureau();
        QStringList genres;
        for (const QString& o : ouverts)
            genres << o.section(' ', 1, 1);
        genres.sort();
        QCOMPARE(genres, (QStringList{"chapitre", "chapitre", "chapitre", "version", "version", "version"}));
    }

    void lectureConfineeAuDossier()
    {
        QVERIFY(Ecrire(racine->path() + "/secret.xml", "<fenetre>chapitre</fenetre>"));
        QVERIFY(bureau::LireFichier("../secret.xml").isNull());
        QVERIFY(bureau::LireFichier("sous/x.xml").isNull());
        QVERIFY(bureau::LireFichier("..").isNull());
        QVERIFY(bureau::LireFichier("absent.xml").isNull());
        QVERIFY(Ecrire(res + "/vide.xml", ""));
        QVERIFY(!bureau::LireFichier("vide.xml").isNull());
    }
};

QTEST_GUILESS_MAIN(TestRestauration)
#include "tst_restauration.moc"
