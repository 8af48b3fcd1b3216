// The exact-phrase test of one verse's module HTML.

#include "search/phrase.h"

#include <QtTest>

class TestPhrase : public QObject
{
    Q_OBJECT
private slots:
    void verset_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<bool>("garde");

        const QStringList etDieuDit{"et", "dieu", "dit"};
        QTest::newRow("casse et ponctuation") << QByteArray("Et Dieu dit : que la lumi\xC3\xA8re soit") << etDieuDit
                                              << true;
        QTest::newRow("ordre") << QByteArray("Dieu dit et") << etDieuDit << false;
        QTest::newRow("virgule") << QByteArray("et, Dieu") << QStringList{"et", "dieu"} << true;
        QTest::newRow("note entre deux") << QByteArray("et<span class=\"note\">voir</span> Dieu")
                                         << QStringList{"et", "dieu"} << true;
        QTest::newRow("numéro entre deux") << QByteArray("et <span class=\"vn\">2</span> Dieu")
                                           << QStringList{"et", "dieu"} << true;
        QTest::newRow("a a b") << QByteArray("a a b") << QStringList{"a", "b"} << false;
        QTest::newRow("a b") << QByteArray("a b") << QStringList{"a", "b"} << true;
        QTest::newRow("titre") << QByteArray("<h3>et</h3> Dieu") << QStringList{"et", "dieu"} << false;
        QTest::newRow("introduction") << QByteArray("<span class=\"intro\">et</span> Dieu")
                                      << QStringList{"et", "dieu"} << false;
        QTest::newRow("accent précomposé") << QByteArray("cr\xC3\xA9\x61 tout") << QStringList{"crea", "tout"}
                                           << false;
        QTest::newRow("accent combinant") << QByteArray("cre\xCC\x81\x61 tout") << QStringList{"crea", "tout"}
                                          << true;
        QTest::newRow("capitales") << QByteArray("ET DIEU DIT") << etDieuDit << true;
        QTest::newRow("mot plus long") << QByteArray("etre Dieu") << QStringList{"et", "dieu"} << false;
        QTest::newRow("mot plus court") << QByteArray("e Dieu") << QStringList{"et", "dieu"} << false;
        QTest::newRow("lettres accentuées") << QByteArray("\xC3\x89ternel Dieu") << QStringList{"\xC3\xA9ternel", "dieu"}
                                            << true;
        QTest::newRow("titre fermé") << QByteArray("<h3>titre</h3>et Dieu") << QStringList{"et", "dieu"} << true;
        QTest::newRow("fin de paragraphe") << QByteArray("et</p>\n<p>Dieu") << QStringList{"et", "dieu"} << true;
        QTest::newRow("note fermée") << QByteArray("<span class=\"note\">a <i>b</i></span> a b")
                                     << QStringList{"a", "b"} << true;
        QTest::newRow("note seule") << QByteArray("<span class=\"note\">a <i>b</i> a b</span>")
                                    << QStringList{"a", "b"} << false;
        QTest::newRow("balise non fermée") << QByteArray("et Dieu <h3") << QStringList{"et", "dieu"} << true;
        QTest::newRow("balise non fermée avant") << QByteArray("et <h3 Dieu") << QStringList{"et", "dieu"} << false;
        QTest::newRow("octet nul") << QByteArray("et Dieu\0 dit", 13) << etDieuDit << false;
        QTest::newRow("vide") << QByteArray() << QStringList{"a", "b"} << false;
    }
    void verset()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QStringList, mots);
        QFETCH(bool, garde);
        QCOMPARE(find::VersetContientPhrase(texte, mots), garde);
    }
};

QTEST_APPLESS_MAIN(TestPhrase)
#include "tst_phrase.moc"
