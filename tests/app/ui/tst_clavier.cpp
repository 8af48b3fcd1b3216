// What the reader types as soon as a dialog or a window opens goes into the
// field meant for it. The program runs as on a desktop: on a display of its
// own (Xvfb) with a window manager (openbox), each dialog or window opened
// by its key, its button or its command, then shown and activated by the
// window manager; the keys are typed with XTest (xdotool) into whatever
// window the manager made active, and the field is read afterwards. The
// screen is 1366 × 768, or the size given in VM_ECRAN ("1600x1000").
// Xvfb, openbox and xdotool come with scripts/install-deps.sh.

#include "dossiers_test.h"

#include "app/ui/fenprincipale.h"
#include "app/ui/lancement.h"
#include "library/catalogue_livres.h"
#include "library/ui/fenbook.h"
#include "model/catalogues.h"
#include "modules/compilateur.h"
#include "modules/ui/dialcompiler.h"
#include "modules/ui/dialdecompiler.h"
#include "notes/ui/fenadresses.h"
#include "notes/ui/fencarnetnotes.h"
#include "notes/ui/fennote.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/recherche.h"
#include "search/ui/dialconcordance.h"
#include "search/ui/dialrecherche.h"
#include "search/ui/dialrecherchelivre.h"
#include "search/ui/fenrecherche.h"
#include "tools/ui/dialconvcommentaire.h"
#include "tools/ui/dialgenererliens.h"
#include "tools/ui/dialrechercher.h"
#include "tools/ui/dialversification.h"
#include "tools/ui/dialxmlvershtml.h"
#include "windows/comparison/dialpassage.h"
#include "windows/reading/dialrapide.h"
#include "windows/comparison/dialreference.h"
#include "windows/comparison/dialversions.h"
#include "windows/comparison/fenreference.h"
#include "windows/reference/dialstrong.h"
#include "windows/reference/fendictionnaire.h"
#include "windows/reference/fenglossairenavigation.h"
#include "windows/reference/fenweb.h"
#include "windows/reference/serveur_local.h"
#include "windows/reference/fenwebimprimer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

// How a row opens its window, when the window is there, active and ready
// for typing (null until then), and what its field holds.
using Ouverture = std::function<void()>;
using Attente = std::function<QWidget*()>;
using Lecture = std::function<QString(QWidget*)>;
// The field of a window that the reader types into.
using ChampDe = std::function<QLineEdit*(QWidget*)>;
// What a search gave once it has given it (empty until then).
using Resultat = std::function<QString()>;
Q_DECLARE_METATYPE(Ouverture)
Q_DECLARE_METATYPE(Attente)
Q_DECLARE_METATYPE(Lecture)
Q_DECLARE_METATYPE(ChampDe)
Q_DECLARE_METATYPE(Resultat)

namespace {

// ---- The display: Xvfb and openbox, started before the application ----

// Starts a program with its output on `sortie` (-1: none); its pid, or -1.
pid_t Lancer(const std::vector<std::string>& arguments, int sortie = -1, int fermer = -1)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (sortie >= 0)
        posix_spawn_file_actions_adddup2(&actions, sortie, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (sortie > 2)
        posix_spawn_file_actions_addclose(&actions, sortie);
    if (fermer >= 0)
        posix_spawn_file_actions_addclose(&actions, fermer);
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Whether the program exits with 0 within `ms` milliseconds.
bool Reussit(const std::vector<std::string>& arguments, int ms)
{
    const pid_t pid = Lancer(arguments);
    if (pid < 0)
        return false;
    int etat = 0;
    for (int t = 0; t < ms; t += 20) {
        if (waitpid(pid, &etat, WNOHANG) == pid)
            return WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

void Arreter(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int t = 0; t < 5000; t += 20) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

bool Installe(const char* programme)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(programme)).isEmpty();
}

// A display of the test's own, on a free number, with a window manager;
// DISPLAY names it from then on. Both stop with the object.
class Affichage
{
public:
    explicit Affichage(const QSize& taille)
    {
        for (const char* p : {"Xvfb", "openbox", "xdotool"}) {
            if (!Installe(p)) {
                erreur = std::string(p) + " is missing: run scripts/install-deps.sh";
                return;
            }
        }
        int tube[2];
        if (pipe(tube) != 0) {
            erreur = "no pipe";
            return;
        }
        const std::string ecran = std::to_string(taille.width()) + "x" + std::to_string(taille.height()) + "x24";
        serveur = Lancer({"Xvfb", "-displayfd", "1", "-screen", "0", ecran, "-nolisten", "tcp"}, tube[1], tube[0]);
        close(tube[1]);
        // Xvfb writes the number it took once it accepts clients (a loaded
        // machine may take long to start it: two minutes at most).
        std::string numero;
        pollfd attente{tube[0], POLLIN, 0};
        while (serveur > 0 && poll(&attente, 1, 120000) > 0) {
            char c = 0;
            if (read(tube[0], &c, 1) != 1 || c == '\n')
                break;
            numero += c;
        }
        close(tube[0]);
        if (numero.empty()) {
            erreur = "Xvfb did not start";
            return;
        }
        setenv("DISPLAY", (":" + numero).c_str(), 1);
        gestionnaire = Lancer({"openbox"});
        // Ready once it tells the desktop it runs on; asked until it ends,
        // or for two minutes on a loaded machine.
        const auto fin = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (std::chrono::steady_clock::now() < fin) {
            if (Reussit({"xdotool", "get_desktop"}, 10000))
                return;
            if (gestionnaire < 0 || waitpid(gestionnaire, nullptr, WNOHANG) == gestionnaire) {
                gestionnaire = -1;
                erreur = "openbox ended as it started";
                return;
            }
            usleep(100000);
        }
        erreur = "openbox did not start";
    }
    ~Affichage()
    {
        Arreter(gestionnaire);
        Arreter(serveur);
    }

    std::string erreur;

private:
    pid_t serveur = -1;
    pid_t gestionnaire = -1;
};

QSize TailleDemandee()
{
    const QStringList parties = QString::fromLocal8Bit(qgetenv("VM_ECRAN")).split(QLatin1Char('x'));
    if (parties.size() == 2 && parties.at(0).toInt() > 0 && parties.at(1).toInt() > 0)
        return QSize(parties.at(0).toInt(), parties.at(1).toInt());
    return QSize(1366, 768);
}

// ---- The reader's hands: xdotool on that display ----

// Runs xdotool while the program goes on handling its events.
bool Xdotool(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    if (!p.waitForStarted(5000))
        return false;
    QElapsedTimer temps;
    temps.start();
    while (p.state() != QProcess::NotRunning && temps.elapsed() < 30000)
        QTest::qWait(10);
    // What it sent is handled before the test looks: xdotool ends once the
    // display has taken its keys and clicks, and a round trip to the
    // display brings every event they caused.
    QGuiApplication::sync();
    QTest::qWait(0);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool Touches(const QString& touches)
{
    return Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), touches});
}

bool Taper(const QString& texte)
{
    return Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), texte});
}

// A click at `p` on the screen. The pointer is moved there first unless it
// is there already: xdotool's --sync waits for it to leave where it stands,
// and gives up only after 15 s when it stands at `p`.
bool CliquerEn(const QPoint& p)
{
    QStringList arguments;
    if (QCursor::pos() != p)
        arguments << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(p.x())
                  << QString::number(p.y());
    return Xdotool(arguments << QStringLiteral("click") << QStringLiteral("1"));
}

bool Cliquer(const QWidget* w)
{
    return CliquerEn(w->mapToGlobal(w->rect().center()));
}

// ---- The program ----

FenPrincipale* principale = nullptr;

// A reference typed in the main window's reference field, as a reader
// opens one: what the field held is replaced.
bool TaperReference(const QString& reference)
{
    return Cliquer(principale->LigneReference()) && Touches(QStringLiteral("ctrl+a")) && Taper(reference)
        && Touches(QStringLiteral("Return"));
}

// The modules are read in place; the pages and images are copied, since
// the program writes the sized copies of its pages beside them.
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

void Declencher(const char* commande, int numero = 0)
{
    for (QAction* a : principale->Actions(QString::fromLatin1(commande))) {
        if (numero == 0 || a->data().toInt() == numero) {
            a->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no command %1").arg(QLatin1String(commande))));
}

// The top-level window of class T that the window manager made active.
template <typename T>
T* Active()
{
    return qobject_cast<T*>(QApplication::activeWindow());
}

// The window of class T that is active in the main window's area, the main
// window being the active one.
template <typename T>
T* ActiveDansZone()
{
    if (QApplication::activeWindow() != principale || !zoneCentrale)
        return nullptr;
    QMdiSubWindow* s = zoneCentrale->activeSubWindow();
    return s ? qobject_cast<T*>(s->widget()) : nullptr;
}

QString Champ(QLineEdit* champ)
{
    return champ ? champ->text() : QStringLiteral("<no field>");
}

// The version a version list shows.
QString Version(QComboBox* combo)
{
    return combo ? combo->currentText() : QStringLiteral("<no list>");
}

// The value of the page's field `id`.
QString ValeurPage(const FenLecture* f, const QString& id)
{
    QWebElement e = f->Vue()->page()->mainFrame()->findFirstElement(QLatin1Char('#') + id);
    return e.isNull() ? QStringLiteral("<no field>") : e.evaluateJavaScript(QStringLiteral("this.value")).toString();
}

bool PageChargee(const FenLecture* f, const QString& id)
{
    return !f->Vue()->page()->mainFrame()->findFirstElement(QLatin1Char('#') + id).isNull();
}

int LivreInstalle()
{
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        if (data::BookDisponible(n))
            return n;
    }
    return 0;
}

// The main window active again, as the window manager leaves it when a
// dialog closes (asked of the manager when it does not).
bool RendrePrincipaleActive()
{
    if (QTest::qWaitForWindowActive(principale, 2000))
        return true;
    Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(principale->winId())});
    return QTest::qWaitForWindowActive(principale, 5000);
}

// The tool bar button of a command of the main window.
QToolButton* BoutonBarre(const char* commande)
{
    for (QAction* a : principale->Actions(QString::fromLatin1(commande))) {
        for (QWidget* w : a->associatedWidgets()) {
            if (auto* bouton = qobject_cast<QToolButton*>(w); bouton && bouton->isVisible())
                return bouton;
        }
    }
    return nullptr;
}

// The radio button of `fenetre` whose label is `libelle` (its leading
// blanks aside).
QRadioButton* Radio(const QWidget* fenetre, const QString& libelle)
{
    for (QRadioButton* r : fenetre->findChildren<QRadioButton*>()) {
        if (r->text().trimmed() == libelle)
            return r;
    }
    return nullptr;
}

// The radio that has the keyboard, when it is one of the group of
// `libelle` (the buttons of the same parent).
QRadioButton* RadioDuGroupe(const QWidget* fenetre, const QString& libelle)
{
    auto* r = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    const QRadioButton* autre = Radio(fenetre, libelle);
    return r && autre && r->parentWidget() == autre->parentWidget() ? r : nullptr;
}

