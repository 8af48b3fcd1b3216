// A bare start of the program as a user starts it, on the X display it is
// given: the bundle's verbarium as a whole process on a resources folder of
// its own holding the sample modules, from the fork until its main window
// is mapped on the screen, then ended by SIGTERM (which the program takes
// as a close of its main window). Prints the medians over 11 runs, after
// one that warms the file cache, of the wall time to the main window, of
// the processor time of the whole run and of its peak memory (the most the
// process held, as the system counts it).
//
// Two environments, their runs taken in turn so that what else the machine
// does weighs on both alike: QT_XCB_GL_INTEGRATION unset, as most users
// start it (the program leaves the toolkit's OpenGL integration out), and
// QT_XCB_GL_INTEGRATION=xcb_glx, the integration the toolkit loads by
// itself (with it, where there is no graphics driver, Mesa's software one
// and LLVM). Another verbarium can be named as the first argument (an
// earlier build, to compare).
//
// Needs an X display: xvfb-run -a -s "-screen 0 1600x1000x24"
// build/bench/bench_demarrage

#include "mesures.h"
#include "processus.h"

#include "../tests/echantillons_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

struct Course {
    double ms = -1;         // fork to the main window mapped
    double processeur = -1; // the whole run, its end included
    long memoireKo = 0;
};

xcb_atom_t Atome(xcb_connection_t* x, const char* nom)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(nom)), nom), nullptr), &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The property `propriete` of `fenetre`, as bytes; empty when it has none.
QByteArray Propriete(xcb_connection_t* x, xcb_window_t fenetre, xcb_atom_t propriete)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(x, xcb_get_property(x, 0, fenetre, propriete, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &std::free);
    if (!r)
        return QByteArray();
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

class Ecran
{
public:
    Ecran()
    {
        x_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x_))
            return;
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        // The top-level windows mapped from now on are reported.
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, racine_, XCB_CW_EVENT_MASK, &masque);
        pid_ = Atome(x_, "_NET_WM_PID");
        nom_ = Atome(x_, "_NET_WM_NAME");
        xcb_flush(x_);
        pret_ = true;
    }
    ~Ecran() { xcb_disconnect(x_); }
    bool Pret() const { return pret_; }

    // Waits until `processus` maps its main window: true then; false when it
    // ends first or after `delaiMs`.
    bool AttendreFenetre(pid_t processus, int delaiMs)
    {
        QElapsedTimer chrono;
        chrono.start();
        while (chrono.elapsed() < delaiMs) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(x_)) {
                const bool trouvee = (e->response_type & 0x7f) == XCB_MAP_NOTIFY && Principale(
                    reinterpret_cast<xcb_map_notify_event_t*>(e), processus);
                std::free(e);
                if (trouvee)
                    return true;
            }
            if (xcb_connection_has_error(x_) || Fini(processus))
                return false;
            pollfd p{xcb_get_file_descriptor(x_), POLLIN, 0};
            ::poll(&p, 1, 20);
        }
        return false;
    }

private:
    // Whether `processus` has ended; it is left to be waited for.
    static bool Fini(pid_t processus)
    {
        siginfo_t info{};
        return ::waitid(P_PID, id_t(processus), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
    }

    bool Principale(const xcb_map_notify_event_t* e, pid_t processus)
    {
        if (e->override_redirect)
            return false;
        const QByteArray pid = Propriete(x_, e->window, pid_);
        if (pid.size() != 4 || *reinterpret_cast<const quint32*>(pid.constData()) != quint32(processus))
            return false;
        return Propriete(x_, e->window, nom_).startsWith("Verbarium 3");
    }

    xcb_connection_t* x_ = nullptr;
    xcb_window_t racine_ = 0;
    xcb_atom_t pid_ = 0, nom_ = 0;
    bool pret_ = false;
};

