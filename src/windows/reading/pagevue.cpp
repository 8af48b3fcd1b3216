#include "windows/reading/pagevue.h"

#include "desktop/chargements.h"
#include "modules/filtre.h"
#include "runtime/globals.h"
#include "tools/fichiers.h"
#include "windows/reading/core/echec.h"
#include "windows/reading/medias.h"

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace vue {

namespace {

bool Externe(const QUrl& url)
{
    const QString schema = url.scheme();
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

// `chemin`, links resolved, is one of the limits (resolved already) or
// lies below one of them.
bool DansLimites(const QString& chemin, const QStringList& limites)
{
    const QString reel = QFileInfo(chemin).canonicalFilePath();
    if (reel.isEmpty())
        return false;
    for (const QString& limite : limites) {
        if (!limite.isEmpty() && (reel == limite || reel.startsWith(limite + QLatin1Char('/'))))
            return true;
    }
    return false;
}

// The answer to a refused request: an access error (or `erreur`), given as
// the engine expects any answer, once the request has been handed back.
class ReponseRefusee : public QNetworkReply
{
public:
    ReponseRefusee(QNetworkAccessManager::Operation operation, const QNetworkRequest& demande, QObject* parent,
                   NetworkError erreur = ContentAccessDenied)
        : QNetworkReply(parent)
    {
        setOperation(operation);
        setRequest(demande);
        setUrl(demande.url());
        setError(erreur, erreur == ContentNotFoundError ? QStringLiteral("Fichier introuvable")
                                                        : QStringLiteral("Accès refusé"));
        open(QIODevice::ReadOnly);
        setFinished(true);
        QMetaObject::invokeMethod(
            this,
            [this, erreur] {
                emit errorOccurred(erreur);
                emit finished();
            },
            Qt::QueuedConnection);
    }

    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

// The answer to a request for a local file: its bytes (the file, opened
// already, or what the page keeps of it), all there at once, as Qt's own
// answer for files gives them.
class ReponseLocale : public QNetworkReply
{
public:
    ReponseLocale(QNetworkAccessManager::Operation operation, const QNetworkRequest& demande,
                  std::unique_ptr<QIODevice> source_, const QDateTime& modifie, QObject* parent)
        : QNetworkReply(parent), source(std::move(source_))
    {
        setOperation(operation);
        setRequest(demande);
        setUrl(demande.url());
        const qint64 taille = source->size();
        setHeader(QNetworkRequest::ContentLengthHeader, taille);
        if (modifie.isValid())
            setHeader(QNetworkRequest::LastModifiedHeader, modifie);
        QNetworkReply::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setFinished(true);
        QMetaObject::invokeMethod(this, "metaDataChanged", Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, "downloadProgress", Qt::QueuedConnection, Q_ARG(qint64, taille),
                                  Q_ARG(qint64, taille));
        if (operation != QNetworkAccessManager::HeadOperation)
            QMetaObject::invokeMethod(this, "readyRead", Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, "finished", Qt::QueuedConnection);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return QNetworkReply::bytesAvailable() + (Lisible() ? source->bytesAvailable() : 0);
    }
    void abort() override { close(); }
    void close() override
    {
        source.reset();
        QNetworkReply::close();
    }

protected:
    qint64 readData(char* donnees, qint64 longueur) override
    {
        if (!Lisible())
            return -1;
        const qint64 lus = source->read(donnees, longueur);
        return lus > 0 ? lus : -1;
    }

private:
    bool Lisible() const { return source && operation() != QNetworkAccessManager::HeadOperation; }

    std::unique_ptr<QIODevice> source;
};

// The local files whose text is read whole, so that the images written in
// them can be weighed (pages, style sheets): the largest so read. A page
// larger than this is refused long before (PoidsPageMax).
constexpr qint64 OctetsTexteMax = 64 * 1024 * 1024;

// The longest a synchronous request may hold the program, in
// milliseconds. The page's script, and the whole program with it, waits
// for its answer (Qt's own limit is thirty seconds, without a turn of the
// event loop, so that not even a signal ends the run meanwhile); a server
// that answers at all does so long before. A request cut so counts as a
// stopped script.
constexpr int DureeRequeteSynchroneMax = 3000;

// Qt runs a synchronous request in a thread of its own, which the main
// thread waits for, and gives it thirty seconds. When its delegate gets
// its first call in that thread, a timer of the same thread cuts it short
// at DureeRequeteSynchroneMax, as Qt's own timer would at thirty seconds.
// Called for every event of every thread: the engine's objects pass here,
// whose type information the engine's library keeps to itself (see
// RetarderMinuteurMoteur).
__attribute__((no_sanitize("vptr"))) bool BornerRequeteSynchrone(void** donnees)
{
    auto* objet = static_cast<QObject*>(donnees[0]);
    auto* evenement = static_cast<QEvent*>(donnees[1]);
    if (!objet || !evenement || evenement->type() != QEvent::MetaCall)
        return false;
    const QCoreApplication* application = QCoreApplication::instance();
    QThread* fil = QThread::currentThread();
    if (!application || fil == application->thread()
        || qstrcmp(objet->metaObject()->className(), "QHttpThreadDelegate") != 0
        || fil->objectName() != QLatin1String("Qt HTTP synchronous thread") || objet->property("vm3Borne").toBool())
        return false;
    objet->setProperty("vm3Borne", true);
    QTimer::singleShot(DureeRequeteSynchroneMax, Qt::PreciseTimer, objet,
                       [objet] { QMetaObject::invokeMethod(objet, "abortRequest"); });
    return false;
}

bool Suffixe(const QString& suffixe, std::initializer_list<const char*> liste)
{
    for (const char* s : liste) {
        if (suffixe == QLatin1String(s))
            return true;
    }
    return false;
}

} // namespace

// Every request of a page, images and style sheets included, passes here:
// what the page may not load never reaches a file or the network.
class Reseau : public QNetworkAccessManager
{
public:
    explicit Reseau(PageVue& page) : QNetworkAccessManager(&page), page(page) {}

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& demande, QIODevice* donnees) override
    {
        const QUrl url = demande.url();
        const auto* cadre = qobject_cast<const QWebFrame*>(demande.originatingObject());
        if (!page.Admise(url, cadre) && !page.navigations.contains(url.adjusted(QUrl::RemoveFragment))) {
            emit page.Refusee(url);
            return new ReponseRefusee(operation, demande, this);
        }
        if (url.scheme() == QLatin1String("file"))
            return Local(operation, demande);
        if (demande.attribute(QNetworkRequest::SynchronousRequestAttribute).toBool())
            return Synchrone(operation, demande, donnees);
        return QNetworkAccessManager::createRequest(operation, demande, donnees);
    }

private:
    // A local file, read only when it is a regular file: a FIFO would hold
    // the program in its open() for good, a device would give bytes
    // without end. No page writes one.
    QNetworkReply* Local(Operation operation, const QNetworkRequest& demande)
    {
        if (operation != GetOperation && operation != HeadOperation)
            return new ReponseRefusee(operation, demande, this, QNetworkReply::ContentOperationNotPermittedError);
        const QUrl url = demande.url();
        const QString chemin = url.toLocalFile();
        auto fichier = std::make_unique<QFile>();
        if (!outils::OuvrirFichierRegulier(*fichier, chemin, QIODevice::ReadOnly, outils::Lien::Suivi)) {
            const bool existe = QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink();
            return new ReponseRefusee(operation, demande, this,
                                      existe ? QNetworkReply::ContentAccessDenied
                                             : QNetworkReply::ContentNotFoundError);
        }
        const QFileInfo info(chemin);
        const QDateTime modifie = info.lastModified();
        const QString suffixe = info.suffix().toLower();
        const bool feuille = suffixe == QLatin1String("css");
        const bool texte = feuille || Suffixe(suffixe, {"html", "htm", "xhtml", "xht", "shtml", "xml"});
        const bool svg = !texte && (suffixe == QLatin1String("svg") || TexteSvg(fichier->peek(64 * 1024)));
        if ((texte || svg) && fichier->size() <= (texte ? OctetsTexteMax : OctetsSvgMax)) {
            // Read once: the view gets the very bytes that were weighed.
            QByteArray octets = fichier->readAll();
            // A picture named as a page, a style sheet or a script is
            // decoded all the same where a page shows it as a picture (the
            // view reads raster formats by their first bytes, whatever the
            // name); a page written as an SVG is weighed as a page.
            const PoidsImage image = svg ? PeserImage(octets, true)
                                   : TexteSvg(octets) ? PoidsImage()
                                                      : PeserImage(octets);
            if (image.exces != ExcesImage::Aucun) {
                page.ImagesRetirees(url, image, 1);
                return new ReponseRefusee(operation, demande, this);
            }
            if (texte) {
                // The images written in it: those too heavy go before the
                // view reads it.
                Allegement allege = feuille ? AllegerCSS(octets) : AllegerHTML(octets);
                if (allege.retirees)
                    page.ImagesRetirees(url, allege.premiere, allege.retirees);
                octets = std::move(allege.texte);
            }
            auto lus = std::make_unique<QBuffer>();
            lus->setData(octets);
            lus->open(QIODevice::ReadOnly);
            return new ReponseLocale(operation, demande, std::move(lus), modifie, this);
        }
        const PoidsImage image = PeserImage(*fichier, svg);
        if (image.exces != ExcesImage::Aucun) {
            page.ImagesRetirees(url, image, 1);
            return new ReponseRefusee(operation, demande, this);
        }
        return new ReponseLocale(operation, demande, std::move(fichier), modifie, this);
    }

    // A synchronous request: it holds the program until its answer, for
    // DureeRequeteSynchroneMax at most (BornerRequeteSynchrone). One cut
    // so counts as a stop of the page's scripts: the engine stops a timer's
    // script that waited that long as soon as it runs again, which the
    // stop count sees (Surveillance); a script of the page's own load
    // it does not, and that one is counted here, once the count has seen
    // what it could. Once the scripts are stopped, the requests that their
    // last run still makes fail at once.
    QNetworkReply* Synchrone(Operation operation, const QNetworkRequest& demande, QIODevice* donnees)
    {
        if (page.ScriptsArretes())
            return new ReponseRefusee(operation, demande, this, QNetworkReply::OperationCanceledError);
        QNetworkReply* reponse = QNetworkAccessManager::createRequest(operation, demande, donnees);
        // Qt's answer to a request cut short by its timer (which ours beat).
        if (reponse->error() == QNetworkReply::TimeoutError) {
            const int avant = page.arrets;
            QPointer<PageVue> p(&page);
            QTimer::singleShot(0, &page, [p, avant] {
                if (p && p->arrets == avant)
                    p->ScriptsStoppes(1);
            });
        }
        return reponse;
    }

    PageVue& page;
};

namespace {

// The longest a script may run at once before it is stopped, in
// milliseconds. A page is held to account only after its second stop, and
// a page whose timer keeps its script busy should cost a start no more
// than about five seconds: two seconds each. No page the program ships,
// nor an ordinary site, runs a script that long without a break.
constexpr int DureeScriptMax = 2000;

// How the program learns that the engine stopped a script. The engine
// says nothing when it does (no console message, no error event, no
// question), so it is inferred:
// - the engine's watchdog is a timer of its work thread, due when a script
//   has run for DureeScriptMax; when it fires while the main thread has
//   not come back to its event loop for nearly as long, a script is being
//   stopped (ArretEnCours);
// - when the main thread comes back to its loop (Tour), the pages
//   that may have run it are asked: each frame counts the entries of its
//   timer callbacks that never came to their end, which is what a stopped
//   callback leaves (the engine skips even its finally blocks). A stall
//   that no page's count explains is a stopped script only when the main
//   thread came back right after the watchdog's signal (a long task of the
//   program's own goes on after it), and then it is laid on the pages that
//   run scripts, the outside ones first.
constexpr qint64 MargeArret = 500;
constexpr qint64 DelaiFinArret = 2000;

qint64 Maintenant()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The main thread's event loop as the engine's thread sees it: whether it
// waits for events, since when it works (the start of its turn, or its
// first event after a wait), which turn it is in, and the turn in which a
// script was being stopped (its number plus one, 0 for none) with the time
// of the watchdog's last signal.
std::atomic<bool> principalAttend{false};
std::atomic<qint64> debutTour{0};
std::atomic<quint64> tour{0};
std::atomic<quint64> tourArret{0};
std::atomic<qint64> signalArret{0};

// Whether a page's box (alert, confirm, prompt) stands on screen. The
// time it stands is not the script's: a script that waits for the user's
// answer does not run.
std::atomic<bool> boiteOuverte{false};

void ArretEnCours()
{
    const qint64 maintenant = Maintenant();
    if (principalAttend.load() || maintenant - debutTour.load() < DureeScriptMax - MargeArret)
        return;
    signalArret.store(maintenant);
    tourArret.store(tour.load() + 1);
}

// The application's end as the engine's work thread sees it. Qt reads the
// application once before it hands that thread's event to
// RetarderMinuteurMoteur, and once more after, to deliver it; the engine's
// thread runs on while the application goes. An event held back there
// while the application went would be delivered through an application
// that is no more, and the program would crash as it ends. So the end
// (FinApplication, before the application lets go) wakes an event held
// back and waits until its hands are free; from then on the engine's
// timers are dropped, their work ending with the program.
std::mutex finGarde;
std::condition_variable finReveil;
bool finApplication = false;

void FinApplication()
{
    {
        const std::lock_guard<std::mutex> verrou(finGarde);
        finApplication = true;
    }
    finReveil.notify_all();
}

// Waits `duree` milliseconds, `verrou` (on finGarde) held but while it
// waits; true when the application ends meanwhile (or has ended).
bool AttendreSaufFin(std::unique_lock<std::mutex>& verrou, qint64 duree)
{
    return finReveil.wait_for(verrou, std::chrono::milliseconds(duree), [] { return finApplication; });
}

// The engine stops a script through a timer of its own work thread, and
// takes a timer that fires before the script's deadline for an earlier,
// stale one, without trying again: the script then runs on for ever. Qt's
// coarse timers fire up to 5 % of their interval (and part of a
// millisecond) early, so the engine's work-queue timers are held back by
// that much, in their own thread, before they are delivered.
// The receiver is the engine's own object, whose type information the
// engine's library keeps to itself: the sanitizer's check of the virtual
// call on it cannot tell its type and would stop the program.
__attribute__((no_sanitize("vptr"))) bool RetarderMinuteurMoteur(void** donnees)
{
    auto* objet = static_cast<QObject*>(donnees[0]);
    auto* evenement = static_cast<QEvent*>(donnees[1]);
    const QCoreApplication* application = QCoreApplication::instance();
    if (!objet || !evenement || !application)
        return false;
    if (QThread::currentThread() == application->thread()) {
        // The main thread's first event after a wait: it works from now.
        if (principalAttend.load(std::memory_order_relaxed)) {
            principalAttend.store(false);
            debutTour.store(Maintenant());
        }
        return false;
    }
    if (evenement->type() != QEvent::Timer || qstrcmp(objet->metaObject()->className(), "WTF::WorkQueue::WorkItemQt") != 0)
        return false;
    std::unique_lock<std::mutex> verrou(finGarde);
    if (finApplication)
        return true;
    const QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance();
    qint64 intervalle = -1;
    if (repartiteur) {
        const int minuteur = static_cast<QTimerEvent*>(evenement)->timerId();
        for (const QAbstractEventDispatcher::TimerInfo& t : repartiteur->registeredTimers(objet)) {
            if (t.timerId == minuteur) {
                intervalle = t.interval;
                break;
            }
        }
    }
    if (intervalle >= 0) {
        // The time a box stands on screen is left out: the engine's limit
        // runs from the script's start, so the timer waits while a box
        // stands and, once it is answered, until the main thread has worked
        // that long again without coming back to its loop (a script that
        // asked may so run as long again after an answer). While a box
        // stands the main thread turns in the box's own loop; a script that
        // runs there instead, the main thread held, is stopped as any
        // other. A main thread that waits for events runs no script: the
        // timer goes at once. A wait longer than a moment is not spent
        // here, with the event in hand (the engine may end its queue
        // meanwhile, as the program ends): the timer is left to fire again
        // an interval later.
        const qint64 occupe = Maintenant() - debutTour.load();
        const bool attend = principalAttend.load();
        const bool boite = boiteOuverte.load();
        if (boite ? attend || occupe < DureeScriptMax : !attend && occupe < intervalle) {
            const qint64 reste = boite ? intervalle : intervalle - occupe;
            if (reste > intervalle / 10 + 2 || AttendreSaufFin(verrou, reste))
                return true;
        }
    }
    ArretEnCours();
    if (intervalle >= 0 && AttendreSaufFin(verrou, intervalle / 20 + 2))
        return true;
    // Delivered as usual.
    return false;
}

// How long the main thread may stay away from its event loop before the
// program is taken as no longer answering: more than a script may run at
// once, with room for the longest pages the program composes.
constexpr qint64 GelMin = 5000;

// The watch beside the event loop: while the main thread has not come back
// to its loop for GelMin, every present page gets the start guard's marker
// (desktop/chargements.h), written from here as the main thread is held;
// once the main thread turns again, the markers go.
class Veille : public QThread
{
public:
    explicit Veille(QObject* parent) : QThread(parent) {}
    ~Veille() override
    {
        fin.store(true);
        wait();
    }

protected:
    void run() override
    {
        bool gel = false;
        quint64 tourGel = 0;
        while (!fin.load()) {
            QThread::msleep(200);
            const quint64 t = tour.load();
            const bool attend = principalAttend.load();
            if (gel) {
                if (attend || t != tourGel) {
                    gel = false;
                    bureau::FinGel();
                } else {
                    // The windows made meanwhile too.
                    bureau::MarquerPagesPresentes();
                }
            } else if (!attend && Maintenant() - debutTour.load() > GelMin) {
                gel = true;
                tourGel = t;
                bureau::MarquerPagesPresentes();
            }
        }
    }

private:
    std::atomic<bool> fin{false};
};

// What every frame of a page that runs scripts gets before the page's own
// scripts: its timer callbacks counted in and out (__vm3_arrets() tells
// how many never came out), and, where the network is kept out, no
// WebSocket and no worker (a worker may open one). Built from what the
// page cannot have changed yet.
const char* const PreparationCadre = R"JS(
(function (w, sansReseau) {
    var appliquer = Reflect.apply, evaluer = w.eval, definir = Object.defineProperty, n = 0;
    function compte(f) {
        return function () {
            ++n;
            try { return appliquer(f, this, arguments); } finally { --n; }
        };
    }
    ['setTimeout', 'setInterval', 'requestAnimationFrame', 'webkitRequestAnimationFrame'].forEach(function (nom) {
        var natif = w[nom];
        if (typeof natif !== 'function')
            return;
        w[nom] = function (rappel) {
            var args = [];
            for (var i = 0; i < arguments.length; ++i)
                args.push(arguments[i]);
            if (typeof rappel === 'function') {
                args[0] = compte(rappel);
            } else if (args.length) {
                var code = String(rappel);
                args[0] = compte(function () { evaluer(code); });
            }
            return appliquer(natif, w, args);
        };
    });
    definir(w, '__vm3_arrets', { value: function () { return n; } });
    if (sansReseau) {
        delete w.WebSocket;
        delete w.Worker;
        delete w.SharedWorker;
    }
})(window, %1);
)JS";

// The pages alive, in the main thread.
QVector<PageVue*>& Pages()
{
    static QVector<PageVue*> pages;
    return pages;
}

// The dialogs that `page`, which goes, showed no longer count.
void OublierDialogues(const PageVue* page);

} // namespace

// Told when the main thread comes back to its event loop, it lays the
// scripts the engine stopped meanwhile on the pages that ran them.
class Surveillance
{
public:
    // The main thread starts a turn of its event loop, about to wait for
    // events or not: the turn before it is over.
    static void Tour(bool attente)
    {
        const quint64 t = tour.load();
        const bool arret = tourArret.load() == t + 1;
        if (arret)
            tourArret.store(0);
        tour.store(t + 1);
        principalAttend.store(attente);
        debutTour.store(Maintenant());
        if (arret)
            Arret(Maintenant() - signalArret.load());
    }

private:
    static bool Candidate(const PageVue* page)
    {
        return !page->enDialogue && !page->ScriptsArretes()
            && page->settings()->testAttribute(QWebSettings::JavascriptEnabled);
    }

    // `delai`: from the watchdog's last signal to the main thread's return.
    static void Arret(qint64 delai)
    {
        QVector<QPointer<PageVue>> coupables;
        QVector<int> fois;
        for (PageVue* page : Pages()) {
            if (!Candidate(page))
                continue;
            const int n = page->Interrompus();
            if (n > 0) {
                coupables << page;
                fois << n;
            }
        }
        if (coupables.isEmpty()) {
            if (delai > DelaiFinArret)
                return;
            bool dehors = false;
            for (PageVue* page : Pages())
                dehors = dehors || (Candidate(page) && page->acces.reseau);
            for (PageVue* page : Pages()) {
                if (Candidate(page) && (!dehors || page->acces.reseau)) {
                    coupables << page;
                    fois << 1;
                }
            }
        }
        for (int i = 0; i < coupables.size(); ++i) {
            if (coupables.at(i))
                coupables.at(i)->ScriptsStoppes(fois.at(i));
        }
    }
};

namespace {

// The engine-wide set-up, made once before the first page exists: the
// defaults of every page (no script, no plugin, no file or outside access
// from local pages) and the stop of scripts that run too long.
void PreparerMoteur()
{
    static bool prepare = false;
    if (prepare)
        return;
    prepare = true;
    // Read once, when the engine starts with the first page. The engine
    // never asks shouldInterruptJavaScript(): its own watchdog stops the
    // script.
    qputenv("JSC_watchdog", QByteArray::number(DureeScriptMax));
    QInternal::registerCallback(QInternal::EventNotifyCallback, &RetarderMinuteurMoteur);
    QInternal::registerCallback(QInternal::EventNotifyCallback, &BornerRequeteSynchrone);
    qAddPostRoutine(&FinApplication);
    if (QAbstractEventDispatcher* boucle = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())) {
        debutTour.store(Maintenant());
        // A turn of the loop begins with one or the other: aboutToBlock
        // when it may wait for events, awake when it may not (a nested
        // processEvents) or has waited.
        QObject::connect(boucle, &QAbstractEventDispatcher::aboutToBlock, [] { Surveillance::Tour(true); });
        QObject::connect(boucle, &QAbstractEventDispatcher::awake, [] { Surveillance::Tour(false); });
        // Stopped and waited for as the application goes.
        (new Veille(QCoreApplication::instance()))->start(QThread::LowPriority);
    }

    QWebSettings* defaut = QWebSettings::globalSettings();
    defaut->setAttribute(QWebSettings::JavascriptEnabled, false);
    defaut->setAttribute(QWebSettings::PluginsEnabled, false);
    defaut->setAttribute(QWebSettings::JavaEnabled, false);
    defaut->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
    defaut->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    defaut->setAttribute(QWebSettings::DnsPrefetchEnabled, false);
    // Sound and video: none but on the internet window's outside pages,
    // and never from an address that passes by the gate.
    defaut->setAttribute(QWebSettings::MediaEnabled, false);
    GarderMedias();
}

} // namespace

