#pragma once
// The context menu of the program's web views, in French and reduced to
// what works on its pages: a link is opened through the same handler as a
// click (an internal link means nothing to the browser itself), an outside
// address can be copied, a selection copied, the page selected whole.

#include <QPoint>
#include <QUrl>

#include <functional>

class QMenu;
class QWebView;

using OuvertureLien = std::function<void(const QUrl& lien)>;

// The menu for a right click at `position` (in the view's coordinates);
// the caller shows it and deletes it.
QMenu* MenuVue(QWebView* vue, const QPoint& position, const OuvertureLien& ouvrir);
// Replaces the view's own menu with MenuVue.
void InstallerMenuVue(QWebView* vue, const OuvertureLien& ouvrir);
