// The result windows: stepping through the hits one verse at a time, the
// notes switch, another version, the grouped page, and their records, which
// reopen them at the next start by running the search again (with the hits
// of the rest of a version with a chapter that cannot be read, named on
// the window's line); the search link of a page.

#include "search/ui/recherche_test.h"
#include "windows/reading/impression_test.h"

#include "modules/dommages_test.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "model/livres.h"
#include "pages/speciales.h"
#include "search/lancement.h"
#include "search/ui/fenconcordance.h"
#include "search/ui/fengroupes.h"
#include "search/ui/fenrecherche.h"
#include "tools/ui/police.h"
#include "windows/reading/core/liens.h"
#include "windows/reading/ligne.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fenwebimprimer.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QShortcut>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

namespace {

// The result window of `texte` in the first version, opened as the dialog
// opens it.
FenLecture* Ouvrir(const EnvironnementRecherche& env, const QString& texte, int affichage, int option = 1)
{
    // DemandeSaisie builds the request from the first version, the typed text, the option, range 1
    // and the display. Rechercher then fills the words and the references from that request. The
    // window is opened the way the dialog opens it, with the request and both lists.
    const find::Demande d = find::DemandeSaisie(env.versions.first(), texte, option, 1, affichage, false);
    QStringList mots, refs;
    // A search that finds nothing opens no window here and returns null, which each test's
    // QVERIFY(fenetre) turns into a failure.
    if (!find::Rechercher(d.version, d.texte, d.option, d.gamme, mots, refs))
        return nullptr;
    return OuvrirResultatsRecherche(d, d.version, mots, refs);
}

// What the counter shows at hit `n`: "12 / 228".
QString Compte(const FenRecherche* f, int n)
{
    // The total is read from the window's own Refs(), so the expected text follows whatever hits
    // list the window holds.
    return QString::number(n) + " / " + QString::number(f->Refs().size());
}

// Builds the title a window shows once its hit's page has loaded: book name, "chapter.verse", the
// version's name in parentheses, then "(recherche)". For example, Titre("Genèse", "1.1", v) gives
// "Genèse 1.1 (<name of v>) (recherche)".
QString Titre(const QString& livre, const QString& position, int version)
{
    return livre + " " + position + " (" + data::NomVersion(version) + ") (recherche)";
}

// Fires a shortcut the way a key press would. It first looks for a QShortcut of the window with
// exactly that key sequence and emits its activated signal. Failing that, it looks for a tool
// button whose ProprieteRaccourci property holds the sequence, and clicks it. The first match ends
// the search; if nothing matches, QFAIL marks the test failed.
void Appuyer(QWidget* fenetre, const QString& raccourci)
{
    for (QShortcut* s : fenetre->findChildren<QShortcut*>()) {
        if (s->key() == QKeySequence(raccourci)) {
            emit s->activated();
            return;
        }
    }
    for (QToolButton* b : fenetre->findChildren<QToolButton*>()) {
        if (b->property(FenLecture::ProprieteRaccourci).value<QKeySequence>() == QKeySequence(raccourci)) {
            b->click();
            return;
        }
    }
    QFAIL(qPrintable("no shortcut " + raccourci));
}

} // namespace

// QtTest runs these slots in the order they are declared, and feeds each *_data slot's rows to the
// slot of the same name. Each test builds its own EnvironnementRecherche.
class TestFenRecherche : public QObject
{
    Q_OBJECT
private slots:
    void barreEtTitre();
    void pas();
    void unSeulResultat();
    void compteurLisible_data();
    void compteurLisible();
    void curseurEtNotes();
    void autreVersion();
    void jamaisLaPagePrecedente();
    void pageNonEcrite();
    void fermetures();
    void allerRetour_data();
    void allerRetour();
    void enregistrementSansResultat();
    void enregistrementChapitreEndommage_data();
    void enregistrementChapitreEndommage();
    void histogrammeAllerRetour();
    void histogrammeRelu();
    void groupes();
    void lienRecherche();
    void impression_data();
    void impression();
};

