// What the user waits for when a chapter whose text an author buried under
// deep markup opens (offscreen, the main window at 1366 × 768): the Martin's
// John 3, from the sample module's source, compiled back with 100,000
// nested <div> at its head, with 200,000 unclosed <b>, with 100,000
// self-closed <div/>, and as it is; from the opener's call to the window's
// page loaded, laid out and painted. The display filter keeps such a page
// within its nesting limit (data::ImbricationMax); the web engine alone
// took 45 s and more than a minute on the first two. Prints the medians in
// milliseconds.

#include "app/ui/fenprincipale.h"
#include "model/catalogues.h"
#include "modules/compilateur.h"
#include "runtime/globals.h"
#include "windows/reading/fenchapitre.h"

#include "mesures.h"
#include "principale_bench.h"

#include "../tests/echantillons_test.h"

#include <QApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

// Opens John 3 and waits until its page is shown (as bench_ui_resultats
// does); closes it. The milliseconds, -1 on failure (no page, or a page
// without the chapter's text).
double UneOuverture(int version)
{
    QElapsedTimer chrono;
    chrono.start();
    FenChapitre* fenetre = OuvrirFenChapitre(version, 51, 3, "111111111", 1, 1);
    if (!fenetre || !fenetre->Vue())
        return -1;
    QWebView* vue = fenetre->Vue();
    QEventLoop boucle;
    bool charge = false;
    QObject::connect(vue, &QWebView::loadFinished, &boucle, [&](bool ok) {
        charge = ok;
        boucle.quit();
    });
    QTimer::singleShot(600000, &boucle, &QEventLoop::quit);
    boucle.exec();
    QCoreApplication::processEvents();
    vue->page()->mainFrame()->contentsSize();
    vue->grab();
    const double ms = double(chrono.nsecsElapsed()) / 1e6;
    // The chapter's text is there, not an empty page.
    charge = charge && vue->page()->mainFrame()->toPlainText().contains(QString::fromUtf8("tant aimé le monde"));
    for (QMdiSubWindow* s : zoneCentrale->subWindowList())
        s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return charge ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    const QString martin = DossierEchantillons() + "/../../modules/MAR";
    if (!QFile::exists(martin + "/JHN/003.html")) {
        out << "the source of the sample module MAR is not in " << martin << "\n";
        return 1;
    }
    QTemporaryDir racine;
    if (!PreparerDossiers(racine.path(), {QStringLiteral("bibles")})) {
        out << "cannot make the resources folder\n";
        return 1;
    }
    // The module's source, copied to be edited.
    const QString source = racine.path() + "/MAR";
    const QDir original(martin);
    QStringList fichiers;
    outils::ListeFichiersCompilation(original.path(), fichiers);
    for (const QString& f : fichiers) {
        if (!Ecrire(source + "/" + original.relativeFilePath(f), Lire(original.absoluteFilePath(f)))) {
            out << "cannot copy " << f << "\n";
            return 1;
        }
    }
    fichiers.clear();
    outils::ListeFichiersCompilation(source, fichiers);
    const QByteArray chapitre = Lire(source + "/JHN/003.html");
    FenPrincipale principale(nullptr);
    PreparerPrincipale(principale, out, QSize(1366, 768));
    const int version = data::NumeroVersion(QStringLiteral("MAR"));

    struct Cas {
        const char* nom;
        QByteArray balise;
        int repetitions;
    };
    const Cas cas[] = {{"as it is", QByteArray(), 0},
                       {"100,000 nested <div>", "<div>", 100000},
                       {"200,000 unclosed <b>", "<b>", 200000},
                       {"100,000 self-closed <div/>", "<div/>", 100000}};
    out << "Martin, John 3, chapter window: opened to page shown, median of 5\n";
    bool echec = false;
    for (const Cas& c : cas) {
        QByteArray tete;
        for (int k = 0; k < c.repetitions; ++k)
            tete += c.balise;
        if (!Ecrire(source + "/JHN/003.html", tete + chapitre)
            || outils::Compilation(1, false, data::NomFichierVersion(version), source, fichiers) != 0) {
            out << "cannot compile " << c.nom << "\n";
            return 1;
        }
        UneOuverture(version);  // warms the file cache and the fonts
        std::vector<double> temps;
        for (int k = 0; k < 5 && !echec; ++k) {
            const double t = UneOuverture(version);
            echec = t < 0;
            temps.push_back(t);
        }
        out << "  " << c.nom << ": " << Millisecondes(echec ? -1 : Mediane(temps), 0) << "\n";
        out.flush();
    }
    return echec ? 1 : 0;
}
