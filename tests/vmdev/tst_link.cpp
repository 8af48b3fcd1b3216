// vmdev link: what the dispatcher would open for a link of a page.

#include "vmdev_test.h"

#include <QtTest>

class TestVmdevLink : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the arguments, the exit code and the trimmed stdout: a window name followed
    // by tab-separated key=value fields, or "rien" with its reason when the link is recognised but
    // opens nothing.
    void link_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sortie");
        QTest::newRow("verse") << QStringList{"link", "n*31*1*1*1"} << 0
                               << "DialCommentaires\tversion=31\tlivre=1\tchapitre=1\tverset=1";
        // The version code KJV comes out as version=31, the same number the verse row passes
        // directly in its link.
        QTest::newRow("reference") << QStringList{"link", "r*KJV*GEN1.1-3"} << 0
                                   << "FenReference\tversion=31\treferences=GEN1.1-3\tfiltre=111111111\taffichage=1\tnotes=1";
        QTest::newRow("outside page") << QStringList{"link", "http://example.org/"} << 0
                                      << "FenWeb\turl=http://example.org/";
        QTest::newRow("recognised, opens nothing") << QStringList{"link", "n*31*1*1*x"} << 0
                                                   << "rien\t/n*\tchamp non numérique ou trop long";
        // A link the dispatcher does not take exits 1; no link or two links is a usage error, exit
        // 2.
        QTest::newRow("not a link of ours") << QStringList{"link", "html/documentation.html"} << 1 << QString();
        QTest::newRow("no link") << QStringList{"link"} << 2 << QString();
        QTest::newRow("two links") << QStringList{"link", "v*1", "v*2"} << 2 << QString();
    }
    void link()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, sortie);
        const Sortie s = LancerVmdev(arguments);
        QCOMPARE(s.code, code);
        QCOMPARE(QString::fromUtf8(s.sortie).trimmed(), sortie);
        // Every failing run must also write something on stderr, whatever its exit code.
        if (code != 0)
            QVERIFY(!s.erreur.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVmdevLink)
#include "tst_link.moc"
