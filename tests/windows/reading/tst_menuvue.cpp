// The web views' context menu: French, reduced to what works, and a link
// opened from it goes through the link handler, never loaded as a file.

#include "windows/reading/environnement.h"
#include "windows/reading/dialcommentaires.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/menuvue.h"
#include "windows/reference/fenwebimprimer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

QStringList Textes(const QMenu* menu)
{
    QStringList textes;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            textes << a->text();
    }
    return textes;
}

QAction* Action(const QMenu* menu, const QString& texte)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == texte)
            return a;
    }
    return nullptr;
}

// The centre of the first element `selecteur` names, once the page shows it.
QPoint Centre(QWebView* vue, const QString& selecteur)
{
    QWebElement e;
    if (!QTest::qWaitFor([&] {
            e = vue->page()->mainFrame()->findFirstElement(selecteur);
            return !e.isNull() && !e.geometry().isEmpty();
        }))
        return QPoint(-1, -1);
    return e.geometry().center() - vue->page()->mainFrame()->scrollPosition();
}

} // namespace

class TestMenuVue : public QObject
{
    Q_OBJECT

private slots:
    void lienInterneOuvertParLeGestionnaire()
    {
        Environnement env;
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        QWebView* vue = fenetre->Vue();
        QCOMPARE(vue->contextMenuPolicy(), Qt::CustomContextMenu);
        vue->resize(800, 600);
        const QPoint p = Centre(vue, "a[href^=\"n*\"]");
        QVERIFY(p.x() >= 0);
        QList<QUrl> ouverts;
        std::unique_ptr<QMenu> menu(MenuVue(vue, p, [&](const QUrl& u) { ouverts << u; }));
        QCOMPARE(Textes(menu.get()), (QStringList{"Ouvrir le lien", QString::fromUtf8("Tout sélectionner")}));
        const QUrl avant = vue->url();
        Action(menu.get(), "Ouvrir le lien")->trigger();
        QCOMPARE(ouverts.size(), 1);
        // The link as a click hands it on: resolved against the page.
        QVERIFY(ouverts.first().fileName().startsWith("n*"));
        // Through the window's own handler: the verse popup, and the page stays.
        fenetre->Lien(ouverts.first());
        QCOMPARE(env.Fenetres<DialCommentaires>().size(), 1);
        QCOMPARE(vue->url(), avant);
    }

    void adresseExterneEtSelection()
    {
        Environnement env;
        QVERIFY(Ecrire(env.Res() + "/essai.html",
                       "<html><body><p><a href=\"https://example.org/page\">dehors</a> et du texte</p></body></html>"));
        auto* fenetre = new FenWebImprimer("essai.html", 1);
        fenetre->resize(800, 600);
        fenetre->show();
        QWebView* vue = fenetre->Vue();
        const QPoint p = Centre(vue, "a");
        QVERIFY(p.x() >= 0);
        std::unique_ptr<QMenu> menu(MenuVue(vue, p, [](const QUrl&) {}));
        QCOMPARE(Textes(menu.get()), (QStringList{"Ouvrir le lien", "Copier l'adresse du lien",
                                                  QString::fromUtf8("Tout sélectionner")}));
        Action(menu.get(), "Copier l'adresse du lien")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("https://example.org/page"));

        // Off the link: no link entry; once something is selected, "Copier".
        std::unique_ptr<QMenu> ailleurs(MenuVue(vue, QPoint(700, 500), [](const QUrl&) {}));
        QCOMPARE(Textes(ailleurs.get()), QStringList{QString::fromUtf8("Tout sélectionner")});
        Action(ailleurs.get(), QString::fromUtf8("Tout sélectionner"))->trigger();
        QVERIFY(!vue->selectedText().isEmpty());
        std::unique_ptr<QMenu> selection(MenuVue(vue, QPoint(700, 500), [](const QUrl&) {}));
        QCOMPARE(Textes(selection.get()), (QStringList{"Copier", QString::fromUtf8("Tout sélectionner")}));
        Action(selection.get(), "Copier")->trigger();
        QVERIFY(QApplication::clipboard()->text().contains("du texte"));
    }
};

QTEST_MAIN(TestMenuVue)
#include "tst_menuvue.moc"
