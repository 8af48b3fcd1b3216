#pragma once
// The main window: 13 menus, the tool bar with its window list and
// reference field, and the multiple-document area zoneCentrale that holds
// every reading window. Its close is the program's shut-down.
//
// Every menu entry and tool bar button belongs to a command named after the
// handler it runs ("AfficherChapitre", "SelectionVersion"...). Numbered
// families (themes, versions, books...) carry their number in the action's
// data. An entry stays disabled until its command is connected in
// ConnecterCommandes(): the main window's own commands there, a window
// kind's commands from its registration (desktop/ui/fenetres.h). The
// windows reach it only through bureau::Principale (desktop/ui/principale.h).

#include "desktop/ui/principale.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <functional>

class QAction;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QToolBar;
struct LigneMenu;

class FenPrincipale : public QMainWindow, public bureau::Principale
{
    Q_OBJECT
public:
    explicit FenPrincipale(QWidget* parent = nullptr);
    ~FenPrincipale() override;

    // Refills the window list with the titles of the subwindows in creation
    // order; `nouvelle` selects the last entry, otherwise the selected one
    // is kept; then re-applies the arrangement mode.
    void UpdateWindows(bool nouvelle) override;
    QWidget* Fenetre() override { return this; }
    QMdiSubWindow* AjouterSousFenetre(QWidget* fenetre) override;
    QList<QMdiSubWindow*> SousFenetres(QMdiArea::WindowOrder ordre) const override;
    QString TexteReference() const override;
    int GetSelectedWindow() const;
    void SetSelectedWindow(int n);
    // Arrangement mode 4: full-width bands, the top-most window first.
    void horizontalSubWindows();
    // Stores the window's place for the next start: the frame's position
    // (x_fenetre, y_fenetre) and the client area's size (largeur_fenetre,
    // hauteur_fenetre), as the constructor puts them back.
    void MemoriserGeometrie();

    // The actions of a command (menu entries and tool bar buttons).
    QList<QAction*> Actions(const QString& commande) const;
    bool CommandeBranchee(const QString& commande) const;
    // The handlers given for a command that no menu entry or button names.
    QStringList CommandesInconnues() const { return inconnues; }
    QComboBox* ListeFenetres() const { return listeFenetres; }
    QLineEdit* LigneReference() const { return ligneReference; }

    // Tables indexed by their number (element 0 unused); null for a module
    // that had no container at start.
    QAction* actionThemes[18] = {};
    QAction* actionPolices[21] = {};
    QAction* actionTailles[13] = {};
    QAction* actionVersions[84] = {};
    QAction* actionCommentaires[30] = {};
    QAction* actionDictionnaires[19] = {};
    QAction* actionModes[5] = {};
    QAction* actionLivresBibliques[75] = {};
    // The library books' actions by book number; null for a book not installed.
    QAction* actionLivres[546] = {};
    // The submenu "Bureaux enregistrés" and its entries, slot i holding
    // entry i + 1 (null past the last).
    QMenu* menuBureaux = nullptr;
    QAction* actionBureaux[100] = {};

public slots:
    void SelectionTheme(int theme);
    void SelectionPolice(int police);
    void SelectionTaille(int taille);
    void AffichageNormal();
    void AffichagePavage();
    void AffichageCascade();
    void AffichageHorizontal();
    void FermerFenetres();
    void FermerFenetresSaufActive();
    void SelectionFenetre(int index);
    void SelectionSousFenetre(QMdiSubWindow* fenetre);
    void ActiverLivres();
    void RechargerFenetres();
    // Looks again at what the commands open (library books, modules): a
    // command whose book or module is missing is disabled, its tooltip and
    // status tip saying why; a submenu with no enabled entry is disabled
    // too. Run when the window is built and each time it becomes active
    // again (a module compiled from the "Outil" menu, or copied into the
    // resources folder meanwhile, counts from then on).
    void MettreAJourDisponibilites();

    // The Version menu: the current version and its front page.
    void SelectionVersion(int version);

