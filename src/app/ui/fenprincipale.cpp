#include "app/ui/fenprincipale.h"

#include "app/demarrage.h"
#include "app/preferences.h"
#include "app/ui/lancement.h"
#include "desktop/absences.h"
#include "desktop/arrangement.h"
#include "desktop/chargements.h"
#include "desktop/registres.h"
#include "desktop/ui/fenetres.h"
#include "model/catalogues.h"
#include "notes/ui/fennote.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/commandes.h"
#include "tools/ui/police.h"
#include "windows/reference/pageslivrees.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {

// The reason given by the first disabled entry of a menu that says one.
QString PremiereRaison(const QMenu* menu)
{
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator() && !a->isEnabled() && !a->statusTip().isEmpty())
            return a->statusTip();
    }
    return QString();
}

// The toolkit hides a window of the area and shows it again when it
// changes its state: maximized or restored, and when it hands its being
// maximized to the window that becomes active (Ctrl+Tab, the list of
// windows, a window opened or closed). Hidden, the window passes the
// keyboard from its control to the next one of its tab order (from a
// dictionary's entry line to the back button), and then keeps that one for
// when it is active again: a window come back to among maximized windows
// had the keyboard on a button, and the name typed went nowhere. The
// control that had the keyboard takes it again as the window shows, so
// that the window keeps it, as a window that is not maximized does.
class ClavierApresMasque : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        auto* fenetre = static_cast<QWidget*>(objet);
        QWidget* focus = QApplication::focusWidget();
        if (evenement->type() == QEvent::Hide) {
            controle = fenetre->isAncestorOf(focus) ? focus : nullptr;
        } else if (evenement->type() == QEvent::Show) {
            // Only the keyboard that the hiding moved on inside the window.
            if (controle && focus != controle && fenetre->isAncestorOf(focus) && fenetre->isAncestorOf(controle)
                && controle->isVisibleTo(fenetre) && controle->isEnabled())
                controle->setFocus(Qt::OtherFocusReason);
            controle = nullptr;
        }
        return false;
    }

private:
    QPointer<QWidget> controle;
};

} // namespace

FenPrincipale* mainwindow = nullptr;
QMdiArea* zoneCentrale = nullptr;
bool selection_fenetre = true;

FenPrincipale::FenPrincipale(QWidget* parent)
    : QMainWindow(parent)
{
    if (largeur_ecran > 0 && hauteur_ecran > 0) {
        setMinimumSize(largeur_ecran / 3, hauteur_ecran / 3 - 46);
        setMaximumSize(largeur_ecran, hauteur_ecran - 46);
    }
    setWindowIcon(QIcon(resDir + QStringLiteral("/images/app.png")));
    setWindowTitle(QStringLiteral("Verbarium 3 (1.43)"));

    zoneCentrale = new QMdiArea;
    zoneCentrale->setBackground(QBrush(QColor(80, 80, 80)));
    setCentralWidget(zoneCentrale);

    ConstruireStyle();
    ConstruireFenetres();
    ConstruireBible();
    ConstruireVersion();
    ConstruireTestaments();
    ConstruireCommentaires();
    ConstruireDictionnaires();
    ConstruireLivre();
    ConstruireScript();
    ConstruireOutil();
    ConstruireWeb();
    ConstruireAPropos();
    ConstruireBarreOutils();
    // What is installed is known now: the Version menu has brought the
    // current version to an installed one, the other presets follow.
    RamenerSelectionsInstallees();

    ConnecterCommandes();
    UpdateBureaux();
    connect(listeFenetres, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FenPrincipale::SelectionFenetre);
    connect(zoneCentrale, &QMdiArea::subWindowActivated, this, &FenPrincipale::SelectionSousFenetre);
    // Ctrl+F4 closes the active window, the key readers know from other
    // programs of many windows; the toolkit binds it on Windows alone, and
    // Ctrl+W everywhere.
    auto* fermer = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    connect(fermer, &QShortcut::activated, zoneCentrale, &QMdiArea::closeActiveSubWindow);
    // Whatever closes the last window (the Fenêtres menu, the tool bar,
    // its button, Ctrl+W or Ctrl+F4), its subwindow leaves the area's
    // viewport.
    zoneCentrale->viewport()->installEventFilter(this);
    ligneReference->installEventFilter(this);
    liste_ref.clear();
    MettreAJourDisponibilites();

    // The frame's position and the client size were stored at the last
    // exit. Given before the window first shows, a position is the frame's
    // and the window manager puts the frame there; given after, it would be
    // the client area's, taken before the frame is known, and the window
    // would move by its title bar at each start.
    resize(largeur_fenetre, hauteur_fenetre);
    if (QWindow* natif = windowHandle())
        natif->setFramePosition(QPoint(x_fenetre, y_fenetre));
    else
        move(x_fenetre, y_fenetre);
    show();
    Installer(this);
}

