// Desktops of 20 windows of mixed kinds on the sample modules of the
// bundle (offscreen):
//  - the start-up with those 20 windows to reopen, from the start of the
//    process to the last page loaded (goal under 1.5 s), beside the start-up
//    with no window to reopen (the main window alone) and with a concordance
//    window alone (its page is by far the heaviest to lay out);
//  - saving the 20 windows as a desktop (goal under 1 s);
//  - restoring that desktop over the 20 open windows, until the call
//    returns and until the last page has loaded (goal under 1 s);
//  - a change of theme, font or size with those 20 windows open, until
//    every window shows its new page (goal under 1.5 s), and the same with a
//    concordance window and a grouped-hits window of 3,892 hits beside them.
// Prints the medians in milliseconds.
//
// Each start-up is a new process: this program started again with
// "--demarrage FOLDER START", where START is the monotonic clock read just
// before the process was started; it runs the program's own start-up and
// prints the time at which the last page of its windows has loaded.

#include "app/ui/fenprincipale.h"
#include "app/ui/lancement.h"
#include "desktop/enregistrements.h"
#include "desktop/registres.h"
#include "desktop/ui/bureaux.h"
#include "desktop/ui/fenetres.h"
#include "runtime/globals.h"

#include "mesures.h"
#include "principale_bench.h"

#include "../tests/echantillons_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebView>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// 20 windows: reading, comparison, commentary, reference-work, search and
// library windows, the kinds a study desktop is made of.
const char* const fenetres[][2] = {
    {"chapitre", "<version>KJV</version>\n<livre>51</livre>\n<chapitre>3</chapitre>\n"},
    {"livre", "<version>WEB</version>\n<livre>57</livre>\n"},
    {"verset", "<version>KJV</version>\n<livre>19</livre>\n<chapitre>23</chapitre>\n<verset>4</verset>\n"},
    {"passage", "<version>KJV</version>\n<livre>1</livre>\n<chapitre1>1</chapitre1>\n<verset1>1</verset1>\n"
                "<chapitre2>2</chapitre2>\n<verset2>3</verset2>\n"},
    {"2versions", "<version1>KJV</version1>\n<version2>WEB</version2>\n<livre>19</livre>\n<chapitre>23</chapitre>\n"},
    {"3versions", "<version1>KJV</version1>\n<version2>WEB</version2>\n<version3>DBY</version3>\n<livre>51</livre>\n"
                  "<chapitre>1</chapitre>\n"},
    {"4versions", "<version1>KJV</version1>\n<version2>WEB</version2>\n<version3>DBY</version3>\n"
                  "<version4>MAR</version4>\n<livre>19</livre>\n<chapitre>1</chapitre>\n"},
    {"1commentaire", "<version>KJV</version>\n<commentaire>SCO</commentaire>\n<livre>1</livre>\n<chapitre>1</chapitre>\n"},
    {"2commentaires", "<version>KJV</version>\n<commentaire1>SCO</commentaire1>\n<commentaire2>TDA</commentaire2>\n"
                      "<livre>19</livre>\n<chapitre>23</chapitre>\n"},
    {"reference", "<reference>JHN3.16-17</reference>\n<version>KJV</version>\n"},
    {"entree_commentaire", "<commentaire>SCO</commentaire>\n<reference>GEN1.1</reference>\n"},
    {"entree_dictionnaire", "<dictionnaire>NAV</dictionnaire>\n<repertoire>L</repertoire>\n<entree>LIGHT</entree>\n"},
    {"version", "<version>WEB</version>\n"},
    {"dictionnaire", "<dictionnaire>NAV</dictionnaire>\n"},
    {"sommaire", "<version>31</version>\n"},
    {"titres", "<version>KJV</version>\n"},
    {"book", "<livre>TK_IJC</livre>\n<chapitre>2</chapitre>\n"},
    {"recherche", "<affichage>1</affichage>\n<mot>shepherd</mot>\n<minuscule>shepherd</minuscule>\n"
                  "<version>KJV</version>\n"},
    {"bibleunan", "<version>KJV</version>\n"},
    {"chapitre", "<version>MAR</version>\n<livre>19</livre>\n<chapitre>119</chapitre>\n"},
};
const int nombreFenetres = int(sizeof fenetres / sizeof fenetres[0]);

// Timed apart: its page lists every word of the version's index, about
// 13,000 links for the King James Version, the heaviest page of a start-up.
const char* const concordance[2] = {"concordance", "<version>KJV</version>\n"};

QByteArray Enregistrement(const char* const fenetre[2], int i)
{
    return bureau::LigneGenre(fenetre[0]) + fenetre[1]
        + bureau::LignesGeometrie(QRect(10 + 20 * i, 10 + 15 * i, 640, 480));
}

qint64 Monotone()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The web views of the area's windows.
QList<QWebView*> Vues()
{
    QList<QWebView*> vues;
    if (!zoneCentrale)
        return vues;
    for (QMdiSubWindow* s : zoneCentrale->subWindowList())
        vues += s->findChildren<QWebView*>();
    return vues;
}