// Tab, as a reader presses it, until the keyboard is in the group of
// radios that holds `libelle`: the radio it entered on, or null.
QRadioButton* TabulerJusquAuGroupe(const QWidget* fenetre, const QString& libelle)
{
    for (int t = 0; t < 40; ++t) {
        if (QRadioButton* r = RadioDuGroupe(fenetre, libelle))
            return r;
        if (!Touches(QStringLiteral("Tab")))
            return nullptr;
    }
    return nullptr;
}

// Where a button of a window's title bar (close, maximize) stands on the
// screen, as the subwindow draws its title bar.
QPoint BoutonTitre(const QMdiSubWindow* s, QStyle::SubControl bouton)
{
    QStyleOptionTitleBar option;
    option.initFrom(s);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = s->windowFlags();
    option.titleBarState = s->windowState() | QStyle::State_Active;
    option.state |= QStyle::State_Active;
    const bool bord = !s->style()->styleHint(QStyle::SH_TitleBar_NoBorder, &option, s);
    const int b = bord ? 4 : 0;
    const int hauteur = s->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, s) + b;
    option.rect = QRect(b, b, s->width() - 2 * b, hauteur - b);
    const QRect r = s->style()->subControlRect(QStyle::CC_TitleBar, &option, bouton, s);
    return s->mapToGlobal(r.center());
}

QPoint BoutonFermeture(const QMdiSubWindow* s)
{
    return BoutonTitre(s, QStyle::SC_TitleBarCloseButton);
}

// The active window of the area maximized by the button of its title bar,
// as a reader does it.
bool AgrandirActive()
{
    QMdiSubWindow* s = zoneCentrale ? zoneCentrale->activeSubWindow() : nullptr;
    if (!s)
        return false;
    if (!CliquerEn(BoutonTitre(s, QStyle::SC_TitleBarMaxButton)))
        return false;
    return QTest::qWaitFor([s] { return s->isMaximized(); }, 5000);
}

// A file chooser that a command opens, answered as a reader answers it:
// `nom` typed into its name field, then Enter when `valider`, else the
// chooser is left once the field holds the name. The chooser runs its own
// loop inside the key's or the command's handling: it is watched from a
// timer, started before the command.
class Choix : public QObject
{
public:
    Choix(const QString& nom, bool valider)
        : nom(nom), valider(valider)
    {
        veille.setInterval(20);
        connect(&veille, &QTimer::timeout, this, [this] { Veiller(); });
        veille.start();
    }
    ~Choix() override
    {
        frappe.waitForFinished(5000);
    }

    QString titre;     // the chooser's title
    QString nomVu;     // its name field once typed into
    QString message;   // what the chooser said instead of closing
    bool fini = false;
    // True once the program has refused the name itself, in a message of
    // its own: the chooser is then left, and `ouvertAuRefus` tells whether
    // it was still open, waiting for another name.
    std::function<bool()> refus;
    bool ouvertAuRefus = false;

private:
    void Taper(const QStringList& arguments)
    {
        frappe.start(QStringLiteral("xdotool"), arguments);
    }
    void Finir()
    {
        veille.stop();
        if (choix)
            choix->reject();
        fini = true;
    }
    void Veiller()
    {
        if (!temps.isValid()) {
            auto* ouvert = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!ouvert || QApplication::activeWindow() != ouvert)
                return;
            choix = ouvert;
            titre = ouvert->windowTitle();
            temps.start();
            Taper({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), nom});
            return;
        }
        if (frappe.state() != QProcess::NotRunning)
            return;
        if (etape == 0) {
            auto* champ = choix ? choix->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            nomVu = champ ? champ->text() : QStringLiteral("<no field>");
            if (!valider) {
                if (nomVu == nom || temps.elapsed() > 10000)
                    Finir();
                return;
            }
            etape = 1;
            Taper({QStringLiteral("key"), QStringLiteral("Return")});
            return;
        }
        if (refus && refus()) {
            ouvertAuRefus = choix && choix->isVisible();
            Finir();
            return;
        }
        // The chooser refuses a name with a box of its own: the box goes,
        // then the chooser, once the box's loop has ended.
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = boite->text();
            boite->done(0);
            return;
        }
        if (!message.isEmpty()) {
            Finir();
            return;
        }
        if (!choix || !choix->isVisible()) {
            veille.stop();
            fini = true;
            return;
        }
        if (temps.elapsed() > 20000)
            Finir();
    }

    const QString nom;
    const bool valider;
    QPointer<QFileDialog> choix;
    QTimer veille;
    QProcess frappe;
    QElapsedTimer temps;
    int etape = 0;
};

// While it lives, the program's messages come in boxes as they do for a
// reader (a box of its own, modal, which the window manager activates),
// each closed by Return typed into it once it is active; their texts go
// to `textes`. The box runs its own loop inside the key that brought it:
// it is watched from a timer.
class BoitesFermeesParEntree : public QObject
{
public:
    explicit BoitesFermeesParEntree(QStringList& textes)
        : textes(textes)
    {
        outils::InstallerGestionnaireMessage([this](const QString& texte) {
            this->textes << texte;
            QMessageBox boite(QMessageBox::Information, QStringLiteral("Message"), texte, QMessageBox::Ok);
            QTimer veille;
            bool tape = false;
            connect(&veille, &QTimer::timeout, &boite, [&] {
                if (!tape && QApplication::activeWindow() == &boite) {
                    tape = true;
                    frappe.start(QStringLiteral("xdotool"),
                                 {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Return")});
                }
            });
            veille.start(20);
            boite.exec();
            frappe.waitForFinished(5000);
        });
    }
    ~BoitesFermeesParEntree() override
    {
        // The test's own handler again, which outlives this object.
        QStringList* liste = &textes;
        outils::InstallerGestionnaireMessage([liste](const QString& texte) { *liste << texte; });
    }

private:
    QStringList& textes;
    QProcess frappe;
};

} // namespace

class TestClavier : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void demarrage();
    void saisie_data();
    void saisie();
    void rechercheAuClavier();
    void choixFichier_data();
    void choixFichier();
    void versificationAuClavier();
    void pagesOutils_data();
    void pagesOutils();
    void referenceApresFermeture_data();
    void referenceApresFermeture();
    void raccourcisDepuisLaReference_data();
    void raccourcisDepuisLaReference();
    void bureauParSonNom_data();
    void bureauParSonNom();
    void nomsDuDictionnaire_data();
    void nomsDuDictionnaire();
    void entreeHorsListeGardee();
    void entreeChoisieDansLaListe();
    void texteApresUneReponse_data();
    void texteApresUneReponse();
    void texteRevenu_data();
    void texteRevenu();
    void radiosAuClavier_data();
    void radiosAuClavier();
    void rechercheParLesFleches();
    void rechercheLivreParLesFleches();
    void bureauSansFenetre();
    void bureauNomRefuse();
    void accordsSurUneListe_data();
    void accordsSurUneListe();
    void cleanupTestCase();

private:
    QTemporaryDir racine;
    // The internet window's pages, on the loopback address only.
    ServeurLocal serveur;
    QStringList messages;
    QStringList questions;
    bool reponse = false;
    int versionRecherche = 0;
    int dictionnaireFrancais = 0;
};

void TestClavier::initTestCase()
{
    QVERIFY(racine.isValid());
    ReinitialiserGlobales();
    QVERIFY(PreparerDossiers(racine.path()));
    const QString bundle = QStringLiteral(BUNDLE_RES_DIR);
    for (const char* d : {"bibles", "commentaires", "livres"}) {
        if (QFileInfo::exists(bundle + QLatin1Char('/') + QLatin1String(d)))
            QVERIFY(QFile::link(bundle + QLatin1Char('/') + QLatin1String(d),
                                resDir + QLatin1Char('/') + QLatin1String(d)));
    }
    // The bundle's dictionaries, and a French one of names with accents,
    // capitals, hyphens and apostrophes.
    QVERIFY(QDir().mkpath(resDir + QStringLiteral("/dictionnaires")));
    for (const QFileInfo& livre :
         QDir(bundle + QStringLiteral("/dictionnaires")).entryInfoList({QStringLiteral("*.xml")}, QDir::Files))
        QVERIFY(QFile::link(livre.absoluteFilePath(), resDir + QStringLiteral("/dictionnaires/") + livre.fileName()));
    dictionnaireFrancais = data::NumeroDictionnaire(QStringLiteral("DBT"));
    int code = -1;
    const QString journal = outils::JournalCompilation(3, false, QStringLiteral(FIXTURES_DIR "/modules/dictionnaire_francais"),
                                                       data::NomFichierDictionnaire(dictionnaireFrancais), &code);
    QVERIFY2(code == outils::CompilationReussie, qPrintable(journal));
    for (const char* d : {"html", "images", "scripts"})
        QVERIFY(CopierDossier(bundle + QLatin1Char('/') + QLatin1String(d), resDir + QLatin1Char('/') + QLatin1String(d)));
    outils::InstallerGestionnaireMessage([this](const QString& texte) { messages << texte; });
    // A form left with typed text closes without saving it; a row that
    // deletes a desktop says yes.
    outils::InstallerGestionnaireQuestion([this](const QString& texte) {
        questions << texte;
        return reponse;
    });
    serveur.pages["/a.html"] = "<html><body><p>a</p></body></html>";
    serveur.pages["/b.html"] = "<html><body><p>b</p></body></html>";
    serveur.pages["/c.html"] = "<html><body><p>c</p></body></html>";
    QVERIFY(serveur.Demarrer());
    principale = OuvrirProgramme();
    QVERIFY(principale);
    QCOMPARE(QGuiApplication::primaryScreen()->size(), TailleDemandee());
    QVERIFY(QTest::qWaitForWindowActive(principale, 10000));
    // The version of the search is one whose name no word typed below
    // begins with.
    versionRecherche = data::NumeroVersion(QStringLiteral("CRA"));
    QVERIFY(data::VersionDisponible(versionRecherche));
    QVERIFY(data::VersionDisponible(data::NumeroVersion(QStringLiteral("KJV"))));
}

void TestClavier::init()
{
    // The last words typed, which the dialogs offer again.
    selections.selectedVersion = versionRecherche;
    selections.selectedVersionRecherche = versionRecherche;
    selections.selectedMot = QStringLiteral("paix");
    selections.selectedReference = QStringLiteral("Gen 1");
    selections.selectedMotLivre = QStringLiteral("aimer");
    selections.selectedLivreNote = 1;
    selections.selectedChapitreNote = 1;
    selections.selectedVersetNote = 1;
    // The choices of the radio buttons, which a row may have changed.
    selections.selectedOption = 1;
    selections.selectedGamme = 1;
    selections.selectedAffichage = 1;
    selections.selectedOptionLivre = 1;
    flag_interlineaire = false;
    Histogramme = 0;
    // The entry window opens on Nave's, unless a row says otherwise.
    selections.selectedDictionnaire = data::NumeroDictionnaire(QStringLiteral("NAV"));
    selections.selectedRepertoireDictionnaire = QStringLiteral("A");
    selections.selectedEntreeDictionnaire = QStringLiteral("AARON");
    QVERIFY(RendrePrincipaleActive());
}

void TestClavier::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != principale && w->isVisible() && w->isWindow() && w->windowType() != Qt::Popup
            && w->windowType() != Qt::ToolTip && !w->inherits("QMenu"))
            w->close();
    }
    if (zoneCentrale)
        zoneCentrale->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages.clear();
    questions.clear();
    reponse = false;
}

