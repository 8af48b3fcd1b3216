#pragma once
// What the benchmarks print of repeated runs.

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

// The median of the run times (the upper one of an even count).
inline double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The processor time of the process so far, in milliseconds.
inline double TempsProcesseur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Medians in milliseconds of the wall time and of the processor time (the
// latter moves less when other programs share the machine); -1 when a run
// fails.
struct Mesure {
    double mur = -1;
    double processeur = -1;
};

// `essais` runs of `executer`, after `echauffement` runs left out of the
// figures (the first ones warm the file cache).
inline Mesure Mesurer(const std::function<bool()>& executer, int essais, int echauffement = 0)
{
    std::vector<double> mur, processeur;
    for (int k = 0; k < echauffement + essais; ++k) {
        QElapsedTimer chrono;
        const double debut = TempsProcesseur();
        chrono.start();
        if (!executer())
            return {};
        if (k < echauffement)
            continue;
        mur.push_back(double(chrono.nsecsElapsed()) / 1e6);
        processeur.push_back(TempsProcesseur() - debut);
    }
    return {Mediane(mur), Mediane(processeur)};
}

// A median in milliseconds, "failed" for -1.
inline QString Millisecondes(double ms, int decimales = 1)
{
    return ms < 0 ? QStringLiteral("failed") : QString::number(ms, 'f', decimales) + QStringLiteral(" ms");
}

inline QString Texte(const Mesure& m)
{
    if (m.mur < 0)
        return QStringLiteral("failed");
    return QString::number(m.mur, 'f', 2) + " ms (processor " + QString::number(m.processeur, 'f', 2) + " ms)";
}