void TestFenRecherche::barreEtTitre()
{
    EnvironnementRecherche env({"MAR"});
    const int version = env.versions.first();
    auto* fenetre = qobject_cast<FenRecherche*>(Ouvrir(env, "amour", 1));
    QVERIFY(fenetre);
    // The version, the notes box (off), back, the slider, forward, the
    // counter and print.
    const QList<QAction*> actions = fenetre->BarreOutils()->actions();
    // Seven actions, of which only four are widgets. Indexes 2, 4 and 6 are the back, forward and
    // print buttons named in the comment above.
    QCOMPARE(actions.size(), 7);
    QCOMPARE(fenetre->BarreOutils()->widgetForAction(actions.at(0)), fenetre->ComboVersion());
    QCOMPARE(fenetre->BarreOutils()->widgetForAction(actions.at(1)), fenetre->CaseNotes());
    QCOMPARE(fenetre->BarreOutils()->widgetForAction(actions.at(3)), fenetre->Curseur());
    QCOMPARE(fenetre->BarreOutils()->widgetForAction(actions.at(5)), fenetre->Compteur());
    QVERIFY(!fenetre->CaseNotes()->isChecked());
    // This one-hit-at-a-time window has no display combo; only its version combo is checked.
    QVERIFY(!fenetre->ComboAffichage());
    // Filter string while the notes box is off; checking the box changes it (see curseurEtNotes).
    QCOMPARE(fenetre->Filtre(), QByteArray("111001111"));
    // The version's name and the first word until the page's title comes.
    QCOMPARE(fenetre->windowTitle(), data::NomVersion(version) + " amour");
    // DecouperTouche splits the first reference into a book code, a chapter and a verse. For a
    // reference such as "GEN1.3", the expected title is the book name for GEN followed by "1.3".
    const pages::Touche t = pages::DecouperTouche(fenetre->Refs().first().toUtf8());
    // The title switches only once the page has loaded, so QTRY_COMPARE polls until it does.
    QTRY_COMPARE(fenetre->windowTitle(),
                 Titre(data::NomLivre(data::NumeroLivre(t.code)),
                       QString::number(t.chapitre) + "." + QString::number(t.verset), version));
    // The window takes the first slot of the search windows' array.
    QCOMPARE(fen_recherche[0].data(), fenetre);
    QCOMPARE(fenetre->Compteur()->text(), Compte(fenetre, 1));
}

void TestFenRecherche::pas()
{
    EnvironnementRecherche env({"MAR"});
    auto* fenetre = qobject_cast<FenRecherche*>(Ouvrir(env, "la", 1));
    QVERIFY(fenetre);
    const QStringList refs = fenetre->Refs();
    // At least 12 hits, so the stepping loop below crosses many pages and later runs past the end.
    QVERIFY(refs.size() >= 12);
    const QString page = env.Res() + "/" + fenetre->Page();
    // Forward three more times than there are hits: each effective step
    // writes the page of its hit, the others change nothing.
    int ecritures = 0;
    // After k+1 presses the cursor stands at k+2, capped at the number of hits. With 12 hits, k
    // runs from 0 to 14, the cursor goes 2..12 and then stays at 12 for the last four presses.
    // This gives 11 writes, which is refs.size() - 1.
    for (int k = 0; k < refs.size() + 3; ++k) {
        // The page is removed before each press, so finding it afterwards proves that this very
        // press wrote it.
        QFile::remove(page);
        Appuyer(fenetre, "Alt+P");
        const int attendu = qMin(k + 2, refs.size());
        QCOMPARE(fenetre->PositionCurseur(), attendu);
        QCOMPARE(fenetre->Compteur()->text(), Compte(fenetre, attendu));
        if (!QFile::exists(page))
            continue;
        ++ecritures;
        const pages::Touche t = pages::DecouperTouche(refs.at(attendu - 1).toUtf8());
        // The page's heading ends with " chapter.verse</h1>" for the hit now shown.
        QVERIFY(env.Lire(fenetre->Page()).contains(" " + QByteArray::number(t.chapitre) + "."
                                                   + QByteArray::number(t.verset) + "</h1>"));
    }
    QCOMPARE(ecritures, refs.size() - 1);
    // Back to the first hit.
    for (int k = 0; k < refs.size() + 3; ++k)
        Appuyer(fenetre, "Alt+M");
    // Pressing back more times than there are hits leaves the cursor clamped at 1.
    QCOMPARE(fenetre->Compteur()->text(), Compte(fenetre, 1));
    // In this module the first hit of "la" is Genèse 1.1, so returning there restores that title.
    QTRY_COMPARE(fenetre->windowTitle(), Titre(QString::fromUtf8("Genèse"), "1.1", env.versions.first()));
}

// The counter shows the hit and the number of hits, whole, at every text
// size of the Style menu and in the fonts of its widest and narrowest
// families.
void TestFenRecherche::compteurLisible_data()
{
    // 16 rows in all: text sizes 1 to 12 with font 11, then fonts 1, 8, 13 and 20 at size 7.
    QTest::addColumn<int>("taille");
    QTest::addColumn<int>("police");
    for (int taille = 1; taille <= 12; ++taille)
        QTest::newRow(qPrintable(QString("taille %1").arg(taille))) << taille << 11;
    for (int police : {1, 8, 13, 20})
        QTest::newRow(qPrintable(QString("police %1").arg(police))) << 7 << police;
}

