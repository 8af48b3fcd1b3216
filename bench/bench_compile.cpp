// Compiling the King James Version (about 26 MB of module HTML with Strong
// links in 1190 files) with its word index, one core. Prints the median of
// several runs. Uses the sources that the build makes under build/modules/KJV,
// or the folder given as first argument. With --verifier, also checks that
// the index is byte for byte the one the word items give once sorted and
// grouped (slow).

#include "modules/compilateur.h"
#include "modules/index.h"
#include "modules/conteneur.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// The words and index sections written from the word items, as the compiler
// of the format describes them, for comparison.
QByteArray IndexParItems(const QStringList& fichiers, qint64 origine)
{
    QStringList tous;
    for (const QString& f : fichiers) {
        int livre = 0, chapitre = 0;
        QByteArray html;
        if (!outils::EstChapitreIndexe(f, livre, chapitre) || !outils::LireFichier(f, html))
            continue;
        QStringList items = outils::ListeMots(html, livre, chapitre);
        items.sort(Qt::CaseSensitive);
        items.removeDuplicates();
        tous += items;
    }
    tous.sort(Qt::CaseSensitive);
    QStringList mots, codes;
    outils::RegrouperReferences(tous, mots, codes);
    QByteArray s = "<words>\n<nb>" + QByteArray::number(mots.size()) + "</nb>\n";
    QList<QPair<QChar, qint64>> blocs;
    for (int k = 0; k < mots.size(); ++k) {
        if (blocs.size() < 1023 && (k == 0 || mots[k][0] != blocs.last().first))
            blocs.append({mots[k][0], origine + s.size()});
        s += "<n>" + mots[k].toUtf8() + "</n><r>" + codes[k].toUtf8() + "</r>\n";
    }
    const qint64 fin = origine + s.size();
    s += "</words>\n<index>\n";
    for (int b = 0; b < blocs.size(); ++b) {
        const qint64 suivant = b + 1 < blocs.size() ? blocs[b + 1].second : fin;
        s += "<name>" + QString(blocs[b].first).toUtf8() + "</name><addr>" + QByteArray::number(blocs[b].second)
            + "</addr><size>" + QByteArray::number(suivant - blocs[b].second) + "</size>\n";
    }
    return s + "</index>\n";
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
    std::sort(durees.begin(), durees.end());
    QFile f(conteneur);
    f.open(QIODevice::ReadOnly);
    const QByteArray octets = f.readAll();
    out << "compile KJV with word index: median " << QString::number(durees[durees.size() / 2], 'f', 1)
        << " ms, best " << QString::number(durees.front(), 'f', 1) << " ms over " << durees.size() << " runs ("
        << octets.size() << " bytes written, limit 1000 ms)\n";

    if (verifier) {
        const int debut = octets.indexOf("</toc>\n") + 7;
        const int fin = octets.lastIndexOf("<addresses>\n");
        QStringList fichiers;
        outils::ListeFichiersCompilation(dossier, fichiers, conteneur);
        const bool identique = octets.mid(debut, fin - debut) == IndexParItems(fichiers, debut);
        out << "word index identical to the sorted word items: " << (identique ? "yes" : "NO") << "\n";
        return identique ? 0 : 1;
    }
    return 0;
}
