// The widget-free side of the result windows: the notes switch and the
// page of each hit, which is always the page of the hit asked for and never
// the one shown before.

#include "search/resultats.h"

#include "index_test.h"

#include "model/catalogues.h"
#include "pages/pagessimples.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QTemporaryDir>
#include <QtTest>

class TestResultats : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void filtreNotes();
    void pageDuResultat_data();
    void pageDuResultat();
    void jamaisLaPagePrecedente();
    void pageGroupee();

private:
    QTemporaryDir racine;
    int version = 0;
};

void TestResultats::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path(), {"bibles"}));
    version = data::NumeroVersion("MAR");
    // Genesis 1: verse 2 is empty, verse 3 holds only a note; Genesis 2: a
    // verse that holds only a note, and no markup; Jude 1.
    const QByteArray genese =
        "<h2>La cr\xC3\xA9" "ation</h2>\n<p><v/><span class=\"vn\">1</span> Au commencement Dieu cr\xC3\xA9" "a les cieux.</p>\n"
        "<p><v/><v/><span class=\"note\">Une note.</span></p>\n"
        "<p><v/><span class=\"vn\">4</span> Dieu vit que la lumi\xC3\xA8re \xC3\xA9tait bonne.</p>\n";
    const QByteArray genese2 = "<v/><span class=\"note\">Une note.</span>";
    const QByteArray jude = "<p><v/><span class=\"vn\">1</span> Jude, serviteur de J\xC3\xA9sus.</p>\n";
    Ecrire(data::NomFichierVersion(version),
           ConstruireConteneur({{"lumi\xC3\xA8re", Code(1, 1, 4)}}, {{"GEN/001.html", genese}, {"GEN/002.html", genese2}, {"JUD/001.html", jude}})
               .octets);
}

void TestResultats::filtreNotes()
{
    QCOMPARE(find::FiltreNotes(find::FiltreResultats, true), QByteArray("111111111"));
    QCOMPARE(find::FiltreNotes("111111111", false), QByteArray(find::FiltreResultats));
    QCOMPARE(find::FiltreNotes("101", true), QByteArray("101"));
}

void TestResultats::pageDuResultat_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QByteArray>("titre");
    QTest::addColumn<QByteArray>("contient");
    QTest::addColumn<QByteArray>("absent");
    QTest::newRow("surligne") << "GEN1.4" << QByteArray("Gen\xC3\xA8se 1.4")
                              << QByteArray("la <font class='trouve'>lumi\xC3\xA8re</font> \xC3\xA9tait")
                              << QByteArray("commencement");
    // A verse that the module lists without text is one the version lacks,
    // and its page says so; one that holds only what the options take out
    // still gets the page of its own reference, without text.
    QTest::newRow("vide") << "GEN1.2" << QByteArray("Gen\xC3\xA8se 1.2")
                          << QByteArray("<h1>Gen\xC3\xA8se 1.2</h1>\n<p>La version \xC2\xAB Martin (1744) \xC2\xBB ne "
                                        "contient pas le verset \xC2\xAB Gen\xC3\xA8se 1.2 \xC2\xBB.</p>")
                          << QByteArray("lumi");
    QTest::newRow("note seule") << "GEN1.3" << QByteArray("Gen\xC3\xA8se 1.3") << QByteArray("<h1>Gen\xC3\xA8se 1.3</h1>")
                                << QByteArray("Une note");
    // A book the version lacks: the reference's page without text.
    QTest::newRow("livre absent") << "EXO3.14" << QByteArray("Exode 3.14") << QByteArray("<h1>Exode 3.14</h1>")
                                  << QByteArray("font");
    // One-chapter book: the chapter stays in the heading.
    QTest::newRow("un chapitre") << "JUD1.1" << QByteArray("Jude 1.1") << QByteArray("serviteur") << QByteArray("font");
}

