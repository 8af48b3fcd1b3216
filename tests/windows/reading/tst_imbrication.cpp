// A chapter whose author buried its text under deep markup, a module
// compiled back as an author would with vmdev compile: its window shows the
// chapter, every verse's text in it, in a time a loaded machine keeps well
// under (the web engine alone took 45 s for 100,000 nested <div> and more
// than a minute for 200,000 unclosed <b>).

#include "windows/reading/environnement.h"

#include "modules/filtre.h"
#include "tools/fichiers.h"
#include "windows/reading/fenchapitre.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebView>

class TestImbrication : public QObject
{
    Q_OBJECT
private slots:
    void chapitreProfond_data();
    void chapitreProfond();
};

void TestImbrication::chapitreProfond_data()
{
    QTest::addColumn<QByteArray>("balise");
    QTest::addColumn<int>("repetitions");
    QTest::newRow("100 000 div imbriqués") << QByteArray("<div>") << 100000;
    QTest::newRow("200 000 b non fermés") << QByteArray("<b>") << 200000;
    QTest::newRow("100 000 div autofermés") << QByteArray("<div/>") << 100000;
}

void TestImbrication::chapitreProfond()
{
    QFETCH(QByteArray, balise);
    QFETCH(int, repetitions);
    Environnement env;

    // The fixture Bible's source, Genesis 1 with the markup at its head.
    const QString source = env.dossier.path() + "/source";
    const QDir fixture(QStringLiteral(FIXTURES_DIR "/modules/bible"));
    QStringList fichiers;
    outils::ListeFichiersCompilation(fixture.path(), fichiers);
    for (const QString& f : fichiers)
        QVERIFY(Ecrire(source + "/" + fixture.relativeFilePath(f), Lire(fixture.absoluteFilePath(f))));
    fichiers.clear();
    outils::ListeFichiersCompilation(source, fichiers);
    const QByteArray chapitre = Lire(source + "/GEN/001.html");
    QVERIFY(chapitre.contains("Au commencement"));
    QByteArray tete;
    tete.reserve(balise.size() * repetitions);
    for (int k = 0; k < repetitions; ++k)
        tete += balise;
    QVERIFY(Ecrire(source + "/GEN/001.html", tete + chapitre));
    QCOMPARE(outils::Compilation(1, true, data::NomFichierVersion(31), source, fichiers), 0);

    QElapsedTimer chrono;
    chrono.start();
    FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
    QVERIFY(fenetre && fenetre->Vue());
    QSignalSpy charge(fenetre->Vue(), &QWebView::loadFinished);
    QVERIFY(charge.wait(60000));
    QWebFrame* cadre = fenetre->Vue()->page()->mainFrame();
    cadre->contentsSize();
    const qint64 ms = chrono.elapsed();
    // About half a second here; a loaded machine stays well under this.
    QVERIFY2(ms < 20000, qPrintable(QString::number(ms)));

    const QString texte = cadre->toPlainText();
    for (const char* verset : {"Au commencement", "La terre était informe", "Que la lumière soit",
                               "Dieu vit que la lumière", "ce fut le premier jour"})
        QVERIFY2(texte.contains(QString::fromUtf8(verset)), verset);
    const QByteArray page = env.Lire(fenetre->Page());
    QVERIFY(data::ProfondeurImbrication(page) <= data::ImbricationMax + 3);
}

QTEST_MAIN(TestImbrication)
#include "tst_imbrication.moc"
