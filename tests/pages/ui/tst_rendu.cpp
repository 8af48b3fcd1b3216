// The composed pages of the sample modules, loaded in the web view the
// reading windows use: each loads without error and shows its title.

#include "model/catalogues.h"
#include "pages/commentaires.h"
#include "pages/feuillestyles.h"
#include "pages/listemodules.h"
#include "pages/pagesentrees.h"
#include "pages/pagesreferences.h"
#include "pages/pagessimples.h"
#include "pages/speciales.h"
#include "pages/versions.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

#include <functional>

using Composition = std::function<bool(const QString&)>;
// Registering the std::function type lets each data row carry its own page-composing function in a
// QTest column.
Q_DECLARE_METATYPE(Composition)

namespace {

// A page that keeps the script errors it meets.
class PageSurveillee : public QWebPage
{
public:
    // Filled by javaScriptConsoleMessage with every console message the page's scripts send, each
    // as "source:line: message"; pages() and outilBase64() require it to stay empty.
    QStringList erreurs;

protected:
    void javaScriptConsoleMessage(const QString& message, int ligne, const QString& source) override
    {
        erreurs << QStringLiteral("%1:%2: %3").arg(source).arg(ligne).arg(message);
    }
};

} // namespace

// initTestCase must run first: it builds the resource tree and the style sheet that every composed
// page is written into and links to.
class TestRendu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void outilBase64();

private:
    // Loads resDir/nom; false when the load fails.
    bool charger(QWebView& vue, const QString& nom);
    // Kept as a member so the temporary root, and the Resources tree built in it, lasts for every
    // test and is removed only with the object.
    QTemporaryDir racine;
    int kjv = 0, web = 0, rva = 0, sco = 0, str = 0;
};

void TestRendu::initTestCase()
{
    QVERIFY(racine.isValid());
    const QString bundle = QStringLiteral(BUNDLE_RES_DIR);
    QVERIFY(PreparerDossiers(racine.path()));
    // The bundle's module, commentary and image folders are linked into the temporary Resources
    // folder rather than copied.
    for (const char* dossier : {"bibles", "commentaires", "images"})
        QFile::link(bundle + "/" + dossier, racine.path() + "/Resources/" + dossier);
    kjv = data::NumeroVersion("KJV");
    web = data::NumeroVersion("WEB");
    rva = data::NumeroVersion("RVA");
    sco = data::NumeroCommentaire("SCO");
    str = data::NumeroCommentaire("STR");
    // The whole test case is skipped, not failed, when KJV, WEB or the SCO commentary cannot be
    // found.
    if (!data::VersionDisponible(kjv) || !data::VersionDisponible(web) || !data::CommentaireDisponible(sco))
        QSKIP("the sample modules are not in the bundle (the SWORD texts are not installed)");
    // The sheet is written once for the current theme, font and size selections; every page
    // composed later refers to it.
    QVERIFY(data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille));
}

bool TestRendu::charger(QWebView& vue, const QString& nom)
{
    // The spy is created before load() so that a loadFinished emitted quickly is not missed.
    QSignalSpy fini(&vue, &QWebView::loadFinished);
    vue.load(QUrl::fromLocalFile(resDir + "/" + nom));
    // Waits up to 20 seconds; a timeout counts as a failed load.
    if (!fini.wait(20000))
        return false;
    // loadFinished's argument is the success flag of the last load.
    return fini.last().at(0).toBool();
}