Acces Acces::Fermee()
{
    Acces a;
    a.limites << resDir;
    return a;
}

Acces Acces::Utilisateur()
{
    Acces a = Fermee();
    a.fichiersUtilisateur = true;
    return a;
}

Acces Acces::Livree(const QString& page)
{
    Acces a;
    a.scripts = true;
    a.limites << QFileInfo(page).absolutePath();
    return a;
}

Acces Acces::Image(const QString& page, const QString& image)
{
    Acces a;
    a.scripts = true;
    a.fichiersParScript = true;
    a.limites << page << image;
    return a;
}

Acces Acces::Internet()
{
    Acces a;
    a.scripts = true;
    a.reseau = true;
    a.medias = true;
    return a;
}


// The engine is set up before the page that starts it.
PageVue::PageVue(const Acces& acces_, QObject* parent) : QWebPage((PreparerMoteur(), parent)), acces(acces_)
{
    // In the internet window, scripts follow the page each navigation
    // leads to; they start off.
    settings()->setAttribute(QWebSettings::JavascriptEnabled, acces.scripts && !acces.reseau);
    settings()->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, acces.fichiersParScript);
    if (acces.medias)
        settings()->setUserStyleSheetUrl(FeuilleControlesMedias());
    // The limits are resolved once, not at each image or style sheet the
    // page asks for. One that does not exist stays, empty: it admits
    // nothing, and the page still reads nothing elsewhere.
    for (QString& limite : acces.limites)
        limite = QFileInfo(limite).canonicalFilePath();
    // Resolved once too, not at each page turn.
    ressources = QFileInfo(resDir).canonicalFilePath();
    setNetworkAccessManager(new Reseau(*this));
    // Every link goes to the window that shows the page.
    setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    // The images not shown are counted page by page.
    connect(mainFrame(), &QWebFrame::loadStarted, this, [this] { imagesRetirees = 0; });
    connect(mainFrame(), &QWebFrame::urlChanged, this, [this](const QUrl& url) {
        if (!relance)
            return;
        relance = false;
        settings()->setAttribute(QWebSettings::JavascriptEnabled, acces.scripts && (!acces.reseau || Externe(url)));
    });
    if (acces.scripts) {
        PreparerCadre(mainFrame());
        connect(this, &QWebPage::frameCreated, this, &PageVue::PreparerCadre);
    }
    // The engine's English report on a file that is not well-formed XML,
    // in the page or in a frame of it, said in French.
    connect(mainFrame(), &QWebFrame::loadFinished, this, [this] { TraduireErreurXML(mainFrame()); });
    connect(this, &QWebPage::frameCreated, this, [this](QWebFrame* cadre) {
        connect(cadre, &QWebFrame::loadFinished, this, [cadre] { TraduireErreurXML(cadre); });
    });
    Pages() << this;
}

