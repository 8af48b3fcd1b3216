// The whole program on the sample modules of the bundle: every enabled
// entry of every menu and every button of the tool bar triggered once, the
// dialogs answered as a hurried user would (the message read, the file
// dialog cancelled, a selection dialog shown with its defaults), then the
// program closed and started again on what it left.

#include "dossiers_test.h"

#include "app/demarrage.h"
#include "app/preferences.h"
#include "app/ui/boites.h"
#include "app/ui/fenprincipale.h"
#include "desktop/registres.h"
#include "desktop/restauration.h"
#include "desktop/ui/fenetres.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The modules are read in place; the pages and images are copied, since
// the program writes the sized copies of its pages beside them.
const char* const modulesLus[] = {"bibles", "commentaires", "dictionnaires", "livres"};
const char* const dossiersCopies[] = {"html", "images", "scripts"};

bool CopierDossier(const QString& source, const QString& cible)
{
    bool fait = QDir().mkpath(cible);
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString vers = cible + QLatin1Char('/') + QDir(source).relativeFilePath(chemin);
        fait = QDir().mkpath(QFileInfo(vers).absolutePath()) && QFile::copy(chemin, vers) && fait;
    }
    return fait;
}

// Presses the "Afficher" button of a dialog, when it has one: the window
// it proposes opens with the dialog's defaults.
void Afficher(QWidget* dialogue)
{
    for (QPushButton* b : dialogue->findChildren<QPushButton*>()) {
        if (b->text() == QLatin1String("Afficher") && b->isEnabled() && b->isVisible()) {
            b->click();
            return;
        }
    }
}

// Answers every modal box or dialog as soon as it runs its own loop: a
// message is read and closed, a question answered by its escape button (no,
// cancel), a file dialog cancelled.
class Repondeur : public QObject
{
public:
    Repondeur()
    {
        minuterie.setInterval(20);
        connect(&minuterie, &QTimer::timeout, this, [this] { Repondre(); });
        minuterie.start();
    }
    void Effacer()
    {
        messages.clear();
        fichiers = 0;
        autres.clear();
    }

    QStringList messages;
    int fichiers = 0;
    QStringList autres;

private:
    void Repondre()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialogue = qobject_cast<QFileDialog*>(modal)) {
            ++fichiers;
            dialogue->reject();
        } else if (auto* boite = qobject_cast<QMessageBox*>(modal)) {
            messages << boite->text();
            if (QAbstractButton* echap = boite->escapeButton())
                echap->click();
            else
                boite->reject();
        } else {
            // A dialog of the program: shown with its defaults, then closed
            // (its own button has usually closed it already).
            // Pressed once this slot has returned: a timer is not run again
            // while its slot runs, and the button may open a box of its own.
            if (enCours.contains(modal))
                return;
            enCours << modal;
            autres << QString::fromLatin1(modal->metaObject()->className());
            QPointer<QWidget> garde(modal);
            QTimer::singleShot(0, this, [garde] {
                if (garde)
                    Afficher(garde);
                if (garde && garde->isVisible()) {
                    if (auto* dialogue = qobject_cast<QDialog*>(garde.data()))
                        dialogue->reject();
                    else
                        garde->close();
                }
            });
        }
    }

    QTimer minuterie;
    QList<QPointer<QWidget>> enCours;
};

// Every action of a menu and of its submenus, each once, in menu order.
void ActionsMenu(QMenu* menu, QList<QAction*>& actions)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            ActionsMenu(a->menu(), actions);
        else if (!a->isSeparator() && !actions.contains(a))
            actions << a;
    }
}

// The entries of the menus of the main window: those of the Style and
// Fenêtres menus (`differees`) or those of the others.
QList<QAction*> EntreesMenus(FenPrincipale* principale, bool differees)
{
    QList<QAction*> actions;
    for (QAction* m : principale->menuBar()->actions()) {
        const bool differe = m->text() == QStringLiteral("Style") || m->text() == QStringLiteral("Fenêtres");
        if (m->menu() && differe == differees)
            ActionsMenu(m->menu(), actions);
    }
    return actions;
}

QString Chemin(QAction* action)
{
    QStringList parties{action->text()};
    for (QWidget* w : action->associatedWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QMenu* m = menu; m; m = qobject_cast<QMenu*>(m->menuAction()->associatedWidgets().value(0))) {
                if (m->title().isEmpty())
                    break;
                parties.prepend(m->title());
            }
            break;
        }
        if (qobject_cast<QToolBar*>(w)) {
            parties.prepend(QStringLiteral("barre d'outils"));
            break;
        }
    }
    return parties.join(QStringLiteral(" > "));
}

