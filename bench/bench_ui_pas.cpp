// One step of the chapter slider, as the user waits for it: the next
// chapter composed, the window's record written, the page loaded and laid
// out in its view (King James Version, offscreen), also through chapters
// the version lacks and through the Psalms beside the Scofield notes with
// the personal notes and marks on. Beside it, what the
// record write alone costs, as each step makes it (left to the system's
// cache) and as it would cost synced to the disk at every step: the step
// without its record is the first figure less the second.
// Prints the medians in milliseconds.

#include "desktop/enregistrements.h"
#include "model/catalogues.h"
#include "windows/comparison/fencommentaires.h"
#include "windows/reading/fenchapitre.h"

#include "mesures.h"
#include "principale_bench.h"

#include "../tests/echantillons_test.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebView>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTextStream out(stdout);
    if (!EchantillonsPresents()) {
        out << "the sample modules are not in " << DossierEchantillons() << "\n";
        return 1;
    }
    QTemporaryDir dossier;
    if (!PreparerDossiers(dossier.path()) || !InstallerEchantillons()) {
        out << "the resources folder cannot be prepared\n";
        return 1;
    }
    FenPrincipale principale(nullptr);
    PreparerPrincipale(principale, out, QSize(1280, 900));
    FenParChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
    if (!fenetre)
        return 1;

    auto attendrePage = [&](const std::function<void()>& action) {
        QEventLoop boucle;
        bool charge = false;
        const auto connexion = QObject::connect(fenetre->Vue(), &QWebView::loadFinished, &boucle, [&](bool) {
            charge = true;
            boucle.quit();
        });
        QTimer::singleShot(10000, &boucle, &QEventLoop::quit);
        action();
        if (!charge)
            boucle.exec();
        QObject::disconnect(connexion);
        return charge;
    };
    attendrePage([] {});

    // Forward through Genesis and Exodus, then back: every step a new
    // chapter, so every step rewrites the record.
    int pas = 0;
    const Mesure etape = Mesurer(
        [&] {
            ++pas;
            const bool charge = attendrePage([&] {
                if (((pas - 1) / 60) % 2 == 0)
                    fenetre->Forward();
                else
                    fenetre->Back();
            });
            if (!charge)
                out << "step " << pas << ": no page loaded\n";
            return charge;
        },
        240, 10);
    out << "page step, record included: " << Texte(etape) << "\n";

    // The same through chapters the version lacks (the King James
    // Version's Esther 11 to 16): each page says so in one sentence, once
    // the reader has told the chapter from one whose name the table lost.
    fenetre->close();
    fenetre = OuvrirFenChapitre(31, 17, 11, "111111111", 1, 1);
    if (!fenetre)
        return 1;
    attendrePage([] {});
    pas = 0;
    const Mesure absente = Mesurer(
        [&] {
            ++pas;
            return attendrePage([&] {
                if (((pas - 1) / 5) % 2 == 0)
                    fenetre->Forward();
                else
                    fenetre->Back();
            });
        },
        60, 5);
    out << "page step through chapters the version lacks: " << Texte(absente) << "\n";

    // Beside a commentary, the personal notes and marks on: Psalms 110 to
    // 129, Psalm 119 and its long entries among them. A page that gave its
    // linked chapter's room back to the system and took it again cost
    // 3 to 4 ms more a step here.
    fenetre->close();
    fenetre = OuvrirFenCommentaires(31, {data::NumeroCommentaire(QStringLiteral("SCO"))}, 19, 110, "111111111", 1,
                                    false);
    if (!fenetre)
        return 1;
    attendrePage([] {});
    pas = 0;
    const Mesure commentaire = Mesurer(
        [&] {
            ++pas;
            return attendrePage([&] {
                if (((pas - 1) / 20) % 2 == 0)
                    fenetre->Forward();
                else
                    fenetre->Back();
            });
        },
        80, 5);
    out << "page step beside the Scofield notes, notes and marks on: " << Texte(commentaire) << "\n";

    const int n = fenetre->Numero();
    int k = 0;
    auto ecrire = [&](outils::Synchro synchro) {
        ++k;
        return bureau::EcrireFichierEnregistrement(
            n, bureau::EnregistrementChapitre(31, 1 + k % 50, 1, "111111111", 1, 1)
                   + bureau::LignesGeometrie(QRect(10, 10, 800, 600)), synchro);
    };
    out << "record write, as each step makes it (not synced): "
        << Texte(Mesurer([&] { return ecrire(outils::Synchro::Cache); }, 400, 20)) << "\n";
    out << "record write synced to the disk: "
        << Texte(Mesurer([&] { return ecrire(outils::Synchro::Disque); }, 100, 5)) << "\n";
    out.flush();
    return 0;
}