// Lays the user data folder out again as at a first start, and takes away
// the window records and page markers a run left.
bool Renouveler(const QString& racine)
{
    const QString res = racine + QStringLiteral("/Resources");
    for (const QString& nom : QDir(res).entryList({QStringLiteral("*.xml")}, QDir::Files))
        QFile::remove(res + QLatin1Char('/') + nom);
    QDir(res + QStringLiteral("/.chargements")).removeRecursively();
    if (!QDir(res + QStringLiteral("/vm3")).removeRecursively())
        return false;
    InitialiserDossiers(racine + QStringLiteral("/bin"));
    return Ecrire(vm3Dir + QStringLiteral("/bibliotheque/index.html"),
                  "<html><body><h2>Ma biblioth\xc3\xa8que</h2></body></html>");
}

// One start of `programme`, QT_XCB_GL_INTEGRATION set to `integration` (or
// unset for a null one), its output thrown away.
Course Lancer(Ecran& ecran, const QByteArray& programme, const QByteArray& integration)
{
    QElapsedTimer chrono;
    chrono.start();
    char* const argv[] = {const_cast<char*>(programme.constData()), nullptr};
    const pid_t pid = LancerMuet(argv, [&integration] {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (integration.isNull())
            ::unsetenv("QT_XCB_GL_INTEGRATION");
        else
            ::setenv("QT_XCB_GL_INTEGRATION", integration.constData(), 1);
    });
    if (pid < 0)
        return {};
    const bool montree = ecran.AttendreFenetre(pid, 60000);
    const double ms = double(chrono.nsecsElapsed()) / 1e6;
    ::kill(pid, SIGTERM);
    int etat = 0;
    struct rusage usage {};
    if (::wait4(pid, &etat, 0, &usage) != pid || !montree)
        return {};
    const bool propre = (WIFEXITED(etat) && WEXITSTATUS(etat) == 0) || (WIFSIGNALED(etat) && WTERMSIG(etat) == SIGTERM);
    if (!propre)
        return {};
    const double processeur = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return {ms, processeur, usage.ru_maxrss};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        out << "this benchmark starts the program on an X display and none is set (DISPLAY): run it under "
               "xvfb-run -a -s \"-screen 0 1600x1000x24\"\n";
        return 1;
    }
    const QString source =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(BUNDLE_BIN_DIR "/verbarium");
    if (!EchantillonsPresents()) {
        out << "the sample modules are not in " << DossierEchantillons() << "\n";
        return 1;
    }
    QTemporaryDir racine;
    const QString verbarium = racine.path() + "/bin/verbarium";
    if (!PreparerDossiers(racine.path()) || !InstallerEchantillons() || !QFile::copy(source, verbarium)) {
        out << "cannot prepare " << racine.path() << " with " << source << "\n";
        return 1;
    }
    Ecran ecran;
    if (!ecran.Pret()) {
        out << "cannot open the display " << qgetenv("DISPLAY") << "\n";
        return 1;
    }

    struct Cas {
        const char* nom;
        QByteArray integration;
        std::vector<double> temps, processeur, memoires;
    };
    Cas cas[] = {
        {"QT_XCB_GL_INTEGRATION unset", QByteArray(), {}, {}, {}},
        {"QT_XCB_GL_INTEGRATION=xcb_glx", QByteArrayLiteral("xcb_glx"), {}, {}, {}},
    };
    const int essais = 11;
    for (int k = 0; k < essais + 1; ++k) {
        for (Cas& c : cas) {
            if (!Renouveler(racine.path())) {
                out << "cannot lay out again the user data folder of " << racine.path() << "\n";
                return 1;
            }
            const Course r = Lancer(ecran, QFile::encodeName(verbarium), c.integration);
            if (r.ms < 0) {
                out << "verbarium, " << c.nom << ": its main window did not show, or the run did not end cleanly\n";
                return 1;
            }
            if (k == 0)
                continue;
            c.temps.push_back(r.ms);
            c.processeur.push_back(r.processeur);
            c.memoires.push_back(double(r.memoireKo));
        }
    }
    for (const Cas& c : cas) {
        out << "bare start of verbarium, " << c.nom << ", median of " << essais << " runs: "
            << Millisecondes(Mediane(c.temps)) << " to the main window shown, processor "
            << Millisecondes(Mediane(c.processeur)) << ", peak memory "
            << QString::number(Mediane(c.memoires) / 1024, 'f', 1) << " MB\n";
    }
    return 0;
}
