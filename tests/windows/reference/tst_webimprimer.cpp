// The printable page window's records of the kinds "html", "base64" and
// "modules" reopen it; the page or image a record names is checked first,
// so that no window shows, or deletes on closing, a file outside the
// resources folder. And the commentary menu's front pages.

#include "windows/reference/reference_test.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "pages/feuillestyles.h"
#include "windows/reference/fenwebimprimer.h"

#include <QAction>

#include <memory>

class TestWebImprimer : public QObject
{
    Q_OBJECT
private slots:
    void pagesHTML_data();
    void pagesHTML();
    void fermetureSansDanger();
    void fermetureSupprimeSaCopie_data();
    void fermetureSupprimeSaCopie();
    void copieMontreeDeuxFois();
    void copieImpossible_data();
    void copieImpossible();
    void images_data();
    void images();
    void listeModules();
    void pageDeCommentaire();
};

void TestWebImprimer::pagesHTML_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<bool>("ouvre");
    QTest::newRow("page livrée") << QByteArray("html/documentation (taille).html") << true;
    QTest::newRow("page de resDir") << QByteArray("7.html") << true;
    QTest::newRow("chemin absolu") << QByteArray("/etc/hostname") << false;
    QTest::newRow("remontée") << QByteArray("../bin/verbarium") << false;
    QTest::newRow("remontée depuis html") << QByteArray("html/../../x.html") << false;
    QTest::newRow("dossier non livré") << QByteArray("vm3/prefs.xml") << false;
    QTest::newRow("vide") << QByteArray() << false;
}

void TestWebImprimer::pagesHTML()
{
    QFETCH(QByteArray, fichier);
    QFETCH(bool, ouvre);
    EnvironnementReference env;
    QVERIFY(Ecrire(env.Res() + "/html/documentation (taille).html", "<title>Documentation</title>"));
    const int n = num_fenetre;
    bureau::AfficherFichier("<fenetre>html</fenetre>\n<fichier>" + fichier + "</fichier>\n<x>2</x><y>3</y>"
                            "<width>400</width><height>300</height>");
    QCOMPARE(env.SousFenetres().size(), ouvre ? 1 : 0);
    if (!ouvre) {
        QCOMPARE(num_fenetre, n);
        return;
    }
    auto* fenetre = env.Fenetre<FenWebImprimer>();
    QVERIFY(fenetre);
    QCOMPARE(fenetre->Page(), QString::fromUtf8(fichier));
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n) + ".xml")), "<fenetre>html</fenetre>\n<fichier>" + fichier + "</fichier>\n");
    QCOMPARE(bureau::GeometrieSousFenetre(fenetre), QRect(2, 3, 400, 300));
}

void TestWebImprimer::fermetureSansDanger()
{
    // A shipped page survives its window; nothing outside is touched.
    EnvironnementReference env;
    QVERIFY(Ecrire(env.Res() + "/html/documentation.html", "<title>Documentation</title>"));
    QTemporaryDir dehors;
    QVERIFY(Ecrire(dehors.path() + "/garde.html", "x"));
    bureau::AfficherFichier("<fenetre>html</fenetre><fichier>html/documentation.html</fichier>");
    bureau::AfficherFichier("<fenetre>html</fenetre><fichier>" + dehors.path().toUtf8() + "/garde.html</fichier>");
    QCOMPARE(env.SousFenetres().size(), 1);
    SousFenetre(env.Fenetre<FenWebImprimer>())->close();
    Detruire();
    QVERIFY(env.Existe("html/documentation.html"));
    QVERIFY(QFile::exists(dehors.path() + "/garde.html"));
}

void TestWebImprimer::fermetureSupprimeSaCopie_data()
{
    // What an "html" record (or a desktop entry of that kind) names. The
    // window deleted its page when it closed: a record naming the lock had
    // a second copy of the program start on the same folder. "ABSOLU" and
    // "FEUILLE" stand for a file outside and for the run's style sheet.
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("sortie");     // closed at the end of the program
    QTest::addColumn<bool>("supprime");
    QTest::newRow("verrou") << ".verrou" << false << false;
    QTest::newRow("verrou, à la sortie") << ".verrou" << true << false;
    QTest::newRow("enregistrement d'une autre fenêtre") << "3.xml" << false << false;
    QTest::newRow("feuille de styles") << "FEUILLE" << false << false;
    QTest::newRow("préférences") << "vm3/prefs.xml" << false << false;
    QTest::newRow("fichier de vm3") << "vm3/Notes.js" << false << false;
    QTest::newRow("remontée") << "../x.html" << false << false;
    QTest::newRow("chemin absolu") << "ABSOLU" << false << false;
    QTest::newRow("page d'une autre fenêtre") << "5.html" << false << false;
    QTest::newRow("page livrée") << "scripts/Horloge digitale.html" << false << false;
    QTest::newRow("copie de taille") << "scripts/Horloge digitale (taille).html" << false << true;
    QTest::newRow("copie de taille, à la sortie") << "scripts/Horloge digitale (taille).html" << true << true;
}

