// The internet window, against a small HTTP server that the test starts on
// the loopback address: a page loads, its links are followed in place, the
// address line follows, a refused port is reported, and the window comes
// back from its record. No other address is ever reached.

#include "windows/reference/reference_test.h"
#include "windows/reference/serveur_local.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "desktop/ui/bureaux.h"
#include "tools/ui/police.h"
#include "windows/reading/core/liens.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fenglossairenavigation.h"
#include "windows/reference/fenweb.h"

#include "windows/reading/ligne.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QLineEdit>
#include <QToolButton>
#include <QWebElement>
#include <QWebFrame>

namespace {

QByteArray Page(const QByteArray& titre, const QByteArray& corps)
{
    return "<html><head><title>" + titre + "</title></head><body>" + corps + "</body></html>";
}

bool Charge(FenWeb* f)
{
    return QTest::qWaitFor([f] { return !f->Chargement(); }, 10000);
}

// Clicks the element, also in a local page, where the page's own scripts do
// not run.
void CliquerDansLaPage(FenWeb* f, const char* id)
{
    f->Vue()->page()->mainFrame()->findFirstElement(QLatin1Char('#') + QLatin1String(id)).evaluateJavaScript(
        QStringLiteral("this.click()"));
}

} // namespace

class TestWeb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pageEtLiens();
    void adresseTapee();
    void titreDeLaPage_data();
    void titreDeLaPage();
    void portRefuse();
    void sansBoiteAuRetour();
    void rechargement();
    void ouvertureParLien();
    void fermetures();
    void allerRetour();
    void police();
    void commandesDuMenu();
    void registrePlein();
    void scriptSansFin_data();
    void scriptSansFin();
    void scriptsSelonLaPage();
    void orageDeDialogues_data();
    void orageDeDialogues();
    void minuterieOccupee();
    void fenetresBavardes();
    void reponseLente_data();
    void reponseLente();
    void sansFinApresUneReponse();
    void titresDesBoites_data();
    void titresDesBoites();
    void erreurXML();
    void erreurXMLHorsDeLaRacine_data();
    void erreurXMLHorsDeLaRacine();
    void fermeeSousUneBoite();
    void etatDesMedias();

private:
    ServeurLocal serveur;
};

void TestWeb::initTestCase()
{
    // A page whose script reads a local file and sends what it read, or
    // that it could not: outside pages have their scripts, not the files.
    serveur.pages["/fichier.html"] =
        Page("Lecture", "<script>var d; try { var x = new XMLHttpRequest(); x.open('GET', 'file:///etc/hostname', false);"
                        " x.send(); d = x.responseText ? 'lu' : 'vide'; } catch (e) { d = 'refus'; }"
                        " new Image().src = '/lecture?d=' + d; document.title = 'Lu';</script>");
    serveur.pages["/index.html"] =
        Page("Accueil", "<a id='suite' href='/suite.html'>suite</a> <a id='strong' href='h*STR*H430'>H430</a>");
    serveur.pages["/suite.html"] = Page("Suite", "<p>deux</p>");
    serveur.pages["/nu.html"] = "<html><body><p>sans titre</p></body></html>";
    serveur.pages["/vide.html"] = Page("", "<p>titre vide</p>");
    QVERIFY(serveur.Demarrer());
}

void TestWeb::pageEtLiens()
{
    EnvironnementReference env;
    const QUrl accueil = serveur.Adresse("/index.html");
    auto* fenetre = OuvrirWeb(accueil.toString());
    QVERIFY(fenetre);
    QCOMPARE(fenetre->windowTitle(), QString("Internet"));
    QCOMPARE(fen_web[0].data(), fenetre);
    QVERIFY(Charge(fenetre));
    QTRY_COMPARE(fenetre->windowTitle(), QString("Accueil"));
    QCOMPARE(fenetre->LigneAdresse()->text(), accueil.toString());
    QVERIFY(env.messages.isEmpty());

    // A link of the page, followed in place.
    CliquerDansLaPage(fenetre, "suite");
    QTRY_COMPARE(fenetre->windowTitle(), QString("Suite"));
    QCOMPARE(fenetre->LigneAdresse()->text(), serveur.Adresse("/suite.html").toString());
    QCOMPARE(env.SousFenetres().size(), 1);
    fenetre->Back();
    QTRY_COMPARE(fenetre->windowTitle(), QString("Accueil"));
    fenetre->Forward();
    QTRY_COMPARE(fenetre->windowTitle(), QString("Suite"));

    // In an outside page every relative link is an outside address, and
    // loads in place.
    fenetre->Back();
    QTRY_COMPARE(fenetre->windowTitle(), QString("Accueil"));
    QVERIFY(Charge(fenetre));
    CliquerDansLaPage(fenetre, "strong");
    QTRY_COMPARE(fenetre->LigneAdresse()->text(), serveur.Adresse("/h*STR*H430").toString());
    QCOMPARE(env.SousFenetres().size(), 1);

    // In a local page the program's own links open their windows, and the
    // page stays.
    QVERIFY(Ecrire(env.Res() + "/html/liens.html", Page("Liens", "<a id='strong' href='../h*STR*H430'>H430</a>")));
    fenetre->Lien(QUrl::fromLocalFile(env.Res() + "/html/liens.html"));
    QTRY_COMPARE(fenetre->windowTitle(), QString("Liens"));
    CliquerDansLaPage(fenetre, "strong");
    QTRY_COMPARE(env.SousFenetres().size(), 2);
    QVERIFY(env.Fenetre<FenGlossaireNavigation>(1));
    QCOMPARE(fenetre->windowTitle(), QString("Liens"));

    // A link that is neither an outside page nor the program's is loaded
    // in place.
    QVERIFY(Ecrire(env.Res() + "/html/local.html", Page("Locale", "")));
    fenetre->Lien(QUrl::fromLocalFile(env.Res() + "/html/local.html"));
    QTRY_COMPARE(fenetre->windowTitle(), QString("Locale"));
}

