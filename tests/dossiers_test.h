#pragma once
// Test helpers: a resources folder of the test's own, so that nothing is
// read from or written into the bundle or the source tree, and the fixture
// files written into it.

#include "runtime/globals.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Makes `racine`/bin (the executable folder) and `racine`/Resources with
// the given sub-folders ("bibles", "commentaires"…), then sets the
// program's folders from `racine`/bin. False when a folder could not be
// made.
inline bool PreparerDossiers(const QString& racine, const QStringList& sousDossiers = {})
{
    bool fait = QDir().mkpath(racine + QStringLiteral("/bin")) && QDir().mkpath(racine + QStringLiteral("/Resources"));
    for (const QString& d : sousDossiers)
        fait = QDir().mkpath(racine + QStringLiteral("/Resources/") + d) && fait;
    InitialiserDossiers(racine + QStringLiteral("/bin"));
    return fait;
}

// Writes a fixture file, its folders made first. False unless every byte
// was written.
inline bool Ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(octets) == octets.size();
}

// The whole file; null when it cannot be read.
inline QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// While it lives, files of this process cannot grow past `octets` bytes, as
// on a disk that is full: a write beyond fails (EFBIG) instead of sending
// SIGXFSZ. Nothing may be written to a file by the test itself meanwhile.
class LimiteTailleFichiers
{
public:
    explicit LimiteTailleFichiers(rlim_t octets)
    {
        signalAncien = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &ancienne);
        rlimit limite = ancienne;
        limite.rlim_cur = octets;
        active = setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~LimiteTailleFichiers()
    {
        setrlimit(RLIMIT_FSIZE, &ancienne);
        std::signal(SIGXFSZ, signalAncien);
    }
    bool active = false;

private:
    rlimit ancienne{};
    void (*signalAncien)(int) = SIG_DFL;
};

// Makes a FIFO at `chemin` and, while the object lives, keeps watch: should
// the code under test block on it (opening it, or writing into it) for more
// than a few seconds, a thread opens it from the other side so that the
// call returns and the test fails instead of hanging. Debloquee() tells
// whether the code under test held the FIFO, or waited for it, when the
// thread looked: a call that merely lasts, on a loaded machine, is no fault.
class FifoSurveillee
{
public:
    explicit FifoSurveillee(const QString& chemin) : nom(QFile::encodeName(chemin))
    {
        cree = mkfifo(nom.constData(), 0600) == 0;
        if (!cree)
            return;
        veilleur = std::thread([this] {
            for (int i = 0; i < 60 && !fini; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (fini)
                return;
            regarde = true;
            // Both sides, so that a reader or a writer is released. The
            // write side opens only when a reader is there (held in open()
            // or reading); the read side, once the thread's own writer is
            // gone, has bytes, or none yet, only when a writer is there.
            const int ecrivain = ::open(nom.constData(), O_WRONLY | O_NONBLOCK);
            const int lecteur = ::open(nom.constData(), O_RDONLY | O_NONBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (ecrivain >= 0)
                ::close(ecrivain);
            char tampon[4096];
            ssize_t lu = lecteur >= 0 ? ::read(lecteur, tampon, sizeof tampon) : 0;
            debloque = ecrivain >= 0 || lu > 0 || (lu < 0 && errno == EAGAIN);
            while (lu > 0)
                lu = ::read(lecteur, tampon, sizeof tampon);
            if (lecteur >= 0)
                ::close(lecteur);
            juge = true;
        });
    }
    ~FifoSurveillee()
    {
        fini = true;
        if (veilleur.joinable())
            veilleur.join();
    }
    // Once the thread has begun to look, what it found: the code it let go
    // may come back before it has seen the other side.
    bool Debloquee() const
    {
        while (regarde && !juge)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return debloque;
    }
    bool cree = false;

private:
    QByteArray nom;
    std::atomic<bool> fini{false};
    std::atomic<bool> regarde{false};
    std::atomic<bool> juge{false};
    std::atomic<bool> debloque{false};
    std::thread veilleur;
};