// At the start, with no window open, the reference field of the tool bar
// takes what is typed.
void TestClavier::demarrage()
{
    QVERIFY(zoneCentrale && zoneCentrale->subWindowList().isEmpty());
    QVERIFY(Taper(QStringLiteral("Jean 3.16")));
    QTRY_COMPARE(principale->TexteReference(), QStringLiteral("Jean 3.16"));
}

void TestClavier::saisie_data()
{
    QTest::addColumn<Ouverture>("ouverture");
    QTest::addColumn<Attente>("attente");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("validation");
    QTest::addColumn<Lecture>("lecture");
    QTest::addColumn<QString>("attendu");

    const auto touche = [](const QString& t) -> Ouverture { return [t] { QVERIFY(Touches(t)); }; };
    const auto commande = [](const char* c) -> Ouverture { return [c] { Declencher(c); }; };

    // The search dialog offers the last words selected whole: typing
    // replaces them, and the version stays the one shown.
    const Attente recherche = [] { return Active<DialRecherche>(); };
    const Lecture motsEtVersion = [](QWidget* w) {
        auto* d = static_cast<DialRecherche*>(w);
        return Champ(d->ChampMots()) + QStringLiteral(" / ") + Version(d->ComboVersion());
    };
    QTest::newRow("recherche, Ctrl+R") << touche("ctrl+r") << recherche << "moise" << ""
                                      << motsEtVersion << "moise / Crampon (1923)";
    QTest::newRow("recherche, bouton de la barre d'outils")
        << Ouverture([] {
               for (QAction* a : principale->Actions(QStringLiteral("RechercherBible"))) {
                   for (QWidget* w : a->associatedWidgets()) {
                       if (qobject_cast<QToolButton*>(w) && w->isVisible()) {
                           QVERIFY(Cliquer(w));
                           return;
                       }
                   }
               }
               QFAIL("no tool bar button");
           })
        << recherche << "amour" << "" << motsEtVersion << "amour / Crampon (1923)";

    QTest::newRow("référence, Ctrl+Maj+R")
        << touche("ctrl+shift+r") << Attente([] { return Active<DialReference>(); }) << "jn 3.16" << ""
        << Lecture([](QWidget* w) { return Champ(static_cast<DialReference*>(w)->LigneReference()); })
        << "jn 3.16";

    // Dialogs without a field for words: the first list, the version,
    // takes the keys.
    QTest::newRow("passage, Ctrl+Maj+P")
        << touche("ctrl+shift+p") << Attente([] { return Active<DialPassage>(); }) << "k" << ""
        << Lecture([](QWidget* w) { return Version(static_cast<DialPassage*>(w)->ComboVersion()); })
        << "King James Version (1769)";
    QTest::newRow("comparaison, Ctrl+Maj+5")
        << touche("ctrl+shift+5") << Attente([] { return Active<DialVersions>(); }) << "k" << ""
        << Lecture([](QWidget* w) { return Version(static_cast<DialVersions*>(w)->ComboPlace(1)); })
        << "King James Version (1769)";
    QTest::newRow("concordance, Ctrl+K")
        << touche("ctrl+k") << Attente([] { return Active<DialConcordance>(); }) << "k" << ""
        << Lecture([](QWidget* w) { return Version(w->findChild<QComboBox*>()); }) << "King James Version (1769)";

    QTest::newRow("Strong, Ctrl+S")
        << touche("ctrl+s") << Attente([] { return Active<dialstrong>(); }) << "430" << ""
        << Lecture([](QWidget* w) {
               auto* d = static_cast<dialstrong*>(w);
               return Champ(d->ChampHebreu()) + QStringLiteral(" / ") + Champ(d->ChampGrec());
           })
        << "430 / ";

    // The entry field, not the list of dictionaries; the name typed and
    // Enter show the entry it begins.
    QTest::newRow("dictionnaire, Afficher une entrée")
        << commande("AfficherDictionnaire") << Attente([]() -> QWidget* {
               auto* f = ActiveDansZone<FenDictionnaire>();
               return f && f->ComboEntrees()->count() > 1 ? f : nullptr;
           })
        << "abel" << "Return"
        << Lecture([](QWidget* w) { return QString::fromUtf8(static_cast<FenDictionnaire*>(w)->Entree()).left(4); })
        << "ABEL";

    QTest::newRow("note personnelle, Ctrl+Maj+N")
        << touche("ctrl+shift+n") << Attente([] { return ActiveDansZone<FenNote>(); }) << "Nombres" << ""
        << Lecture([](QWidget* w) {
               auto* f = static_cast<FenNote*>(w);
               return f->Editeur()->toPlainText() + QStringLiteral(" / ") + f->windowTitle();
           })
        << QString::fromUtf8("Nombres / Genèse 1.1 (note)");

    const Lecture premierChamp = [](QWidget* w) {
        auto* f = static_cast<FenCarnet*>(w);
        return f->Champs().isEmpty() ? QStringLiteral("<no field>") : Champ(qobject_cast<QLineEdit*>(f->Champs().first()));
    };
    QTest::newRow("carnet d'adresses") << commande("CarnetAdresses") << Attente([] { return Active<FenAdresses>(); })
                                       << "Dupont" << "" << premierChamp << "Dupont";
    QTest::newRow("carnet de notes") << commande("CarnetNotes") << Attente([] { return Active<FenCarnetNotes>(); })
                                     << "cle1" << "" << premierChamp << "cle1";

    // The conjugator's verb, offered whole.
    QTest::newRow("conjugaison des verbes")
        << commande("Lorvant") << Attente([]() -> QWidget* {
               auto* f = ActiveDansZone<FenWebImprimer>();
               return f && PageChargee(f, QStringLiteral("verbe")) ? f : nullptr;
           })
        << "finir" << ""
        << Lecture([](QWidget* w) { return ValeurPage(static_cast<FenLecture*>(w), QStringLiteral("verbe")); })
        << "finir";

    // A library book's search, from the book's window.
    QTest::newRow("recherche dans un livre")
        << Ouverture([] {
               const int livre = LivreInstalle();
               QVERIFY(livre > 0);
               Declencher("SelectionLivre", livre);
               FenBook* f = nullptr;
               QTRY_VERIFY((f = ActiveDansZone<FenBook>()) != nullptr);
               f->Rechercher();
           })
        << Attente([] { return Active<dialrecherchelivre>(); }) << "humilite" << ""
        << Lecture([](QWidget* w) { return Champ(static_cast<dialrecherchelivre*>(w)->ChampMot()); }) << "humilite";

    QTest::newRow("recherche dans les fichiers")
        << commande("RechercherXMLHTML") << Attente([] { return Active<DialRechercher>(); }) << "verset" << ""
        << Lecture([](QWidget* w) { return Champ(static_cast<DialRechercher*>(w)->champRecherche); }) << "verset";
    QTest::newRow("remplacement dans les fichiers")
        << commande("RemplacerXMLHTML") << Attente([] { return Active<DialRemplacer>(); }) << "verset" << ""
        << Lecture([](QWidget* w) { return Champ(static_cast<DialRemplacer*>(w)->champRecherche); }) << "verset";
}

void TestClavier::saisie()
{
    QFETCH(Ouverture, ouverture);
    QFETCH(Attente, attente);
    QFETCH(QString, saisie);
    QFETCH(QString, validation);
    QFETCH(Lecture, lecture);
    QFETCH(QString, attendu);

    ouverture();
    if (QTest::currentTestFailed())
        return;
    QPointer<QWidget> fenetre;
    QTRY_VERIFY_WITH_TIMEOUT((fenetre = attente()) != nullptr, 15000);
    QVERIFY(Taper(saisie));
    if (!validation.isEmpty())
        QVERIFY(Touches(validation));
    const auto champ = [&] { return fenetre ? lecture(fenetre) : QStringLiteral("<closed>"); };
    QTRY_COMPARE(champ(), attendu);
    QCOMPARE(messages, QStringList());
}

// The words typed and Enter search them in the version the dialog shows,
// and the dialog offers them the next time.
void TestClavier::rechercheAuClavier()
{
    QVERIFY(Touches(QStringLiteral("ctrl+r")));
    QTRY_VERIFY(Active<DialRecherche>());
    QVERIFY(Taper(QStringLiteral("amour")));
    QVERIFY(Touches(QStringLiteral("Return")));
    FenRecherche* f = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenRecherche>()) != nullptr, 15000);
    QCOMPARE(f->Mots(), QStringList{QStringLiteral("amour")});
    QCOMPARE(selections.selectedMot, QStringLiteral("amour"));
    QCOMPARE(selections.selectedVersionRecherche, versionRecherche);
    QCOMPARE(messages, QStringList());
}

void TestClavier::choixFichier_data()
{
    QTest::addColumn<Ouverture>("ouverture");
    QTest::addColumn<Attente>("attente");
    QTest::addColumn<QString>("saisie");   // typed before Enter
    QTest::addColumn<QString>("titre");

    const auto commande = [](const char* c) -> Ouverture { return [c] { Declencher(c); }; };
    QTest::newRow("compilateur, Ctrl+M") << Ouverture([] { QVERIFY(Touches(QStringLiteral("ctrl+m"))); })
                                         << Attente([] { return Active<DialCompiler>(); }) << ""
                                         << "Ouvrir un fichier index.html";
    QTest::newRow("décompilation") << commande("Decompiler") << Attente([] { return Active<DialDecompiler>(); })
                                   << "" << "Ouvrir un fichier XML";
    // The tool dialogs: Enter in the field typed into, or on the first
    // control, does what the button does.
    QTest::newRow("rechercher dans les fichiers")
        << commande("RechercherXMLHTML") << Attente([] { return Active<DialRechercher>(); }) << "verset"
        << "Ouvrir un fichier XML/HTML";
    QTest::newRow("remplacer dans les fichiers")
        << commande("RemplacerXMLHTML") << Attente([] { return Active<DialRemplacer>(); }) << "verset"
        << "Ouvrir un fichier XML/HTML";
    QTest::newRow("générer les liens sur les références")
        << commande("GenererLiens") << Attente([] { return Active<DialGenererLiens>(); }) << ""
        << "Ouvrir un fichier HTML";
    QTest::newRow("conversion d'une bible")
        << commande("ConversionXMLVersHTML") << Attente([] { return Active<DialXMLVersHTML>(); }) << ""
        << "Ouvrir un fichier XML";
    QTest::newRow("conversion d'un commentaire")
        << commande("ConversionCommentaire") << Attente([] { return Active<DialConvCommentaire>(); }) << ""
        << "Ouvrir un fichier HTML";
}

// The compiler, the unpacker and the tools: Enter starts them, and the
// file chooser they open takes the name typed in its name field.
void TestClavier::choixFichier()
{
    QFETCH(Ouverture, ouverture);
    QFETCH(Attente, attente);
    QFETCH(QString, saisie);
    QFETCH(QString, titre);

    ouverture();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(attente() != nullptr, 15000);
    if (!saisie.isEmpty())
        QVERIFY(Taper(saisie));

    const QString nom = QStringLiteral("essai.html");
    Choix choix(nom, false);
    QVERIFY(Touches(QStringLiteral("Return")));
    QTRY_VERIFY_WITH_TIMEOUT(choix.fini, 20000);
    QCOMPARE(choix.titre, titre);
    QCOMPARE(choix.nomVu, nom);
    QCOMPARE(messages, QStringList());
}