PageVue::~PageVue()
{
    Pages().removeAll(this);
    OublierDialogues(this);
}

void PageVue::PreparerCadre(QWebFrame* cadre)
{
    const QString script =
        QString::fromLatin1(PreparationCadre).arg(acces.reseau ? QStringLiteral("false") : QStringLiteral("true"));
    connect(cadre, &QWebFrame::javaScriptWindowObjectCleared, this, [this, cadre, script] {
        // A new document in the frame: its count starts again.
        interrompusVus.insert(cadre, 0);
        cadre->evaluateJavaScript(script);
    });
}

int PageVue::Interrompus()
{
    int nouveaux = 0;
    QVector<QWebFrame*> cadres{mainFrame()};
    // The frames gone since are forgotten.
    QHash<QWebFrame*, int> vus;
    vus.swap(interrompusVus);
    while (!cadres.isEmpty()) {
        QWebFrame* cadre = cadres.takeLast();
        for (QWebFrame* enfant : cadre->childFrames())
            cadres << enfant;
        const int n = qBound(0,
                             cadre->evaluateJavaScript(
                                      QStringLiteral("typeof __vm3_arrets === 'function' ? __vm3_arrets() : 0"))
                                 .toInt(),
                             1000);
        const int avant = vus.value(cadre);
        nouveaux += qMax(0, n - avant);
        interrompusVus.insert(cadre, qMax(n, avant));
    }
    return nouveaux;
}

