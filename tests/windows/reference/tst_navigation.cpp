// The navigation window: a dictionary's front page, the user's own pages
// and the personal library, browsed in place with back and forward; what
// its close deletes and what its record brings back.

#include "windows/reference/reference_test.h"
#include "windows/reference/serveur_local.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "tools/ui/cadre.h"
#include "windows/reading/core/liens.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fennavigation.h"
#include "windows/reference/fenweb.h"

#include <QLineEdit>

namespace {

void Cliquer(FenLecture* fenetre, const QString& lien)
{
    fenetre->Lien(lien::UrlDansPage(lien));
}

QString Page(int n)
{
    return QString::number(n) + QStringLiteral(".html");
}

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT
private slots:
    void indexDictionnaire();
    void pageUtilisateur();
    void pageSansTitre();
    void ouvertureParLiens();
    void commandes();
    void enregistrements_data();
    void enregistrements();
};

void TestNavigation::indexDictionnaire()
{
    EnvironnementReference env;
    env.principale->Actions("SelectionDictionnaire").first()->trigger();
    auto* fenetre = env.Fenetre<FenNavigation>();
    QVERIFY(fenetre);
    const int n = fenetre->Numero();
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("sans titre (%1)").arg(n));
    QCOMPARE(fenetre->Chemin(), env.Res() + "/" + Page(n));
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n) + ".xml")), QByteArray("<fenetre>dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n"));
    QTRY_COMPARE(fenetre->windowTitle(), QString("Dictionnaire d'essai"));

    // Entries open in place; back, forward, a new entry from an earlier
    // position.
    Cliquer(fenetre, "d*DIC*A/ABBA.html");
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 1)));
    Cliquer(fenetre, "d*DIC*L/LIGHT.html");
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 2)));
    fenetre->Back();
    fenetre->Back();
    QVERIFY(Affiche(fenetre->Vue(), Page(n)));
    QCOMPARE(fenetre->Historique().Courant(), 1);
    fenetre->Back();
    QCOMPARE(fenetre->Historique().Courant(), 1);
    Cliquer(fenetre, "d*EAS*S/SUN.html");
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 3)));
    QVERIFY(!env.Existe(Page(n + 1)));
    QVERIFY(!env.Existe(Page(n + 2)));
    QCOMPARE(fenetre->Historique().Pages(), (QStringList{fenetre->Chemin(), Page(n + 3)}));
    fenetre->Forward();
    QCOMPARE(fenetre->Historique().Courant(), 2);

    // A normal close deletes the front page, the composed pages and the
    // record.
    SousFenetre(fenetre)->close();
    Detruire();
    QVERIFY(!env.Existe(Page(n)));
    QVERIFY(!env.Existe(Page(n + 3)));
    QVERIFY(!env.Existe(QString::number(n) + ".xml"));

    // The same dictionary chosen twice: two windows under two numbers in a
    // row, each with its own record.
    const int m = num_fenetre;
    env.principale->Actions("SelectionDictionnaire").first()->trigger();
    env.principale->Actions("SelectionDictionnaire").first()->trigger();
    QCOMPARE(env.SousFenetres().size(), 2);
    QCOMPARE(env.Fenetre<FenNavigation>(0)->Numero(), m);
    QCOMPARE(env.Fenetre<FenNavigation>(1)->Numero(), m + 1);
    for (int i : {m, m + 1})
        QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(i) + ".xml")),
                 QByteArray("<fenetre>dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n"));
}

