// vmdev on a module that is not a regular file, on one that cannot be read
// (empty, zeroed, cut) and on one written over while it reads it, run from
// a copy of the driver beside a resources folder of its own holding a Bible
// compiled from a fixture.

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/compilateur.h"
#include "modules/lecteurs.h"

#include "dossiers_test.h"
#include "modules/conteneur_test.h"
#include "modules/dommages_test.h"
#include "vmdev_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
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
    void illisible_data();
    void illisible();
    void chapitreIllisible_data();
    void chapitreIllisible();
    void contenuEndommage_data();
    void contenuEndommage();
    void versionPartielle_data();
    void versionPartielle();
    void lieuAbsent_data();
    void lieuAbsent();
    void recritPendantLaLecture();

private:
    QString vmdev() const { return racine.path() + "/bin/vmdev"; }
    QString bible() const { return racine.path() + "/Resources/bibles/CRA.xml"; }
    // A version whole as the book model counts it, each chapter marked.
    QString martin() const { return racine.path() + "/Resources/bibles/MAR.xml"; }
    static QByteArray CompilerVersion(const QString& chemin, const QMap<QString, QByteArray>& chapitres);

    QTemporaryDir racine;
    QByteArray intact, grand, martinIntact, martinSansRomains8, nouveauTestamentCommence;
};

QByteArray TestVmdevConteneurs::CompilerVersion(const QString& chemin, const QMap<QString, QByteArray>& chapitres)
{
    QTemporaryDir sources;
    for (auto it = chapitres.constBegin(); it != chapitres.constEnd(); ++it)
        if (!Ecrire(sources.path() + "/" + it.key(), it.value()))
            return QByteArray();
    QStringList fichiers;
    outils::ListeFichiersCompilation(sources.path(), fichiers);
    if (outils::Compilation(1, true, chemin, sources.path(), fichiers) != outils::CompilationReussie)
        return QByteArray();
    return Lire(chemin);
}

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
    // Romans 8 missing, Romans 9 there: a chapter missing from a book that
    // the version holds.
    QMap<QString, QByteArray> martin = SourcesVersion(data::NumeroVersion("MAR"));
    martin.remove("ROM/008.html");
    martinSansRomains8 = CompilerVersion(this->martin(), martin);
    QVERIFY(!martinSansRomains8.isEmpty());
    martinIntact = CompilerVersion(this->martin(), SourcesVersion(data::NumeroVersion("MAR")));
    QVERIFY(!martinIntact.isEmpty());
    // A New Testament begun with Romans and Jude, the other books to come.
    QMap<QString, QByteArray> nt;
    for (const char* code : {"ROM", "JUD"}) {
        const int livre = data::NumeroLivre(QString::fromLatin1(code));
        for (int c = 1; c <= data::NombreChapitres(livre); ++c)
            nt.insert(data::NomFichierChapitre(livre, c), ChapitreMarque(livre, c));
    }
    nouveauTestamentCommence = CompilerVersion(racine.path() + "/Resources/bibles/NTB.xml", nt);
    QVERIFY(!nouveauTestamentCommence.isEmpty());
    QVERIFY(QFile::remove(racine.path() + "/Resources/bibles/NTB.xml"));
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
// device that never ends: the command answers as for a module that cannot
// be read, without waiting on the FIFO (its watch would see it) or reading
// the device without end (the run would be ended after a minute).
void TestVmdevConteneurs::pasUnFichier()
{
    QFETCH(int, nature);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    const QString chemin = bible();
    QVERIFY(QFile::remove(chemin));
    std::unique_ptr<FifoSurveillee> fifo;
    if (nature == Fifo) {
        fifo = std::make_unique<FifoSurveillee>(chemin);
        QVERIFY(fifo->cree);
    } else if (nature == Dossier) {
        QVERIFY(QDir().mkpath(chemin));
    } else {
        QVERIFY(QFile::link("/dev/zero", chemin));
    }
    const Fin f = Lancer(vmdev(), arguments, 60000);
    const bool attendu = fifo && fifo->Debloquee();
    fifo.reset();
    if (nature == Dossier)
        QVERIFY(QDir(chemin).removeRecursively());
    else
        QVERIFY(QFile::remove(chemin));
    QVERIFY(Ecrire(chemin, intact));
    QVERIFY2(!attendu, "vmdev waited on the FIFO");
    QVERIFY2(f.code == code, qPrintable(QString::number(f.code) + " " + f.erreur));
    QVERIFY(!QFileInfo::exists(racine.path() + "/sortie/index.html"));
}

