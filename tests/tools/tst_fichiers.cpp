#include "tools/fichiers.h"

#include "outils_test.h"

#include <QTemporaryDir>
#include <QtTest>

class TestFichiers : public QObject
{
    Q_OBJECT
private slots:
    void listeUnDossierOuUneArborescence()
    {
        QTemporaryDir tmp;
        const QString f = tmp.path();
        QVERIFY(Ecrire(f + "/b.html", "b"));
        QVERIFY(Ecrire(f + "/a/x.htm", "x"));
        QVERIFY(Ecrire(f + "/C.xhtml", "c"));

        QStringList arbre;
        outils::ListeFichiersHTML(f, arbre);
        QCOMPARE(arbre, QStringList({f + "/a/x.htm", f + "/b.html", f + "/C.xhtml"}));

        QStringList dossier;
        outils::ListeFichiersHTMLDossier(f, dossier);
        QCOMPARE(dossier, QStringList({f + "/b.html", f + "/C.xhtml"}));
    }

    void suffixesComparesALaCasse()
    {
        QTemporaryDir tmp;
        const QString f = tmp.path();
        for (const char* nom : {"index.HTML", "notes.XML", "page.xhtml", "data.xml", "x.htmlx",
                                "x.php", ".x.html"})
            QVERIFY(Ecrire(f + "/" + nom, "-"));
        QVERIFY(QDir().mkpath(f + "/images.html"));
        QVERIFY(Ecrire(f + "/images.html/y.html", "y"));

        QStringList html, dossier, xml;
        outils::ListeFichiersHTML(f, html);
        outils::ListeFichiersHTMLDossier(f, dossier);
        outils::ListeFichiersXMLHTML(f, xml);
        QCOMPARE(html, QStringList({f + "/images.html/y.html", f + "/page.xhtml"}));
        QCOMPARE(dossier, QStringList({f + "/page.xhtml"}));
        QCOMPARE(xml, QStringList({f + "/data.xml", f + "/images.html/y.html", f + "/page.xhtml"}));
    }

    void listeAjouteSansVider()
    {
        QTemporaryDir tmp;
        QStringList liste = {"deja"};
        outils::ListeFichiersHTML(tmp.path(), liste);
        outils::ListeFichiersXMLHTML(tmp.path() + "/absent", liste);
        QCOMPARE(liste, QStringList({"deja"}));
        QVERIFY(Ecrire(tmp.path() + "/p.html", "p"));
        outils::ListeFichiersHTMLDossier(tmp.path(), liste);
        QCOMPARE(liste, QStringList({"deja", tmp.path() + "/p.html"}));
    }

    void lienVersUnDossierParentNeBouclePas()
    {
        QTemporaryDir tmp;
        const QString f = tmp.path();
        QVERIFY(Ecrire(f + "/s/p.html", "p"));
        QVERIFY(QFile::link(f, f + "/s/retour"));
        QStringList liste;
        outils::ListeFichiersHTML(f, liste);
        QCOMPARE(liste, QStringList({f + "/s/p.html"}));
    }

    void ecritureRemplaceSansResidu()
    {
        QTemporaryDir tmp;
        const QString chemin = tmp.path() + "/page.html";
        QVERIFY(Ecrire(chemin, "ancien contenu plus long"));
        QVERIFY(outils::EcrireFichierSur(chemin, "neuf"));
        QCOMPARE(Lire(chemin), QByteArray("neuf"));
        QCOMPARE(Entrees(tmp.path()), QStringList({"page.html"}));
    }

    void ecritureImpossibleLaisseLAncien()
    {
        QTemporaryDir tmp;
        QVERIFY(!outils::EcrireFichierSur(tmp.path() + "/absent/page.html", "x"));
        // A folder in place of the file: nothing is replaced.
        QVERIFY(QDir().mkpath(tmp.path() + "/dossier.html/sous"));
        QVERIFY(!outils::EcrireFichierSur(tmp.path() + "/dossier.html", "x"));
        QVERIFY(QFileInfo(tmp.path() + "/dossier.html/sous").isDir());
        QCOMPARE(Entrees(tmp.path()), QStringList({"dossier.html"}));
    }

    void nomsDeChapitre_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nom");
        QTest::newRow("1") << 1 << "001.html";
        QTest::newRow("9") << 9 << "009.html";
        QTest::newRow("10") << 10 << "010.html";
        QTest::newRow("99") << 99 << "099.html";
        QTest::newRow("100") << 100 << "100.html";
        QTest::newRow("150") << 150 << "150.html";
    }
    void nomsDeChapitre()
    {
        QFETCH(int, numero);
        QFETCH(QString, nom);
        QCOMPARE(outils::NomFichierNumero(numero), nom);
    }
};

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
