// What the search windows compose, in the process, median of many runs:
// the grouped result page and the histogram page of a search of the King
// James Version with more than 20,000 hits ("and", any word; goal under
// 200 ms each), the concordance page of the King James Version (goal under
// 200 ms), and the search dialog's search over every installed version
// (goal under 50 ms), without the windows.
//
// The sample modules come from the bundle; the pages are written into a
// temporary resources folder. What the user then waits for, the page shown
// in its window, is timed by bench_ui_resultats. With --once, each page and
// search is made once: the run to give valgrind --tool=callgrind.

#include "model/catalogues.h"
#include "pages/speciales.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/lancement.h"
#include "search/recherche.h"

#include "mesures.h"

#include "../tests/dossiers_test.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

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
    const bool uneFois = application.arguments().contains(QStringLiteral("--once"));
    const int essais = uneFois ? 1 : 20, echauffement = uneFois ? 0 : 1;

    const Mesure groupes = Mesurer(
        [&] { return data::AfficherVersetsRegroupes(mot, kjv, 1, mots, refs, "groupes.html"); }, essais, echauffement);
    const Mesure histogramme = Mesurer(
        [&] {
            int total = 0;
            QVector<int> compte;
            find::StatistiquesHistogramme(refs, total, compte);
            return data::AfficherHistogramme(mot, kjv, 1, 1, total, compte, "histogramme.html");
        },
        essais, echauffement);
    const Mesure concordance = Mesurer([&] { return find::Concordance(kjv, "concordance.html"); }, essais, echauffement);

    out << "KJV \"and\", any word: " << refs.size() << " hits\n";
    out << "  grouped page: " << Texte(groupes) << " (goal < 200 ms), " << Taille("groupes.html") << " bytes\n";
    out << "  histogram (counts and page): " << Texte(histogramme) << " (goal < 200 ms)\n";
    out << "KJV concordance page: " << Texte(concordance) << " (goal < 200 ms), " << Taille("concordance.html")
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
            essais, echauffement);
        out << QString("  \"%1\" option %2: %3 (goal < 50 ms), %4 hits in %5 versions\n")
                   .arg(QString::fromUtf8(r.texte))
                   .arg(r.option)
                   .arg(Texte(ms))
                   .arg(trouves)
                   .arg(versionsTrouvees);
    }
    return groupes.mur < 0 || histogramme.mur < 0 || concordance.mur < 0 ? 1 : 0;
}