void PageVue::ScriptsStoppes(int fois)
{
    const bool avant = ScriptsArretes();
    arrets += fois;
    if (avant || !ScriptsArretes())
        return;
    settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    emit ScriptsSuspendus();
}

void PageVue::Relancer()
{
    muette = false;
    // The scripts come back with the page that loads next, not before: the
    // page still shown would take up its timers again meanwhile.
    if (ScriptsArretes())
        relance = true;
    arrets = 0;
}

void Relancer(QWebView* vue)
{
    if (auto* page = vue ? qobject_cast<PageVue*>(vue->page()) : nullptr)
        page->Relancer();
}

namespace {

// What the engine writes above a file that is not well-formed XML (in
// English, with libxml2's own words): one French line, with where the
// first error stands.
QString LigneErreurXML(const QString& anglais)
{
    static const QRegularExpression lieu(QStringLiteral("line (\\d+) at column (\\d+)"));
    const QRegularExpressionMatch m = lieu.match(anglais);
    const QString ou = m.hasMatch() ? QStringLiteral(" (erreur à la ligne %1, colonne %2)").arg(m.captured(1), m.captured(2))
                                    : QString();
    return QStringLiteral("Ce fichier n'est pas un document XML bien formé%1 : seul ce qui précède la première erreur "
                          "est affiché.")
        .arg(ou);
}

} // namespace

