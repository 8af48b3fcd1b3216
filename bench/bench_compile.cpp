// Compiling the King James Version (about 26 MB of module HTML with Strong
// links in 1190 files) with its word index, one core. Prints the median of
// several runs. Uses the sources that the build makes under build/modules/KJV,
// or the folder given as first argument. With --verifier, also checks that
// the index is byte for byte the one the word items give once sorted and
// grouped (slow).

#include "modules/compilateur.h"
#include "modules/index.h"
#include "modules/conteneur.h"

#include "mesures.h"

#include "../tests/modules/index_reference.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// The chapter files of the list, with their book and chapter numbers.
QList<QPair<QByteArray, QPair<int, int>>> Chapitres(const QStringList& fichiers)
{
    QList<QPair<QByteArray, QPair<int, int>>> chapitres;
    for (const QString& f : fichiers) {
        int livre = 0, chapitre = 0;
        QByteArray html;
        if (outils::EstChapitreIndexe(f, livre, chapitre) && outils::LireFichier(f, html))
            chapitres.append({html, {livre, chapitre}});
    }
    return chapitres;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QStringList arguments = application.arguments().mid(1);
    const bool verifier = arguments.removeAll(QStringLiteral("--verifier")) > 0;
    const QString dossier = QDir::cleanPath(arguments.value(0, QStringLiteral(BUNDLE_RES_DIR "/../../modules/KJV")));
    if (!QFile::exists(dossier + "/GEN/001.html")) {
        out << "no King James Version sources in " << dossier << " (build the modules target first)\n";
        return 1;
    }
    QTemporaryDir temporaire;
    const QString conteneur = temporaire.path() + "/KJV.xml";

    std::vector<double> durees;
    for (int essai = 0; essai < 7; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        QStringList fichiers;
        outils::ListeFichiersCompilation(dossier, fichiers, conteneur);
        if (outils::Compilation(1, true, conteneur, dossier, fichiers) != outils::CompilationReussie) {
            out << "compilation failed\n";
            return 1;
        }
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    QFile f(conteneur);
    f.open(QIODevice::ReadOnly);
    const QByteArray octets = f.readAll();
    out << "compile KJV with word index: median " << QString::number(Mediane(durees), 'f', 1) << " ms, best "
        << QString::number(*std::min_element(durees.begin(), durees.end()), 'f', 1) << " ms over " << durees.size()
        << " runs ("
        << octets.size() << " bytes written, limit 1000 ms)\n";

    if (verifier) {
        const int debut = octets.indexOf("</toc>\n") + 7;
        const int fin = octets.lastIndexOf("<addresses>\n");
        QStringList fichiers;
        outils::ListeFichiersCompilation(dossier, fichiers, conteneur);
        const bool identique = octets.mid(debut, fin - debut) == IndexDeReference(Chapitres(fichiers), debut);
        out << "word index identical to the sorted word items: " << (identique ? "yes" : "NO") << "\n";
        return identique ? 0 : 1;
    }
    return 0;
}