QList<QMdiSubWindow*> SousFenetres()
{
    return zoneCentrale ? zoneCentrale->subWindowList(QMdiArea::CreationOrder) : QList<QMdiSubWindow*>();
}

// The top-level windows the user sees besides the main window.
QList<QPointer<QWidget>> Volantes()
{
    QList<QPointer<QWidget>> liste;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != mainwindow && w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip
            && w->windowType() != Qt::Popup)
            liste << w;
    }
    return liste;
}

// The kinds of the area's windows, sorted: the start reopens them in the
// order of their record files' names, not in the order they were opened.
QStringList Genres()
{
    QStringList genres;
    for (QMdiSubWindow* s : SousFenetres())
        genres << QString::fromLatin1(s->widget()->metaObject()->className());
    genres.sort();
    return genres;
}

// The first kinds in which two lists differ, for the failure message.
QString Difference(const QStringList& attendus, const QStringList& obtenus)
{
    int i = 0;
    while (i < attendus.size() && i < obtenus.size() && attendus.at(i) == obtenus.at(i))
        ++i;
    return QStringLiteral("window %1: expected %2, got %3")
        .arg(i)
        .arg(attendus.mid(i, 3).join(QLatin1Char(' ')), obtenus.mid(i, 3).join(QLatin1Char(' ')));
}

// Starts the program as its main() does, on the folders already set.
std::unique_ptr<FenPrincipale> Demarrer()
{
    LirePreferences();
    data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
    auto principale = std::make_unique<FenPrincipale>(nullptr);
    mainwindow = principale.get();
    principale->show();
    bureau::InitialiserFenetres();
    bureau::InscrireGenresFenetres();
    bureau::RestaurerBureau();
    return principale;
}

void Detruire()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestParcours : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void toutesLesEntrees();
    void cleanupTestCase();

private:
    // Triggers each enabled action once; the entries that showed nothing
    // are added to `sansEffet`, by their menu path.
    void Parcourir(FenPrincipale* principale, const QList<QAction*>& actions, QStringList& sansEffet);
    // Closes the program as its user would; false when the close is refused.
    bool Fermer(std::unique_ptr<FenPrincipale>& principale);

    QTemporaryDir racine;
    Repondeur* repondeur = nullptr;
    int declenchees = 0;
};

void TestParcours::initTestCase()
{
    QVERIFY(racine.isValid());
    ReinitialiserGlobales();
    QVERIFY(PreparerDossiers(racine.path()));
    const QString bundle = QStringLiteral(BUNDLE_RES_DIR);
    for (const char* d : modulesLus) {
        if (QFileInfo::exists(bundle + QLatin1Char('/') + QLatin1String(d)))
            QVERIFY(QFile::link(bundle + QLatin1Char('/') + QLatin1String(d), resDir + QLatin1Char('/') + QLatin1String(d)));
    }
    for (const char* d : dossiersCopies)
        QVERIFY(CopierDossier(bundle + QLatin1Char('/') + QLatin1String(d), resDir + QLatin1Char('/') + QLatin1String(d)));
    largeur_ecran = 1366;
    hauteur_ecran = 768;
    CompleterGeometrie();
    InstallerBoitesMessages();
    repondeur = new Repondeur;
}

void TestParcours::Parcourir(FenPrincipale* principale, const QList<QAction*>& actions, QStringList& sansEffet)
{
    const QList<QAction*> fermerTout = principale->Actions(QStringLiteral("FermerFenetres"));
    const QList<QAction*> fermerAutres = principale->Actions(QStringLiteral("FermerFenetresSaufActive"));
    for (QAction* action : actions) {
        if (!action->isEnabled())
            continue;
        const QString nom = Chemin(action);
        // Printed first, so that a crash or a hang names its entry.
        qInfo().noquote() << "entrée:" << nom;
        repondeur->Effacer();
        const int avant = SousFenetres().size();
        const QList<QPointer<QWidget>> volantesAvant = Volantes();
        action->trigger();
        ++declenchees;
        QTest::qWait(30);

        // A dialog shown with its defaults: "Afficher" opens what it
        // proposes; any other window is closed again.
        QStringList ouvertes;
        for (const QPointer<QWidget>& w : Volantes()) {
            if (volantesAvant.contains(w))
                continue;
            ouvertes << QString::fromLatin1(w->metaObject()->className());
            Afficher(w);
            if (w)
                w->close();
        }
        Detruire();
        const int apres = SousFenetres().size();
        bool effet = apres != avant || !ouvertes.isEmpty() || !repondeur->messages.isEmpty()
                     || repondeur->fichiers > 0 || !repondeur->autres.isEmpty();
        // A choice (a theme, a version, an arrangement) is its checked
        // entry; the closing commands are what they leave open.
        if (action->isCheckable())
            effet = effet || action->isChecked();
        if (fermerTout.contains(action))
            effet = apres == 0;
        if (fermerAutres.contains(action))
            effet = apres <= 1;
        qInfo().noquote() << "  fenêtres" << avant << "->" << apres << "ouvertes" << ouvertes
                          << "messages" << repondeur->messages << "fichiers" << repondeur->fichiers
                          << "autres" << repondeur->autres;
        if (!effet)
            sansEffet << nom;
    }
}