void FenPrincipale::GarderCadreSurEcran()
{
    RamenerCadreSurEcran();
    // A window manager frames the window when it first shows it.
    if (QWindow* natif = windowHandle())
        natif->installEventFilter(this);
}

bool FenPrincipale::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::ChildRemoved && zoneCentrale && objet == zoneCentrale->viewport()) {
        // Once the close is over: a desktop being restored opens its
        // windows meanwhile.
        QTimer::singleShot(0, this, &FenPrincipale::RendreClavierSiZoneVide);
        return QMainWindow::eventFilter(objet, evenement);
    }
    if (evenement->type() == QEvent::ShortcutOverride && objet == ligneReference
        && RaccourciCommande(static_cast<QKeyEvent*>(evenement))) {
        // The field would take Ctrl+Shift+Z as its own redo: the command
        // of the menus wins.
        evenement->ignore();
        return true;
    }
    QWindow* natif = windowHandle();
    if (natif && objet == natif && evenement->type() == QEvent::Expose && natif->isExposed()) {
        natif->removeEventFilter(this);
        RamenerCadreSurEcran();
    }
    return QMainWindow::eventFilter(objet, evenement);
}

void FenPrincipale::RamenerCadreSurEcran()
{
    QWindow* natif = windowHandle();
    if (!natif || natif->frameMargins().isNull() || isMaximized() || isFullScreen())
        return;
    int x = this->x(), y = this->y(), largeur = width(), hauteur = height();
    RamenerDansEcran(x, y, largeur, hauteur, ZonesEcrans(), natif->frameMargins());
    if (largeur != width() || hauteur != height())
        resize(largeur, hauteur);
    if (x != this->x() || y != this->y())
        move(x, y);
}

