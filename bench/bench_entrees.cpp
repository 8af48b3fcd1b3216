// The entry list of a dictionary's window: reading the article names from
// the container, putting them in dictionary order, and the whole list as
// an entry window asks for it, the first time and again (a second window,
// a window switched to that dictionary, a desktop restored), and the memory
// the first window's list leaves the program holding. On Nave's Topical
// Bible of the bundle (5,320 names) when it is installed, and on an
// author's dictionary of 50,000 names written here, accented, hyphened and
// in two words. With --once, each step is done once and the memory is not
// measured: the run to give valgrind --tool=callgrind.

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "runtime/globals.h"
#include "search/ordre.h"
#include "windows/reference/core/entrees.h"

#include "mesures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

// Containers laid out by hand, shared with the tests.
#include "../tests/modules/conteneur_test.h"

namespace {

// 50,000 names as an author's French dictionary has them: capitals and
// small letters, accents, compound names and names of two words, in the
// byte order of the table the compiler writes.
Entrees AuteurCinquanteMille()
{
    const char* const debuts[] = {"Abi", "Ben", "Jean", "Saint", "\xc3\x89li", "L'\xc3\x89", "Ma\xc3\xaf", "Zo",
                                  "Ch\xc3\xa2", "P\xc3\xa8re", "Or", "Na"};
    const char* const milieux[] = {"", "-", " ", "a", "\xc3\xa9", "ne", "-de-", "el"};
    const char* const fins[] = {"baptiste", "esprit", "nor", "th\xc3\xa9", "ZER", "mie", "s", "lon", "ra", "dan"};
    Entrees entrees;
    entrees.append(qMakePair(QByteArray("index.html"), QByteArray("<p/>")));
    QList<QByteArray> noms;
    for (int n = 0; noms.size() < 50000; ++n) {
        QByteArray nom = QByteArray(debuts[n % 12]) + milieux[(n / 12) % 8] + fins[(n / 96) % 10]
            + QByteArray::number(n / 960);
        noms.append(nom);
    }
    std::sort(noms.begin(), noms.end());
    for (const QByteArray& nom : noms)
        entrees.append(qMakePair(QByteArray(1, nom.at(0) & 0x80 ? 'E' : nom.at(0)) + "/" + nom + ".html", QByteArray("<p/>")));
    return entrees;
}

struct Cas {
    QString nom;
    int dictionnaire;
};

// The resident memory of the process, in kB.
long Residente()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// What the first window's list of `dictionnaire` leaves the program
// holding, measured in a process of its own, whose heap nothing else has
// used yet: the resident memory it adds (freed memory the heap keeps
// counts: the program holds it) and the bytes still allocated, in kB.
struct Memoire {
    long residente = -1, allouee = -1;
};

Memoire MemoirePremiereFenetre(int dictionnaire)
{
    int tube[2];
    if (pipe(tube) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(tube[0]);
        const long avant = Residente();
        const size_t alloueeAvant = mallinfo2().uordblks;
        const int n = entrees::EntreesDictionnaire(dictionnaire).size();
        Memoire m;
        m.residente = Residente() - avant;
        m.allouee = long((mallinfo2().uordblks - alloueeAvant) / 1024);
        if (n == 0)
            m = {};
        const ssize_t ecrit = write(tube[1], &m, sizeof m);
        _exit(ecrit == ssize_t(sizeof m) ? 0 : 1);
    }
    close(tube[1]);
    Memoire m;
    if (pid < 0 || read(tube[0], &m, sizeof m) != ssize_t(sizeof m))
        m = {};
    close(tube[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    return m;
}

QString Ko(long ko)
{
    return ko < 0 ? QStringLiteral("failed") : QString::number(double(ko) / 1024, 'f', 1) + QStringLiteral(" MB");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const bool uneFois = application.arguments().contains(QStringLiteral("--once"));
    const int essais = uneFois ? 1 : 21;

    // The bundle's Nave's beside the author's dictionary, both read where
    // the program reads them.
    QTemporaryDir temporaire;
    QDir().mkpath(temporaire.path() + "/bin");
    QDir().mkpath(temporaire.path() + "/Resources/dictionnaires");
    InitialiserDossiers(temporaire.path() + "/bin");
    QList<Cas> cas;
    const int nav = data::NumeroDictionnaire(QStringLiteral("NAV"));
    const QString nave = QStringLiteral(BUNDLE_RES_DIR "/dictionnaires/NAV.xml");
    if (QFile::exists(nave) && QFile::link(nave, data::NomFichierDictionnaire(nav)))
        cas.append({QStringLiteral("Nave's Topical Bible"), nav});
    else
        out << "Nave's Topical Bible is not in the bundle: only the generated dictionary is measured\n";
    const int auteur = data::NumeroDictionnaire(QStringLiteral("SMI"));
    {
        QFile f(data::NomFichierDictionnaire(auteur));
        if (!f.open(QIODevice::WriteOnly) || f.write(Conteneur(AuteurCinquanteMille())) < 0)
            return 1;
    }
    cas.append({QStringLiteral("an author's dictionary"), auteur});

    // Measured first, before this process's heap has served anything else;
    // not in the run for callgrind, whose counts a process of its own would
    // write over.
    QVector<Memoire> memoires(cas.size());
    for (int k = 0; k < cas.size() && !uneFois; ++k)
        memoires[k] = MemoirePremiereFenetre(cas.at(k).dictionnaire);

    for (int k = 0; k < cas.size(); ++k) {
        const Cas& c = cas.at(k);
        QStringList noms;
        const Mesure lecture = Mesurer(
            [&] {
                noms = data::NomsFichiersDictionnaire(c.dictionnaire);
                return !noms.isEmpty();
            },
            essais, uneFois ? 0 : 2);
        // The names as the list shows them.
        for (QString& nom : noms)
            nom = nom.mid(2, nom.size() - 7);
        const Mesure ordre = Mesurer([&] { return find::OrdreDictionnaire(noms).size() == noms.size(); }, essais);
        // The list as the first window of the run asks for it, then as
        // every later one does.
        int premiere = 0;
        QElapsedTimer chrono;
        chrono.start();
        premiere = entrees::EntreesDictionnaire(c.dictionnaire).size();
        const double premiereFois = double(chrono.nsecsElapsed()) / 1e6;
        const Mesure suivantes = Mesurer(
            [&] { return entrees::EntreesDictionnaire(c.dictionnaire).size() == premiere; }, essais);
        out << c.nom << ", " << noms.size() << " names:\n"
            << "  read the names: " << Texte(lecture) << "\n"
            << "  dictionary order: " << Texte(ordre) << "\n"
            << "  the entry list, first window: " << Millisecondes(premiereFois, 2) << "\n"
            << "  the entry list, each later window: " << Texte(suivantes) << "\n";
        if (!uneFois)
            out << "  the memory the first window's list leaves held: " << Ko(memoires.at(k).residente)
                << " resident, of which " << Ko(memoires.at(k).allouee) << " allocated\n";
        out.flush();
    }
    return 0;
}
