// The copy of one chapter in every version of a comparison window: one
// piece per version in its place, and nothing at all when no version's
// chapter could be read.

#include "windows/comparison/core/copieversions.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "pages/copie.h"
#include "pages/pages_test.h"

#include <QtTest>

namespace {

constexpr int RVA = 58;

QByteArray Piece(int version, int livre, int chapitre)
{
    return data::FiltrerTexte(data::EnteteChapitre(version, livre, chapitre),
                              data::LireChapitre(data::NomFichierVersion(version), livre, chapitre));
}

} // namespace

class TestCopieVersions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pieces_data();
    void pieces();
    void rienALire();

private:
    Ressources ressources;
};

void TestCopieVersions::initTestCase()
{
    QVERIFY(ressources.installer());
    QCOMPARE(data::NumeroVersion("RVA"), RVA);
    // KJV and LSG hold Genesis 1, WEB holds only Matthew; RVA is not
    // installed.
    QVERIFY(Ressources::bible(KJV, {{1, 1, Chapitre(1, 3)}}));
    QVERIFY(Ressources::bible(LSG, {{1, 1, Chapitre(1, 2, "<h2>La création</h2>")}}));
    QVERIFY(Ressources::bible(WEB, {{40, 1, Chapitre(1, 25)}}));
}

void TestCopieVersions::pieces_data()
{
    QTest::addColumn<QVector<int>>("versions");
    QTest::addColumn<QByteArray>("attendu");
    const QByteArray kjv = Piece(KJV, 1, 1), lsg = Piece(LSG, 1, 1);
    QVERIFY(kjv.startsWith("<<<King James Version (1769) – Genèse 1>>>\n"));
    QVERIFY(kjv.contains("T1.3"));
    QTest::newRow("deux") << QVector<int>{KJV, LSG} << kjv + "\n\n" + lsg;
    QTest::newRow("la même deux fois") << QVector<int>{KJV, KJV} << kjv + "\n\n" + kjv;
    // A version whose module lacks the chapter keeps its place under its
    // header, saying so; one that is not installed keeps it empty.
    const QByteArray web = "<<<World English Bible (2000) – Genèse 1>>>\nLa version « World English Bible (2000) » ne "
                           "contient pas le chapitre « Genèse 1 ».";
    QTest::newRow("la seconde sans le livre") << QVector<int>{KJV, WEB} << kjv + "\n\n" + web;
    QTest::newRow("la première sans le livre") << QVector<int>{WEB, LSG} << web + "\n\n" + lsg;
    QTest::newRow("quatre, une absente") << QVector<int>{KJV, RVA, LSG, KJV}
                                         << kjv + "\n\n\n\n" + lsg + "\n\n" + kjv;
}

void TestCopieVersions::pieces()
{
    QFETCH(QVector<int>, versions);
    QFETCH(QByteArray, attendu);
    const data::CopieBible copie = comparaison::CopieVersions(versions, 1, 1);
    QCOMPARE(copie.texte, attendu);
    QVERIFY(copie.refus.isEmpty());
}

void TestCopieVersions::rienALire()
{
    // Nothing read: no copy, so no confirmation either, but what the first
    // version lacks is said.
    const data::CopieBible web = comparaison::CopieVersions({WEB, RVA}, 1, 1);
    QVERIFY(web.texte.isEmpty());
    QCOMPARE(web.refus,
             QString::fromUtf8("LA BIBLE « World English Bible (2000) » NE CONTIENT PAS LE CHAPITRE « Genèse 1 » !"));
    const data::CopieBible kjv = comparaison::CopieVersions({KJV, LSG, WEB, RVA}, 1, 2);
    QVERIFY(kjv.texte.isEmpty());
    QCOMPARE(kjv.refus,
             QString::fromUtf8("LA BIBLE « King James Version (1769) » NE CONTIENT PAS LE CHAPITRE « Genèse 2 » !"));
    // A version not installed first: that it cannot be read.
    QCOMPARE(comparaison::CopieVersions({RVA, WEB}, 1, 1).refus, data::MessageBibleIllisible(RVA));
    QVERIFY(comparaison::CopieVersions({KJV, LSG}, 75, 1).texte.isEmpty());
}

QTEST_GUILESS_MAIN(TestCopieVersions)
#include "tst_copieversions.moc"