void TestFenRecherche::compteurLisible()
{
    QFETCH(int, taille);
    QFETCH(int, police);
    EnvironnementRecherche env({"MAR"});
    // A fixed 1366x768 main window is shown and waited on until exposed, so real layout happens.
    env.principale->resize(1366, 768);
    env.principale->show();
    QVERIFY(QTest::qWaitForWindowExposed(env.principale.get()));
    auto* fenetre = qobject_cast<FenRecherche*>(Ouvrir(env, "la", 1));
    QVERIFY(fenetre);
    // Font and size are changed after the window opens, so the counter has to follow a change
    // rather than a starting state.
    env.principale->SelectionPolice(police);
    env.principale->SelectionTaille(taille);
    QVERIFY(fenetre->Refs().size() >= 12);
    QLabel* compteur = fenetre->Compteur();
    // The counter uses the family returned by PoliceCaracteres(), whatever font the pages use.
    QCOMPARE(compteur->font().family(), PoliceCaracteres().family());
    // The last position gives the longest counter text, e.g. "228 / 228" next to "1 / 228".
    for (int position : {1, 9, fenetre->Refs().size()}) {
        fenetre->Curseur()->setValue(position);
        const QString texte = compteur->text();
        QCOMPARE(texte, Compte(fenetre, position));
        const QFontMetrics mesure(compteur->font());
        const int largeur = mesure.horizontalAdvance(texte);
        // The size hint must cover the text's width as measured with the label's own font.
        QVERIFY2(compteur->sizeHint().width() >= largeur, qPrintable(texte));
        QVERIFY(compteur->sizeHint().height() >= mesure.height());
        // Laid out in the tool bar of a maximised window, it gets that room.
        fenetre->parentWidget()->showMaximized();
        QTRY_VERIFY(compteur->isVisible());
        QVERIFY2(compteur->width() >= largeur, qPrintable(QString("%1 < %2").arg(compteur->width()).arg(largeur)));
        QVERIFY(compteur->height() >= mesure.height());
        // contentsRect leaves out the label's margins, so the text must fit inside them as well.
        QVERIFY(compteur->contentsRect().width() >= largeur);
    }
}

void TestFenRecherche::unSeulResultat()
{
    EnvironnementRecherche env({"MAR"});
    auto* fenetre = qobject_cast<FenRecherche*>(Ouvrir(env, "berger", 1));
    QVERIFY(fenetre);
    QCOMPARE(fenetre->Refs().size(), 1);
    // With one hit the slider's range is 1..1.
    QCOMPARE(fenetre->Curseur()->minimum(), 1);
    QCOMPARE(fenetre->Curseur()->maximum(), 1);
    const QString page = env.Res() + "/" + fenetre->Page();
    // The page is removed first, so that any write by back or forward would make it reappear.
    QFile::remove(page);
    Appuyer(fenetre, "Alt+M");
    Appuyer(fenetre, "Alt+P");
    QVERIFY(!QFile::exists(page));
    QCOMPARE(fenetre->Compteur()->text(), Compte(fenetre, 1));
}

void TestFenRecherche::curseurEtNotes()
{
    EnvironnementRecherche env({"MAR"});
    auto* fenetre = qobject_cast<FenRecherche*>(Ouvrir(env, "la", 1));
    QVERIFY(fenetre);
    // Moving the slider counts as a step: the counter and the page both follow it.
    fenetre->Curseur()->setValue(7);
    QCOMPARE(fenetre->Compteur()->text(), Compte(fenetre, 7));
    // Refs() is indexed from 0 while positions start at 1, so hit 7 is at(6).
    const pages::Touche t = pages::DecouperTouche(fenetre->Refs().at(6).toUtf8());
    QVERIFY(env.Lire(fenetre->Page()).contains(" " + QByteArray::number(t.chapitre) + "." + QByteArray::number(t.verset)
                                               + "</h1>"));
    fenetre->CaseNotes()->setChecked(true);
    QCOMPARE(fenetre->Filtre(), QByteArray("111111111"));
    fenetre->CaseNotes()->setChecked(false);
    QCOMPARE(fenetre->Filtre(), QByteArray("111001111"));
    // Toggling the notes box re-composes the page but keeps the cursor where it was.
    QCOMPARE(fenetre->PositionCurseur(), 7);
}

