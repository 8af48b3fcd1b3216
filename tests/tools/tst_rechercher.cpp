/*
 * Checks the search and replace helpers on files. RechercherChaine looks for a byte string in a
 * file, and RemplacerChaine replaces every occurrence but rewrites the file only when it found
 * one. ChaineSaisie turns typed text into bytes, and RapportRecherche and RapportRemplacement
 * build the reports for one chosen file or a whole tree. Each slot writes its files into its own
 * QTemporaryDir.
 */
#include "tools/rechercher.h"

#include "outils_test.h"

#include <QTemporaryDir>
#include <QtTest>

class TestRechercher : public QObject
{
    Q_OBJECT
private slots:
    void recherche_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QByteArray>("chaine");
        QTest::addColumn<bool>("trouve");
        // Bytes are compared as they are: case counts, a NUL does not end the content, and a match
        // must fit before the end (xxa holds no ab). A Latin-1 è does not match the UTF-8 one.
        QTest::newRow("au milieu") << QByteArray("un Dieu bon") << QByteArray("Dieu") << true;
        QTest::newRow("casse") << QByteArray("DIEU") << QByteArray("Dieu") << false;
        QTest::newRow("ne deborde pas") << QByteArray("xxa") << QByteArray("ab") << false;
        QTest::newRow("dernier octet") << QByteArray("xxa") << QByteArray("a") << true;
        QTest::newRow("fichier vide") << QByteArray() << QByteArray("a") << false;
        QTest::newRow("apres un NUL") << QByteArray("a\0bc", 4) << QByteArray("bc") << true;
        QTest::newRow("accent Latin 1")
            << QByteArray("P\xE8re") << QString("Père").toUtf8() << false;
        QTest::newRow("blancs") << QByteArray("a  b") << QByteArray("  ") << true;
    }
    void recherche()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QByteArray, chaine);
        QFETCH(bool, trouve);
        QTemporaryDir tmp;
        const QString f = tmp.path() + "/p.html";
        QVERIFY(Ecrire(f, contenu));
        QCOMPARE(outils::RechercherChaine(f, chaine), trouve);
    }

    void remplacement_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QByteArray>("chaine");
        QTest::addColumn<QByteArray>("remplacement");
        QTest::addColumn<QByteArray>("resultat");
        // Occurrences are taken left to right without overlap, and inserted text is not searched
        // again. With aa replaced by b, aaa gives ba and aaaa gives bb; with a replaced by aa, aaa
        // gives six a.
        QTest::newRow("aa par b, impair") << QByteArray("aaa") << QByteArray("aa") << QByteArray("b") << QByteArray("ba");
        QTest::newRow("aa par b, pair") << QByteArray("aaaa") << QByteArray("aa") << QByteArray("b") << QByteArray("bb");
        QTest::newRow("a par aa") << QByteArray("aaa") << QByteArray("a") << QByteArray("aa") << QByteArray("aaaaaa");
        // An empty replacement deletes every occurrence.
        QTest::newRow("effacement") << QByteArray("un, deux, trois") << QByteArray(", ") << QByteArray() << QByteArray("undeuxtrois");
    }
    void remplacement()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QByteArray, chaine);
        QFETCH(QByteArray, remplacement);
        QFETCH(QByteArray, resultat);
        QTemporaryDir tmp;
        const QString f = tmp.path() + "/p.html";
        QVERIFY(Ecrire(f, contenu));
        QVERIFY(outils::RemplacerChaine(f, chaine, remplacement));
        QCOMPARE(Lire(f), resultat);
        QCOMPARE(Entrees(tmp.path()), QStringList({"p.html"}));
    }

    void longRemplacementEcritEnEntier()
    {
        QTemporaryDir tmp;
        const QString f = tmp.path() + "/p.html";
        QVERIFY(Ecrire(f, QByteArray(1000, 'x')));
        QVERIFY(outils::RemplacerChaine(f, "x", QByteArray(1000, 'y')));
        // 1000 occurrences times 1000 bytes each make 1,000,000 bytes, and all of them must reach
        // the file.
        QCOMPARE(Lire(f), QByteArray(1000000, 'y'));
    }

    void sansOccurrenceLeFichierNEstPasReecrit()
    {
        QTemporaryDir tmp;
        const QString f = tmp.path() + "/p.html";
        const QString vide = tmp.path() + "/vide.html";
        QVERIFY(Ecrire(f, "contenu"));
        QVERIFY(Ecrire(vide, ""));
        {
            // The file's modification time is set to a fixed past day, and the file is closed at
            // the end of this block, before the calls below touch it.
            QFile fichier(f);
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            QVERIFY(fichier.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(12, 0)),
                                        QFileDevice::FileModificationTime));
        }
        // RemplacerChaine returns false when there is no occurrence, when the search string is
        // empty and when the file is missing.
        QVERIFY(!outils::RemplacerChaine(f, "absent", "x"));
        QVERIFY(!outils::RemplacerChaine(vide, "", "x"));
        QVERIFY(!outils::RemplacerChaine(tmp.path() + "/manque.html", "a", "b"));
        QCOMPARE(Lire(f), QByteArray("contenu"));
        // The unchanged modification time shows that the file was not rewritten, not only that its
        // bytes still match.
        QCOMPARE(QFileInfo(f).lastModified().date(), QDate(2001, 1, 1));
        QCOMPARE(Lire(vide), QByteArray());
    }

    void chaineCoupeeA1023Octets()
    {
        // 1020 ASCII letters plus three accented ones make 1023 characters. The result must be
        // 1023 bytes long and start with the 1020 a; its last three bytes are not checked.
        const QString texte = QString(1020, 'a') + QString::fromUtf8("ééé");
        const QByteArray s = outils::ChaineSaisie(texte);
        QCOMPARE(s.size(), 1023);
        QVERIFY(s.startsWith(QByteArray(1020, 'a')));
    }

    void rapportDeRechercheEnArborescence()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/index.html", "un Dieu"));
        QVERIFY(Ecrire(d + "/PAGE.HTML", "Dieu"));
        QVERIFY(Ecrire(d + "/rien.xml", "rien"));
        QVERIFY(Ecrire(d + "/sub/page.xhtml", "Dieu dit"));
        // Tree mode lists the matching files by path relative to the folder, numbered from 1.
        // PAGE.HTML is skipped for its capital suffix, and rien.xml holds no match.
        const QString attendu = "Chaîne recherchée : Dieu\n\nNom du dossier : " + d
            + "\n\nLa chaîne a été trouvée dans les fichiers suivants :\n"
              "\n1. index.html\n2. sub/page.xhtml";
        QCOMPARE(outils::RapportRecherche("Dieu", d, d + "/rien.xml", true), attendu);

        // The box unchecked: the chosen file alone, even one the tree mode skips.
        QCOMPARE(outils::RapportRecherche("Dieu", d, d + "/PAGE.HTML", false),
                 "Chaîne recherchée : Dieu\n\nNom du dossier : " + d
                     + "\n\nLa chaîne a été trouvée dans les fichiers suivants :\n\n1. PAGE.HTML");
        // When no file matches, AUCUN FICHIER ! stands in place of the list.
        QCOMPARE(outils::RapportRecherche("absent", d, d + "/index.html", false),
                 "Chaîne recherchée : absent\n\nNom du dossier : " + d
                     + "\n\nLa chaîne a été trouvée dans les fichiers suivants :\n\nAUCUN FICHIER !");
    }

    void rapportDeRemplacement()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/a.html", "Seigneur"));
        QVERIFY(Ecrire(d + "/b.html", "rien"));
        QVERIFY(Ecrire(d + "/c/d.xml", "le Seigneur"));
        const QString entete = "Chaîne recherchée : Seigneur\n\nA remplacer par la chaîne : "
                               "SEIGNEUR\n\nNom du dossier : " + d
            + "\n\nLa chaîne a été trouvée et remplacée dans les fichiers suivants :\n";
        // With an empty file name and tree mode on, a.html and c/d.xml are replaced; b.html has no
        // match and is not listed.
        QCOMPARE(outils::RapportRemplacement("Seigneur", "SEIGNEUR", d, QString(), true),
                 entete + "\n1. a.html\n2. c/d.xml");
        QCOMPARE(Lire(d + "/c/d.xml"), QByteArray("le SEIGNEUR"));
        // Nothing left to replace: the header alone, no "AUCUN FICHIER !".
        QCOMPARE(outils::RapportRemplacement("Seigneur", "SEIGNEUR", d, QString(), true), entete);
    }
};

QTEST_GUILESS_MAIN(TestRechercher)
#include "tst_rechercher.moc"