// Enter in the verse-numbering tool computes, as its button does.
void TestClavier::versificationAuClavier()
{
    Declencher("CalculerVersification");
    DialVersification* d = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((d = Active<DialVersification>()) != nullptr, 15000);
    QVERIFY(d->journal->toPlainText().isEmpty());
    QVERIFY(Touches(QStringLiteral("Return")));
    QTRY_VERIFY_WITH_TIMEOUT(!d->journal->toPlainText().isEmpty(), 15000);
    QCOMPARE(messages, QStringList());
}

void TestClavier::pagesOutils_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<int>("tabulations");   // from the field that has the keyboard
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("resultat");  // where the page answers
    QTest::addColumn<QString>("attendu");

    // The field that has the keyboard when the page opens, or one that Tab
    // reaches (its text offered whole); Enter answers as the button beside
    // it.
    QTest::newRow("décimal – sexagésimal") << "ConvertisseurDecimalSexa" << 0 << "1,5" << "sexa"
                                           << QString::fromUtf8("1° 30′ 0″");
    QTest::newRow("sexagésimal – décimal, secondes") << "ConvertisseurDecimalSexa" << 4 << "36" << "dec" << "7,76";
    QTest::newRow("hexa – décimal") << "ConvertisseurHexaDecimal" << 0 << "ff" << "decimal" << "255";
    QTest::newRow("décimal – hexa") << "ConvertisseurHexaDecimal" << 2 << "4096" << "resultatHexa" << "1000";
    QTest::newRow("couleur la plus proche") << "HTMLCouleurPlusProche" << 0 << "#FF0001" << "texteNommee"
                                            << "#FF0000";
    QTest::newRow("RVB – hexa") << "ConvertisseurRVBHexa" << 0 << "0" << "hexa" << "#004500";
    QTest::newRow("hexa – RVB") << "ConvertisseurRVBHexa" << 4 << "#102030" << "rvb" << "rgb(16, 32, 48)";
    QTest::newRow("conjugaison") << "Lorvant" << 0 << "finir" << "resultat" << "finissons";
}

// The tool pages answer Enter in their fields as the conjugation page does.
void TestClavier::pagesOutils()
{
    QFETCH(QString, commande);
    QFETCH(int, tabulations);
    QFETCH(QString, saisie);
    QFETCH(QString, resultat);
    QFETCH(QString, attendu);

    Declencher(commande.toLatin1().constData());
    FenWebImprimer* f = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenWebImprimer>()) != nullptr && PageChargee(f, resultat), 15000);
    QWebFrame* cadre = f->Vue()->page()->mainFrame();
    const auto texte = [&] {
        const QWebElement e = cadre->findFirstElement(QLatin1Char('#') + resultat);
        return e.isNull() ? QStringLiteral("<no element>") : e.toPlainText();
    };
    // The page's script has answered the value it opens with.
    QTRY_VERIFY_WITH_TIMEOUT(!texte().isEmpty(), 5000);
    for (int t = 0; t < tabulations; ++t)
        QVERIFY(Touches(QStringLiteral("Tab")));
    const QString avant = texte();
    QVERIFY(!avant.contains(attendu));
    QVERIFY(Taper(saisie));
    QCOMPARE(texte(), avant);
    QVERIFY(Touches(QStringLiteral("Return")));
    QTRY_VERIFY_WITH_TIMEOUT(texte().contains(attendu), 5000);
}

void TestClavier::referenceApresFermeture_data()
{
    QTest::addColumn<Ouverture>("fermeture");

    QTest::newRow("Fenêtres › Fermer toutes les fenêtres, au clavier") << Ouverture([] {
        // The menu bar by Alt, the second menu, its fifth entry.
        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("200"),
                         QStringLiteral("alt"), QStringLiteral("Right"), QStringLiteral("Down"),
                         QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                         QStringLiteral("Down"), QStringLiteral("Return")}));
    });
    QTest::newRow("Fermer toutes les fenêtres, barre d'outils") << Ouverture([] {
        QToolButton* bouton = BoutonBarre("FermerFenetres");
        QVERIFY(bouton);
        QVERIFY(Cliquer(bouton));
    });
    QTest::newRow("Fermer toutes sauf l'active, puis Ctrl+W") << Ouverture([] {
        QToolButton* bouton = BoutonBarre("FermerFenetresSaufActive");
        QVERIFY(bouton);
        QVERIFY(Cliquer(bouton));
        QVERIFY(Touches(QStringLiteral("ctrl+w")));
    });
    QTest::newRow("Fermer toutes sauf l'active, puis Ctrl+F4") << Ouverture([] {
        QToolButton* bouton = BoutonBarre("FermerFenetresSaufActive");
        QVERIFY(bouton);
        QVERIFY(Cliquer(bouton));
        QVERIFY(Touches(QStringLiteral("ctrl+F4")));
    });
    QTest::newRow("Fermer toutes sauf l'active, puis son bouton") << Ouverture([] {
        QToolButton* bouton = BoutonBarre("FermerFenetresSaufActive");
        QVERIFY(bouton);
        QVERIFY(Cliquer(bouton));
        QMdiSubWindow* s = zoneCentrale->activeSubWindow();
        QVERIFY(s);
        const QPoint p = BoutonFermeture(s);
        QVERIFY(zoneCentrale->viewport()->rect().contains(zoneCentrale->viewport()->mapFromGlobal(p)));
        QVERIFY(CliquerEn(p));
    });
}

// Once the last window is closed, however it goes, the reference field
// takes what is typed, as at the start: the reference shown before is
// replaced, and Enter opens the new one.
void TestClavier::referenceApresFermeture()
{
    QFETCH(Ouverture, fermeture);

    QVERIFY(TaperReference(QStringLiteral("Jean 1.3")));
    FenReference* f = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenReference>()) != nullptr, 15000);
    QTRY_VERIFY(f->windowTitle().startsWith(QStringLiteral("Jean 1.3 ")));
    // A second window, so that closing all but the active one leaves one.
    QVERIFY(TaperReference(QStringLiteral("Jean 1.2")));
    QTRY_VERIFY_WITH_TIMEOUT(zoneCentrale->subWindowList().size() == 2 && ActiveDansZone<FenReference>()
                                 && ActiveDansZone<FenReference>() != f,
                             15000);

    fermeture();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(zoneCentrale->subWindowList().isEmpty(), 10000);
    QVERIFY(RendrePrincipaleActive());
    QVERIFY(Taper(QStringLiteral("Jean 1.4")));
    QCOMPARE(principale->TexteReference(), QStringLiteral("Jean 1.4"));
    QVERIFY(Touches(QStringLiteral("Return")));
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenReference>()) != nullptr, 15000);
    QTRY_VERIFY(f->windowTitle().startsWith(QStringLiteral("Jean 1.4 ")));
    QCOMPARE(messages, QStringList());
}

void TestClavier::raccourcisDepuisLaReference_data()
{
    QTest::addColumn<QString>("touches");
    QTest::addColumn<Attente>("attente");

    // Ctrl+Maj+Z is also the field's own redo.
    QTest::newRow("accès rapide, Ctrl+Maj+Z") << "ctrl+shift+z" << Attente([] { return Active<DialRapide>(); });
    QTest::newRow("référence, Ctrl+Maj+R") << "ctrl+shift+r" << Attente([] { return Active<DialReference>(); });
    QTest::newRow("concordance, Ctrl+K") << "ctrl+k" << Attente([] { return Active<DialConcordance>(); });
}

// The reference field has the keyboard while no window is open: the
// commands' shortcuts still open their dialogs from it.
void TestClavier::raccourcisDepuisLaReference()
{
    QFETCH(QString, touches);
    QFETCH(Attente, attente);

    QVERIFY(Cliquer(principale->LigneReference()));
    QVERIFY(Taper(QStringLiteral("Jean")));
    QVERIFY(Touches(touches));
    QTRY_VERIFY_WITH_TIMEOUT(attente() != nullptr, 15000);
    QCOMPARE(principale->TexteReference().right(4), QStringLiteral("Jean"));
}

void TestClavier::bureauParSonNom_data()
{
    QTest::addColumn<QString>("enregistre");   // the name typed to save
    QTest::addColumn<QString>("fichier");      // the file written in vm3
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QString>("tape");         // the name typed then

    QTest::newRow("restauré par son nom") << "etude" << "etude.dkt" << "RestaurerBureau" << "etude";
    QTest::newRow("restauré par le nom de son fichier")
        << "etude" << "etude.dkt" << "RestaurerBureau" << "etude.dkt";
    QTest::newRow("un nom à point") << "bureau.v2" << "bureau.v2.dkt" << "RestaurerBureau" << "bureau.v2";
    QTest::newRow("un nom en capitales") << "Etude" << "Etude.dkt" << "RestaurerBureau" << "Etude";
    QTest::newRow("supprimé par son nom") << "etude" << "etude.dkt" << "SupprimerBureau" << "etude";
    QTest::newRow("supprimé, un nom à point") << "bureau.v2" << "bureau.v2.dkt" << "SupprimerBureau" << "bureau.v2";
}

// A desktop saved under a name is restored or deleted under that name, as
// the save dialog took it: with or without ".dkt".
void TestClavier::bureauParSonNom()
{
    QFETCH(QString, enregistre);
    QFETCH(QString, fichier);
    QFETCH(QString, commande);
    QFETCH(QString, tape);

    const QString chemin = vm3Dir + QLatin1Char('/') + fichier;
    QFile::remove(chemin);
    Declencher("Lorvant");
    QPointer<FenWebImprimer> avant;
    QTRY_VERIFY_WITH_TIMEOUT((avant = ActiveDansZone<FenWebImprimer>()) != nullptr, 15000);
    const QString titre = QString::fromUtf8("Le Lorvant – conjugaison des verbes français");
    QTRY_COMPARE(avant->windowTitle(), titre);

    {
        Choix choix(enregistre, true);
        QVERIFY(Touches(QStringLiteral("ctrl+b")));
        QTRY_VERIFY_WITH_TIMEOUT(choix.fini, 30000);
        QCOMPARE(choix.titre, QStringLiteral("Sauvegarder"));
        QCOMPARE(choix.message, QString());
    }
    QVERIFY(QFileInfo(chemin).isFile());
    QVERIFY(RendrePrincipaleActive());

    reponse = commande == QStringLiteral("SupprimerBureau");
    {
        Choix choix(tape, true);
        Declencher(commande.toLatin1().constData());
        QTRY_VERIFY_WITH_TIMEOUT(choix.fini, 30000);
        QCOMPARE(choix.titre, commande == QStringLiteral("SupprimerBureau") ? QStringLiteral("Supprimer")
                                                                            : QStringLiteral("Restaurer"));
        QCOMPARE(choix.message, QString());
    }
    if (reponse) {
        QCOMPARE(questions, QStringList{QStringLiteral("Voulez-vous vraiment supprimer le bureau <i>%1</i> ?")
                                            .arg(fichier)});
        QVERIFY(!QFileInfo::exists(chemin));
        QVERIFY(avant);
    } else {
        // The window closed, and opened again from the desktop.
        QTRY_VERIFY(!avant);
        FenWebImprimer* apres = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((apres = ActiveDansZone<FenWebImprimer>()) != nullptr, 15000);
        QTRY_COMPARE(apres->windowTitle(), titre);
        QVERIFY(QFileInfo(chemin).isFile());
    }
    QCOMPARE(messages, QStringList());
    QFile::remove(chemin);
}