void TestNavigation::pageUtilisateur()
{
    // The user's own page stays; only the pages composed while browsing go.
    EnvironnementReference env;
    QTemporaryDir dossier;
    const QString page = dossier.path() + "/mes notes.html";
    QVERIFY(Ecrire(page, "<title>Mes notes</title><a href=\"x/d*DIC*A/ABBA.html\">Abba</a>"));
    auto* fenetre = OuvrirNavigation(page);
    QVERIFY(fenetre);
    const int n = fenetre->Numero();
    QTRY_COMPARE(fenetre->windowTitle(), QString("Mes notes"));
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n) + ".xml")),
             "<fenetre>navigation</fenetre>\n<fichier>" + page.toUtf8() + "</fichier>\n");
    for (const char* lien : {"d*DIC*A/ABBA.html", "h*STR*H430", "k*SCO*GEN1.1"})
        Cliquer(fenetre, QLatin1String(lien));
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 3)));
    // An outside address opens in an internet window: the window, which
    // shows local pages, keeps its page and its history.
    const QString dehors = QStringLiteral("http://127.0.0.1:%1/").arg(ServeurLocal::PortFerme());
    Cliquer(fenetre, dehors);
    QCOMPARE(env.SousFenetres().size(), 2);
    auto* web = env.Fenetre<FenWeb>(1);
    QVERIFY(web);
    QTRY_COMPARE(web->LigneAdresse()->text(), dehors);
    QCOMPARE(fenetre->Vue()->url().fileName(), Page(n + 3));
    QCOMPARE(fenetre->Historique().Taille(), 4);
    SousFenetre(web)->close();
    Detruire();

    SousFenetre(fenetre)->setGeometry(3, 4, 500, 400);
    closeWindows = true;
    SousFenetre(fenetre)->close();
    QVERIFY(QFile::exists(page));
    for (int i = 1; i <= 3; ++i)
        QVERIFY(!env.Existe(Page(n + i)));
    // The record written at opening gets its geometry.
    QCOMPARE(env.Lire(QString::number(n) + ".xml"),
             "<fenetre>navigation</fenetre>\n<fichier>" + page.toUtf8()
                 + "</fichier>\n<x>3</x>\n<y>4</y>\n<width>500</width>\n<height>400</height>\n");
    Redemarrer();
    auto* rouverte = env.Fenetre<FenNavigation>();
    QVERIFY(rouverte);
    QCOMPARE(rouverte->Chemin(), page);
    QCOMPARE(bureau::GeometrieSousFenetre(rouverte), QRect(3, 4, 500, 400));
    QVERIFY(env.Existe(QString::number(rouverte->Numero()) + ".xml"));
}

// A page of the user's without a title, reached from one with a title:
// the window no longer bears the first page's title.
void TestNavigation::pageSansTitre()
{
    EnvironnementReference env;
    QTemporaryDir dossier;
    const QString titree = dossier.path() + "/titree.html";
    const QString nue = dossier.path() + "/nue.html";
    QVERIFY(Ecrire(titree, "<title>Mes notes</title><p>une</p>"));
    QVERIFY(Ecrire(nue, "<p>deux</p>"));
    auto* fenetre = OuvrirNavigation(titree);
    QVERIFY(fenetre);
    QTRY_COMPARE(fenetre->windowTitle(), QString("Mes notes"));
    fenetre->Lien(QUrl::fromLocalFile(nue));
    QTRY_COMPARE(fenetre->Vue()->url(), QUrl::fromLocalFile(nue));
    QTRY_COMPARE(fenetre->windowTitle(), QStringLiteral("sans titre (%1)").arg(fenetre->Numero()));
    fenetre->Back();
    QTRY_COMPARE(fenetre->windowTitle(), QString("Mes notes"));
}

void TestNavigation::ouvertureParLiens()
{
    EnvironnementReference env;
    const int n = num_fenetre;
    // A dictionary entry: a navigation window without record.
    QVERIFY(TraiterLien(lien::UrlDansPage("d*DIC*L/LIGHT.html"), "111111111"));
    auto* entree = env.Fenetre<FenNavigation>(0);
    QVERIFY(entree);
    QCOMPARE(entree->Chemin(), env.Res() + "/" + Page(n));
    QVERIFY(env.Lire(Page(n)).contains("<h3>LIGHT</h3>"));
    QVERIFY(!env.Existe(QString::number(n) + ".xml"));
    // A dictionary's front page: with its record.
    QVERIFY(TraiterLien(lien::UrlDansPage("p*7"), "111111111"));
    auto* index = env.Fenetre<FenNavigation>(1);
    QVERIFY(index);
    QVERIFY(env.Lire(Page(n + 1)).contains("Dictionnaire d'essai"));
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n + 1) + ".xml")),
             QByteArray("<fenetre>dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n"));
    // A dictionary without front page opens nothing.
    QVERIFY(TraiterLien(lien::UrlDansPage("p*16"), "111111111"));
    QCOMPARE(env.SousFenetres().size(), 2);
    QCOMPARE(num_fenetre, n + 2);

    // The entry has no record: at the end of the run it writes none (no
    // geometry lines of no kind either), and the next start brings the
    // front page back, not the entry.
    closeWindows = true;
    for (QMdiSubWindow* s : env.SousFenetres())
        s->close();
    QVERIFY(!env.Existe(QString::number(n) + ".xml"));
    Redemarrer();
    QCOMPARE(env.SousFenetres().size(), 1);
    auto* rouverte = env.Fenetre<FenNavigation>();
    QVERIFY(rouverte);
    QVERIFY(env.Lire(QFileInfo(rouverte->Chemin()).fileName()).contains("Dictionnaire d'essai"));
    QVERIFY(!env.Existe(QString::number(n) + ".xml"));
}

