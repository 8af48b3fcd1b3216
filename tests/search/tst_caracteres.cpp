/*
 * Checks the character classes used by the search code, the stripping of accents and the cutting
 * of typed words into words. Each UTF-16 unit has a class 0, 1 or 2: below 0x700 it comes from the
 * table find::caractere, and above it from other rules. TypeCaractere classes a string by its
 * first unit and TypeUnite classes a single unit, and the two must agree. ApostropheElision is
 * checked against EstApostrophe combined with the separator class.
 */
#include "search/caracteres.h"
#include "search/elisions.h"
#include "search/ordre.h"
#include "search/recherche.h"

#include <QtTest>

class TestCaracteres : public QObject
{
    Q_OBJECT
private slots:
    // Many rows sit beside a unit of another class, as 0x179 and 0x17A do, so a range bound that
    // is off by one fails them.
    void classes_data()
    {
        QTest::addColumn<int>("unite");
        QTest::addColumn<int>("classe");
        const struct { int u, c; } cas[] = {
            {0x41, 2}, {0x7A, 2}, {0x37, 2}, {0xE9, 2}, {0x152, 2}, {0xDF, 2}, {0x3B1, 2}, {0x5E9, 2}, {0x628, 2},
            {0x27, 0}, {0x2D, 0}, {0x5F, 0}, {0x2A, 0}, {0xAB, 0}, {0xBB, 0}, {0xA0, 0}, {0x2019, 0},
            {0x301, 1}, {0xB4, 1}, {0x60, 1},
            // Entries out of line with their neighbours.
            {0x179, 2}, {0x17A, 0}, {0x17B, 2}, {0x17C, 0}, {0x17D, 2}, {0x17E, 0}, {0x17F, 0},
            {0x3CF, 0}, {0x3D6, 0}, {0x640, 2}, {0x64B, 2}, {0x64F, 2}, {0x650, 0}, {0x6FF, 0}, {0x589, 1},
            {0x5E, 0}, {0xA8, 0}, {0xAF, 0}, {0xB8, 0}, {0xAA, 0}, {0xB5, 0}, {0xBA, 0},
            // Greek Extended and everything above the table.
            {0x1F00, 2}, {0x1FFF, 2}, {0x1FBD, 1}, {0x1FC1, 1}, {0x1FCD, 1}, {0x1FFE, 1}, {0x1FC2, 2}, {0x1FCC, 2},
            {0x1FFD, 1}, {0x1FEF, 1}, {0x1FF0, 2}, {0x700, 0}, {0xE01, 0}, {0xFB2A, 0}, {0xD800, 0}, {0xDC00, 0},
            {0x0, 0},
        };
        // The row name is the unit in U+ form: 0x17A gives "017a" through arg, and toUpper turns
        // the whole name into "U+017A".
        for (const auto& c : cas)
            QTest::newRow(qPrintable(QString("U+%1").arg(c.u, 4, 16, QLatin1Char('0')).toUpper())) << c.u << c.c;
    }

    void classes()
    {
        QFETCH(int, unite);
        QFETCH(int, classe);
        // Both entry points are checked against one class per row.
        QCOMPARE(find::TypeCaractere(QString(QChar(unite))), classe);
        QCOMPARE(find::TypeUnite(char16_t(unite)), classe);
    }

    // A wrong bound anywhere in the ranges changes these counts.
    void effectifsDeLaTable()
    {
        // Every table entry must be 0, 1 or 2, or the increment writes outside effectif. The three
        // counts add up to 1792, which is 0x700, the number of entries read.
        int effectif[3] = {0, 0, 0};
        for (int u = 0; u < 0x700; ++u)
            ++effectif[find::caractere[u]];
        QCOMPARE(effectif[2], 1114);
        QCOMPARE(effectif[1], 268);
        QCOMPARE(effectif[0], 410);
    }

    // Only the first unit counts: an empty string is class 0, "a'" takes the class of a, and "'a"
    // takes that of the apostrophe.
    void premiereUniteSeulement()
    {
        QCOMPARE(find::TypeCaractere(QString()), 0);
        QCOMPARE(find::TypeCaractere(QStringLiteral("a'")), 2);
        QCOMPARE(find::TypeCaractere(QStringLiteral("'a")), 0);
    }