void TestClavier::nomsDuDictionnaire_data()
{
    QTest::addColumn<QString>("dictionnaire");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("entree");
    QTest::addColumn<QString>("validation");   // the key that leaves the name

    // Nave's names that its table lists after longer names they begin,
    // typed whole; a beginning still completes to a longer name.
    const QString nave = QStringLiteral("NAV");
    for (const char* nom : {"abel", "abi", "agency", "anointing", "baal", "church", "cross"})
        QTest::newRow(nom) << nave << QString::fromLatin1(nom) << QString::fromLatin1(nom).toUpper() << "Return";
    QTest::newRow("abel-m, complété") << nave << "abel-m" << "ABEL-MEHOLAH" << "Return";

    // In a French dictionary a name typed without its accents opens the
    // entry of that name, case aside; a name that is an entry as typed
    // opens that one; a beginning still completes to a longer name.
    const QString francais = QStringLiteral("DBT");
    QTest::newRow("eglise") << francais << "eglise" << QString::fromUtf8("Église") << "Return";
    QTest::newRow("ELIE, pas ELIEZER") << francais << "ELIE" << QString::fromUtf8("ÉLIE") << "Return";
    QTest::newRow("elie") << francais << "elie" << QString::fromUtf8("ÉLIE") << "Return";
    QTest::newRow("l'eternel") << francais << "l'eternel" << QString::fromUtf8("L'Éternel") << "Return";
    QTest::newRow("coeur") << francais << "coeur" << QString::fromUtf8("Cœur") << "Return";
    QTest::newRow("Eden") << francais << "Eden" << "Eden" << "Return";
    QTest::newRow("eden") << francais << "eden" << "Eden" << "Return";
    QTest::newRow("EDEN") << francais << "EDEN" << "Eden" << "Return";
    QTest::newRow("jean-b, complété") << francais << "jean-b" << "Jean-Baptiste" << "Return";
    // Names written with the typographic apostrophe, typed with the
    // keyboard's: the whole name, case aside, or a beginning.
    const QString agneau = QString::fromUtf8("L’Agneau"), fils = QString::fromUtf8("Fils de l’homme");
    QTest::newRow("L'Agneau") << francais << "L'Agneau" << agneau << "Return";
    QTest::newRow("fils de l'homme") << francais << "fils de l'homme" << fils << "Return";
    QTest::newRow("fils de l'h, complété") << francais << "fils de l'h" << fils << "Return";

    // The keyboard leaving the line takes the name as Enter does: Tab, or
    // the list opened, which then shows the entry the page shows.
    QTest::newRow("ELIE, Tab") << francais << "ELIE" << QString::fromUtf8("ÉLIE") << "Tab";
    QTest::newRow("eglise, Tab") << francais << "eglise" << QString::fromUtf8("Église") << "Tab";
    QTest::newRow("ELIE, liste") << francais << "ELIE" << QString::fromUtf8("ÉLIE") << "F4";
    QTest::newRow("bethany, liste") << nave << "bethany" << "BETHANY" << "F4";
    QTest::newRow("L'Agneau, Tab") << francais << "L'Agneau" << agneau << "Tab";
    QTest::newRow("L'Agneau, liste") << francais << "L'Agneau" << agneau << "F4";
    QTest::newRow("L'Agneau, liste par Alt+Bas") << francais << "L'Agneau" << agneau << "alt+Down";
}

// The name typed in the entry line of "Afficher une entrée", then Enter
// (or a key that leaves the line), opens the entry of that name.
void TestClavier::nomsDuDictionnaire()
{
    QFETCH(QString, dictionnaire);
    QFETCH(QString, saisie);
    QFETCH(QString, entree);
    QFETCH(QString, validation);

    if (data::NumeroDictionnaire(dictionnaire) == dictionnaireFrancais) {
        selections.selectedDictionnaire = dictionnaireFrancais;
        selections.selectedRepertoireDictionnaire = QStringLiteral("A");
        selections.selectedEntreeDictionnaire = QStringLiteral("Aaron");
    }
    Declencher("AfficherDictionnaire");
    FenDictionnaire* f = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenDictionnaire>()) != nullptr && f->NombreEntrees() > 1, 15000);
    QCOMPARE(data::AbbreviationDictionnaire(f->Dictionnaire()), dictionnaire);
    QVERIFY(Taper(saisie));
    QVERIFY(Touches(validation));
    QTRY_COMPARE(QString::fromUtf8(f->Entree()), entree);
    QCOMPARE(f->ComboEntrees()->currentText(), entree);
    QAbstractItemView* liste = f->ComboEntrees()->view();
    if (validation == QStringLiteral("F4") || validation == QStringLiteral("alt+Down")) {
        QTRY_VERIFY(liste->isVisible());
        QCOMPARE(liste->currentIndex().data().toString(), entree);
        QVERIFY(Touches(QStringLiteral("Escape")));
        QTRY_VERIFY(!liste->isVisible());
        QCOMPARE(QString::fromUtf8(f->Entree()), entree);
    }
    QCOMPARE(messages, QStringList());
}

// A window on an entry its list lacks (a link to a name written without
// its accents) keeps it when the keyboard merely leaves the line: only a
// name typed opens another entry.
void TestClavier::entreeHorsListeGardee()
{
    selections.selectedDictionnaire = dictionnaireFrancais;
    selections.selectedRepertoireDictionnaire = QStringLiteral("E");
    selections.selectedEntreeDictionnaire = QStringLiteral("Eglise");
    Declencher("AfficherDictionnaire");
    FenDictionnaire* f = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenDictionnaire>()) != nullptr && f->NombreEntrees() > 1, 15000);
    QTRY_COMPARE(f->ComboEntrees()->currentText(), QStringLiteral("Eglise"));
    QVERIFY(Touches(QStringLiteral("Tab")));
    QTest::qWait(300);
    QCOMPARE(QString::fromUtf8(f->Entree()), QStringLiteral("Eglise"));
    QCOMPARE(f->ComboEntrees()->currentText(), QStringLiteral("Eglise"));
    messages.clear();
}

// An entry chosen in the list by its keys (Alt+Down, Down, Enter) is
// offered whole in the line, as a name typed is: the next name typed
// replaces it, and opens its own entry.
void TestClavier::entreeChoisieDansLaListe()
{
    selections.selectedDictionnaire = dictionnaireFrancais;
    selections.selectedRepertoireDictionnaire = QStringLiteral("A");
    selections.selectedEntreeDictionnaire = QStringLiteral("Aaron");
    Declencher("AfficherDictionnaire");
    FenDictionnaire* f = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenDictionnaire>()) != nullptr && f->NombreEntrees() > 1, 15000);
    QTRY_COMPARE(f->ComboEntrees()->currentText(), QStringLiteral("Aaron"));
    QVERIFY(Touches(QStringLiteral("alt+Down")));
    QTRY_VERIFY(f->ComboEntrees()->view()->isVisible());
    QVERIFY(Touches(QStringLiteral("Down")));
    QVERIFY(Touches(QStringLiteral("Return")));
    QTRY_COMPARE(QString::fromUtf8(f->Entree()), QStringLiteral("Abel"));
    QTRY_VERIFY_WITH_TIMEOUT(f->windowTitle().contains(QStringLiteral("Abel")), 15000);
    QVERIFY(Taper(QStringLiteral("Isaac")));
    QTRY_COMPARE(f->ComboEntrees()->lineEdit()->text(), QStringLiteral("Isaac"));
    QVERIFY(Touches(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(f->Entree()), QStringLiteral("Isaac"), 15000);
    QCOMPARE(messages, QStringList());
}

