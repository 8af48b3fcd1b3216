#include "modules/conteneur.h"

#include "model/catalogues.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "modules/conteneur_test.h"

namespace {

QByteArray Fixture(const QString& nom)
{
    return Lire(QStringLiteral(FIXTURES_DIR "/modules/") + nom);
}

// Reads one entry of an in-memory container the way every reader does.
QByteArray Lire(const QByteArray& octets, const QByteArray& nom)
{
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    return LireEntree(tampon, nom);
}

} // namespace

class TestConteneur : public QObject
{
    Q_OBJECT
private slots:
    void exempleDictionnaire()
    {
        const QByteArray octets = Fixture("exemple_dictionnaire.xml");
        QCOMPARE(octets.size(), 335);
        QBuffer tampon;
        tampon.setData(octets);
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        qint64 adresse = 0, taille = 0;
        data::AdresseTOC(tampon, adresse, taille);
        // The table of contents itself lies in the window and is met first;
        // the trailer's line comes later and wins.
        QCOMPARE(adresse, qint64(147));
        QCOMPARE(taille, qint64(54));
        QCOMPARE(data::AdresseFichier(tampon, "index.html", adresse, taille), qint64(79));
        QCOMPARE(data::LireFichier(tampon, 79), QByteArray("<p>Hi</p>"));
        QCOMPARE(data::AdresseFichier(tampon, "index.htm", adresse, taille), qint64(0));
    }

    void exempleBible()
    {
        const QByteArray octets = Fixture("exemple_bible.xml");
        QCOMPARE(octets.size(), 652);
        QCOMPARE(Lire(octets, "GEN/001.html"), QByteArray("<v/><span class=\"vn\">1</span> Au commencement</p>"));
    }

    void lectureParChemin()
    {
        const QString chemin = QStringLiteral(FIXTURES_DIR "/modules/exemple_dictionnaire.xml");
        QCOMPARE(data::LireFichier(chemin, "index.html"), QByteArray("<p>Hi</p>"));
        QVERIFY(data::LireFichier(chemin, "absent.html").isNull());
        QVERIFY(data::LireFichier(QStringLiteral("/nonexistent/x.xml"), "index.html").isNull());
        QVERIFY(data::LireFichier(QString(), "index.html").isNull());
    }

    void entrees_data()
    {
        QTest::addColumn<QByteArray>("conteneur");
        QTest::addColumn<QByteArray>("nom");
        QTest::addColumn<QByteArray>("attendu");
        QTest::addColumn<bool>("nul");
        // What a container opened for several entries (data::Conteneur)
        // refuses that an entry access reads: a table that names an entry
        // twice is no table, a page holding a NUL byte is damaged.
        QTest::addColumn<bool>("refuseOuvert");

        const QByteArray long512(512, 'n');
        const Entrees entrees = {
            {"a.html", "premier"},
            {"vide.html", ""},
            {"brut.html", "x</data>\n</file>\n<size>3</size>\n<data>abc"},
            {long512, "long"},
            {"images/carte.png", QByteArray("\0\1\2", 3)},
            {"GEN/001.html", QByteArray("<p>\0</p>", 8)},
        };
        const QByteArray c = Conteneur(entrees);
        const QByteArray deuxFois = Conteneur({{"a.html", "premier"}, {"vide.html", ""}, {"a.html", "second"}});
        QTest::newRow("first of two equal names") << deuxFois << QByteArray("a.html") << QByteArray("premier")
                                                  << false << true;
        QTest::newRow("another entry of a table naming one twice")
            << deuxFois << QByteArray("vide.html") << QByteArray("") << false << true;
        // The end of the last line written over with the first name, in as
        // many bytes: that line is no longer laid out as the writer lays it.
        QByteArray horsLigne = Conteneur({{"a", "x"}, {"b", "y"}});
        horsLigne.replace(horsLigne.lastIndexOf("</input>\n"), 8, "<name>a<");
        QTest::newRow("a name twice, once within another line")
            << horsLigne << QByteArray("a") << QByteArray("x") << false << true;
        QTest::newRow("entry of 0 bytes") << c << QByteArray("vide.html") << QByteArray("") << false << false;
        QTest::newRow("closing tags inside the data") << c << QByteArray("brut.html") << entrees[2].second << false
                                                      << false;
        QTest::newRow("binary data") << c << QByteArray("images/carte.png") << entrees[4].second << false << false;
        QTest::newRow("NUL byte in a page") << c << QByteArray("GEN/001.html") << entrees[5].second << false << true;
        QTest::newRow("long name by its first 511 bytes") << c << long512.left(511) << QByteArray("long") << false
                                                          << false;
        QTest::newRow("long name by its whole") << c << long512 << QByteArray() << true << false;
        QTest::newRow("absent name") << c << QByteArray("b.html") << QByteArray() << true << false;
        QTest::newRow("case matters") << c << QByteArray("A.html") << QByteArray() << true << false;
        QTest::newRow("empty container") << Conteneur({}) << QByteArray("index.html") << QByteArray() << true << false;
        QTest::newRow("not a container") << QByteArray("<p>Hi</p>") << QByteArray("index.html") << QByteArray() << true
                                         << false;
        QTest::newRow("empty file") << QByteArray() << QByteArray("index.html") << QByteArray() << true << false;
    }