void TestResultats::pageDuResultat()
{
    QFETCH(QString, reference);
    QFETCH(QByteArray, titre);
    QFETCH(QByteArray, contient);
    QFETCH(QByteArray, absent);
    QVERIFY(find::ComposerResultat(version, reference, 1, find::FiltreResultats, {QString::fromUtf8("lumière")},
                                   "5.html"));
    const QByteArray page = Lire(resDir + "/5.html");
    QVERIFY2(page.contains("<title>" + titre + " (" + data::NomVersionUtf8(version) + ") (recherche)</title>"),
             page.constData());
    QVERIFY2(page.contains(contient), page.constData());
    QVERIFY2(!page.contains(absent), page.constData());
}

void TestResultats::jamaisLaPagePrecedente()
{
    const QStringList mots{QString::fromUtf8("lumière")};
    QVERIFY(find::ComposerResultat(version, "GEN1.4", 1, find::FiltreResultats, mots, "6.html"));
    // A verse that holds only what the options take out gets its page with
    // its heading alone, not the previous hit's page left in the file.
    QVERIFY(data::AfficherVerset(version, 1, 2, 1, 1, find::FiltreResultats, mots, "6.html"));
    QVERIFY(!Lire(resDir + "/6.html").contains("lumi"));
    QVERIFY(find::ComposerResultat(version, "GEN2.1", 1, find::FiltreResultats, mots, "6.html"));
    QVERIFY(!Lire(resDir + "/6.html").contains("lumi"));
    QVERIFY(Lire(resDir + "/6.html").contains("<h1>Gen\xC3\xA8se 2.1</h1>"));
    // The next hit's page cannot be written (the disk is full): the file of
    // the previous hit is gone, and the window shows nothing rather than it.
    QFile::remove(resDir + "/6.html");
    QVERIFY(QFile::link("/dev/full", resDir + "/6.html"));
    QVERIFY(!find::ComposerResultat(version, "GEN1.1", 1, find::FiltreResultats, mots, "6.html"));
    QVERIFY(!QFileInfo(resDir + "/6.html").exists() && !QFileInfo(resDir + "/6.html").isSymLink());
    // The next step writes its page again.
    QVERIFY(find::ComposerResultat(version, "GEN1.1", 1, find::FiltreResultats, mots, "6.html"));
    QVERIFY(Lire(resDir + "/6.html").contains("commencement"));
}

void TestResultats::pageGroupee()
{
    const QStringList mots{QString::fromUtf8("lumière")};
    const QStringList refs{"GEN1.1", "GEN1.2", "GEN1.4", "EXO3.14", "JUD1.1"};
    QVERIFY(find::ComposerGroupes("Lumi\xC3\xA8re", version, 1, mots, refs, "7.html"));
    const QByteArray page = Lire(resDir + "/7.html");
    QVERIFY(page.contains("<title>Lumi\xC3\xA8re (" + data::NomVersionUtf8(version) + ")</title>"));
    // Every hit numbered, its text after it when the version has it.
    const QByteArray code = data::AbbreviationVersion(version).toUtf8();
    int position = 0;
    for (int k = 0; k < refs.size(); ++k) {
        const QByteArray ligne = "<p>" + QByteArray::number(k + 1) + ". <a class='ref' href='r*" + code + "*"
            + refs[k].toUtf8() + "'>";
        const int p = page.indexOf(ligne, position);
        QVERIFY2(p > position, ligne.constData());
        position = p;
    }
    QVERIFY(page.contains("<font class='trouve'>lumi\xC3\xA8re</font>"));
    const int texte = page.indexOf("commencement");
    QVERIFY(texte > page.indexOf("href='r*" + code + "*GEN1.1'"));
    QVERIFY(texte < page.indexOf("href='r*" + code + "*GEN1.2'"));
    QVERIFY(page.contains("serviteur"));
    QVERIFY(page.endsWith("</body>\n</html>"));

    QFile::remove(resDir + "/7.html");
    QVERIFY(QFile::link("/dev/full", resDir + "/7.html"));
    QVERIFY(!find::ComposerGroupes("x", version, 1, mots, refs, "7.html"));
    QVERIFY(!QFileInfo(resDir + "/7.html").isSymLink());
}

QTEST_GUILESS_MAIN(TestResultats)
#include "tst_resultats.moc"
