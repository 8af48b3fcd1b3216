#pragma once
// What the pages of the program's web views may do. Modules, library books
// and HTML files come from outside (downloaded, shared, received in a
// desktop): the pages made of them, and the user's own pages, run no script
// and load nothing but local files, so that a page can neither read a file
// and send it away nor freeze the program. Every view of a reading window
// shows its pages in a PageVue (FenLecture::AjouterVue); the few views that
// need more say so with their Acces:
//
// - Fermee, every other view: module text, the composed pages, the user's
//   files. No script, no plugin; local files (images, style sheets of the
//   page) and data: URLs load, nothing else, not even a frame or a refresh
//   that leads elsewhere.
// - Livree, the shipped pages of the "Script" and "A propos" menus: their
//   scripts run, and they read nothing outside their own folder.
// - Image, the generated image-to-base-64 page: its script runs and reads
//   back the one image it encodes; it loads nothing but itself and that
//   image.
// - Internet, the internet window: outside sites with their scripts; a
//   local page shown there runs none. No page reads local files from a
//   script.
//
// A script that runs too long, in any view, is stopped after a few seconds
// instead of freezing the program.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebPage>

namespace vue {

struct Acces {
    // The pages' own scripts run (in the internet window: those of outside
    // pages only).
    bool scripts = false;
    // Outside addresses load; without it only file: and data: URLs do.
    bool reseau = false;
    // A script may read what the page loaded from local files (draw a
    // local image on a canvas and read it back).
    bool fichiersParScript = false;
    // When not empty, the only local files that load: these files and what
    // lies below these folders.
    QStringList limites;

    static Acces Fermee();
    // `page`: the shipped page shown, whose folder it may read.
    static Acces Livree(const QString& page);
    // `page`: the generated page; `image`: the image it encodes.
    static Acces Image(const QString& page, const QString& image);
    static Acces Internet();
};

class PageVue : public QWebPage
{
    Q_OBJECT
public:
    explicit PageVue(const Acces& acces, QObject* parent = nullptr);

    // Whether a request for `url` goes through.
    bool Admise(const QUrl& url) const;

signals:
    // A request or a navigation that was refused, as it was asked.
    void Refusee(const QUrl& url);

protected:
    bool acceptNavigationRequest(QWebFrame* cadre, const QNetworkRequest& demande, NavigationType genre) override;
    // Stopped without asking the user, in a build of the engine that asks.
    bool shouldInterruptJavaScript() override;
    // A page that fails to load is replaced by a French page that names
    // its address and what went wrong (windows/reading/core/echec.h).
    bool supportsExtension(Extension extension) const override;
    bool extension(Extension extension, const ExtensionOption* option, ExtensionReturn* output) override;

private:
    // Its limits resolved, links and all.
    Acces acces;
};

} // namespace vue