void TestClavier::texteApresUneReponse_data()
{
    QTest::addColumn<Ouverture>("ouverture");
    QTest::addColumn<Attente>("attente");     // the dialog or window, ready
    QTest::addColumn<ChampDe>("champ");
    QTest::addColumn<QString>("rien");        // typed first: finds nothing, or finds itself
    QTest::addColumn<QString>("message");     // empty: the first text is found, `resultat` gives it
    QTest::addColumn<bool>("rouvrir");        // the dialog closes after its message
    QTest::addColumn<QString>("saisie");      // typed next
    QTest::addColumn<Resultat>("resultat");   // what the second search gave
    QTest::addColumn<QString>("attendu");

    const Ouverture rechercheBible = [] { QVERIFY(Touches(QStringLiteral("ctrl+r"))); };
    const Attente dialRecherche = [] { return Active<DialRecherche>(); };
    const ChampDe motsRecherche = [](QWidget* w) { return static_cast<DialRecherche*>(w)->ChampMots(); };
    const Resultat motsTrouves = [] {
        auto* f = ActiveDansZone<FenRecherche>();
        return f ? f->Mots().join(QLatin1Char(' ')) : QString();
    };
    QTest::newRow("recherche dans la Bible") << rechercheBible << dialRecherche << motsRecherche << "zzzz"
                                              << QString::fromUtf8("Mot(s) non trouvé(s) !") << false << "pain"
                                              << motsTrouves << "pain";
    QTest::newRow("recherche dans la Bible, une phrase")
        << Ouverture([] {
               selections.selectedOption = 5;
               QVERIFY(Touches(QStringLiteral("ctrl+r")));
           })
        << dialRecherche << motsRecherche << "zzzz yyyy" << QString::fromUtf8("Mot(s) non trouvé(s) !") << false
        << "pain de vie" << motsTrouves << "pain de vie";

    // A library book's search closes after nothing found, and stays open
    // after a text it refuses.
    const Ouverture rechercheLivre = [] {
        const int livre = LivreInstalle();
        QVERIFY(livre > 0);
        FenBook* f = ActiveDansZone<FenBook>();
        if (!f) {
            Declencher("SelectionLivre", livre);
            QTRY_VERIFY((f = ActiveDansZone<FenBook>()) != nullptr);
        }
        f->Rechercher();
    };
    const Attente dialLivre = [] { return Active<dialrecherchelivre>(); };
    const ChampDe motLivre = [](QWidget* w) { return static_cast<dialrecherchelivre*>(w)->ChampMot(); };
    const Resultat pageLivre = []() -> QString {
        auto* f = ActiveDansZone<FenWebImprimer>();
        QFile page(f ? resDir + QLatin1Char('/') + f->Page() : QString());
        if (!page.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray texte = page.readAll();
        const int debut = texte.indexOf("Mot &laquo;&nbsp;");
        const int fin = texte.indexOf("&nbsp;&raquo;", debut);
        return debut < 0 || fin < 0 ? QString() : QString::fromUtf8(texte.mid(debut + 17, fin - debut - 17));
    };
    QTest::newRow("recherche dans un livre, tous les mots") << rechercheLivre << dialLivre << motLivre << "*"
                                                            << "Recherche de tous les mots du texte interdite !"
                                                            << false << "dieu" << pageLivre << "dieu";
    QTest::newRow("recherche dans un livre, sans résultat")
        << rechercheLivre << dialLivre << motLivre << "zzzz"
        << QString::fromUtf8("Le mot « zzzz » n'a pas été trouvé dans ce livre !").toHtmlEscaped() << true << "dieu"
        << pageLivre
        << "dieu";

    QTest::newRow("Strong, hors limite")
        << Ouverture([] { QVERIFY(Touches(QStringLiteral("ctrl+s"))); })
        << Attente([] { return Active<dialstrong>(); })
        << ChampDe([](QWidget* w) { return static_cast<dialstrong*>(w)->ChampHebreu(); }) << "99999"
        << QString::fromUtf8("Le numéro Strong hébreu doit être inférieur ou égal à 8853") << false << "430"
        << Resultat([] {
               auto* f = ActiveDansZone<FenGlossaireNavigation>();
               return f ? QString::fromUtf8(f->Entree()) : QString();
           })
        << "H430";

    // The entry line of a dictionary window, after a name it refused.
    const int nave = data::NumeroDictionnaire(QStringLiteral("NAV"));
    QTest::newRow("entrée d'un dictionnaire")
        << Ouverture([] { Declencher("AfficherDictionnaire"); })
        << Attente([]() -> QWidget* {
               auto* f = ActiveDansZone<FenDictionnaire>();
               return f && f->NombreEntrees() > 1 ? f : nullptr;
           })
        << ChampDe([](QWidget* w) { return static_cast<FenDictionnaire*>(w)->ComboEntrees()->lineEdit(); })
        << "zzzz"
        << QString::fromUtf8("ENTRÉE « zzzz » INEXISTANTE DANS LE DICTIONNAIRE « %1 » !")
               .arg(data::NomDictionnaire(nave).toHtmlEscaped())
        << false << "abel" << Resultat([] {
               auto* f = ActiveDansZone<FenDictionnaire>();
               return f ? QString::fromUtf8(f->Entree()) : QString();
           })
        << "ABEL";

    // The same line after a name that opens its entry.
    const int francais = dictionnaireFrancais;
    QTest::newRow("entrée d'un dictionnaire, après un nom trouvé")
        << Ouverture([francais] {
               selections.selectedDictionnaire = francais;
               selections.selectedRepertoireDictionnaire = QStringLiteral("A");
               selections.selectedEntreeDictionnaire = QStringLiteral("Aaron");
               Declencher("AfficherDictionnaire");
           })
        << Attente([francais]() -> QWidget* {
               auto* f = ActiveDansZone<FenDictionnaire>();
               return f && f->Dictionnaire() == francais && f->NombreEntrees() > 1 ? f : nullptr;
           })
        << ChampDe([](QWidget* w) { return static_cast<FenDictionnaire*>(w)->ComboEntrees()->lineEdit(); })
        << "Pierre" << "" << false << "Isaac" << Resultat([] {
               auto* f = ActiveDansZone<FenDictionnaire>();
               return f ? QString::fromUtf8(f->Entree()) : QString();
           })
        << "Isaac";

    // The same, another window open: the title of the entry's page refills
    // the main window's list, which selects the active window again.
    QTest::newRow("entrée d'un dictionnaire, après un nom trouvé, une autre fenêtre ouverte")
        << Ouverture([] {
               Declencher("AfficherDictionnaire");
               QTRY_VERIFY_WITH_TIMEOUT(zoneCentrale->subWindowList().size() == 1
                                            && zoneCentrale->subWindowList().first()->windowTitle().contains(
                                                QStringLiteral("(dictionnaire)")),
                                        15000);
               Declencher("AfficherDictionnaire");
           })
        << Attente([]() -> QWidget* {
               auto* f = ActiveDansZone<FenDictionnaire>();
               return f && zoneCentrale->subWindowList().size() == 2 && f->NombreEntrees() > 1
                       && f->windowTitle().contains(QStringLiteral("(dictionnaire)"))
                   ? f
                   : nullptr;
           })
        << ChampDe([](QWidget* w) { return static_cast<FenDictionnaire*>(w)->ComboEntrees()->lineEdit(); })
        << "PETER" << "" << false << "ISAAC" << Resultat([] {
               auto* f = ActiveDansZone<FenDictionnaire>();
               return f ? QString::fromUtf8(f->Entree()) : QString();
           })
        << "ISAAC";

    // The main window's reference field, no window open, after a
    // reference it refused.
    QTest::newRow("référence de la fenêtre principale")
        << Ouverture([] {})
        << Attente([]() -> QWidget* {
               return zoneCentrale->subWindowList().isEmpty() && QApplication::activeWindow() == principale
                       && QApplication::focusWidget() == principale->LigneReference()
                   ? principale
                   : nullptr;
           })
        << ChampDe([](QWidget*) { return principale->LigneReference(); }) << "Jean 3.99"
        << QString::fromUtf8("NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER 36 !") << false << "Jean 3.16"
        << Resultat([] {
               auto* f = ActiveDansZone<FenReference>();
               return f ? QString::fromUtf8(f->Reference()) : QString();
           })
        << "JEAN3.16";
}

// A search that finds nothing, or a text the dialog refuses, says so in a
// box that the reader closes with Enter; the dialog, still open, offers
// the text whole again as when it opened: the next word typed replaces
// it, and the next search is of that word alone ("pain", not "zzzzpain").
// A field that stays after a text it finds offers it whole as well.
void TestClavier::texteApresUneReponse()
{
    QFETCH(Ouverture, ouverture);
    QFETCH(Attente, attente);
    QFETCH(ChampDe, champ);
    QFETCH(QString, rien);
    QFETCH(QString, message);
    QFETCH(bool, rouvrir);
    QFETCH(QString, saisie);
    QFETCH(Resultat, resultat);
    QFETCH(QString, attendu);

    BoitesFermeesParEntree boites(messages);
    ouverture();
    if (QTest::currentTestFailed())
        return;
    QPointer<QWidget> fenetre;
    QTRY_VERIFY_WITH_TIMEOUT((fenetre = attente()) != nullptr, 15000);
    QVERIFY(Taper(rien));
    QTRY_COMPARE(Champ(champ(fenetre)), rien);
    QVERIFY(Touches(QStringLiteral("Return")));
    const QStringList dits = message.isEmpty() ? QStringList() : QStringList{message};
    if (message.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(resultat(), rien, 15000);
        // Its page loaded: the reader types once the entry is shown, after
        // the window's new title has refilled the main window's list.
        QTRY_VERIFY_WITH_TIMEOUT(fenetre && fenetre->windowTitle().contains(rien, Qt::CaseInsensitive), 15000);
    } else
        QTRY_COMPARE_WITH_TIMEOUT(messages, dits, 15000);
    QVERIFY(!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    if (rouvrir) {
        QTRY_VERIFY(!fenetre);
        ouverture();
        if (QTest::currentTestFailed())
            return;
    }
    QTRY_VERIFY_WITH_TIMEOUT((fenetre = attente()) != nullptr, 15000);
    QVERIFY(Taper(saisie));
    QTRY_COMPARE(Champ(champ(fenetre)), saisie);
    QVERIFY(Touches(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(resultat(), attendu, 30000);
    QCOMPARE(messages, dits);
}

namespace {

// A dictionary window opened on `code`'s entry `entree`, its page loaded
// and its list filled.
void OuvrirEntree(const char* code, const char* repertoire, const char* entree)
{
    selections.selectedDictionnaire = data::NumeroDictionnaire(QString::fromLatin1(code));
    selections.selectedRepertoireDictionnaire = QString::fromLatin1(repertoire);
    selections.selectedEntreeDictionnaire = QString::fromUtf8(entree);
    Declencher("AfficherDictionnaire");
    FenDictionnaire* f = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenDictionnaire>()) != nullptr && f->NombreEntrees() > 1
                                 && f->windowTitle().startsWith(QString::fromUtf8(entree) + QLatin1Char(' ')),
                             15000);
}

// A reference typed in the main window's field and opened: its window
// has the keyboard.
void OuvrirReference(const QString& reference, int fenetres)
{
    QVERIFY(TaperReference(reference));
    QTRY_VERIFY_WITH_TIMEOUT(zoneCentrale->subWindowList().size() == fenetres && ActiveDansZone<FenReference>()
                                 && ActiveDansZone<FenReference>()->windowTitle().startsWith(reference),
                             15000);
}

// The dictionary window, active again with the keyboard in its entry line
// showing `entree`, its page loaded.
Attente EntreeRevenue(const QString& entree)
{
    return [entree]() -> QWidget* {
        auto* f = ActiveDansZone<FenDictionnaire>();
        return f && QApplication::focusWidget() == f->ComboEntrees() && f->ComboEntrees()->currentText() == entree
                && f->windowTitle().startsWith(entree + QLatin1Char(' '))
            ? f
            : nullptr;
    };
}

} // namespace

void TestClavier::texteRevenu_data()
{
    QTest::addColumn<Ouverture>("ouverture");   // the window, and what the reader did there
    QTest::addColumn<Ouverture>("geste");       // brings the keyboard back to the field
    QTest::addColumn<Attente>("attente");       // the field has the keyboard again
    QTest::addColumn<QString>("saisie");        // typed, then Enter
    QTest::addColumn<Resultat>("resultat");
    QTest::addColumn<QString>("attendu");

    const Resultat entreeMontree = [] {
        auto* f = ActiveDansZone<FenDictionnaire>();
        return f ? QString::fromUtf8(f->Entree()) : QString();
    };
    // Nave's on AARON, then a reference opened from the main window: its
    // window has the keyboard.
    const Ouverture aaronPuisReference = [] {
        OuvrirEntree("NAV", "A", "AARON");
        if (QTest::currentTestFailed())
            return;
        OuvrirReference(QStringLiteral("Jean 3.16"), 2);
    };
    QTest::newRow("entrée, choisie dans la liste des fenêtres")
        << aaronPuisReference << Ouverture([] {
               QVERIFY(Cliquer(principale->ListeFenetres()));
               QTRY_VERIFY(principale->ListeFenetres()->view()->isVisible());
               QVERIFY(Touches(QStringLiteral("Up")));
               QVERIFY(Touches(QStringLiteral("Return")));
           })
        << EntreeRevenue(QStringLiteral("AARON")) << "Isaac" << entreeMontree << "ISAAC";
    QTest::newRow("entrée, Ctrl+Tab") << aaronPuisReference
                                      << Ouverture([] { QVERIFY(Touches(QStringLiteral("ctrl+Tab"))); })
                                      << EntreeRevenue(QStringLiteral("AARON")) << "Isaac" << entreeMontree << "ISAAC";
    QTest::newRow("entrée, la fenêtre suivante fermée")
        << aaronPuisReference << Ouverture([] { QVERIFY(Touches(QStringLiteral("ctrl+w"))); })
        << EntreeRevenue(QStringLiteral("AARON")) << "Isaac" << entreeMontree << "ISAAC";
    // The same among maximized windows, where the window that comes back
    // is maximized in place of the one that goes, which the toolkit shows
    // anew as it was before: the window left with the keyboard in its line
    // finds it there, however often the reader comes and goes. "paul",
    // typed, is opened when the keyboard goes to the reference field.
    const Ouverture paulAgrandiAllerRetour = [] {
        OuvrirEntree("NAV", "A", "AARON");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(AgrandirActive());
        QVERIFY(Taper(QStringLiteral("paul")));
        OuvrirReference(QStringLiteral("Romains 8"), 2);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(zoneCentrale->activeSubWindow()->isMaximized());
        QVERIFY(Touches(QStringLiteral("ctrl+Tab")));
        QTRY_VERIFY_WITH_TIMEOUT(EntreeRevenue(QStringLiteral("PAUL"))(), 15000);
        QVERIFY(Touches(QStringLiteral("ctrl+Tab")));
        QTRY_VERIFY_WITH_TIMEOUT(ActiveDansZone<FenReference>(), 15000);
    };
    QTest::newRow("entrée, Ctrl+Tab, fenêtres agrandies")
        << paulAgrandiAllerRetour << Ouverture([] { QVERIFY(Touches(QStringLiteral("ctrl+Tab"))); })
        << EntreeRevenue(QStringLiteral("PAUL")) << "silas" << entreeMontree << "SILAS";
    QTest::newRow("entrée, choisie dans la liste des fenêtres, fenêtres agrandies")
        << paulAgrandiAllerRetour << Ouverture([] {
               QVERIFY(Cliquer(principale->ListeFenetres()));
               QTRY_VERIFY(principale->ListeFenetres()->view()->isVisible());
               QVERIFY(Touches(QStringLiteral("Up")));
               QVERIFY(Touches(QStringLiteral("Return")));
           })
        << EntreeRevenue(QStringLiteral("PAUL")) << "silas" << entreeMontree << "SILAS";
    // The window goes back to the entry before, or on to the next
    // dictionary: the line shows the entry of the page.
    QTest::newRow("entrée, Alt+M") << Ouverture([] {
        OuvrirEntree("NAV", "A", "AARON");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(Taper(QStringLiteral("abel")));
        QVERIFY(Touches(QStringLiteral("Return")));
        QTRY_VERIFY_WITH_TIMEOUT(EntreeRevenue(QStringLiteral("ABEL"))(), 15000);
    }) << Ouverture([] { QVERIFY(Touches(QStringLiteral("alt+m"))); })
                                   << EntreeRevenue(QStringLiteral("AARON")) << "Isaac" << entreeMontree << "ISAAC";
    QTest::newRow("entrée, Alt+V") << Ouverture([] {
        OuvrirEntree("DBT", "I", "Isaac");
        QVERIFY(data::NumeroDictionnaire(QStringLiteral("NAV")) > data::NumeroDictionnaire(QStringLiteral("DBT")));
    }) << Ouverture([] { QVERIFY(Touches(QStringLiteral("alt+v"))); })
                                   << Attente([]() -> QWidget* {
                                          auto* f = ActiveDansZone<FenDictionnaire>();
                                          return f && data::AbbreviationDictionnaire(f->Dictionnaire())
                                                          == QStringLiteral("NAV")
                                                  ? EntreeRevenue(f->ComboEntrees()->itemText(0))()
                                                  : nullptr;
                                      })
                                   << "Isaac" << entreeMontree << "ISAAC";

    // The main window's reference field, once a reference has opened and
    // its window has the keyboard: clicked, or come back to from the menu
    // bar, it offers the reference whole.
    const Attente champReference = []() -> QWidget* {
        return QApplication::activeWindow() == principale
                && QApplication::focusWidget() == principale->LigneReference()
            ? principale
            : nullptr;
    };
    const Resultat referenceOuverte = [] {
        auto* f = ActiveDansZone<FenReference>();
        return f ? QString::fromUtf8(f->Reference()) : QString();
    };
    QTest::newRow("référence, un clic")
        << Ouverture([] { OuvrirReference(QStringLiteral("Jean 3.16"), 1); })
        << Ouverture([] { QVERIFY(Cliquer(principale->LigneReference())); }) << champReference << "Rom 8.28"
        << referenceOuverte << "ROM8.28";
    QTest::newRow("référence, Alt puis Échap") << Ouverture([] {
        OuvrirReference(QStringLiteral("Jean 3.16"), 1);
        // Its window closed, the field has the keyboard.
        QVERIFY(Touches(QStringLiteral("ctrl+w")));
        QTRY_VERIFY_WITH_TIMEOUT(zoneCentrale->subWindowList().isEmpty()
                                     && QApplication::focusWidget() == principale->LigneReference(),
                                 10000);
    }) << Ouverture([] {
        QVERIFY(Touches(QStringLiteral("alt")));
        QTRY_VERIFY(QApplication::focusWidget() != principale->LigneReference());
        QVERIFY(Touches(QStringLiteral("Escape")));
    }) << champReference << "Rom 8.28" << referenceOuverte << "ROM8.28";

    // The internet window's address line is an address bar as well: with
    // the keyboard in its page, a click on the line offers the address
    // whole, and the one typed replaces it.
    const QUrl pageA = serveur.Adresse("/a.html");
    const QUrl pageB = serveur.Adresse("/b.html");
    const auto webActive = []() -> FenWeb* {
        auto* f = ActiveDansZone<FenWeb>();
        return f && f->Vue() ? f : nullptr;
    };
    QTest::newRow("adresse internet, un clic")
        << Ouverture([=] {
               QVERIFY(OuvrirWeb(pageA.toString()));
               QTRY_VERIFY_WITH_TIMEOUT(webActive() && webActive()->Vue()->url() == pageA, 15000);
               QVERIFY(Cliquer(webActive()->Vue()));
               QTRY_VERIFY(QApplication::focusWidget() == webActive()->Vue());
           })
        << Ouverture([=] { QVERIFY(Cliquer(webActive()->LigneAdresse())); }) << Attente([=]() -> QWidget* {
               FenWeb* f = webActive();
               return f && QApplication::focusWidget() == f->LigneAdresse() ? f : nullptr;
           })
        << pageB.toString() << Resultat([=] {
               FenWeb* f = webActive();
               return f ? f->Vue()->url().toString() : QString();
           })
        << pageB.toString();
    // Two addresses typed in a row, as in a browser's address bar: Enter
    // gives the keyboard to the page, so that the click on the line that
    // follows offers the address loaded whole, and the next one typed
    // replaces it.
    const QUrl pageC = serveur.Adresse("/c.html");
    const auto pageMontree = [=](const QUrl& page) {
        return [=]() -> QString {
            FenWeb* f = webActive();
            return f && !f->Chargement() && f->Vue()->url() == page ? f->Vue()->page()->mainFrame()->toPlainText()
                                                                     : QString();
        };
    };
    const Attente ligneAdresse = [=]() -> QWidget* {
        FenWeb* f = webActive();
        return f && QApplication::focusWidget() == f->LigneAdresse() ? f : nullptr;
    };
    QTest::newRow("adresse internet, deux adresses à la suite")
        << Ouverture([=] {
               QVERIFY(OuvrirWeb(pageA.toString()));
               QTRY_COMPARE_WITH_TIMEOUT(pageMontree(pageA)(), QStringLiteral("a"), 15000);
               QVERIFY(Cliquer(webActive()->LigneAdresse()));
               QTRY_COMPARE(webActive()->LigneAdresse()->selectedText(), pageA.toString());
               QVERIFY(Taper(pageB.toString()));
               QVERIFY(Touches(QStringLiteral("Return")));
               QTRY_COMPARE_WITH_TIMEOUT(pageMontree(pageB)(), QStringLiteral("b"), 15000);
           })
        << Ouverture([=] { QVERIFY(Cliquer(webActive()->LigneAdresse())); }) << ligneAdresse << pageC.toString()
        << Resultat(pageMontree(pageC)) << "c";
    // The line left with the keyboard in it among maximized windows: come
    // back to, it has it again, the address offered whole.
    QTest::newRow("adresse internet, Ctrl+Tab, fenêtres agrandies")
        << Ouverture([=] {
               QVERIFY(OuvrirWeb(pageA.toString()));
               QTRY_COMPARE_WITH_TIMEOUT(pageMontree(pageA)(), QStringLiteral("a"), 15000);
               QVERIFY(AgrandirActive());
               QVERIFY(Cliquer(webActive()->LigneAdresse()));
               QTRY_COMPARE(webActive()->LigneAdresse()->selectedText(), pageA.toString());
               OuvrirReference(QStringLiteral("Jean 3.16"), 2);
               if (QTest::currentTestFailed())
                   return;
               QVERIFY(zoneCentrale->activeSubWindow()->isMaximized());
               QVERIFY(Touches(QStringLiteral("ctrl+Tab")));
               QTRY_VERIFY_WITH_TIMEOUT(ligneAdresse(), 15000);
               QVERIFY(Touches(QStringLiteral("ctrl+Tab")));
               QTRY_VERIFY_WITH_TIMEOUT(ActiveDansZone<FenReference>(), 15000);
           })
        << Ouverture([] { QVERIFY(Touches(QStringLiteral("ctrl+Tab"))); }) << ligneAdresse << pageC.toString()
        << Resultat(pageMontree(pageC)) << "c";
}

// A field the reader comes back to offers what it shows whole, however
// the keyboard came back: the name or the reference typed next replaces
// it ("Isaac", not "AARONIsaac"; "Rom 8.28", not "Jean 3.16Rom 8.28").
void TestClavier::texteRevenu()
{
    QFETCH(Ouverture, ouverture);
    QFETCH(Ouverture, geste);
    QFETCH(Attente, attente);
    QFETCH(QString, saisie);
    QFETCH(Resultat, resultat);
    QFETCH(QString, attendu);

    BoitesFermeesParEntree boites(messages);
    ouverture();
    if (QTest::currentTestFailed())
        return;
    geste();
    if (QTest::currentTestFailed())
        return;
    QPointer<QWidget> fenetre;
    QTRY_VERIFY_WITH_TIMEOUT((fenetre = attente()) != nullptr, 15000);
    QVERIFY(Taper(saisie));
    QVERIFY(Touches(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(resultat(), attendu, 15000);
    QCOMPARE(messages, QStringList());
}

void TestClavier::radiosAuClavier_data()
{
    QTest::addColumn<Ouverture>("ouverture");
    QTest::addColumn<Attente>("attente");
    QTest::addColumn<QString>("groupe");        // a radio of the group Tab goes to
    QTest::addColumn<QString>("entree");        // the radio Tab enters the group on
    QTest::addColumn<QStringList>("touches");   // pressed once in the group
    QTest::addColumn<QString>("choisi");        // the radio chosen, with the keyboard
    QTest::addColumn<Lecture>("lecture");       // what the dialog stores
    QTest::addColumn<QString>("attendu");

    const auto recherche = [](int option, int gamme, int affichage) -> Ouverture {
        return [=] {
            selections.selectedOption = option;
            selections.selectedGamme = gamme;
            selections.selectedAffichage = affichage;
            QVERIFY(Touches(QStringLiteral("ctrl+r")));
        };
    };
    const Attente dialRecherche = [] { return Active<DialRecherche>(); };
    const Lecture choixRecherche = [](QWidget*) {
        return QStringLiteral("%1 %2 %3")
            .arg(selections.selectedOption)
            .arg(selections.selectedGamme)
            .arg(selections.selectedAffichage);
    };
    // "Rechercher dans la Bible": Tab from the words reaches the option
    // chosen by the last search, the arrows choose another one.
    QTest::newRow("recherche, options") << recherche(5, 1, 1) << dialRecherche << "L'un des mots" << "Phrase exacte"
                                        << QStringList{"Up", "Up"} << "Singulier et pluriel français"
                                        << choixRecherche << "3 1 1";
    QTest::newRow("recherche, options, au bout") << recherche(5, 1, 1) << dialRecherche << "L'un des mots"
                                                 << "Phrase exacte" << QStringList{"Down"} << "L'un des mots"
                                                 << choixRecherche << "1 1 1";
    QTest::newRow("recherche, options, à droite") << recherche(2, 1, 1) << dialRecherche << "L'un des mots"
                                                  << "Tous les mots" << QStringList{"Right"}
                                                  << "Singulier et pluriel français" << choixRecherche << "3 1 1";
    QTest::newRow("recherche, gammes") << recherche(1, 8, 1) << dialRecherche << "Bible" << "Nouveau Testament"
                                       << QStringList{"Down", "Down"} << "Actes" << choixRecherche << "1 10 1";
    QTest::newRow("recherche, affichage") << recherche(1, 1, 2) << dialRecherche << "Versets séparés"
                                          << "Versets regroupés" << QStringList{"Up"} << "Versets séparés"
                                          << choixRecherche << "1 1 1";
    // Shift+Tab back into a group enters it on its chosen radio too.
    QTest::newRow("recherche, Maj+Tab") << recherche(4, 1, 1) << dialRecherche << "Bible" << "Bible"
                                        << QStringList{"shift+Tab", "Down"} << "Phrase exacte" << choixRecherche
                                        << "5 1 1";

    QTest::newRow("recherche dans un livre")
        << Ouverture([] {
               selections.selectedOptionLivre = 5;
               const int livre = LivreInstalle();
               QVERIFY(livre > 0);
               Declencher("SelectionLivre", livre);
               FenBook* f = nullptr;
               QTRY_VERIFY((f = ActiveDansZone<FenBook>()) != nullptr);
               f->Rechercher();
           })
        << Attente([] { return Active<dialrecherchelivre>(); }) << "L'un des mots" << "Phrase exacte"
        << QStringList{"Up"} << "Conjugaison française du verbe"
        << Lecture([](QWidget*) { return QString::number(selections.selectedOptionLivre); }) << "4";

    QTest::newRow("comparaison de deux versions")
        << Ouverture([] {
               flag_interlineaire = true;
               QVERIFY(Touches(QStringLiteral("ctrl+shift+5")));
           })
        << Attente([] { return Active<DialVersions>(); }) << "Colonnes" << "Interlinéaire" << QStringList{"Up"}
        << "Colonnes" << Lecture([](QWidget*) { return QString::number(flag_interlineaire); }) << "0";

    QTest::newRow("compilateur") << Ouverture([] { QVERIFY(Touches(QStringLiteral("ctrl+m"))); })
                                 << Attente([] { return Active<DialCompiler>(); }) << "Bible" << "Bible"
                                 << QStringList{"Up", "Up"} << "Dictionnaire"
                                 << Lecture([](QWidget* w) {
                                        QStringList coches;
                                        for (QRadioButton* r : w->findChildren<QRadioButton*>()) {
                                            if (r->isChecked())
                                                coches << r->text();
                                        }
                                        return coches.join(QLatin1Char(','));
                                    })
                                 << "Dictionnaire";
}

// Wherever the program shows radio buttons, Tab enters their group on the
// one chosen, and the arrows choose: the dialog keeps the choice.
void TestClavier::radiosAuClavier()
{
    QFETCH(Ouverture, ouverture);
    QFETCH(Attente, attente);
    QFETCH(QString, groupe);
    QFETCH(QString, entree);
    QFETCH(QStringList, touches);
    QFETCH(QString, choisi);
    QFETCH(Lecture, lecture);
    QFETCH(QString, attendu);

    ouverture();
    if (QTest::currentTestFailed())
        return;
    QPointer<QWidget> dialogue;
    QTRY_VERIFY_WITH_TIMEOUT((dialogue = attente()) != nullptr, 15000);
    QRadioButton* r = TabulerJusquAuGroupe(dialogue, groupe);
    QVERIFY2(r, "Tab does not reach the group");
    QCOMPARE(r->text().trimmed(), entree);
    QVERIFY(r->isChecked());
    for (const QString& t : touches)
        QVERIFY(Touches(t));
    QVERIFY(dialogue);
    auto* apres = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    QVERIFY(apres);
    QCOMPARE(apres->text().trimmed(), choisi);
    QVERIFY(apres->isChecked());
    QCOMPARE(lecture(dialogue), attendu);
    QCOMPARE(messages, QStringList());
}

// The option the arrows chose is the one Enter searches: "cheval" with its
// plural, not as a phrase.
void TestClavier::rechercheParLesFleches()
{
    selections.selectedOption = 5;
    QVERIFY(Touches(QStringLiteral("ctrl+r")));
    DialRecherche* d = nullptr;
    QTRY_VERIFY((d = Active<DialRecherche>()) != nullptr);
    QVERIFY(Taper(QStringLiteral("cheval")));
    QRadioButton* r = TabulerJusquAuGroupe(d, QStringLiteral("Phrase exacte"));
    QVERIFY(r);
    QVERIFY(Touches(QStringLiteral("Up")));
    QVERIFY(Touches(QStringLiteral("Up")));
    QVERIFY(Touches(QStringLiteral("Return")));
    FenRecherche* f = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenRecherche>()) != nullptr, 15000);
    QCOMPARE(selections.selectedOption, 3);
    QStringList mots, pluriel, motsPhrase, phrase;
    QVERIFY(find::Rechercher(versionRecherche, QStringLiteral("cheval"), 3, selections.selectedGamme, mots, pluriel));
    QVERIFY(find::Rechercher(versionRecherche, QStringLiteral("cheval"), 5, selections.selectedGamme, motsPhrase,
                             phrase));
    QVERIFY(pluriel.size() > phrase.size());
    QCOMPARE(f->Mots(), mots);
    QCOMPARE(f->Refs(), pluriel);
    QCOMPARE(messages, QStringList());
}

// In a library book's search too: the verb option the arrows chose
// searches the verb's forms.
void TestClavier::rechercheLivreParLesFleches()
{
    selections.selectedOptionLivre = 5;
    const int livre = LivreInstalle();
    QVERIFY(livre > 0);
    Declencher("SelectionLivre", livre);
    FenBook* b = nullptr;
    QTRY_VERIFY((b = ActiveDansZone<FenBook>()) != nullptr);
    b->Rechercher();
    dialrecherchelivre* d = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((d = Active<dialrecherchelivre>()) != nullptr, 15000);
    QVERIFY(Taper(QStringLiteral("aimer")));
    QVERIFY(TabulerJusquAuGroupe(d, QStringLiteral("Phrase exacte")));
    QVERIFY(Touches(QStringLiteral("Up")));
    QVERIFY(Touches(QStringLiteral("Return")));
    FenWebImprimer* f = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenWebImprimer>()) != nullptr, 30000);
    QCOMPARE(selections.selectedOptionLivre, 4);
    QFile page(resDir + QLatin1Char('/') + f->Page());
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("Verbe &laquo;&nbsp;aimer&nbsp;&raquo;"));
    QCOMPARE(messages, QStringList());
}

