// The page history of the windows that browse with back and forward.

#include "windows/reference/core/historique.h"

#include "dossiers_test.h"
#include "runtime/globals.h"

#include <QTemporaryDir>
#include <QtTest>

using navigation::Historique;
using navigation::PageHistorique;

class TestHistorique : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, so each starts with reset globals and freshly prepared
    // folders.
    void init();
    void deplacements();
    void nouvellePageApresRetour();
    void nouvellePageEnFin();
    void compositionRefusee();
    void suppressionsConfinees();

private:
    QTemporaryDir dossier;
    bool Cree(const QString& nom) { return Ecrire(resDir + QLatin1Char('/') + nom, "<p/>"); }
    bool Existe(const QString& nom) { return QFile::exists(resDir + QLatin1Char('/') + nom); }
};

void TestHistorique::init()
{
    ReinitialiserGlobales();
    QVERIFY(PreparerDossiers(dossier.path()));
}

void TestHistorique::deplacements()
{
    Historique h(QStringLiteral("/home/moi/page.html"));
    // Positions count from 1: a history of one page stands at 1.
    QCOMPARE(h.Courant(), 1);
    QCOMPARE(h.Taille(), 1);
    // Back at the first position and forward at the last change nothing.
    QVERIFY(!h.Reculer());
    QVERIFY(!h.Avancer());
    QCOMPARE(h.Courant(), 1);

    // Appending at the last position drops nothing, so the returned list is empty.
    QVERIFY(h.Ajouter({QStringLiteral("5.html"), 0, {}, {}}).isEmpty());
    QVERIFY(h.Ajouter({QStringLiteral("6.html"), 0, {}, {}}).isEmpty());
    QCOMPARE(h.Courant(), 3);
    QVERIFY(h.Reculer());
    QVERIFY(h.Reculer());
    QVERIFY(!h.Reculer());
    QCOMPARE(h.Courant(), 1);
    QCOMPARE(h.Actuelle().page, QStringLiteral("/home/moi/page.html"));
    QVERIFY(h.Avancer());
    QCOMPARE(h.Actuelle().page, QStringLiteral("5.html"));
    // Moving back and forward keeps every page, in the order they were added.
    QCOMPARE(h.Pages(), (QStringList{"/home/moi/page.html", "5.html", "6.html"}));
}

void TestHistorique::nouvellePageApresRetour()
{
    // [first, 5.html, 6.html], two steps back: a new page drops 6 and 5,
    // files included, and becomes position 2.
    Historique h(QStringLiteral("4.html"));
    // 4.html is created too, so the test can check that the page kept before the current position
    // survives.
    for (const char* p : {"4.html", "5.html", "6.html"})
        QVERIFY(Cree(QLatin1String(p)));
    h.Ajouter({QStringLiteral("5.html"), 0, {}, {}});
    h.Ajouter({QStringLiteral("6.html"), 0, {}, {}});
    h.Reculer();
    h.Reculer();
    // NouvellePage names the page after num_fenetre and advances it: 9 gives 9.html, then the
    // counter reads 10.
    num_fenetre = 9;
    // The lambda writes the new page; its result decides whether the history changes at all, as
    // compositionRefusee shows.
    const QString page = navigation::NouvellePage(h, {}, [this](const QString& p) { return Cree(p); });
    QCOMPARE(page, QStringLiteral("9.html"));
    QCOMPARE(num_fenetre, 10);
    QCOMPARE(h.Pages(), (QStringList{"4.html", "9.html"}));
    QCOMPARE(h.Courant(), 2);
    QVERIFY(!Existe("5.html"));
    QVERIFY(!Existe("6.html"));
    QVERIFY(Existe("4.html"));
    QVERIFY(Existe("9.html"));
    // Forward now has nowhere to go.
    QVERIFY(!h.Avancer());
}

void TestHistorique::nouvellePageEnFin()
{
    Historique h(QStringLiteral("4.html"));
    QVERIFY(Cree("5.html"));
    h.Ajouter({QStringLiteral("5.html"), 0, {}, {}});
    num_fenetre = 6;
    PageHistorique entree;
    entree.dictionnaire = 2;
    entree.repertoire = "A";
    entree.entree = "ABBA";
    // At the end of the history nothing is dropped, 5.html keeps its file, and the dictionary,
    // folder and entry given are stored in the new current entry.
    navigation::NouvellePage(h, entree, [this](const QString& p) { return Cree(p); });
    QCOMPARE(h.Pages(), (QStringList{"4.html", "5.html", "6.html"}));
    QVERIFY(Existe("5.html"));
    QCOMPARE(h.Actuelle().entree, QByteArray("ABBA"));
    QCOMPARE(h.Actuelle().dictionnaire, 2);
}

void TestHistorique::compositionRefusee()
{
    Historique h(QStringLiteral("4.html"));
    h.Ajouter({QStringLiteral("5.html"), 0, {}, {}});
    h.Reculer();
    num_fenetre = 7;
    // When the writer fails, NouvellePage returns an empty name and leaves num_fenetre at 7, the
    // size at 2 and the position at 1, so the forward page is not dropped.
    QVERIFY(navigation::NouvellePage(h, {}, [](const QString&) { return false; }).isEmpty());
    QCOMPARE(num_fenetre, 7);
    QCOMPARE(h.Taille(), 2);
    QCOMPARE(h.Courant(), 1);
}

void TestHistorique::suppressionsConfinees()
{
    // Only plain names of resDir go; a shipped page, a path, a climb out
    // and a folder stay.
    QTemporaryDir dehors;
    const QString externe = dehors.path() + QStringLiteral("/a.html");
    QVERIFY(Ecrire(externe, "x"));
    QVERIFY(Cree("html/doc.html"));
    QVERIFY(Cree("3.html"));
    // A folder whose name ends in .html checks that only files are removed.
    QVERIFY(QDir(resDir).mkdir(QStringLiteral("dossier.html")));
    // Of these five names only the last, 3.html, is expected to delete a file.
    navigation::SupprimerPages({externe, QStringLiteral("html/doc.html"), QStringLiteral("../Resources/3.html"),
                                QStringLiteral("dossier.html"), QStringLiteral("3.html")});
    QVERIFY(QFile::exists(externe));
    QVERIFY(Existe("html/doc.html"));
    QVERIFY(Existe("dossier.html"));
    QVERIFY(!Existe("3.html"));
}

QTEST_GUILESS_MAIN(TestHistorique)
#include "tst_historique.moc"