    // Desktops (fenprincipale_bureaux.cpp).
    void SauvegarderBureau();
    void RestaurerBureau();
    void SupprimerBureau();
    // Lists the desktops of the user data folder in "Bureaux enregistrés"
    // again.
    void UpdateBureaux();
    // Restores the desktop of entry n (1 to 100) of the submenu.
    void SelectionBureau(int n);

    // Brings the window whole onto the screen it stands on, its frame
    // included: moved as little as it takes, its size cut only where it
    // does not fit (RamenerDansEcran). Nothing while the frame is unknown:
    // the start placed the window without it.
    void RamenerCadreSurEcran();
    // The same now and, for a window manager that frames the window when
    // it first shows it, once it has: the start's last step of placing.
    void GarderCadreSurEcran();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QAction* Entree(QMenu* menu, const QString& texte, const QString& commande,
                    const QString& raccourci = QString(), int numero = 0);
    // The entries of a menu table, a null text standing for a separator.
    void AjouterLignes(QMenu* menu, const LigneMenu* debut, const LigneMenu* fin);
    void Brancher(const QString& commande, const std::function<void()>& action,
                  const std::function<QString()>& absence = {});
    void BrancherFamille(const QString& commande, const std::function<void(int)>& action,
                         const std::function<QString(int)>& absence = {});
    // Enabled when `raison` is empty, else disabled with `raison` as its
    // tooltip and status tip.
    static void Marquer(QAction* action, const QString& raison);
    // Every submenu of the menu bar enabled when it holds an enabled entry,
    // else disabled with the reason of its kind.
    void MarquerSousMenus();
    bool MarquerSousMenu(QMenu* menu);
    void Verifier(const QString& commande);
    void ConstruireStyle();
    void ConstruireFenetres();
    void ConstruireBible();
    void ConstruireVersion();
    void ConstruireTestaments();
    void ConstruireCommentaires();
    void ConstruireDictionnaires();
    void ConstruireLivre();
    // One author group of the "Auteur" submenu: the installed books of the
    // `nombre` books from `suivant` on, in a submenu `libelle` of `menu`
    // (none when none is installed); `suivant` moves past the group.
    void NouveauxLivres(QMenu* menu, const QString& libelle, int nombre, int& suivant);
    void ConstruireScript();
    void ConstruireOutil();
    void ConstruireWeb();
    void ConstruireAPropos();
    void ConstruireBarreOutils();
    // The reference field wide enough for "1 Corinthiens 13.4-7" in its
    // font.
    void DimensionnerReference();
    // The bar of the window list and the reference field beside the
    // buttons when the window's width holds both, else on a row below.
    void DisposerBarres();
    void ConnecterCommandes();
    // One Style submenu's choice: its entry checked alone, the style sheet
    // replaced, the open windows recomposed (after the interface font went
    // again to every control when `police`).
    void ChangerStyle(QAction* const* actions, int nombre, int choix, int& selection, bool police);
    void ChoisirMode(int mode);
    void AppliquerMode();
    // The reference field takes the keyboard back, its text offered whole,
    // once the area holds no window: the last window closed had it, and
    // the toolkit hands it to whichever control comes next.
    void RendreClavierSiZoneVide();
    // Whether the key is the shortcut of a command of the menus.
    bool RaccourciCommande(const QKeyEvent* touche) const;

    QHash<QString, QList<QAction*>> commandes;
    QSet<QString> branchees;
    QHash<QString, std::function<QString()>> absences;
    QHash<QString, std::function<QString(int)>> absencesFamilles;
    // Why a submenu with no enabled entry is disabled, by submenu; the
    // others take the tooltip of their first entry.
    QHash<QMenu*, std::function<QString()>> raisonsSousMenus;
    QStringList inconnues;
    QComboBox* listeFenetres = nullptr;
    QLineEdit* ligneReference = nullptr;
    QToolBar* barreBoutons = nullptr;
    QToolBar* barreSaisie = nullptr;
};

extern FenPrincipale* mainwindow;
extern QMdiArea* zoneCentrale;
// False while the window list is being refilled, so that the index changes
// of the refill activate no window.
extern bool selection_fenetre;
