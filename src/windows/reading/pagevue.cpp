#include "windows/reading/pagevue.h"

#include "windows/reading/core/echec.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimerEvent>
#include <QWebFrame>
#include <QWebSettings>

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

// The answer to a refused request: an access error, given as the engine
// expects any answer, once the request has been handed back.
class ReponseRefusee : public QNetworkReply
{
public:
    ReponseRefusee(QNetworkAccessManager::Operation operation, const QNetworkRequest& demande, QObject* parent)
        : QNetworkReply(parent)
    {
        setOperation(operation);
        setRequest(demande);
        setUrl(demande.url());
        setError(ContentAccessDenied, QStringLiteral("Accès refusé"));
        open(QIODevice::ReadOnly);
        setFinished(true);
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit errorOccurred(ContentAccessDenied);
                emit finished();
            },
            Qt::QueuedConnection);
    }

    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

// Every request of a page, images and style sheets included, passes here:
// what the page may not load never reaches a file or the network.
class Reseau : public QNetworkAccessManager
{
public:
    explicit Reseau(PageVue& page) : QNetworkAccessManager(&page), page(page) {}

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& demande, QIODevice* donnees) override
    {
        if (page.Admise(demande.url()))
            return QNetworkAccessManager::createRequest(operation, demande, donnees);
        emit page.Refusee(demande.url());
        return new ReponseRefusee(operation, demande, this);
    }

private:
    PageVue& page;
};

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
    if (!objet || !evenement || evenement->type() != QEvent::Timer)
        return false;
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()
        || qstrcmp(objet->metaObject()->className(), "WTF::WorkQueue::WorkItemQt") != 0)
        return false;
    const QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance();
    if (!repartiteur)
        return false;
    const int minuteur = static_cast<QTimerEvent*>(evenement)->timerId();
    for (const QAbstractEventDispatcher::TimerInfo& t : repartiteur->registeredTimers(objet)) {
        if (t.timerId == minuteur) {
            QThread::msleep(static_cast<unsigned long>(t.interval / 20 + 2));
            break;
        }
    }
    // Delivered as usual.
    return false;
}

// The longest a script may run at once before it is stopped, in
// milliseconds.
constexpr int DureeScriptMax = 5000;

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

    QWebSettings* defaut = QWebSettings::globalSettings();
    defaut->setAttribute(QWebSettings::JavascriptEnabled, false);
    defaut->setAttribute(QWebSettings::PluginsEnabled, false);
    defaut->setAttribute(QWebSettings::JavaEnabled, false);
    defaut->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
    defaut->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    defaut->setAttribute(QWebSettings::DnsPrefetchEnabled, false);
}

} // namespace

Acces Acces::Fermee()
{
    return Acces();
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
    return a;
}


// The engine is set up before the page that starts it.
PageVue::PageVue(const Acces& acces_, QObject* parent) : QWebPage((PreparerMoteur(), parent)), acces(acces_)
{
    // In the internet window, scripts follow the page each navigation
    // leads to; they start off.
    settings()->setAttribute(QWebSettings::JavascriptEnabled, acces.scripts && !acces.reseau);
    settings()->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, acces.fichiersParScript);
    // The limits are resolved once, not at each image or style sheet the
    // page asks for. One that does not exist stays, empty: it admits
    // nothing, and the page still reads nothing elsewhere.
    for (QString& limite : acces.limites)
        limite = QFileInfo(limite).canonicalFilePath();
    setNetworkAccessManager(new Reseau(*this));
    // Every link goes to the window that shows the page.
    setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
}

bool PageVue::Admise(const QUrl& url) const
{
    const QString schema = url.scheme();
    if (schema == QLatin1String("data"))
        return true;
    if (schema == QLatin1String("file")) {
        // A file on another machine is the network.
        const QString hote = url.host();
        if (!hote.isEmpty() && hote != QLatin1String("localhost") && !acces.reseau)
            return false;
        return acces.limites.isEmpty() || DansLimites(url.toLocalFile(), acces.limites);
    }
    return acces.reseau;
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
    if (url.scheme() != QLatin1String("about") && !Admise(url)) {
        emit Refusee(url);
        return false;
    }
    if (acces.reseau && acces.scripts && cadre == mainFrame())
        settings()->setAttribute(QWebSettings::JavascriptEnabled, Externe(url));
    return QWebPage::acceptNavigationRequest(cadre, demande, genre);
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