// Runs the event loop until every view of `vues` has finished loading (or
// a minute has gone): false on the time-out.
bool AttendrePages(const QList<QWebView*>& vues)
{
    QSet<QWebView*> restantes(vues.cbegin(), vues.cend());
    if (restantes.isEmpty())
        return true;
    QEventLoop boucle;
    QList<QMetaObject::Connection> liens;
    for (QWebView* vue : vues) {
        liens << QObject::connect(vue, &QWebView::loadFinished, &boucle, [&, vue] {
            restantes.remove(vue);
            if (restantes.isEmpty())
                boucle.quit();
        });
    }
    QTimer::singleShot(60000, &boucle, [&] { boucle.exit(1); });
    const bool fini = boucle.exec() == 0;
    for (const QMetaObject::Connection& l : liens)
        QObject::disconnect(l);
    return fini;
}

// Runs `changer` (a change of style) and the event loop until every view
// whose page it reloads has loaded it, then paints every view (which lays
// out what is not laid out yet): the milliseconds, -1 after a minute.
double Restyler(const std::function<void()>& changer)
{
    const QList<QWebView*> vues = Vues();
    int commencees = 0, finies = 0;
    QEventLoop boucle;
    QList<QMetaObject::Connection> liens;
    for (QWebView* vue : vues) {
        liens << QObject::connect(vue, &QWebView::loadStarted, &boucle, [&] { ++commencees; });
        liens << QObject::connect(vue, &QWebView::loadFinished, &boucle, [&] {
            if (++finies == commencees)
                boucle.quit();
        });
    }
    QTimer::singleShot(60000, &boucle, [&] { boucle.exit(1); });
    QElapsedTimer chrono;
    chrono.start();
    changer();
    const bool fini = finies == commencees || boucle.exec() == 0;
    QCoreApplication::processEvents();
    for (QWebView* vue : vues)
        vue->grab();
    const double ms = double(chrono.nsecsElapsed()) / 1e6;
    for (const QMetaObject::Connection& l : liens)
        QObject::disconnect(l);
    return fini && commencees > 0 ? ms : -1;
}

// A resources folder of our own with the sample modules.
bool PreparerRacine(const QString& racine)
{
    return PreparerDossiers(racine) && InstallerEchantillons();
}

// The child: the program's start-up in `racine`, then the wait for the
// pages; prints the milliseconds since `debut` and the windows opened.
int Demarrage(const QString& racine, qint64 debut)
{
    InitialiserDossiers(racine + QStringLiteral("/bin"));
    outils::InstallerGestionnaireMessage([](const QString& texte) {
        std::fprintf(stderr, "message: %s\n", qPrintable(texte));
    });
    FenPrincipale* fenetre = OuvrirProgramme();
    const QList<QWebView*> vues = Vues();
    if (vues.isEmpty()) {
        // The main window alone: once it has been shown.
        QEventLoop boucle;
        QTimer::singleShot(0, &boucle, &QEventLoop::quit);
        boucle.exec();
    } else if (!AttendrePages(vues)) {
        return 1;
    }
    std::printf("%.3f %d\n", double(Monotone() - debut) / 1e6, int(zoneCentrale->subWindowList().size()));
    std::fflush(stdout);
    // What the program does at its end is not part of the start-up.
    (void)fenetre;
    std::_Exit(0);
}