bool TestParcours::Fermer(std::unique_ptr<FenPrincipale>& principale)
{
    const bool ferme = principale->close();
    Detruire();
    principale.reset();
    zoneCentrale = nullptr;
    mainwindow = nullptr;
    return ferme;
}

void TestParcours::toutesLesEntrees()
{
    std::unique_ptr<FenPrincipale> principale = Demarrer();
    QVERIFY(principale->CommandesInconnues().isEmpty());

    // The tool bar, then the menus in their order; the Style and Fenêtres
    // menus come last, on the next start, so that the windows that the
    // walk opened are there to save, to redraw and to close.
    QList<QAction*> actions;
    for (QToolBar* barre : principale->findChildren<QToolBar*>()) {
        for (QAction* a : barre->actions()) {
            if (!a->isSeparator() && !a->menu() && !qobject_cast<QWidgetAction*>(a))
                actions << a;
        }
    }
    QCOMPARE(actions.size(), 21);
    actions << EntreesMenus(principale.get(), false);
    QVERIFY(actions.size() > 100);

    QStringList sansEffet;
    Parcourir(principale.get(), actions, sansEffet);
    QVERIFY(Volantes().isEmpty());

    // What the walk left open comes back at the next start, but for the
    // list of the references typed during the run, which keeps no record.
    for (QMdiSubWindow* s : SousFenetres()) {
        if (s->windowTitle() == QStringLiteral("Liste des références saisies"))
            s->close();
    }
    Detruire();
    const QStringList avantFermeture = Genres();
    QVERIFY(avantFermeture.size() > 20);
    QVERIFY(Fermer(principale));
    QVERIFY(QFile::exists(vm3Dir + QStringLiteral("/prefs.xml")));
    // The pages and style sheets of the run are gone with it.
    QCOMPARE(QDir(resDir).entryList({QStringLiteral("*.html"), QStringLiteral("*.css")}, QDir::Files), QStringList());

    const QString bin = appDir;
    ReinitialiserGlobales();
    InitialiserDossiers(bin);
    principale = Demarrer();
    QVERIFY2(Genres() == avantFermeture, qPrintable(Difference(avantFermeture, Genres())));

    // The Fenêtres menu over those windows: the arrangements and the
    // desktop commands (their file dialogs cancelled), "all but the active
    // one"; the styles over the window left; then "all".
    QList<QAction*> differees = EntreesMenus(principale.get(), true);
    QCOMPARE(differees.size(), 17 + 20 + 12 + 9);
    auto dans = [&](const char* commande, QAction* a) {
        return principale->Actions(QLatin1String(commande)).contains(a);
    };
    auto rang = [&](QAction* a) {
        if (dans("FermerFenetres", a))
            return 3;
        if (dans("SelectionTheme", a) || dans("SelectionPolice", a) || dans("SelectionTaille", a))
            return 2;
        return dans("FermerFenetresSaufActive", a) ? 1 : 0;
    };
    std::stable_sort(differees.begin(), differees.end(), [&](QAction* x, QAction* y) { return rang(x) < rang(y); });
    Parcourir(principale.get(), differees, sansEffet);
    QVERIFY(declenchees > 130);
    QVERIFY2(sansEffet.isEmpty(), qPrintable(QStringLiteral("sans effet :\n") + sansEffet.join(QLatin1Char('\n'))));
    QVERIFY(SousFenetres().isEmpty());
    QVERIFY(Fermer(principale));
}

void TestParcours::cleanupTestCase()
{
    for (const QPointer<QWidget>& w : Volantes())
        delete w.data();
    delete repondeur;
}

QTEST_MAIN(TestParcours)
#include "tst_parcours.moc"