namespace {

// What the searches, the export, the check and the chapter reader run on a
// module that cannot be read.
const QList<QPair<const char*, QStringList>> CommandesLecture = {
    {"search, un mot", {"search", "CRA", "1", "1", "dieu"}},
    {"search, tous les mots", {"search", "CRA", "2", "1", "buisson", "feu"}},
    {"search, phrase", {"search", "CRA", "5", "1", "la", QString::fromUtf8("lumière")}},
    {"search, préfixe", {"search", "CRA", "1", "1", "lum*"}},
    {"tool export", {"tool", "export", "CRA"}},
    {"tool check", {"tool", "check", "CRA"}},
    {"chapter", {"chapter", "CRA", "GEN", "1"}},
};

const char* const MessageIllisible = "NE PEUT PAS ÊTRE LUE : SON FICHIER EST ABSENT, VIDE OU ENDOMMAGÉ !";

} // namespace

void TestVmdevConteneurs::illisible_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QStringList>("arguments");
    QByteArray zeros = intact;
    zeros.replace(100, intact.size() / 2, QByteArray(intact.size() / 2, '\0'));
    // Among the chapters, which the word index and the table follow.
    const int milieu = intact.indexOf("</files>") / 2;
    const QList<QPair<const char*, QByteArray>> modules = {
        {"vide", QByteArray("")},
        {"zéros depuis l'octet 100", zeros},
        {"octets ôtés parmi les chapitres", intact.left(milieu) + intact.mid(milieu + 2000)},
        {"coupé de moitié", intact.left(intact.size() / 2)},
    };
    for (const auto& m : modules)
        for (const auto& c : CommandesLecture)
            QTest::newRow(qPrintable(QString::fromUtf8(m.first) + ", " + QString::fromUtf8(c.first)))
                << m.second << c.second;
}

// A module that is there but cannot be read is not read as one without
// hits or without text: every command says so in French and fails, and the
// export writes no book file.
void TestVmdevConteneurs::illisible()
{
    QFETCH(QByteArray, module);
    QFETCH(QStringList, arguments);
    QVERIFY(Ecrire(bible(), module));
    const QString exportation = racine.path() + "/Resources/vm3/" + data::NomVersion(data::NumeroVersion("CRA"));
    QDir(exportation).removeRecursively();
    const Fin f = Lancer(vmdev(), arguments, 60000);
    QVERIFY(Ecrire(bible(), intact));
    QVERIFY2(f.code == 1, qPrintable(QString::number(f.code) + " " + f.erreur));
    QVERIFY2(f.erreur.contains(QString::fromUtf8(MessageIllisible)), qPrintable(f.erreur));
    QVERIFY(!f.erreur.contains(QString::fromUtf8("exportée")));
    QVERIFY(QDir(exportation).entryList(QDir::Files).isEmpty());
}

