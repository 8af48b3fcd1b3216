// A window's record file n.xml is there from its opening on, and follows
// what it shows, as the exit would write it: a run killed with windows
// open (kill -9, a crash) brings them back. Windows opened during a run got
// their record only at a normal close of the program. The close protocol
// is kept: a normal close deletes the record, the exit writes it with the
// geometry.

#include "windows/reference/reference_test.h"

#include "desktop/enregistrements.h"
#include "library/ui/fenbibleunan.h"
#include "library/ui/fenpromesse.h"
#include "notes/ui/fennote.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reference/fendictionnaire.h"
#include "windows/comparison/dialsommaire.h"
#include "windows/reference/fennavigation.h"
#include "windows/reference/fenweb.h"
#include "windows/reference/fenwebimprimer.h"
#include "windows/reference/pageslivrees.h"
#include "windows/reference/serveur_local.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QSlider>

#include <functional>

namespace {

using Ouvrir = std::function<FenLecture*()>;
// Changes what the window shows; null for a kind whose record does not
// change while it is open.
using Changer = std::function<void(FenLecture*)>;

// A record without its geometry lines, which the area may adjust.
QByteArray SansGeometrie(const QByteArray& enregistrement)
{
    const int x = enregistrement.indexOf("<x>");
    return x < 0 ? enregistrement : enregistrement.left(x);
}

} // namespace

Q_DECLARE_METATYPE(Ouvrir)
Q_DECLARE_METATYPE(Changer)

class TestEnregistrementsTenus : public QObject
{
    Q_OBJECT
private slots:
    void tenu_data();
    void tenu();
    void ecrituresInutilesEvitees();
    void placeDesLOuverture_data();
    void placeDesLOuverture();
};

void TestEnregistrementsTenus::tenu_data()
{
    QTest::addColumn<Ouvrir>("ouvrir");
    QTest::addColumn<QByteArray>("attendu");      // in the record at opening
    QTest::addColumn<Changer>("changer");
    QTest::addColumn<QByteArray>("apres");        // in the record after the change

    QTest::newRow("plan de lecture")
        << Ouvrir([] { return OuvrirFenBibleUnAn(31, 1); })
        << QByteArray("<fenetre>bibleunan</fenetre>\n<version>KJV</version>\n<notes>1</notes>\n")
        << Changer([](FenLecture* f) { f->CaseNotes()->setChecked(false); }) << QByteArray("<notes>0</notes>");
    QTest::newRow("liste des modules")
        << Ouvrir([] { return pageslivrees::OuvrirListeModules(); })
        << QByteArray("<fenetre>modules</fenetre>\n") << Changer() << QByteArray();
    // Drawn at random: the record holds the promise drawn, so that the
    // same one comes back.
    QTest::newRow("promesse")
        << Ouvrir([] { return OuvrirFenPromesse(31, 0, 1); })
        << QByteArray("<fenetre>promesse</fenetre>\n<version>31</version>\n<r>")
        << Changer([](FenLecture* f) { f->CaseNotes()->setChecked(false); }) << QByteArray("<notes>0</notes>");
    QTest::newRow("chapitre")
        << Ouvrir([] { return OuvrirFenChapitre(31, 43, 3, "111111111", 1, 1); })
        << QByteArray("<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>43</livre>\n"
                      "<chapitre>3</chapitre>\n<filtre>111111111</filtre>\n<affichage>1</affichage>\n"
                      "<notes>1</notes>\n")
        << Changer([](FenLecture* f) { f->Forward(); }) << QByteArray("<chapitre>4</chapitre>");
    QTest::newRow("recherche")
        << Ouvrir([] {
               bureau::AfficherFichier("<fenetre>recherche</fenetre>\n<affichage>1</affichage>\n<mot>Dieu</mot>\n"
                                       "<minuscule>dieu</minuscule>\n<version>KJV</version>\n<option>1</option>\n"
                                       "<gamme>1</gamme>\n");
               const QList<QMdiSubWindow*> s = zoneCentrale->subWindowList();
               return s.isEmpty() ? nullptr : qobject_cast<FenLecture*>(s.last()->widget());
           })
        << QByteArray("<fenetre>recherche</fenetre>\n<affichage>1</affichage>\n<mot>Dieu</mot>\n")
        << Changer() << QByteArray();
    QTest::newRow("éditeur de note")
        << Ouvrir([] { return OuvrirFenNote(1, 1, 1); })
        << QByteArray("<fenetre>note</fenetre>\n<livre>1</livre>\n<chapitre>1</chapitre>\n<verset>1</verset>\n")
        << Changer([](FenLecture* f) { static_cast<FenNote*>(f)->ListeVersets()->setCurrentIndex(1); })
        << QByteArray("<verset>2</verset>");
    QTest::newRow("entrée de dictionnaire")
        << Ouvrir([] { return OuvrirFenDictionnaire(DIC, "A", "ABBA.html"); })
        << QByteArray("<fenetre>entree_dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n")
        << Changer([](FenLecture* f) {
               QComboBox* entrees = static_cast<FenDictionnaire*>(f)->ComboEntrees();
               QTRY_VERIFY(entrees->findText("MOSES", Qt::MatchContains) >= 0);
               entrees->setCurrentIndex(entrees->findText("MOSES", Qt::MatchContains));
           })
        << QByteArray("MOSES");
}