void TestFenRecherche::autreVersion()
{
    // The second version holds the smaller Bible: the same reference shows
    // in it whether or not the words are there.
    EnvironnementRecherche env({"MAR", "DBY"}, {BibleRecherche, BibleModules});
    // Each version is looked up by its code, not assumed from its place in env.versions.
    const int mar = data::NumeroVersion("MAR"), dby = data::NumeroVersion("DBY");
    auto* fenetre = qobject_cast<FenRecherche*>(Ouvrir(env, QString::fromUtf8("lumière"), 1));
    QVERIFY(fenetre);
    fenetre->Curseur()->setValue(2);
    const QString reference = fenetre->Refs().at(1);
    Appuyer(fenetre, "Alt+R");   // DBY comes before MAR
    QCOMPARE(fenetre->Version(), dby);
    // Changing version keeps the cursor on the same hit number.
    QCOMPARE(fenetre->PositionCurseur(), 2);
    // The page is composed again in DBY, and its header names that version.
    QVERIFY(env.Lire(fenetre->Page()).contains("(" + data::NomVersionUtf8(dby) + ") (recherche)"));
    Appuyer(fenetre, "Alt+V");
    QCOMPARE(fenetre->Version(), mar);
    Appuyer(fenetre, "Alt+V");   // wraps round
    QCOMPARE(fenetre->Version(), dby);
    // The hits list is kept as it was when the version changes: the search is not run again in the
    // other version.
    QCOMPARE(fenetre->Refs().at(1), reference);
}

void TestFenRecherche::jamaisLaPagePrecedente()
{
    EnvironnementRecherche env({"MAR"});
    auto* fenetre = qobject_cast<FenRecherche*>(Ouvrir(env, QString::fromUtf8("lumière"), 1));
    QVERIFY(fenetre);
    // Waits for the first hit's page to show the word before the next step.
    QTRY_VERIFY(Texte(fenetre->Vue()).contains(QString::fromUtf8("lumière")));
    // The next hit's page cannot be written (a full disk): the view shows
    // nothing rather than the hit before, while the counter says 2.
    QFile::remove(env.Res() + "/" + fenetre->Page());
    // On Linux, writing to /dev/full fails with "no space left", so the link makes the next page
    // write fail.
    QVERIFY(QFile::link("/dev/full", env.Res() + "/" + fenetre->Page()));
    Appuyer(fenetre, "Alt+P");
    // The counter moves on even though the page could not be written.
    QCOMPARE(fenetre->Compteur()->text(), Compte(fenetre, 2));
    QTRY_VERIFY(Texte(fenetre->Vue()).trimmed().isEmpty());
    // The title falls back to the version name and the word, as it is before any page has loaded.
    QTRY_COMPARE(fenetre->windowTitle(), data::NomVersion(fenetre->Version()) + QString::fromUtf8(" lumière"));
    // The step after writes again.
    Appuyer(fenetre, "Alt+P");
    QTRY_VERIFY(!Texte(fenetre->Vue()).trimmed().isEmpty());
}

void TestFenRecherche::pageNonEcrite()
{
    // A new search whose page cannot be written (a full disk) opens on an
    // empty view, neither an error page nor what the file held.
    EnvironnementRecherche env({"MAR"});
    for (int affichage : {1, 2}) {
        // num_fenetre is the number the next window will take, so the link sits at the path of the
        // page that window will write.
        const QString page = env.Res() + "/" + QString::number(num_fenetre) + ".html";
        QVERIFY(QFile::link("/dev/full", page));
        FenLecture* fenetre = Ouvrir(env, QString::fromUtf8("lumière"), affichage);
        QVERIFY(fenetre);
        // After opening, that path is no longer a symbolic link.
        QVERIFY(!QFileInfo(page).isSymLink());
        const QString titre = fenetre->windowTitle();
        // Waits 200 ms to give a late load a chance to change the title; the title must stay the
        // same.
        QTest::qWait(200);
        QCOMPARE(fenetre->windowTitle(), titre);
        QVERIFY(Texte(fenetre->Vue()).trimmed().isEmpty());
        // The next composition writes its page.
        fenetre->AfficherPage();
        QTRY_VERIFY(Texte(fenetre->Vue()).contains(QString::fromUtf8("lumière")));
    }
}

