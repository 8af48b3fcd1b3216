// The reading plan and promise windows: their tool bars, the main window's
// commands that open them, the plan's day stepping, the copies, the "Notes"
// box, the records they write and the reopening from those records.

#include "windows/reading/environnement.h"
#include "sousfenetres_test.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "library/plan.h"
#include "library/promesses.h"
#include "library/ui/fenbibleunan.h"
#include "library/ui/fenpromesse.h"
#include "runtime/horloge.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QToolBar>
#include <QToolButton>
#include <QWebView>
#include <QWidgetAction>

namespace {

// Returns the MDI subwindow that holds the window, or null when its parent is not one; the tests
// close and resize this subwindow, not the window itself.
QMdiSubWindow* SousFenetre(QWidget* fenetre)
{
    return qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
}

// Reads the page file the window last wrote. Page() is relative to resDir, so the contents are
// checked on disk and not in the web view.
QByteArray PageDe(const FenLecture* f)
{
    return Lire(resDir + "/" + f->Page());
}

// The tool bar's controls, left to right: a combo, a box or the shortcut of
// a button.
QStringList Barre(FenLecture* f)
{
    // Goes through the tool bar's actions in display order. An action whose widget is none of the
    // three kinds adds nothing. A button without a shortcut property gives "bouton " with an empty
    // sequence, as the expected lists show.
    QStringList controles;
    for (QAction* a : f->BarreOutils()->actions()) {
        QWidget* w = f->BarreOutils()->widgetForAction(a);
        if (qobject_cast<QComboBox*>(w))
            controles << "combo";
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            controles << c->text();
        else if (auto* b = qobject_cast<QToolButton*>(w))
            controles << "bouton " + b->property(FenLecture::ProprieteRaccourci).value<QKeySequence>().toString();
    }
    return controles;
}

// Builds the four geometry lines in the order the records write them, each ending on a newline, so
// records compare byte for byte. For example, QRect(10, 20, 500, 300) gives
// "<x>10</x>\n<y>20</y>\n<width>500</width>\n<height>300</height>\n".
QByteArray Geometrie(const QRect& r)
{
    return "<x>" + QByteArray::number(r.x()) + "</x>\n<y>" + QByteArray::number(r.y()) + "</y>\n<width>"
        + QByteArray::number(r.width()) + "</width>\n<height>" + QByteArray::number(r.height()) + "</height>\n";
}

// The record a window writes while a desktop is saved.
QByteArray EnregistrementBureau(FenLecture* f)
{
    QBuffer bureau;
    bureau.open(QIODevice::WriteOnly);
    // With file_desktop pointing at the buffer, the window that closes writes its desktop record
    // into it.
    file_desktop = &bureau;
    SousFenetre(f)->close();
    // Reset before the buffer goes out of scope, so no later close writes into a dead device. The
    // window stays visible after this close, so the helper can be called again on it.
    file_desktop = nullptr;
    return bureau.data();
}

} // namespace

class TestFenLectures : public QObject
{
    Q_OBJECT

private slots:
    // Fixing today to 1 January 2026 makes the dated page titles predictable.
    void init() { outils::FixerAujourdhui(QDate(2026, 1, 1)); }
    // Restores the real date with a null QDate and clears the two globals, so a test that fails
    // midway does not leak them into the next.
    void cleanup()
    {
        closeWindows = false;
        file_desktop = nullptr;
        outils::FixerAujourdhui(QDate());
    }

    void planDepuisLeMenu()
    {
        Environnement env({31, 24});
        QAction* commande = env.principale->Actions("Bible1An").first();
        QVERIFY(commande->isEnabled());
        QCOMPARE(commande->shortcut(), QKeySequence("Ctrl+Shift+U"));
        commande->trigger();
        const QList<FenBibleUnAn*> fenetres = SousFenetresDe<FenBibleUnAn>();
        QCOMPARE(fenetres.size(), 1);
        FenBibleUnAn* f = fenetres.first();
        QCOMPARE(f->Version(), 31);
        QCOMPARE(f->Notes(), 1);
        QCOMPARE(f->Filtre(), QByteArray("111111111"));
        // Expected order: the version combo, the "Notes" box, a button without a shortcut, then
        // the buttons for Alt+M, Alt+P and Ctrl+P.
        QCOMPARE(Barre(f), QStringList({"combo", "Notes", "bouton ", "bouton Alt+M", "bouton Alt+P", "bouton Ctrl+P"}));
        QVERIFY(f->CaseNotes()->isChecked());
        QVERIFY(PageDe(f).contains("<title>La Bible en un an (Jeudi 1 janvier 2026)</title>"));
        QVERIFY(PageDe(f).contains("<h1>Genèse 1–2</h1>"));
        // The window starts with the plain title. The dated one arrives only once the page has
        // loaded, hence the retrying compare below.
        QCOMPARE(f->windowTitle(), QString("La Bible en un an"));
        // The page's title becomes the window's.
        QTRY_COMPARE(f->windowTitle(), QString("La Bible en un an (Jeudi 1 janvier 2026)"));
    }

