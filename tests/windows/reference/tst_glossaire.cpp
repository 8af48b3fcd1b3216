// The glossary window and the Strong-number dialog: opened from glossary
// links and from the dialog, browsing in place with back and forward, the
// record it leaves and the window it comes back as.

#include "windows/reference/reference_test.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "library/catalogue_livres.h"
#include "windows/reading/core/liens.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/dialstrong.h"
#include "windows/reference/fenglossairenavigation.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Tests for the glossary window and the Strong-number dialog, built on a few local helpers.
// Traiter sends a link to the general dispatcher, and Cliquer sends it to one window's own
// handler. Each new glossary page takes the next value of num_fenetre, the counter that also
// numbers windows, and is written as "<number>.html" in the resource folder. The window keeps a
// history of those pages, which Back, Forward and new clicks move through and trim. The tests then
// check what a normal close, a desktop save or the program's exit leaves on disk, how damaged
// records are read back, and how the dialog checks the numbers typed into it.
bool Traiter(const QString& lien)
{
    // The link is first wrapped as it would appear in a page, then dispatched with the same
    // nine-ones filter string used for chapters; the result says whether the dispatcher took the
    // link.
    return TraiterLien(lien::UrlDansPage(lien), "111111111");
}

void Cliquer(FenLecture* fenetre, const QString& lien)
{
    // Unlike Traiter, this goes through the window's own link handler, so glossary entries open in
    // this window rather than in a new one.
    fenetre->Lien(lien::UrlDansPage(lien));
}

QString Page(int n)
{
    // Gives the name of a page file from its number, e.g. Page(12) is "12.html"; a window's first
    // page bears the window's own number.
    return QString::number(n) + QStringLiteral(".html");
}

// A library book with a glossary, for the links and records of type 3.
constexpr int LIVRE = 53;

// Writes a book container holding a single glossary entry, Toile, so links of type 3 naming this
// book have an entry to resolve; returns whether the write succeeded.
bool InstallerLivre()
{
    return Ecrire(data::NomFichierBook(LIVRE), Conteneur({{"glossaire/Toile.html", "<p>Une toile</p>"}}, "book"));
}

} // namespace

class TestGlossaire : public QObject
{
    Q_OBJECT
private slots:
    void ouvertureParLien_data();
    void ouvertureParLien();
    void lienSansModule();
    void navigationEnPlace();
    void rafraichissement();
    void fermetures();
    void allerRetour();
    void enregistrementsEndommages_data();
    void enregistrementsEndommages();
    void strong_data();
    void strong();
    void strongRetourGrec();
    void strongRegistrePlein();
    void strongCommande();
    void strongLexiqueLivre_data();
    void strongLexiqueLivre();
};

void TestGlossaire::ouvertureParLien_data()
{
    QTest::addColumn<QString>("lien");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("titre");
    // Links read letter*module*entry: g is a version glossary (type 1), h a commentary entry (type
    // 2), i a book glossary (type 3); the title is the entry followed by the module's name.
    QTest::newRow("version") << "g*KJV*Jour" << 1 << 31 << "Jour (King James Version (1769))";
    QTest::newRow("commentaire") << "h*STR*H430" << 2 << STR << "H430 (Lexique Strong)";
    QTest::newRow("livre") << "i*" + data::AbbreviationBook(LIVRE) + "*Toile" << 3 << LIVRE
                           << "Toile (" + data::NomBook(LIVRE) + ")";
}

void TestGlossaire::ouvertureParLien()
{
    QFETCH(QString, lien);
    QFETCH(int, type);
    QFETCH(int, module);
    QFETCH(QString, titre);
    EnvironnementReference env;
    QVERIFY(InstallerLivre());
    // Taken before the link: the new window gets number n and its first page is Page(n), so the
    // counter ends at n + 1.
    const int n = num_fenetre;
    QVERIFY(Traiter(lien));
    auto* fenetre = env.Fenetre<FenGlossaireNavigation>();
    QVERIFY(fenetre);
    QCOMPARE(num_fenetre, n + 1);
    QCOMPARE(fenetre->Page(), Page(n));
    QCOMPARE(fenetre->Type(), type);
    QCOMPARE(fenetre->Module(), module);
    // The window is held in the first slot of the glossary registry.
    QCOMPARE(fen_glossaire_navigation[0].data(), fenetre);
    QVERIFY(env.Existe(Page(n)));
    QTRY_COMPARE(fenetre->windowTitle(), titre);
    QCOMPARE(fenetre->Historique().Pages(), QStringList{Page(n)});
}

