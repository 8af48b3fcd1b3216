// The concordance dialog and window: the words of a version's index, a
// click on one that opens its hits, a version without index, and the
// window's record at the end of the program and back.

#include "search/ui/recherche_test.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "search/ui/dialconcordance.h"
#include "search/ui/fenconcordance.h"
#include "pages/squelette.h"
#include "search/ui/fenrecherche.h"
#include "windows/reading/ligne.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolBar>

namespace {

// Clicks the link of the element, as the user would.
void Cliquer(QWebView* vue, QWebElement lien)
{
    vue->resize(800, 600);
    vue->page()->setViewportSize(vue->size());
    lien.evaluateJavaScript("this.scrollIntoView(true)");
    const QPoint point = lien.geometry().center() - vue->page()->mainFrame()->scrollPosition();
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace

class TestFenConcordance : public QObject
{
    Q_OBJECT
private slots:
    void dialogue();
    void dialogueSansVersionCourante();
    void aucuneVersion();
    void dialogueDepassement();
    void fenetreEtClic();
    void sansIndex();
    void ligneDitPourquoi_data();
    void ligneDitPourquoi();
    void allerRetour();
};

void TestFenConcordance::dialogue()
{
    EnvironnementRecherche env({"MAR", "DBY"});
    const int mar = data::NumeroVersion("MAR"), dby = data::NumeroVersion("DBY");
    selections.selectedVersion = mar;
    auto* d = new DialConcordance(nullptr);
    d->show();
    QPointer<DialConcordance> garde(d);
    QCOMPARE(d->windowTitle(), QString("Concordance de la Bible"));
    QCOMPARE(d->ComboVersion()->count(), 2);
    QCOMPARE(d->ComboVersion()->currentData().toInt(), mar);
    d->ComboVersion()->setCurrentIndex(d->ComboVersion()->findData(dby));
    const int n = num_fenetre;
    d->BoutonAfficher()->click();
    // The window of the version chosen; the current version stays.
    const QList<FenConcordance*> fenetres = env.Ouvertes<FenConcordance>();
    QCOMPARE(fenetres.size(), 1);
    QCOMPARE(fenetres.first()->VersionConcordance(), dby);
    QCOMPARE(fenetres.first()->Numero(), n);
    QCOMPARE(num_fenetre, n + 1);
    QCOMPARE(fen_concordance[0].data(), fenetres.first());
    QCOMPARE(selections.selectedVersion, mar);
    QVERIFY(!garde || !garde->isVisible());
    // Its record from its opening on, so that a run killed keeps it.
    QVERIFY(env.Lire(QString::number(n) + ".xml").startsWith("<fenetre>concordance</fenetre>\n<version>DBY</version>\n"));
}

void TestFenConcordance::dialogueSansVersionCourante()
{
    EnvironnementRecherche env({"MAR", "DBY"});
    selections.selectedVersion = data::NumeroVersion("KJV");
    DialConcordance d(nullptr);
    QCOMPARE(d.ComboVersion()->currentIndex(), 0);
}

void TestFenConcordance::aucuneVersion()
{
    // No version installed: nothing to show.
    EnvironnementRecherche vide({});
    DialConcordance aucune(nullptr);
    QCOMPARE(aucune.ComboVersion()->count(), 0);
    QVERIFY(!aucune.BoutonAfficher()->isEnabled());
}

void TestFenConcordance::dialogueDepassement()
{
    EnvironnementRecherche env({"MAR"});
    RegistrePlein plein(bureau::RegistreConcordance);
    auto* d = new DialConcordance(nullptr);
    d->show();
    QPointer<DialConcordance> garde(d);
    const int n = num_fenetre;
    d->BoutonAfficher()->click();
    QCOMPARE(env.messages, QStringList{QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !")});
    QVERIFY(env.SousFenetres().isEmpty());
    QCOMPARE(num_fenetre, n);
    QVERIFY(!garde || !garde->isVisible());
}

void TestFenConcordance::fenetreEtClic()
{
    EnvironnementRecherche env({"MAR"});
    const int version = env.versions.first();
    FenConcordance* fenetre = OuvrirFenConcordance(version);
    QVERIFY(fenetre);
    // Print alone in the tool bar.
    QCOMPARE(fenetre->BarreOutils()->actions().size(), 1);
    QCOMPARE(fenetre->windowTitle(), QString::fromUtf8("fenêtre concordance"));
    QTRY_COMPARE(fenetre->windowTitle(), QString::fromUtf8("Concordance de « ") + data::NomVersion(version) + " »");
    const QWebElementCollection mots = fenetre->Vue()->page()->mainFrame()->findAllElements("blockquote a");
    QVERIFY(mots.count() > 300);

    // A click on an accented word opens its hits, one verse at a time.
    QWebElement lumiere;
    for (const QWebElement& e : mots)
        if (e.toPlainText() == QString::fromUtf8("lumière"))
            lumiere = e;
    QVERIFY(!lumiere.isNull());
    const int n = num_fenetre;
    Cliquer(fenetre->Vue(), lumiere);
    QTRY_COMPARE(env.Ouvertes<FenRecherche>().size(), 1);
    FenRecherche* resultats = env.Ouvertes<FenRecherche>().first();
    QCOMPARE(resultats->Numero(), n);
    QCOMPARE(resultats->Version(), version);
    QCOMPARE(resultats->Option(), 1);
    QCOMPARE(resultats->Refs(), EnvironnementRecherche::Trouves(version, QString::fromUtf8("lumière"), 1, 1));
    QVERIFY(env.Lire(QString::number(n) + ".xml").contains("<mot>lumi\xC3\xA8re</mot>"));

    // A change of style writes the page again.
    QFile::remove(env.Res() + "/" + fenetre->Page());
    bureau::UpdateWindows();
    QVERIFY(env.Existe(fenetre->Page()));
}

// The body's background of the page a window shows, as the web view lays
// it out: the theme's image ("beige.gif") and colour.
QString Fond(QWebView* vue)
{
    const QWebElement corps = vue->page()->mainFrame()->findFirstElement("body");
    return corps.styleProperty("background-image", QWebElement::ComputedStyle) + ' '
        + corps.styleProperty("background-color", QWebElement::ComputedStyle);
}

void TestFenConcordance::sansIndex()
{
    EnvironnementRecherche env({});
    // A Bible compiled without its word index.
    const int version = data::NumeroVersion("MAR");
    QStringList fichiers;
    outils::ListeFichiersCompilation(BibleRecherche, fichiers);
    QCOMPARE(outils::Compilation(1, false, data::NomFichierVersion(version), BibleRecherche, fichiers), 0);
    // A page of that number left from before is not shown.
    QVERIFY(Ecrire(env.Res() + "/" + QString::number(num_fenetre) + ".html",
                   "<html><head><title>ancienne</title></head><body>ancienne</body></html>"));
    FenConcordance* fenetre = OuvrirFenConcordance(version);
    QVERIFY(fenetre);
    // Its page says why there are no words, under the concordance's title,
    // which names the window in the main window's list, in the theme's
    // colours.
    const QString titre = QString::fromUtf8("Concordance de « ") + data::NomVersion(version) + " »";
    QTRY_COMPARE(fenetre->windowTitle(), titre);
    QCOMPARE(env.principale->ListeFenetres()->count(), 1);
    QCOMPARE(env.principale->ListeFenetres()->itemText(0), titre);
    const QString texte = Texte(fenetre->Vue());
    QVERIFY(!texte.contains("ancienne"));
    QVERIFY2(texte.contains(QString::fromUtf8("n'a pas d'index des mots : cette fenêtre ne peut pas en montrer la "
                                              "concordance.")),
             qPrintable(texte));
    QVERIFY(env.Lire(fenetre->Page()).contains(data::LinkStyle()));
    QTRY_VERIFY2(Fond(fenetre->Vue()).contains("beige.gif"), qPrintable(Fond(fenetre->Vue())));
    QVERIFY(env.messages.isEmpty());
}

// A window without its concordance says on its line why, which is no
// failed write when the version could not give its words.
void TestFenConcordance::ligneDitPourquoi_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("sans index") << "sans index" << QString::fromUtf8("n'a pas d'index des mots : ");
    QTest::newRow("zéros") << QString::fromUtf8("zéros") << QString::fromUtf8(") est endommagé : ");
    QTest::newRow("mots abîmés") << QString::fromUtf8("mots abîmés") << QString::fromUtf8(") est endommagé : ");
}

void TestFenConcordance::ligneDitPourquoi()
{
    QFETCH(QString, sorte);
    QFETCH(QString, attendu);
    EnvironnementRecherche env({"MAR"});
    const int version = env.versions.first();
    const QString chemin = data::NomFichierVersion(version);
    QByteArray octets;
    {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        octets = f.readAll();
    }
    if (sorte == "sans index") {
        QStringList fichiers;
        outils::ListeFichiersCompilation(BibleRecherche, fichiers);
        QCOMPARE(outils::Compilation(1, false, chemin, BibleRecherche, fichiers), 0);
    } else if (sorte == QString::fromUtf8("zéros")) {
        QVERIFY(Ecrire(chemin, QByteArray(octets.size(), '\0')));
    } else {
        // The word list written over in its first line: named where it
        // should be, but no longer whole.
        const int mots = octets.lastIndexOf("<words>\n<nb>");
        const int milieu = octets.indexOf("</n><r>", mots);
        QVERIFY(mots >= 0 && milieu >= 0);
        octets.replace(milieu, 7, "#######");
        QVERIFY(Ecrire(chemin, octets));
    }
    FenConcordance* fenetre = OuvrirFenConcordance(version);
    QVERIFY(fenetre);
    QTRY_VERIFY2(fenetre->Ligne()->Texte().contains(attendu), qPrintable(fenetre->Ligne()->Texte()));
    QVERIFY(fenetre->Ligne()->Texte().endsWith("cette fenêtre ne peut pas en montrer la concordance.")
            || fenetre->Ligne()->Texte().endsWith("cette fenêtre ne peut pas en montrer le texte."));
    QVERIFY(!fenetre->Ligne()->Texte().contains("n'a pas pu être écrite"));
    // Its page says the same, under the concordance's title.
    QTRY_COMPARE(fenetre->windowTitle(), QString::fromUtf8("Concordance de « ") + data::NomVersion(version) + " »");
    QVERIFY(Texte(fenetre->Vue()).contains(fenetre->Ligne()->Texte()));
    // A change of style says it again, as true.
    bureau::UpdateWindows();
    QTest::qWait(100);
    QVERIFY(fenetre->Ligne()->Texte().contains(attendu));
    QVERIFY(env.messages.isEmpty());
}

void TestFenConcordance::allerRetour()
{
    EnvironnementRecherche env({"MAR"});
    FenConcordance* fenetre = OuvrirFenConcordance(env.versions.first());
    QVERIFY(fenetre);
    SousFenetre(fenetre)->setGeometry(12, 34, 560, 420);
    const int n = fenetre->Numero();
    closeWindows = true;
    SousFenetre(fenetre)->close();
    QVERIFY(!env.Existe(QString::number(n) + ".html"));
    const QByteArray enregistrement = env.Lire(QString::number(n) + ".xml");
    QCOMPARE(enregistrement,
             "<fenetre>concordance</fenetre>\n<version>MAR</version>\n" + bureau::LignesGeometrie(QRect(12, 34, 560, 420)));

    closeWindows = false;
    bureau::InitialiserFenetres();
    bureau::AfficherFichier(enregistrement);
    FenConcordance* nouvelle = env.Ouvertes<FenConcordance>().last();
    QVERIFY(nouvelle != fenetre);
    QCOMPARE(nouvelle->VersionConcordance(), env.versions.first());
    QCOMPARE(SousFenetre(nouvelle)->geometry(), QRect(12, 34, 560, 420));
    QVERIFY(env.Existe(nouvelle->Page()));
    // A normal close leaves neither page nor record.
    QPointer<FenConcordance> garde(nouvelle);
    SousFenetre(nouvelle)->close();
    Detruire();
    QVERIFY(!garde);
    QVERIFY(!env.Existe(QString::number(n + 1) + ".html"));
    QVERIFY(!env.Existe(QString::number(n + 1) + ".xml"));
}

QTEST_MAIN(TestFenConcordance)
#include "tst_fenconcordance.moc"