void PageVue::TraduireErreurXML(QWebFrame* cadre)
{
    if (!cadre)
        return;
    // The engine puts its report first in the document's root element;
    // a document without one, or whose root is an SVG drawing, it puts in
    // a page of its own, the report first in that page's body.
    const auto nommee = [](const QWebElement& e, const char* nom) {
        return e.tagName().compare(QLatin1String(nom), Qt::CaseInsensitive) == 0;
    };
    QWebElement erreur = cadre->documentElement().firstChild();
    for (QWebElement e = erreur; !nommee(erreur, "parsererror") && !e.isNull(); e = e.nextSibling()) {
        if (nommee(e, "body"))
            erreur = e.firstChild();
    }
    if (!nommee(erreur, "parsererror"))
        return;
    const QString anglais = erreur.toPlainText();
    if (!anglais.startsWith(QLatin1String("Ce fichier")))
        erreur.setPlainText(LigneErreurXML(anglais));
}

namespace {

// The dialogs of every page together, in the main thread: the program's
// clock with the time the boxes stood on screen left out, the times by
// that clock of the last ones shown with their pages (a page that goes
// takes its own), and whether one stands.
struct Dialogues {
    QElapsedTimer horloge;
    qint64 tempsBoites = 0;
    QVector<QPair<qint64, const PageVue*>> derniers;
    bool enCours = false;
};

// Never destroyed, as a page may go while the program ends.
Dialogues& LesDialogues()
{
    static auto* d = new Dialogues;
    if (!d->horloge.isValid())
        d->horloge.start();
    return *d;
}

void OublierDialogues(const PageVue* page)
{
    QVector<QPair<qint64, const PageVue*>>& derniers = LesDialogues().derniers;
    derniers.erase(std::remove_if(derniers.begin(), derniers.end(),
                                  [page](const QPair<qint64, const PageVue*>& d) { return d.second == page; }),
                   derniers.end());
}

// The title of a page's box: what it is, and the site that shows it.
QString TitreBoite(const QWebPage& page, const QString& nature)
{
    const QString hote = page.mainFrame()->url().host();
    return hote.isEmpty() ? nature : nature + QStringLiteral(" – ") + hote;
}

// Shows `boite`, made on the heap as a child of the page's view, until the
// user answers, then deletes it; `lire` reads the answer meanwhile. The
// window may close while the box stands (at the end of a desktop session),
// and the box goes with its view: then nothing is read.
void Montrer(QDialog* boite, const std::function<void(int)>& lire)
{
    const QPointer<QDialog> garde(boite);
    const int reponse = boite->exec();
    if (!garde)
        return;
    lire(reponse);
    delete boite;
}

} // namespace

