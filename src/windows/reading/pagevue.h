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
//   files. No script, no plugin; local files of the resources folder
//   (images, style sheets of the page) and data: URLs load, nothing else,
//   not even a frame or a refresh that leads elsewhere. A page of the
//   user's own (Utilisateur) also loads the local files it names, wherever
//   they lie: it runs no script and reaches no network, so what it reads
//   cannot leave the machine; a page the program composes from module,
//   book or note text keeps to the resources folder, in any view.
// - Livree, the shipped pages of the "Script" and "A propos" menus: their
//   scripts run, and they read nothing outside their own folder.
// - Image, the generated image-to-base-64 page: its script runs and reads
//   back the one image it encodes; it loads nothing but itself and that
//   image.
// - Internet, the internet window: outside sites with their scripts; a
//   local page shown there runs none. No page reads local files from a
//   script.
//
// Local files are read only when they are regular files (opened without
// waiting, then checked): a FIFO or a device in place of a page, a style
// sheet or an image would hold the program for good. Images are weighed
// before the view gets them (windows/reading/core/images.h): one that would
// take the view minutes and gigabytes is not shown, and the window says so.
// Sound and video play only in the internet window, on outside pages, from
// addresses that pass the same gate as the rest (windows/reading/medias.h).
//
// A script that runs too long, in any view, is stopped after a few seconds
// instead of freezing the program; a page whose scripts had to be stopped
// twice runs none until the user loads it again (ScriptsSuspendus). Once
// the pages together have shown three dialogs (alert, confirm, prompt)
// within ten seconds, none of them shows any more until the user loads it
// again: alert returns at once, confirm answers no, prompt gives nothing;
// only one box stands at a time, and the time a box stands is left out of
// those ten seconds and of every script's time. Views that keep the
// network out also keep out WebSockets and workers, which the engine opens
// without the page's network manager.

#include "windows/reading/core/images.h"
#include "windows/reading/core/poids.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <QWebPage>

#include <functional>

class QWebView;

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
    // A page of the user's (any document the program did not compose) also
    // loads the local files it names outside the limits.
    bool fichiersUtilisateur = false;
    // Outside pages play sound and video (from addresses the gate admits).
    bool medias = false;

    // No script, local files of the resources folder only.
    static Acces Fermee();
    // The user's pages: as Fermee, and a page of the user's also reads the
    // local files it names.
    static Acces Utilisateur();
    // `page`: the shipped page shown, whose folder it may read.
    static Acces Livree(const QString& page);
    // `page`: the generated page; `image`: the image it encodes.
    static Acces Image(const QString& page, const QString& image);
    static Acces Internet();
};

class Surveillance;
class Reseau;

class PageVue : public QWebPage
{
    Q_OBJECT
public:
    explicit PageVue(const Acces& acces, QObject* parent = nullptr);

    ~PageVue() override;

    // Whether a request for `url` goes through, from the document shown in
    // `cadre` (none: as from a page the program composed).
    bool Admise(const QUrl& url, const QWebFrame* cadre = nullptr) const;

    // The user loads a page in the view (a reload, an address, a link,
    // back or forward): the dialogs and scripts that the page lost come
    // back.
    void Relancer();
    // Whether the page's scripts were stopped twice and stay off.
    bool ScriptsArretes() const { return arrets >= 2; }
    // Whether the page's dialogs are answered without being shown.
    bool DialoguesMuets() const { return muette; }

signals:
    // A request or a navigation that was refused, as it was asked.
    void Refusee(const QUrl& url);
    // The engine stopped the page's scripts a second time: they run no
    // more until Relancer.
    void ScriptsSuspendus();
    // The page, or a frame of it, was not loaded for what it weighs
    // (windows/reading/core/poids.h), or images of it were not shown
    // (windows/reading/core/images.h); `raison` says so in French.
    void PageRefusee(const QUrl& url, const QString& raison);

protected:
    bool acceptNavigationRequest(QWebFrame* cadre, const QNetworkRequest& demande, NavigationType genre) override;
    // Stopped without asking the user, in a build of the engine that asks.
    bool shouldInterruptJavaScript() override;
    // A page that fails to load is replaced by a French page that names
    // its address and what went wrong (windows/reading/core/echec.h).
    bool supportsExtension(Extension extension) const override;
    bool extension(Extension extension, const ExtensionOption* option, ExtensionReturn* output) override;
    void javaScriptAlert(QWebFrame* cadre, const QString& message) override;
    bool javaScriptConfirm(QWebFrame* cadre, const QString& message) override;
    bool javaScriptPrompt(QWebFrame* cadre, const QString& message, const QString& defaut, QString* resultat) override;

private:
    friend class Surveillance;
    friend class Reseau;

    // Whether a dialog may be shown now; `montrer` shows it, and the time
    // it stood on screen is no page's.
    bool Dialogue(const std::function<void()>& montrer);
    // The engine stopped `fois` scripts of the page.
    void ScriptsStoppes(int fois);
    // Each frame's window object, before any script of the page sees it.
    void PreparerCadre(QWebFrame* cadre);
    // The engine's English line above a file that is not well-formed XML,
    // in French.
    static void TraduireErreurXML(QWebFrame* cadre);
    // What the document that `url` brings into `cadre` weighs.
    Mesure Peser(QWebFrame* cadre, const QUrl& url) const;
    // How many of the page's timer callbacks the engine stopped since the
    // last call, as the frames count them (an entry whose end never came).
    int Interrompus();
    // Whether the document shown in `cadre` (for a frame still empty, the
    // one that holds it) is the user's rather than one the program
    // composed, which lies directly in the resources folder.
    bool DocumentUtilisateur(const QWebFrame* cadre) const;
    // Whether a navigation of `genre` to `url` in `cadre` may load.
    bool NavigationAdmise(const QUrl& url, const QWebFrame* cadre, NavigationType genre) const;
    // `nombre` images of the page, the first weighing `image`, not shown:
    // the window says so.
    void ImagesRetirees(const QUrl& url, const PoidsImage& image, int nombre);

    // Its limits resolved, links and all, and the resources folder, where
    // the composed pages lie.
    Acces acces;
    QString ressources;
    // What the documents of its frames weigh together, in bytes and to
    // lay out.
    qint64 poids = 0;
    // The local documents last let in by a navigation (their requests come
    // from the frame's previous document), and the images of the page
    // being loaded that were not shown.
    QList<QUrl> navigations;
    int imagesRetirees = 0;
    PoidsImage premiereImage;
    qint64 miseEnPage = 0;
    // Dialogs: whether it shows no more, whether one of its own is on
    // screen.
    bool muette = false;
    bool enDialogue = false;
    // Scripts: how many the engine stopped (from the second, they stay
    // off), how many of each frame's stopped entries are counted already,
    // whether they come back with the next page.
    int arrets = 0;
    QHash<QWebFrame*, int> interrompusVus;
    bool relance = false;
};

// Relancer on the page of `vue` when it is a PageVue.
void Relancer(QWebView* vue);

} // namespace vue