// One start of the child with the records `liste` as the record files of
// `racine`'s resources folder; the milliseconds to the last page, -1 on
// failure.
double UnDemarrage(const QString& racine, const QList<QByteArray>& liste)
{
    const QString res = racine + QStringLiteral("/Resources");
    for (const QString& nom : QDir(res).entryList({QStringLiteral("*.xml")}, QDir::Files))
        QFile::remove(res + QLatin1Char('/') + nom);
    for (int i = 0; i < liste.size(); ++i) {
        if (!Ecrire(res + QStringLiteral("/%1.xml").arg(i + 1), liste.at(i)))
            return -1;
    }
    QProcess enfant;
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 debut = Monotone();
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--demarrage"), racine, QString::number(debut)});
    if (!enfant.waitForFinished(120000) || enfant.exitCode() != 0)
        return -1;
    const QList<QByteArray> sortie = enfant.readAllStandardOutput().trimmed().split(' ');
    if (sortie.size() != 2 || sortie.at(1).toInt() != liste.size())
        return -1;
    return sortie.at(0).toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--demarrage"))
        return Demarrage(arguments.at(2), arguments.at(3).toLongLong());

    QTextStream out(stdout);
    if (!EchantillonsPresents()) {
        out << "the sample modules are not in " << DossierEchantillons() << "\n";
        return 1;
    }
    QTemporaryDir dossierDemarrage;
    if (!PreparerRacine(dossierDemarrage.path())) {
        out << "cannot install the sample modules\n";
        return 1;
    }

    QList<QByteArray> vingt;
    for (int i = 0; i < nombreFenetres; ++i)
        vingt << Enregistrement(fenetres[i], i);
    struct Cas {
        QString nom;
        QList<QByteArray> enregistrements;
        QString but;
    };
    const QList<Cas> cas = {
        {QStringLiteral("no window to reopen, process start to the main window shown"), {}, QString()},
        {QStringLiteral("%1 windows to reopen, process start to the last page loaded").arg(nombreFenetres), vingt,
         QStringLiteral(" (goal < 1500 ms)")},
        {QStringLiteral("a concordance window to reopen, process start to its page loaded"),
         {Enregistrement(concordance, 0)}, QString()},
    };
    const int essais = 9;
    bool echec = false;
    for (const Cas& c : cas) {
        std::vector<double> temps;
        UnDemarrage(dossierDemarrage.path(), c.enregistrements);   // warms the file cache
        for (int k = 0; k < essais; ++k) {
            const double t = UnDemarrage(dossierDemarrage.path(), c.enregistrements);
            if (t < 0) {
                temps.clear();
                break;
            }
            temps.push_back(t);
        }
        echec = echec || temps.empty();
        out << "start-up with " << c.nom << ": " << Millisecondes(temps.empty() ? -1 : Mediane(temps)) << c.but
            << "\n";
        out.flush();
    }

    // Saving and restoring, in this process.
    QTemporaryDir dossierBureau;
    if (!PreparerRacine(dossierBureau.path())) {
        out << "cannot install the sample modules\n";
        return 1;
    }
    FenPrincipale principale(nullptr);
    PreparerPrincipale(principale, out);

    const QByteArray contenu = vingt.join();
    const QString bureau20 = vm3Dir + QStringLiteral("/vingt.dkt");
    if (!Ecrire(bureau20, contenu) || !bureau::RestaurerBureauFichier(bureau20) || !AttendrePages(Vues())
        || zoneCentrale->subWindowList().size() != nombreFenetres) {
        out << "the desktop of " << nombreFenetres << " windows did not open\n";
        return 1;
    }

    const QString sauve = vm3Dir + QStringLiteral("/sauve.dkt");
    const Mesure sauvegarde = Mesurer([&] { return bureau::EnregistrerBureau(sauve); }, 20, 2);
    out << "saving a desktop of " << nombreFenetres << " windows: " << Texte(sauvegarde) << " (goal < 1000 ms)\n";

    std::vector<double> retour, pages;
    for (int k = 0; k < 2 + essais; ++k) {
        QElapsedTimer chrono;
        chrono.start();
        if (!bureau::RestaurerBureauFichier(sauve)) {
            echec = true;
            break;
        }
        const double appel = double(chrono.nsecsElapsed()) / 1e6;
        if (!AttendrePages(Vues())) {
            echec = true;
            break;
        }
        const double charge = double(chrono.nsecsElapsed()) / 1e6;
        // The windows closed by the restore go once their close is handled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (zoneCentrale->subWindowList().size() != nombreFenetres) {
            echec = true;
            break;
        }
        if (k >= 2) {
            retour.push_back(appel);
            pages.push_back(charge);
        }
    }
    out << "restoring a desktop of " << nombreFenetres << " windows over as many open ones: "
        << Millisecondes(retour.empty() ? -1 : Mediane(retour)) << " until the call returns, "
        << Millisecondes(pages.empty() ? -1 : Mediane(pages)) << " to the last page loaded (goal < 1000 ms)\n";
    out.flush();

    // A change of style, the 20 windows open, then with a concordance
    // window and a grouped-hits window of 3,892 hits beside them.
    const char* const groupes[2] = {"recherche", "<affichage>2</affichage>\n<mot>god</mot>\n<minuscule>god</minuscule>\n"
                                                 "<version>KJV</version>\n"};
    for (const bool lourdes : {false, true}) {
        if (lourdes) {
            const QString bureau22 = vm3Dir + QStringLiteral("/vingtdeux.dkt");
            if (!Ecrire(bureau22, contenu + Enregistrement(concordance, nombreFenetres)
                                      + Enregistrement(groupes, nombreFenetres + 1))
                || !bureau::RestaurerBureauFichier(bureau22) || !AttendrePages(Vues())) {
                out << "the desktop of " << nombreFenetres + 2 << " windows did not open\n";
                return 1;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const int n = int(zoneCentrale->subWindowList().size());
        struct Changement {
            const char* nom;
            std::function<void(bool)> faire;
        };
        const Changement changements[] = {
            {"theme", [&](bool aller) { principale.SelectionTheme(aller ? 5 : 3); }},
            {"font", [&](bool aller) { principale.SelectionPolice(aller ? 12 : 11); }},
            {"size", [&](bool aller) { principale.SelectionTaille(aller ? 6 : 7); }},
        };
        for (const Changement& c : changements) {
            std::vector<double> temps;
            for (int k = 0; k < 1 + essais; ++k) {
                const double t = Restyler([&] { c.faire(k % 2 == 0); });
                if (t < 0) {
                    echec = true;
                    temps.clear();
                    break;
                }
                if (k > 0)
                    temps.push_back(t);
            }
            out << "change of " << c.nom << " with " << n << " windows open, to every new page shown: "
                << Millisecondes(temps.empty() ? -1 : Mediane(temps)) << (lourdes ? "" : " (goal < 1500 ms)") << "\n";
            out.flush();
        }
    }
    return echec || sauvegarde.mur < 0 ? 1 : 0;
}
