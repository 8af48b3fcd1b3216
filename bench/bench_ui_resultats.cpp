// What the user waits for when a big result window opens (offscreen, on the
// sample modules of the bundle, the main window at 1366 × 768): from the
// opener's call to the window's page loaded, laid out at the window's size
// and painted, once the events the loading posted have been handled.
//  - grouped hits of a search of the King James Version, any word: "light"
//    (235 hits), "god" (3,892), "lord" (6,748; goal under 1.5 s) and "and"
//    (23,867; goal under 5 s); the time should grow no faster than the hits;
//  - the concordance of the King James Version, the Darby and the
//    Reina-Valera (12,466, 20,246 and 28,106 words; goal under 1 s each);
//  - the search of "L'Imitation de Jésus-Christ" for "dieu" (hits on most
//    of its pages) and "l'âme", from the search to its result window shown.
// Each window is opened several times over, closed after each run; prints
// the medians in milliseconds. What the composition alone takes is printed
// by bench_resultats.

#include "app/ui/fenprincipale.h"
#include "library/catalogue_livres.h"
#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "runtime/globals.h"
#include "search/lancement.h"
#include "search/recherche.h"
#include "search/recherche_livre.h"
#include "search/ui/fenconcordance.h"
#include "search/ui/fenrecherche.h"
#include "windows/reading/fenlecture.h"
#include "windows/reading/ouverture.h"
#include "windows/reference/fenwebimprimer.h"

#include "mesures.h"
#include "ouverture_bench.h"
#include "principale_bench.h"

#include "../tests/echantillons_test.h"

#include <QApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <functional>

namespace {

double Mediane(const std::function<FenLecture*()>& ouvrir, int essais)
{
    std::vector<double> temps;
    OuvertureAffichee(ouvrir);  // warms the file cache and the fonts
    for (int k = 0; k < essais; ++k) {
        const double t = OuvertureAffichee(ouvrir);
        if (t < 0)
            return -1;
        temps.push_back(t);
    }
    return ::Mediane(temps);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    if (!EchantillonsPresents()) {
        out << "the sample modules are not in " << DossierEchantillons() << "\n";
        return 1;
    }
    QTemporaryDir racine;
    if (!PreparerDossiers(racine.path()) || !InstallerEchantillons()) {
        out << "cannot install the sample modules\n";
        return 1;
    }
    FenPrincipale principale(nullptr);
    PreparerPrincipale(principale, out, QSize(1366, 768));

    bool echec = false;
    const int kjv = data::NumeroVersion(QStringLiteral("KJV"));
    out << "grouped hits of the King James Version, any word: opened to page shown, median\n";
    const char* const mots[] = {"light", "god", "lord", "and"};
    for (const char* mot : mots) {
        const find::Demande demande = find::DemandeSaisie(kjv, QString::fromUtf8(mot), 1, 1, 2, false);
        QStringList cherches, refs;
        find::Rechercher(kjv, demande.texte, demande.option, demande.gamme, cherches, refs);
        const int essais = refs.size() > 10000 ? 3 : 5;
        const double ms =
            Mediane([&] { return OuvrirResultatsRecherche(demande, kjv, cherches, refs); }, essais);
        echec = echec || ms < 0;
        const QString but = QLatin1String(mot) == QLatin1String("lord") ? QStringLiteral(" (goal < 1500 ms)")
            : QLatin1String(mot) == QLatin1String("and")                 ? QStringLiteral(" (goal < 5000 ms)")
                                                                         : QString();
        out << QString("  \"%1\", %2 hits: %3%4, %5 ms per 1000 hits\n")
                   .arg(QLatin1String(mot))
                   .arg(refs.size())
                   .arg(Millisecondes(ms, 0))
                   .arg(but)
                   .arg(ms < 0 ? -1 : ms * 1000 / refs.size(), 0, 'f', 0);
        out.flush();
    }

    out << "concordance window: opened to page shown, median\n";
    for (const char* abreviation : {"KJV", "DBY", "RVA"}) {
        const int version = data::NumeroVersion(QLatin1String(abreviation));
        const double ms = Mediane([&] { return OuvrirFenConcordance(version); }, 5);
        echec = echec || ms < 0;
        out << QString("  %1: %2 (goal < 1000 ms)\n").arg(QLatin1String(abreviation)).arg(Millisecondes(ms, 0));
        out.flush();
    }

    // As the search dialog does once its button is pressed: the search, the
    // result page written, its window opened.
    out << QString::fromUtf8("search of \"L'Imitation de Jésus-Christ\": searched to page shown, median\n");
    const int livre = data::NumeroBook(QStringLiteral("TK_IJC"));
    for (const char* mot : {"dieu", "l'âme"}) {
        const QString texte = QString::fromUtf8(mot);
        int occurrences = 0;
        const double ms = Mediane(
            [&]() -> FenLecture* {
                const find::RechercheLivre r = find::RechercherLivre(livre, texte, 1);
                const QString page = ouverture::PageSuivante();
                if (r.issue != find::IssueRechercheLivre::Trouve || !data::EcrireFichier(page, r.page))
                    return nullptr;
                occurrences = int(r.total);
                auto* fenetre = new FenWebImprimer(page, num_fenetre);
                ouverture::Installer(bureau::NombreRegistres, -1, fenetre);
                return fenetre;
            },
            5);
        echec = echec || ms < 0;
        out << QString("  \"%1\", %2 hits: %3\n").arg(texte).arg(occurrences).arg(Millisecondes(ms, 0));
        out.flush();
    }
    return echec ? 1 : 0;
}