bool FenPrincipale::RaccourciCommande(const QKeyEvent* touche) const
{
    // The commands' shortcuts all hold Ctrl or Alt; plain typing is the
    // field's.
    if (!(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QKeySequence frappe(int(touche->modifiers() & ~Qt::KeypadModifier) | touche->key());
    for (const QList<QAction*>& actions : commandes) {
        for (const QAction* a : actions) {
            if (a->isEnabled() && !a->shortcut().isEmpty()
                && a->shortcut().matches(frappe) == QKeySequence::ExactMatch)
                return true;
        }
    }
    return false;
}

void FenPrincipale::RendreClavierSiZoneVide()
{
    if (closeWindows || !zoneCentrale || !zoneCentrale->subWindowList().isEmpty())
        return;
    // In a window that is not active, the field is only named: it takes
    // the keys when the main window is active again.
    ligneReference->setFocus(Qt::OtherFocusReason);
    ligneReference->selectAll();
}

void FenPrincipale::MemoriserGeometrie()
{
    x_fenetre = x();
    y_fenetre = y();
    largeur_fenetre = geometry().width();
    hauteur_fenetre = geometry().height();
}

FenPrincipale::~FenPrincipale()
{
    // The area dies after this destructor, with the window's children; the
    // sub-windows it lets go then deactivate, and the area's signal would
    // call a slot of a window that is no longer a FenPrincipale.
    if (QWidget* zone = centralWidget())
        zone->disconnect(this);
    // The area goes with the window; nothing may reach it afterwards.
    if (zoneCentrale && zoneCentrale->parent() == this)
        zoneCentrale = nullptr;
    if (mainwindow == this)
        mainwindow = nullptr;
    Retirer(this);
}

void FenPrincipale::ConnecterCommandes()
{
    BrancherFamille(QStringLiteral("SelectionTheme"), [this](int n) { SelectionTheme(n); });
    BrancherFamille(QStringLiteral("SelectionPolice"), [this](int n) { SelectionPolice(n); });
    BrancherFamille(QStringLiteral("SelectionTaille"), [this](int n) { SelectionTaille(n); });
    Brancher(QStringLiteral("AffichageNormal"), [this] { AffichageNormal(); });
    Brancher(QStringLiteral("AffichagePavage"), [this] { AffichagePavage(); });
    Brancher(QStringLiteral("AffichageCascade"), [this] { AffichageCascade(); });
    Brancher(QStringLiteral("AffichageHorizontal"), [this] { AffichageHorizontal(); });
    Brancher(QStringLiteral("FermerFenetres"), [this] { FermerFenetres(); });
    Brancher(QStringLiteral("FermerFenetresSaufActive"), [this] { FermerFenetresSaufActive(); });
    Brancher(QStringLiteral("SauvegarderBureau"), [this] { SauvegarderBureau(); });
    Brancher(QStringLiteral("RestaurerBureau"), [this] { RestaurerBureau(); });
    Brancher(QStringLiteral("SupprimerBureau"), [this] { SupprimerBureau(); });
    for (const QString& outil : outils::ui::CommandesOutils())
        Brancher(outil, [this, outil] { outils::ui::LancerOutil(outil, this); });
    BrancherFamille(QStringLiteral("SelectionVersion"), [this](int n) { SelectionVersion(n); });
    auto brancher = [this](const QVector<bureau::CommandeFenetre>& liste) {
        for (const bureau::CommandeFenetre& c : liste) {
            if (c.famille)
                BrancherFamille(QString::fromLatin1(c.nom), c.famille, c.absenceFamille);
            else
                Brancher(QString::fromLatin1(c.nom), c.action, c.absence);
        }
    };
    // The shipped pages, the module list and the about box.
    brancher(pageslivrees::Commandes(this));
    // The commands of the window kinds, from their registrations.
    for (const bureau::InscriptionFenetre& genre : bureau::InscriptionsFenetres())
        brancher(genre.commandes);
}

void FenPrincipale::Brancher(const QString& commande, const std::function<void()>& action,
                            const std::function<QString()>& absence)
{
    Verifier(commande);
    for (QAction* a : commandes.value(commande)) {
        connect(a, &QAction::triggered, this, [action] { action(); });
        a->setEnabled(true);
    }
    branchees.insert(commande);
    if (absence)
        absences.insert(commande, absence);
}

void FenPrincipale::BrancherFamille(const QString& commande, const std::function<void(int)>& action,
                                   const std::function<QString(int)>& absence)
{
    Verifier(commande);
    for (QAction* a : commandes.value(commande)) {
        const int numero = a->data().toInt();
        connect(a, &QAction::triggered, this, [action, numero] { action(numero); });
        a->setEnabled(true);
    }
    branchees.insert(commande);
    if (absence)
        absencesFamilles.insert(commande, absence);
}

void FenPrincipale::Verifier(const QString& commande)
{
    // A handler for a name that no menu entry carries is a typo that would
    // leave its entry disabled for ever.
    if (!commandes.contains(commande)) {
        qWarning("Command without a menu entry: %s", qPrintable(commande));
        inconnues.append(commande);
    }
}

QList<QAction*> FenPrincipale::Actions(const QString& commande) const
{
    return commandes.value(commande);
}

bool FenPrincipale::CommandeBranchee(const QString& commande) const
{
    return branchees.contains(commande);
}

void FenPrincipale::ActiverLivres()
{
    const bureau::TourExamens tour;
    // A book opens only when the current version holds it.
    const QString aucune = bureau::AbsenceVersions();
    const QVector<int> disponibles = data::LivresDisponibles(selections.selectedVersion);
    const QString version = QStringLiteral("« ") + data::NomVersion(selections.selectedVersion) + QStringLiteral(" »");
    for (int b = 1; b <= 74; ++b) {
        if (!actionLivresBibliques[b])
            continue;
        QString raison = aucune;
        if (raison.isEmpty() && !(b < disponibles.size() && disponibles.at(b) == 1))
            raison = QStringLiteral("Livre absent de la version ") + version;
        Marquer(actionLivresBibliques[b], raison);
    }
    MarquerSousMenus();
}

void FenPrincipale::MettreAJourDisponibilites()
{
    // One round for the whole window: each file is looked at once, and not
    // at all when its folder has not changed since the last activation.
    const bureau::TourExamens tour;
    for (auto c = absences.cbegin(); c != absences.cend(); ++c) {
        const QString raison = c.value()();
        for (QAction* a : commandes.value(c.key()))
            Marquer(a, raison);
    }
    for (auto c = absencesFamilles.cbegin(); c != absencesFamilles.cend(); ++c) {
        for (QAction* a : commandes.value(c.key()))
            Marquer(a, c.value()(a->data().toInt()));
    }
    // The Testament books, then every submenu.
    ActiverLivres();
}

void FenPrincipale::Marquer(QAction* action, const QString& raison)
{
    action->setEnabled(raison.isEmpty());
    // An empty tooltip gives the button its text back.
    action->setToolTip(raison);
    action->setStatusTip(raison);
}

void FenPrincipale::MarquerSousMenus()
{
    // A menu of the bar with nothing to offer (no commentary installed...)
    // is greyed out as well; the bar shows no tooltips.
    for (QAction* a : menuBar()->actions()) {
        if (QMenu* menu = a->menu())
            a->setEnabled(MarquerSousMenu(menu));
    }
}

bool FenPrincipale::MarquerSousMenu(QMenu* menu)
{
    // The entries' tooltips are what tells why an entry is disabled.
    menu->setToolTipsVisible(true);
    bool actif = false;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (QMenu* sousMenu = a->menu()) {
            const bool sousActif = MarquerSousMenu(sousMenu);
            QString raison;
            if (!sousActif) {
                const auto r = raisonsSousMenus.constFind(sousMenu);
                raison = r != raisonsSousMenus.cend() ? r.value()() : QString();
                if (raison.isEmpty())
                    raison = PremiereRaison(sousMenu);
            }
            Marquer(a, raison);
        }
        if (a->isEnabled())
            actif = true;
    }
    return actif;
}

void FenPrincipale::SelectionTheme(int theme)
{
    ChangerStyle(actionThemes, 17, theme, selections.selectedTheme, false);
}

void FenPrincipale::SelectionPolice(int police)
{
    ChangerStyle(actionPolices, 20, police, selections.selectedPolice, true);
}

void FenPrincipale::SelectionTaille(int taille)
{
    // The interface font does not depend on the size; it is applied again
    // all the same, as after a change of font.
    ChangerStyle(actionTailles, 12, taille, selections.selectedTaille, true);
}

void FenPrincipale::ChangerStyle(QAction* const* actions, int nombre, int choix, int& selection,
                                 bool police)
{
    if (choix < 1 || choix > nombre)
        return;
    for (int n = 1; n <= nombre; ++n)
        actions[n]->setChecked(false);
    actions[choix]->setChecked(true);
    // The sheet is named after the selections: the old one goes before the
    // selection changes.
    data::SupprimerFeuilleStyles();
    selection = choix;
    data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
    if (police) {
        listeFenetres->setFont(PoliceCaracteres());
        ligneReference->setFont(PoliceCaracteres());
        DimensionnerReference();
        DisposerBarres();
        bureau::UpdatePolices();
    }
    bureau::UpdateWindows();
}

void FenPrincipale::ChoisirMode(int mode)
{
    mode_affichage = mode;
    for (int m = 1; m <= 4; ++m)
        actionModes[m]->setChecked(m == mode);
    AppliquerMode();
}

void FenPrincipale::AppliquerMode()
{
    switch (mode_affichage) {
    case 2: zoneCentrale->tileSubWindows(); break;
    case 3: zoneCentrale->cascadeSubWindows(); break;
    case 4: horizontalSubWindows(); break;
    default: break;
    }
}

void FenPrincipale::AffichageNormal() { ChoisirMode(1); }
void FenPrincipale::AffichagePavage() { ChoisirMode(2); }
void FenPrincipale::AffichageCascade() { ChoisirMode(3); }
void FenPrincipale::AffichageHorizontal() { ChoisirMode(4); }

void FenPrincipale::horizontalSubWindows()
{
    if (!zoneCentrale)
        return;
    QList<QMdiSubWindow*> fenetres;
    const QList<QMdiSubWindow*> pile = zoneCentrale->subWindowList(QMdiArea::StackingOrder);
    // From the top-most window down; the bottom-most takes the last band,
    // which runs to the bottom edge.
    for (int i = pile.size() - 1; i >= 0; --i) {
        if (!pile.at(i)->isModal())
            fenetres.append(pile.at(i));
    }
    const QVector<QRect> bandes =
        bureau::BandesHorizontales(zoneCentrale->width(), zoneCentrale->height(), fenetres.size());
    for (int f = 0; f < fenetres.size(); ++f)
        fenetres.at(f)->setGeometry(bandes.at(f));
}

void FenPrincipale::FermerFenetres()
{
    for (QMdiSubWindow* fenetre : zoneCentrale->subWindowList(QMdiArea::CreationOrder))
        fenetre->close();
}

void FenPrincipale::FermerFenetresSaufActive()
{
    QMdiSubWindow* active = zoneCentrale->activeSubWindow();
    for (QMdiSubWindow* fenetre : zoneCentrale->subWindowList(QMdiArea::CreationOrder)) {
        if (fenetre != active)
            fenetre->close();
    }
}

QMdiSubWindow* FenPrincipale::AjouterSousFenetre(QWidget* fenetre)
{
    if (!zoneCentrale)
        return nullptr;
    QMdiSubWindow* sousFenetre = zoneCentrale->addSubWindow(fenetre);
    sousFenetre->installEventFilter(new ClavierApresMasque(sousFenetre));
    fenetre->show();
    return sousFenetre;
}

QList<QMdiSubWindow*> FenPrincipale::SousFenetres(QMdiArea::WindowOrder ordre) const
{
    return zoneCentrale ? zoneCentrale->subWindowList(ordre) : QList<QMdiSubWindow*>();
}

QString FenPrincipale::TexteReference() const
{
    return ligneReference->text();
}

void FenPrincipale::UpdateWindows(bool nouvelle)
{
    if (!zoneCentrale)
        return;
    const int precedent = nouvelle ? -1 : listeFenetres->currentIndex();
    selection_fenetre = false;
    listeFenetres->clear();
    const QList<QMdiSubWindow*> fenetres = zoneCentrale->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* fenetre : fenetres) {
        if (!fenetre->isModal())
            listeFenetres->addItem(fenetre->windowTitle());
    }
    selection_fenetre = true;
    const int cible = nouvelle ? fenetres.size() - 1 : precedent;
    listeFenetres->setCurrentIndex(cible >= 0 && cible < listeFenetres->count() ? cible : -1);
    if (!fenetres.isEmpty())
        AppliquerMode();
}