void TestVmdevConteneurs::chapitreIllisible_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("attendu");
    // The tools name the chapter, so that its author knows which file to
    // mend.
    const QString chapitre =
        data::MessageChapitreIllisible(data::NumeroVersion("CRA"), data::NumeroLivre(QStringLiteral("EXO")), 3);
    QTest::newRow("tool export") << QStringList{"tool", "export", "CRA"} << 1 << chapitre;
    QTest::newRow("tool check") << QStringList{"tool", "check", "CRA"} << 1 << "Exode 3 : illisible";
    QTest::newRow("tool check, le message") << QStringList{"tool", "check", "CRA"} << 1 << chapitre;
    QTest::newRow("copy book") << QStringList{"copy", "book", "CRA", "EXO"} << 1 << chapitre;
    QTest::newRow("copy passage") << QStringList{"copy", "passage", "CRA", "EXO", "2", "25", "4", "1"} << 1
                                  << chapitre;
    // A search that reads the text gives the hits of the rest and names
    // the chapter it could not read; the count is not the version's, and
    // the search fails as the tools do.
    QTest::newRow("search, préfixe") << QStringList{"search", "CRA", "1", "1", "buiss*"} << 1 << chapitre;
    QTest::newRow("search, préfixe, le reste") << QStringList{"search", "CRA", "1", "1", "feu*"} << 1 << "ACT2.3\n";
    QTest::newRow("search, phrase dans ce chapitre")
        << QStringList{"search", "CRA", "5", "1", "le", "buisson"} << 1 << chapitre;
    QTest::newRow("search, phrase, le reste")
        << QStringList{"search", "CRA", "5", "1", "dieu", "dit"} << 1 << "GEN1.3\n1 hits\n" + chapitre;
    QTest::newRow("chapter, le chapitre") << QStringList{"chapter", "CRA", "EXO", "3"} << 1 << chapitre;
    // The rest of the module is read as it is.
    QTest::newRow("chapter, un autre") << QStringList{"chapter", "CRA", "GEN", "1"} << 0 << "";
    QTest::newRow("search, un mot (l'index)") << QStringList{"search", "CRA", "1", "1", "buisson"} << 0 << "";
}

// One chapter's entry written over (its head zeroed), the rest of the
// container as it was: what needs that chapter fails and says so.
void TestVmdevConteneurs::chapitreIllisible()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, attendu);
    const QByteArray ligne = "<name>EXO/003.html</name><addr>";
    const int a = intact.indexOf(ligne) + ligne.size();
    const int adresse = intact.mid(a, intact.indexOf('<', a) - a).toInt();
    QVERIFY(adresse > 0);
    QByteArray module = intact;
    module.replace(adresse, 20, QByteArray(20, '\0'));
    QVERIFY(Ecrire(bible(), module));
    const QString exportation = racine.path() + "/Resources/vm3/" + data::NomVersion(data::NumeroVersion("CRA"));
    QDir(exportation).removeRecursively();
    QProcess p;
    p.start(vmdev(), arguments);
    QVERIFY(p.waitForFinished(60000));
    QVERIFY(Ecrire(bible(), intact));
    const QString sorties = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(p.exitCode() == code, qPrintable(sorties));
    QVERIFY2(sorties.contains(attendu), qPrintable(sorties));
    QVERIFY(QDir(exportation).entryList(QDir::Files).isEmpty());
}

void TestVmdevConteneurs::contenuEndommage_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("attendu");
    const QString illisible = QString::fromUtf8(MessageIllisible);
    const int mar = data::NumeroVersion("MAR");
    const auto chapitre = [mar](const char* livre, int c) {
        return data::MessageChapitreIllisible(mar, data::NumeroLivre(QString::fromLatin1(livre)), c);
    };
    struct Module {
        const char* nom;
        QByteArray octets;
        QStringList chapitre;
        // What the chapter says, then the tools that read the whole
        // version (export, check, titles), then the copy of the book.
        QString chapitreDit, versionDite, livreDit;
    };
    const QList<Module> modules = {
        {"intact", martinIntact, {"ROM", "9"}, QString(), QString(), QString()},
        // The table names Romans 9 twice: no table, nothing can be read.
        {"nom de la table augmenté de un", Renommer(martinIntact, "ROM/008.html", "ROM/009.html"), {"ROM", "9"},
         illisible, illisible, illisible},
        // Each tool names the first chapter it met, in book order.
        {"deux chapitres de même longueur échangés",
         Echanger(martinIntact, "1CH/005.html", "MAT/022.html", LongueurChapitre), {"MAT", "22"},
         chapitre("MAT", 22), chapitre("1CH", 5), chapitre("MAT", 22)},
        {"zéros dans un chapitre", Zeros(martinIntact, "JHN/003.html", 40, 64), {"JHN", "3"}, chapitre("JHN", 3),
         chapitre("JHN", 3), chapitre("JHN", 3)},
        // One byte of the table: Romans 8 named ROM/608.html, which the
        // readers never ask for. The word index, built from the table the
        // compiler wrote, still names Romans 8: it is damaged, not absent.
        {"nom de la table changé en un nom qu'elle ne tient pas",
         Renommer(martinIntact, "ROM/008.html", "ROM/608.html"), {"ROM", "8"}, chapitre("ROM", 8), chapitre("ROM", 8),
         chapitre("ROM", 8)},
    };
    for (const Module& m : modules) {
        const QList<QPair<const char*, QStringList>> commandes = {
            {"chapter", QStringList{"chapter", "MAR"} + m.chapitre},
            {"tool export", {"tool", "export", "MAR"}},
            {"tool check", {"tool", "check", "MAR"}},
            {"titles", {"titles", "MAR"}},
            {"copy book", {"copy", "book", "MAR", m.chapitre.first()}},
        };
        for (const auto& c : commandes) {
            const QString dit = qstrcmp(c.first, "chapter") == 0 ? m.chapitreDit
                : qstrcmp(c.first, "copy book") == 0             ? m.livreDit
                                                                 : m.versionDite;
            QTest::newRow(qPrintable(QString::fromUtf8(m.nom) + ", " + QString::fromUtf8(c.first)))
                << m.octets << c.second << (dit.isEmpty() ? 0 : 1) << dit;
        }
    }
}