// Each row pairs a function that writes a page under a given file name with the title the web view
// must then report.
void TestRendu::pages_data()
{
    QTest::addColumn<Composition>("composer");
    QTest::addColumn<QString>("titre");

    // The numbers are captured by value into each lambda, so every row carries the module numbers
    // it composes with.
    const int k = data::NumeroVersion("KJV"), w = data::NumeroVersion("WEB"), r = data::NumeroVersion("RVA");
    const int s = data::NumeroCommentaire("SCO"), t = data::NumeroCommentaire("STR");
    using F = Composition;
    QTest::newRow("chapitre") << F([=](const QString& p) { return data::AfficherChapitre(k, 19, 119, "111111111", p); })
                              << QString("Psaumes 119 (King James Version (1769)) (chapitre)");
    QTest::newRow("verset") << F([=](const QString& p) { return data::AfficherVerset(k, 51, 3, 16, "111111111", p); })
                            << QString("Jean 3.16 (King James Version (1769)) (verset)");
    QTest::newRow("recherche")
        << F([=](const QString& p) { return data::AfficherVerset(k, 51, 3, 16, 1, "111111111", {"loved"}, p); })
        << QString("Jean 3.16 (King James Version (1769)) (recherche)");
    QTest::newRow("quatre versions")
        << F([=](const QString& p) { return data::Afficher4Versions(k, w, r, k, 1, 1, "111111111", false, p); })
        << QString("Genèse 1 (King James Version (1769)) (4 versions)");
    QTest::newRow("interlinéaire")
        << F([=](const QString& p) { return data::Afficher2Versions(w, k, 1, 1, "111111111", true, p); })
        << QString("Genèse 1 (World English Bible (2000)) (2 versions)");
    QTest::newRow("commentaire")
        << F([=](const QString& p) { return data::Afficher1Commentaire("1 commentaire", k, s, 1, 1, "111111111", false, p); })
        << QString("Genèse 1 (King James Version (1769)) (1 commentaire)");
    QTest::newRow("deux commentaires")
        << F([=](const QString& p) { return data::Afficher2Commentaires(k, s, t, 1, 1, "111111111", false, p); })
        << QString("Genèse 1 (King James Version (1769)) (2 commentaires)");
    QTest::newRow("référence")
        << F([=](const QString& p) { return data::AfficherReference(k, "JEAN3.16-18;1", "111111111", 1, p); })
        << QString("Jean 3.16-18;1 (King James Version (1769)) (référence)");
    QTest::newRow("glossaire Strong")
        << F([=](const QString& p) { return data::AfficherGlossaireCommentaire(t, "H7225", p); })
        << QString("H7225 (Lexique Strong)");
    // The histogram row builds a vector of 74 counts with only two of them non-zero.
    QTest::newRow("histogramme") << F([=](const QString& p) {
        QVector<int> comptes(74, 0);
        comptes[0] = 5;
        comptes[42] = 2;
        // The search text holds <, & and quotes; the expected title shows them as written, so the
        // page must escape them for the view to read them back unchanged.
        return data::AfficherHistogramme("<amour> & \"paix\"", k, 1, 1, 7, comptes, p);
    }) << QString("Histogramme <amour> & \"paix\" (King James Version (1769))");
    QTest::newRow("liste des modules") << F([](const QString& p) { return data::AfficherListeModules(p); })
                                       << QString("Liste des modules");
    // The second reference holds markup characters, checked the same way through the title.
    QTest::newRow("références saisies")
        << F([](const QString& p) { return data::AfficherListeReferences(p, {"JEAN3.16", "<b>'\"x"}); })
        << QString("Liste des références saisies");
}

void TestRendu::pages()
{
    QFETCH(Composition, composer);
    QFETCH(QString, titre);
    // The file name comes from the row tag, for example "chapitre.html" for the row "chapitre".
    const QString nom = QStringLiteral("%1.html").arg(QTest::currentDataTag());
    // The composer must report success; the file is then loaded from resDir.
    QVERIFY(composer(nom));
    QWebView vue;
    // The watching page replaces the view's default one before loading, so that no console message
    // from the load is lost.
    PageSurveillee* page = new PageSurveillee;
    vue.setPage(page);
    QVERIFY(charger(vue, nom));
    QCOMPARE(vue.title(), titre);
    QVERIFY2(page->erreurs.isEmpty(), qPrintable(page->erreurs.join('\n')));
    // The page shows more than its head: its body is laid out.
    QVERIFY(page->mainFrame()->contentsSize().height() > 0);
}

void TestRendu::outilBase64()
{
    // The tool page loads the chosen image, draws it and offers its HTML
    // with the image as base-64 data.
    const QString image = racine.path() + "/point & \"virgule\".png";
    // A 2×2 red image is enough to produce real PNG data; the file name holds & and quotes, which
    // must reach the title unchanged.
    QImage pixel(2, 2, QImage::Format_ARGB32);
    pixel.fill(Qt::red);
    QVERIFY(pixel.save(image));
    QVERIFY(data::AfficherBase64("base64.html", image));
    QWebView vue;
    PageSurveillee* page = new PageSurveillee;
    vue.setPage(page);
    QVERIFY(charger(vue, "base64.html"));
    QCOMPARE(vue.title(), QString("HTML – encodage d'une image en base 64 (point & \"virgule\".png)"));
    QVERIFY2(page->erreurs.isEmpty(), qPrintable(page->erreurs.join('\n')));
    // QTRY_VERIFY polls because the text area is filled by the page's script after the image has
    // loaded, possibly after loadFinished.
    QTRY_VERIFY(page->mainFrame()
                    ->evaluateJavaScript("document.textarea.base64.value")
                    .toString()
                    .startsWith("<img src=\"data:image/png;base64,"));
    // The name field holds the full path of the chosen image.
    QCOMPARE(page->mainFrame()->evaluateJavaScript("document.textarea.imgname.value").toString(), image);
}

// QTEST_MAIN creates a full application object, which the web views need.
QTEST_MAIN(TestRendu)
#include "tst_rendu.moc"