bool PageVue::Dialogue(const std::function<void()>& montrer)
{
    // The pages' timers wait while a box stands; a box over a box is not
    // shown either.
    Dialogues& d = LesDialogues();
    if (muette || d.enCours)
        return false;
    const qint64 debut = d.horloge.elapsed();
    d.derniers.append({debut - d.tempsBoites, this});
    QPointer<PageVue> page(this);
    enDialogue = true;
    d.enCours = true;
    boiteOuverte.store(true);
    montrer();
    boiteOuverte.store(false);
    d.enCours = false;
    d.tempsBoites += d.horloge.elapsed() - debut;
    if (page)
        enDialogue = false;
    // A few within a short time from all the pages together: none of the
    // pages shown now speaks again until the user loads it again.
    constexpr int DialoguesMax = 3;
    constexpr qint64 FenetreDialogues = 10000;
    if (d.derniers.size() >= DialoguesMax
        && d.derniers.last().first - d.derniers.at(d.derniers.size() - DialoguesMax).first <= FenetreDialogues) {
        for (PageVue* p : Pages())
            p->muette = true;
        d.derniers.clear();
    }
    if (d.derniers.size() > DialoguesMax)
        d.derniers.removeFirst();
    return true;
}

void PageVue::javaScriptAlert(QWebFrame*, const QString& message)
{
    Dialogue([&] {
        auto* boite = new QMessageBox(QMessageBox::Information, TitreBoite(*this, QStringLiteral("Message de la page")),
                                      message, QMessageBox::Ok, view());
        boite->setTextFormat(Qt::PlainText);
        Montrer(boite, [](int) {});
    });
}