void TestEnregistrementsTenus::tenu()
{
    QFETCH(Ouvrir, ouvrir);
    QFETCH(QByteArray, attendu);
    QFETCH(Changer, changer);
    QFETCH(QByteArray, apres);
    EnvironnementReference env;
    FenLecture* fenetre = ouvrir();
    QVERIFY(fenetre);
    const QString nom = QString::number(fenetre->Numero()) + ".xml";

    // Open, not closed: its record is there.
    QTRY_VERIFY(env.Lire(nom).startsWith(attendu));
    QByteArray enregistrement = env.Lire(nom);
    if (changer) {
        changer(fenetre);
        QTRY_VERIFY2(env.Lire(nom).contains(apres), env.Lire(nom).constData());
        enregistrement = env.Lire(nom);
    }

    // It reopens the same window: a normal close deletes the record, the
    // record alone brings the window back, and its own record is the same.
    SousFenetre(fenetre)->close();
    Detruire();
    QVERIFY(!env.Existe(nom));
    QVERIFY(env.SousFenetres().isEmpty());
    const int n = num_fenetre;
    bureau::AfficherFichier(enregistrement);
    QCOMPARE(env.SousFenetres().size(), 1);
    QTRY_COMPARE(SansGeometrie(env.Lire(QString::number(n) + ".xml")), SansGeometrie(enregistrement));

    // The exit writes it with the window's place.
    SousFenetre(env.Fenetre<FenLecture>())->setGeometry(12, 34, 420, 310);
    closeWindows = true;
    SousFenetre(env.Fenetre<FenLecture>())->close();
    closeWindows = false;
    QCOMPARE(env.Lire(QString::number(n) + ".xml"),
             SansGeometrie(enregistrement) + bureau::LignesGeometrie(QRect(12, 34, 420, 310)));
}

