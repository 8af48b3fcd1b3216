#include "runtime/balises.h"
// What each kind of link asks for, decided from the URL alone, as the web
// view hands it over: a link written in a page of resDir, resolved against
// the page's folder.

#include "dossiers_test.h"

#include "runtime/globals.h"
#include "windows/reading/core/liens.h"

#include <QTemporaryDir>
#include <QtTest>

class TestLiens : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;

private slots:
    void init()
    {
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(dossier.path()));
        selections.selectedVersion = 31;
    }

    // Every kind of link, and what a later window of that kind is given.
    // Kinds whose window is built elsewhere are listed all the same: the
    // dispatcher recognises them and opens them once the window exists.
    void genres_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<QString>("decision");

        QTest::newRow("outside page") << "http://example.org/" << "FenWeb\turl=http://example.org/";
        QTest::newRow("secure outside page opens like a plain one")
            << "https://example.org/a?b=1" << "FenWeb\turl=https://example.org/a?b=1";
        QTest::newRow("reference") << "r*KJV*GEN1.1-3"
                                   << "FenReference\tversion=31\treferences=GEN1.1-3\tfiltre=111111111\taffichage=1\tnotes=1";
        QTest::newRow("reference of the default version: the current one")
            << "r*LSG*JHN1.1" << "FenReference\tversion=31\treferences=JHN1.1\tfiltre=111111111\taffichage=1\tnotes=1";
        QTest::newRow("reference of an unknown version: the current one")
            << "r*XYZ*JHN1.1" << "FenReference\tversion=31\treferences=JHN1.1\tfiltre=111111111\taffichage=1\tnotes=1";
        // A reference holds no '*': one more is a value too many, such as
        // a version's key written twice ("r.php?v=WEB&v=WEB&r=GEN1.1").
        QTest::newRow("reference with a '*' after the first: a value too many")
            << "r*WEB*GEN1.1*2" << "rien\t/r*\tvaleur de trop";
        QTest::newRow("reference that names none: nothing") << "r*WEB*" << "rien\t/r*\tréférence manquante";
        // Without a separator the first field is empty and the second loses
        // the remainder's first byte.
        QTest::newRow("reference without separator")
            << "r*GEN1.1" << "FenReference\tversion=31\treferences=EN1.1\tfiltre=111111111\taffichage=1\tnotes=1";
        QTest::newRow("glossary of a version") << "g*KJV*Jour" << "FenGlossaireNavigation\ttype=1\tmodule=31\tentree=Jour";
        QTest::newRow("glossary of an unknown version: nothing")
            << "g*XYZ*Jour" << "rien\t/g*\tmodule inconnu";
        QTest::newRow("glossary of no version: nothing") << "g**Jour" << "rien\t/g*\tmodule manquant";
        QTest::newRow("Strong number") << "h*STR*H430" << "FenGlossaireNavigation\ttype=2\tmodule=28\tentree=H430";
        QTest::newRow("glossary of an unknown commentary: nothing")
            << "h*XYZ*H430" << "rien\t/h*\tmodule inconnu";
        QTest::newRow("glossary of no commentary: nothing") << "h**H430" << "rien\t/h*\tmodule manquant";
        QTest::newRow("glossary of a library book") << "i*CARTES*Rome" << "FenGlossaireNavigation\ttype=3\tmodule=52\tentree=Rome";
        QTest::newRow("glossary of an unknown library book: nothing") << "i*XYZ*Rome" << "rien\t/i*\tmodule inconnu";
        // A glossary link that names its module and no entry ("i.php?b=CODE")
        // opens nothing: its window would show a blank entry.
        QTest::newRow("glossary of a version, no entry: nothing") << "g*KJV*" << "rien\t/g*\tentrée manquante";
        QTest::newRow("Strong number, no number: nothing") << "h*STR*" << "rien\t/h*\tentrée manquante";
        QTest::newRow("glossary of a library book, no entry: nothing") << "i*CARTES*" << "rien\t/i*\tentrée manquante";
        QTest::newRow("word search") << "c*KJV*light" << "FenRecherche\tversion=31\tmot=light\toption=1\tgamme=1";
        QTest::newRow("word search, accented word") << "c*LSG*lumi%C3%A8re"
                                                    << "FenRecherche\tversion=60\tmot=lumière\toption=1\tgamme=1";
        QTest::newRow("verse") << "n*31*1*1*1" << "DialCommentaires\tversion=31\tlivre=1\tchapitre=1\tverset=1";
        QTest::newRow("chapter number before the first verse") << "n*31*19*23*0"
                                                               << "DialCommentaires\tversion=31\tlivre=19\tchapitre=23\tverset=0";
        QTest::newRow("commentary entry") << "k*SCO*GEN1.1" << "FenCommentaire\tcommentaire=26\treference=GEN1.1";
        QTest::newRow("commentary entry of an unknown commentary: commentary 0")
            << "k*XYZ*GEN1.1" << "FenCommentaire\tcommentaire=0\treference=GEN1.1";
        QTest::newRow("dictionary entry") << "d*STR*H/H430.html"
                                          << "FenNavigation\tdictionnaire=0\tsousDossier=H\tentree=H430";
        QTest::newRow("version front page") << "v*31" << "FenWebImprimer\tversion=31";
        QTest::newRow("commentary front page") << "m*26" << "FenWebImprimer\tcommentaire=26";
        QTest::newRow("dictionary front page") << "p*3" << "FenNavigation\tdictionnaire=3";
        QTest::newRow("library book by number") << "b*42" << "FenBook\tlivre=42\tpage=0";
        QTest::newRow("library book by code") << "b*CARTES" << "FenBook\tlivre=52\tpage=0";
        QTest::newRow("library book 0: nothing") << "b*0" << "rien\t/b*\tlivre 0";
        QTest::newRow("library book of an unknown code: nothing") << "b*XYZ" << "rien\t/b*\tlivre 0";
        // A page of a library book, from a page that is not that book's (a
        // dictionary's article): its book's code, then its page.
        QTest::newRow("page of a library book") << "l*CARTES*3" << "FenBook\tlivre=52\tpage=3";
        QTest::newRow("page of a library book of an unknown code: said by the dispatcher")
            << "l*XYZ*3" << "FenBook\tlivre=0\tpage=3";
        QTest::newRow("page that names no book: nothing") << "l*3" << "rien\t/l*\tpage sans livre";
    }
    void genres()
    {
        QFETCH(QString, lien);
        QFETCH(QString, decision);
        QCOMPARE(lien::Decrire(lien::Decider(lien::UrlDansPage(lien), "111111111")), decision);
    }

    // A verse link whose fields are not plain numbers that fit is ignored:
    // recognised, so that no window loads it, and nothing opens.
    void versetsEndommages_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::newRow("letters") << "n*31*1*a*1";
        QTest::newRow("sign") << "n*31*1*-1*1";
        QTest::newRow("long field") << "n*31*1*1*" + QString(40, QLatin1Char('9'));
        QTest::newRow("too large for an int") << "n*31*1*1*9999999999";
        QTest::newRow("empty field") << "n*31**1*1";
        QTest::newRow("missing field") << "n*31*1*1";
        QTest::newRow("fifth field") << "n*31*1*1*1*1";
        QTest::newRow("version out of the catalog") << "n*84*1*1*1";
        QTest::newRow("version 0") << "n*0*1*1*1";
        QTest::newRow("book out of the model") << "n*31*75*1*1";
    }
    void versetsEndommages()
    {
        QFETCH(QString, lien);
        const lien::Decision d = lien::Decider(lien::UrlDansPage(lien), "111111111");
        QCOMPARE(d.genre, lien::Genre::Verset);
        QVERIFY(!d.valide);
        QVERIFY(lien::Decrire(d).startsWith(QLatin1String("rien\t/n*\t")));
    }

    void nonReconnus_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("page of the installation") << lien::UrlDansPage(QStringLiteral("html/documentation.html"));
        QTest::newRow("marker at the start of the path") << QUrl(QStringLiteral("/r*KJV*GEN1.1"));
        QTest::newRow("marker at the start, again further on") << QUrl(QStringLiteral("/r*KJV*/r*KJV*GEN1.1"));
        QTest::newRow("upper-case marker") << lien::UrlDansPage(QStringLiteral("R*KJV*GEN1.1"));
        QTest::newRow("other scheme") << QUrl(QStringLiteral("ftp://example.org/"));
        QTest::newRow("mail address") << QUrl(QStringLiteral("mailto:a@b.c"));
    }
    void nonReconnus()
    {
        QFETCH(QUrl, url);
        const lien::Decision d = lien::Decider(url, "111111111");
        QCOMPARE(d.genre, lien::Genre::Aucun);
        QVERIFY(lien::Decrire(d).isEmpty());
    }

    // "/r*" is tried first, even when another marker stands earlier.
    void ordreDesMarqueurs()
    {
        const lien::Decision d = lien::Decider(lien::UrlDansPage(QStringLiteral("g*KJV*x/r*KJV*GEN1.1")), "111111111");
        QCOMPARE(d.genre, lien::Genre::Reference);
        QCOMPARE(d.texte, QByteArray("GEN1.1"));
    }

    // The window's notes option decides the note numbers and the notes
    // flag of a reference window; the caller's string is not changed.
    void optionsDeReference_data()
    {
        QTest::addColumn<QByteArray>("filtre");
        QTest::addColumn<QByteArray>("copie");
        QTest::addColumn<int>("notes");
        QTest::newRow("notes on") << QByteArray("111101111") << QByteArray("111111111") << 1;
        QTest::newRow("notes off") << QByteArray("111011111") << QByteArray("111001111") << 0;
        QTest::newRow("neither") << QByteArray("111x01111") << QByteArray("111x01111") << 0;
    }
    void optionsDeReference()
    {
        QFETCH(QByteArray, filtre);
        QFETCH(QByteArray, copie);
        QFETCH(int, notes);
        const QByteArray avant = filtre;
        const lien::Decision d = lien::Decider(lien::UrlDansPage(QStringLiteral("r*KJV*GEN1.1")), filtre);
        QCOMPARE(d.filtre, copie);
        QCOMPARE(d.notes, notes);
        QCOMPARE(filtre, avant);
    }

    // Fields are cut to their width before anything is made of them.
    void largeurs()
    {
        const QString longue = QString(2000, QLatin1Char('A'));
        lien::Decision d = lien::Decider(lien::UrlDansPage(QStringLiteral("r*KJV*") + longue), "111111111");
        QCOMPARE(d.texte.size(), 1023 - 4);
        d = lien::Decider(lien::UrlDansPage(QStringLiteral("g*KJV*") + longue), "111111111");
        QCOMPARE(d.texte.size(), 255 - 4);
        // A multi-byte character is not cut in two.
        d = lien::Decider(lien::UrlDansPage(QStringLiteral("c*KJV*") + QString(200, QChar(0x00E9))), "111111111");
        QVERIFY(d.texte.size() <= 255 - 4);
        QCOMPARE(QString::fromUtf8(d.texte), QString(d.texte.size() / 2, QChar(0x00E9)));
        // A front page number as long as its field: no overflow.
        d = lien::Decider(lien::UrlDansPage(QStringLiteral("v*") + QString(31, QLatin1Char('9'))), "111111111");
        QCOMPARE(d.module, INT_MAX);
    }

    void entier_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<int>("valeur");
        QTest::newRow("digits") << QByteArray("42") << 42;
        QTest::newRow("blanks and sign") << QByteArray("  -7x") << -7;
        QTest::newRow("nothing") << QByteArray("abc") << 0;
        QTest::newRow("huge") << QByteArray("99999999999999999999") << INT_MAX;
        QTest::newRow("huge negative") << QByteArray("-99999999999999999999") << INT_MIN;
    }
    void entier()
    {
        QFETCH(QByteArray, texte);
        QFETCH(int, valeur);
        QCOMPARE(outils::EntierC(texte), valeur);
    }
};

QTEST_MAIN(TestLiens)
#include "tst_liens.moc"