void TestNavigation::commandes()
{
    EnvironnementReference env;
    // The personal library: a message while it has no index page.
    env.principale->Actions("Bibliotheque").first()->trigger();
    QCOMPARE(env.messages.size(), 1);
    QVERIFY(env.messages.first().startsWith(QString::fromUtf8("Vous devez créer une page d'index")));
    // The folder named is the one the program reads the index from.
    const QString dossier = QDir::cleanPath(vm3Dir + "/bibliotheque");
    QVERIFY2(env.messages.first().contains("<i>" + dossier.toHtmlEscaped() + "</i>"), qPrintable(env.messages.first()));
    QCOMPARE(env.SousFenetres().size(), 0);
    QVERIFY(Ecrire(vm3Dir + "/bibliotheque/index.html", "<title>Ma bibliothèque</title>"));
    env.principale->Actions("Bibliotheque").first()->trigger();
    auto* bibliotheque = env.Fenetre<FenNavigation>();
    QVERIFY(bibliotheque);
    QCOMPARE(bibliotheque->Chemin(), vm3Dir + "/bibliotheque/index.html");

    // A page the user picks; a cancelled dialog opens nothing.
    QString reponse;
    QString titre, filtre;
    outils::ui::InstallerChoixFichier([&](const QString& t, const QString& f) {
        titre = t;
        filtre = f;
        return reponse;
    });
    env.principale->Actions("OuvrirPageHTML").first()->trigger();
    QCOMPARE(titre, QString("Ouvrir un fichier HTML"));
    QCOMPARE(filtre, QString("HTML (*.html *.htm)"));
    QCOMPARE(env.SousFenetres().size(), 1);
    reponse = vm3Dir + "/bibliotheque/index.html";
    env.principale->Actions("OuvrirPageHTML").first()->trigger();
    QCOMPARE(env.SousFenetres().size(), 2);
    outils::ui::InstallerChoixFichier({});
}

void TestNavigation::enregistrements_data()
{
    QTest::addColumn<QByteArray>("enregistrement");
    QTest::addColumn<bool>("ouvre");
    QTest::newRow("dictionnaire") << QByteArray("<fenetre>dictionnaire</fenetre><dictionnaire>DIC</dictionnaire>") << true;
    QTest::newRow("dictionnaire absent") << QByteArray("<fenetre>dictionnaire</fenetre><dictionnaire>XYZ</dictionnaire>") << false;
    QTest::newRow("dossier") << QByteArray("<fenetre>navigation</fenetre><fichier>/tmp</fichier>") << false;
    QTest::newRow("fichier absent") << QByteArray("<fenetre>navigation</fenetre><fichier>/nulle/part.html</fichier>") << false;
    QTest::newRow("relatif") << QByteArray("<fenetre>navigation</fenetre><fichier>index.html</fichier>") << false;
    QTest::newRow("périphérique") << QByteArray("<fenetre>navigation</fenetre><fichier>/dev/zero</fichier>") << false;
    QTest::newRow("sans fichier") << QByteArray("<fenetre>navigation</fenetre>") << false;
}

void TestNavigation::enregistrements()
{
    QFETCH(QByteArray, enregistrement);
    QFETCH(bool, ouvre);
    EnvironnementReference env;
    const int n = num_fenetre;
    bureau::AfficherFichier(enregistrement);
    QCOMPARE(env.SousFenetres().size(), ouvre ? 1 : 0);
    QCOMPARE(num_fenetre, ouvre ? n + 1 : n);
    QCOMPARE(env.Existe(QString::number(n) + ".xml"), ouvre);
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
