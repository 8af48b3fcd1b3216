/*
 * Drives the application's main window through its real start-up, menus, tool bars, window list
 * and shutdown, against a fresh resources folder for each test. FenEssai is a minimal registered
 * reading window: its constructor writes a page file and its closeEvent follows the shell's close
 * protocol. InscrireEssai hooks LireEssai and EcrireEssais into the desktop restore and record
 * writing, so a close, a restart and a restore can be checked end to end. The shared counters and
 * the close log are cleared in init(), and each test builds its window through Demarrer(), which
 * calls the start-up steps in the order main() does.
 */
#include "app/demarrage.h"
#include "app/preferences.h"
#include "app/ui/fenprincipale.h"
#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/registres.h"
#include "desktop/ressources.h"
#include "desktop/restauration.h"
#include "desktop/ui/fenetres.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "model/references.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "windows/comparison/core/saisie.h"

#include "dossiers_test.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStyleOptionFrame>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>
#include <memory>

namespace {

// Filled by FenEssai::closeEvent. Tests compare it against the expected close order, so it must be
// cleared before each restart.
QStringList fermetures;   // window numbers, in the order their close ran
// Counts AfficherPage calls across all open test windows. A theme change with one window open adds
// one.
int pagesRecomposees = 0;
// Counts UpdatePolice calls. A font or size change with one window open adds one, and a theme
// change adds none.
int policesAppliquees = 0;

// A registered reading window reduced to what the shell relies on: its
// number, its slot, its page file, its record and its close protocol.
class FenEssai : public QMainWindow, public bureau::FenetreInscrite
{
public:
    // Reads the global num_fen_chapitre into emplacement, so OuvrirEssai must set that global
    // before it constructs the window. The page file is named after the window number, e.g. window
    // 3 writes resDir/3.html. That file is removed again in closeEvent.
    FenEssai(int livre, int numero)
        : livre(livre), numero(numero), emplacement(num_fen_chapitre)
    {
        // The window list shows this title, e.g. "Essai 2". The tests look entries up by it.
        setWindowTitle(QString("Essai %1").arg(numero));
        QFile page(resDir + "/" + QString::number(numero) + ".html");
        if (page.open(QIODevice::WriteOnly))
            page.write("<html></html>");
    }

    // Counting stands in for re-rendering, so the tests can assert how many times the shell asked
    // each window to recompose.
    void AfficherPage() override { ++pagesRecomposees; }
    void UpdatePolice() override { ++policesAppliquees; }

    // Book number passed at opening. It is written into the record and read back on restore, e.g.
    // 10 to 14 in sortieEtRetour.
    int livre;
    // Window number taken from num_fenetre at opening. It names the page file, the record file and
    // the close-log entry.
    int numero;
    // Index into fen_chapitre that this window occupies. It is cleared on a user close so the slot
    // can be reused.
    int emplacement;

protected:
    // Two paths. While closeWindows is set (the application is ending), the window writes its
    // record and stays alive and registered. Otherwise it forgets its record, frees its slot and
    // deletes itself later. In both cases it logs the close and removes its page.
    void closeEvent(QCloseEvent* event) override
    {
        // Accepted first, so the main window's close sees every window agree. sortieEtRetour
        // expects all five closes logged.
        event->accept();
        fermetures << QString::number(numero);
        bureau::SupprimerPage(QString::number(numero) + ".html");
        if (closeWindows) {
            // Fixed record values plus the sub-window's geometry. On the next start, LireEssai
            // reads the book and geometry back from this file.
            bureau::EcrireFichierEnregistrement(
                numero, bureau::EnregistrementChapitre(60, livre, 1, "111111111", 1, 1)
                            + bureau::LignesGeometrie(bureau::GeometrieSousFenetre(this)));
            // Leaves fen_chapitre and the object intact during shutdown. The main window's own
            // teardown destroys the area and its windows.
            return;
        }
        bureau::SupprimerFichierEnregistrement(numero);
        // Frees the slot before deletion, so a later OuvrirEssai can be given it by
        // NumeroFenetreChapitre.
        fen_chapitre[emplacement] = nullptr;
        // deleteLater rather than delete, because Qt is still inside this window's close handling.
        deleteLater();
        // Starts the shell's timer. The window list is refreshed from it, which is why the tests
        // wait with QTRY_COMPARE after a close.
        bureau::DemarrerMinuterie();
    }
};

// Opens a test window the way a real window kind does, and returns nullptr when no chapter slot is
// free.
FenEssai* OuvrirEssai(int livre)
{
    // Sets the global first, because the FenEssai constructor copies it into emplacement.
    num_fen_chapitre = bureau::NumeroFenetreChapitre();
    // A negative slot means every chapter slot is taken. The user is told, and no window or number
    // is consumed.
    if (num_fen_chapitre < 0) {
        bureau::MessageDepassement();
        return nullptr;
    }
    // Window numbers come from num_fenetre and rise by one per opening. After
    // ReinitialiserGlobales the first is 1, so five openings number 1 to 5 and leave num_fenetre
    // at 6.
    auto* fenetre = new FenEssai(livre, num_fenetre);
    fen_chapitre[num_fen_chapitre] = fenetre;
    bureau::AjouterFenetre(fenetre);
    ++num_fenetre;
    return fenetre;
}

// Reader registered for "chapitre" records. Without a "livre" field it opens book 1, as the
// two-field record in the last test shows.
void LireEssai(const QByteArray& enregistrement)
{
    const bureau::ChampsEnregistrement c(enregistrement);
    // Geometry is applied only when a window opened, so a full slot table leaves no stray geometry
    // applied.
    if (OuvrirEssai(c.entier("livre", 1)))
        bureau::AppliquerGeometrie(c.geometrie());
}

// As the reading windows do once the restore is over: each writes its
// record file at once.
void EcrireEssais()
{
    // Creation order, so records are written for windows 1, 2, 3 in turn. The geometry is the
    // sub-window's frame, not the inner widget's.
    for (QMdiSubWindow* s : zoneCentrale->subWindowList(QMdiArea::CreationOrder)) {
        // dynamic_cast skips any sub-window whose widget is not a FenEssai.
        if (auto* essai = dynamic_cast<FenEssai*>(s->widget()))
            bureau::EcrireFichierEnregistrement(essai->numero,
                                                bureau::EnregistrementChapitre(60, essai->livre, 1, "111111111", 1, 1)
                                                    + bureau::LignesGeometrie(s->geometry()));
    }
}

// Registered once for the whole run in initTestCase. The restore in Demarrer then reopens
// "chapitre" records through LireEssai.
void InscrireEssai()
{
    bureau::InscrireLecteur("chapitre", &LireEssai);
    bureau::InscrireEcritureFenetresOuvertes(&EcrireEssais);
}

// Menu titles in menu-bar order, used to compare the whole bar at once.
QStringList TitresMenus(const QMenuBar* barre)
{
    QStringList titres;
    for (QAction* a : barre->actions())
        titres << a->text();
    return titres;
}

// Returns nullptr when no title matches. Callers dereference the result, so a renamed menu makes
// the test crash rather than fail.
QMenu* Menu(const QMenuBar* barre, const QString& titre)
{
    for (QAction* a : barre->actions()) {
        if (a->text() == titre)
            return a->menu();
    }
    return nullptr;
}

} // namespace