void TestGlossaire::lienSansModule()
{
    // A commentary abbreviation or a book code that names none: handled,
    // nothing opens.
    EnvironnementReference env;
    const int n = num_fenetre;
    QVERIFY(Traiter("h*XYZ*H430"));
    QVERIFY(Traiter("i*XYZ*Toile"));
    QCOMPARE(env.SousFenetres().size(), 0);
    QCOMPARE(num_fenetre, n);
}

void TestGlossaire::navigationEnPlace()
{
    EnvironnementReference env;
    auto* fenetre = OuvrirGlossaire(2, STR, "H430");
    QVERIFY(fenetre);
    // The window's number is also its first page; each entry clicked below consumes the next
    // number, so three clicks leave the counter at n + 4.
    const int n = fenetre->Numero();
    QVERIFY(Affiche(fenetre->Vue(), Page(n)));

    // Entries of every kind are composed into the window's own pages.
    Cliquer(fenetre, "h*STR*H410");
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 1)));
    Cliquer(fenetre, "d*DIC*A/ABBA.html");
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 2)));
    Cliquer(fenetre, "k*SCO*GEN1.1");
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 3)));
    QCOMPARE(num_fenetre, n + 4);
    QCOMPARE(env.SousFenetres().size(), 1);
    QCOMPARE(fenetre->Historique().Pages(), (QStringList{Page(n), Page(n + 1), Page(n + 2), Page(n + 3)}));
    // The position counts from 1: four pages with the last shown give 4.
    QCOMPARE(fenetre->Historique().Courant(), 4);
    // The dictionary entry's text really went into the composed page file, not just a link to it.
    QVERIFY(env.Lire(Page(n + 2)).contains("P\xc3\xa8re"));

    // Two steps back, then a new entry: the two pages ahead go, files too.
    fenetre->Back();
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 2)));
    fenetre->Back();
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 1)));
    QCOMPARE(fenetre->Historique().Courant(), 2);
    // From position 2, a new entry drops Page(n + 2) and Page(n + 3) from the history and deletes
    // their files; it is numbered n + 4 because numbers are never reused.
    Cliquer(fenetre, "h*STR*G3056");
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 4)));
    QCOMPARE(fenetre->Historique().Pages(), (QStringList{Page(n), Page(n + 1), Page(n + 4)}));
    QVERIFY(!env.Existe(Page(n + 2)));
    QVERIFY(!env.Existe(Page(n + 3)));
    // Forward at the last position: the position stays.
    fenetre->Forward();
    // Three pages remain and the third is shown, so Forward has nowhere to go.
    QCOMPARE(fenetre->Historique().Courant(), 3);

    // Back to the first page, and no further.
    fenetre->Back();
    fenetre->Back();
    QVERIFY(Affiche(fenetre->Vue(), Page(n)));
    // A third Back from the first page leaves the position at 1.
    fenetre->Back();
    QCOMPARE(fenetre->Historique().Courant(), 1);

    // Other links go to the dispatcher: a reference opens its window (none
    // is plugged in here), and the glossary window keeps its history.
    const int avant = num_fenetre;
    // A verse reference is not a glossary entry: it is handed on, and with no reading window
    // available nothing opens and no number is spent.
    Cliquer(fenetre, "n*31*1*1*1");
    QCOMPARE(fenetre->Historique().Taille(), 3);
    QCOMPARE(num_fenetre, avant);
    // A plain page of the installation is loaded in place.
    QVERIFY(Ecrire(env.Res() + "/html/aide.html", "<title>Aide</title>"));
    // Loaded in the view without being added to the history, whose size stays 3.
    Cliquer(fenetre, "html/aide.html");
    QVERIFY(Affiche(fenetre->Vue(), "aide.html"));
    QCOMPARE(fenetre->Historique().Taille(), 3);
}

