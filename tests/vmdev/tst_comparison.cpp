// vmdev titles and vmdev copy versions, run from a copy of the driver beside
// a resources folder of its own.

#include "model/catalogues.h"
#include "model/livres.h"

#include "dossiers_test.h"
#include "modules/conteneur_test.h"
#include "vmdev_test.h"

#include <QTemporaryDir>
#include <QtTest>

class TestVmdevComparaison : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void titres();
    void copieVersions_data();
    void copieVersions();
    void refus_data();
    void refus();

private:
    QTemporaryDir racine;
    Sortie lancer(const QStringList& arguments) { return LancerVmdev(arguments, racine.path() + "/bin/vmdev"); }
};

void TestVmdevComparaison::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(CopierVmdev(racine.path()));
    // KJV: a book title and a section title ahead of Genesis 1.1, a second
    // section from 1.3 (its title with a note number and a tab); WEB holds
    // Genesis 1 without titles; LSG lacks Genesis.
    const QByteArray genese = "<v/><h1>Genèse</h1><h2>La création</h2><span class=\"vn\">1</span> Au commencement "
                              "<v/><span class=\"vn\">2</span> La terre <v/><h3>La\tlumière<span class=\"nn\">a"
                              "</span></h3><span class=\"vn\">3</span> Dieu dit <v/><span class=\"vn\">4</span> Dieu vit";
    // Both hold every chapter of their books, the others empty, so that
    // the titles are read from a whole version.
    const auto entiere = [](int version, const QByteArray& genese1) {
        Entrees entrees;
        const QVector<int> livres = data::LivresDisponibles(version);
        for (int livre = 1; livre <= data::NombreLivres; ++livre)
            for (int c = 1; livre < livres.size() && livres.at(livre) != 0 && c <= data::NombreChapitres(livre); ++c)
                entrees.append({data::NomFichierChapitre(livre, c).toUtf8(), livre == 1 && c == 1 ? genese1 : ""});
        return Conteneur(entrees, "bible");
    };
    QVERIFY(Ecrire(racine.path() + "/Resources/bibles/KJV.xml", entiere(data::NumeroVersion("KJV"), genese)));
    QVERIFY(Ecrire(racine.path() + "/Resources/bibles/WEB.xml",
                   entiere(data::NumeroVersion("WEB"), "<v/>In the beginning<v/>The earth")));
    QVERIFY(Ecrire(racine.path() + "/Resources/bibles/LSG.xml",
                   Conteneur({{"MAT/001.html", "<v/>Généalogie"}}, "bible")));
    // RVA: installed, but no container.
    QVERIFY(Ecrire(racine.path() + "/Resources/bibles/RVA.xml", "<bible>\n<files>\n<number>3"));
}

void TestVmdevComparaison::titres()
{
    const Sortie s = lancer({"titles", "KJV"});
    QCOMPARE(s.code, 0);
    QCOMPARE(s.lignes, QStringList({"GEN1.1-2\t1\tGenèse", "GEN1.1-2\t2\tLa création", "GEN1.3-49.33\t3\tLa lumière"}));
    const Sortie sans = lancer({"titles", "WEB"});
    QCOMPARE(sans.code, 0);
    QVERIFY(sans.lignes.isEmpty());
    // A version that holds one chapter of the books of its catalog line is
    // a version in progress, not a damaged one.
    const Sortie partielle = lancer({"titles", "LSG"});
    QCOMPARE(partielle.code, 0);
    QVERIFY(partielle.lignes.isEmpty());
}

void TestVmdevComparaison::copieVersions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("debut");
    QTest::addColumn<QByteArray>("fin");
    // Each version's chapter under its header, a blank line between; a
    // version that lacks the chapter keeps its place under its header,
    // with the sentence its column shows.
    QTest::newRow("deux") << QStringList{"KJV,WEB", "1", "1"}
                          << QByteArray("<<<King James Version (1769) – Genèse 1>>>\n")
                          << QByteArray("Dieu vit\n\n<<<World English Bible (2000) – Genèse 1>>>\n"
                                        "In the beginningThe earth\n");
    QTest::newRow("la seconde sans le chapitre")
        << QStringList{"KJV,LSG", "GEN", "1"} << QByteArray("<<<King James Version (1769) – Genèse 1>>>\n")
        << QByteArray("Dieu vit\n\n<<<Louis Segond (1910) – Genèse 1>>>\nLa version « Louis Segond (1910) » ne "
                      "contient pas le chapitre « Genèse 1 ».\n");
}

void TestVmdevComparaison::copieVersions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, debut);
    QFETCH(QByteArray, fin);
    const Sortie s = lancer(QStringList{"copy", "versions"} + arguments);
    QCOMPARE(s.code, 0);
    QVERIFY2(s.sortie.startsWith(debut), s.sortie.constData());
    QVERIFY2(s.sortie.endsWith(fin), s.sortie.constData());
}

void TestVmdevComparaison::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("erreur");
    QTest::newRow("titres, version inconnue") << QStringList{"titles", "ZZZ"} << 1 << "Version inconnue : ZZZ";
    QTest::newRow("titres, non installée") << QStringList{"titles", "DBY"} << 1
                                            << "Cette bible n'est pas disponible !";
    QTest::newRow("titres, usage") << QStringList{"titles"} << 2 << QString();
    // Without a title it would print nothing and succeed, as a version
    // that has none.
    QTest::newRow("titres, module illisible")
        << QStringList{"titles", "RVA"} << 1
        << QString::fromUtf8("LA BIBLE « Reina-Valera (1909) » NE PEUT PAS ÊTRE LUE : SON FICHIER EST ABSENT, VIDE "
                             "OU ENDOMMAGÉ !");
    // No version holds the chapter: nothing is copied, and the first
    // version's lack is said.
    QTest::newRow("rien à copier")
        << QStringList{"copy", "versions", "LSG,WEB", "GEN", "2"} << 1
        << QString::fromUtf8("LA BIBLE « Louis Segond (1910) » NE CONTIENT PAS LE CHAPITRE « Genèse 2 » !");
    QTest::newRow("une seule version") << QStringList{"copy", "versions", "KJV", "1", "1"} << 2 << QString();
    QTest::newRow("cinq versions") << QStringList{"copy", "versions", "KJV,KJV,KJV,KJV,KJV", "1", "1"} << 2
                                   << QString();
    QTest::newRow("livre inconnu") << QStringList{"copy", "versions", "KJV,WEB", "XYZ", "1"} << 1
                                   << "NOM DE LIVRE INCORRECT !";
}

void TestVmdevComparaison::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, erreur);
    const Sortie s = lancer(arguments);
    QCOMPARE(s.code, code);
    // The message, or its beginning when a path follows.
    if (!erreur.isEmpty())
        QVERIFY2(erreur.endsWith(": ") ? s.erreur.startsWith(erreur) : s.erreur == erreur, qPrintable(s.erreur));
}

QTEST_GUILESS_MAIN(TestVmdevComparaison)
#include "tst_comparison.moc"
