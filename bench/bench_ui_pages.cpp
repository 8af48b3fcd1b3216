// What a hostile page costs the start-up, beside a bare start (offscreen,
// each start a new process, its records written as the last run left
// them): the start of the process to the moment the program is the user's
// again, with
//  - no window to reopen (the main window shown): the bare start;
//  - a page of the user's of 200,000 nested <div> (1.2 MB) in a
//    navigation window: until the window shows without it, its line saying
//    why (the web view alone took minutes);
//  - the same after a run killed while it loaded: until the window shows,
//    held back;
//  - a page of the user's of 100,000 <span> side by side (1.5 MB): until
//    the window shows without it, its line saying why (the web view alone
//    took 138 s);
//  - an internet window on a page calling alert() from a 50 ms timer (a
//    small server on the loopback address, in the child), every box
//    answered at once: until the page shows no more boxes;
//  - an internet window on a page whose 50 ms timer loops at every run:
//    until its scripts are stopped for good, twice the two seconds a
//    script may run at once;
//  - a flat page of the user's of 8 MB, the most a page may weigh: until
//    it is loaded and laid out;
//  - a page of the user's showing an SVG of ten levels of ten <use> (2.6 KB,
//    ten thousand million elements), and one showing a 64 KB PNG declaring
//    23,000 × 23,000 pixels, both as data: addresses: until the window
//    shows the page, its line saying why the picture is not (the web view
//    alone grew by 110 MB a second until it crashed, and froze for many
//    seconds);
//  - an internet window on a page making a synchronous request every
//    100 ms to a server that never answers: until its scripts are stopped
//    for good (Qt alone waited thirty seconds a request, and the program
//    with it).
// Prints the medians in milliseconds, what each costs beyond the bare
// start, and the most memory a run took.
//
// The child is this program started again with "--demarrage FOLDER START
// CASE", START the monotonic clock read before it was started.

#include "app/ui/fenprincipale.h"
#include "app/ui/lancement.h"
#include "desktop/enregistrements.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "windows/reading/core/poids.h"
#include "../tests/windows/reading/core/images_test.h"
#include "windows/reading/fenlecture.h"
#include "windows/reading/ligne.h"
#include "windows/reading/pagevue.h"

#include "mesures.h"

#include "../tests/dossiers_test.h"
#include "../tests/windows/reference/serveur_local.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

qint64 Monotone()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QByteArray Page(const QByteArray& titre, const QByteArray& corps)
{
    return "<html><head><title>" + titre + "</title></head><body>" + corps + "</body></html>";
}

FenLecture* Fenetre()
{
    const QList<QMdiSubWindow*> s = zoneCentrale ? zoneCentrale->subWindowList() : QList<QMdiSubWindow*>();
    return s.isEmpty() ? nullptr : qobject_cast<FenLecture*>(s.first()->widget());
}

vue::PageVue* PageDe(FenLecture* f)
{
    return f && f->Vue() ? qobject_cast<vue::PageVue*>(f->Vue()->page()) : nullptr;
}

// Runs the event loop until `fini` holds (looked at every 10 ms), two
// minutes at most: false on the time-out.
bool Attendre(const std::function<bool()>& fini)
{
    QEventLoop boucle;
    QTimer regard;
    QObject::connect(&regard, &QTimer::timeout, &boucle, [&] {
        if (fini())
            boucle.quit();
    });
    regard.start(10);
    QTimer::singleShot(120000, &boucle, [&] { boucle.exit(1); });
    return fini() || boucle.exec() == 0;
}