// Damage that leaves the container's frame whole (a name of its table
// changed in place, two chapters that trade places, zeros inside one
// chapter): the chapter and every tool that reads the whole version or
// book fail and say why, naming the chapter they could not read, and the
// export writes no file.
void TestVmdevConteneurs::contenuEndommage()
{
    QFETCH(QByteArray, module);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, attendu);
    QVERIFY(!module.isEmpty());
    QVERIFY(Ecrire(martin(), module));
    const QString exportation = racine.path() + "/Resources/vm3/" + data::NomVersion(data::NumeroVersion("MAR"));
    QDir(exportation).removeRecursively();
    QProcess p;
    p.start(vmdev(), arguments);
    QVERIFY(p.waitForFinished(60000));
    const QString sorties = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(p.exitCode() == code, qPrintable(sorties.right(400)));
    QVERIFY2(sorties.contains(attendu), qPrintable(sorties.right(400)));
    QCOMPARE(QDir(exportation).entryList(QDir::Files).size(), code == 0 && arguments.at(1) == "export" ? 66 : 0);
}

void TestVmdevConteneurs::versionPartielle_data()
{
    QTest::addColumn<QString>("abreviation");
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QStringList>("absents");
    // A version in progress (its catalog line holds the 27 books of the New
    // Testament, its module two of them) and a version with a gap in a
    // book: what an author has while converting. Nothing of it is damage:
    // the tools give what the version holds and succeed.
    QTest::newRow("N.T. commencé, export")
        << "NTB" << nouveauTestamentCommence << QStringList{"tool", "export", "NTB"}
        << QStringList{"Matthieu.html", "Romains.html", "Jude.html", "Apocalypse.html"} << QStringList{"Genèse.html"};
    QTest::newRow("N.T. commencé, check")
        << "NTB" << nouveauTestamentCommence << QStringList{"tool", "check", "NTB"}
        << QStringList{"<Matthieu = MAT>\n\n28 chapitres\n\n<Marc = MRK>", "\n\nRomains 1 : 2 versets",
                       "\nRomains 16 : 2 versets (* < 27)", "\n\nJude 1 : 2 versets",
                       "Nombre total de chapitres = 17"}
        << QStringList{"Matthieu 1", "NE PEUT PAS", "illisible"};
    QTest::newRow("N.T. commencé, titles")
        << "NTB" << nouveauTestamentCommence << QStringList{"titles", "NTB"} << QStringList() << QStringList{"NE PEUT"};
    QTest::newRow("N.T. commencé, copy book")
        << "NTB" << nouveauTestamentCommence << QStringList{"copy", "book", "NTB", "ROM"}
        << QStringList{"ROM 1.1", "ROM 16.2"} << QStringList{"NE PEUT"};
    QTest::newRow("sans Romains 8, export")
        << "MAR" << martinSansRomains8 << QStringList{"tool", "export", "MAR"}
        << QStringList{"Genèse.html", "Romains.html", "Apocalypse.html"} << QStringList{"Judith.html"};
    QTest::newRow("sans Romains 8, check")
        << "MAR" << martinSansRomains8 << QStringList{"tool", "check", "MAR"}
        << QStringList{"\nRomains 7 : 2 versets", "\nRomains 9 : 2 versets"}
        << QStringList{"Romains 8", "NE PEUT PAS", "illisible"};
    QTest::newRow("sans Romains 8, titles")
        << "MAR" << martinSansRomains8 << QStringList{"titles", "MAR"} << QStringList() << QStringList{"NE PEUT"};
    QTest::newRow("sans Romains 8, copy book")
        << "MAR" << martinSansRomains8 << QStringList{"copy", "book", "MAR", "ROM"}
        << QStringList{"ROM 7.2", "ROM 9.1"} << QStringList{"ROM 8.1", "NE PEUT"};
}