bool PageVue::javaScriptConfirm(QWebFrame*, const QString& message)
{
    bool oui = false;
    Dialogue([&] {
        auto* boite = new QMessageBox(QMessageBox::Question, TitreBoite(*this, QStringLiteral("Question de la page")),
                                      message, QMessageBox::Yes | QMessageBox::No, view());
        boite->setTextFormat(Qt::PlainText);
        Montrer(boite, [&](int reponse) { oui = reponse == QMessageBox::Yes; });
    });
    return oui;
}

bool PageVue::javaScriptPrompt(QWebFrame*, const QString& message, const QString& defaut, QString* resultat)
{
    bool donne = false;
    Dialogue([&] {
        auto* boite = new QInputDialog(view());
        boite->setWindowTitle(TitreBoite(*this, QStringLiteral("Saisie demandée par la page")));
        // Shown as the page wrote it, never as markup.
        boite->setLabelText(Qt::convertFromPlainText(message));
        boite->setTextValue(defaut);
        Montrer(boite, [&](int reponse) {
            donne = reponse == QDialog::Accepted;
            if (donne && resultat)
                *resultat = boite->textValue();
        });
    });
    return donne;
}

bool PageVue::Admise(const QUrl& url, const QWebFrame* cadre) const
{
    const QString schema = url.scheme();
    if (schema == QLatin1String("data"))
        return true;
    if (schema == QLatin1String("file")) {
        // A file on another machine is the network.
        const QString hote = url.host();
        if (!hote.isEmpty() && hote != QLatin1String("localhost") && !acces.reseau)
            return false;
        return acces.limites.isEmpty() || DansLimites(url.toLocalFile(), acces.limites)
            || (acces.fichiersUtilisateur && cadre && DocumentUtilisateur(cadre));
    }
    return acces.reseau;
}

bool PageVue::DocumentUtilisateur(const QWebFrame* cadre) const
{
    for (const QWebFrame* c = cadre; c; c = c->parentFrame()) {
        const QUrl url = c->url();
        if (url.scheme() == QLatin1String("file"))
            return QFileInfo(url.toLocalFile()).canonicalPath() != ressources;
        // A frame written in its page (about:srcdoc, data:) or still empty
        // belongs to the document that holds it.
        if (!url.isEmpty() && url.scheme() != QLatin1String("about") && url.scheme() != QLatin1String("data"))
            return false;
    }
    // Nothing shown yet: the view's first page, which its window chose.
    return true;
}