void TestFenRecherche::fermetures()
{
    EnvironnementRecherche env({"MAR"});
    for (int affichage : {1, 2}) {
        // A QPointer becomes null when the window is deleted, which the check after Detruire()
        // relies on.
        QPointer<FenLecture> fenetre = Ouvrir(env, "berger", affichage);
        QVERIFY(fenetre);
        const int n = fenetre->Numero();
        const bureau::Registre registre = fenetre->Registre();
        // The record written at opening, with the geometry stripped off, starts with the window
        // kind and its display.
        const QByteArray enregistrement = bureau::SansGeometrie(env.Lire(QString::number(n) + ".xml"));
        QVERIFY(enregistrement.startsWith("<fenetre>recherche</fenetre>\n<affichage>"
                                          + QByteArray::number(affichage)));
        // A desktop save: the record written at opening and the geometry;
        // the window stays.
        SousFenetre(fenetre)->setGeometry(5, 6, 400, 300);
        QBuffer bureau;
        bureau.open(QIODevice::WriteOnly);
        // While file_desktop points at the buffer, closing counts as a desktop save. The record
        // and the geometry go into the buffer and the window stays open. The pointer is reset to
        // null right after, so the next close is a normal one.
        file_desktop = &bureau;
        SousFenetre(fenetre)->close();
        file_desktop = nullptr;
        QCOMPARE(bureau.data(), enregistrement + bureau::LignesGeometrie(QRect(5, 6, 400, 300)));
        QVERIFY(fenetre && fenetre->isVisible());
        // A normal close: page and record gone, slot freed.
        SousFenetre(fenetre)->close();
        Detruire();
        QVERIFY(!fenetre);
        QVERIFY(!env.Existe(QString::number(n) + ".html"));
        QVERIFY(!env.Existe(QString::number(n) + ".xml"));
        // First free slot 0 means the slot this window held is free again.
        QCOMPARE(bureau::PremierEmplacementLibre(registre), 0);
    }
}

void TestFenRecherche::allerRetour_data()
{
    QTest::addColumn<int>("affichage");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("texte");
    // Typed words that are not all lower case, so the record has to keep both <mot> and
    // <minuscule>.
    QTest::newRow("versets separes") << 1 << 4 << "Aimer";
    QTest::newRow("versets regroupes") << 2 << 3 << QString::fromUtf8("LUMIÈRE");
}

void TestFenRecherche::allerRetour()
{
    QFETCH(int, affichage);
    QFETCH(int, option);
    QFETCH(QString, texte);
    EnvironnementRecherche env({"MAR", "DBY"});
    const int version = env.versions.first();
    FenLecture* fenetre = Ouvrir(env, texte, affichage, option);
    QVERIFY(fenetre);
    // What the user changes in the window is not recorded: the search is.
    fenetre->ComboVersion()->setCurrentIndex(0);
    // The grouped window has no notes box (CaseNotes() is null), hence this check.
    if (fenetre->CaseNotes())
        fenetre->CaseNotes()->setChecked(true);
    SousFenetre(fenetre)->setGeometry(15, 25, 640, 480);
    const int n = fenetre->Numero();
    // The expected hits come from the plain-scan helper, on the lower-cased text with range 1.
    const QStringList refs = EnvironnementRecherche::Trouves(version, texte.toLower(), option, 1);

    // With closeWindows set, closing records the window. The record holds the tags in this order
    // and then the geometry. It still says MAR although the combo was moved.
    closeWindows = true;
    SousFenetre(fenetre)->close();
    const QByteArray enregistrement = env.Lire(QString::number(n) + ".xml");
    QCOMPARE(enregistrement, "<fenetre>recherche</fenetre>\n<affichage>" + QByteArray::number(affichage) + "</affichage>\n<mot>"
                                 + texte.toUtf8() + "</mot>\n<minuscule>" + texte.toLower().toUtf8()
                                 + "</minuscule>\n<version>MAR</version>\n<option>" + QByteArray::number(option)
                                 + "</option>\n<gamme>1</gamme>\n" + bureau::LignesGeometrie(QRect(15, 25, 640, 480)));

    // The next start.
    closeWindows = false;
    // Windows are reset as at a new start before the record is played back.
    bureau::InitialiserFenetres();
    const int m = num_fenetre;
    bureau::AfficherFichier(enregistrement);
    auto* nouvelle = env.Ouvertes<FenLecture>().last();
    QCOMPARE(nouvelle->Numero(), m);
    // Reopening takes exactly one window number, m.
    QCOMPARE(num_fenetre, m + 1);
    QCOMPARE(nouvelle->Version(), version);
    QCOMPARE(SousFenetre(nouvelle)->geometry(), QRect(15, 25, 640, 480));
    // The new record equals the old one cut at its first "<x>" tag, which is where the geometry
    // lines begin.
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(m) + ".xml")), enregistrement.left(enregistrement.indexOf("<x>")));
    if (affichage == 1) {
        auto* r = qobject_cast<FenRecherche*>(nouvelle);
        QVERIFY(r);
        QCOMPARE(r->Refs(), refs);
        QCOMPARE(r->Option(), option);
        // The notes box and the cursor are not recorded, so they come back at their defaults:
        // notes off, position 1.
        QVERIFY(!r->CaseNotes()->isChecked());
        QCOMPARE(r->PositionCurseur(), 1);
    } else {
        auto* g = qobject_cast<FenGroupes*>(nouvelle);
        QVERIFY(g);
        QCOMPARE(g->Refs(), refs);
        QCOMPARE(g->Mot(), texte);
        // The grouped page marks each hit in lower case inside a font element of class 'trouve'.
        QVERIFY(env.Lire(QString::number(m) + ".html").contains("<font class='trouve'>lumi\xC3\xA8re</font>"));
    }
}