void TestGlossaire::rafraichissement()
{
    // A change of style writes and shows the first page again, whatever
    // page is shown; the history stays.
    EnvironnementReference env;
    auto* fenetre = OuvrirGlossaire(2, STR, "H430");
    const int n = fenetre->Numero();
    Cliquer(fenetre, "h*STR*H410");
    Cliquer(fenetre, "h*STR*G3056");
    QVERIFY(Affiche(fenetre->Vue(), Page(n + 2)));
    // The first page's file is deleted so that the refresh must write it again; the position stays
    // 3 even though Page(n) is what is shown afterwards.
    QVERIFY(QFile::remove(env.Res() + "/" + Page(n)));
    bureau::UpdateWindows();
    QVERIFY(env.Existe(Page(n)));
    QVERIFY(Affiche(fenetre->Vue(), Page(n)));
    QCOMPARE(fenetre->Historique().Courant(), 3);
    QCOMPARE(fenetre->Historique().Taille(), 3);
}

void TestGlossaire::fermetures()
{
    EnvironnementReference env;
    {
        // A normal close: every page of the history, the slot, the record.
        QPointer<FenGlossaireNavigation> fenetre = OuvrirGlossaire(2, STR, "H430");
        const int n = fenetre->Numero();
        Cliquer(fenetre, "h*STR*H410");
        Cliquer(fenetre, "d*DIC*A/ABBA.html");
        SousFenetre(fenetre)->close();
        Detruire();
        QVERIFY(!fenetre);
        // Pages n, n + 1 and n + 2, the first page and the two clicked entries, are all deleted.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!env.Existe(Page(n + i)));
        QVERIFY(!env.Existe(QString::number(n) + ".xml"));
        // Slot 0 of the registry is free again after the close.
        QCOMPARE(bureau::PremierEmplacementLibre(bureau::RegistreGlossaireNavigation), 0);
    }
    {
        // While a desktop is saved: the record, and nothing else changes.
        auto* fenetre = OuvrirGlossaire(2, STR, "H430");
        const int n = fenetre->Numero();
        Cliquer(fenetre, "h*STR*H410");
        SousFenetre(fenetre)->setGeometry(5, 6, 400, 300);
        QBuffer bureau;
        bureau.open(QIODevice::WriteOnly);
        // While file_desktop points at a buffer, closing writes the window's record into it
        // instead of closing the window; the pointer is reset right after so that later closes
        // behave normally.
        file_desktop = &bureau;
        SousFenetre(fenetre)->close();
        file_desktop = nullptr;
        // The record keeps the entry the window opened on, H430, not the H410 being shown, and
        // ends with the geometry set above.
        QCOMPARE(bureau.data(), QByteArray("<fenetre>glossaire_navigation</fenetre>\n<type>2</type>\n"
                                           "<version>STR</version>\n<entree>H430</entree>\n"
                                           "<x>5</x>\n<y>6</y>\n<width>400</width>\n<height>300</height>\n"));
        QVERIFY(fenetre->isVisible());
        QVERIFY(env.Existe(Page(n)));
        QVERIFY(env.Existe(Page(n + 1)));
    }
}

void TestGlossaire::allerRetour()
{
    // At the end of the program the record is written and the pages go;
    // the next start reopens the same entry under a new number.
    EnvironnementReference env;
    auto* fenetre = OuvrirGlossaire(1, 31, "Jour");
    const int n = fenetre->Numero();
    Cliquer(fenetre, "h*STR*H410");
    SousFenetre(fenetre)->setGeometry(20, 30, 500, 400);
    // With closeWindows set the close behaves as the program's exit: every page file goes and the
    // record n.xml is written.
    closeWindows = true;
    SousFenetre(fenetre)->close();
    QVERIFY(!env.Existe(Page(n)));
    QVERIFY(!env.Existe(Page(n + 1)));
    // The version is written as its abbreviation, KJV for module 31, and the entry is still the
    // opening one, Jour, not the H410 clicked afterwards.
    QCOMPARE(env.Lire(QString::number(n) + ".xml"),
             QByteArray("<fenetre>glossaire_navigation</fenetre>\n<type>1</type>\n<version>KJV</version>\n"
                        "<entree>Jour</entree>\n<x>20</x>\n<y>30</y>\n<width>500</width>\n<height>400</height>\n"));
    // The reopened window gets a new number, so its first page is a new file, checked below.
    Redemarrer();
    auto* rouverte = env.Fenetre<FenGlossaireNavigation>();
    QVERIFY(rouverte);
    QCOMPARE(rouverte->Type(), 1);
    QCOMPARE(rouverte->Module(), 31);
    QCOMPARE(rouverte->Entree(), QByteArray("Jour"));
    QCOMPARE(bureau::GeometrieSousFenetre(rouverte), QRect(20, 30, 500, 400));
    QVERIFY(env.Existe(rouverte->Page()));
}