void TestWeb::adresseTapee()
{
    EnvironnementReference env;
    auto* fenetre = OuvrirWeb(serveur.Adresse("/index.html").toString());
    QVERIFY(Charge(fenetre));
    // Without a scheme, "http://" is put in front and shown.
    const QString sansSchema = QStringLiteral("127.0.0.1:%1/suite.html").arg(serveur.Adresse("/").port());
    fenetre->LigneAdresse()->setText(sansSchema);
    QTest::keyClick(fenetre->LigneAdresse(), Qt::Key_Return);
    QCOMPARE(fenetre->LigneAdresse()->text().left(7), QString("http://"));
    QTRY_COMPARE(fenetre->windowTitle(), QString("Suite"));
    // With its scheme, loaded as typed.
    fenetre->LigneAdresse()->setText(serveur.Adresse("/index.html").toString());
    QTest::keyClick(fenetre->LigneAdresse(), Qt::Key_Return);
    QTRY_COMPARE(fenetre->windowTitle(), QString("Accueil"));
}

void TestWeb::titreDeLaPage_data()
{
    QTest::addColumn<QByteArrayList>("chemins");   // loaded one after the other
    QTest::addColumn<QString>("titre");

    QTest::newRow("a page with its title") << QByteArrayList{"/nu.html", "/index.html"} << "Accueil";
    QTest::newRow("the first page without a title") << QByteArrayList{"/nu.html"} << "Internet";
    QTest::newRow("a page without a title after one with")
        << QByteArrayList{"/index.html", "/nu.html"} << "Internet";
    QTest::newRow("an empty title after a page with one")
        << QByteArrayList{"/index.html", "/vide.html"} << "Internet";
    QTest::newRow("a title again") << QByteArrayList{"/index.html", "/nu.html", "/suite.html"} << "Suite";
}

// The window and the main window's list name the page shown: a page
// without a title leaves no other page's title behind it.
void TestWeb::titreDeLaPage()
{
    QFETCH(QByteArrayList, chemins);
    QFETCH(QString, titre);

    EnvironnementReference env;
    FenWeb* fenetre = nullptr;
    for (const QByteArray& chemin : chemins) {
        if (!fenetre) {
            fenetre = OuvrirWeb(serveur.Adresse(chemin).toString());
            QVERIFY(fenetre);
        } else {
            fenetre->Lien(serveur.Adresse(chemin));
        }
        QTRY_COMPARE(fenetre->Vue()->url(), serveur.Adresse(chemin));
        QVERIFY(Charge(fenetre));
    }
    QTRY_COMPARE(fenetre->windowTitle(), titre);
    QVERIFY(env.messages.isEmpty());
}