void TestVmdevConteneurs::versionPartielle()
{
    QFETCH(QString, abreviation);
    QFETCH(QByteArray, module);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, attendus);
    QFETCH(QStringList, absents);
    const QString chemin = racine.path() + "/Resources/bibles/" + abreviation + ".xml";
    QVERIFY(Ecrire(chemin, module));
    const QString exportation =
        racine.path() + "/Resources/vm3/" + data::NomVersion(data::NumeroVersion(abreviation));
    QDir(exportation).removeRecursively();
    QProcess p;
    p.start(vmdev(), arguments);
    QVERIFY(p.waitForFinished(60000));
    const QString sorties = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    if (abreviation == "NTB")
        QVERIFY(QFile::remove(chemin));
    else
        QVERIFY(Ecrire(chemin, martinIntact));
    QVERIFY2(p.exitCode() == 0, qPrintable(sorties.right(400)));
    if (arguments.at(1) == "export") {
        // A file for every book of the version's catalog line, with the
        // chapters its module holds.
        const QStringList fichiers = QDir(exportation).entryList(QDir::Files);
        QCOMPARE(fichiers.size(), abreviation == "NTB" ? 27 : 66);
        for (const QString& f : attendus)
            QVERIFY2(fichiers.contains(f), qPrintable(f));
        for (const QString& f : absents)
            QVERIFY2(!fichiers.contains(f), qPrintable(f));
        const QByteArray romains = Lire(exportation + "/Romains.html");
        QCOMPARE(romains.count("<span class=\"cn\">"), abreviation == "NTB" ? 16 : 15);
        QCOMPARE(romains.contains("<span class=\"cn\">8</span>"), abreviation == "NTB");
        QVERIFY(Lire(exportation + "/Matthieu.html").contains("<body>\n" + QByteArray(abreviation == "NTB" ? "\n" : "<p>")));
        return;
    }
    for (const QString& t : attendus)
        QVERIFY2(sorties.contains(t), qPrintable(t + "\n" + sorties.left(600)));
    for (const QString& t : absents)
        QVERIFY2(!sorties.contains(t), qPrintable(t + "\n" + sorties.left(600)));
}

