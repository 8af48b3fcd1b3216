// What a page's elements cost the web view to lay out, and what the layout
// limit (data::MiseEnPageMax) lets through: from the opener's call to the
// page loaded, laid out and painted (offscreen, the main window at
// 1366 × 768), in a navigation window on a page of the user's:
//  - 100,000 <span> side by side (1.5 MB): refused, the window shows at
//    once with its line saying why (the web view alone took 138 s), and
//    what weighing the page takes;
//  - the same 100,000 <span> in paragraphs of a hundred: shown;
//  - the heaviest pages the limit lets through, in the shapes that cost
//    the view most for their weight: <span> side by side in one paragraph,
//    images side by side in one paragraph, <p> one after the other;
//  - the page of the whole book of the Psalms beside Spurgeon's Treasury
//    of David (a reference "Ps" with a commentary, 13 MB, composed from the
//    sample modules): the largest real text, and its weight.
// Prints the medians in milliseconds.

#include "app/ui/fenprincipale.h"
#include "model/catalogues.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "pages/pagesreferences.h"
#include "runtime/globals.h"
#include "windows/reading/core/poids.h"
#include "windows/reading/ligne.h"
#include "windows/reference/fennavigation.h"

#include "mesures.h"
#include "ouverture_bench.h"
#include "principale_bench.h"

#include "../tests/echantillons_test.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

QByteArray Page(const QByteArray& corps)
{
    return "<html><head><title>Page</title></head><body>" + corps + "fin</body></html>";
}

// The most of `unite` that one paragraph holds within the limit.
QByteArray UnParagraphe(const QByteArray& unite)
{
    qint64 n = 1;
    while (data::PoidsUnParagraphe(n + 1) + 16 <= data::MiseEnPageMax)
        ++n;
    return unite.repeated(int(n));
}

// Waits until the window shows its line; the milliseconds from its opening,
// -1 when it does not within a minute.
double LigneAffichee(const QString& chemin)
{
    QElapsedTimer chrono;
    chrono.start();
    FenLecture* f = OuvrirNavigation(chemin);
    if (!f)
        return -1;
    QEventLoop boucle;
    QTimer regard;
    QObject::connect(&regard, &QTimer::timeout, &boucle, [&] {
        if (!f->Ligne()->Texte().isEmpty())
            boucle.quit();
    });
    regard.start(5);
    QTimer::singleShot(60000, &boucle, &QEventLoop::quit);
    boucle.exec();
    f->grab();
    const double ms = double(chrono.nsecsElapsed()) / 1e6;
    const bool dite = !f->Ligne()->Texte().isEmpty();
    for (QMdiSubWindow* s : zoneCentrale->subWindowList())
        s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dite ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir racine;
    if (!PreparerDossiers(racine.path())) {
        out << "cannot make the resources folder\n";
        return 1;
    }
    const bool echantillons = EchantillonsPresents() && InstallerEchantillons();
    FenPrincipale principale(nullptr);
    PreparerPrincipale(principale, out, QSize(1366, 768));

    const QString dossier = racine.path() + QStringLiteral("/utilisateur");
    struct Cas {
        const char* nom;
        QByteArray page;
        bool refusee;
    };
    const QByteArray span = "<span>m</span> ";
    const QVector<Cas> cas = {
        {"100,000 <span> side by side (refused)", Page(span.repeated(100000)), true},
        {"100,000 <span> in paragraphs of 100", Page(("<p>" + span.repeated(100) + "</p>\n").repeated(1000)), false},
        {"<span> side by side, at the limit", Page(UnParagraphe(span)), false},
        {"images side by side, at the limit", Page(UnParagraphe("<img> ")), false},
        {"<p> one after the other, at the limit", Page(QByteArray("<p>m</p>").repeated(int(data::MiseEnPageMax) - 16)),
         false},
    };
    bool echec = false;
    out << "a page of the user's opened, loaded, laid out and painted, median of 3:\n";
    for (int k = 0; k < cas.size(); ++k) {
        const QString chemin = dossier + QStringLiteral("/page%1.html").arg(k);
        if (!Ecrire(chemin, cas[k].page)) {
            out << "cannot write the pages\n";
            return 1;
        }
        const vue::Mesure poids = vue::MesurerFichier(chemin);
        const Mesure pesee = Mesurer([&] { return vue::MesurerFichier(chemin).exces != vue::Exces::Poids; }, 3);
        std::vector<double> temps;
        for (int essai = 0; essai < 3; ++essai) {
            const double ms = cas[k].refusee ? LigneAffichee(chemin) : OuvertureAffichee([&] { return OuvrirNavigation(chemin); },
                                                                                         QStringLiteral("fin"));
            if (ms < 0) {
                temps.clear();
                break;
            }
            temps.push_back(ms);
        }
        echec = echec || temps.empty() || (poids.exces == vue::Exces::Elements) != cas[k].refusee;
        out << "  " << cas[k].nom << " (" << QString::number(cas[k].page.size() / 1024.0 / 1024.0, 'f', 1)
            << " MB, weighs " << (cas[k].refusee ? QStringLiteral("over the limit") : QString::number(poids.miseEnPage))
            << ", weighed in " << Millisecondes(pesee.mur) << "): "
            << Millisecondes(temps.empty() ? -1 : Mediane(temps), 0) << "\n";
        out.flush();
    }

    if (!echantillons) {
        out << "the build made no sample modules: the Treasury of David is left out\n";
        return echec ? 1 : 0;
    }
    const int kjv = data::NumeroVersion(QStringLiteral("KJV"));
    const int tda = data::NumeroCommentaire(QStringLiteral("TDA"));
    const QString nom = QStringLiteral("psaumes.html");
    if (!data::AfficherReferenceCommentaire(kjv, tda, "PS", "111111111", false, 1, nom)) {
        out << "cannot compose the Psalms\n";
        return 1;
    }
    const QByteArray psaumes = Lire(resDir + QLatin1Char('/') + nom);
    const QByteArray texte = data::LireLivreCommentaire(data::NomFichierCommentaire(tda), 19);
    std::vector<double> temps;
    for (int essai = 0; essai < 3; ++essai) {
        const double ms = OuvertureAffichee([&] { return OuvrirNavigation(resDir + QLatin1Char('/') + nom); },
                                            QStringLiteral("BLESSED"));
        if (ms < 0) {
            temps.clear();
            break;
        }
        temps.push_back(ms);
    }
    out << "  the Psalms beside the Treasury of David (" << QString::number(psaumes.size() / 1024.0 / 1024.0, 'f', 1)
        << " MB; the commentary's text weighs " << data::MesurerMiseEnPage(data::Filtrer(texte, "111111111")).Poids(false)
        << ", the whole page " << data::MesurerMiseEnPage(psaumes).Poids(false)
        << "): " << Millisecondes(temps.empty() ? -1 : Mediane(temps), 0) << "\n";
    return echec || temps.empty() ? 1 : 0;
}
