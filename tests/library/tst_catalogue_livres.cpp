#include "dossiers_test.h"
#include "library/catalogue_livres.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

class TestCatalogueLivres : public QObject {
    Q_OBJECT

private slots:
    void lignes_data();
    void lignes();
    void horsCatalogue_data();
    void horsCatalogue();
    void codesInconnus_data();
    void codesInconnus();
    void codesUniquesEtRetrouves();
    void disponibilite();
};

void TestCatalogueLivres::lignes_data()
{
    QTest::addColumn<int>("livre");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("auteur");

    QTest::newRow("52") << 52 << "CARTES" << QString("Cartes et photos et recherche de médias") << "Autres";
    QTest::newRow("53") << 53 << "NGA" << QString("National Gallery of Art") << "Autres";
    QTest::newRow("55") << 55 << "400_PRO" << QString("400 promesses de la Bible") << "Autres";
    QTest::newRow("57") << 57 << "RECH" << QString("Recherche de livres…") << "Autres";
    QTest::newRow("91") << 91 << "LBS_2020" << QString("La Bonne Semence 2020") << "Calendrier";
    QTest::newRow("97") << 97 << "LBS_2026" << QString("La Bonne Semence 2026") << "Calendrier";
    QTest::newRow("104") << 104 << "LSP_2026" << QString("Le Seigneur est proche 2026") << "Calendrier";
    QTest::newRow("105") << 105 << "PAS_2001" << QString("Plaire au Seigneur 2001") << "Calendrier";
    QTest::newRow("106") << 106 << "PAS_2024" << QString("Plaire au Seigneur 2024") << "Calendrier";
    QTest::newRow("108") << 108 << "PAS_2026" << QString("Plaire au Seigneur 2026") << "Calendrier";
    QTest::newRow("212") << 212 << "GOT_QUESTIONS_1" << QString("La Bonne Nouvelle") << "Got Questions";
    QTest::newRow("237") << 237 << "GOT_QUESTIONS_26" << QString("Questions d’actualité sur la Bible")
                         << "Got Questions";
    QTest::newRow("247") << 247 << "GOT_QUESTIONS_36" << QString("Questions sur l’histoire de l’Église")
                         << "Got Questions";
}

void TestCatalogueLivres::lignes()
{
    QFETCH(int, livre);
    QFETCH(QString, code);
    QFETCH(QString, titre);
    QFETCH(QString, auteur);

    QCOMPARE(data::AbbreviationBook(livre), code);
    QCOMPARE(data::NomBook(livre), titre);
    QCOMPARE(data::NomBookUtf8(livre), titre.toUtf8());
    QCOMPARE(data::NomAuteurUtf8(livre), auteur.toUtf8());
    QCOMPARE(data::NumeroBook(code), livre);
}

void TestCatalogueLivres::horsCatalogue_data()
{
    QTest::addColumn<int>("livre");
    for (int n : {0, -1, 546, INT_MIN, INT_MAX})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestCatalogueLivres::horsCatalogue()
{
    QFETCH(int, livre);
    QTemporaryDir racine;
    QVERIFY(PreparerDossiers(racine.path(), {"livres"}));

    QVERIFY(data::NomBook(livre).isEmpty());
    QVERIFY(data::NomBookUtf8(livre).isEmpty());
    QVERIFY(data::NomAuteurUtf8(livre).isEmpty());
    QVERIFY(data::AbbreviationBook(livre).isEmpty());
    // Not the folder: an empty path names no file at all.
    QVERIFY(data::NomFichierBook(livre).isEmpty());
    QVERIFY(!data::BookDisponible(livre));
}

void TestCatalogueLivres::codesInconnus_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << QString();
    QTest::newRow("lower case") << "rech";
    QTest::newRow("trailing blank") << "RECH ";
    QTest::newRow("prefix") << "GOT_QUESTIONS_";
    QTest::newRow("leading zero") << "GOT_QUESTIONS_01";
    QTest::newRow("year outside the run") << "LBS_2027";
}

void TestCatalogueLivres::codesInconnus()
{
    QFETCH(QString, code);
    QCOMPARE(data::NumeroBook(code), 0);
}

void TestCatalogueLivres::codesUniquesEtRetrouves()
{
    QSet<QString> codes;
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        const QString code = data::AbbreviationBook(n);
        if (code.isEmpty())
            continue;
        QVERIFY2(!codes.contains(code), qPrintable(code));
        codes.insert(code);
        QCOMPARE(data::NumeroBook(code), n);
        QVERIFY(!data::NomBook(n).isEmpty());
        QVERIFY(!data::NomAuteurUtf8(n).isEmpty());
    }
    // The runs that this build knows: 52-57, 91-108 and 212-247.
    QCOMPARE(codes.size(), 6 + 18 + 36);
}

void TestCatalogueLivres::disponibilite()
{
    QTemporaryDir racine;
    QVERIFY(PreparerDossiers(racine.path(), {"livres"}));
    QCOMPARE(data::NomFichierBook(57), resDir + "/livres/RECH.xml");
    QCOMPARE(data::NomFichierBook(247), resDir + "/livres/GOT_QUESTIONS_36.xml");

    QVERIFY(!data::BookDisponible(57));
    QVERIFY(Ecrire(data::NomFichierBook(57), "x"));
    QVERIFY(data::BookDisponible(57));
    QVERIFY(!data::BookDisponible(53));
}

QTEST_GUILESS_MAIN(TestCatalogueLivres)
#include "tst_catalogue_livres.moc"