void TestFenRecherche::enregistrementSansResultat()
{
    EnvironnementRecherche env({"MAR"});
    const int n = num_fenetre;
    // A record whose word has no hits in MAR.
    bureau::AfficherFichier("<fenetre>recherche</fenetre>\n<mot>Introuvable</mot>\n<minuscule>introuvable</minuscule>\n"
                            "<version>MAR</version>\n");
    // No version tag: version 1, which is not installed.
    bureau::AfficherFichier("<fenetre>recherche</fenetre>\n<minuscule>berger</minuscule>\n");
    // A histogram record whose word has no hits.
    bureau::AfficherFichier("<fenetre>histogramme</fenetre>\n<minuscule>introuvable</minuscule>\n<version>"
                            + QByteArray::number(env.versions.first()) + "</version>\n");
    // None of the three opens a window, shows a message, uses a window number or writes a record.
    QVERIFY(env.SousFenetres().isEmpty());
    QVERIFY(env.messages.isEmpty());
    QCOMPARE(num_fenetre, n);
    QVERIFY(!env.Existe(QString::number(n) + ".xml"));
}

void TestFenRecherche::enregistrementChapitreEndommage_data()
{
    QTest::addColumn<QByteArray>("affichage");
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("option");
    // Two rows: a prefix search in the grouped display, and a phrase search one verse at a time.
    QTest::newRow("versets regroupés, préfixe") << QByteArray("2") << QByteArray("lumi*") << QByteArray("1");
    QTest::newRow("un verset à la fois, phrase") << QByteArray("1") << QByteArray("la lumi\xC3\xA8re")
                                                 << QByteArray("5");
}

// A search brought back at the start in a version whose Genesis 1 cannot
// be read: its window shows the hits of the rest, and says on its line
// which chapter it could not read, without a box.
void TestFenRecherche::enregistrementChapitreEndommage()
{
    QFETCH(QByteArray, affichage);
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, option);
    EnvironnementRecherche env({"MAR"});
    const int version = env.versions.first();
    const QString chemin = data::NomFichierVersion(version);
    // The hits expected after the damage: all plain-scan hits outside Genesis 1.
    QStringList reste;
    for (const QString& r : EnvironnementRecherche::Trouves(version, QString::fromUtf8(texte), option.toInt(), 1))
        if (!r.startsWith("GEN1."))
            reste << r;
    // Requires hits outside Genesis 1, so the comparison below cannot pass on two empty lists.
    QVERIFY(!reste.isEmpty());
    // Zeros rewrites part of the stored GEN/001.html entry of the version file. That chapter can
    // no longer be read, while the other chapters still can.
    QVERIFY(Ecrire(chemin, Zeros(Lire(chemin), "GEN/001.html", 100, 64)));
    bureau::AfficherFichier("<fenetre>recherche</fenetre>\n<affichage>" + affichage + "</affichage>\n<mot>" + texte
                            + "</mot>\n<minuscule>" + texte + "</minuscule>\n<version>MAR</version>\n<option>"
                            + option + "</option>\n<gamme>1</gamme>\n");
    const QList<FenLecture*> fenetres = env.Ouvertes<FenLecture>();
    QCOMPARE(fenetres.size(), 1);
    FenLecture* f = fenetres.first();
    // A one-hit window is compared through its refs. A grouped window is checked by counting the
    // reference links in its page.
    if (auto* un = qobject_cast<FenRecherche*>(f))
        QCOMPARE(un->Refs(), reste);
    else
        QCOMPARE(QString::fromUtf8(env.Lire(f->Page())).count("<a class='ref' href='r*"), reste.size());
    // The notice reaches the window's line only after the search has run, so QTRY_COMPARE polls
    // for it.
    QTRY_COMPARE(f->Ligne()->Texte(),
                 QString::fromUtf8("Le chapitre « Genèse 1 » du module « Martin (1744) » (bibles/MAR.xml) est "
                                   "endommagé : cette fenêtre ne peut pas le montrer."));
    // No message box is shown.
    QCOMPARE(env.messages, QStringList());
}