void TestVmdevConteneurs::lieuAbsent_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    // What the page written, or the standard output, holds.
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("erreur");
    const QString ntb = data::NomVersion(data::NumeroVersion("NTB"));
    const QString phrase = QStringLiteral("La version « %1 » ne contient pas le %2.").arg(ntb);
    const QString refus = QStringLiteral("LA BIBLE « %1 » NE CONTIENT PAS LE %2 !").arg(ntb);
    const QString page = racine.path() + "/lieu.html";
    // The N.T. begun with Romans and Jude (two verses a chapter): Matthew 5,
    // Matthew and Romans 8.3 are places it lacks; the Martin holds every
    // chapter.
    auto ligne = [](const char* nom, const QStringList& arguments, int code, const QString& sortie,
                    const QString& erreur = QString()) {
        QTest::newRow(nom) << arguments << code << sortie << erreur;
    };
    ligne("page chapter", {"page", "chapter", "NTB", "MAT", "5", page}, 0, phrase.arg("chapitre « Matthieu 5 »"));
    ligne("page verse", {"page", "verse", "NTB", "ROM", "8", "3", page}, 0, phrase.arg("verset « Romains 8.3 »"));
    ligne("page book", {"page", "book", "NTB", "MAT", page}, 0, phrase.arg("livre « Matthieu »"));
    ligne("page passage", {"page", "passage", "NTB", "ROM", "8", "3", "8", "5", page}, 0,
          phrase.arg("passage « Romains 8.3-5 »"));
    ligne("page reference", {"page", "reference", "NTB", "MAT5.3", page}, 0,
          phrase.arg("verset « Matthieu 5.3 »"));
    ligne("page versions", {"page", "versions", "MAR,NTB", "MAT", "5", page}, 0,
          phrase.arg("chapitre « Matthieu 5 »"));
    ligne("page commentary", {"page", "commentary", "NTB", "notes", "MAT", "5", page}, 0,
          phrase.arg("chapitre « Matthieu 5 »"));
    ligne("page hit", {"page", "hit", "NTB", "ROM", "8", "3", "1", "dieu", page}, 0,
          phrase.arg("verset « Romains 8.3 »"));
    ligne("chapter", {"chapter", "NTB", "MAT", "5"}, 1, QString(), refus.arg("CHAPITRE « Matthieu 5 »"));
    ligne("copy chapter", {"copy", "chapter", "NTB", "MAT", "5"}, 1, QString(), refus.arg("CHAPITRE « Matthieu 5 »"));
    ligne("copy verse", {"copy", "verse", "NTB", "ROM", "8", "3"}, 1, QString(), refus.arg("VERSET « Romains 8.3 »"));
    ligne("copy book", {"copy", "book", "NTB", "MAT"}, 1, QString(), refus.arg("LIVRE « Matthieu »"));
    ligne("copy passage", {"copy", "passage", "NTB", "ROM", "8", "3", "8", "5"}, 1, QString(),
          refus.arg("PASSAGE « Romains 8.3-5 »"));
    ligne("copy reference", {"copy", "reference", "NTB", "MAT5.3"}, 1, QString(),
          refus.arg("VERSET « Matthieu 5.3 »"));
    ligne("copy versions, aucune", {"copy", "versions", "NTB,NTB", "MAT", "5"}, 1, QString(),
          refus.arg("CHAPITRE « Matthieu 5 »"));
    // The version that lacks it keeps its place under its header.
    ligne("copy versions, une sur deux", {"copy", "versions", "MAR,NTB", "MAT", "5"}, 0,
          QStringLiteral("\n\n<<<%1 – Matthieu 5>>>\n").arg(ntb) + phrase.arg("chapitre « Matthieu 5 »"));
    // What holds some text is copied without a word of what it lacks.
    ligne("copy passage, en partie", {"copy", "passage", "NTB", "ROM", "8", "2", "8", "5"}, 0,
          QStringLiteral("ROM 8.2"));
    ligne("copy reference, en partie", {"copy", "reference", "NTB", "JUD1.1-3"}, 0, QStringLiteral("JUD 1.2"));
}

// What vmdev composes and copies of a place the version does not hold, as
// the windows do: a page with one sentence where the text would stand
// (exit 0), a copy refused with the same words in French (exit 1), where it
// wrote a page without text or said "nothing to copy".
void TestVmdevConteneurs::lieuAbsent()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, sortie);
    QFETCH(QString, erreur);
    const QString chemin = racine.path() + "/Resources/bibles/NTB.xml";
    QVERIFY(Ecrire(chemin, nouveauTestamentCommence));
    const QString page = racine.path() + "/lieu.html";
    QFile::remove(page);
    const Sortie s = LancerVmdev(arguments, vmdev());
    QVERIFY(QFile::remove(chemin));
    QVERIFY2(s.code == code, qPrintable(s.erreur));
    QCOMPARE(s.erreur, erreur);
    if (arguments.first() == "page") {
        const QString ecrite = QString::fromUtf8(Lire(page));
        QVERIFY2(ecrite.count(sortie) == 1, qPrintable(ecrite));
        // The Martin's column keeps its text.
        if (arguments.at(2).startsWith("MAR"))
            QVERIFY2(ecrite.contains("MAT 5.2"), qPrintable(ecrite));
    } else if (!sortie.isEmpty()) {
        QVERIFY2(QString::fromUtf8(s.sortie).contains(sortie), s.sortie.constData());
        QVERIFY(!s.sortie.contains("ne contient pas") || arguments.at(2).contains(','));
    } else {
        QVERIFY(s.sortie.isEmpty());
    }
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
