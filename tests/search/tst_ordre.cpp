// French dictionary order of the concordance's words.

#include "search/ordre.h"

#include <QtTest>

class TestOrdre : public QObject
{
    Q_OBJECT
private slots:
    void avant_data();
    void avant();
    void liste();
    void egaux();
};

void TestOrdre::avant_data()
{
    QTest::addColumn<QString>("premier");
    QTest::addColumn<QString>("second");
    const auto cas = [](const char* nom, const char* a, const char* b) {
        QTest::newRow(nom) << QString::fromUtf8(a) << QString::fromUtf8(b);
    };
    // Letters first, accents ignored.
    cas("eaux ébats", "eaux", "ébats");
    cas("ébats écaille", "ébats", "écaille");
    cas("ébats zorobabel", "ébats", "zorobabel");
    cas("ébène ebenhézer", "ébène", "ebenhézer");
    cas("élu etre", "élu", "etre");
    cas("ôter ouvrir", "ôter", "ouvrir");
    cas("préfixe", "aar\xC3\xB3n", "aaronitas");
    cas("ñ après n", "ni\xC3\xB1o", "ninos");
    // Same letters: the accents from the end of the word.
    cas("cote côte", "cote", "côte");
    cas("côte coté", "côte", "coté");
    cas("coté côté", "coté", "côté");
    cas("pêche péché", "pêche", "péché");
    cas("sans accent d'abord", "a", "à");
    cas("aigu grave", "é", "è");
    cas("grave circonflexe", "è", "ê");
    cas("circonflexe tréma", "ê", "ë");
    cas("c cédille", "cote", "çote");
    cas("tilde", "nino", "ni\xC3\xB1o");
    // Then case, lower first.
    cas("casse", "abel", "Abel");
    cas("accent avant casse", "Eve", "ève");
    // Ligatures as their two letters, just after them.
    cas("oe œ", "oeil", "œil");
    cas("œ après oe", "oe", "œ");
    cas("œil oeuvre", "œil", "oeuvre");
    cas("œuvre ouvrage", "œuvre", "ouvrage");
    cas("æ", "adz", "\xC3\xA6neas");
    cas("ae æ", "aeneas", "\xC3\xA6neas");
    cas("æneas afin", "\xC3\xA6neas", "afin");
    cas("ß", "strasse", "stra\xC3\x9F" "e");
    // A blank before everything else: a word before the same word going
    // on.
    cas("blanc avant lettre", "pri\xC3\xA8re du soir", "pri\xC3\xA8res");
    cas("blanc avant chiffre", "jean 3", "jean3");
    cas("mot entier", "martin paul", "martinez");
    // Digits before letters, other scripts after the Latin ones.
    cas("chiffres", "10", "a");
    cas("chiffres entre eux", "10", "100");
    cas("grec", "zuzim", "\xCE\xB1");
    // A letter and its accent written as two characters stand with the
    // letter written as one.
    cas("marque combinante", "ecrire", "e\xCC\x81" "crire");
    cas("marque combinante, avant", "e\xCC\x81" "crire", "ecrit");
}

void TestOrdre::avant()
{
    QFETCH(QString, premier);
    QFETCH(QString, second);
    QVERIFY2(find::CleDictionnaire(premier) < find::CleDictionnaire(second), qPrintable(premier + " < " + second));
    QVERIFY(!(find::CleDictionnaire(second) < find::CleDictionnaire(premier)));
}

void TestOrdre::liste()
{
    // The index stores words byte after byte: accented initials last.
    const QStringList index = QString::fromUtf8("a abîme eau eaux zorobabel à ébats écaille œil œuvre oeil")
                                  .split(QLatin1Char(' '));
    QStringList mots;
    for (const int i : find::OrdreDictionnaire(index))
        mots << index.at(i);
    QCOMPARE(mots, QString::fromUtf8("a à abîme eau eaux ébats écaille oeil œil œuvre zorobabel")
                       .split(QLatin1Char(' ')));
    QVERIFY(find::OrdreDictionnaire({}).isEmpty());
}

void TestOrdre::egaux()
{
    // One word twice keeps its places; one written two ways gets one order.
    QCOMPARE(find::OrdreDictionnaire({"b", "a", "b"}), (QVector<int>{1, 0, 2}));
    const QString compose = QString::fromUtf8("\xC3\xA9"), decompose = QString::fromUtf8("e\xCC\x81");
    QCOMPARE(find::OrdreDictionnaire({compose, decompose}), (QVector<int>{1, 0}));
    QCOMPARE(find::OrdreDictionnaire({decompose, compose}), (QVector<int>{0, 1}));
}

QTEST_GUILESS_MAIN(TestOrdre)
#include "tst_ordre.moc"
