// What the search windows compose, in the process, median of many runs:
// the grouped result page and the histogram page of a search of the King
// James Version with more than 20,000 hits ("and", any word; goal under
// 200 ms each), the concordance page of the King James Version (goal under
// 200 ms), and the search dialog's search over every installed version
// (goal under 50 ms), without the windows.
//
// The sample modules come from the bundle; the pages are written into a
// temporary resources folder.

#include "app/globals.h"
#include "app/messages.h"
#include "model/catalogues.h"
#include "pages/speciales.h"
#include "search/lancement.h"
#include "search/recherche.h"

#include "mesures.h"

#include "../tests/dossiers_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>
#include <functional>
#include <vector>

namespace {

double TempsProcesseur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Medians in milliseconds of the wall time and of the processor time (the
// latter moves less when other programs share the machine); -1 when a run
// fails. The first run, which warms the file cache, is left out.
struct Mesure {
    double mur = -1;
    double processeur = -1;
};

Mesure Mesurer(const std::function<bool()>& executer, int essais)
{
    std::vector<double> mur, processeur;
    for (int k = 0; k <= essais; ++k) {
        QElapsedTimer chrono;
        const double debut = TempsProcesseur();
        chrono.start();
        if (!executer())
            return {};
        if (k > 0) {
            mur.push_back(double(chrono.nsecsElapsed()) / 1e6);
            processeur.push_back(TempsProcesseur() - debut);
        }
    }
    return {Mediane(mur), Mediane(processeur)};
}

QString Ms(const Mesure& m)
{
    if (m.mur < 0)
        return QStringLiteral("failed");
    return QString::number(m.mur, 'f', 2) + " ms (processor " + QString::number(m.processeur, 'f', 2) + " ms)";
}

qint64 Taille(const QString& page)
{
    return QFile(resDir + "/" + page).size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QString bundle = QStringLiteral(BUNDLE_RES_DIR);

    QTemporaryDir racine;
    PreparerDossiers(racine.path());
    QFile::link(bundle + "/bibles", racine.path() + "/Resources/bibles");
    outils::InstallerGestionnaireMessage([](const QString&) {});

    const int kjv = data::NumeroVersion("KJV");
    if (!data::VersionDisponible(kjv)) {
        out << "the King James Version sample is not in " << bundle << "\n";
        return 1;
    }

    QStringList mots, refs;
    find::Rechercher(kjv, QStringLiteral("and"), 1, 1, mots, refs);
    const QByteArray mot("and");
    const int essais = 20;

    const Mesure groupes = Mesurer(
        [&] { return data::AfficherVersetsRegroupes(mot, kjv, 1, mots, refs, "groupes.html"); }, essais);
    const Mesure histogramme = Mesurer(
        [&] {
            int total = 0;
            QVector<int> compte;
            find::StatistiquesHistogramme(refs, total, compte);
            return data::AfficherHistogramme(mot, kjv, 1, 1, total, compte, "histogramme.html");
        },
        essais);
    const Mesure concordance = Mesurer([&] { return find::Concordance(kjv, "concordance.html"); }, essais);

    out << "KJV \"and\", any word: " << refs.size() << " hits\n";
    out << "  grouped page: " << Ms(groupes) << " (goal < 200 ms), " << Taille("groupes.html") << " bytes\n";
    out << "  histogram (counts and page): " << Ms(histogramme) << " (goal < 200 ms)\n";
    out << "KJV concordance page: " << Ms(concordance) << " (goal < 200 ms), " << Taille("concordance.html")
        << " bytes\n";

    QVector<int> carte;
    const QStringList versions = data::ListeVersionsDisponibles(carte);
    out << "search over the " << versions.size() << " installed versions, the windows left out:\n";
    struct Requete {
        const char* texte;
        int option;
    };
    const Requete requetes[] = {{"light", 1}, {"lumière", 1}, {"lumière", 3}, {"aimer", 4}, {"and", 1}};
    for (const Requete& r : requetes) {
        int versionsTrouvees = 0, trouves = 0;
        find::Ouvreurs ouvreurs;
        ouvreurs.resultats = [&](int, const QStringList&, const QStringList& hits) {
            ++versionsTrouvees;
            trouves += hits.size();
            return true;
        };
        ouvreurs.histogramme = [](int, const QStringList&) {};
        const find::Demande demande =
            find::DemandeSaisie(0, QString::fromUtf8(r.texte), r.option, 1, 1, false);
        const Mesure ms = Mesurer(
            [&] {
                versionsTrouvees = trouves = 0;
                find::Lancer(demande, ouvreurs);
                return true;
            },
            essais);
        out << QString("  \"%1\" option %2: %3 (goal < 50 ms), %4 hits in %5 versions\n")
                   .arg(QString::fromUtf8(r.texte))
                   .arg(r.option)
                   .arg(Ms(ms))
                   .arg(trouves)
                   .arg(versionsTrouvees);
    }
    return groupes.mur < 0 || histogramme.mur < 0 || concordance.mur < 0 ? 1 : 0;
}