void TestEnregistrementsTenus::ecrituresInutilesEvitees()
{
    // Paging writes the record once per change, not again for a page that
    // shows the same state (a refresh of every window after a note).
    EnvironnementReference env;
    FenChapitre* fenetre = OuvrirFenChapitre(31, 43, 3, "111111111", 1, 1);
    QSignalSpy charges(fenetre->Vue(), &QWebView::loadFinished);
    const QString chemin = env.Res() + "/" + QString::number(fenetre->Numero()) + ".xml";
    QVERIFY(QFile::exists(chemin));
    QTRY_COMPARE(charges.size(), 1);
    // A rename gives the record a new inode: the same file stays when
    // nothing changed.
    const auto Inode = [&] {
        struct stat etat {};
        ::stat(QFile::encodeName(chemin).constData(), &etat);
        return etat.st_ino;
    };
    const auto premier = Inode();
    fenetre->AfficherPage();
    QTRY_COMPARE(charges.size(), 2);
    QCOMPARE(Inode(), premier);
    fenetre->Forward();
    QVERIFY(Inode() != premier);
    QTRY_COMPARE(charges.size(), 3);
    // Nothing is left beside it.
    QCOMPARE(QDir(env.Res()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
}

// A window is placed once it is open: by the area when a command opens it,
// by its record when it comes back. Its record on the disk holds that
// place from then on, whoever writes the record (its opener or itself): a
// run killed outright brings it back where it stood, at its size.
void TestEnregistrementsTenus::placeDesLOuverture_data()
{
    QTest::addColumn<Ouvrir>("ouvrir");
    QTest::addColumn<QByteArray>("enregistrement");  // to reopen it from

    QTest::newRow("page d'accueil d'une version")
        << Ouvrir([] { return OuvrirIndexVersion(31); })
        << QByteArray("<fenetre>version</fenetre>\n<version>KJV</version>\n");
    QTest::newRow("page d'accueil d'un commentaire")
        << Ouvrir([] { return OuvrirIndexCommentaire(SCO); })
        << QByteArray("<fenetre>commentaire</fenetre>\n<commentaire>SCO</commentaire>\n");
    QTest::newRow("page d'accueil d'un dictionnaire")
        << Ouvrir([] { return OuvrirIndexDictionnaire(DIC); })
        << QByteArray("<fenetre>dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n");
    QTest::newRow("navigation") << Ouvrir([] {
        Ecrire(resDir + "/vm3/bibliotheque/page.html", "<html><body>Page</body></html>");
        return OuvrirNavigation(resDir + "/vm3/bibliotheque/page.html");
    }) << QByteArray();
    QTest::newRow("internet") << Ouvrir([] {
        return OuvrirWeb(QStringLiteral("http://127.0.0.1:%1/").arg(ServeurLocal::PortFerme()));
    }) << QByteArray();
    QTest::newRow("liste des modules") << Ouvrir([] { return pageslivrees::OuvrirListeModules(); })
                                       << QByteArray("<fenetre>modules</fenetre>\n");
    QTest::newRow("sommaire des titres") << Ouvrir([] { return OuvrirSommaire(31); })
                                         << QByteArray("<fenetre>sommaire</fenetre>\n<version>31</version>\n");
    QTest::newRow("recherche") << Ouvrir() << QByteArray("<fenetre>recherche</fenetre>\n<affichage>1</affichage>\n"
                                                         "<mot>Dieu</mot>\n<minuscule>dieu</minuscule>\n"
                                                         "<version>KJV</version>\n");
    QTest::newRow("versets groupés") << Ouvrir() << QByteArray("<fenetre>recherche</fenetre>\n<affichage>2</affichage>\n"
                                                               "<mot>Dieu</mot>\n<minuscule>dieu</minuscule>\n"
                                                               "<version>KJV</version>\n");
    QTest::newRow("histogramme") << Ouvrir() << QByteArray("<fenetre>histogramme</fenetre>\n<mot>Dieu</mot>\n"
                                                           "<minuscule>dieu</minuscule>\n<version>31</version>\n");
    // A kind recorded at closing, reopened from its record.
    QTest::newRow("chapitre") << Ouvrir([] { return OuvrirFenChapitre(31, 43, 3, "111111111", 1, 1); })
                              << QByteArray("<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>43</livre>\n");
}

void TestEnregistrementsTenus::placeDesLOuverture()
{
    QFETCH(Ouvrir, ouvrir);
    QFETCH(QByteArray, enregistrement);
    EnvironnementReference env;
    const auto PlaceSurLeDisque = [&](FenLecture* f) {
        return bureau::ChampsEnregistrement(env.Lire(QString::number(f->Numero()) + ".xml")).geometrie();
    };
    if (ouvrir) {
        FenLecture* fenetre = ouvrir();
        QVERIFY(fenetre);
        const QRect geometrie = SousFenetre(fenetre)->geometry();
        QVERIFY(geometrie.isValid());
        QTRY_COMPARE(PlaceSurLeDisque(fenetre), geometrie);
        QVERIFY(env.Lire(QString::number(fenetre->Numero()) + ".xml").contains("<height>"));
        SousFenetre(fenetre)->close();
        Detruire();
    }
    if (enregistrement.isEmpty())
        return;
    const QRect place(21, 43, 456, 321);
    bureau::AfficherFichier(enregistrement + bureau::LignesGeometrie(place));
    QCOMPARE(env.SousFenetres().size(), 1);
    auto* revenue = env.Fenetre<FenLecture>(0);
    QCOMPARE(SousFenetre(revenue)->geometry(), place);
    QTRY_COMPARE(PlaceSurLeDisque(revenue), place);
    // Written once with its place: nothing left of the area's.
    QCOMPARE(env.Lire(QString::number(revenue->Numero()) + ".xml").count("<x>"), 1);
}

QTEST_MAIN(TestEnregistrementsTenus)
#include "tst_enregistrementstenus.moc"
