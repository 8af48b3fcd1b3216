// The positions of the entry windows: a commentary entry's verse stepping
// over chapters and books, and a dictionary's entry names.

#include "windows/reference/core/entrees.h"

#include "pages/pages_test.h"

#include <QtTest>

using entrees::Position;

namespace {

QString Texte(const Position& v)
{
    return QStringLiteral("%1 %2.%3").arg(v.livre).arg(v.chapitre).arg(v.verset);
}

} // namespace

class TestEntrees : public QObject
{
    Q_OBJECT
private slots:
    void lireReference_data();
    void lireReference();
    void pas_data();
    void pas();
    void nomsDictionnaire();
    void cartes();
};

void TestEntrees::lireReference_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QString>("position");
    QTest::newRow("GEN1.1") << QByteArray("GEN1.1") << "1 1.1";
    QTest::newRow("JHN3.16") << QByteArray("JHN3.16") << "51 3.16";
    // The last '.' separates the verse.
    QTest::newRow("deux points") << QByteArray("PSA119.1.176") << "19 119.176";
    // Outside the versification: 1.
    QTest::newRow("chapitre 0") << QByteArray("GEN0.3") << "1 1.3";
    QTest::newRow("chapitre trop grand") << QByteArray("GEN51.1") << "1 1.1";
    QTest::newRow("verset trop grand") << QByteArray("GEN1.32") << "1 1.1";
    QTest::newRow("livre inconnu") << QByteArray("XYZ3.4") << "0 1.1";
    QTest::newRow("sans point") << QByteArray("GEN12") << "1 12.1";
    // Fewer than three bytes: what they name, here the usual short form.
    QTest::newRow("court") << QByteArray("GE") << "1 1.1";
    QTest::newRow("vide") << QByteArray() << "0 1.1";
}

void TestEntrees::lireReference()
{
    QFETCH(QByteArray, reference);
    QFETCH(QString, position);
    QCOMPARE(Texte(entrees::LireReference(reference)), position);
}

void TestEntrees::pas_data()
{
    QTest::addColumn<QByteArray>("depart");
    QTest::addColumn<QByteArray>("precedent");
    QTest::addColumn<QByteArray>("suivant");
    QTest::newRow("dans un chapitre") << QByteArray("GEN1.5") << QByteArray("GEN1.4") << QByteArray("GEN1.6");
    // Over a chapter boundary.
    QTest::newRow("fin de chapitre") << QByteArray("GEN1.31") << QByteArray("GEN1.30") << QByteArray("GEN2.1");
    QTest::newRow("début de chapitre") << QByteArray("GEN2.1") << QByteArray("GEN1.31") << QByteArray("GEN2.2");
    // Over a book boundary, the deuterocanonical books included.
    QTest::newRow("fin de Malachie") << QByteArray("MAL3.24") << QByteArray("MAL3.23") << QByteArray("JDT1.1");
    QTest::newRow("début de l'Exode") << QByteArray("EXO1.1") << QByteArray("GEN50.26") << QByteArray("EXO1.2");
    QTest::newRow("début de Matthieu") << QByteArray("MAT1.1") << QByteArray("LJE1.72") << QByteArray("MAT1.2");
    // The ends do not move.
    QTest::newRow("premier") << QByteArray("GEN1.1") << QByteArray("GEN1.1") << QByteArray("GEN1.2");
    QTest::newRow("dernier") << QByteArray("REV22.21") << QByteArray("REV22.20") << QByteArray("REV22.21");
}

void TestEntrees::pas()
{
    QFETCH(QByteArray, depart);
    QFETCH(QByteArray, precedent);
    QFETCH(QByteArray, suivant);
    const Position v = entrees::LireReference(depart);
    QCOMPARE(entrees::Reference(v), depart);
    QCOMPARE(entrees::Reference(entrees::Precedent(v)), precedent);
    QCOMPARE(entrees::Reference(entrees::Suivant(v)), suivant);
}

void TestEntrees::nomsDictionnaire()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    // Articles lie in a one-byte folder; "index.html", a two-byte folder
    // and a name too short to hold an entry are left out.
    QVERIFY(Ecrire(data::NomFichierDictionnaire(7),
                   Conteneur({{"index.html", "<p/>"},
                              {"A/ABBA.html", "<p/>"},
                              {"\xc3\x89/\xc3\x89" "DEN.html", "<p/>"},
                              {"B/.html", "<p/>"},
                              {"L/LIGHT.html", "<p/>"}})));
    const QVector<entrees::EntreeDictionnaire> liste = entrees::EntreesDictionnaire(7);
    QCOMPARE(liste.size(), 2);
    QCOMPARE(liste.at(0).repertoire, QByteArray("A"));
    QCOMPARE(liste.at(0).entree, QByteArray("ABBA"));
    QCOMPARE(liste.at(1).entree, QByteArray("LIGHT"));
    // A dictionary that is not there has no entries.
    QVERIFY(entrees::EntreesDictionnaire(8).isEmpty());
}

void TestEntrees::cartes()
{
    // Dictionaries 2, 7 and 15 installed.
    const QVector<int> carte{0, 2, 7, 15, 0, 0};
    QCOMPARE(entrees::IndiceCarte(carte, 7), 2);
    QCOMPARE(entrees::IndiceCarte(carte, 3), 0);
    QCOMPARE(entrees::IndiceCarte(carte, 0), 0);
    QCOMPARE(entrees::ModulePrecedent(carte, 7), 1);
    QCOMPARE(entrees::ModulePrecedent(carte, 2), 0);
    QCOMPARE(entrees::ModulePrecedent(carte, 18), 3);
    QCOMPARE(entrees::ModuleSuivant(carte, 7), 3);
    QCOMPARE(entrees::ModuleSuivant(carte, 15), 0);
    QCOMPARE(entrees::ModuleSuivant(carte, 0), 1);
}

QTEST_GUILESS_MAIN(TestEntrees)
#include "tst_entrees.moc"
