// File names held by window records, checked before a reopened window
// shows or deletes anything.

#include "windows/reference/core/fichiers.h"

#include "dossiers_test.h"
#include "runtime/globals.h"

#include <QTemporaryDir>
#include <QtTest>

class TestFichiers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesHTML_data();
    void pagesHTML();
    void pagesNavigation();
    void images();

private:
    // Holds the folders PreparerDossiers lays out for the run; the files written below into resDir
    // live under it.
    QTemporaryDir dossier;
    // A second temporary folder outside the resources, holding the files that must be refused as
    // shipped pages, or accepted as navigation pages or images.
    QTemporaryDir dehors;
};

void TestFichiers::initTestCase()
{
    ReinitialiserGlobales();
    // The html folder is prepared first because the next line writes a shipped page into
    // resDir/html.
    QVERIFY(PreparerDossiers(dossier.path(), {QStringLiteral("html")}));
    QVERIFY(Ecrire(resDir + "/html/documentation (taille).html", "<p/>"));
    QVERIFY(Ecrire(dehors.path() + "/secret.html", "<p/>"));
    QVERIFY(Ecrire(dehors.path() + "/photo.PNG", "png"));
    QVERIFY(Ecrire(dehors.path() + "/photo.txt", "txt"));
    // A shipped folder that is a link leading out of the resources.
    QVERIFY(QFile::link(dehors.path(), resDir + "/scripts"));
}

void TestFichiers::pagesHTML_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("admise");
    QTest::newRow("page livrée") << "html/documentation (taille).html" << true;
    // A relative name under html passes even when no such file exists.
    QTest::newRow("page livrée absente") << "html/autre.html" << true;
    QTest::newRow("nom simple") << "12.html" << true;
    QTest::newRow("vide") << "" << false;
    QTest::newRow("chemin absolu") << dehors.path() + "/secret.html" << false;
    QTest::newRow("remontée") << "../../secret.html" << false;
    // It starts under html but climbs two levels out, so it is refused like the plain climb above.
    QTest::newRow("remontée depuis html") << "html/../../secret.html" << false;
    QTest::newRow("dossier non livré") << "vm3/prefs.xml" << false;
    // The name looks shipped but scripts is the link made in initTestCase, leading into dehors.
    QTest::newRow("lien sortant") << "scripts/secret.html" << false;
}

void TestFichiers::pagesHTML()
{
    QFETCH(QString, fichier);
    QFETCH(bool, admise);
    QCOMPARE(bureau::PageHTMLAdmise(fichier), admise);
}

void TestFichiers::pagesNavigation()
{
    // Unlike shipped pages, an absolute path outside the resources passes when it names an
    // existing file; an absent file, a folder, a relative name and an empty string are refused.
    QVERIFY(bureau::PageNavigationAdmise(dehors.path() + "/secret.html"));
    QVERIFY(!bureau::PageNavigationAdmise(dehors.path() + "/absent.html"));
    QVERIFY(!bureau::PageNavigationAdmise(dehors.path()));
    QVERIFY(!bureau::PageNavigationAdmise(QStringLiteral("secret.html")));
    QVERIFY(!bureau::PageNavigationAdmise(QString()));
}

void TestFichiers::images()
{
    // The extension test ignores case (.PNG passes); a .txt file is refused though it exists, and
    // an absent or relative name is refused.
    QVERIFY(bureau::ImageBase64Admise(dehors.path() + "/photo.PNG"));
    QVERIFY(!bureau::ImageBase64Admise(dehors.path() + "/photo.txt"));
    QVERIFY(!bureau::ImageBase64Admise(dehors.path() + "/absente.png"));
    QVERIFY(!bureau::ImageBase64Admise(QStringLiteral("photo.png")));
}

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