void TestWeb::portRefuse()
{
    EnvironnementReference env;
    const quint16 port = ServeurLocal::PortFerme();
    QVERIFY(port != 0);
    auto* fenetre = OuvrirWeb(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    QVERIFY(fenetre);
    QTRY_COMPARE(env.messages, QStringList{QString::fromUtf8("Problème de chargement de la page !")});
    QVERIFY(!fenetre->Chargement());
    QCOMPARE(env.SousFenetres().size(), 1);
    // In place of the engine's English page, a French one says what
    // failed: the address, and why.
    const QString page = fenetre->Vue()->page()->mainFrame()->toPlainText();
    QVERIFY2(page.contains(QString::fromUtf8("Problème de chargement de la page !")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("127.0.0.1:%1").arg(port)), qPrintable(page));
    QVERIFY2(page.contains(QString::fromUtf8("la connexion a été refusée")), qPrintable(page));
    QVERIFY(!page.contains("Failed"));
    QTRY_COMPARE(fenetre->windowTitle(), QString::fromUtf8("Problème de chargement de la page"));
    // The address line keeps the address, for a reload.
    QCOMPARE(QUrl(fenetre->LigneAdresse()->text()).port(), int(port));
}

void TestWeb::sansBoiteAuRetour()
{
    // Without a network every internet window left open fails to load at
    // every start and every desktop restore: its page says so, and no box
    // comes on top of it, one per window. A load the user asks for says
    // it in a box, as when the window opens.
    EnvironnementReference env;
    const quint16 port = ServeurLocal::PortFerme();
    QVERIFY(port != 0);
    QByteArray bureau;
    for (int k = 1; k <= 4; ++k) {
        const QByteArray enregistrement = "<fenetre>web</fenetre>\n<url>http://127.0.0.1:" + QByteArray::number(port)
            + "/page" + QByteArray::number(k) + ".html</url>\n" + bureau::LignesGeometrie(QRect(10 * k, 10 * k, 500, 400));
        QVERIFY(Ecrire(env.Res() + QStringLiteral("/%1.xml").arg(k), enregistrement));
        bureau += enregistrement;
    }
    auto echouees = [&env] {
        const QList<QMdiSubWindow*> fenetres = env.SousFenetres();
        for (QMdiSubWindow* s : fenetres) {
            auto* f = qobject_cast<FenWeb*>(s->widget());
            if (!f || f->Chargement()
                || !f->Vue()->page()->mainFrame()->toPlainText().contains(QString::fromUtf8("Problème de chargement")))
                return false;
        }
        return fenetres.size() == 4;
    };

    Redemarrer();
    QCOMPARE(env.SousFenetres().size(), 4);
    QTRY_VERIFY(echouees());
    QTest::qWait(200);
    QCOMPARE(env.messages, QStringList());

    // A desktop of the same windows, in place of those open.
    const QString chemin = env.Res() + "/vm3/web.dkt";
    QVERIFY(Ecrire(chemin, bureau));
    QVERIFY(bureau::RestaurerBureauFichier(chemin));
    Detruire();
    QCOMPARE(env.SousFenetres().size(), 4);
    QTRY_VERIFY(echouees());
    QTest::qWait(200);
    QCOMPARE(env.messages, QStringList());

    // Reloaded by the user: the failure is said, once. The page that says
    // it asks for a reload, and the reload does try the address again:
    // once the network is back, the page comes.
    env.Fenetre<FenWeb>(2)->BoutonRechargement()->click();
    QTRY_COMPARE(env.messages, QStringList{QString::fromUtf8("Problème de chargement de la page !")});
    ServeurLocal retour;
    retour.pages["/page4.html"] = Page("Revenue", "");
    QVERIFY(retour.Demarrer(port));
    env.Fenetre<FenWeb>(3)->BoutonRechargement()->click();
    QTRY_COMPARE(env.Fenetre<FenWeb>(3)->windowTitle(), QString("Revenue"));
    QCOMPARE(env.messages.size(), 1);
}

void TestWeb::rechargement()
{
    EnvironnementReference env;
    auto* fenetre = OuvrirWeb(serveur.Adresse("/suite.html").toString());
    QVERIFY(Charge(fenetre));
    const int demandes = serveur.demandes.count("/suite.html");
    // After the load the button reloads.
    fenetre->BoutonRechargement()->click();
    QTRY_COMPARE(serveur.demandes.count("/suite.html"), demandes + 1);
    QVERIFY(Charge(fenetre));
    QVERIFY(env.messages.isEmpty());

    // During a load the same button stops it; the load ends there, as a
    // load that did not go through.
    serveur.enAttente << "/attente.html";
    fenetre->LigneAdresse()->setText(serveur.Adresse("/attente.html").toString());
    QTest::keyClick(fenetre->LigneAdresse(), Qt::Key_Return);
    QTRY_VERIFY(serveur.demandes.contains("/attente.html"));
    QVERIFY(fenetre->Chargement());
    fenetre->BoutonRechargement()->click();
    QTRY_VERIFY(!fenetre->Chargement());
    QCOMPARE(env.messages, QStringList{QString::fromUtf8("Problème de chargement de la page !")});
    // The click that follows reloads the page still shown.
    const int suites = serveur.demandes.count("/suite.html");
    fenetre->BoutonRechargement()->click();
    QTRY_COMPARE(serveur.demandes.count("/suite.html"), suites + 1);
    QVERIFY(Charge(fenetre));
    QCOMPARE(env.messages.size(), 1);
}

void TestWeb::ouvertureParLien()
{
    // An outside link of any other window opens an internet window.
    EnvironnementReference env;
    const QUrl adresse = serveur.Adresse("/suite.html");
    const int n = num_fenetre;
    QVERIFY(TraiterLien(adresse, "111111111"));
    auto* fenetre = env.Fenetre<FenWeb>();
    QVERIFY(fenetre);
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n) + ".xml")),
             "<fenetre>web</fenetre>\n<url>" + adresse.toString().toUtf8() + "</url>\n");
    QTRY_COMPARE(fenetre->windowTitle(), QString("Suite"));
}

