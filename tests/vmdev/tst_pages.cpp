// vmdev page and vmdev copy, run from a copy of the driver beside a
// resources folder of its own.

#include "dossiers_test.h"
#include "modules/conteneur_test.h"
#include "vmdev_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every page file begins with these head lines. Rows that also check the title append it, and the
// others check only this prefix.
const QByteArray Tete = "<!doctype html>\n<html>\n<head>\n"
                        "<meta http-equiv='content-type' content='text/html; charset=utf-8' />\n"
                        "<link rel='stylesheet' type='text/css' href='beige_georgia_18.css' />\n";

} // namespace

// Each slot runs the copied driver with no extra environment. The notes rows read the note stored
// in Resources/vm3, so the driver takes its user data from there.
class TestVmdevPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void page_data();
    void page();
    void copie_data();
    void copie();
    void refus_data();
    void refus();

private:
    QTemporaryDir racine;
    // Runs bin/vmdev under the root with no standard input and no added environment.
    Sortie lancer(const QStringList& arguments);
};

void TestVmdevPages::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(CopierVmdev(racine.path()));
    const QByteArray genese = "<h1>Genèse</h1><v/><span class=\"vn\">1</span> Au commencement <v/>"
                              "<span class=\"vn\">2</span> La terre";
    // KJV GEN 1 has a heading and two numbered verses, and GEN 2 has one. The book, verse, passage
    // and copy rows draw on these.
    QVERIFY(Ecrire(racine.path() + "/Resources/bibles/KJV.xml",
                   Conteneur({{"GEN/001.html", genese}, {"GEN/002.html", "<v/><span class=\"vn\">1</span> Ainsi"}},
                             "bible")));
    QVERIFY(Ecrire(racine.path() + "/Resources/bibles/WEB.xml",
                   Conteneur({{"GEN/001.html", "<v/>In the beginning<v/>The earth"}}, "bible")));
    QVERIFY(Ecrire(racine.path() + "/Resources/commentaires/SCO.xml",
                   Conteneur({{"GEN/001.html", "<c v=\"1\"/>Comm 1"}}, "commentary")));
    // The user note on GEN 1.2 that the "notes" and "référence et notes" rows must find.
    QVERIFY(Ecrire(racine.path() + "/Resources/vm3/notes/GEN/001.html", "<c v=\"2\"/>Ma note\n"));
}

Sortie TestVmdevPages::lancer(const QStringList& arguments)
{
    return LancerVmdev(arguments, racine.path() + "/bin/vmdev");
}

void TestVmdevPages::page_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("debut");
    QTest::addColumn<QByteArray>("contenu");
    // Each row gives the arguments placed after "page", the bytes the file must start with, and
    // one fragment it must contain.
    QTest::newRow("chapitre") << QStringList{"chapter", "KJV", "GEN", "1"}
                              << Tete + "<title>Genèse 1 (King James Version (1769)) (chapitre)</title>\n"
                              << QByteArray("<h1>Genèse 1</h1>\n<h1>Genèse</h1><a href=\"n*31*1*1*1\">");
    // The filter removes the "<h1>Genèse</h1>" heading that the chapitre row shows. The book is
    // given as number 1 here.
    QTest::newRow("filtre") << QStringList{"-f", "011111111", "chapter", "KJV", "1", "1"} << Tete
                            << QByteArray("<h1>Genèse 1</h1>\n<a href=\"n*31*1*1*1\">");
    QTest::newRow("livre") << QStringList{"book", "KJV", "GEN"}
                           << Tete + "<title>Genèse (King James Version (1769)) (livre)</title>\n"
                           << QByteArray("</span></a> Ainsi");
    QTest::newRow("verset") << QStringList{"verse", "KJV", "GEN", "1", "2"}
                            << Tete + "<title>Genèse 1.2 (King James Version (1769)) (verset)</title>\n"
                            << QByteArray("La terre");
    QTest::newRow("deux versions") << QStringList{"versions", "KJV,WEB", "GEN", "1"} << Tete
                                   << QByteArray("<td valign='top'>The earth</td></tr>\n");
    // WEB is named twice and KJV once. The row checks that the WEB verse is shown in green with
    // its full name.
    QTest::newRow("interlinéaire") << QStringList{"-i", "versions", "WEB,KJV,WEB", "GEN", "1"} << Tete
                                   << QByteArray("<p><b style='color: green'>World English Bible (2000)</b> The earth</p>");
    QTest::newRow("commentaire") << QStringList{"commentary", "KJV", "SCO", "GEN", "1"} << Tete
                                 << QByteArray("<td valign='top' rowspan='2'>Comm 1</td></tr>\n");
    QTest::newRow("notes") << QStringList{"commentary", "KJV", "notes", "GEN", "1"} << Tete
                           << QByteArray("<td valign='top'>Ma note\n</td></tr>\n");
    // STR is not written by initTestCase. The page is still made, and its title counts two
    // commentaries.
    QTest::newRow("deux commentaires") << QStringList{"commentaries", "KJV", "SCO", "STR", "GEN", "1"} << Tete
                                       << QByteArray("(2 commentaires)</title>");
    QTest::newRow("passage") << QStringList{"passage", "KJV", "GEN", "1", "1", "2", "1"} << Tete
                             << QByteArray("<h1>Genèse 1.1–2.1</h1>");
    QTest::newRow("référence") << QStringList{"reference", "KJV", "gen 1.2"} << Tete
                               << QByteArray("<h1>Genèse 1.2</h1>");
    QTest::newRow("référence et notes") << QStringList{"reference-commentary", "KJV", "notes", "GEN1"} << Tete
                                        << QByteArray("Ma note");
    QTest::newRow("entrée de commentaire") << QStringList{"commentary-entry", "SCO", "GEN1.1"} << Tete
                                           << QByteArray("<c v=\"1\"/>Comm 1");
    // Hits are numbered, each is linked to its reference, and the searched word is wrapped in the
    // "trouve" class.
    QTest::newRow("hits") << QStringList{"hits", "KJV", "1", "terre", "GEN1.2", "GEN2.1"} << Tete
                          << QByteArray("<div>\n<p>1. <a class='ref' href='r*KJV*GEN1.2'>Genèse 1.2</a></p>\n"
                                        "<a href=\"n*31*1*1*2\"></a> La <font class='trouve'>terre</font></div>\n"
                                        "<div>\n<p>2. ");
    // Only "<!doctype html>" is required at the start, not the Tete head the other rows check.
    QTest::newRow("typed") << QStringList{"typed", "JEAN3.16", "GEN1"} << QByteArray("<!doctype html>")
                           << QByteArray("<li>\n<a class=\"ref\" href=\"r*LSG*GEN1\">GEN1</a></li>\n");
    QTest::newRow("modules") << QStringList{"modules"} << Tete
                             << QByteArray("<tr><td>2.</td><td>KJV</td><td><a href=\"v*31\">");
}

