#pragma once
// What the user waits for when a reading window opens, as the window
// benchmarks time it: from the opener's call to the page loaded, the
// events it posted handled (the title, the window list), then the view
// painted, which lays the page out at the view's size if that is not done
// yet.

#include "app/ui/fenprincipale.h"
#include "windows/reading/fenlecture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <functional>

// Opens a window through `ouvrir`, waits until its page is shown and closes
// every window afterwards. The milliseconds, -1 on failure: nothing opened,
// no page after `limite` seconds, or a page without `texte` when one is
// given (an empty page is no page).
inline double OuvertureAffichee(const std::function<FenLecture*()>& ouvrir, const QString& texte = QString(),
                                int limite = 600)
{
    QElapsedTimer chrono;
    chrono.start();
    FenLecture* fenetre = ouvrir();
    if (!fenetre || !fenetre->Vue())
        return -1;
    QWebView* vue = fenetre->Vue();
    QEventLoop boucle;
    bool charge = false;
    QObject::connect(vue, &QWebView::loadFinished, &boucle, [&](bool ok) {
        charge = ok;
        boucle.quit();
    });
    QTimer::singleShot(limite * 1000, &boucle, &QEventLoop::quit);
    boucle.exec();
    QCoreApplication::processEvents();
    vue->page()->mainFrame()->contentsSize();
    vue->grab();
    const double ms = double(chrono.nsecsElapsed()) / 1e6;
    charge = charge && (texte.isEmpty() || vue->page()->mainFrame()->toPlainText().contains(texte));
    for (QMdiSubWindow* s : zoneCentrale->subWindowList())
        s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return charge ? ms : -1;
}