void TestWebImprimer::fermetureSupprimeSaCopie()
{
    QFETCH(QString, fichier);
    QFETCH(bool, sortie);
    QFETCH(bool, supprime);
    EnvironnementReference env;
    QTemporaryDir dehors;
    const QString absolu = dehors.path() + "/x.html";
    const QString feuille =
        data::NomFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
    QVERIFY(env.Existe(feuille));
    const QStringList dansRes = {".verrou", "3.xml", "5.html", "vm3/prefs.xml", "vm3/Notes.js",
                                 "scripts/Horloge digitale.html"};
    for (const QString& f : dansRes)
        QVERIFY(Ecrire(env.Res() + "/" + f, "<title>garde</title>"));
    QVERIFY(Ecrire(env.Res() + "/../x.html", "x"));
    QVERIFY(Ecrire(absolu, "x"));
    fichier.replace("ABSOLU", absolu).replace("FEUILLE", feuille);

    const int n = num_fenetre;
    bureau::AfficherFichier("<fenetre>html</fenetre>\n<fichier>" + fichier.toUtf8() + "</fichier>\n");
    if (supprime)
        QVERIFY(env.Existe(fichier));
    for (QMdiSubWindow* s : env.SousFenetres()) {
        closeWindows = sortie;
        s->close();
    }
    Detruire();
    closeWindows = false;

    for (const QString& f : dansRes + QStringList{feuille})
        QVERIFY2(env.Existe(f), qPrintable(f));
    QVERIFY(env.Existe("../x.html"));
    QVERIFY(QFile::exists(absolu));
    QCOMPARE(QFile::exists(QDir::isAbsolutePath(fichier) ? fichier : env.Res() + "/" + fichier), !supprime);
    if (sortie && supprime) {
        // Its record brings the window back, and the copy with it.
        QVERIFY(env.Existe(QString::number(n) + ".xml"));
        Redemarrer();
        auto* fenetre = env.Fenetre<FenWebImprimer>();
        QVERIFY(fenetre);
        QCOMPARE(fenetre->Page(), fichier);
        QVERIFY(env.Existe(fichier));
    }
}

void TestWebImprimer::copieMontreeDeuxFois()
{
    // Two windows on the same sized copy: it goes with the last one.
    EnvironnementReference env;
    QVERIFY(Ecrire(env.Res() + "/scripts/Horloge digitale.html", "<title>Horloge</title>"));
    const QString copie = "scripts/Horloge digitale (taille).html";
    env.principale->Actions("HorlogeDigitale").first()->trigger();
    env.principale->Actions("HorlogeDigitale").first()->trigger();
    QCOMPARE(env.SousFenetres().size(), 2);
    env.SousFenetres().first()->close();
    Detruire();
    QVERIFY(env.Existe(copie));
    env.SousFenetres().first()->close();
    Detruire();
    QVERIFY(!env.Existe(copie));
}

void TestWebImprimer::copieImpossible_data()
{
    // The sized copy of "Horloge digitale" cannot be made: its folder is a
    // link to a folder elsewhere (the copy was written there), or something
    // that is not a file stands at its name. Each click says so, naming the
    // page: the folder's message was said once in the run, and a second
    // click did nothing at all.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison");
    QTest::newRow("dossier lien vers le dehors")
        << "lien" << QString::fromUtf8("son dossier « scripts » n'est pas dans le dossier des ressources");
    QTest::newRow("dossier à son nom")
        << "dossier" << QString::fromUtf8("« scripts/Horloge digitale (taille).html » n'est pas un fichier ordinaire");
    QTest::newRow("fifo à son nom")
        << "fifo" << QString::fromUtf8("« scripts/Horloge digitale (taille).html » n'est pas un fichier ordinaire");
}

