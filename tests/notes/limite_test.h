#pragma once
// Test helper: a file-size limit for the test process, so that a write
// fails halfway as on a full disk. The signal such a write raises is
// ignored, so the write just reports its failure; the limit goes when the
// helper does.

#include <csignal>
#include <sys/resource.h>

class LimiteTailleFichier
{
public:
    explicit LimiteTailleFichier(rlim_t octets)
    {
        signalAncien = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &ancienne);
        rlimit limite = ancienne;
        limite.rlim_cur = octets;
        active = setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~LimiteTailleFichier()
    {
        setrlimit(RLIMIT_FSIZE, &ancienne);
        std::signal(SIGXFSZ, signalAncien);
    }
    bool Active() const { return active; }

private:
    rlimit ancienne {};
    void (*signalAncien)(int) = nullptr;
    bool active = false;
};