bool PageVue::NavigationAdmise(const QUrl& url, const QWebFrame* cadre, NavigationType genre) const
{
    if (Admise(url, cadre))
        return true;
    // Back to a page of the user's, or the same again: it was let in once.
    return acces.fichiersUtilisateur && url.scheme() == QLatin1String("file")
        && (url.host().isEmpty() || url.host() == QLatin1String("localhost"))
        && (genre == NavigationTypeBackOrForward || genre == NavigationTypeReload);
}

void PageVue::ImagesRetirees(const QUrl& url, const PoidsImage& image, int nombre)
{
    if (imagesRetirees == 0)
        premiereImage = image;
    imagesRetirees += nombre;
    const QString raison = RaisonImage(premiereImage, imagesRetirees);
    // Said once the engine is done with the request that brought it.
    QMetaObject::invokeMethod(
        this, [this, url, raison] { emit PageRefusee(url, raison); }, Qt::QueuedConnection);
}

bool PageVue::acceptNavigationRequest(QWebFrame* cadre, const QNetworkRequest& demande, NavigationType genre)
{
    // A click is handed to the window, which decides.
    if (genre == NavigationTypeLinkClicked)
        return QWebPage::acceptNavigationRequest(cadre, demande, genre);
    // A refresh, a frame, a form or a load the window asks for: what the
    // page may not load is not even tried, so no error page takes the
    // view.
    const QUrl url = demande.url();
    if (url.scheme() != QLatin1String("about") && !NavigationAdmise(url, cadre, genre)) {
        emit Refusee(url);
        return false;
    }
    // Weighed before the view gets it: the page, then each of its frames
    // on top of it.
    const bool principale = !cadre || cadre == mainFrame();
    const Mesure mesure = Peser(cadre, url);
    Exces exces = mesure.exces;
    if (exces == Exces::Aucun && !principale && poids + mesure.octets > PoidsPageMax)
        exces = Exces::Poids;
    if (exces == Exces::Aucun && !principale && miseEnPage + mesure.miseEnPage > data::MiseEnPageMax)
        exces = Exces::Elements;
    if (exces != Exces::Aucun) {
        emit Refusee(url);
        emit PageRefusee(url, RaisonRefus(exces, principale));
        return false;
    }
    poids = principale ? mesure.octets : poids + mesure.octets;
    miseEnPage = principale ? mesure.miseEnPage : miseEnPage + mesure.miseEnPage;
    if (acces.reseau && acces.scripts && cadre == mainFrame())
        settings()->setAttribute(QWebSettings::JavascriptEnabled, Externe(url) && !ScriptsArretes() && !relance);
    if (acces.medias && cadre == mainFrame())
        settings()->setAttribute(QWebSettings::MediaEnabled, Externe(url));
    if (url.scheme() == QLatin1String("file")) {
        // Its request comes from the document it replaces.
        navigations.removeAll(url.adjusted(QUrl::RemoveFragment));
        navigations.prepend(url.adjusted(QUrl::RemoveFragment));
        while (navigations.size() > 16)
            navigations.removeLast();
    }
    return QWebPage::acceptNavigationRequest(cadre, demande, genre);
}

Mesure PageVue::Peser(QWebFrame* cadre, const QUrl& url) const
{
    const QString schema = url.scheme();
    if (schema == QLatin1String("data"))
        return MesurerDonnees(url);
    if (schema == QLatin1String("file")) {
        const QString chemin = url.toLocalFile();
        // A page the program composed lies directly in the resources
        // folder: its module text has passed the display filter.
        const QString dossier = QFileInfo(chemin).canonicalPath();
        if (!dossier.isEmpty() && dossier == ressources)
            return Mesure();
        return MesurerFichier(chemin);
    }
    if (url == QUrl(QStringLiteral("about:srcdoc")) && cadre && cadre->parentFrame()) {
        // A frame whose page is written in an attribute of its own element:
        // that attribute alone, so that a page of many such frames is read
        // once, not once a frame, and a light one among them still shows.
        const QUrl parent = cadre->parentFrame()->url();
        return MesurerHTML(cadre->ownerElement().attribute(QStringLiteral("srcdoc")).toUtf8(),
                           parent.isLocalFile() ? QFileInfo(parent.toLocalFile()).absolutePath() : QString());
    }
    return Mesure();
}

bool PageVue::shouldInterruptJavaScript()
{
    return true;
}

bool PageVue::supportsExtension(Extension extension) const
{
    return extension == ErrorPageExtension || QWebPage::supportsExtension(extension);
}

bool PageVue::extension(Extension extension, const ExtensionOption* option, ExtensionReturn* output)
{
    if (extension != ErrorPageExtension || !option || !output)
        return QWebPage::extension(extension, option, output);
    const auto* echec = static_cast<const ErrorPageExtensionOption*>(option);
    auto* page = static_cast<ErrorPageExtensionReturn*>(output);
    const OrigineEchec origine = echec->domain == QtNetwork ? OrigineEchec::Reseau
                                 : echec->domain == Http    ? OrigineEchec::Http
                                                            : OrigineEchec::Moteur;
    page->contentType = QStringLiteral("text/html");
    page->encoding = QStringLiteral("UTF-8");
    page->content = PageEchec(echec->url.toDisplayString(), RaisonEchec(origine, echec->error));
    return true;
}

} // namespace vue