    void entrees()
    {
        QFETCH(QByteArray, conteneur);
        QFETCH(QByteArray, nom);
        QFETCH(QByteArray, attendu);
        QFETCH(bool, nul);
        const QByteArray lu = Lire(conteneur, nom);
        QCOMPARE(lu.isNull(), nul);
        QCOMPARE(lu, attendu);
    }

    // Several entries through one open container: the first is looked up
    // by walking the table, the others in the index of its names, and both
    // must answer as the single read does.
    void entreesParConteneurOuvert_data() { entrees_data(); }

    void entreesParConteneurOuvert()
    {
        QFETCH(QByteArray, conteneur);
        QFETCH(QByteArray, nom);
        QFETCH(QByteArray, attendu);
        QFETCH(bool, nul);
        QFETCH(bool, refuseOuvert);
        if (refuseOuvert) {
            attendu = QByteArray();
            nul = true;
        }
        QBuffer tampon;
        tampon.setData(conteneur);
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        data::Conteneur ouvert(tampon);
        const QByteArray premier = ouvert.Lire(nom);
        QCOMPARE(ouvert.Lire("autre.html"), QByteArray());
        const QByteArray second = ouvert.Lire(nom);
        QCOMPARE(premier.isNull(), nul);
        QCOMPARE(premier, attendu);
        QCOMPARE(second.isNull(), nul);
        QCOMPARE(second, attendu);
        if (refuseOuvert)
            QVERIFY(ouvert.Endommage());
    }

    // The same entries from a container file, read through its handle, and
    // from any other device through the device.
    void entreesFichier_data() { entrees_data(); }

    void entreesFichier()
    {
        QFETCH(QByteArray, conteneur);
        QFETCH(QByteArray, nom);
        QFETCH(QByteArray, attendu);
        QFETCH(bool, nul);
        QFETCH(bool, refuseOuvert);
        if (refuseOuvert) {
            attendu = QByteArray();
            nul = true;
        }
        QTemporaryDir dossier;
        const QString chemin = dossier.path() + QStringLiteral("/c.xml");
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        QCOMPARE(fichier.write(conteneur), qint64(conteneur.size()));
        fichier.close();
        QBuffer tampon;
        tampon.setData(conteneur);
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        data::Conteneur surDisque(chemin), enMemoire(tampon);
        for (data::Conteneur* ouvert : {&surDisque, &enMemoire}) {
            // Twice: once found by walking the table, once in its index.
            for (int fois = 0; fois < 2; ++fois) {
                const QByteArray lu = ouvert->Lire(nom);
                QCOMPARE(lu.isNull(), nul);
                QCOMPARE(lu, attendu);
            }
        }
    }

    void conteneurVide()
    {
        const QByteArray c = Conteneur({});
        QVERIFY(c.contains("<number>0</number>\n"));
        QVERIFY(c.contains("<files><addr>0</addr><size>0</size></files>\n"));
        QBuffer tampon;
        tampon.setData(c);
        tampon.open(QIODevice::ReadOnly);
        qint64 adresse = 0, taille = 0;
        data::AdresseTOC(tampon, adresse, taille);
        QVERIFY(adresse > 0);
        QCOMPARE(taille, qint64(0));
    }

    // A large container whose trailer window no longer reaches the table
    // of contents.
    void grandConteneur()
    {
        Entrees entrees;
        for (int i = 0; i < 50; ++i)
            entrees.append(qMakePair("p" + QByteArray::number(i) + ".html", QByteArray(1000 + i, char('a' + i % 26))));
        const QByteArray c = Conteneur(entrees);
        for (const auto& e : entrees)
            QCOMPARE(Lire(c, e.first), e.second);
    }

