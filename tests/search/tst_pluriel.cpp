/*
 * Checks find::Pluriel on single words and find::PlurielDuMot on typed words that may carry an
 * elided article. Each row gives a singular and the one plural string expected: a listed
 * exception, an ending such as -al, -ail, -eu, -au or -ou, or otherwise the word with s added,
 * even when it already ends in s, x or z. An empty word stays empty, and an elided word takes the
 * plural of its part after the last apostrophe.
 */
#include "search/pluriel.h"
#include "search/recherche.h"

#include <QtTest>

class TestPluriel : public QObject
{
    Q_OBJECT
private slots:
    void pluriel_data()
    {
        QTest::addColumn<QString>("singulier");
        QTest::addColumn<QString>("pluriel");

        // œil and oeil give the same yeux.
        QTest::newRow("œil") << QString::fromUtf8("œil") << "yeux";
        QTest::newRow("oeil") << "oeil" << "yeux";
        // Case counts: a capital takes the general -il rule.
        QTest::newRow("Œil") << QString::fromUtf8("Œil") << QString::fromUtf8("Œils");

        // Of the -ou words, genou and pou take x while trou takes s.
        QTest::newRow("genou") << "genou" << "genoux";
        QTest::newRow("pou") << "pou" << "poux";
        QTest::newRow("trou") << "trou" << "trous";
        // pneu and bleu take s while feu takes x; landau takes s while tuyau takes x.
        QTest::newRow("pneu") << "pneu" << "pneus";
        QTest::newRow("bleu") << "bleu" << "bleus";
        QTest::newRow("feu") << "feu" << "feux";
        QTest::newRow("landau") << "landau" << "landaus";
        QTest::newRow("tuyau") << "tuyau" << "tuyaux";
        QTest::newRow("menu") << "menu" << "menus";

        // travail, émail and bail become -aux, while détail keeps the plain s rule.
        QTest::newRow("travail") << "travail" << "travaux";
        QTest::newRow("émail") << QString::fromUtf8("émail") << QString::fromUtf8("émaux");
        QTest::newRow("bail") << "bail" << "baux";
        QTest::newRow("détail") << QString::fromUtf8("détail") << QString::fromUtf8("détails");
        // vieil and ciel are exceptions of their own, while fil and autel take s.
        QTest::newRow("vieil") << "vieil" << "vieux";
        QTest::newRow("fil") << "fil" << "fils";
        QTest::newRow("ciel") << "ciel" << "cieux";
        QTest::newRow("autel") << "autel" << "autels";
        QTest::newRow("Ciel capitale") << "Ciel" << "Ciels";

        // -al gives -aux, al alone included, but bal, idéal, récital, régal and sol take s.
        QTest::newRow("cheval") << "cheval" << "chevaux";
        QTest::newRow("mal") << "mal" << "maux";
        QTest::newRow("al") << "al" << "aux";
        QTest::newRow("bal") << "bal" << "bals";
        QTest::newRow("idéal") << QString::fromUtf8("idéal") << QString::fromUtf8("idéals");
        QTest::newRow("récital") << QString::fromUtf8("récital") << QString::fromUtf8("récitals");
        QTest::newRow("régal") << QString::fromUtf8("régal") << QString::fromUtf8("régals");
        QTest::newRow("sol") << "sol" << "sols";

        QTest::newRow("fils") << "fils" << "filss";
        QTest::newRow("croix") << "croix" << "croixs";
        QTest::newRow("nez") << "nez" << "nezs";
        // One-letter words take s, though the two-letter al becomes aux.
        QTest::newRow("u seul") << "u" << "us";
        QTest::newRow("l seul") << "l" << "ls";
        QTest::newRow("maison") << "maison" << "maisons";
        QTest::newRow("vide") << "" << "";
    }
    void pluriel()
    {
        QFETCH(QString, singulier);
        QFETCH(QString, pluriel);
        QCOMPARE(find::Pluriel(singulier), pluriel);
    }

    // The plural that both searches add to a typed word: an elided word's
    // is that of its last part, what is elided before it kept.
    void plurielDuMot_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("pluriel");
        QTest::newRow("plain") << "cheval" << "chevaux";
        QTest::newRow("elided") << "d'homme" << "d'hommes";
        // The exception applies to the last part, so l'oeil becomes l'yeux.
        QTest::newRow("elided, exception") << "l'oeil" << "l'yeux";
        // With two apostrophes, only the part after the last one, hui, gets its s.
        QTest::newRow("two apostrophes") << "qu'aujourd'hui" << "qu'aujourd'huis";
    }
    void plurielDuMot()
    {
        QFETCH(QString, mot);
        QFETCH(QString, pluriel);
        QCOMPARE(find::PlurielDuMot(mot), pluriel);
    }
};

QTEST_APPLESS_MAIN(TestPluriel)
#include "tst_pluriel.moc"