void TestGlossaire::enregistrementsEndommages_data()
{
    QTest::addColumn<QByteArray>("enregistrement");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("module");
    QTest::addColumn<QByteArray>("entree");
    // Each row appends its fields to this line alone; the record is shown as it stands.
    const QByteArray g = "<fenetre>glossaire_navigation</fenetre>\n";
    // The module is read in the catalog of the type read before it.
    QTest::newRow("commentaire") << g + "<type>2</type><version>STR</version><entree>G3056</entree>" << 2 << STR
                                 << QByteArray("G3056");
    QTest::newRow("commentaire inconnu") << g + "<type>2</type><version>KJV</version>" << 0 << 0 << QByteArray();
    QTest::newRow("livre") << g + "<type>3</type><version>" + data::AbbreviationBook(LIVRE).toUtf8()
                                  + "</version><entree>Toile</entree>"
                           << 3 << LIVRE << QByteArray("Toile");
    QTest::newRow("livre inconnu") << g + "<type>3</type><version>XYZ</version>" << 0 << 0 << QByteArray();
    // With no type or version, the window opens as type 1, module 1, with an empty entry.
    QTest::newRow("sans rien") << g << 1 << 1 << QByteArray();
    // An unknown type is kept as it was read, and the module falls back to 1.
    QTest::newRow("type inconnu") << g + "<type>7</type><version>STR</version>" << 7 << 1 << QByteArray();
    // A long entry comes back cut to 63 bytes, between characters.
    QTest::newRow("entrée longue") << g + "<type>2</type><version>STR</version><entree>H" + QByteArray(40, 'e').replace("e", "\xc3\xa9") + "</entree>"
                                   << 2 << STR << QByteArray("H") + QByteArray(31, 'e').replace("e", "\xc3\xa9");
}

void TestGlossaire::enregistrementsEndommages()
{
    QFETCH(QByteArray, enregistrement);
    QFETCH(int, type);
    QFETCH(int, module);
    QFETCH(QByteArray, entree);
    EnvironnementReference env;
    // The book is installed: a record whose module is missing keeps its
    // window otherwise (desktop/ui/tst_modulesmanquants.cpp).
    QVERIFY(InstallerLivre());
    bureau::AfficherFichier(enregistrement);
    auto* fenetre = env.Fenetre<FenGlossaireNavigation>();
    // Rows expecting module 0 check only that nothing opened.
    if (module == 0) {
        QCOMPARE(env.SousFenetres().size(), 0);
        return;
    }
    QVERIFY(fenetre);
    QCOMPARE(fenetre->Type(), type);
    QCOMPARE(fenetre->Module(), module);
    QCOMPARE(fenetre->Entree(), entree);
}

