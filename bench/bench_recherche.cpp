// Searches in the bundle's King James Version: one word, all of two words,
// the 51 forms of a verb (a French -er infinitive whose forms include
// English words), phrases and a word prefix (read from the chapters' text,
// not from the index). Prints the median time of each search in the
// process, then of the same search run through vmdev as a whole process
// (start-up included), then of the HTML export of the version, which reads
// every chapter.

#include "model/catalogues.h"
#include "runtime/globals.h"
#include "search/recherche.h"
#include "tools/export.h"

#include "mesures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <vector>

namespace {

struct Requete {
    const char* nom;
    const char* texte;
    int option;
};

const Requete Requetes[] = {
    {"one word", "light", 1},
    {"all words (2)", "light darkness", 2},
    {"verb (51 forms)", "lover", 4},
    {"exact phrase (3)", "in the beginning", 5},
    // Two of the commonest words: 16,614 verses hold both, 8,184 as a
    // phrase; each chapter holds many of them (goal under 15 ms).
    {"exact phrase (2)", "of the", 5},
    {"any word (2)", "of the", 1},
    // Every chapter of the version read and scanned.
    {"word prefix", "light*", 1},
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    InitialiserDossiers(QStringLiteral(BUNDLE_BIN_DIR));
    const int version = data::NumeroVersion(QStringLiteral("KJV"));
    if (!QFile::exists(data::NomFichierVersion(version))) {
        out << "the King James Version sample is not in the bundle: " << data::NomFichierVersion(version) << "\n";
        return 1;
    }

    const int tours = 50;
    out << "search in KJV, median of " << tours << " runs in the process (wall, then processor time)\n";
    for (const Requete& r : Requetes) {
        int trouves = 0;
        // The first run warms the file cache.
        const Mesure m = Mesurer(
            [&] {
                QStringList mots, refs;
                find::Rechercher(version, QString::fromUtf8(r.texte), r.option, 1, mots, refs);
                trouves = refs.size();
                return true;
            },
            tours, 1);
        out << QString("  %1 \"%2\" option %3: %4 ms (processor %5 ms), %6 hits\n")
                   .arg(QString::fromUtf8(r.nom), -18)
                   .arg(QString::fromUtf8(r.texte))
                   .arg(r.option)
                   .arg(m.mur, 0, 'f', 3)
                   .arg(m.processeur, 0, 'f', 3)
                   .arg(trouves);
    }

    const int processus = 11;
    out << "the same through vmdev search, whole process, median of " << processus << " runs\n";
    for (const Requete& r : Requetes) {
        std::vector<double> temps;
        for (int i = 0; i < processus; ++i) {
            QProcess vmdev;
            QElapsedTimer chrono;
            chrono.start();
            vmdev.start(QStringLiteral(BUNDLE_BIN_DIR "/vmdev"),
                        QStringList{"search", "KJV", QString::number(r.option), "1"}
                            + QString::fromUtf8(r.texte).split(' '));
            if (!vmdev.waitForFinished() || vmdev.exitCode() != 0) {
                out << "  vmdev search failed: " << vmdev.readAllStandardError() << "\n";
                return 1;
            }
            temps.push_back(chrono.nsecsElapsed() / 1e6);
        }
        out << QString("  %1 \"%2\": %3 ms\n")
                   .arg(QString::fromUtf8(r.nom), -18)
                   .arg(QString::fromUtf8(r.texte))
                   .arg(Mediane(temps), 0, 'f', 1);
    }

    // Into a folder of its own rather than the bundle's user data folder.
    QTemporaryDir dossier;
    vm3Dir = dossier.path();
    const int exports = 11;
    const Mesure exportation = Mesurer([version] { return data::ExporterHTML(version); }, exports, 1);
    out << "HTML export of KJV, median of " << exports << " runs: " << Texte(exportation) << "\n";
    return 0;
}
