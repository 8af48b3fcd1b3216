// vmdev search and concordance, run from a copy of the driver beside a
// resources folder of its own holding a Bible compiled from a fixture.

#include "model/catalogues.h"
#include "modules/compilateur.h"

#include "vmdev_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Drives the search and concordance commands of a copy of the driver, so their results depend only
// on the two Bibles that initTestCase compiles into that copy's resources folder.
class TestVmdevSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recherche_data();
    void recherche();
    void refus_data();
    void refus();
    void concordance();

private:
    // Holds bin/vmdev and Resources/bibles for the whole class; it lives as long as the test
    // object, so every slot runs against the same compiled Bibles.
    QTemporaryDir racine;
    Sortie lancer(const QStringList& arguments);
};

// The order matters: the driver must be copied and the bibles folder made before compiling into
// it, and a failed check here stops the whole class.
void TestVmdevSearch::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(CopierVmdev(racine.path()));
    QVERIFY(QDir().mkpath(racine.path() + "/Resources/bibles"));
    const QString source = QStringLiteral(FIXTURES_DIR "/search/bible");
    QStringList fichiers;
    // One file list feeds both compilations, so CRA and JER hold the same text and differ only in
    // the boolean argument, which the JER comment ties to the word index.
    outils::ListeFichiersCompilation(source, fichiers);
    QCOMPARE(outils::Compilation(1, true, racine.path() + "/Resources/bibles/CRA.xml", source, fichiers),
             int(outils::CompilationReussie));
    // A Bible without word index.
    QCOMPARE(outils::Compilation(1, false, racine.path() + "/Resources/bibles/JER.xml", source, fichiers),
             int(outils::CompilationReussie));
}

// Runs the copy rather than the bundle's driver, so a version absent from racine's resources, such
// as KJV, is reported as unavailable.
Sortie TestVmdevSearch::lancer(const QStringList& arguments)
{
    return LancerVmdev(arguments, racine.path() + "/bin/vmdev");
}

// Each row gives the arguments after search (version, two numbers, words) and every expected
// stdout line: the hit references in order, then the count.
void TestVmdevSearch::recherche_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lignes");

    // The capitalised LUMIÈRE matches the lowercase word: seven references, the same count the
    // concordance gives for lumière.
    QTest::newRow("un mot, en capitales") << QStringList{"CRA", "1", "1", QString::fromUtf8("LUMIÈRE")}
                                          << QStringList{"GEN1.3", "GEN1.4", "GEN1.5", "MAT5.5", "MAT5.7", "JHN3.3",
                                                         "REV22.2", "7 hits"};
    QTest::newRow("tous les mots") << QStringList{"CRA", "2", "1", "buisson", "feu"}
                                   << QStringList{"EXO3.2", "1 hits"};
    QTest::newRow("phrase") << QStringList{"CRA", "5", "8", "la", QString::fromUtf8("lumière")}
                            << QStringList{"MAT5.5", "JHN3.3", "2 hits"};
    QTest::newRow("pluriel") << QStringList{"CRA", "3", "14", "cheval"} << QStringList{"REV19.1", "REV19.2", "2 hits"};
    QTest::newRow("verbe") << QStringList{"CRA", "4", "1", "pleuvoir"} << QStringList{"GEN2.5", "1 hits"};
    QTest::newRow("préfixe") << QStringList{"CRA", "1", "3", "ténè*"} << QStringList{"GEN1.2", "GEN1.4", "GEN1.5",
                                                                                    "3 hits"};
    // A search without hits still exits 0 and prints only the count line.
    QTest::newRow("rien") << QStringList{"CRA", "1", "1", "zzz"} << QStringList{"0 hits"};
    // The prefix search reads the text: it needs no index.
    QTest::newRow("préfixe sans index") << QStringList{"JER", "1", "3", "ténè*"}
                                        << QStringList{"GEN1.2", "GEN1.4", "GEN1.5", "3 hits"};
}