void FenPrincipale::SelectionFenetre(int index)
{
    if (index < 0 || !selection_fenetre)
        return;
    const QList<QMdiSubWindow*> fenetres = zoneCentrale->subWindowList(QMdiArea::CreationOrder);
    if (index >= fenetres.size())
        return;
    // The refill after a title change selects the active window again: the
    // keyboard, already in it, stays where it is. Taken out and given back,
    // it would drop what its field offers whole, and the next name typed
    // would be glued to the last one.
    QMdiSubWindow* fenetre = fenetres.at(index);
    if (fenetre == zoneCentrale->activeSubWindow() && fenetre->isAncestorOf(QApplication::focusWidget()))
        return;
    fenetre->setFocus(Qt::OtherFocusReason);
}

void FenPrincipale::SelectionSousFenetre(QMdiSubWindow* fenetre)
{
    if (!fenetre)
        return;
    const QList<QMdiSubWindow*> fenetres = zoneCentrale->subWindowList(QMdiArea::CreationOrder);
    if (listeFenetres->count() == fenetres.size())
        listeFenetres->setCurrentIndex(fenetres.indexOf(fenetre));
}

int FenPrincipale::GetSelectedWindow() const
{
    return listeFenetres->currentIndex();
}

void FenPrincipale::SetSelectedWindow(int n)
{
    if (n >= 0 && n < listeFenetres->count())
        listeFenetres->setCurrentIndex(n);
}

