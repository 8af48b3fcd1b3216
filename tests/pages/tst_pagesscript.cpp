// The statistics page's count of a version's words, on a Bible compiled
// from a fixture folder.

#include "pages/pagesscript.h"

#include "model/catalogues.h"
#include "modules/compilateur.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPagesScript : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(racine.isValid());
        QVERIFY(PreparerDossiers(racine.path(), {"bibles"}));
    }

    // Words, letters, words per verse and distinct words of the one verse
    // of the version: a word that an inline tag cuts counts once, as the
    // page shows it; a line break still parts words.
    void mots_data()
    {
        QTest::addColumn<QByteArray>("verset");
        QTest::addColumn<QByteArray>("nombres");

        const auto cellules = [](const char* mots, const char* lettres, const char* parVerset, const char* distincts) {
            return QByteArray("<td class=\"nombre\">") + mots + "</td><td class=\"nombre\">" + lettres
                + "</td><td class=\"nombre\">" + parVerset + "</td><td class=\"nombre\">" + distincts + "</td>";
        };
        QTest::newRow("mot coupé par une balise")
            << QByteArray("Ils lui <i>r\xC3\xA9pon</i>dirent.") << cellules("3", "17", "3,0", "3");
        QTest::newRow("mot coupé par une span et du gras")
            << QByteArray("D<span class=\"x\">i</span>e<b>u</b> dit") << cellules("2", "7", "2,0", "2");
        QTest::newRow("saut de ligne") << QByteArray("Di<br/>eu dit") << cellules("3", "7", "3,0", "3");
        // A character reference counts as its character.
        QTest::newRow("références dans les mots")
            << QByteArray("l\xE2\x80\x99&Eacute;ternel &#201;lim&#xE9;lec") << cellules("3", "16", "3,0", "3");
        QTest::newRow("références qui séparent")
            << QByteArray("Dieu&nbsp;dit&rsquo;a") << cellules("3", "8", "3,0", "3");
    }

    void mots()
    {
        QFETCH(QByteArray, verset);
        QFETCH(QByteArray, nombres);
        const int version = data::NumeroVersion("MAR");
        const QString source = racine.path() + "/source";
        QVERIFY(Ecrire(source + "/index.html", "<h1>Essai</h1>"));
        QVERIFY(Ecrire(source + "/GEN/001.html", "<p><v/><span class=\"vn\">1</span> " + verset + "</p>"));
        QStringList fichiers;
        outils::ListeFichiersCompilation(source, fichiers);
        QCOMPARE(outils::Compilation(1, true, data::NomFichierVersion(version), source, fichiers),
                 int(outils::CompilationReussie));
        const QByteArray tables = data::TablesStatistiques();
        QFile::remove(data::NomFichierVersion(version));
        const int ligne = tables.indexOf("<td>MAR</td>");
        QVERIFY(ligne > 0);
        QVERIFY2(tables.mid(ligne, tables.indexOf("</tr>", ligne) - ligne).endsWith(nombres),
                 tables.mid(ligne, 300).constData());
    }

private:
    QTemporaryDir racine;
};

QTEST_GUILESS_MAIN(TestPagesScript)
#include "tst_pagesscript.moc"