void TestWeb::fermetures()
{
    EnvironnementReference env;
    const QByteArray adresse = serveur.Adresse("/suite.html").toString().toUtf8();
    QPointer<FenWeb> fenetre = OuvrirWeb(QString::fromUtf8(adresse));
    const int n = fenetre->Numero();
    QVERIFY(Charge(fenetre));
    SousFenetre(fenetre)->setGeometry(4, 5, 700, 500);
    QBuffer bureau;
    bureau.open(QIODevice::WriteOnly);
    file_desktop = &bureau;
    SousFenetre(fenetre)->close();
    file_desktop = nullptr;
    QCOMPARE(bureau.data(), "<fenetre>web</fenetre>\n<url>" + adresse
                                + "</url>\n<x>4</x>\n<y>5</y>\n<width>700</width>\n<height>500</height>\n");
    QVERIFY(fenetre->isVisible());

    // Closed during a load: stopped, with no failure to report.
    fenetre->LigneAdresse()->setText(serveur.Adresse("/index.html").toString());
    QTest::keyClick(fenetre->LigneAdresse(), Qt::Key_Return);
    SousFenetre(fenetre)->close();
    Detruire();
    QVERIFY(!fenetre);
    QVERIFY(!env.Existe(QString::number(n) + ".xml"));
    QCOMPARE(bureau::PremierEmplacementLibre(bureau::RegistreWeb), 0);
    QTest::qWait(200);
    QVERIFY(env.messages.isEmpty());
}

void TestWeb::allerRetour()
{
    EnvironnementReference env;
    const QString adresse = serveur.Adresse("/index.html").toString();
    auto* fenetre = OuvrirWeb(adresse);
    const int n = fenetre->Numero();
    QVERIFY(Charge(fenetre));
    SousFenetre(fenetre)->setGeometry(6, 7, 640, 480);
    closeWindows = true;
    SousFenetre(fenetre)->close();
    QCOMPARE(env.Lire(QString::number(n) + ".xml"), "<fenetre>web</fenetre>\n<url>" + adresse.toUtf8()
                                                         + "</url>\n<x>6</x>\n<y>7</y>\n<width>640</width>\n<height>480</height>\n");
    Redemarrer();
    auto* rouverte = env.Fenetre<FenWeb>();
    QVERIFY(rouverte);
    QCOMPARE(bureau::GeometrieSousFenetre(rouverte), QRect(6, 7, 640, 480));
    QTRY_COMPARE(rouverte->windowTitle(), QString("Accueil"));
    QVERIFY(env.Existe(QString::number(rouverte->Numero()) + ".xml"));
}

void TestWeb::police()
{
    EnvironnementReference env;
    auto* fenetre = OuvrirWeb(serveur.Adresse("/suite.html").toString());
    selections.selectedPolice = 3;
    bureau::UpdatePolices();
    QCOMPARE(fenetre->LigneAdresse()->font().family(), PoliceCaracteres().family());
    QCOMPARE(fenetre->LigneAdresse()->font().pointSize(), 18);
    // Destroyed with the main window while its page still loads.
}

void TestWeb::commandesDuMenu()
{
    // The Web menu's sites open internet windows; they are outside sites,
    // so the test looks at their entries only.
    EnvironnementReference env;
    for (const char* c : {"SiteWeb", "SiteExterne1", "SiteExterne2", "SiteExterne3", "Omberlin", "Galvorin"}) {
        QVERIFY2(env.principale->CommandeBranchee(QLatin1String(c)), c);
        QVERIFY2(env.principale->Actions(QLatin1String(c)).first()->isEnabled(), c);
    }
}

void TestWeb::registrePlein()
{
    // With every internet slot taken, a menu site and an outside link say
    // so and open nothing: no record, no window number used. The full
    // registry also keeps the menu's outside site from being reached.
    EnvironnementReference env;
    const RegistrePlein r = OuvrirRegistrePlein(env, fen_web, [&] {
        env.principale->Actions("SiteWeb").first()->trigger();
        QVERIFY(TraiterLien(serveur.Adresse("/suite.html"), "111111111"));
    });
    QVERIFY(r.rienOuvert);
    const QString message = QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !");
    QCOMPARE(r.messages, (QStringList{message, message}));
    QVERIFY(!env.Existe(QString::number(r.numero) + ".xml"));
    QCOMPARE(bureau::PremierEmplacementLibre(bureau::RegistreWeb), 0);
}

namespace {

// Ends the test program when the thread that built it does not come back
// within a minute: a script that nothing stops would freeze it for ever.
class Garde : public QThread
{
public:
    Garde() { start(); }
    ~Garde() override
    {
        fin.release();
        wait();
    }

protected:
    void run() override
    {
        if (!fin.tryAcquire(1, 60000))
            qFatal("The program stayed frozen by a script for a minute");
    }

private:
    QSemaphore fin;
};

} // namespace

void TestWeb::scriptSansFin_data()
{
    // Where an endless script runs: while the page loads, from a timer
    // once it is shown, from its load handler. After it, a script that
    // shows it was stopped and the page goes on.
    QTest::addColumn<QByteArray>("corps");
    QTest::newRow("pendant le chargement") << QByteArray("<script>while (true) {}</script>"
                                                         "<script>document.title = 'Arr\u00eat\u00e9e';</script>");
    QTest::newRow("minuterie") << QByteArray("<script>setTimeout(function () { while (true) {} }, 1500);"
                                             "setTimeout(function () { document.title = 'Arr\u00eat\u00e9e'; }, 1600);"
                                             "</script>");
    QTest::newRow("fin du chargement")
        << QByteArray("<body onload=\"while (true) {}\"><script>setTimeout(function () {"
                      " document.title = 'Arr\u00eat\u00e9e'; }, 100);</script>");
}