void TestGlossaire::strong_data()
{
    QTest::addColumn<QString>("hebreu");
    QTest::addColumn<QString>("grec");
    QTest::addColumn<bool>("rechercherGrec");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("entree");
    // Hebrew numbers run from 1 to 8853 and Greek from 1 to 5799; one past either end is refused
    // with its own message.
    QTest::newRow("H430") << "430" << "" << false << "" << QByteArray("H430");
    QTest::newRow("H8853") << "8853" << "" << false << "" << QByteArray("H8853");
    QTest::newRow("H8854") << "8854" << "" << false
                           << QString::fromUtf8("Le numéro Strong hébreu doit être inférieur ou égal à 8853") << QByteArray();
    QTest::newRow("G5799") << "" << "5799" << true << "" << QByteArray("G5799");
    QTest::newRow("G5800") << "" << "5800" << true
                           << QString::fromUtf8("Le numéro Strong grec doit être inférieur ou égal à 5799") << QByteArray();
    // Zero, negative, empty or non-numeric input all give the lower-bound message.
    QTest::newRow("zéro") << "0" << "" << false
                          << QString::fromUtf8("Le numéro Strong doit être supérieur ou égal à 1") << QByteArray();
    QTest::newRow("lettres") << "" << "abc" << true
                             << QString::fromUtf8("Le numéro Strong doit être supérieur ou égal à 1") << QByteArray();
    QTest::newRow("négatif") << "-3" << "" << false
                             << QString::fromUtf8("Le numéro Strong doit être supérieur ou égal à 1") << QByteArray();
    QTest::newRow("vide") << "" << "" << true
                          << QString::fromUtf8("Le numéro Strong doit être supérieur ou égal à 1") << QByteArray();
    // Surrounding junk is dropped: " 42x" reads as 42, giving H42, and "007" reads as 7, giving
    // G7.
    QTest::newRow("blanc 42x") << " 42x" << "" << false << "" << QByteArray("H42");
    QTest::newRow("007") << "" << "007" << true << "" << QByteArray("G7");
}

void TestGlossaire::strong()
{
    QFETCH(QString, hebreu);
    QFETCH(QString, grec);
    QFETCH(bool, rechercherGrec);
    QFETCH(QString, message);
    QFETCH(QByteArray, entree);
    EnvironnementReference env;
    // A QPointer shows whether the dialog is gone after Detruire: a valid number removes it, while
    // a refused one leaves it visible with exactly one message.
    QPointer<dialstrong> dialogue = new dialstrong;
    dialogue->show();
    QCOMPARE(dialogue->windowTitle(), QString::fromUtf8("Rechercher une définition Strong"));
    dialogue->ChampHebreu()->setText(hebreu);
    dialogue->ChampGrec()->setText(grec);
    (rechercherGrec ? dialogue->BoutonGrec() : dialogue->BoutonHebreu())->click();
    Detruire();
    if (!message.isEmpty()) {
        QCOMPARE(env.messages, QStringList{message});
        QVERIFY(dialogue && dialogue->isVisible());
        QCOMPARE(env.SousFenetres().size(), 0);
        return;
    }
    QVERIFY(env.messages.isEmpty());
    QVERIFY(!dialogue);
    auto* fenetre = env.Fenetre<FenGlossaireNavigation>();
    QVERIFY(fenetre);
    QCOMPARE(fenetre->Type(), 2);
    QCOMPARE(fenetre->Module(), 28);
    QCOMPARE(fenetre->Entree(), entree);
}

void TestGlossaire::strongRetourGrec()
{
    // Return in the Greek field looks the Greek number up, whatever the
    // Hebrew field holds.
    EnvironnementReference env;
    auto* dialogue = new dialstrong;
    dialogue->show();
    dialogue->ChampHebreu()->setText("430");
    dialogue->ChampGrec()->setText("3056");
    // Return in the Greek field looks up G3056 even though the Hebrew field holds 430.
    QTest::keyClick(dialogue->ChampGrec(), Qt::Key_Return);
    auto* fenetre = env.Fenetre<FenGlossaireNavigation>();
    QVERIFY(fenetre);
    QCOMPARE(fenetre->Entree(), QByteArray("G3056"));
    QTRY_COMPARE(fenetre->windowTitle(), QString("G3056 (Lexique Strong)"));
}

