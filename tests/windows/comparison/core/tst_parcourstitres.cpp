// Stepping through a version's sections and keeping the reading place when
// the version changes.

#include "windows/comparison/core/parcourstitres.h"

#include <QtTest>

using comparaison::ParcoursTitres;

namespace {

// Five sections of one version in reading order. Positions in every test are 1-based, so position
// 3 is "MRK1.14-20".
const QStringList Marc = {"MRK1.1-8", "MRK1.9-13", "MRK1.14-20", "MRK2.1-12", "MRK16.9-20"};
// A second version cut differently. Its second section runs from chapter 1 into chapter 2, and
// nothing follows chapter 3, so places in Marc's later sections fall in its last section.
const QStringList Autre = {"MRK1.1-13", "MRK1.14-2.12", "MRK3.1-6"};

} // namespace

class TestParcoursTitres : public QObject
{
    Q_OBJECT
private slots:
    void valeurNumerique_data();
    void valeurNumerique();
    void positionInitiale_data();
    void positionInitiale();
    void pas();
    void plusProche_data();
    void plusProche();
    void changerVersion_data();
    void changerVersion();
    void referenceAffichee_data();
    void referenceAffichee();
};

void TestParcoursTitres::valeurNumerique_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<qlonglong>("place");
    // The expected values follow book × 1000000 + chapter × 1000 + verse of the range's start. For
    // example, "MRK5.1-12" gives 49·1000000 + 5·1000 + 1 = 49005001, and the end of a range never
    // counts.
    QTest::newRow("verset") << "GEN1.1" << 1001001LL;
    QTest::newRow("plage") << "MRK5.1-12" << 49005001LL;
    QTest::newRow("sur deux chapitres") << "MRK1.14-2.12" << 49001014LL;
    QTest::newRow("psaume") << "PSA119.105-112" << 19119105LL;
    // Verse 0 stays 0 in the value, so 2005000 sorts before verse 1 of the same chapter.
    QTest::newRow("verset zéro") << "EXO5.0-4.31" << 2005000LL;
    // The leading digit belongs to the book code, so "1JN3.16" still reads as chapter 3, verse 16.
    QTest::newRow("livre à chiffre") << "1JN3.16" << 70003016LL;
}

void TestParcoursTitres::valeurNumerique()
{
    QFETCH(QString, reference);
    QFETCH(qlonglong, place);
    // The cast lets QCOMPARE match the qlonglong column whatever integer type
    // ValeurNumeriqueReference returns.
    QCOMPARE(qlonglong(ParcoursTitres::ValeurNumeriqueReference(reference)), place);
}

void TestParcoursTitres::positionInitiale_data()
{
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<int>("attendu");
    // The start position is clamped into 1..count: 0 becomes 1 and 9 becomes 5 for the five Marc
    // sections. With no sections the position is 0 and the walker is not valid.
    QTest::newRow("première") << Marc << 1 << 1;
    QTest::newRow("au milieu") << Marc << 3 << 3;
    QTest::newRow("zéro") << Marc << 0 << 1;
    QTest::newRow("au-delà") << Marc << 9 << 5;
    QTest::newRow("sans titres") << QStringList() << 1 << 0;
}

void TestParcoursTitres::positionInitiale()
{
    QFETCH(QStringList, references);
    QFETCH(int, valeur);
    QFETCH(int, attendu);
    const ParcoursTitres p(references, valeur);
    QCOMPARE(p.Valeur(), attendu);
    QCOMPARE(p.Valide(), attendu > 0);
    // An invalid walker gives an empty reference; otherwise the reference is the section at the
    // 1-based position.
    QCOMPARE(p.Reference(), attendu > 0 ? references.at(attendu - 1) : QString());
}

void TestParcoursTitres::pas()
{
    ParcoursTitres p(Marc, 1);
    // Back on the first section and forward on the last change nothing.
    QCOMPARE(p.Precedente(), 1);
    QCOMPARE(p.Suivante(), 2);
    p.Aller(5);
    QCOMPARE(p.Suivante(), 5);
    QCOMPARE(p.Precedente(), 4);
    // This is still the fifth section: Suivante and Precedente returned 5 and 4 without moving,
    // and they also run on a const object, so only Aller changes the position.
    QCOMPARE(p.Reference(), QStringLiteral("MRK16.9-20"));
    const ParcoursTitres vide(QStringList(), 1);
    // With no sections both steps give 0, the same value as an invalid position.
    QCOMPARE(vide.Precedente(), 0);
    QCOMPARE(vide.Suivante(), 0);
}