// Ctrl+B with no window open says there is nothing to save.
void TestClavier::bureauSansFenetre()
{
    QVERIFY(zoneCentrale && zoneCentrale->subWindowList().isEmpty());
    QVERIFY(Touches(QStringLiteral("ctrl+b")));
    QTRY_COMPARE(messages,
                 QStringList{QString::fromUtf8("AUCUNE FENÊTRE OUVERTE : IL N'Y A PAS DE BUREAU À SAUVEGARDER !")});
    QVERIFY(!QApplication::activeModalWidget());
}

// A desktop name holding "/" is refused in the save dialog, saying why and
// naming what was typed; no file is written, and the dialog waits for
// another name.
void TestClavier::bureauNomRefuse()
{
    Declencher("Lorvant");
    QPointer<FenWebImprimer> fenetre;
    QTRY_VERIFY_WITH_TIMEOUT((fenetre = ActiveDansZone<FenWebImprimer>()) != nullptr, 15000);
    const QStringList avant = QDir(vm3Dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    {
        Choix choix(QStringLiteral("a/b"), true);
        choix.refus = [this] { return !messages.isEmpty(); };
        QVERIFY(Touches(QStringLiteral("ctrl+b")));
        QTRY_VERIFY_WITH_TIMEOUT(choix.fini, 30000);
        QCOMPARE(choix.titre, QStringLiteral("Sauvegarder"));
        QVERIFY(choix.ouvertAuRefus);
    }
    QCOMPARE(messages, QStringList{QString::fromUtf8("Le bureau ne peut pas être enregistré sous le nom « a/b » : un "
                                                     "nom de bureau ne peut contenir ni « / » ni « \\ » !")});
    QCOMPARE(QDir(vm3Dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
    QVERIFY(fenetre);
}

void TestClavier::accordsSurUneListe_data()
{
    QTest::addColumn<QString>("accord");

    // Alt+D, the "Dictionnaire" menu on other desktops; Alt+K, no command;
    // each the first letter of a version.
    QTest::newRow("Alt+D") << "alt+d";
    QTest::newRow("Alt+K") << "alt+k";
}

// A chord pressed on a window's list of versions leaves the version as it
// is; the letter alone still chooses, as in every list.
void TestClavier::accordsSurUneListe()
{
    QFETCH(QString, accord);

    QVERIFY(TaperReference(QStringLiteral("Jean 1.3")));
    FenReference* f = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((f = ActiveDansZone<FenReference>()) != nullptr, 15000);
    QComboBox* versions = nullptr;
    for (QComboBox* c : f->findChildren<QComboBox*>()) {
        if (!c->isEditable() && c->isVisible() && c->findText(QStringLiteral("Darby"), Qt::MatchStartsWith) >= 0)
            versions = c;
    }
    QVERIFY(versions);
    QVERIFY(!versions->currentText().startsWith(QLatin1Char('D')));
    QVERIFY(!versions->currentText().startsWith(QLatin1Char('K')));
    for (int i = 0; i < 30 && QApplication::focusWidget() != versions; ++i)
        QVERIFY(Touches(QStringLiteral("Tab")));
    QCOMPARE(QApplication::focusWidget(), versions);
    const QString avant = versions->currentText();
    QVERIFY(Touches(accord));
    QTest::qWait(300);
    QCOMPARE(versions->currentText(), avant);
    QVERIFY(Touches(QStringLiteral("d")));
    QTRY_VERIFY(versions->currentText().startsWith(QStringLiteral("Darby")));
    QCOMPARE(messages, QStringList());
}

void TestClavier::cleanupTestCase()
{
    delete principale;
    principale = nullptr;
    mainwindow = nullptr;
    zoneCentrale = nullptr;
}

int main(int argc, char** argv)
{
    Affichage affichage(TailleDemandee());
    if (!affichage.erreur.empty()) {
        std::fprintf(stderr, "FAIL: %s\n", affichage.erreur.c_str());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    int code = 0;
    {
        QApplication application(argc, argv);
        application.setAttribute(Qt::AA_Use96Dpi, true);
        TestClavier test;
        code = QTest::qExec(&test, argc, argv);
    }
    return code;
}

#include "tst_clavier.moc"