void TestWeb::scriptSansFin()
{
    QFETCH(QByteArray, corps);
    EnvironnementReference env;
    const QByteArray chemin = "/sansfin" + QByteArray::number(QTest::currentDataTag()[0]) + ".html";
    serveur.pages[chemin] = Page("Sans fin", corps);
    Garde garde;
    auto* fenetre = OuvrirWeb(serveur.Adresse(chemin).toString());
    QVERIFY(fenetre);
    QTRY_COMPARE_WITH_TIMEOUT(fenetre->windowTitle(), QString::fromUtf8("Arrêtée"), 30000);
    // The program answers again.
    QVERIFY(Charge(fenetre));
}

void TestWeb::scriptsSelonLaPage()
{
    // Outside pages keep their scripts, which read no local file; a local
    // page shown in the window runs none, back and forward included.
    EnvironnementReference env;
    auto* fenetre = OuvrirWeb(serveur.Adresse("/fichier.html").toString());
    QTRY_COMPARE(fenetre->windowTitle(), QString("Lu"));
    QTRY_VERIFY(serveur.demandes.contains("/lecture?d=refus"));

    QVERIFY(Ecrire(env.Res() + "/html/locale.html",
                   "<html><head><title>Locale</title><script>document.title = 'Script';</script></head></html>"));
    fenetre->Lien(QUrl::fromLocalFile(env.Res() + "/html/locale.html"));
    QVERIFY(Affiche(fenetre->Vue(), "locale.html"));
    QVERIFY(Charge(fenetre));
    QCOMPARE(fenetre->windowTitle(), QString("Locale"));

    fenetre->Back();
    QTRY_COMPARE(fenetre->windowTitle(), QString("Lu"));
    fenetre->Forward();
    QVERIFY(Affiche(fenetre->Vue(), "locale.html"));
    QVERIFY(Charge(fenetre));
    QCOMPARE(fenetre->windowTitle(), QString("Locale"));
}

namespace {

// Answers every dialog a page shows as a user who says yes to everything
// would, `delai` ms after it comes, and counts them (with their titles).
class Repondeur : public QObject
{
public:
    int boites = 0;
    QStringList titres;

    explicit Repondeur(int delai = 0)
    {
        connect(&minuterie, &QTimer::timeout, this, [this, delai] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            if (w != derniere) {
                derniere = w;
                vue.start();
                ++boites;
                titres << w->windowTitle();
            }
            if (vue.elapsed() < delai)
                return;
            if (auto* boite = qobject_cast<QMessageBox*>(w)) {
                QAbstractButton* oui = boite->button(QMessageBox::Yes);
                (oui ? oui : boite->button(QMessageBox::Ok))->click();
            } else if (auto* dialogue = qobject_cast<QDialog*>(w)) {
                dialogue->accept();
            }
        });
        minuterie.start(30);
    }

private:
    QTimer minuterie;
    QPointer<QWidget> derniere;
    QElapsedTimer vue;
};

} // namespace

void TestWeb::orageDeDialogues_data()
{
    // Each kind of dialog from a 50 ms timer; what the page gets once its
    // dialogs are muted.
    QTest::addColumn<QByteArray>("appel");
    QTest::addColumn<QString>("muette");
    QTest::newRow("alert") << QByteArray("alert('encore')") << "undefined";
    QTest::newRow("confirm") << QByteArray("confirm('encore ?')") << "false";
    QTest::newRow("prompt") << QByteArray("prompt('encore ?', 'oui')") << "null";
}

void TestWeb::orageDeDialogues()
{
    QFETCH(QByteArray, appel);
    QFETCH(QString, muette);
    EnvironnementReference env;
    const QByteArray chemin = "/orage-" + QByteArray(QTest::currentDataTag()) + ".html";
    serveur.pages[chemin] = Page("Orage", "<script>var r = []; setInterval(function () { r.push(String(" + appel
                                              + ")); document.title = 'Orage ' + r.length; }, 50);</script>");
    Garde garde;
    Repondeur repondeur;
    QPointer<FenWeb> fenetre = OuvrirWeb(serveur.Adresse(chemin).toString());
    QVERIFY(fenetre);
    QTRY_COMPARE_WITH_TIMEOUT(repondeur.boites, 3, 20000);
    // The page goes on, answered at once: no fourth box.
    QTRY_VERIFY_WITH_TIMEOUT(fenetre->windowTitle().mid(6).toInt() >= 8, 20000);
    QCOMPARE(repondeur.boites, 3);
    QWebFrame* cadre = fenetre->Vue()->page()->mainFrame();
    QCOMPARE(cadre->evaluateJavaScript("r[3]").toString(), muette);
    QCOMPARE(cadre->evaluateJavaScript("r[0]").toString(), muette == "undefined" ? muette : QString(muette == "false" ? "true" : "oui"));

    // Loaded again by the user, the page may speak again.
    fenetre->BoutonRechargement()->click();
    QTRY_COMPARE_WITH_TIMEOUT(repondeur.boites, 6, 20000);

    // The window closes on request, between two boxes.
    QTest::qWait(300);
    QVERIFY(!QApplication::activeModalWidget());
    SousFenetre(fenetre)->close();
    Detruire();
    QVERIFY(!fenetre);
    QTest::qWait(300);
    QCOMPARE(repondeur.boites, 6);
}