void TestGlossaire::strongRegistrePlein()
{
    EnvironnementReference env;
    QPointer<dialstrong> dialogue = new dialstrong;
    dialogue->show();
    dialogue->ChampHebreu()->setText("430");
    // The click is run with the glossary registry full: no window opens, the overflow message
    // appears once, and the dialog is still gone.
    const RegistrePlein r =
        OuvrirRegistrePlein(env, fen_glossaire_navigation, [&] { dialogue->BoutonHebreu()->click(); });
    QVERIFY(r.rienOuvert);
    QCOMPARE(r.messages, QStringList{QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !")});
    QVERIFY(!dialogue);
}

void TestGlossaire::strongCommande()
{
    // The menu entry (Ctrl+S) opens the dialog with empty fields, each
    // time a new one.
    EnvironnementReference env;
    const QList<QAction*> actions = env.principale->Actions("RechercherStrong");
    QVERIFY(!actions.isEmpty());
    QCOMPARE(actions.first()->shortcut(), QKeySequence("Ctrl+S"));
    actions.first()->trigger();
    QList<dialstrong*> dialogues = env.Fenetres<dialstrong>();
    QCOMPARE(dialogues.size(), 1);
    QVERIFY(dialogues.first()->isVisible());
    // Window-modal, so it blocks only the main window, not the whole program.
    QCOMPARE(dialogues.first()->windowModality(), Qt::WindowModal);
    QVERIFY(dialogues.first()->ChampHebreu()->text().isEmpty());
    QVERIFY(dialogues.first()->ChampGrec()->text().isEmpty());
    dialogues.first()->close();
    Detruire();
    QVERIFY(env.Fenetres<dialstrong>().isEmpty());
}

void TestGlossaire::strongLexiqueLivre_data()
{
    QTest::addColumn<QString>("hebreu");
    QTest::addColumn<QString>("grec");
    QTest::addColumn<QByteArray>("mot");
    QTest::newRow("H430") << "430" << "" << QByteArray("\xd7\x90\xd7\x9c\xd7\x94\xd7\x99\xd7\x9d");
    QTest::newRow("G3056") << "" << "3056" << QByteArray("\xce\xbb\xcf\x8c\xce\xb3\xce\xbf\xcf\x82");
}

void TestGlossaire::strongLexiqueLivre()
{
    // The lexicon the build ships, reached from the menu and the dialog as
    // a user would: the entry's word is on the page, its links browse on.
    QFETCH(QString, hebreu);
    QFETCH(QString, grec);
    QFETCH(QByteArray, mot);
    const QString lexique = QStringLiteral(BUNDLE_RES_DIR "/commentaires/STR.xml");
    if (!QFile::exists(lexique))
        QSKIP("the bundle's Strong lexicon is not built");
    EnvironnementReference env;
    // The test's own STR file is replaced by a link to the built lexicon so that real entries are
    // read.
    QVERIFY(QFile::remove(data::NomFichierCommentaire(STR)));
    QVERIFY(QFile::link(lexique, data::NomFichierCommentaire(STR)));
    env.principale->Actions("RechercherStrong").first()->trigger();
    QList<dialstrong*> dialogues = env.Fenetres<dialstrong>();
    QCOMPARE(dialogues.size(), 1);
    dialogues.first()->ChampHebreu()->setText(hebreu);
    dialogues.first()->ChampGrec()->setText(grec);
    QTest::keyClick(grec.isEmpty() ? dialogues.first()->ChampHebreu() : dialogues.first()->ChampGrec(),
                    Qt::Key_Return);
    auto* fenetre = env.Fenetre<FenGlossaireNavigation>();
    QVERIFY(fenetre);
    // The entry name is the letter of the field used followed by the number typed, e.g. "H" +
    // "430".
    const QByteArray entree = (grec.isEmpty() ? "H" + hebreu : "G" + grec).toUtf8();
    QCOMPARE(fenetre->Entree(), entree);
    const QByteArray page = env.Lire(fenetre->Page());
    QVERIFY(page.contains(mot));
    QTRY_COMPARE(fenetre->windowTitle(), QString::fromUtf8(entree) + " (Lexique Strong)");
    // A Strong link of the entry opens the next entry in place.
    const int debut = page.indexOf("href=\"h*STR*") + 6;
    QVERIFY(debut > 6);
    const QString lien = QString::fromUtf8(page.mid(debut, page.indexOf('"', debut) - debut));
    fenetre->Lien(lien::UrlDansPage(lien));
    QCOMPARE(fenetre->Historique().Taille(), 2);
    QCOMPARE(env.SousFenetres().size(), 1);
    // mid(6) drops the six characters "h*STR*", leaving the entry name that the new page's title
    // begins with.
    QVERIFY(env.Lire(fenetre->Historique().Pages().last()).contains("<title>" + lien.mid(6).toUtf8()));
}

QTEST_MAIN(TestGlossaire)
#include "tst_glossaire.moc"
