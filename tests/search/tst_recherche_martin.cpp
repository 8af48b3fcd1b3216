// The French searches on the Martin Bible of the bundle, checked against a
// plain scan of its module sources: the plural and verb options find every
// verse whose text holds one of the words searched, and only those, as a
// reader going through the printed text for these words would find them.

#include "search/recherche.h"

#include "app/globals.h"
#include "app/messages.h"
#include "model/catalogues.h"

#include "versets_test.h"

#include <QFileInfo>
#include <QSet>
#include <QtTest>

namespace {

const QString Sources = QStringLiteral(BUNDLE_RES_DIR "/../../modules/MAR");

} // namespace

class TestRechercheMartin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recherche_data();
    void recherche();

private:
    int version = 0;
    QVector<Verset> versets;
};

void TestRechercheMartin::initTestCase()
{
    if (!QFileInfo::exists(BUNDLE_RES_DIR "/bibles/MAR.xml") || !QFileInfo::exists(Sources + "/GEN/001.html"))
        QSKIP("no Martin Bible in the bundle (build the modules target first)");
    InitialiserDossiers(QStringLiteral(BUNDLE_BIN_DIR));
    version = data::NumeroVersion("MAR");
    QCOMPARE(version, 35);
    QVERIFY(data::VersionDisponible(version));
    versets = LireVersets(Sources);
    QVERIFY(versets.size() > 31000);
    outils::InstallerGestionnaireMessage([](const QString&) {});
}

void TestRechercheMartin::cleanupTestCase()
{
    outils::InstallerGestionnaireMessage({});
}

void TestRechercheMartin::recherche_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("formes");   // some of the words searched
    QTest::addColumn<QStringList>("connus");   // verses a reader knows hold one of them

    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    QTest::newRow("créer") << u("créer") << 4 << QStringList{u("créa"), u("créé"), u("créés")}
                           << QStringList{"GEN1.1", "GEN1.27", "ISA45.7"};
    QTest::newRow("aimer") << "aimer" << 4 << QStringList{u("aimé"), "aimes", "aimera"}
                           << QStringList{"JHN3.16", "JHN21.15", "LEV19.18"};
    QTest::newRow("reposer") << "reposer" << 4 << QStringList{"reposer", "reposa"}
                             << QStringList{"PSA23.2", "GEN2.2"};
    // Joel 2.28 of the source is Joel 3.1 of the book model.
    QTest::newRow("répandre") << u("répandre") << 4 << QStringList{u("répandrai")}
                              << QStringList{"JOL3.1", "JOL3.2"};
    QTest::newRow("dire") << "dire" << 4 << QStringList{"dit", "disant", "dirai"}
                          << QStringList{"GEN1.3", "MAT5.22"};
    QTest::newRow("berger") << "berger" << 3 << QStringList{"berger", "bergers"}
                            << QStringList{"PSA23.1", "JHN10.11", "LUK2.8"};
    QTest::newRow("homme") << "homme" << 3 << QStringList{"homme", "hommes"} << QStringList{"GEN1.26", "GEN2.7"};
    QTest::newRow("ciel") << "ciel" << 3 << QStringList{"ciel", "cieux"} << QStringList{"GEN1.1", "MAT6.9"};
    QTest::newRow("cheval") << "cheval" << 3 << QStringList{"cheval", "chevaux"} << QStringList{"REV6.2", "EXO15.1"};
    // The Martin text writes "Eternel" without its accent; the search
    // dialog hands over the text in lower case.
    QTest::newRow("eternel") << "eternel" << 3 << QStringList{"eternel"} << QStringList{"PSA23.1", "GEN2.4"};
}

void TestRechercheMartin::recherche()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, formes);
    QFETCH(QStringList, connus);

    QStringList mots, refs;
    QVERIFY(find::Rechercher(version, texte, option, 1, mots, refs));
    for (const QString& forme : formes)
        QVERIFY2(mots.contains(forme), qPrintable(forme));

    QSet<QString> cherches;
    for (const QString& mot : mots)
        if (!mot.isEmpty())
            cherches.insert(mot);
    QStringList attendu;
    for (const Verset& v : versets) {
        for (const QString& mot : v.mots) {
            if (cherches.contains(mot)) {
                attendu << v.reference;
                break;
            }
        }
    }
    QCOMPARE(refs.size(), attendu.size());
    QCOMPARE(refs, attendu);
    for (const QString& reference : connus)
        QVERIFY2(refs.contains(reference), qPrintable(reference));
}

QTEST_GUILESS_MAIN(TestRechercheMartin)
#include "tst_recherche_martin.moc"