void TestVmdevPages::page()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, debut);
    QFETCH(QByteArray, contenu);
    const QString sortie = racine.path() + "/sortie.html";
    // The output file is removed first, so a page left by an earlier row cannot pass for this one.
    QFile::remove(sortie);
    const Sortie s = lancer(QStringList{"page"} + arguments + QStringList{sortie});
    QCOMPARE(s.code, 0);
    QFile f(sortie);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray page = f.readAll();
    QVERIFY2(page.startsWith(debut), page.constData());
    QVERIFY2(page.contains(contenu), page.constData());
    // Every page must be complete, ending with the closing html tag and nothing after it.
    QVERIFY(page.endsWith("</html>"));
    // Nothing is left behind in the resources folder.
    QCOMPARE(QDir(racine.path() + "/Resources").entryList({"*.html"}), QStringList());
}

void TestVmdevPages::copie_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The copy rows compare standard output byte for byte. Header lines are wrapped in <<< >>>,
    // and the chapter copy keeps the CR LF after its heading line.
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("chapitre") << QStringList{"chapter", "KJV", "GEN", "1"}
                              << QByteArray("<<<King James Version (1769) – Genèse 1>>>\n<<<Genèse>>>\r\n1 Au "
                                            "commencement 2 La terre\n");
    QTest::newRow("verset") << QStringList{"verse", "KJV", "GEN", "1", "2"}
                            << QByteArray("<<<King James Version (1769) – Genèse 1.2>>>\n2 La terre\n");
    QTest::newRow("passage") << QStringList{"passage", "KJV", "GEN", "1", "2", "2", "1"}
                             << QByteArray("<<<King James Version (1769) – Genèse 1.2–2.1>>>\n2 La terre1 Ainsi\n");
    QTest::newRow("référence") << QStringList{"reference", "KJV", "GEN1.2;2"}
                               << QByteArray("<<<King James Version (1769) – Genèse 1.2>>>2 La terre\n\n"
                                             "<<<King James Version (1769) – Genèse 2>>>1 Ainsi\n");
    // With -n the header holds only the reference, without the version name.
    QTest::newRow("référence sans version") << QStringList{"-n", "reference", "KJV", "GEN2"}
                                            << QByteArray("<<<Genèse 2>>>1 Ainsi\n");
    QTest::newRow("entrée de commentaire") << QStringList{"commentary", "SCO", "GEN1.1"} << QByteArray("Comm 1\n");
}

void TestVmdevPages::copie()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, attendu);
    const Sortie s = lancer(QStringList{"copy"} + arguments);
    QCOMPARE(s.code, 0);
    QCOMPARE(s.sortie, attendu);
}

void TestVmdevPages::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    // Exit 1 means a lookup found nothing: an unknown version or book, verse 99, or chapter 9,
    // which was never written. Exit 2 means bad usage: missing arguments, an unknown kind, or
    // filter "12".
    QTest::newRow("version inconnue") << QStringList{"page", "chapter", "XXX", "GEN", "1", "x.html"} << 1;
    QTest::newRow("livre inconnu") << QStringList{"page", "chapter", "KJV", "ZZZ", "1", "x.html"} << 1;
    QTest::newRow("arguments manquants") << QStringList{"page", "chapter", "KJV", "GEN", "x.html"} << 2;
    QTest::newRow("genre inconnu") << QStringList{"page", "poster", "x.html"} << 2;
    QTest::newRow("filtre invalide") << QStringList{"page", "-f", "12", "modules", "x.html"} << 2;
    QTest::newRow("référence invalide") << QStringList{"page", "reference", "KJV", "GEN1.99", "x.html"} << 1;
    QTest::newRow("rien à copier") << QStringList{"copy", "chapter", "KJV", "GEN", "9"} << 1;
    QTest::newRow("copie: livre inconnu") << QStringList{"copy", "reference", "KJV", "ZZZ1"} << 1;
    QTest::newRow("copie: référence sans texte") << QStringList{"copy", "reference", "KJV", "GEN9"} << 1;
}

void TestVmdevPages::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    // Only the exit code and a non-empty standard error are checked; the exact messages are left
    // to the driver.
    const Sortie s = lancer(arguments);
    QCOMPARE(s.code, code);
    QVERIFY(!s.erreur.isEmpty());
}

QTEST_GUILESS_MAIN(TestVmdevPages)
#include "tst_pages.moc"
