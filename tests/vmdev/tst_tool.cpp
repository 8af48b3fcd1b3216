#include "../tools/outils_test.h"
#include "vmdev_test.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

Sortie Outil(const QStringList& arguments)
{
    return LancerVmdev(QStringList({"tool"}) + arguments);
}

} // namespace

class TestVmdevOutil : public QObject
{
    Q_OBJECT
private slots:
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("sans nom") << QStringList();
        QTest::newRow("nom inconnu") << QStringList({"inconnu"});
        QTest::newRow("argument manquant") << QStringList({"reflinks", "/tmp"});
        QTest::newRow("option inconnue") << QStringList({"convert-bible", "/tmp", "--x"});
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        const Sortie e = Outil(arguments);
        QCOMPARE(e.code, 2);
        QVERIFY(e.erreur.contains("usage"));
    }

    void refus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("version inconnue") << QStringList({"check", "XYZ"}) << "Version inconnue : XYZ";
        QTest::newRow("export inconnu") << QStringList({"export", "XYZ"}) << "Version inconnue : XYZ";
        QTest::newRow("dossier absent") << QStringList({"xhtml", "/absent/dossier"}) << "Dossier introuvable";
        QTest::newRow("chaîne vide") << QStringList({"replace", "/tmp", "", "x"})
                                     << "VOUS DEVEZ SAISIR UNE CHAÎNE DE CARACTÈRES A RECHERCHER !";
    }
    void refus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Sortie e = Outil(arguments);
        QCOMPARE(e.code, 1);
        QVERIFY2(e.erreur.contains(message), qPrintable(e.erreur));
    }

    void conversionsEtLiens()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        QVERIFY(Ecrire(d + "/ABC/GEN.xml", Lire(FIXTURES_DIR "/tools/vm2/ABC/GEN.xml")));
        Sortie e = Outil({"convert-bible", d + "/ABC"});
        QCOMPARE(e.code, 0);
        QCOMPARE(e.sortie, QByteArray("1 fichier XML converti\n"));
        QCOMPARE(Lire(d + "/ABC/GEN/002.html"), Lire(FIXTURES_DIR "/tools/vm2/attendu/GEN/002.html"));

        QVERIFY(Ecrire(d + "/p/a.html", "<p>Jean 3:16-18 et 0430</p>"));
        e = Outil({"reflinks", d + "/p", "ABC"});
        QCOMPARE(e.code, 0);
        QCOMPARE(e.sortie, QByteArray("Nombre de fichiers traités = 1\nNombre de références générées = 1\n"));
        e = Outil({"find", d + "/p", "JHN3.16-18"});
        QCOMPARE(e.code, 0);
        QVERIFY(e.sortie.endsWith("\n1. a.html\n"));
        e = Outil({"replace", d + "/p/a.html", " et ", " puis "});
        QCOMPARE(e.code, 0);
        QVERIFY(e.sortie.endsWith("suivants :\n\n1. a.html\n"));
        e = Outil({"stronglinks", d + "/p/a.html", d + "/p/b.html"});
        QCOMPARE(e.code, 0);
        QVERIFY(Lire(d + "/p/b.html").contains("f=H430\">0430</a>"));

        QVERIFY(Ecrire(d + "/x/a.xhtml", "<p>L'a</p>"));
        e = Outil({"xhtml", d + "/x"});
        QCOMPARE(e.code, 0);
        QCOMPARE(e.sortie, QByteArray("a.xhtml -> a.html\n"));

        QVERIFY(Ecrire(d + "/c/c1_1.htm", "<body>un</body>"));
        e = Outil({"convert-commentary", d + "/c"});
        QCOMPARE(e.code, 0);
        QVERIFY(e.sortie.endsWith("Nombre de fichiers : 1\n"));
        QCOMPARE(Lire(d + "/c/001.html"), QByteArray("<c v=\"1\"/>un\n"));
    }

    void verificationDeLaVersionAnglaise()
    {
        if (!QFileInfo::exists(BUNDLE_RES_DIR "/bibles/KJV.xml"))
            QSKIP("no King James Version in the bundle");
        const Sortie e = Outil({"check", "KJV"});
        QCOMPARE(e.code, 0);
        const QString sortie = QString::fromUtf8(e.sortie);
        QVERIFY(sortie.startsWith("<"));
        QVERIFY(sortie.contains("\n<Genèse = GEN>\n"));
        const QRegularExpression totaux("Nombre total de chapitres = (\\d+)\n\nNombre d'erreurs = (\\d+)\n$");
        const QRegularExpressionMatch m = totaux.match(sortie);
        QVERIFY(m.hasMatch());
        QVERIFY(m.captured(1).toInt() > 0);
        // The English versification differs from the model in some chapters.
        QVERIFY(m.captured(2).toInt() > 0);
        QCOMPARE(sortie.count(" (* "), m.captured(2).toInt());
    }
};

QTEST_GUILESS_MAIN(TestVmdevOutil)
#include "tst_tool.moc"
