/*
 * Builds a French context menu for a web view from a hit test at the clicked point, and installs
 * it in place of the view's own. A link adds an action that opens it through the caller's handler.
 * Only http and https links also offer to copy their address. Copy appears only with a selection,
 * and select-all is always there.
 */
#include "windows/reading/menuvue.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QWebFrame>
#include <QWebHitTestResult>
#include <QWebPage>
#include <QWebView>

QMenu* MenuVue(QWebView* vue, const QPoint& position, const OuvertureLien& ouvrir)
{
    // The menu is a child of the view, so it is destroyed with the view even if nobody deletes it.
    auto* menu = new QMenu(vue);
    const QWebHitTestResult cible = vue->page()->mainFrame()->hitTestContent(position);
    const QUrl lien = cible.linkUrl();
    if (!lien.isEmpty()) {
        QObject::connect(menu->addAction(QStringLiteral("Ouvrir le lien")), &QAction::triggered, vue,
                         [ouvrir, lien] { ouvrir(lien); });
        const QString schema = lien.scheme();
        if (schema == QLatin1String("http") || schema == QLatin1String("https"))
            QObject::connect(menu->addAction(QStringLiteral("Copier l'adresse du lien")), &QAction::triggered, vue,
                             [lien] { QApplication::clipboard()->setText(lien.toString()); });
        menu->addSeparator();
    }
    if (!vue->selectedText().isEmpty())
        QObject::connect(menu->addAction(QStringLiteral("Copier")), &QAction::triggered, vue,
                         [vue] { vue->triggerPageAction(QWebPage::Copy); });
    QObject::connect(menu->addAction(QStringLiteral("Tout sélectionner")), &QAction::triggered, vue,
                     [vue] { vue->triggerPageAction(QWebPage::SelectAll); });
    return menu;
}

void InstallerMenuVue(QWebView* vue, const OuvertureLien& ouvrir)
{
    vue->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(vue, &QWidget::customContextMenuRequested, vue, [vue, ouvrir](const QPoint& position) {
        QMenu* menu = MenuVue(vue, position, ouvrir);
        // exec blocks until an action is chosen or the menu is dismissed. The position is
        // converted from view coordinates to screen coordinates first.
        menu->exec(vue->mapToGlobal(position));
        menu->deleteLater();
    });
}
