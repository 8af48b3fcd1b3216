// French dictionary order of the concordance's words and a dictionary's
// entries.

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
    void sansAccents_data();
    void sansAccents();
    void apostrophes_data();
    void apostrophes();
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
    // Blanks and signs weigh nothing against the letters: a French
    // dictionary passes a hyphen, an apostrophe or a blank over, and an
    // elided article files its name among the letters it is written with
    // ("L'Éternel" as "LEternel").
    cas("blanc avant lettre", "pri\xC3\xA8re du soir", "pri\xC3\xA8res");
    cas("mot entier", "martin", "martinez");
    cas("deux mots, les lettres d'abord", "martinez", "martin paul");
    cas("trait d'union", "Jean-Baptiste", "Jeanne");
    cas("trait d'union avant s", "Saint-Esprit", "Saints");
    cas("nom avant son nom composé", "Saint", "Saint-Esprit");
    cas("Nave", "BEN-HADAD", "BENO");
    cas("Nave, deux traits", "ABEL-BETH-MAACHAH", "ABEL-MEHOLAH");
    cas("apostrophe parmi les l", "Laban", "L'\xC3\x89ternel");
    cas("apostrophe avant Lévi", "L'\xC3\x89ternel", "L\xC3\xA9vi");
    cas("apostrophe avant Lydie", "L'\xC3\x89ternel", "Lydie");
    cas("apostrophe typographique", "L\xE2\x80\x99\xC3\x89ternel", "Lydie");
    // Every apostrophe is the keyboard's among the signs: a name written
    // with one comes where the same name with the other does, before a
    // hyphen; the modifier letter apostrophe is no letter.
    cas("apostrophe typographique avant trait d'union", "L\xE2\x80\x99" "Agneau", "L-Agneau");
    cas("guillemet ouvrant avant trait d'union", "L\xE2\x80\x98" "Agneau", "L-Agneau");
    cas("lettre apostrophe parmi les l", "L\xCA\xBC" "Agneau", "L\xC3\xA9vi");
    cas("blanc parmi les lettres", "Marie de Magdala", "Mari\xC3\xA9" "e");
    cas("parenthèse", "ANGEL (A SPIRIT)", "ANGEL OF THE CHURCHES");
    // Of names alike but for them, the blank or sign that comes first: a
    // blank before a sign, a sign before a letter; the accents and the
    // case decide before them.
    cas("blanc avant chiffre", "jean 3", "jean3");
    cas("signe avant lettre", "jean-baptiste", "jeanbaptiste");
    cas("blanc avant signe", "jean baptiste", "jean-baptiste");
    cas("nom avant le même suivi d'un signe", "ABEL", "ABEL-");
    cas("casse avant signes", "jean-baptiste", "Jeanbaptiste");
    cas("accents avant signes", "eli-e", "\xC3\xA9lie");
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

void TestOrdre::sansAccents_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QString>("forme");
    const auto cas = [](const char* nom, const char* mot, const char* forme) {
        QTest::newRow(nom) << QString::fromUtf8(mot) << QString::fromUtf8(forme);
    };
    cas("capitale accentuée", "\xC3\x89glise", "eglise");
    cas("capitales", "\xC3\x89LIE", "elie");
    cas("sans accent", "ELIEZER", "eliezer");
    cas("ligature", "C\xC5\x93ur", "coeur");
    cas("eszett", "Stra\xC3\x9F" "e", "strasse");
    cas("barre", "\xC3\x98resund", "oresund");
    cas("accent combinant", "e\xCC\x81" "den", "eden");
    // The blanks and signs stay: only accents and case go.
    cas("apostrophe", "L'\xC3\x89ternel", "l'eternel");
    // Each apostrophe as the keyboard's.
    cas("apostrophe typographique", "L\xE2\x80\x99\xC3\x89ternel", "l'eternel");
    cas("guillemet ouvrant", "L\xE2\x80\x98\xC3\x89ternel", "l'eternel");
    cas("lettre apostrophe", "L\xCA\xBC\xC3\x89ternel", "l'eternel");
    cas("trait d'union et blanc", "Jean-Baptiste le Pr\xC3\xA9" "curseur", "jean-baptiste le precurseur");
    cas("grec", "\xCE\x91\xCE\xB2\xCF\x81\xCE\xB1\xE1\xBD\xB0\xCE\xBC", "\xCE\xB1\xCE\xB2\xCF\x81\xCE\xB1\xCE\xB1\xCE\xBC");
    cas("vide", "", "");
}

void TestOrdre::sansAccents()
{
    QFETCH(QString, mot);
    QFETCH(QString, forme);
    QCOMPARE(find::SansAccents(mot), forme);
}

void TestOrdre::apostrophes_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QString>("forme");
    const auto cas = [](const char* nom, const char* mot, const char* forme) {
        QTest::newRow(nom) << QString::fromUtf8(mot) << QString::fromUtf8(forme);
    };
    cas("typographique", "L\xE2\x80\x99" "Agneau", "L'Agneau");
    cas("guillemet ouvrant", "L\xE2\x80\x98" "Agneau", "L'Agneau");
    cas("lettre apostrophe", "L\xCA\xBC" "Agneau", "L'Agneau");
    cas("du clavier", "L'Agneau", "L'Agneau");
    cas("deux, casse et accents gardés", "Fils de l\xE2\x80\x99Homme d\xE2\x80\x99\xC3\x89" "den",
        "Fils de l'Homme d'\xC3\x89" "den");
    // The spacing accents and the quotes are no apostrophes.
    cas("accent aigu", "L\xC2\xB4" "Agneau", "L\xC2\xB4" "Agneau");
    cas("accent grave", "L`Agneau", "L`Agneau");
    cas("guillemet fermant double", "L\xE2\x80\x9D" "Agneau", "L\xE2\x80\x9D" "Agneau");
    cas("vide", "", "");
}

void TestOrdre::apostrophes()
{
    QFETCH(QString, mot);
    QFETCH(QString, forme);
    QCOMPARE(find::Apostrophes(mot), forme);
    QCOMPARE(find::SansAccents(mot), find::SansAccents(forme));
}

QTEST_GUILESS_MAIN(TestOrdre)
#include "tst_ordre.moc"
