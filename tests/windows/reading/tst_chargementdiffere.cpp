// The guard of the start: a window whose page was still loading when a run
// was killed comes back at the next start without loading it, says so on
// its line and loads it when asked; a run that ends normally leaves no
// marker behind. Tried on an internet window (a small server on the
// loopback address tells whether anything was asked of it), a user's page
// and a chapter.

#include "windows/reference/reference_test.h"
#include "windows/reference/serveur_local.h"

#include "desktop/chargements.h"
#include "desktop/enregistrements.h"
#include "windows/reading/ligne.h"
#include "windows/reference/fenweb.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWebFrame>

namespace {

const char* const TexteDiffere =
    "Cette page n'a pas fini de se charger lors de la dernière exécution : elle n'a pas été rechargée.";

QStringList Marques()
{
    return QDir(resDir + "/.chargements").entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestChargementDiffere : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void reprise_data();
    void reprise();
    void sansMarque();
    void fermeture();
    void sortieNormale();

private:
    ServeurLocal serveur;
};

void TestChargementDiffere::initTestCase()
{
    serveur.pages["/page.html"] = "<html><head><title>Page</title></head><body>page</body></html>";
    QVERIFY(serveur.Demarrer());
}

void TestChargementDiffere::reprise_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("titre");
    QTest::newRow("internet") << "web" << "Page";
    QTest::newRow("page de l'utilisateur") << "navigation" << "Ma page";
    QTest::newRow("chapitre") << "chapitre" << "";
}

void TestChargementDiffere::reprise()
{
    QFETCH(QString, genre);
    QFETCH(QString, titre);
    EnvironnementReference env;
    serveur.demandes.clear();
    QTemporaryDir utilisateur;
    QByteArray enregistrement;
    if (genre == "web") {
        enregistrement = "<fenetre>web</fenetre>\n<url>" + serveur.Adresse("/page.html").toString().toUtf8() + "</url>\n";
    } else if (genre == "navigation") {
        QVERIFY(Ecrire(utilisateur.path() + "/ma page.html", "<html><head><title>Ma page</title></head></html>"));
        enregistrement = "<fenetre>navigation</fenetre>\n<fichier>" + utilisateur.path().toUtf8() + "/ma page.html</fichier>\n";
    } else {
        enregistrement = bureau::EnregistrementChapitre(31, 43, 3, "111111111", 1, 0);
    }
    // As a killed run leaves them: window 5's record, and the marker of
    // its page, still loading.
    QVERIFY(Ecrire(resDir + "/5.xml", enregistrement + "<x>1</x>\n<y>2</y>\n<width>500</width>\n<height>400</height>\n"));
    QVERIFY(Ecrire(resDir + "/.chargements/5", ""));
    Redemarrer();
    auto* f = env.Fenetre<FenLecture>();
    QVERIFY(f);
    QVERIFY(f->ChargementDiffere());
    QCOMPARE(f->Ligne()->Texte(), QString::fromUtf8(TexteDiffere));
    QVERIFY(f->Ligne()->Bouton());
    QCOMPARE(f->Ligne()->Bouton()->text(), QString("Charger la page"));
    // Its own marker holds it back should this run be killed too.
    QCOMPARE(Marques(), QStringList{QString::number(f->Numero())});

    // Nothing loads by itself.
    QTest::qWait(1000);
    QVERIFY(f->Vue()->url().isEmpty());
    QVERIFY(serveur.demandes.isEmpty());
    if (auto* web = qobject_cast<FenWeb*>(f)) {
        QCOMPARE(web->LigneAdresse()->text(), serveur.Adresse("/page.html").toString());
        QVERIFY(!web->Chargement());
    }

    // The button loads it.
    f->Ligne()->Bouton()->click();
    QVERIFY(!f->ChargementDiffere());
    QVERIFY(f->Ligne()->Texte().isEmpty());
    if (!titre.isEmpty())
        QTRY_COMPARE(f->windowTitle(), titre);
    else
        QTRY_VERIFY(!f->Vue()->page()->mainFrame()->toPlainText().isEmpty());
    QTRY_VERIFY(Marques().isEmpty());
    if (genre == "web")
        QCOMPARE(serveur.demandes, QList<QByteArray>{"/page.html"});
}

void TestChargementDiffere::sansMarque()
{
    // Without a marker the window loads its page at once, as always.
    EnvironnementReference env;
    serveur.demandes.clear();
    QVERIFY(Ecrire(resDir + "/5.xml",
                   "<fenetre>web</fenetre>\n<url>" + serveur.Adresse("/page.html").toString().toUtf8() + "</url>\n"));
    QVERIFY(Ecrire(resDir + "/.chargements/6", ""));
    Redemarrer();
    auto* f = env.Fenetre<FenWeb>();
    QVERIFY(f);
    QVERIFY(!f->ChargementDiffere());
    QTRY_COMPARE(f->windowTitle(), QString("Page"));
    QVERIFY(f->Ligne()->Texte().isEmpty());
    QTRY_VERIFY(Marques().isEmpty());
}

void TestChargementDiffere::fermeture()
{
    // A window held back and closed without its page: no marker stays.
    EnvironnementReference env;
    QVERIFY(Ecrire(resDir + "/5.xml", bureau::EnregistrementChapitre(31, 43, 3, "111111111", 1, 0)));
    QVERIFY(Ecrire(resDir + "/.chargements/5", ""));
    Redemarrer();
    auto* f = env.Fenetre<FenLecture>();
    QVERIFY(f && f->ChargementDiffere());
    QVERIFY(!Marques().isEmpty());
    SousFenetre(f)->close();
    Detruire();
    QVERIFY(Marques().isEmpty());
    QVERIFY(env.SousFenetres().isEmpty());
}

void TestChargementDiffere::sortieNormale()
{
    // A page still loading has its marker; the exit takes it away.
    EnvironnementReference env;
    serveur.enAttente << "/attente.html";
    auto* f = OuvrirWeb(serveur.Adresse("/attente.html").toString());
    QVERIFY(f);
    QTRY_VERIFY(serveur.demandes.contains("/attente.html"));
    QCOMPARE(Marques(), QStringList{QString::number(f->Numero())});
    env.principale->close();
    QVERIFY(!QFileInfo::exists(resDir + "/.chargements"));
    QVERIFY(env.Existe(QString::number(f->Numero()) + ".xml"));
}

QTEST_MAIN(TestChargementDiffere)
#include "tst_chargementdiffere.moc"