void TestWebImprimer::copieImpossible()
{
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    EnvironnementReference env;
    QTemporaryDir dehors;
    const QString copie = env.Res() + "/scripts/Horloge digitale (taille).html";
    std::unique_ptr<FifoSurveillee> fifo;
    if (cas == "lien") {
        QVERIFY(Ecrire(dehors.path() + "/scripts/Horloge digitale.html", "<title>Horloge</title>"));
        QVERIFY(QFile::link(dehors.path() + "/scripts", env.Res() + "/scripts"));
    } else {
        QVERIFY(Ecrire(env.Res() + "/scripts/Horloge digitale.html", "<title>Horloge</title>"));
        if (cas == "dossier")
            QVERIFY(QDir().mkpath(copie));
        else
            fifo = std::make_unique<FifoSurveillee>(copie);
    }
    const QString message = QString::fromUtf8("La page « Horloge digitale » ne peut pas être préparée : ") + raison
        + QStringLiteral(" !");
    const int n = num_fenetre;
    for (int clic = 1; clic <= 2; ++clic) {
        env.principale->Actions("HorlogeDigitale").first()->trigger();
        QTRY_COMPARE(env.messages.size(), clic);
        QCOMPARE(env.messages.last(), message);
    }
    QVERIFY(env.SousFenetres().isEmpty());
    QCOMPARE(num_fenetre, n);
    QVERIFY(!env.Existe(QString::number(n) + ".xml"));
    if (cas == "lien")
        QCOMPARE(QDir(dehors.path() + "/scripts").entryList(QDir::Files), QStringList{"Horloge digitale.html"});
    if (fifo)
        QVERIFY(!fifo->Debloquee());
}

void TestWebImprimer::images_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("ouvre");
    QTest::newRow("image") << "photo.png" << true;
    QTest::newRow("autre fichier") << "notes.txt" << false;
    QTest::newRow("absente") << "absente.png" << false;
    QTest::newRow("dossier") << "dossier.png" << false;
}

void TestWebImprimer::images()
{
    QFETCH(QString, image);
    QFETCH(bool, ouvre);
    EnvironnementReference env;
    QTemporaryDir dehors;
    QVERIFY(Ecrire(dehors.path() + "/photo.png", "\x89PNG\r\n"));
    QVERIFY(Ecrire(dehors.path() + "/notes.txt", "secret"));
    QVERIFY(QDir(dehors.path()).mkdir("dossier.png"));
    const QByteArray chemin = (dehors.path() + "/" + image).toUtf8();
    const int n = num_fenetre;
    bureau::AfficherFichier("<fenetre>base64</fenetre>\n<image>" + chemin + "</image>\n");
    QCOMPARE(env.SousFenetres().size(), ouvre ? 1 : 0);
    if (!ouvre)
        return;
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n) + ".xml")), "<fenetre>base64</fenetre>\n<image>" + chemin + "</image>\n");
    QVERIFY(env.Existe(QString::number(n) + ".html"));
}

void TestWebImprimer::listeModules()
{
    EnvironnementReference env;
    const int n = num_fenetre;
    bureau::AfficherFichier("<fenetre>modules</fenetre>\n");
    auto* fenetre = env.Fenetre<FenWebImprimer>();
    QVERIFY(fenetre);
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n) + ".xml")), QByteArray("<fenetre>modules</fenetre>\n"));
    QVERIFY(env.Lire(QString::number(n) + ".html").contains("DIC"));
}

void TestWebImprimer::pageDeCommentaire()
{
    // The commentary menu's entries open the front page; a record without
    // commentary opens commentary 2's, which is not installed here.
    EnvironnementReference env;
    QVERIFY(!env.principale->Actions("SelectionCommentaire").isEmpty());
    env.principale->Actions("SelectionCommentaire").first()->trigger();
    auto* fenetre = env.Fenetre<FenWebImprimer>();
    QVERIFY(fenetre);
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(fenetre->Numero()) + ".xml")),
             QByteArray("<fenetre>commentaire</fenetre>\n<commentaire>SCO</commentaire>\n"));
    bureau::AfficherFichier("<fenetre>commentaire</fenetre>\n");
    QCOMPARE(env.SousFenetres().size(), 1);
}

QTEST_MAIN(TestWebImprimer)
#include "tst_webimprimer.moc"
