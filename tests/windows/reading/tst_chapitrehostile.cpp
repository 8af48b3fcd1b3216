// Chapters whose author meant harm, in a module compiled back as an author
// would with vmdev compile. One buried under deep markup: its window shows
// the chapter, every verse's text in it, its page nesting no deeper than
// the display filter's limit (the web engine alone took 45 s for 100,000
// nested <div> and more than a minute for 200,000 unclosed <b>;
// bench_ui_imbrication times such pages). One that names a base address on
// a host: the links of the page still lead to the program's own link forms
// beside the page. A chapter, and a note, of 100,000 <span> side by side
// (138 s and 156 s in the web engine): their windows show the French
// sentence that stands for them, and not the spans (bench_ui_elements
// times such a page).

#include "windows/reading/environnement.h"

#include "modules/filtre.h"
#include "notes/notes.h"
#include "notes/ui/fennotehtml.h"
#include "tools/fichiers.h"
#include "windows/reading/fenchapitre.h"

#include <QSignalSpy>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

class TestChapitreHostile : public QObject
{
    Q_OBJECT
private slots:
    void chapitreProfond_data();
    void chapitreProfond();
    void adresseDeBase();
    void texteTropLourd_data();
    void texteTropLourd();
};

void TestChapitreHostile::chapitreProfond_data()
{
    QTest::addColumn<QByteArray>("balise");
    QTest::addColumn<int>("repetitions");
    QTest::newRow("100 000 div imbriqués") << QByteArray("<div>") << 100000;
    QTest::newRow("200 000 b non fermés") << QByteArray("<b>") << 200000;
    QTest::newRow("100 000 div autofermés") << QByteArray("<div/>") << 100000;
}

void TestChapitreHostile::chapitreProfond()
{
    QFETCH(QByteArray, balise);
    QFETCH(int, repetitions);
    Environnement env;
    QByteArray tete;
    tete.reserve(balise.size() * repetitions);
    for (int k = 0; k < repetitions; ++k)
        tete += balise;
    CompilerGenese(env, tete);

    FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
    QVERIFY(fenetre && fenetre->Vue());
    QSignalSpy charge(fenetre->Vue(), &QWebView::loadFinished);
    QVERIFY(charge.wait(60000));
    QWebFrame* cadre = fenetre->Vue()->page()->mainFrame();
    cadre->contentsSize();

    const QString texte = cadre->toPlainText();
    for (const char* verset : {"Au commencement", "La terre était informe", "Que la lumière soit",
                               "Dieu vit que la lumière", "ce fut le premier jour"})
        QVERIFY2(texte.contains(QString::fromUtf8(verset)), verset);
    const QByteArray page = env.Lire(fenetre->Page());
    QVERIFY(data::ProfondeurImbrication(page) <= data::ImbricationMax + 3);
}

void TestChapitreHostile::adresseDeBase()
{
    Environnement env;
    CompilerGenese(env, "<base href=\"http://127.0.0.1:9/x/\">");
    FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
    QVERIFY(fenetre && fenetre->Vue());
    QSignalSpy charge(fenetre->Vue(), &QWebView::loadFinished);
    QVERIFY(charge.wait(20000));
    QWebFrame* cadre = fenetre->Vue()->page()->mainFrame();
    // The page's links resolve against the page itself: a verse number's
    // link is the program's own link beside the page, as the link
    // dispatcher reads it.
    const QUrl page = QUrl::fromLocalFile(QDir::cleanPath(env.Res() + "/" + fenetre->Page()));
    QCOMPARE(cadre->baseUrl(), page);
    const QWebElement lien = cadre->findFirstElement("a[href^='n*']");
    QVERIFY(!lien.isNull());
    const QUrl adresse = cadre->baseUrl().resolved(QUrl(lien.attribute("href")));
    QCOMPARE(adresse.scheme(), QString("file"));
    QCOMPARE(adresse.path(), QFileInfo(page.path()).path() + "/n*31*1*1*1");
    QVERIFY(!Lire(env.Res() + "/" + fenetre->Page()).contains("127.0.0.1"));
}

void TestChapitreHostile::texteTropLourd_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("chapitre") << "chapitre";
    QTest::newRow("note") << "note";
}

void TestChapitreHostile::texteTropLourd()
{
    QFETCH(QString, texte);
    Environnement env;
    const QByteArray spans = QByteArray("<span>m</span> ").repeated(100000);
    FenLecture* fenetre = nullptr;
    if (texte == "chapitre") {
        CompilerGenese(env, spans);
        fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
    } else {
        QVERIFY(note::EcrireNote(1, 1, 3, QString::fromUtf8(spans)));
        fenetre = OuvrirFenNoteHTML(1, 1, 3);
    }
    QVERIFY(fenetre && fenetre->Vue());
    const QString phrase = QString::fromUtf8(data::TexteTropLourd);
    QWebFrame* cadre = fenetre->Vue()->page()->mainFrame();
    QTRY_VERIFY_WITH_TIMEOUT(cadre->toPlainText().contains(phrase), 30000);
    cadre->contentsSize();
    QVERIFY(!env.Lire(fenetre->Page()).contains("<span>m</span>"));
}

QTEST_MAIN(TestChapitreHostile)
#include "tst_chapitrehostile.moc"
