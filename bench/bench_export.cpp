// The HTML export of the bundle's King James Version as a user runs it,
// "vmdev tool export KJV", a whole process each time: the median of its
// wall time and of its peak memory (the most the process held, as the
// system counts it) over 11 runs, after one run that warms the file cache.
// The export reads and checks every chapter before it writes, then writes
// one book at a time; it once held the whole version (35.8 MB at its peak,
// 14.0 MB when it held one book).
//
// The driver runs from a folder of its own beside a resources folder that
// links the bundle's King James Version, so that the export is written
// there and not into the bundle. Another driver can be named as the first
// argument (an earlier build, to compare).

#include "mesures.h"
#include "processus.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Course {
    double ms = -1;
    long memoireKo = 0;
};

// One run of `programme` with `arguments`, its output thrown away: its
// wall time and the peak memory that the system counted for it.
Course Lancer(const QByteArray& programme, const QList<QByteArray>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programme.constData()));
    for (const QByteArray& a : arguments)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    QElapsedTimer chrono;
    chrono.start();
    const pid_t pid = LancerMuet(argv.data());
    if (pid < 0)
        return {};
    int etat = 0;
    struct rusage usage {};
    if (::wait4(pid, &etat, 0, &usage) != pid || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
        return {};
    return {double(chrono.nsecsElapsed()) / 1e6, usage.ru_maxrss};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QString source = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(BUNDLE_BIN_DIR "/vmdev");
    const QString kjv = QStringLiteral(BUNDLE_RES_DIR "/bibles/KJV.xml");
    if (!QFile::exists(kjv)) {
        out << "the King James Version sample is not in the bundle: " << kjv << "\n";
        return 1;
    }
    QTemporaryDir racine;
    const QString vmdev = racine.path() + "/bin/vmdev";
    if (!QDir().mkpath(racine.path() + "/bin") || !QDir().mkpath(racine.path() + "/Resources/bibles")
        || !QFile::copy(source, vmdev) || !QFile::link(kjv, racine.path() + "/Resources/bibles/KJV.xml")) {
        out << "cannot prepare " << racine.path() << " with " << source << "\n";
        return 1;
    }

    const int essais = 11;
    std::vector<double> temps, memoires;
    for (int k = 0; k < essais + 1; ++k) {
        const Course c = Lancer(QFile::encodeName(vmdev), {"tool", "export", "KJV"});
        if (c.ms < 0) {
            out << "vmdev tool export KJV failed\n";
            return 1;
        }
        if (k == 0)
            continue;
        temps.push_back(c.ms);
        memoires.push_back(double(c.memoireKo));
    }
    out << "vmdev tool export KJV, whole process, median of " << essais << " runs: "
        << Millisecondes(Mediane(temps)) << ", peak memory " << QString::number(Mediane(memoires) / 1024, 'f', 1)
        << " MB\n";
    return 0;
}