void TestParcoursTitres::plusProche_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("position");
    QTest::newRow("avant la première") << "MAT28.20" << 1;
    QTest::newRow("au début de la première") << "MRK1.1" << 1;
    QTest::newRow("dans la deuxième") << "MRK1.10" << 2;
    QTest::newRow("au début de la troisième") << "MRK1.14" << 3;
    // The result is the last section whose start is at or before the place, or 1 before the first.
    // "MRK1.21" lies after 49001014 and before 49002001, so position 3 is kept even though the
    // place is past that section's end.
    QTest::newRow("entre deux") << "MRK1.21" << 3;
    QTest::newRow("dans la dernière") << "MRK16.15" << 5;
    QTest::newRow("après la dernière") << "LUK1.1" << 5;
}

void TestParcoursTitres::plusProche()
{
    QFETCH(QString, place);
    const ParcoursTitres p(Marc, 1);
    QTEST(p.ValeurPlusProche(ParcoursTitres::ValeurNumeriqueReference(place)), "position");
    // With no sections the nearest position is 1, not 0.
    QCOMPARE(ParcoursTitres(QStringList(), 1).ValeurPlusProche(1000), 1);
}

void TestParcoursTitres::changerVersion_data()
{
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QStringList>("apres");
    QTest::addColumn<int>("attendu");
    // The section holding the start of the one shown.
    QTest::newRow("1.9 dans 1.1-13") << Marc << 2 << Autre << 1;
    // "MRK2.1-12" starts at 49002001, which lies inside "MRK1.14-2.12", the second section of
    // Autre.
    QTest::newRow("2.1 dans 1.14-2.12") << Marc << 4 << Autre << 2;
    QTest::newRow("16.9 dans la dernière") << Marc << 5 << Autre << 3;
    QTest::newRow("retour") << Autre << 2 << Marc << 3;
    // A place before the first section of the new version.
    QTest::newRow("avant la première") << QStringList{"MAT1.1-17"} << 1 << Marc << 1;
    // Toward an empty list the position is still 1, as ValeurPlusProche gives, but Valide turns
    // false. From an empty list at position 0, the new position is 1.
    QTest::newRow("vers sans titres") << Marc << 3 << QStringList() << 1;
    QTest::newRow("depuis sans titres") << QStringList() << 0 << Marc << 1;
}

void TestParcoursTitres::changerVersion()
{
    QFETCH(QStringList, avant);
    QFETCH(int, valeur);
    QFETCH(QStringList, apres);
    QFETCH(int, attendu);
    ParcoursTitres p(avant, valeur);
    p.ChangerVersion(apres);
    QCOMPARE(p.Valeur(), attendu);
    // After the change the walker holds the new list as its references.
    QCOMPARE(p.References(), apres);
    QCOMPARE(p.Valide(), !apres.isEmpty());
}

void TestParcoursTitres::referenceAffichee_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QByteArray>("affichee");
    QTest::newRow("ordinary") << "MRK1.14-20" << QByteArray("MRK1.14-20");
    QTest::newRow("across chapters") << "MRK1.14-2.12" << QByteArray("MRK1.14-2.12");
    // Titles ahead of the chapter's first verse: whole chapters when the
    // section ends with one, so that the page shows them; else from verse 1.
    QTest::newRow("verse 0 to the end of the chapter") << "GEN39.0-23" << QByteArray("GEN39");
    QTest::newRow("verse 0 to the end of a later chapter") << "GEN2.0-3.24" << QByteArray("GEN2-3");
    QTest::newRow("verse 0, the whole book") << "GEN1.0-50.26" << QByteArray("GEN1-50");
    QTest::newRow("verse 0 alone") << "GEN1.0" << QByteArray("GEN1.1");
    QTest::newRow("verse 0 to the middle of the chapter") << "GEN39.0-10" << QByteArray("GEN39.1-10");
    QTest::newRow("verse 10 stays") << "PSA119.105-112" << QByteArray("PSA119.105-112");
    QTest::newRow("verse 0 of a later chapter") << "EXO20.0-21.5" << QByteArray("EXO20.1-21.5");
    QTest::newRow("book code with a digit") << "1SA3.0-21" << QByteArray("1SA3");
    // A title at once followed by the next one after the first verse: the
    // end rule puts its end in the chapter before, or in the book before.
    QTest::newRow("end in the chapter before") << "LAM2.0-1.22" << QByteArray("LAM2.1");
    QTest::newRow("end in the chapter before, digit") << "1SA25.0-24.44" << QByteArray("1SA25.1");
    QTest::newRow("end in the book before") << "EXO1.0-50.26" << QByteArray("EXO1.1");
}

void TestParcoursTitres::referenceAffichee()
{
    QFETCH(QString, reference);
    QFETCH(QByteArray, affichee);
    // A one-section list at position 1 shows that section, and the expected display form is
    // compared as bytes.
    QCOMPARE(ParcoursTitres({reference}, 1).ReferenceAffichee(), affichee);
}

QTEST_GUILESS_MAIN(TestParcoursTitres)
#include "tst_parcourstitres.moc"
