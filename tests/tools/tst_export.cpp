#include "tools/export.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "outils_test.h"

#include <QtTest>

namespace {
QByteArray PageAttendue(const QString& titre, const QByteArray& texte)
{
    return "<!doctype html>\n<html>\n<head>\n"
           "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\" />\n"
           "<link rel=\"stylesheet\" type=\"text/css\" href=\"styles.css\" />\n<title>"
        + titre.toUtf8() + "</title>\n</head>\n<body>\n" + texte + "\n</body>\n</html>";
}
} // namespace

class TestExport : public QObject
{
    Q_OBJECT
private:
    Messages messages;
    QString& message = messages.dernier;

private slots:
    void init() { message.clear(); }

    void unFichierParLivreDeLaVersion()
    {
        Ressources ressources;
        QVERIFY(CompilerBible("LSG", {{"GEN/001.html", "<v/>un"},
                                      {"GEN/003.html", "<v/>trois"},
                                      {"EXO/002.html", "<v/>deux"}}));
        QVERIFY(data::ExporterHTML(60));
        QCOMPARE(message, QString("Bible exportée en HTML dans le dossier vm3 de l'application."));
        const QString dossier = vm3Dir + "/" + data::NomVersion(60);
        QCOMPARE(data::DossierExport(60), dossier);
        const QStringList fichiers = Entrees(dossier);
        QCOMPARE(fichiers.size(), 66);
        QVERIFY(!fichiers.contains("Judith.html"));
        QCOMPARE(Lire(dossier + "/Genèse.html"), PageAttendue("Genèse", "<v/>un\n\n<v/>trois"));
        QCOMPARE(Lire(dossier + "/Exode.html"), PageAttendue("Exode", "\n\n<v/>deux"));
        QCOMPARE(Lire(dossier + "/Apocalypse.html"), PageAttendue("Apocalypse", ""));

        // A second export overwrites; other files of the folder stay.
        QVERIFY(Ecrire(dossier + "/Genèse.html", "ancien"));
        QVERIFY(Ecrire(dossier + "/autre.html", "autre"));
        QVERIFY(data::ExporterHTML(60));
        QCOMPARE(Lire(dossier + "/Genèse.html"), PageAttendue("Genèse", "<v/>un\n\n<v/>trois"));
        QCOMPARE(Lire(dossier + "/autre.html"), QByteArray("autre"));
    }

    void psaumesEntiers()
    {
        Ressources ressources;
        QMap<QString, QByteArray> chapitres;
        for (int c = 1; c <= 150; ++c)
            chapitres.insert(QString("PSA/%1.html").arg(c, 3, 10, QChar('0')), "<v/>x");
        QVERIFY(CompilerBible("LSG", chapitres));
        QVERIFY(data::ExporterHTML(60));
        const QByteArray page = Lire(data::DossierExport(60) + "/Psaumes.html");
        QCOMPARE(page.count("<v/>x"), 150);
        QCOMPARE(page.count("\n\n"), 149);
    }

    void conteneurAbsentRefuse()
    {
        Ressources ressources;
        QVERIFY(!data::ExporterHTML(60));
        QCOMPARE(message, QString("Cette bible n'est pas disponible !"));
        QVERIFY(!QFileInfo::exists(data::DossierExport(60)));

        // A container without its table of contents is refused too, as
        // one that cannot be read.
        QVERIFY(Ecrire(resDir + "/bibles/LSG.xml", "<bible>abîmé</bible>"));
        QVERIFY(!data::ExporterHTML(60));
        QCOMPARE(message, data::MessageBibleIllisible(60));
        QVERIFY(!QFileInfo::exists(data::DossierExport(60)));
    }

    // A container that cannot be read whole is refused before any file is
    // written, with a message that says so: the export never says it
    // succeeded with books left empty.
    void conteneurIllisibleRefuse_data()
    {
        QTest::addColumn<int>("alteration");
        QTest::newRow("vide") << 0;
        QTest::newRow("zéros depuis l'octet 100") << 1;
        QTest::newRow("octets ôtés au milieu") << 2;
        QTest::newRow("tête d'un chapitre écrasée") << 3;
        QTest::newRow("coupé avant sa table") << 4;
    }
    void conteneurIllisibleRefuse()
    {
        QFETCH(int, alteration);
        Ressources ressources;
        QMap<QString, QByteArray> chapitres;
        for (int c = 1; c <= 50; ++c)
            chapitres.insert(QString("GEN/%1.html").arg(c, 3, 10, QChar('0')),
                             "<v/>Genèse " + QByteArray::number(c) + QByteArray(200 + c, 'g'));
        chapitres.insert("EXO/001.html", "<v/>Exode");
        QVERIFY(CompilerBible("LSG", chapitres));
        const QString chemin = resDir + "/bibles/LSG.xml";
        QByteArray octets = Lire(chemin);
        const int milieu = octets.size() / 2;
        const QByteArray ligne = "<name>GEN/034.html</name><addr>";
        const int a = octets.indexOf(ligne) + ligne.size();
        const int gen34 = octets.mid(a, octets.indexOf('<', a) - a).toInt();
        QVERIFY(gen34 > 0);
        switch (alteration) {
        case 0: octets.clear(); break;
        case 1: octets.replace(100, milieu, QByteArray(milieu, '\0')); break;
        case 2: octets.remove(milieu, 2000); break;
        case 3: octets.replace(gen34, 20, QByteArray(20, '\0')); break;
        default: octets.truncate(octets.indexOf("</files>")); break;
        }
        QVERIFY(Ecrire(chemin, octets));
        QVERIFY(!data::ExporterHTML(60));
        QCOMPARE(message, data::MessageBibleIllisible(60));
        QVERIFY(!QFileInfo::exists(data::DossierExport(60)));
    }

    void fichierImpossibleArreteLExport()
    {
        Ressources ressources;
        QVERIFY(CompilerBible("LSG", {{"GEN/001.html", "<v/>un"}}));
        QVERIFY(QDir().mkpath(data::DossierExport(60) + "/Lévitique.html/x"));
        QVERIFY(!data::ExporterHTML(60));
        QVERIFY(message.contains("Lévitique.html"));
        QCOMPARE(Entrees(data::DossierExport(60)),
                 QStringList({"Exode.html", "Genèse.html", "Lévitique.html"}));
    }
};

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