void TestWeb::minuterieOccupee()
{
    // A timer whose every run loops until the engine stops it: after the
    // second stop the page runs no script and its window says so; the
    // program answers at once again. Another page's timer is not stopped.
    EnvironnementReference env;
    serveur.pages["/occupee.html"] =
        Page("Occupée", "<script>var n = 0; setInterval(function () { document.title = 'Tour ' + (++n);"
                        " var t = Date.now(); while (Date.now() - t < 600000) {} }, 50);</script>");
    serveur.pages["/horloge.html"] =
        Page("Horloge", "<script>var n = 0; setInterval(function () { document.title = 'Seconde ' + (++n); }, 200);"
                        "</script>");
    Garde garde;
    auto* horloge = OuvrirWeb(serveur.Adresse("/horloge.html").toString());
    QTRY_VERIFY(horloge->windowTitle().startsWith("Seconde"));
    auto* fenetre = OuvrirWeb(serveur.Adresse("/occupee.html").toString());
    QVERIFY(fenetre);
    const QString ligne = QString::fromUtf8(
        "Les scripts de cette page ont été arrêtés : ils tournaient sans fin. Rechargez la page pour les relancer.");
    // In the event loop the program runs, not the test's own.
    QEventLoop boucle;
    QTimer regard;
    connect(&regard, &QTimer::timeout, &boucle, [&] {
        if (fenetre->Ligne()->Texte() == ligne)
            boucle.quit();
    });
    regard.start(20);
    QTimer::singleShot(40000, &boucle, &QEventLoop::quit);
    boucle.exec();
    QCOMPARE(fenetre->Ligne()->Texte(), ligne);
    QCOMPARE(fenetre->windowTitle(), QString("Tour 2"));
    QVERIFY(!fenetre->Vue()->page()->settings()->testAttribute(QWebSettings::JavascriptEnabled));

    // Idle again: no wait near a stop's length between two ticks of the
    // program's own timer, no further run of the page's.
    QElapsedTimer montre;
    montre.start();
    qint64 precedent = 0, ecartMax = 0;
    QTimer tic;
    connect(&tic, &QTimer::timeout, [&] {
        ecartMax = qMax(ecartMax, montre.elapsed() - precedent);
        precedent = montre.elapsed();
    });
    tic.start(50);
    const QString secondes = horloge->windowTitle();
    QTest::qWait(7000);
    QVERIFY2(ecartMax < 4000, qPrintable(QString::number(ecartMax)));
    QCOMPARE(fenetre->windowTitle(), QString("Tour 2"));
    // The other page was not held to account.
    QVERIFY(horloge->Ligne()->Texte().isEmpty());
    QVERIFY(horloge->windowTitle() != secondes);

    // The line's button loads the page again, its scripts back.
    serveur.pages["/occupee.html"] = Page("Occupée", "<script>document.title = 'Calme';</script>");
    QVERIFY(fenetre->Ligne()->Bouton());
    QCOMPARE(fenetre->Ligne()->Bouton()->text(), QString("Recharger la page"));
    fenetre->Ligne()->Bouton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(fenetre->windowTitle(), QString("Calme"), 20000);
    QVERIFY(fenetre->Ligne()->Texte().isEmpty());
}

void TestWeb::fenetresBavardes()
{
    // Ten windows whose pages raise alerts from a timer, as a restart
    // brings them back: a few boxes from all of them together, then none,
    // and every window closes on request.
    EnvironnementReference env;
    serveur.pages["/bavarde.html"] =
        Page("Bavarde", "<script>var n = 0; setInterval(function () { alert('encore'); document.title = 'Bavarde '"
                        " + (++n); }, 50);</script>");
    Garde garde;
    Repondeur repondeur;
    QList<QPointer<FenWeb>> fenetres;
    for (int k = 0; k < 10; ++k)
        fenetres << OuvrirWeb(serveur.Adresse("/bavarde.html").toString());
    // The pages go on, their boxes answered at once without being shown.
    for (const QPointer<FenWeb>& f : fenetres)
        QTRY_VERIFY_WITH_TIMEOUT(f && f->windowTitle().mid(8).toInt() >= 5, 30000);
    QTest::qWait(1000);
    QCOMPARE(repondeur.boites, 3);
    QVERIFY(!QApplication::activeModalWidget());

    // Loaded again, one page may speak again; the others stay silent.
    fenetres.first()->BoutonRechargement()->click();
    QTRY_COMPARE_WITH_TIMEOUT(repondeur.boites, 6, 20000);
    QTest::qWait(1000);
    QCOMPARE(repondeur.boites, 6);

    for (const QPointer<FenWeb>& f : fenetres) {
        QVERIFY(f);
        SousFenetre(f)->close();
    }
    Detruire();
    for (const QPointer<FenWeb>& f : fenetres)
        QVERIFY(!f);
    QVERIFY(env.SousFenetres().isEmpty());
    QCOMPARE(repondeur.boites, 6);
}