// Compares whole line lists, so both the set of hits and their order are checked.
void TestVmdevSearch::recherche()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lignes);
    const Sortie s = lancer(QStringList{"search"} + arguments);
    QCOMPARE(s.code, 0);
    QCOMPARE(s.lignes, lignes);
}

// Exit code 1 marks a refused request and 2 a malformed command line; the error only has to
// contain the given text.
void TestVmdevSearch::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("erreur");

    QTest::newRow("étoile seule") << QStringList{"search", "CRA", "1", "1", "*"} << 1
                                  << QString::fromUtf8("Recherche de tous les mots du texte interdite !");
    QTest::newRow("version inconnue") << QStringList{"search", "XXX", "1", "1", "dieu"} << 1
                                      << "Version inconnue : XXX";
    // KJV is a known abbreviation, but only CRA and JER were compiled into this copy's resources.
    QTest::newRow("version absente") << QStringList{"search", "KJV", "1", "1", "dieu"} << 1
                                     << "Cette bible n'est pas disponible !";
    QTest::newRow("concordance, version absente") << QStringList{"concordance", "KJV"} << 1
                                                  << "Cette bible n'est pas disponible !";
    QTest::newRow("option hors limites") << QStringList{"search", "CRA", "6", "1", "dieu"} << 2 << "usage";
    QTest::newRow("option illisible") << QStringList{"search", "CRA", "x", "1", "dieu"} << 2 << "usage";
    QTest::newRow("sans mot") << QStringList{"search", "CRA", "1", "1"} << 2 << "usage";
    // Not a search without hits: the version has no index to look its
    // words up in.
    QTest::newRow("sans index") << QStringList{"search", "JER", "1", "1", "dieu"} << 1
                                << QString::fromUtf8("n'a pas d'index des mots : elle ne peut pas être recherchée par "
                                                     "mots entiers.");
    QTest::newRow("concordance sans index")
        << QStringList{"concordance", "JER"} << 1
        << QString::fromUtf8("La version « Bible de Jérusalem (1998) » n'a pas d'index des mots : elle n'a pas de concordance.");
    QTest::newRow("concordance sans version") << QStringList{"concordance"} << 2 << "usage";
}

// Checks the code, checks that stderr contains the message (printing all of stderr when it does
// not), and checks that nothing reached stdout.
void TestVmdevSearch::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, erreur);
    const Sortie s = lancer(arguments);
    QCOMPARE(s.code, code);
    QVERIFY2(s.erreur.contains(erreur), qPrintable(s.erreur));
    QVERIFY(s.lignes.isEmpty());
}

void TestVmdevSearch::concordance()
{
    // Each concordance line is a word, a tab and its count; only three counts are checked exactly.
    const Sortie s = lancer({"concordance", "CRA"});
    QCOMPARE(s.code, 0);
    QVERIFY(s.lignes.contains(QString::fromUtf8("lumière\t7")));
    QVERIFY(s.lignes.contains("buisson\t2"));
    QVERIFY(s.lignes.contains("crees\t1"));
    // Every word once, in the order of the concordance page: a French
    // dictionary's, where the accented words stand among the others, not
    // after the last word of the alphabet.
    QStringList mots;
    for (const QString& l : s.lignes)
        mots << l.section('\t', 0, 0);
    // removeDuplicates returns how many entries it dropped, so 0 proves each word appears once.
    QCOMPARE(mots.removeDuplicates(), 0);
    QVERIFY(!mots.contains(QString::fromUtf8("création")));
    const QStringList suite = QString::fromUtf8("eaux éclairera éleva encore et être eut").split(' ');
    // Only the earlier word is checked as found: its index is then at least 0 and below the next
    // word's, so the next is found too, while a missing word's -1 fails the check.
    for (int i = 1; i < suite.size(); ++i)
        QVERIFY2(mots.indexOf(suite.at(i - 1)) >= 0 && mots.indexOf(suite.at(i - 1)) < mots.indexOf(suite.at(i)),
                 qPrintable(suite.at(i)));
}

QTEST_GUILESS_MAIN(TestVmdevSearch)
#include "tst_search.moc"