void TestFenRecherche::histogrammeAllerRetour()
{
    EnvironnementRecherche env({"MAR"});
    const int version = env.versions.first();
    // The request here uses option 3, range 8, display 1 and true as its last argument, unlike the
    // search windows above.
    const find::Demande d = find::DemandeSaisie(version, QString::fromUtf8("Lumière"), 3, 8, 1, true);
    QStringList mots, refs;
    QVERIFY(find::Rechercher(d.version, d.texte, d.option, d.gamme, mots, refs));
    FenWebImprimer* fenetre = OuvrirHistogramme(d, version, refs);
    QVERIFY(fenetre);
    const int n = fenetre->Numero();
    // The page is kept to compare it with the page written on reopening.
    const QByteArray page = env.Lire(QString::number(n) + ".html");
    SousFenetre(fenetre)->setGeometry(30, 40, 500, 350);

    closeWindows = true;
    SousFenetre(fenetre)->close();
    const QByteArray enregistrement = env.Lire(QString::number(n) + ".xml");
    // A histogram record has no <affichage> tag and gives its version as a number, where search
    // windows write the code MAR.
    QCOMPARE(enregistrement, "<fenetre>histogramme</fenetre>\n<mot>Lumi\xC3\xA8re</mot>\n<minuscule>lumi\xC3\xA8re"
                             "</minuscule>\n<version>" + QByteArray::number(version)
                                 + "</version>\n<option>3</option>\n<gamme>8</gamme>\n"
                                 + bureau::LignesGeometrie(QRect(30, 40, 500, 350)));

    // The next start: the search runs again and gives the same page.
    closeWindows = false;
    bureau::InitialiserFenetres();
    const int m = num_fenetre;
    bureau::AfficherFichier(enregistrement);
    FenWebImprimer* nouvelle = env.Ouvertes<FenWebImprimer>().last();
    // The reopened histogram is a new window, not the closed one brought back.
    QVERIFY(nouvelle != fenetre);
    QCOMPARE(nouvelle->Numero(), m);
    QCOMPARE(SousFenetre(nouvelle)->geometry(), QRect(30, 40, 500, 350));
    // Running the search again writes a page identical byte for byte to the first one.
    QCOMPARE(env.Lire(QString::number(m) + ".html"), page);
    QTRY_COMPARE(nouvelle->windowTitle(), QString::fromUtf8("Histogramme Lumière (") + data::NomVersion(version) + ")");
}

void TestFenRecherche::histogrammeRelu()
{
    EnvironnementRecherche env({"MAR"});
    const int version = env.versions.first();
    const QByteArray enregistrement = "<fenetre>histogramme</fenetre>\n<mot>Lumi\xC3\xA8re</mot>\n<minuscule>lumi"
                                      "\xC3\xA8re</minuscule>\n<version>"
        + QByteArray::number(version) + "</version>\n<option>3</option>\n<gamme>8</gamme>\n";
    const int n = num_fenetre;
    // The geometry lines are appended to the record, as the desktop stores them.
    bureau::AfficherFichier(enregistrement + bureau::LignesGeometrie(QRect(1, 2, 300, 200)));
    const QList<FenWebImprimer*> fenetres = env.Ouvertes<FenWebImprimer>();
    QCOMPARE(fenetres.size(), 1);
    QCOMPARE(fenetres.first()->Numero(), n);
    QCOMPARE(SousFenetre(fenetres.first())->geometry(), QRect(1, 2, 300, 200));
    // Its record holds its place from the start.
    QCOMPARE(env.Lire(QString::number(n) + ".xml"), enregistrement + bureau::LignesGeometrie(QRect(1, 2, 300, 200)));
    const QByteArray page = env.Lire(QString::number(n) + ".html");
    QVERIFY(page.contains("Nouveau Testament"));
    QVERIFY(page.contains("Singulier et pluriel fran\xC3\xA7" "ais"));
    // Only New Testament books have hits.
    QVERIFY(page.contains("<td class='db'>Jean</td>"));
    QVERIFY(!page.contains("<td class='db'>Gen\xC3\xA8se</td>"));
}

