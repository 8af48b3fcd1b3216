// Compiling a Bible with its word index, one core: the King James Version
// (about 26 MB of module HTML with Strong links in 1190 files) and the
// three French Bibles (Martin, Darby with Strong links, Crampon with the
// deuterocanonical books). Prints the median of several runs for each. Uses
// the sources that the build makes under build/modules/, or the folder given
// as first argument alone. With --verifier, also checks that the index is
// byte for byte the one the word items give once sorted and grouped (slow).

#include "modules/compilateur.h"
#include "modules/index.h"
#include "modules/conteneur.h"

#include "mesures.h"

#include "../tests/modules/index_reference.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

// Compiles the folder seven times; prints the median and the best time.
// False when a compilation fails.
bool Mesurer(QTextStream& out, const QString& nom, const QString& dossier, const QString& conteneur)
{
    std::vector<double> durees;
    for (int essai = 0; essai < 7; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        QStringList fichiers;
        outils::ListeFichiersCompilation(dossier, fichiers, conteneur);
        if (outils::Compilation(1, true, conteneur, dossier, fichiers) != outils::CompilationReussie) {
            out << "compilation of " << nom << " failed\n";
            return false;
        }
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    out << "compile " << nom << " with word index: median " << QString::number(Mediane(durees), 'f', 1)
        << " ms, best " << QString::number(*std::min_element(durees.begin(), durees.end()), 'f', 1) << " ms over "
        << durees.size() << " runs (" << QFileInfo(conteneur).size() << " bytes written, limit 1000 ms)\n";
    out.flush();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QStringList arguments = application.arguments().mid(1);
    const bool verifier = arguments.removeAll(QStringLiteral("--verifier")) > 0;
    const QString modules = QStringLiteral(BUNDLE_RES_DIR "/../../modules/");
    QStringList dossiers;
    if (!arguments.isEmpty())
        dossiers << QDir::cleanPath(arguments.first());
    else
        for (const char* bible : {"KJV", "MAR", "DBY", "CRA"})
            if (QFile::exists(modules + bible + "/GEN/001.html"))
                dossiers << QDir::cleanPath(modules + bible);
    if (dossiers.isEmpty() || !QFile::exists(dossiers.first() + "/GEN/001.html")) {
        out << "no Bible sources in " << (arguments.isEmpty() ? modules : arguments.first())
            << " (build the modules target first)\n";
        return 1;
    }
    QTemporaryDir temporaire;
    for (const QString& dossier : dossiers) {
        const QString nom = QFileInfo(dossier).fileName();
        const QString conteneur = temporaire.path() + "/" + nom + ".xml";
        if (!Mesurer(out, nom, dossier, conteneur))
            return 1;
        if (!verifier)
            continue;
        QFile f(conteneur);
        f.open(QIODevice::ReadOnly);
        const QByteArray octets = f.readAll();
        const int debut = octets.indexOf("</toc>\n") + 7;
        const int fin = octets.lastIndexOf("<addresses>\n");
        QStringList fichiers;
        outils::ListeFichiersCompilation(dossier, fichiers, conteneur);
        const bool identique = octets.mid(debut, fin - debut) == IndexDeReference(Chapitres(fichiers), debut);
        out << "word index of " << nom << " identical to the sorted word items: " << (identique ? "yes" : "NO")
            << "\n";
        if (!identique)
            return 1;
    }
    return 0;
}
