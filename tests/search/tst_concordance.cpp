// The concordance page of a version, from a container laid out by hand.

#include "search/recherche.h"

#include "index_test.h"

#include "model/catalogues.h"
#include "pages/squelette.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestConcordance : public QObject
{
    Q_OBJECT
private slots:
    // racine is the temporary root; the bibles folder is prepared once, for every slot.
    void initTestCase()
    {
        QVERIFY(racine.isValid());
        QVERIFY(PreparerDossiers(racine.path(), {"bibles"}));
    }

    void page()
    {
        // The index stores its words byte after byte: "éternel" after "zèle".
        const int version = data::NumeroVersion("LSG");
        // The words are given in the index's byte order, so ConstruireConteneur makes one block
        // per first letter; "commencement" carries two 4-byte verse codes.
        Ecrire(version, ConstruireConteneur({{"au", Code(1, 1, 1)},
                                             {"commencement", Code(1, 1, 1) + Code(1, 1, 2)},
                                             {"z\xC3\xA8le", Code(2, 3, 5)},
                                             {"\xC3\xA9ternel", Code(2, 3, 4)}})
                            .octets);
        // The page is written as 7.html in the resources folder, and true is returned on success.
        QVERIFY(find::Concordance(version, "7.html"));
        QFile f(resDir + "/7.html");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray nom = data::NomVersionUtf8(version);
        // One numbered line a word, in dictionary order.
        const QByteArray attendu =
            "<!doctype html>\n<html>\n<head>\n"
            "<meta http-equiv='content-type' content='text/html; charset=utf-8' />\n"
            + data::LinkStyle() + "<title>Concordance de \xC2\xAB " + nom + " \xC2\xBB</title>\n</head>\n<body>\n"
            + "<h1>Concordance de \xC2\xAB&nbsp;" + nom + "&nbsp;\xC2\xBB</h1>\n<h3>4 mots</h3>\n<blockquote>\n<p>\n"
            + "1. <a class='ref' href='c*LSG*au'>au</a><br>\n"
            + "2. <a class='ref' href='c*LSG*commencement'>commencement</a><br>\n"
            + "3. <a class='ref' href='c*LSG*\xC3\xA9ternel'>\xC3\xA9ternel</a><br>\n"
            + "4. <a class='ref' href='c*LSG*z\xC3\xA8le'>z\xC3\xA8le</a><br>\n"
            + "</p>\n</blockquote>\n</body>\n</html>";
        // The page is compared whole: "4 mots", then the words in dictionary order, with éternel
        // before zèle, each numbered and linked as c*LSG*word.
        QCOMPARE(f.readAll(), attendu);
    }

    void motInvente()
    {
        // A word of a made-up index cannot leave its link.
        const int version = data::NumeroVersion("LSG");
        // The word holds an apostrophe, a double quote and an ampersand.
        Ecrire(version, ConstruireConteneur({{"x' style='y\"&", Code(1, 1, 1)}}).octets);
        QVERIFY(find::Concordance(version, "9.html"));
        // Inside the single-quoted href all three are escaped; in the link text only & is escaped.
        QVERIFY(Lire(resDir + "/9.html").contains(
            "1. <a class='ref' href='c*LSG*x&#39; style=&#39;y&quot;&amp;'>x' style='y\"&amp;</a><br>\n"));
    }

    void refus()
    {
        // No container file has been written for this version yet.
        const int version = data::NumeroVersion("DBY");
        // Not installed.
        QVERIFY(!find::Concordance(version, "8.html"));
        // No word index.
        Ecrire(version, "<bible>\n<addresses>\n</addresses>\n</bible>");
        // A refusal writes no page either.
        QVERIFY(!find::Concordance(version, "8.html"));
        QVERIFY(!QFile::exists(resDir + "/8.html"));
        // A page name that would leave the resources folder.
        Ecrire(version, ConstruireConteneur({{"a", Code(1, 1, 1)}}).octets);
        // The last call uses the same container with a plain name, which shows that this refusal
        // comes from the name alone.
        QVERIFY(!find::Concordance(version, "../8.html"));
        QVERIFY(!QFile::exists(racine.path() + "/8.html"));
        QVERIFY(find::Concordance(version, "8.html"));
    }

private:
    // Writes the bytes as the version's container, truncating any earlier file; a failed QVERIFY
    // here leaves only this helper, and the slot goes on.
    void Ecrire(int version, const QByteArray& octets)
    {
        QFile f(data::NomFichierVersion(version));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }

    // As a member, the folder lasts through every slot and is removed when the test object is
    // destroyed.
    QTemporaryDir racine;
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication.
QTEST_GUILESS_MAIN(TestConcordance)
#include "tst_concordance.moc"
