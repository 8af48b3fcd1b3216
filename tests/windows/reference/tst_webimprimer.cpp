// The printable page window's records of the kinds "html", "base64" and
// "modules" reopen it; the page or image a record names is checked first,
// so that no window shows, or deletes on closing, a file outside the
// resources folder. And the commentary menu's front pages.

#include "windows/reference/reference_test.h"

#include "desktop/restauration.h"
#include "windows/reference/fenwebimprimer.h"

#include <QAction>

class TestWebImprimer : public QObject
{
    Q_OBJECT
private slots:
    void pagesHTML_data();
    void pagesHTML();
    void fermetureSansDanger();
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
    QCOMPARE(env.Lire(QString::number(n) + ".xml"), "<fenetre>html</fenetre>\n<fichier>" + fichier + "</fichier>\n");
    QCOMPARE(bureau::GeometrieSousFenetre(fenetre), QRect(2, 3, 400, 300));
}

void TestWebImprimer::fermetureSansDanger()
{
    // A shipped page survives its window; nothing outside is touched.
    EnvironnementReference env;
    QVERIFY(Ecrire(env.Res() + "/html/documentation (taille).html", "<title>Documentation</title>"));
    QTemporaryDir dehors;
    QVERIFY(Ecrire(dehors.path() + "/garde.html", "x"));
    bureau::AfficherFichier("<fenetre>html</fenetre><fichier>html/documentation (taille).html</fichier>");
    bureau::AfficherFichier("<fenetre>html</fenetre><fichier>" + dehors.path().toUtf8() + "/garde.html</fichier>");
    QCOMPARE(env.SousFenetres().size(), 1);
    SousFenetre(env.Fenetre<FenWebImprimer>())->close();
    Detruire();
    QVERIFY(env.Existe("html/documentation (taille).html"));
    QVERIFY(QFile::exists(dehors.path() + "/garde.html"));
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
    QCOMPARE(env.Lire(QString::number(n) + ".xml"), "<fenetre>base64</fenetre>\n<image>" + chemin + "</image>\n");
    QVERIFY(env.Existe(QString::number(n) + ".html"));
}

void TestWebImprimer::listeModules()
{
    EnvironnementReference env;
    const int n = num_fenetre;
    bureau::AfficherFichier("<fenetre>modules</fenetre>\n");
    auto* fenetre = env.Fenetre<FenWebImprimer>();
    QVERIFY(fenetre);
    QCOMPARE(env.Lire(QString::number(n) + ".xml"), QByteArray("<fenetre>modules</fenetre>\n"));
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
    QCOMPARE(env.Lire(QString::number(fenetre->Numero()) + ".xml"),
             QByteArray("<fenetre>commentaire</fenetre>\n<commentaire>SCO</commentaire>\n"));
    bureau::AfficherFichier("<fenetre>commentaire</fenetre>\n");
    QCOMPARE(env.SousFenetres().size(), 1);
}

QTEST_MAIN(TestWebImprimer)
#include "tst_webimprimer.moc"