void TestWeb::reponseLente_data()
{
    // A script that asks, then works a little once it has its answer: the
    // time the user takes to answer is not the script's, however long.
    QTest::addColumn<QByteArray>("question");
    QTest::addColumn<QString>("reponse");
    QTest::newRow("confirm") << QByteArray("confirm('Continuer ?')") << "true";
    QTest::newRow("prompt") << QByteArray("prompt('Votre nom ?', 'Jean')") << "Jean";
    QTest::newRow("alert") << QByteArray("alert('Attention')") << "undefined";
}

void TestWeb::reponseLente()
{
    QFETCH(QByteArray, question);
    QFETCH(QString, reponse);
    EnvironnementReference env;
    const QByteArray chemin = "/lente-" + QByteArray(QTest::currentDataTag()) + ".html";
    serveur.pages[chemin] = Page("Question", "<script>var r = " + question + "; var t = Date.now();"
                                 " while (Date.now() - t < 300) {} document.title = 'Fini ' + r;</script>");
    Garde garde;
    // Answered after three seconds, more than a script may run at once.
    Repondeur repondeur(3000);
    auto* fenetre = OuvrirWeb(serveur.Adresse(chemin).toString());
    QVERIFY(fenetre);
    QTRY_COMPARE_WITH_TIMEOUT(fenetre->windowTitle(), "Fini " + reponse, 30000);
    QCOMPARE(repondeur.boites, 1);
    QVERIFY(fenetre->Ligne()->Texte().isEmpty());
}

void TestWeb::sansFinApresUneReponse()
{
    // A script that asks, then loops for ever once answered: stopped all
    // the same, and the page goes on.
    EnvironnementReference env;
    serveur.pages["/sansfin-reponse.html"] =
        Page("Question", "<script>confirm('Continuer ?'); while (true) {}</script>"
                         "<script>document.title = 'Arr\u00eat\u00e9e';</script>");
    Garde garde;
    Repondeur repondeur(3000);
    auto* fenetre = OuvrirWeb(serveur.Adresse("/sansfin-reponse.html").toString());
    QVERIFY(fenetre);
    QTRY_COMPARE_WITH_TIMEOUT(fenetre->windowTitle(), QString::fromUtf8("Arrêtée"), 30000);
    QCOMPARE(repondeur.boites, 1);
}

void TestWeb::titresDesBoites_data()
{
    QTest::addColumn<QByteArray>("appel");
    QTest::addColumn<QString>("titre");
    QTest::newRow("alert") << QByteArray("alert('a')") << QString::fromUtf8("Message de la page – 127.0.0.1");
    QTest::newRow("confirm") << QByteArray("confirm('b')") << QString::fromUtf8("Question de la page – 127.0.0.1");
    QTest::newRow("prompt") << QByteArray("prompt('c', 'd')")
                            << QString::fromUtf8("Saisie demandée par la page – 127.0.0.1");
}

void TestWeb::titresDesBoites()
{
    // The boxes of a page are titled in French and name the site, their
    // text shown as the page wrote it.
    QFETCH(QByteArray, appel);
    QFETCH(QString, titre);
    EnvironnementReference env;
    const QByteArray chemin = "/titre-" + QByteArray(QTest::currentDataTag()) + ".html";
    serveur.pages[chemin] = Page("Boite", "<script>setTimeout(function () { " + appel + "; document.title = 'Vu'; }, 10);"
                                 "</script>");
    Garde garde;
    QString texte;
    QTimer regard;
    connect(&regard, &QTimer::timeout, this, [&] {
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            texte = boite->text();
    });
    regard.start(10);
    Repondeur repondeur(100);
    auto* fenetre = OuvrirWeb(serveur.Adresse(chemin).toString());
    QTRY_COMPARE_WITH_TIMEOUT(fenetre->windowTitle(), QString("Vu"), 20000);
    QCOMPARE(repondeur.titres, QStringList{titre});
    if (!texte.isEmpty())
        QCOMPARE(texte, QString(appel.mid(appel.indexOf('\'') + 1, 1)));
}