    void motDansUnTexte()
    {
        // ź is a separator, so only the five letters after it make a word.
        const QString texte = QString::fromUtf8("źródło");
        QString mot;
        for (const QChar c : texte)
            if (find::TypeUnite(c.unicode()) == 2)
                mot += c;
        QCOMPARE(mot, QString::fromUtf8("ródło"));
    }

    // A separate accent, an apostrophe or a star is removed, a precomposed letter stays whole, and
    // in the last row the first of the two characters is dropped while the second stays.
    void supprimerLesAccents_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("resultat");
        QTest::newRow("combining accent") << QString::fromUtf8("e\xCC\x81") << "e";
        QTest::newRow("apostrophe") << "l'homme" << "lhomme";
        QTest::newRow("star") << "x*" << "x";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("precomposed stays") << QString::fromUtf8("créé") << QString::fromUtf8("créé");
        QTest::newRow("greek breathing") << QString::fromUtf8("\xE1\xBE\xBF\xE1\xBC\x80") << QString::fromUtf8("\xE1\xBC\x80");
    }

    void supprimerLesAccents()
    {
        QFETCH(QString, mot);
        QFETCH(QString, resultat);
        QCOMPARE(find::SupprimerLesAccents(mot), resultat);
    }

    // A typed word keeps what is elided before it, glued by any apostrophe
    // a name is written with that parts words; the modifier letter
    // apostrophe is a mark, dropped as the word index drops it.
    void decouperMots_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("mots");
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        // Each elision apostrophe comes out as the keyboard one, so a single typed form matches
        // them all.
        QTest::newRow("keyboard's") << "l'homme" << QStringList{"l'homme"};
        QTest::newRow("typographic") << u("l\xE2\x80\x99homme") << QStringList{"l'homme"};
        QTest::newRow("opening quote") << u("l\xE2\x80\x98homme") << QStringList{"l'homme"};
        QTest::newRow("modifier letter") << u("l\xCA\xBChomme") << QStringList{"lhomme"};
        QTest::newRow("spacing accents") << u("l\xC2\xB4homme l`homme") << QStringList{"lhomme", "lhomme"};
        // Two apostrophes, or a blank after one, end the word there, and an apostrophe at the
        // start is dropped.
        QTest::newRow("two apostrophes") << "l''homme" << QStringList{"l", "homme"};
        QTest::newRow("blank after") << "l' homme" << QStringList{"l", "homme"};
        QTest::newRow("leading") << "'homme" << QStringList{"homme"};
        // A star stays on the word as a prefix mark, and an apostrophe after the star starts a new
        // word.
        QTest::newRow("prefix") << "l'hom*" << QStringList{"l'hom*"};
        QTest::newRow("any word after") << "l'*" << QStringList{"l'*"};
        QTest::newRow("after a star") << "hom*'x" << QStringList{"hom*", "x"};
        QTest::newRow("three parts") << "qu'aujourd'hui" << QStringList{"qu'aujourd'hui"};
    }

    void decouperMots()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, mots);
        QCOMPARE(find::DecouperMots(texte), mots);
    }

    void apostrophesElision()
    {
        // All 65536 units are walked; EstApostrophe takes the unit as a uint, the other calls as a
        // char16_t.
        for (uint c = 0; c <= 0xFFFF; ++c) {
            const char16_t u = char16_t(c);
            QCOMPARE(find::ApostropheElision(u), find::EstApostrophe(c) && find::TypeUnite(u) == find::Separateur);
        }
        // The sweep would still pass if both sides went wrong together; these two checks pin the
        // answer for two units.
        QVERIFY(find::ApostropheElision(u'\u2019'));
        QVERIFY(!find::ApostropheElision(u'\u02BC'));
    }
};

// QTEST_APPLESS_MAIN creates no application object, and none of the calls here need one.
QTEST_APPLESS_MAIN(TestCaracteres)
#include "tst_caracteres.moc"