class TestFenPrincipale : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> racine;
    // Resources folder inside the temporary root, rebuilt by init() for each test.
    QString res;

    // The start-up up to the main window, as main() runs it.
    std::unique_ptr<FenPrincipale> Demarrer()
    {
        // Preferences come first, because the stylesheet and geometry depend on them. E.g. a
        // prefs.xml holding theme 5 makes the first sheet beige_uni_georgia_18.css.
        LirePreferences();
        data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
        CompleterGeometrie();
        auto fenetre = std::make_unique<FenPrincipale>(nullptr);
        // The global mainwindow is set before windows are initialised and the desktop restored,
        // since both run with the main window already built.
        mainwindow = fenetre.get();
        bureau::InitialiserFenetres();
        // Restoring last reopens the records found in res through the registered readers, e.g.
        // five FenEssai windows in sortieEtRetour.
        bureau::RestaurerBureau();
        return fenetre;
    }

private slots:
    void initTestCase()
    {
        // Registration outlives each test's fresh globals, so it is done once here rather than in
        // init().
        InscrireEssai();
        // Messages are discarded by default. Tests that count them install a collecting handler
        // and put this one back afterwards.
        outils::InstallerGestionnaireMessage([](const QString&) {});
    }

    void init()
    {
        // Replacing the pointer deletes the previous test's temporary folder along with everything
        // it wrote.
        racine = std::make_unique<QTemporaryDir>();
        res = racine->path() + "/Resources";
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(racine->path()));
        // A 1440 x 900 screen. On a first start the window takes 9/10 of it (1296 x 810) and is
        // centred at (72, 45), i.e. (1440 - 1296) / 2 and (900 - 810) / 2.
        largeur_ecran = 1440;
        hauteur_ecran = 900;
        fermetures.clear();
        pagesRecomposees = policesAppliquees = 0;
    }

    void premierDemarrageDansUnDossierVide()
    {
        auto fenetre = Demarrer();
        QVERIFY(QDir(res + "/vm3/bibliotheque").exists());
        QVERIFY(QFile::exists(res + "/beige_georgia_18.css"));
        QCOMPARE(fenetre->windowTitle(), QString("Verbarium 3 (1.43)"));
        QCOMPARE(fenetre->minimumSize(), QSize(480, 254));
        QCOMPARE(fenetre->maximumSize(), QSize(1440, 854));
        QCOMPARE(fenetre->geometry().size(), QSize(1296, 810));
        QCOMPARE(fenetre->pos(), QPoint(72, 45));
        QCOMPARE(TitresMenus(fenetre->menuBar()),
                 (QStringList{"Style", QString::fromUtf8("Fenêtres"), "Bible", "Version", "AT", "NT",
                              "Commentaire", "Dictionnaire", "Livre", "Script", "Outil", "Web", "A propos"}));
        QCOMPARE(fenetre->ListeFenetres()->count(), 1);
        // With no window open, the list still holds one entry of 50 spaces.
        QCOMPARE(fenetre->ListeFenetres()->itemText(0), QString(50, ' '));
        QCOMPARE(fenetre->LigneReference()->text(), QString());
        QCOMPARE(fenetre->ListeFenetres()->font().family(), QString("Georgia"));
        QCOMPARE(fenetre->ListeFenetres()->font().pointSize(), 18);
        // No version installed: the current version becomes 1, unchecked.
        QCOMPARE(selections.selectedVersion, 1);
        QVERIFY(Menu(fenetre->menuBar(), "Version")->actions().isEmpty());
        QVERIFY(Menu(fenetre->menuBar(), "Commentaire")->actions().isEmpty());

        QVERIFY(fenetre->close());
        // closeWindows is left set after the main window closes. This is the flag that switches
        // FenEssai::closeEvent to writing records.
        QVERIFY(closeWindows);
        QFile prefs(res + "/vm3/prefs.xml");
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        // The written preferences file has a fixed shape of 58 split pieces.
        QCOMPARE(prefs.readAll().split('\n').size(), 58);
        // After the end only vm3 remains. The beige_georgia_18.css written at start-up has been
        // removed.
        QCOMPARE(QDir(res).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"vm3"});
        QCOMPARE(QDir(res + "/vm3").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"bibliotheque", "prefs.xml"}));
    }

    void barreOutils()
    {
        auto fenetre = Demarrer();
        const QList<QToolBar*> barres = fenetre->findChildren<QToolBar*>();
        QCOMPARE(barres.size(), 2);
        QCOMPARE(barres.first()->windowTitle(), QString("barre d'outils"));
        QCOMPARE(barres.first()->iconSize(), QSize(32, 32));
        int boutons = 0, separateurs = 0;
        // Widget actions, such as the window list and the reference field, are counted neither as
        // buttons nor as separators.
        for (QAction* a : barres.first()->actions()) {
            if (a->isSeparator())
                ++separateurs;
            else if (!qobject_cast<QWidgetAction*>(a))
                ++boutons;
        }
        QCOMPARE(boutons, 21);
        QCOMPARE(separateurs, 6);
        QCOMPARE(barres.first()->actions().first()->text(), QString::fromUtf8("Accès rapide à la Bible"));
        // The window list, a separator, the reference field, a separator.
        QToolBar* saisie = barres.last();
        QCOMPARE(saisie->windowTitle(), QString::fromUtf8("liste des fenêtres et référence"));
        QCOMPARE(saisie->actions().size(), 4);
        QCOMPARE(saisie->widgetForAction(saisie->actions().at(0)), fenetre->ListeFenetres());
        QVERIFY(saisie->actions().at(1)->isSeparator());
        QCOMPARE(saisie->widgetForAction(saisie->actions().at(2)), fenetre->LigneReference());
        QVERIFY(saisie->actions().at(3)->isSeparator());
        // The closing commands work; the buttons of what is not installed
        // (nothing is, here) are disabled and say why.
        QVERIFY(fenetre->Actions("FermerFenetres").last()->isEnabled());
        const struct {
            const char* commande;
            const char* raison;
        } absents[] = {
            {"RechercherBible", "Aucune bible installée"},
            {"GotQuestions", "Livres non installés : « Question - réponse »"},
            {"Tessaline", "Livre non installé : « Trésors de la foi »"},
            {"Cartes", "Livre non installé : « Cartes et photos et recherche de médias »"},
            {"AtlasBible", "Livre non installé : « Atlas de la Bible »"},
            {"AfficherCommentaire", "Aucun commentaire installé"},
            {"AfficherDictionnaire", "Aucun dictionnaire installé"},
        };
        for (const auto& a : absents) {
            QAction* bouton = fenetre->Actions(a.commande).last();
            QVERIFY2(fenetre->CommandeBranchee(a.commande), a.commande);
            QVERIFY2(!bouton->isEnabled(), a.commande);
            // Both the action and its tool button widget must be disabled, and the button's
            // tooltip must carry the reason.
            auto* widget = qobject_cast<QToolButton*>(barres.first()->widgetForAction(bouton));
            QVERIFY2(widget, a.commande);
            QVERIFY(!widget->isEnabled());
            QCOMPARE(widget->toolTip(), QString::fromUtf8(a.raison));
        }
        // An installed book's button opens, under its own name.
        QVERIFY(Ecrire(res + "/livres/ER_ATL.xml", "<livre/>"));
        // Rechecks installed modules on demand. The atlas button then shows the book's name
        // instead of the reason.
        fenetre->MettreAJourDisponibilites();
        QAction* atlas = fenetre->Actions("AtlasBible").last();
        QVERIFY(atlas->isEnabled());
        QCOMPARE(qobject_cast<QToolButton*>(barres.first()->widgetForAction(atlas))->toolTip(),
                 QString("Atlas de la Bible"));
    }

    // From a 1280-pixel screen up (the window takes 9/10 of it at first
    // start), every control of the tool bars shows, none behind a bar's
    // overflow button, and the reference field holds a long reference.
    void barresVisibles_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<bool>("uneLigne");
        // Each width is 9/10 of the named screen, e.g. 0.9 x 1366 = 1229.4, truncated to 1229. At
        // 1920 (1728 wide) and above, both bars fit on one row.
        QTest::newRow("1280 screen") << 1152 << false;
        QTest::newRow("1366 screen") << 1229 << false;
        QTest::newRow("1600 screen") << 1440 << false;
        QTest::newRow("1920 screen") << 1728 << true;
        QTest::newRow("2560 screen") << 2304 << true;
    }
    void barresVisibles()
    {
        QFETCH(int, largeur);
        QFETCH(bool, uneLigne);
        // The icons give the buttons their size.
        QVERIFY(QDir().mkpath(res + "/images"));
        // Real icons are copied in because missing images would give the buttons a smaller size
        // and hide overflow.
        for (const QFileInfo& f : QDir(BUNDLE_RES_DIR "/images").entryInfoList({"*.png"}, QDir::Files))
            QVERIFY(QFile::copy(f.absoluteFilePath(), res + "/images/" + f.fileName()));
        // A 2560 screen lifts the maximum size, which matches the screen width on first start.
        // Without it, resize could not reach 1728 or 2304.
        largeur_ecran = 2560;
        hauteur_ecran = 1440;
        auto fenetre = Demarrer();
        fenetre->resize(largeur, 700);
        // Lets the layout settle before the geometries are read.
        QCoreApplication::processEvents();
        const QList<QToolBar*> barres = fenetre->findChildren<QToolBar*>();
        QCOMPARE(barres.size(), 2);
        int boutons = 0;
        for (QToolBar* barre : barres) {
            QVERIFY(barre->isVisible());
            QVERIFY(fenetre->rect().contains(barre->geometry()));
            for (QAction* a : barre->actions()) {
                QWidget* w = barre->widgetForAction(a);
                QVERIFY(w);
                QVERIFY2(w->isVisible(), qPrintable(a->text()));
                // Each control must lie inside its bar's rectangle, not just be flagged visible.
                QVERIFY2(barre->rect().contains(w->geometry()), qPrintable(a->text()));
                boutons += !a->isSeparator() && !qobject_cast<QWidgetAction*>(a);
            }
            // qt_toolbar_ext_button is the object name of the extension button a QToolBar shows
            // when actions overflow. It must stay hidden.
            for (QToolButton* b : barre->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
                QVERIFY(!b->isVisible());
        }
        QCOMPARE(boutons, 21);
        QVERIFY(fenetre->ListeFenetres()->isVisible());
        QVERIFY(fenetre->LigneReference()->isVisible());
        // Equal y means the two bars share one row. This is expected exactly for the wide cases.
        QCOMPARE(barres.at(0)->y() == barres.at(1)->y(), uneLigne);
        // Room for "1 Corinthiens 13.4-7" typed in the field.
        QLineEdit* ligne = fenetre->LigneReference();
        ligne->setText(QStringLiteral("1 Corinthiens 13.4-7"));
        QStyleOptionFrame option;
        option.initFrom(ligne);
        // SE_LineEditContents gives the text area inside the frame and margins. The reference must
        // advance less than that width.
        const QRect texte = ligne->style()->subElementRect(QStyle::SE_LineEditContents, &option, ligne);
        QVERIFY2(texte.width() > ligne->fontMetrics().horizontalAdvance(ligne->text()),
                 qPrintable(QString::number(texte.width())));
        // A larger text size keeps it so.
        fenetre->SelectionTaille(12);
        QCoreApplication::processEvents();
        for (QToolBar* barre : barres) {
            for (QAction* a : barre->actions())
                QVERIFY2(barre->widgetForAction(a)->isVisible(), qPrintable(a->text()));
        }
        QVERIFY(ligne->width() > ligne->fontMetrics().horizontalAdvance(ligne->text()));
    }

    // Every command a window kind registers names an entry of the menus or
    // the tool bar: a misspelt name would leave its entry disabled.
    void commandesDesGenresConnues()
    {
        auto fenetre = Demarrer();
        // Command names that the window kinds register but no entry carries.
        QCOMPARE(fenetre->CommandesInconnues(), QStringList());
        for (const bureau::InscriptionFenetre& genre : bureau::InscriptionsFenetres()) {
            for (const bureau::CommandeFenetre& c : genre.commandes) {
                // A family has entries only for the installed modules.
                QVERIFY2(!fenetre->Actions(c.nom).isEmpty() || c.famille, c.nom);
                QVERIFY2(fenetre->CommandeBranchee(c.nom), c.nom);
                // Each command has exactly one of an action or a family, never both and never
                // neither.
                QVERIFY2(bool(c.action) != bool(c.famille), c.nom);
            }
        }
    }

    // Every entry is connected to its command; in an empty resources
    // folder those that need a Bible or a library book are disabled and say
    // why.
    void entreesEtRaccourcis_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("raccourci");
        QTest::addColumn<QString>("raison");
        const QString bible = QString::fromUtf8("Aucune bible installée");
        QTest::newRow("chapter") << "AfficherChapitre" << "Afficher la Bible par chapitre" << "Ctrl+Shift+C" << bible;
        QTest::newRow("quick") << "AffichageRapide" << QString::fromUtf8("Accès rapide") << "Ctrl+Shift+Z" << bible;
        QTest::newRow("search") << "RechercherBible" << "Rechercher dans la Bible" << "Ctrl+R" << bible;
        QTest::newRow("concordance") << "ConcordanceBible" << "Concordance de la Bible" << "Ctrl+K" << bible;
        QTest::newRow("1 commentary") << "UnCommentaire" << "Le texte biblique et un commentaire" << "Ctrl+Shift+1" << bible;
        QTest::newRow("list") << "ListeReferences" << QString::fromUtf8("Liste des références saisies") << "Ctrl+Shift+D" << QString();
        QTest::newRow("year") << "PlaireAuSeigneur2001" << "2001" << "" << QString::fromUtf8("Livre non installé : « Plaire au Seigneur 2001 »");
        QTest::newRow("desktop") << "SauvegarderBureau" << "Sauvegarder le bureau" << "Ctrl+B" << QString();
        QTest::newRow("compiler") << "Compiler" << "Compiler" << "Ctrl+M" << QString();
        QTest::newRow("web") << "OuvrirPageHTML" << "Ouvrir une page HTML" << "Ctrl+O" << QString();
        QTest::newRow("about") << "HistoriqueDesVersions" << "Historique des versions" << "Ctrl+Shift+O" << QString();
        QTest::newRow("base 64") << "HTMLBase64" << QString::fromUtf8("HTML – encodage d’une image en base 64") << "" << QString();
        QTest::newRow("notes") << "NotesPersonnelles" << "Notes personnelles" << "Ctrl+Shift+N" << QString();
        QTest::newRow("notes HTML") << "NotesPersonnellesHTML" << "Notes personnelles HTML" << "Ctrl+Shift+H" << QString();
        QTest::newRow("addresses") << "CarnetAdresses" << "Carnet d'adresses" << "" << QString();
        QTest::newRow("notebook") << "CarnetNotes" << "Carnet de notes" << "" << QString();
        QTest::newRow("tiles") << "AffichagePavage" << "Organisation en pavage" << "" << QString();
        QTest::newRow("close all") << "FermerFenetresSaufActive"
                                   << QString::fromUtf8("Fermer toutes les fenêtres sauf la fenêtre active") << "" << QString();
    }
    void entreesEtRaccourcis()
    {
        QFETCH(QString, commande);
        QFETCH(QString, texte);
        QFETCH(QString, raccourci);
        QFETCH(QString, raison);
        auto fenetre = Demarrer();
        const QList<QAction*> actions = fenetre->Actions(commande);
        QVERIFY(!actions.isEmpty());
        QCOMPARE(actions.first()->text(), texte);
        // An empty string builds an empty QKeySequence, so rows with "" assert that no shortcut is
        // set.
        QCOMPARE(actions.first()->shortcut(), QKeySequence(raccourci));
        QVERIFY(fenetre->CommandeBranchee(commande));
        // A row's reason decides the state: empty means enabled with a blank status tip, otherwise
        // disabled with that reason as both status tip and tooltip.
        QCOMPARE(actions.first()->isEnabled(), raison.isEmpty());
        QCOMPARE(actions.first()->statusTip(), raison);
        QCOMPARE(actions.first()->toolTip(), raison.isEmpty() ? texte : raison);
    }

    // The reference field says what it is for while it is empty.
    void champReference()
    {
        auto fenetre = Demarrer();
        QLineEdit* ligne = fenetre->LigneReference();
        QVERIFY(ligne->text().isEmpty());
        QCOMPARE(ligne->placeholderText(), QString("ex. : Jean 3.16 ; Is 53,5"));
        QVERIFY(ligne->toolTip().contains(QString::fromUtf8("Référence biblique")));
        // Every example it gives is one that the field takes.
        QStringList exemples{ligne->placeholderText().mid(6)};
        const QRegularExpression guillemets(QString::fromUtf8("« ([^»]+) »"));
        // Each text between « and » in the tooltip is taken as a further example.
        for (QRegularExpressionMatchIterator m = guillemets.globalMatch(ligne->toolTip()); m.hasNext();)
            exemples << m.next().captured(1);
        // Guards against the pattern silently matching nothing, which would make the loop below
        // vacuous.
        QVERIFY(exemples.size() >= 6);
        QStringList refusees;
        // Any message raised while parsing counts as a refusal, and the list must stay empty.
        outils::InstallerGestionnaireMessage([&](const QString& texte) { refusees << texte; });
        for (const QString& exemple : exemples) {
            // A quoted ";" names the separator, not a reference, so it is not parsed.
            if (exemple == ";")
                continue;
            QVERIFY2(data::ValiditeReferences(comparaison::SaisieBarreOutils(exemple).reference), qPrintable(exemple));
        }
        outils::InstallerGestionnaireMessage([](const QString&) {});
        QCOMPARE(refusees, QStringList());
    }

    void menuBibleComplet()
    {
        auto fenetre = Demarrer();
        QMenu* bible = Menu(fenetre->menuBar(), "Bible");
        int commandes = 0, separateurs = 0, sousMenus = 0, raccourcis = 0;
        for (QAction* a : bible->actions()) {
            if (a->isSeparator())
                ++separateurs;
            else if (a->menu())
                ++sousMenus;
            else {
                ++commandes;
                // Every one of the 25 plain commands must carry a shortcut, since both counts are
                // 25.
                raccourcis += a->shortcut().isEmpty() ? 0 : 1;
            }
        }
        QCOMPARE(commandes, 25);
        QCOMPARE(raccourcis, 25);
        QCOMPARE(separateurs, 8);
        QCOMPARE(sousMenus, 3);
        // The Testament menus: books in order, each enabled when the current version holds it.
        QMenu* nt = Menu(fenetre->menuBar(), "NT");
        QStringList titres;
        for (QAction* a : nt->actions())
            titres << a->text();
        QCOMPARE(titres, (QStringList{QString::fromUtf8("Évangiles"), "Actes", QString::fromUtf8("Épîtres de Paul"),
                                      QString::fromUtf8("Hébreux"), QString::fromUtf8("Épîtres générales"), "Apocalypse"}));
        QCOMPARE(fenetre->actionLivresBibliques[19]->text(), QString("Psaumes"));
        QCOMPARE(fenetre->actionLivresBibliques[47]->text(), QString::fromUtf8("Lettre de Jérémie"));
        // No Bible installed: no book opens.
        for (int b = 1; b <= 74; ++b) {
            QVERIFY(!fenetre->actionLivresBibliques[b]->isEnabled());
            QCOMPARE(fenetre->actionLivresBibliques[b]->toolTip(), QString::fromUtf8("Aucune bible installée"));
        }
        // With one, the books it holds; the others say they are not in it,
        // and a group none of whose books it holds is disabled.
        QVERIFY(Ecrire(data::NomFichierVersion(20), "<bible/>"));
        selections.selectedVersion = 20;
        fenetre->MettreAJourDisponibilites();
        // value(b) returns 0 for an index past the vector's end, so such a book counts as absent.
        const QVector<int> livres = data::LivresDisponibles(20);
        const QString absent = QString::fromUtf8("Livre absent de la version « ") + data::NomVersion(20) + QString::fromUtf8(" »");
        for (int b = 1; b <= 74; ++b) {
            QCOMPARE(fenetre->actionLivresBibliques[b]->isEnabled(), livres.value(b) == 1);
            QCOMPARE(fenetre->actionLivresBibliques[b]->toolTip(),
                     livres.value(b) == 1 ? data::NomLivre(b) : absent);
        }
        QAction* deuterocanoniques = nullptr;
        for (QAction* a : Menu(fenetre->menuBar(), "AT")->actions()) {
            if (a->text() == QString::fromUtf8("Livres deutérocanoniques"))
                deuterocanoniques = a;
        }
        QVERIFY(deuterocanoniques);
        // Book 40 is asserted absent so that the group holding it is expected disabled, with the
        // plural tooltip.
        QCOMPARE(livres.value(40), 0);
        QVERIFY(!deuterocanoniques->isEnabled());
        QCOMPARE(deuterocanoniques->toolTip(),
                 QString::fromUtf8("Livres absents de la version « ") + data::NomVersion(20) + QString::fromUtf8(" »"));
        // The library menu stands with its letters and categories.
        QMenu* livre = Menu(fenetre->menuBar(), "Livre");
        QCOMPARE(livre->actions().size(), 3);
        QCOMPARE(livre->actions().at(0)->menu()->actions().size(), 22);
        QCOMPARE(livre->actions().at(1)->menu()->actions().size(), 23);
        QCOMPARE(livre->actions().at(2)->menu()->actions().size(), 35);
    }

    void menusDesModulesInstalles()
    {
        QVERIFY(Ecrire(res + "/bibles/KJV.xml", "x"));
        QVERIFY(Ecrire(res + "/bibles/BHS.xml", "x"));
        QVERIFY(Ecrire(res + "/commentaires/CAL.xml", "x"));
        auto fenetre = Demarrer();
        QMenu* version = Menu(fenetre->menuBar(), "Version");
        // Only installed versions get an entry, numbered in menu order. Here BHS comes before KJV.
        QCOMPARE(version->actions().size(), 2);
        QCOMPARE(version->actions().at(0)->text(), QString::fromUtf8("1. Biblia Hebraica Stuttgartensia"));
        QCOMPARE(version->actions().at(1)->text(), QString::fromUtf8("2. King James Version (1769)"));
        // Version 60 is not installed: the lowest installed one becomes current.
        QCOMPARE(selections.selectedVersion, 14);
        QVERIFY(fenetre->actionVersions[14]->isChecked());
        QVERIFY(!fenetre->actionVersions[31]->isChecked());
        // No action exists at all for an uninstalled version.
        QVERIFY(!fenetre->actionVersions[60]);
        QMenu* commentaire = Menu(fenetre->menuBar(), "Commentaire");
        QCOMPARE(commentaire->actions().size(), 3);
        QCOMPARE(commentaire->actions().at(0)->text(), QString("1. Calvin (1550)"));
        QVERIFY(commentaire->actions().at(1)->isSeparator());
        QCOMPARE(commentaire->actions().at(2)->text(), QString::fromUtf8("Afficher une entrée"));
    }

    // Each activation of the main window looks again at what is installed:
    // a book added or removed is seen, and when nothing has changed no file
    // is looked at, only the folders that hold them.
    void activations()
    {
        QVERIFY(Ecrire(res + "/bibles/KJV.xml", "x"));
        QVERIFY(Ecrire(res + "/commentaires/CAL.xml", "x"));
        QVERIFY(Ecrire(res + "/livres/ER_ATL.xml", "<livre/>"));
        // Older than the clock's tick of any disk.
        QTest::qSleep(2100);
        auto fenetre = Demarrer();
        fenetre->show();
        QWidget ailleurs;
        ailleurs.show();
        // Switching to another window and back forces a real activation of the main window each
        // time.
        const auto activer = [&] {
            QApplication::setActiveWindow(&ailleurs);
            QApplication::setActiveWindow(fenetre.get());
            QVERIFY(fenetre->isActiveWindow());
        };
        QAction* atlas = fenetre->Actions("AtlasBible").last();
        activer();
        QVERIFY(atlas->isEnabled());

        const qint64 fichiers = bureau::FichiersExamines();
        const qint64 dossiers = bureau::DossiersExamines();
        activer();
        activer();
        QCOMPARE(bureau::FichiersExamines() - fichiers, qint64(0));
        // Two activations with nothing changed may look at no file and at most 4 folders each.
        QVERIFY(bureau::DossiersExamines() - dossiers <= 2 * 4);
        QVERIFY(atlas->isEnabled());

        QVERIFY(QFile::remove(res + "/livres/ER_ATL.xml"));
        activer();
        // A removed book is noticed at the next activation, with no explicit refresh call.
        QVERIFY(!atlas->isEnabled());
        QCOMPARE(atlas->toolTip(), QString::fromUtf8("Livre non installé : « Atlas de la Bible »"));
        QVERIFY(Ecrire(res + "/livres/ER_ATL.xml", "<livre/>"));
        activer();
        QVERIFY(atlas->isEnabled());
    }

    void changementDeTheme()
    {
        QVERIFY(Ecrire(res + "/vm3/prefs.xml", "<theme>5</theme>"));
        auto fenetre = Demarrer();
        QVERIFY(fenetre->actionThemes[5]->isChecked());
        QVERIFY(QFile::exists(res + "/beige_uni_georgia_18.css"));
        OuvrirEssai(1);
        // The sheet for theme 5 is deleted and the one for theme 8 written. The one open window is
        // recomposed once and gets no font update.
        fenetre->actionThemes[8]->trigger();
        QCOMPARE(selections.selectedTheme, 8);
        QVERIFY(!QFile::exists(res + "/beige_uni_georgia_18.css"));
        QVERIFY(QFile::exists(res + "/bleu_georgia_18.css"));
        // The theme entries behave exclusively: of 1 to 17, only 8 is checked.
        for (int t = 1; t <= 17; ++t)
            QCOMPARE(fenetre->actionThemes[t]->isChecked(), t == 8);
        QCOMPARE(pagesRecomposees, 1);
        QCOMPARE(policesAppliquees, 0);
        // Choosing the checked theme again: still checked, sheet rewritten.
        fenetre->actionThemes[8]->trigger();
        QVERIFY(fenetre->actionThemes[8]->isChecked());
        QVERIFY(QFile::exists(res + "/bleu_georgia_18.css"));
        QCOMPARE(pagesRecomposees, 2);
    }

    void changementDePoliceEtDeTaille()
    {
        auto fenetre = Demarrer();
        OuvrirEssai(1);
        // A font change replaces the sheet, sets the list's family to Avenir and both updates and
        // recomposes the one open window.
        fenetre->actionPolices[2]->trigger();
        QVERIFY(QFile::exists(res + "/beige_avenir_18.css"));
        QVERIFY(!QFile::exists(res + "/beige_georgia_18.css"));
        QCOMPARE(fenetre->ListeFenetres()->font().family(), QString("Avenir"));
        QCOMPARE(fenetre->LigneReference()->font().pointSize(), 18);
        QCOMPARE(policesAppliquees, 1);
        QCOMPARE(pagesRecomposees, 1);
        // A size change rewrites the sheet (avenir_72) and updates the window's font again, but
        // the bar controls keep their 18-point size.
        fenetre->actionTailles[1]->trigger();
        QVERIFY(QFile::exists(res + "/beige_avenir_72.css"));
        QCOMPARE(QDir(res).entryList({"*.css"}), QStringList{"beige_avenir_72.css"});
        QCOMPARE(fenetre->ListeFenetres()->font().pointSize(), 18);
        QCOMPARE(policesAppliquees, 2);
    }

    void listeDesFenetresEtArrangement()
    {
        auto fenetre = Demarrer();
        fenetre->resize(1000, 800);
        for (int i = 0; i < 3; ++i)
            OuvrirEssai(i + 1);
        // The list then holds the three windows in opening order, with the last opened selected.
        // Refreshing without rebuilding keeps index 2.
        fenetre->UpdateWindows(true);
        QComboBox* liste = fenetre->ListeFenetres();
        QCOMPARE(liste->count(), 3);
        QCOMPARE(liste->itemText(0), QString("Essai 1"));
        QCOMPARE(liste->currentIndex(), 2);
        fenetre->UpdateWindows(false);
        QCOMPARE(liste->currentIndex(), 2);

        fenetre->Actions("AffichageHorizontal").first()->trigger();
        QCOMPARE(mode_affichage, 4);
        QVERIFY(fenetre->actionModes[4]->isChecked());
        QVERIFY(!fenetre->actionModes[1]->isChecked());
        const int largeur = zoneCentrale->width();
        const int hauteur = zoneCentrale->height();
        const QList<QMdiSubWindow*> pile = zoneCentrale->subWindowList(QMdiArea::StackingOrder);
        // In horizontal mode the windows stack full width, each a third of the height. E.g. for an
        // area 600 high, the top one is (0, 0, width, 200) and the bottom one ends at row 599.
        QCOMPARE(pile.last()->geometry(), QRect(0, 0, largeur, hauteur / 3));
        QCOMPARE(pile.first()->geometry().bottom(), hauteur - 1);

        // Closing all but the active window; the list follows 100 ms later.
        zoneCentrale->setActiveSubWindow(zoneCentrale->subWindowList().at(1));
        fenetre->Actions("FermerFenetresSaufActive").first()->trigger();
        QCOMPARE(fermetures, (QStringList{"1", "3"}));
        // The list is refreshed by the timer started in closeEvent, so the count is polled.
        QTRY_COMPARE(liste->count(), 1);
        QCOMPARE(liste->itemText(0), QString("Essai 2"));
        QCOMPARE(bureau::NombreFenetres(bureau::RegistreChapitre), 1);
        // The closed window's page is gone while the survivor's page remains.
        QVERIFY(!QFile::exists(res + "/1.html"));
        QVERIFY(QFile::exists(res + "/2.html"));
        fenetre->Actions("FermerFenetres").first()->trigger();
        QTRY_COMPARE(liste->count(), 0);
        // With no window left, the list is empty and selects nothing.
        QCOMPARE(liste->currentIndex(), -1);
    }

    void choisirUneEntreeActiveSaFenetre()
    {
        auto fenetre = Demarrer();
        fenetre->activateWindow();
        for (int i = 0; i < 3; ++i)
            OuvrirEssai(i + 1);
        fenetre->UpdateWindows(true);
        zoneCentrale->setActiveSubWindow(zoneCentrale->subWindowList().at(0));
        QCOMPARE(fenetre->GetSelectedWindow(), 0);
        // An index past the three entries leaves the selection unchanged.
        fenetre->SetSelectedWindow(7);
        QCOMPARE(fenetre->GetSelectedWindow(), 0);
    }

    // The area and its windows go after the main window's own part: what
    // they signal while they go (the active window lost) must not reach a
    // slot of a window that is no longer whole. The checking build
    // (sanitizers) stops on such a call.
    void destructionAvecDesFenetresOuvertes()
    {
        auto fenetre = Demarrer();
        for (int i = 0; i < 3; ++i)
            OuvrirEssai(i + 1);
        fenetre->UpdateWindows(true);
        zoneCentrale->setActiveSubWindow(zoneCentrale->subWindowList().at(1));
        QVERIFY(zoneCentrale->activeSubWindow());
        // Destroying the main window with an active sub-window must clear both globals.
        fenetre.reset();
        QVERIFY(!mainwindow);
        QVERIFY(!zoneCentrale);
    }

    void sortieEtRetour()
    {
        auto fenetre = Demarrer();
        fenetre->move(100, 50);
        fenetre->resize(1200, 700);
        for (int i = 0; i < 5; ++i)
            OuvrirEssai(10 + i);
        QVERIFY(Ecrire(res + "/notes.HTML", "x"));
        QVERIFY(fenetre->close());
        fenetre.reset();

        // Each window was asked in creation order and left its record.
        QCOMPARE(fermetures, (QStringList{"1", "2", "3", "4", "5"}));
        // The close leaves one record per window and the user's notes.HTML file. The pages and the
        // generated sheet are removed.
        QCOMPARE(QDir(res).entryList(QDir::Files),
                 (QStringList{"1.xml", "2.xml", "3.xml", "4.xml", "5.xml", "notes.HTML"}));
        QFile prefs(res + "/vm3/prefs.xml");
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        const QByteArray contenu = prefs.readAll();
        // The main window's position and size, as set before the close, are saved in the
        // preferences.
        QVERIFY(contenu.contains("<x>100</x>\n<y>50</y>\n<largeur>1200</largeur>\n<hauteur>700</hauteur>"));

        // The next start reopens the five windows, in order, where they were.
        ReinitialiserGlobales();
        largeur_ecran = 1440;
        hauteur_ecran = 900;
        fermetures.clear();
        fenetre = Demarrer();
        QCOMPARE(fenetre->pos(), QPoint(100, 50));
        QCOMPARE(fenetre->geometry().size(), QSize(1200, 700));
        const QList<QMdiSubWindow*> liste = zoneCentrale->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(liste.size(), 5);
        for (int i = 0; i < 5; ++i) {
            auto* essai = static_cast<FenEssai*>(liste.at(i)->widget());
            QCOMPARE(essai->livre, 10 + i);
            // Restored windows are numbered again from 1, in the order of their records, and keep
            // their books.
            QCOMPARE(essai->numero, i + 1);
        }
        QCOMPARE(num_fenetre, 6);
        // Each reopened window has its record on the disk already.
        QCOMPARE(QDir(res).entryList({"*.xml"}), (QStringList{"1.xml", "2.xml", "3.xml", "4.xml", "5.xml"}));
    }

    // The end of a run takes away the sheets and pages it made, and leaves
    // the user's own sheets beside them, whatever names they bear.
    void sortieGardeLesFeuillesDeLUtilisateur()
    {
        // Names that look like, or partly match, generated sheet names. All must survive the end
        // unchanged.
        const QStringList siennes{"styles.css", "bois.css", "beige.css", "vm3.css", "beige_georgia.css",
                                  "styles_georgia_18.css"};
        for (const QString& nom : siennes)
            QVERIFY(Ecrire(res + "/" + nom, "body { color: red; }"));
        auto fenetre = Demarrer();
        QVERIFY(QFile::exists(res + "/beige_georgia_18.css"));
        // A sheet of another style chosen earlier in the run.
        QVERIFY(data::EcrireFeuilleStyles(10, 20, 12));
        QVERIFY(QFile::exists(res + "/bois_verdana_12.css"));
        // The window is numbered 1, so it writes 1.html and later leaves 1.xml.
        OuvrirEssai(3);
        QVERIFY(Ecrire(res + "/1.html", "<html></html>"));
        QVERIFY(fenetre->close());
        fenetre.reset();
        QStringList attendus = siennes;
        attendus << "1.xml";
        attendus.sort();
        // Only the user's sheets and the window's record remain.
        QCOMPARE(QDir(res).entryList(QDir::Files), attendus);
        for (const QString& nom : siennes) {
            QFile feuille(res + "/" + nom);
            QVERIFY(feuille.open(QIODevice::ReadOnly));
            QCOMPARE(feuille.readAll(), QByteArray("body { color: red; }"));
        }
    }

    // Preferences that cannot be written at the end of the run (something
    // else at the file's name, a full disk): the user is told once, which
    // file and why; the rest of the end goes on.
    void preferencesNonEnregistreesDitesUneFois()
    {
        QStringList messages;
        outils::InstallerGestionnaireMessage([&](const QString& texte) { messages << texte; });
        auto fenetre = Demarrer();
        OuvrirEssai(3);
        // A directory at prefs.xml makes the preferences file impossible to write.
        QVERIFY(QDir().mkpath(res + "/vm3/prefs.xml"));
        QVERIFY(fenetre->close());
        QCOMPARE(messages.size(), 1);
        // The message names the cleaned path and the reason.
        QVERIFY2(messages.first().startsWith("LES PRÉFÉRENCES N'ONT PAS PU ÊTRE ENREGISTRÉES !<br>« "
                                             + QDir::cleanPath(res + "/vm3/prefs.xml")
                                             + " » : ce n'est pas un fichier ordinaire"),
                 qPrintable(messages.first()));
        // The windows' records are written all the same, the pages gone.
        QCOMPARE(QDir(res).entryList(QDir::Files), QStringList{"1.xml"});
        // A second end in the same run (a signal coming meanwhile) says
        // nothing more.
        fenetre->close();
        // A second close in the same run adds no message.
        QCOMPARE(messages.size(), 1);
        outils::InstallerGestionnaireMessage([](const QString&) {});
    }

    void enregistrementHostileNOuvreRienDeDangereux()
    {
        // Four records: one with out-of-range numbers, one with only a kind, one of another kind
        // naming a file with parent steps, and one whose kind has parent steps.
        QVERIFY(Ecrire(res + "/1.xml", "<fenetre>chapitre</fenetre>\n<livre>99999999999</livre>\n<x>99999999999</x>\n"
                                      "<y>-99999999999</y>\n<width>2147483647</width>\n<height>2147483647</height>\n"));
        QVERIFY(Ecrire(res + "/2.xml", "<fenetre>chapitre</fenetre>"));
        QVERIFY(Ecrire(res + "/3.xml", "<fenetre>html</fenetre>\n<fichier>../../etc/passwd</fichier>\n"));
        QVERIFY(Ecrire(res + "/4.xml", "<fenetre>../4</fenetre>\n"));
        auto fenetre = Demarrer();
        const QList<QMdiSubWindow*> liste = zoneCentrale->subWindowList(QMdiArea::CreationOrder);
        // Only the two "chapitre" records open. Records 3 and 4 open nothing and are gone
        // afterwards.
        QCOMPARE(liste.size(), 2);
        // An oversized saved width is brought down to at most 32767.
        QVERIFY(liste.at(0)->geometry().width() <= 32767);
        // The record without geometry opens at a fixed default rectangle, with book 1 from
        // LireEssai's default.
        QCOMPARE(liste.at(1)->geometry(), QRect(1, 1, 800, 644));
        QCOMPARE(static_cast<FenEssai*>(liste.at(1)->widget())->livre, 1);
        // Only the records of the two opened windows remain, rewritten by EcrireEssais.
        QCOMPARE(QDir(res).entryList({"*.xml"}), (QStringList{"1.xml", "2.xml"}));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot of TestFenPrincipale, calling
// init() before each test and initTestCase() once first.
QTEST_MAIN(TestFenPrincipale)
#include "tst_fenprincipale.moc"