void TestWeb::erreurXML()
{
    // A framed file that is not well-formed XML, and the same file shown
    // alone: one French line above what precedes its first error, in
    // place of the engine's English report.
    EnvironnementReference env;
    QVERIFY(Ecrire(env.Res() + "/html/mal.xhtml", "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                                                 "<body><p>avant<b>gras</p></body></html>"));
    QVERIFY(Ecrire(env.Res() + "/html/cadre.html", Page("Cadre", "<iframe src='mal.xhtml'></iframe>")));
    const QString ligne = QString::fromUtf8(
        "Ce fichier n'est pas un document XML bien formé (erreur à la ligne 2, colonne 69) : seul ce qui précède la "
        "première erreur est affiché.");
    auto* fenetre = OuvrirWeb(QUrl::fromLocalFile(env.Res() + "/html/cadre.html").toString());
    QVERIFY(Charge(fenetre));
    QWebFrame* principal = fenetre->Vue()->page()->mainFrame();
    QTRY_COMPARE(principal->childFrames().size(), 1);
    QWebFrame* cadre = principal->childFrames().first();
    QTRY_VERIFY(cadre->toPlainText().contains(ligne));
    QVERIFY(!cadre->toPlainText().contains("This page contains"));
    QVERIFY(!cadre->toPlainText().contains("error on line"));
    QVERIFY(cadre->toPlainText().contains("avant"));

    fenetre->Lien(QUrl::fromLocalFile(env.Res() + "/html/mal.xhtml"));
    QTRY_VERIFY(principal->toPlainText().contains(ligne));
    QVERIFY(!principal->toPlainText().contains("Below is a rendering"));
}

void TestWeb::erreurXMLHorsDeLaRacine_data()
{
    // Files whose report the engine sets in a page of its own, around
    // them: one that has no root element, an SVG drawing.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("sans racine") << "vide.xhtml" << QByteArray("<?xml version=\"1.0\"?>\n<>\n");
    QTest::newRow("dessin SVG") << "dessin.svg"
                                << QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">"
                                              "<text y=\"20\">avant<tspan></text></svg>");
}

void TestWeb::erreurXMLHorsDeLaRacine()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    EnvironnementReference env;
    QVERIFY(Ecrire(env.Res() + "/html/" + nom, contenu));
    QVERIFY(Ecrire(env.Res() + "/html/cadre.html", Page("Cadre", "<iframe src='" + nom.toUtf8() + "'></iframe>")));
    auto* fenetre = OuvrirWeb(QUrl::fromLocalFile(env.Res() + "/html/cadre.html").toString());
    QVERIFY(Charge(fenetre));
    QWebFrame* principal = fenetre->Vue()->page()->mainFrame();
    QTRY_COMPARE(principal->childFrames().size(), 1);
    QWebFrame* cadre = principal->childFrames().first();
    QTRY_VERIFY(cadre->toPlainText().contains(QString::fromUtf8("Ce fichier n'est pas un document XML bien formé")));
    QVERIFY(!cadre->toPlainText().contains("This page contains"));
}

void TestWeb::fermeeSousUneBoite()
{
    // The window closes while its page's box stands, as the end of a
    // desktop session closes every window: once the box is answered the
    // window goes, and the program goes on.
    EnvironnementReference env;
    serveur.pages["/fermee.html"] = Page("Boite", "<script>setTimeout(function () { alert('x'); document.title = 'Apres'; },"
                                                  " 10);</script>");
    Garde garde;
    QPointer<FenWeb> fenetre = OuvrirWeb(serveur.Adresse("/fermee.html").toString());
    QPointer<QWidget> boite;
    QTimer fermeture;
    connect(&fermeture, &QTimer::timeout, this, [&] {
        if (boite || !QApplication::activeModalWidget() || !fenetre)
            return;
        boite = QApplication::activeModalWidget();
        SousFenetre(fenetre)->close();
    });
    fermeture.start(20);
    Repondeur repondeur(500);
    QTRY_VERIFY_WITH_TIMEOUT(!fenetre, 20000);
    QVERIFY(!boite);
    QVERIFY(env.SousFenetres().isEmpty());
    auto* autre = OuvrirWeb(serveur.Adresse("/suite.html").toString());
    QTRY_COMPARE(autre->windowTitle(), QString("Suite"));
}

void TestWeb::etatDesMedias()
{
    // A broadcast plays with the engine's own controls, whose word for its
    // state ("Live Broadcast") comes from an English table that no
    // translation reaches: the bar shows its buttons, not that word.
    EnvironnementReference env;
    serveur.directs << "/direct.wav";
    serveur.pages["/direct.html"] = Page("Direct", "<audio id='son' controls src='/direct.wav'></audio>");
    auto* fenetre = OuvrirWeb(serveur.Adresse("/direct.html").toString());
    QVERIFY(fenetre);
    QVERIFY(Charge(fenetre));
    fenetre->Vue()->resize(600, 300);
    QWebFrame* cadre = fenetre->Vue()->page()->mainFrame();
    // The engine takes it as a broadcast: no end, and sound to play.
    QTRY_VERIFY_WITH_TIMEOUT(
        cadre->evaluateJavaScript("var s = document.getElementById('son'); s.duration === Infinity && s.readyState >= 2")
            .toBool(),
        20000);
    QTest::qWait(300);
    const QRect barre = cadre->findFirstElement("#son").geometry();
    QVERIFY(barre.width() > 100);
    const QImage image = fenetre->Vue()->grab().toImage();
    // Between the play button and the volume, the bar is dark: no letter.
    int clairs = 0;
    for (int y = barre.top(); y <= barre.bottom(); ++y)
        for (int x = barre.left() + 32; x < barre.right() - 32; ++x)
            clairs += qGray(image.pixel(x, y)) > 160;
    QCOMPARE(clairs, 0);
    // The button stays.
    int bouton = 0;
    for (int y = barre.top(); y <= barre.bottom(); ++y)
        for (int x = barre.left(); x < barre.left() + 32; ++x)
            bouton += qGray(image.pixel(x, y)) > 160;
    QVERIFY(bouton > 10);
}

QTEST_MAIN(TestWeb)

#include "tst_web.moc"