    void pagesDeLivre_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("entree");
        QTest::newRow("0") << 0 << QByteArray("index.html");
        QTest::newRow("7") << 7 << QByteArray("007.html");
        QTest::newRow("10") << 10 << QByteArray("010.html");
        QTest::newRow("99") << 99 << QByteArray("099.html");
        QTest::newRow("100") << 100 << QByteArray("100.html");
        QTest::newRow("1234") << 1234 << QByteArray("1234.html");
    }

    void pagesDeLivre()
    {
        QFETCH(int, page);
        QFETCH(QByteArray, entree);
        QTemporaryDir racine;
        QVERIFY(PreparerDossiers(racine.path(), {"livres"}));
        const Entrees entrees = {{"index.html", "0"}, {"007.html", "7"}, {"010.html", "10"},
                                 {"099.html", "99"}, {"100.html", "100"}, {"1234.html", "1234"}};
        QVERIFY(Ecrire(resDir + "/livres/RECH.xml", Conteneur(entrees, "book")));
        for (const auto& e : entrees)
            if (e.first == entree)
                QCOMPARE(data::LireChapitreLivre(57, page), e.second);
        QVERIFY(data::LireChapitreLivre(0, page).isNull());
        QVERIFY(data::LireChapitreLivre(546, page).isNull());
    }

    void articlesDeDictionnaire()
    {
        QTemporaryDir racine;
        QVERIFY(PreparerDossiers(racine.path(), {"dictionnaires"}));
        QVERIFY(data::NomsFichiersDictionnaire(1).isEmpty());
        QCOMPARE(data::NomSousFichierDictionnaire(1, 1), QByteArray(""));

        // A folder whose initial takes two bytes does not count as an
        // article folder; neither does the front page, nor a page one
        // folder deeper than a letter's.
        const QByteArray eden("\xC3\x89/\xC3\x89" "DEN.html");
        const Entrees entrees = {{"A/ABBA.html", "a"}, {"A/sous/ADAM.html", "d"}, {"A/ALLIANCE.html", "b"},
                                 {"B/BETHEL.html", "c"}, {"index.html", "i"}, {eden, "e"}};
        QVERIFY(Ecrire(data::NomFichierDictionnaire(1), Conteneur(entrees)));
        QCOMPARE(data::NomsFichiersDictionnaire(1), (QStringList{"A/ABBA.html", "A/ALLIANCE.html", "B/BETHEL.html"}));
        QCOMPARE(data::NomSousFichierDictionnaire(1, 1), QByteArray("A/ABBA.html"));
        QCOMPARE(data::NomSousFichierDictionnaire(1, 3), QByteArray("B/BETHEL.html"));
        // Past the last article, or below 1: the last name of the table.
        QCOMPARE(data::NomSousFichierDictionnaire(1, 4), eden);
        QCOMPARE(data::NomSousFichierDictionnaire(1, 0), eden);
        QVERIFY(data::NomsFichiersDictionnaire(2).isEmpty());
    }

    void nomDossier_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("dossier");
        QTest::newRow("slashes") << "/a/b/index.html" << "/a/b";
        QTest::newRow("no separator") << "index.html" << "";
        QTest::newRow("backslash") << "C:\\m\\src\\index.html" << "C:\\m\\src";
        QTest::newRow("mixed, last wins") << "/a\\b/c" << "/a\\b";
        QTest::newRow("only separator first") << "/index.html" << "";
        QTest::newRow("empty") << "" << "";
    }

    void nomDossier()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, dossier);
        QCOMPARE(outils::NomDossier(chemin), dossier);
    }

    void lectureFichierEntier()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.path() + "/f.bin";
        QByteArray contenu("inchangé");
        QVERIFY(!outils::LireFichier(chemin, contenu));
        QCOMPARE(contenu, QByteArray("inchangé"));
        QVERIFY(Ecrire(chemin, QByteArray()));
        QVERIFY(outils::LireFichier(chemin, contenu));
        QVERIFY(!contenu.isNull());
        QVERIFY(contenu.isEmpty());
        QVERIFY(Ecrire(chemin, QByteArray("a\0b", 3)));
        QVERIFY(outils::LireFichier(chemin, contenu));
        QCOMPARE(contenu, QByteArray("a\0b", 3));
    }

    void ecritureFichier()
    {
        QTemporaryDir racine;
        QVERIFY(PreparerDossiers(racine.path()));
        QVERIFY(data::EcrireFichier("1.html", "long contenu"));
        QVERIFY(data::EcrireFichier("1.html", "court"));
        QCOMPARE(Lire(resDir + "/1.html"), QByteArray("court"));
        QVERIFY(!data::EcrireFichier("absent/1.html", "x"));
        // A page name never leads out of the resources folder.
        QVERIFY(QDir().mkpath(resDir + "/html"));
        for (const QString& nom : {QString("../1.html"), QString("html/1.html"), QString("html\\1.html"), QString(".."),
                                   QString("."), QString()})
            QVERIFY2(!data::EcrireFichier(nom, "x"), qPrintable(nom));
        QVERIFY(!QFile::exists(resDir + "/../1.html"));
        QVERIFY(!QFile::exists(resDir + "/html/1.html"));
    }

    void ecrivainPage()
    {
        QTemporaryDir racine;
        QVERIFY(PreparerDossiers(racine.path()));
        // Several pieces of more than a mebibyte, over a longer page: the
        // file holds them in order and nothing of the older page.
        QVERIFY(data::EcrireFichier("2.html", QByteArray(5 << 20, 'x')));
        QByteArray attendu;
        {
            data::EcrivainPage page("2.html");
            for (int k = 0; k < 3000; ++k) {
                const QByteArray ligne = QByteArray::number(k) + QByteArray(1000, char('a' + k % 26)) + "\n";
                page.Ecrire(ligne);
                attendu += ligne;
            }
            QVERIFY(page.Terminer());
        }
        QCOMPARE(Lire(resDir + "/2.html"), attendu);
        {
            data::EcrivainPage page("2.html");
            QVERIFY(page.Terminer());
        }
        QCOMPARE(Lire(resDir + "/2.html"), QByteArray(""));
        // Refused names and a full disk are failures.
        for (const QString& nom : {QString("../2.html"), QString("absent/2.html")}) {
            data::EcrivainPage page(nom);
            page.Ecrire("x");
            QVERIFY2(!page.Terminer(), qPrintable(nom));
        }
        QVERIFY(QFile::link("/dev/full", resDir + "/3.html"));
        data::EcrivainPage plein("3.html");
        plein.Ecrire(QByteArray(3 << 20, 'y'));
        QVERIFY(!plein.Terminer());
        // The same with the limit of a disk that fills up: a page is no
        // user file and is written in place; cut, it is reported and
        // removed, so that no window shows half of it.
        QVERIFY(data::EcrireFichier("4.html", "ancienne page"));
        bool ecrit = true;
        {
            LimiteTailleFichiers limite(100);
            QVERIFY(limite.active);
            data::EcrivainPage page("4.html");
            page.Ecrire(QByteArray(5000, 'z'));
            ecrit = page.Terminer();
        }
        QVERIFY(!ecrit);
        QVERIFY(!QFile::exists(resDir + "/4.html"));
        {
            LimiteTailleFichiers limite(100);
            ecrit = data::EcrireFichier("5.html", QByteArray(5000, 'z'));
        }
        QVERIFY(!ecrit);
        QVERIFY(!QFile::exists(resDir + "/5.html"));
    }

    // A link at a page's or a style sheet's name would make the page
    // writer overwrite a file outside the resources folder: refused, and
    // so is a special file; the target and the link stay as they were.
    void ecritureRefuseLiensEtSpeciaux()
    {
        QTemporaryDir racine;
        QVERIFY(PreparerDossiers(racine.path()));
        const QString dehors = racine.path() + "/dehors.txt";
        QVERIFY(Ecrire(dehors, "à garder"));
        QVERIFY(QFile::link(dehors, resDir + "/1.html"));
        QVERIFY(QFile::link(dehors, resDir + "/style.css"));
        QVERIFY(QFile::link(racine.path() + "/absent.txt", resDir + "/2.html"));
        FifoSurveillee fifo(resDir + "/3.html");
        QVERIFY(fifo.cree);
        for (const char* nom : {"1.html", "style.css", "2.html", "3.html"})
            QVERIFY2(!data::EcrireFichier(nom, "page"), nom);
        QVERIFY(!fifo.Debloquee());
        QCOMPARE(Lire(dehors), QByteArray("à garder"));
        QVERIFY(!QFile::exists(racine.path() + "/absent.txt"));
        QVERIFY(QFileInfo(resDir + "/1.html").isSymLink());
        QVERIFY(QFileInfo(resDir + "/style.css").isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestConteneur)
#include "tst_conteneur.moc"