void FenPrincipale::RechargerFenetres()
{
    bureau::UpdateWindows();
}

void FenPrincipale::timerEvent(QTimerEvent* event)
{
    event->accept();
    killTimer(event->timerId());
    UpdateWindows(true);
}

void FenPrincipale::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MettreAJourDisponibilites();
}

void FenPrincipale::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    DisposerBarres();
}

void FenPrincipale::closeEvent(QCloseEvent* event)
{
    // The unsaved notes are settled before any window closes: a note whose
    // save fails keeps the program open, every window as it stood, rather
    // than end it without the note.
    if (!closeWindows) {
        // Each question runs an event loop, in which another editor may go.
        QList<QPointer<FenNote>> editeurs;
        for (QMdiSubWindow* fenetre : zoneCentrale->subWindowList(QMdiArea::CreationOrder)) {
            if (auto* editeur = qobject_cast<FenNote*>(fenetre->widget()))
                editeurs << editeur;
        }
        for (const QPointer<FenNote>& editeur : editeurs) {
            if (editeur && !editeur->PreparerFin()) {
                event->ignore();
                return;
            }
        }
    }
    closeWindows = true;
    // Each window writes its record file as it closes, first created first.
    for (QMdiSubWindow* fenetre : zoneCentrale->subWindowList(QMdiArea::CreationOrder))
        fenetre->close();
    event->accept();
    MemoriserGeometrie();
    QString probleme;
    if (!SauvegarderPreferences(&probleme)) {
        // Said once in the run: a second close (the end by a signal coming
        // meanwhile) has nothing new to say.
        static bool dit = false;
        if (!dit)
            outils::Message(MessagePreferencesNonEnregistrees(probleme));
        dit = true;
    }
    SupprimerFichiersTemporaires();
    // The run ends normally: no page it was loading is held back at the
    // next start.
    bureau::EffacerMarquesChargement();
}