// The child: writes the case's record (and marker), runs the program's
// start-up, waits until the case is over; prints the milliseconds since
// `debut`.
int Demarrage(const QString& racine, qint64 debut, const QString& cas)
{
    InitialiserDossiers(racine + QStringLiteral("/bin"));
    outils::InstallerGestionnaireMessage([](const QString& texte) {
        std::fprintf(stderr, "message: %s\n", qPrintable(texte));
    });
    ServeurLocal serveur;
    serveur.pages["/alertes.html"] =
        Page("Alertes", "<script>setInterval(function () { alert('encore'); }, 50);</script>");
    serveur.pages["/occupee.html"] = Page(
        "Occupée", "<script>setInterval(function () { var t = Date.now(); while (Date.now() - t < 600000) {} }, 50);"
                   "</script>");
    // A server that takes requests and never answers.
    QTcpServer muet;
    if (!muet.listen(QHostAddress::LocalHost, 0))
        return 1;
    serveur.pages["/synchrone.html"] =
        Page("Synchrone", "<script>setInterval(function () { try { var x = new XMLHttpRequest(); x.open('GET', "
                          "'http://127.0.0.1:" + QByteArray::number(muet.serverPort()) + "/muet', false); x.send(); }"
                          " catch (e) {} }, 100);</script>");
    if (!serveur.Demarrer())
        return 1;
    const QString utilisateur = racine + QStringLiteral("/utilisateur");
    QByteArray enregistrement;
    if (cas == QLatin1String("profonde") || cas == QLatin1String("tuee"))
        enregistrement = "<fenetre>navigation</fenetre>\n<fichier>" + utilisateur.toUtf8() + "/profonde.html</fichier>\n";
    else if (cas == QLatin1String("plate") || cas == QLatin1String("svg") || cas == QLatin1String("png")
             || cas == QLatin1String("spans"))
        enregistrement = "<fenetre>navigation</fenetre>\n<fichier>" + utilisateur.toUtf8() + "/" + cas.toUtf8()
            + ".html</fichier>\n";
    else if (cas == QLatin1String("alertes") || cas == QLatin1String("occupee") || cas == QLatin1String("synchrone"))
        enregistrement = "<fenetre>web</fenetre>\n<url>" + serveur.Adresse("/" + cas.toUtf8() + ".html").toEncoded()
            + "</url>\n";
    if (!enregistrement.isEmpty()
        && !Ecrire(resDir + QStringLiteral("/1.xml"),
                   enregistrement + bureau::LignesGeometrie(QRect(10, 10, 800, 600))))
        return 1;
    if (cas == QLatin1String("tuee") && !Ecrire(resDir + QStringLiteral("/.chargements/1"), ""))
        return 1;

    // Every box answered as soon as it shows.
    QTimer repondeur;
    int boites = 0;
    QObject::connect(&repondeur, &QTimer::timeout, [&] {
        if (auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++boites;
            boite->accept();
        }
    });
    repondeur.start(5);

    OuvrirProgramme();
    bool fait = true;
    if (cas == QLatin1String("nue")) {
        QEventLoop boucle;
        QTimer::singleShot(0, &boucle, &QEventLoop::quit);
        boucle.exec();
    } else if (cas == QLatin1String("profonde") || cas == QLatin1String("tuee") || cas == QLatin1String("spans")) {
        fait = Attendre([] { return Fenetre() && !Fenetre()->Ligne()->Texte().isEmpty(); });
    } else if (cas == QLatin1String("svg") || cas == QLatin1String("png")) {
        // The line says why at the picture's request, before the page is
        // laid out: what the user waits for is the page shown.
        fait = Attendre([] {
            return Fenetre() && !Fenetre()->Ligne()->Texte().isEmpty()
                && Fenetre()->Vue()->page()->mainFrame()->toPlainText().contains(QLatin1String("texte"));
        });
    } else if (cas == QLatin1String("alertes")) {
        fait = Attendre([] { return PageDe(Fenetre()) && PageDe(Fenetre())->DialoguesMuets(); });
    } else if (cas == QLatin1String("occupee") || cas == QLatin1String("synchrone")) {
        fait = Attendre([] { return PageDe(Fenetre()) && PageDe(Fenetre())->ScriptsArretes(); });
    } else {
        fait = Attendre([] {
            return Fenetre() && Fenetre()->Vue()->page()->mainFrame()->toPlainText().size() > 1000;
        });
    }
    if (FenLecture* f = Fenetre())
        f->grab();
    const double ms = double(Monotone() - debut) / 1e6;
    if (!fait)
        return 1;
    qint64 memoire = 0;
    for (const QByteArray& l : Lire(QStringLiteral("/proc/self/status")).split('\n')) {
        if (l.startsWith("VmHWM:"))
            memoire = l.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    std::printf("%.3f %d %lld\n", ms, boites, memoire);
    std::fflush(stdout);
    std::_Exit(0);
}

struct Resultat {
    double ms = -1;
    int boites = 0;
    qint64 memoire = 0;  // kB, the most the run held
};

Resultat UnDemarrage(const QString& racine, const QString& cas)
{
    const QString res = racine + QStringLiteral("/Resources");
    for (const QString& nom : QDir(res).entryList({QStringLiteral("*.xml")}, QDir::Files))
        QFile::remove(res + QLatin1Char('/') + nom);
    QDir(res + QStringLiteral("/.chargements")).removeRecursively();
    QProcess enfant;
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 debut = Monotone();
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--demarrage"), racine, QString::number(debut), cas});
    if (!enfant.waitForFinished(180000) || enfant.exitCode() != 0)
        return {};
    const QList<QByteArray> sortie = enfant.readAllStandardOutput().trimmed().split(' ');
    if (sortie.size() != 3)
        return {};
    return {sortie.at(0).toDouble(), sortie.at(1).toInt(), sortie.at(2).toLongLong()};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--demarrage"))
        return Demarrage(arguments.at(2), arguments.at(3).toLongLong(), arguments.at(4));

    QTextStream out(stdout);
    QTemporaryDir racine;
    if (!PreparerDossiers(racine.path())) {
        out << "cannot make the resources folder\n";
        return 1;
    }
    const QString utilisateur = racine.path() + QStringLiteral("/utilisateur");
    QByteArray plate = "<html><head><title>Plate</title></head><body>";
    const QByteArray ligne = "<p>Au commencement Dieu cr\xc3\xa9" "a les cieux et la terre.</p>\n";
    while (plate.size() + ligne.size() + 14 <= vue::PoidsPageMax)
        plate += ligne;
    plate += "</body></html>";
    if (!Ecrire(utilisateur + QStringLiteral("/profonde.html"),
                Page("Profonde", QByteArray("<div>").repeated(200000) + "fond"))
        || !Ecrire(utilisateur + QStringLiteral("/spans.html"),
                   Page("Spans", QByteArray("<span>m</span> ").repeated(100000) + "fond"))
        || !Ecrire(utilisateur + QStringLiteral("/plate.html"), plate)
        || !Ecrire(utilisateur + QStringLiteral("/svg.html"),
                   Page("Svg", "<p>texte</p><img src=\"data:image/svg+xml;base64,"
                                   + images_test::Eventail(10).toBase64() + "\">"))
        || !Ecrire(utilisateur + QStringLiteral("/png.html"),
                   Page("Png", "<p>texte</p><img src=\"data:image/png;base64,"
                                   + images_test::Png(23000, 23000).toBase64() + "\">"))) {
        out << "cannot write the pages\n";
        return 1;
    }

    struct Cas {
        const char* cas;
        const char* nom;
        int essais;
    };
    const Cas cas[] = {
        {"nue", "no window to reopen (bare start)", 5},
        {"profonde", "a page of 200,000 nested <div>, shown without it", 5},
        {"tuee", "the same after a run killed while it loaded, held back", 5},
        {"spans", "a page of 100,000 <span> side by side, shown without it", 5},
        {"alertes", "alert() from a 50 ms timer, until no more boxes", 3},
        {"occupee", "a busy 50 ms timer, until its scripts are stopped for good", 3},
        {"plate", "a flat page of 8 MB, loaded and laid out", 3},
        {"svg", "an SVG of ten levels of ten <use>, shown without it", 5},
        {"png", "a PNG declaring 23,000 x 23,000 pixels, shown without it", 5},
        {"synchrone", "a synchronous request every 100 ms to a silent server, until its scripts are stopped", 3},
    };
    out << "start-up, process start to the program free again, median:\n";
    double nue = -1;
    bool echec = false;
    for (const Cas& c : cas) {
        UnDemarrage(racine.path(), QLatin1String(c.cas));   // warms the file cache
        std::vector<double> temps;
        int boites = 0;
        qint64 memoire = 0;
        for (int k = 0; k < c.essais; ++k) {
            const Resultat r = UnDemarrage(racine.path(), QLatin1String(c.cas));
            if (r.ms < 0) {
                temps.clear();
                break;
            }
            temps.push_back(r.ms);
            boites = qMax(boites, r.boites);
            memoire = qMax(memoire, r.memoire);
        }
        echec = echec || temps.empty();
        const double m = temps.empty() ? -1 : Mediane(temps);
        if (nue < 0)
            nue = m;
        out << "  " << c.nom << ": " << Millisecondes(m, 0);
        if (m >= 0 && nue >= 0 && QLatin1String(c.cas) != QLatin1String("nue"))
            out << ", " << Millisecondes(qMax(0.0, m - nue), 0) << " beyond the bare start";
        if (QLatin1String(c.cas) == QLatin1String("alertes"))
            out << ", " << boites << " boxes at most";
        out << ", " << memoire / 1024 << " MB at most";
        out << "\n";
        out.flush();
    }
    return echec ? 1 : 0;
}
