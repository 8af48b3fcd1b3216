#include "vmdev_test.h"

#include <QFileInfo>
#include <QtTest>

class TestVmdevModele : public QObject
{
    Q_OBJECT
private slots:
    void books()
    {
        const Sortie s = LancerVmdev({"books"});
        QCOMPARE(s.code, 0);
        QCOMPARE(s.lignes.size(), 74);
        QCOMPARE(s.lignes.first(), QStringLiteral("1\tGEN\tGenèse\t50\t1533"));
        QCOMPARE(s.lignes.last(), QStringLiteral("74\tREV\tApocalypse\t22\t405"));
        int chapitres = 0, versets = 0;
        for (const QString& l : s.lignes) {
            const QStringList champs = l.split('\t');
            QCOMPARE(champs.size(), 5);
            chapitres += champs[3].toInt();
            versets += champs[4].toInt();
        }
        QCOMPARE(chapitres, 1334);
        QCOMPARE(versets, 35563);
    }

    void ref_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("GEN51") << QStringList{"GEN51"} << 1 << QString()
                               << QStringLiteral("NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER 50 !");
        QTest::newRow("syntaxe") << QStringList{"GEN1.2.3"} << 1 << QString() << QStringLiteral("SYNTAXE INCORRECTE !");
        // Typed as in the reference field: case and blanks do not matter.
        QTest::newRow("1 jn 3.16") << QStringList{"1 jn 3.16"} << 0 << QStringLiteral("70\t3.16\t3\t16") << QString();
        QTest::newRow("en morceaux") << QStringList{"mat", "3.12-15"} << 0 << QStringLiteral("48\t3.12-15\t3\t12\t15")
                                     << QString();
        QTest::newRow("ésaïe") << QStringList{"ésaïe"} << 0 << QStringLiteral("23\t") << QString();
        QTest::newRow("chapitres ouverts") << QStringList{"GEN3-"} << 0 << QStringLiteral("1\t3-\t3\t") << QString();
        QTest::newRow("passage") << QStringList{"GEN1.1-2.3"} << 0 << QStringLiteral("1\t1.1-2.3\t1\t1\t2\t3")
                                 << QString();
        // The usual English and French forms, read as the reference field
        // reads them; a list shows whole in the part, its first verse after.
        const QString ok;
        QTest::newRow("Jean 3,16") << QStringList{"Jean", "3,16"} << 0 << QStringLiteral("51\t3.16\t3\t16") << ok;
        QTest::newRow("jn 3:16") << QStringList{"jn 3:16"} << 0 << QStringLiteral("51\t3.16\t3\t16") << ok;
        QTest::newRow("1 Co 13:4-7") << QStringList{"1 Co 13:4-7"} << 0 << QStringLiteral("54\t13.4-7\t13\t4\t7")
                                     << ok;
        QTest::newRow("1 Co 13,4-7") << QStringList{"1 Co 13,4-7"} << 0 << QStringLiteral("54\t13.4-7\t13\t4\t7")
                                     << ok;
        QTest::newRow("Ps 23,1-4") << QStringList{"Ps 23,1-4"} << 0 << QStringLiteral("19\t23.1-4\t23\t1\t4") << ok;
        QTest::newRow("jn 3:16-4:2") << QStringList{"jn 3:16-4:2"} << 0
                                     << QStringLiteral("51\t3.16-4.2\t3\t16\t4\t2") << ok;
        QTest::newRow("jn 3.16,18") << QStringList{"jn 3.16,18"} << 0 << QStringLiteral("51\t3.16,18\t3\t16") << ok;
        QTest::newRow("Jean 3,16.18") << QStringList{"Jean 3,16.18"} << 0 << QStringLiteral("51\t3.16,18\t3\t16")
                                      << ok;
        QTest::newRow("Jean 3,37") << QStringList{"Jean 3,37"} << 1 << QString()
                                   << QStringLiteral("NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER 36 !");
        QTest::newRow("sans argument") << QStringList{} << 2 << QString() << QString();
    }
    void ref()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, ligne);
        QFETCH(QString, erreur);
        const Sortie s = LancerVmdev(QStringList{"ref"} + arguments);
        QCOMPARE(s.code, code);
        QCOMPARE(s.lignes, ligne.isEmpty() ? QStringList() : QStringList{ligne});
        if (code != 2)
            QCOMPARE(s.erreur, erreur);
    }

    void catalog_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<QString>("dossier");
        QTest::newRow("versions") << "versions" << 83 << "/bibles/";
        QTest::newRow("commentaries") << "commentaries" << 29 << "/commentaires/";
        QTest::newRow("dictionaries") << "dictionaries" << 18 << "/dictionnaires/";
    }
    void catalog()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, lignes);
        QFETCH(QString, dossier);
        const Sortie s = LancerVmdev({"catalog", catalogue});
        QCOMPARE(s.code, 0);
        QCOMPARE(s.lignes.size(), lignes);
        for (int n = 1; n <= lignes; ++n) {
            const QStringList champs = s.lignes[n - 1].split('\t');
            QCOMPARE(champs.size(), 5);
            QCOMPARE(champs[0], QString::number(n));
            // The bundle's own resources folder, as the program finds it.
            QCOMPARE(champs[3], QStringLiteral(BUNDLE_BIN_DIR "/../Resources") + dossier + champs[1] + ".xml");
            QCOMPARE(champs[4], QFileInfo::exists(champs[3]) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }

    void catalogInconnu()
    {
        QCOMPARE(LancerVmdev({"catalog", "books"}).code, 2);
        QCOMPARE(LancerVmdev({"catalog"}).code, 2);
    }
};

QTEST_GUILESS_MAIN(TestVmdevModele)
#include "tst_model.moc"
