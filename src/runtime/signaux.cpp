#include "runtime/signaux.h"

#include "runtime/messages.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace outils {

namespace {

constexpr int signauxArret[] = {SIGTERM, SIGHUP, SIGINT};

// [0] written by the handler, [1] read by the event loop.
int tube[2] = {-1, -1};
std::function<void(int)> arretDemande;
int signalArret = 0;

// The user files being written, and a signal that came meanwhile. Atomic:
// the handler may run on any thread of the process.
std::atomic<int> ecritures{0};
std::atomic<int> signalDiffere{0};

bool Installer(void (*gestionnaire)(int))
{
    struct sigaction action {};
    action.sa_handler = gestionnaire;
    sigemptyset(&action.sa_mask);
    // One of them at a time.
    for (int s : signauxArret)
        sigaddset(&action.sa_mask, s);
    // A read or a write that the signal interrupts goes on.
    action.sa_flags = SA_RESTART;
    bool fait = true;
    for (int s : signauxArret)
        fait = sigaction(s, &action, nullptr) == 0 && fait;
    return fait;
}

void ActionParDefaut(int s)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(s, &action, nullptr);
}

// Only async-signal-safe calls here: the signal's number into the pipe.
void VersLaBoucle(int s)
{
    const int erreur = errno;
    const unsigned char octet = static_cast<unsigned char>(s);
    // The pipe does not block: should it be full, the signals already in it
    // are enough.
    const ssize_t ecrit = ::write(tube[0], &octet, 1);
    (void)ecrit;
    errno = erreur;
}

void ApresEcriture(int s)
{
    if (ecritures.load() > 0) {
        signalDiffere.store(s);
        // The write may have ended meanwhile (the handler can run on
        // another thread): then the signal is this handler's to carry out.
        if (ecritures.load() > 0 || signalDiffere.exchange(0) == 0)
            return;
    }
    // The signal is blocked while its handler runs: raised again with its
    // default action, it ends the process as soon as the handler returns.
    ActionParDefaut(s);
    ::raise(s);
}

void Lire()
{
    unsigned char octets[64];
    int premier = 0;
    for (;;) {
        const ssize_t n = ::read(tube[1], octets, sizeof octets);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (!premier)
            premier = octets[0];
    }
    // The first signal ends the run; those that follow find it ending.
    if (!premier || signalArret)
        return;
    signalArret = premier;
    if (arretDemande)
        arretDemande(premier);
}

} // namespace

bool InstallerArretParSignal(std::function<void(int signal)> arret)
{
    arretDemande = std::move(arret);
    if (tube[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, tube) != 0) {
        tube[0] = tube[1] = -1;
        return false;
    }
    auto* notificateur = new QSocketNotifier(tube[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notificateur, &QSocketNotifier::activated, notificateur, [] { Lire(); });
    return Installer(&VersLaBoucle);
}

bool ArretEnAttente()
{
    if (signalArret)
        return true;
    if (tube[1] < 0)
        return false;
    unsigned char octet;
    ssize_t n;
    do
        n = ::recv(tube[1], &octet, 1, MSG_PEEK | MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    return n > 0;
}

int SignalArret()
{
    return signalArret;
}

bool GarderTravail(const QString& question)
{
    return signalArret || Question(question) || signalArret;
}

void TerminerParSignal(int signal)
{
    ActionParDefaut(signal);
    sigset_t ensemble;
    sigemptyset(&ensemble);
    sigaddset(&ensemble, signal);
    pthread_sigmask(SIG_UNBLOCK, &ensemble, nullptr);
    ::raise(signal);
    // Not reached: the default action of the three signals ends the process.
    std::_Exit(128 + signal);
}

void DiffererArretPendantEcritures()
{
    Installer(&ApresEcriture);
}

EcritureUtilisateur::EcritureUtilisateur()
{
    ++ecritures;
}

EcritureUtilisateur::~EcritureUtilisateur()
{
    if (--ecritures > 0)
        return;
    const int s = signalDiffere.exchange(0);
    if (s)
        TerminerParSignal(s);
}

} // namespace outils