void TestFenRecherche::groupes()
{
    EnvironnementRecherche env({"MAR", "DBY"}, {BibleRecherche, BibleModules});
    const int dby = data::NumeroVersion("DBY");
    auto* fenetre = qobject_cast<FenGroupes*>(Ouvrir(env, QString::fromUtf8("Lumière"), 2));
    QVERIFY(fenetre);
    // The version combo and print: no display combo, no Notes box.
    QCOMPARE(fenetre->BarreOutils()->actions().size(), 2);
    QVERIFY(!fenetre->CaseNotes());
    // A fixed title is shown until the page loads.
    QCOMPARE(fenetre->windowTitle(), QString::fromUtf8("fenêtre versets groupés"));
    QTRY_COMPARE(fenetre->windowTitle(), QString::fromUtf8("Lumière (") + data::NomVersion(fenetre->Version()) + ")");
    // The page holds one a.ref link per hit.
    QCOMPARE(fenetre->Vue()->page()->mainFrame()->findAllElements("a.ref").count(), fenetre->Refs().size());
    QVERIFY(Texte(fenetre->Vue()).contains(QString::fromUtf8("1. Genèse 1.3")));
    // Another version: the same references, composed in it.
    Appuyer(fenetre, "Alt+R");
    QCOMPARE(fenetre->Version(), dby);
    QTRY_COMPARE(fenetre->windowTitle(), QString::fromUtf8("Lumière (") + data::NomVersion(dby) + ")");
    // DBY shows the same references, so the link count still equals Refs().size().
    QCOMPARE(fenetre->Vue()->page()->mainFrame()->findAllElements("a.ref").count(), fenetre->Refs().size());
    // A change of the user's notes leaves the grouped page alone; a change of
    // style writes it again.
    QFile::remove(env.Res() + "/" + fenetre->Page());
    bureau::UpdateWindowsNotes();
    QVERIFY(!env.Existe(fenetre->Page()));
    bureau::UpdateWindows();
    QVERIFY(env.Existe(fenetre->Page()));
    // A reference of the page opens that verse.
    QVERIFY(TraiterLien(lien::UrlDansPage("r*MAR*GEN1.3"), fenetre->Filtre()));
    QCOMPARE(fenetre->Filtre(), QByteArray("111111111"));
}

void TestFenRecherche::lienRecherche()
{
    EnvironnementRecherche env({"MAR"});
    const int version = env.versions.first();
    // The new window must take this number.
    const int n = num_fenetre;
    // A word of a concordance page: one word, option 1, range 1.
    QVERIFY(TraiterLien(lien::UrlDansPage(QString::fromUtf8("c*MAR*lumière")), "111111111"));
    const QList<FenRecherche*> fenetres = env.Ouvertes<FenRecherche>();
    QCOMPARE(fenetres.size(), 1);
    QCOMPARE(fenetres.first()->Refs(), EnvironnementRecherche::Trouves(version, QString::fromUtf8("lumière"), 1, 1));
    QCOMPARE(fenetres.first()->Option(), 1);
    QCOMPARE(fenetres.first()->Numero(), n);
    QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n) + ".xml")),
             QByteArray("<fenetre>recherche</fenetre>\n<affichage>1</affichage>\n<mot>lumi\xC3\xA8re</mot>\n"
                        "<minuscule>lumi\xC3\xA8re</minuscule>\n<version>MAR</version>\n<option>1</option>\n"
                        "<gamme>1</gamme>\n"));
    // A word the version lacks: nothing, and nothing said.
    QVERIFY(TraiterLien(lien::UrlDansPage("c*MAR*introuvable"), "111111111"));
    QCOMPARE(env.SousFenetres().size(), 1);
    QVERIFY(env.messages.isEmpty());
    // Every slot taken: the overflow message.
    RegistrePlein plein(bureau::RegistreRecherche);
    QVERIFY(TraiterLien(lien::UrlDansPage("c*MAR*berger"), "111111111"));
    QCOMPARE(env.messages, QStringList{QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !")});
}

void TestFenRecherche::impression_data()
{
    // Three rows: search displays 1 and 2, and 0 for the concordance.
    QTest::addColumn<int>("genre");   // presentation 1 or 2, or 0 for the concordance
    QTest::newRow("versets separes") << 1;
    QTest::newRow("versets regroupes") << 2;
    QTest::newRow("concordance") << 0;
}

void TestFenRecherche::impression()
{
    QFETCH(int, genre);
    EnvironnementRecherche env({"MAR"});
    // Genre 0 opens the concordance of the first version; any other genre opens a search window
    // with that display.
    FenLecture* fenetre = genre == 0 ? OuvrirFenConcordance(env.versions.first())
                                     : Ouvrir(env, QString::fromUtf8("lumière"), genre);
    QVERIFY(fenetre);
    // Waits until the view has a title, that is, until the page has loaded, before printing.
    QTRY_VERIFY(!fenetre->Vue()->title().isEmpty());
    // Ctrl+P asks the print dialog "Impression"; cancelled, nothing prints.
    QCOMPARE(TitreDialogueImpression([fenetre] { Appuyer(fenetre, "Ctrl+P"); }), QString("Impression"));
    // The page shown is what prints.
    const QByteArray pdf = ImprimerEnPdf(fenetre, env.Res() + "/page.pdf");
    QVERIFY(pdf.startsWith("%PDF-"));
    // Besides the PDF header, more than 1000 bytes are required, a floor a blank document would
    // not be expected to reach.
    QVERIFY(pdf.size() > 1000);
}

// QTEST_MAIN supplies main(), which runs every slot. The .moc include is needed because this
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFenRecherche)
#include "tst_fenrecherche.moc"