    // Back three times shows three days ago, forward comes back one day at a
    // time, across the year's end; the copy holds the day shown.
    void joursEtCopie()
    {
        Environnement env({31});
        FenBibleUnAn* f = OuvrirFenBibleUnAn(31, 1);
        QVERIFY(f);
        // From 1 January 2026, three steps back give an offset of -3, which is Monday 29 December
        // 2025. One step forward gives -2, which is 30 December.
        for (int k = 0; k < 3; ++k)
            f->Back();
        QCOMPARE(f->Decalage(), qint64(-3));
        QVERIFY(PageDe(f).contains("(Lundi 29 décembre 2025)"));
        f->Forward();
        QVERIFY(PageDe(f).contains("(Mardi 30 décembre 2025)"));

        // Clearing first makes the prefix check depend on this Copier and not on leftover
        // clipboard text.
        QGuiApplication::clipboard()->clear();
        f->Copier();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(
            QString::fromUtf8("<<<La Bible en un an>>>\n<Mardi 30 décembre 2025>\n<<<King James Version (1769)>>>\n\n"
                              "<<<2 Chroniques 33.14–34.33>>>")));
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("RÉFÉRENCES COPIÉES DANS LE PRESSE-PAPIERS !")});
    }

    // Unticking "Notes" records 0 and takes the notes options off; ticking
    // it again records 2. A desktop save writes seven lines; the day is not
    // kept.
    void planNotesEtEnregistrement()
    {
        Environnement env({31});
        FenBibleUnAn* f = OuvrirFenBibleUnAn(31, 1);
        QVERIFY(f);
        f->Back();
        SousFenetre(f)->setGeometry(10, 20, 500, 300);
        f->CaseNotes()->setChecked(false);
        // Unticking turns the fourth and fifth characters of the filter from 1 to 0: "111111111"
        // becomes "111001111".
        QCOMPARE(f->Filtre(), QByteArray("111001111"));
        const QByteArray sans = EnregistrementBureau(f);
        QCOMPARE(sans, "<fenetre>bibleunan</fenetre>\n<version>KJV</version>\n<notes>0</notes>\n"
                           + Geometrie(QRect(10, 20, 500, 300)));
        // Seven lines: fenetre, version and notes, then the four geometry lines. No line carries
        // the day shown.
        QCOMPARE(sans.count('\n'), 7);
        // Ticking again records 2, whereas the window was opened with 1.
        f->CaseNotes()->setChecked(true);
        QVERIFY(EnregistrementBureau(f).contains("<notes>2</notes>\n"));
        QVERIFY(f->isVisible());
    }

    // At the end of the program the window writes its record; the record
    // reopens the plan with its version, notes and geometry, on today.
    void planAllerRetour()
    {
        Environnement env({31, 24});
        FenBibleUnAn* f = OuvrirFenBibleUnAn(24, 1);
        QVERIFY(f);
        f->Forward();
        f->CaseNotes()->setChecked(false);
        SousFenetre(f)->setGeometry(30, 40, 600, 400);
        const int n = f->Numero();
        // With closeWindows set, the close counts as an end-of-program close. The window then
        // writes its record to "<n>.xml", where n is its number. The flag is reset right after so
        // later closes are ordinary.
        closeWindows = true;
        SousFenetre(f)->close();
        closeWindows = false;
        const QByteArray enregistrement = env.Lire(QString::number(n) + ".xml");
        QCOMPARE(enregistrement, "<fenetre>bibleunan</fenetre>\n<version>WEB</version>\n<notes>0</notes>\n"
                                     + Geometrie(QRect(30, 40, 600, 400)));

        // Moving today to 1 March 2026 before reopening shows the record keeps no day. The plan
        // reopens at offset 0 on the new date, even though Forward had been pressed.
        outils::FixerAujourdhui(QDate(2026, 3, 1));
        bureau::AfficherFichier(enregistrement);
        const QList<FenBibleUnAn*> fenetres = SousFenetresDe<FenBibleUnAn>();
        FenBibleUnAn* r = fenetres.last();
        QVERIFY(r != f);
        QCOMPARE(r->Version(), 24);
        QCOMPARE(r->Notes(), 0);
        QVERIFY(!r->CaseNotes()->isChecked());
        QCOMPARE(r->Filtre(), QByteArray("111001111"));
        QCOMPARE(r->Decalage(), qint64(0));
        QVERIFY(PageDe(r).contains("(Dimanche 1 mars 2026)"));
        QCOMPARE(SousFenetre(r)->geometry(), QRect(30, 40, 600, 400));
    }

    // A record without its tags: the default version, the notes on.
    void planEnregistrementVide()
    {
        Environnement env({31});
        bureau::AfficherFichier("<fenetre>bibleunan</fenetre>\n");
        const QList<FenBibleUnAn*> fenetres = SousFenetresDe<FenBibleUnAn>();
        QCOMPARE(fenetres.size(), 1);
        QCOMPARE(fenetres.first()->Version(), 60);
        QCOMPARE(fenetres.first()->Notes(), 1);
        // Without geometry tags the subwindow gets this default rectangle.
        QCOMPARE(SousFenetre(fenetres.first())->geometry(), QRect(1, 1, 800, 644));
    }

    void promesseDepuisLeMenu()
    {
        Environnement env({31});
        QAction* commande = env.principale->Actions("Promesse").first();
        QVERIFY(commande->isEnabled());
        QCOMPARE(commande->shortcut(), QKeySequence("Ctrl+Shift+B"));
        commande->trigger();
        const QList<FenPromesse*> fenetres = SousFenetresDe<FenPromesse>();
        QCOMPARE(fenetres.size(), 1);
        FenPromesse* f = fenetres.first();
        // The promise is drawn, so only its range and its matching reference are checked.
        QVERIFY(f->Numero() >= 1 && f->Numero() <= data::NombrePromesses);
        QCOMPARE(f->Reference(), data::ReferencePromesse(f->Numero()));
        QCOMPARE(Barre(f), QStringList({"combo", "Notes", "bouton ", "bouton Ctrl+P"}));
        QCOMPARE(f->windowTitle(), QString::fromUtf8("fenêtre promesse"));
        QVERIFY(PageDe(f).contains(data::TitrePromesse(f->Numero())));
        // The window title takes the page's title only after the page loads, so the compare
        // retries.
        QTRY_VERIFY(f->windowTitle().endsWith(" (King James Version (1769)) (promesse)"));
    }

    // The version and the notes change the page, never the promise; the copy
    // is the promise shown in the window's version.
    void promesseGardee()
    {
        Environnement env({31, 24});
        FenPromesse* f = OuvrirFenPromesse(31, 93, 1);
        QVERIFY(f);
        QVERIFY(PageDe(f).contains("<title>Jude 1.24 (King James Version (1769)) (promesse)</title>"));
        // findData selects the combo entry by its version number, not by its position.
        f->ComboVersion()->setCurrentIndex(f->ComboVersion()->findData(24));
        QCOMPARE(f->Version(), 24);
        QCOMPARE(f->Numero(), qint64(93));
        QVERIFY(PageDe(f).contains("<title>Jude 1.24 (World English Bible (2000)) (promesse)</title>"));
        f->CaseNotes()->setChecked(false);
        QCOMPARE(f->Numero(), qint64(93));
        QCOMPARE(f->Filtre(), QByteArray("111001111"));

        QGuiApplication::clipboard()->clear();
        f->Copier();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(
            QString::fromUtf8("<<<World English Bible (2000)>>>\n\n<Dieu vous gardera>\n\n<<<Jude 1.24>>>")));
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("PROMESSE COPIÉE DANS LE PRESSE-PAPIERS !")});
    }

    // The record holds the version by its number, the promise and the notes;
    // eight lines in a desktop; it reopens the same promise.
    void promesseAllerRetour()
    {
        Environnement env({31, 60});
        FenPromesse* f = OuvrirFenPromesse(60, 822, 1);
        QVERIFY(f);
        SousFenetre(f)->setGeometry(5, 6, 700, 500);
        // Unticking then ticking again is what makes the record say 2; a freshly opened window has
        // 1.
        f->CaseNotes()->setChecked(false);
        f->CaseNotes()->setChecked(true);
        const QByteArray bureau = EnregistrementBureau(f);
        QCOMPARE(bureau, "<fenetre>promesse</fenetre>\n<version>60</version>\n<r>822</r>\n<notes>2</notes>\n"
                             + Geometrie(QRect(5, 6, 700, 500)));
        // Eight lines: fenetre, version, r and notes, then the four geometry lines.
        QCOMPARE(bureau.count('\n'), 8);

        bureau::AfficherFichier(bureau);
        FenPromesse* r = SousFenetresDe<FenPromesse>().last();
        QVERIFY(r != f);
        QCOMPARE(r->Numero(), qint64(822));
        QCOMPARE(r->Version(), 60);
        QCOMPARE(r->Notes(), 2);
        QCOMPARE(SousFenetre(r)->geometry(), QRect(5, 6, 700, 500));
        // Only the title's start is checked; the rest of the title names the version.
        QVERIFY(PageDe(r).contains("<title>2 Pierre 2.3,4,10 "));
    }

    // A record without a promise, or with a number that names none, draws a
    // new one; a version number outside the catalog is the default version.
    void promesseEnregistrementsAbimes_data()
    {
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::addColumn<int>("version");
        // Rows: no r, an r that names no promise, a negative r without a version, and a version
        // outside the catalogue. Each still yields one window with a drawn promise; the last row
        // gets the default version 60.
        QTest::newRow("sans r") << QByteArray("<fenetre>promesse</fenetre>\n<version>31</version>\n") << 31;
        QTest::newRow("r 868") << QByteArray("<fenetre>promesse</fenetre>\n<version>31</version>\n<r>868</r>\n") << 31;
        QTest::newRow("r négatif") << QByteArray("<fenetre>promesse</fenetre>\n<r>-4</r>\n") << 60;
        QTest::newRow("version 999") << QByteArray("<fenetre>promesse</fenetre>\n<version>999</version>\n<r>2</r>\n")
                                     << 60;
    }
    void promesseEnregistrementsAbimes()
    {
        QFETCH(QByteArray, enregistrement);
        QFETCH(int, version);
        Environnement env({31});
        bureau::AfficherFichier(enregistrement);
        const QList<FenPromesse*> fenetres = SousFenetresDe<FenPromesse>();
        QCOMPARE(fenetres.size(), 1);
        QVERIFY(fenetres.first()->Numero() >= 1 && fenetres.first()->Numero() <= data::NombrePromesses);
        QCOMPARE(fenetres.first()->Version(), version);
        // A damaged record is handled silently, with no message.
        QVERIFY(env.messages.isEmpty());
    }

    void registresPleins()
    {
        Environnement env({31});
        // Every slot of both registers is filled, so neither command finds a free slot. Each
        // command then shows the overflow message and opens nothing.
        for (bureau::Registre registre : {bureau::RegistreBibleUnAn, bureau::RegistrePromesse})
            for (int i = 0; i < bureau::NombreEmplacements; ++i)
                bureau::Descripteur(registre).fenetres[i] = env.principale.get();
        env.principale->Actions("Bible1An").first()->trigger();
        env.principale->Actions("Promesse").first()->trigger();
        QCOMPARE(env.SousFenetres().size(), 0);
        const QString plein = QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !");
        QCOMPARE(env.messages, QStringList({plein, plein}));
        // The slots are emptied again because they point at the main window, which the environment
        // destroys when it ends.
        for (bureau::Registre registre : {bureau::RegistreBibleUnAn, bureau::RegistrePromesse})
            for (int i = 0; i < bureau::NombreEmplacements; ++i)
                bureau::Descripteur(registre).fenetres[i] = nullptr;
    }
};

QTEST_MAIN(TestFenLectures)
#include "tst_fenlectures.moc"
