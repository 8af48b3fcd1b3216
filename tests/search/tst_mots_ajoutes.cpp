// The words that the Reina-Valera's translators added, in the Reina-Valera
// that the build made: its source glues them to the words beside them, and
// a reader finds them apart, in the copy, the page and the search alike
// ("sabio toma el consejo"); but a pronoun that Spanish writes on its verb
// stays on it ("preguntándole", "hazla", "púselo"), as the print sets it.

#include "pages/copie.h"
#include "pages/pagessimples.h"
#include "search/recherche.h"

#include "pages/pages_test.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QByteArray F = "111111111";

// The words a reader sees on a page: its markup gone, every blank one.
QString Lu(const QByteArray& page)
{
    QString texte = QString::fromUtf8(page);
    texte.remove(QRegularExpression("<[^>]*>"));
    return texte.simplified();
}

} // namespace

class TestMotsAjoutes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void copieEtPage_data();
    void copieEtPage();
    void recherche_data();
    void recherche();

private:
    Ressources ressources;
    int reina = 0;
};

void TestMotsAjoutes::initTestCase()
{
    const QString module = QStringLiteral(BUNDLE_RES_DIR "/bibles/RVA.xml");
    if (!QFile::exists(module))
        QSKIP("no Reina-Valera in the bundle (build the modules target first)");
    QVERIFY(ressources.installer());
    reina = data::NumeroVersion("RVA");
    QVERIFY(QFile::link(module, data::NomFichierVersion(reina)));
    outils::InstallerGestionnaireMessage([](const QString&) {});
}

void TestMotsAjoutes::cleanupTestCase()
{
    outils::InstallerGestionnaireMessage({});
}

void TestMotsAjoutes::copieEtPage_data()
{
    QTest::addColumn<QByteArray>("livre");
    QTest::addColumn<int>("chapitre");
    QTest::addColumn<int>("verset");
    QTest::addColumn<QString>("lu");          // as the verse reads
    QTest::addColumn<QString>("colle");       // as its source glues it

    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    QTest::newRow("Proverbs 13.1") << QByteArray("PRO") << 13 << 1 << u("EL hijo sabio toma el consejo del padre")
                                   << u("sabiotomael");
    QTest::newRow("Psalm 137.3") << QByteArray("PSA") << 137 << 3 << u("habían desolado nos pedían alegría, diciendo:")
                                 << u("desoladonos");
    QTest::newRow("1 Chronicles 18.10") << QByteArray("1CH") << 18 << 10 << u("con Adarezer. Envióle también toda")
                                        << u("Envióletambién");
    QTest::newRow("Mark 14.1") << QByteArray("MRK") << 14 << 1 << u("era la Pascua y los días de los panes")
                               << u("ylos");
    QTest::newRow("Joshua 5.4") << QByteArray("JOS") << 5 << 4 << u("por la cual Josué los circuncidó") << u("Josuélos");
    // The pronouns on their verb: one word, as the print sets them.
    QTest::newRow("1 Chronicles 10.13") << QByteArray("1CH") << 10 << 13 << u("preguntándole,") << u("preguntándo le");
    QTest::newRow("1 Chronicles 28.10") << QByteArray("1CH") << 28 << 10 << u("esfuérzate, y hazla.") << u("haz la");
    QTest::newRow("Proverbs 24.32") << QByteArray("PRO") << 24 << 32 << u("y púselo en mi corazón: vilo, y tomé consejo")
                                    << u("púse lo");
    QTest::newRow("1 Kings 3.5") << QByteArray("1KI") << 3 << 5 << u("y díjole Dios: Pide") << u("díjo le");
}

void TestMotsAjoutes::copieEtPage()
{
    QFETCH(QByteArray, livre);
    QFETCH(int, chapitre);
    QFETCH(int, verset);
    QFETCH(QString, lu);
    QFETCH(QString, colle);
    const int l = data::NumeroLivre(livre);

    const QString copie = QString::fromUtf8(data::CopieVerset(reina, l, chapitre, verset).texte).simplified();
    QVERIFY2(copie.contains(lu) && !copie.contains(colle), qPrintable(copie));

    QVERIFY(data::AfficherVerset(reina, l, chapitre, verset, F, QStringLiteral("1.html")));
    const QString page = Lu(Ressources::page(QStringLiteral("1.html")));
    QVERIFY2(page.contains(lu) && !page.contains(colle), qPrintable(page));
}

void TestMotsAjoutes::recherche_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("trouves");   // verses the search must find

    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    QTest::newRow("toma") << "toma" << 1 << QStringList{"PRO13.1"};
    QTest::newRow("alegría") << u("alegría") << 1 << QStringList{"PSA137.3"};
    QTest::newRow("también") << u("también") << 1 << QStringList{"1CH18.10"};
    QTest::newRow("sabio toma el consejo") << u("sabio toma el consejo") << 5 << QStringList{"PRO13.1"};
    QTest::newRow("nos pedían alegría") << u("nos pedían alegría") << 5 << QStringList{"PSA137.3"};
    QTest::newRow("y los días de los panes") << u("y los días de los panes") << 5
                                                        << QStringList{"MRK14.1"};
    QTest::newRow("Josué los circuncidó") << u("josué los circuncidó") << 5 << QStringList{"JOS5.4"};
}

void TestMotsAjoutes::recherche()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, trouves);

    QStringList mots, refs;
    QVERIFY(find::Rechercher(reina, texte, option, 1, mots, refs));
    for (const QString& reference : trouves)
        QVERIFY2(refs.contains(reference), qPrintable(refs.join(' ')));
}

QTEST_GUILESS_MAIN(TestMotsAjoutes)
#include "tst_mots_ajoutes.moc"
