#include "tools/export.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "modules/dommages_test.h"
#include "outils_test.h"

#include <QtTest>

namespace {

// The Louis Segond: the 66 books.
const int LSG = 60;

// Chapters `premier` to `dernier` of `livre` as SourcesVersion writes them,
// two line feeds between two.
QByteArray TexteLivre(int livre, int premier, int dernier)
{
    QByteArray texte;
    for (int c = premier; c <= dernier; ++c)
        texte += (c > premier ? "\n\n" : "") + ChapitreMarque(livre, c);
    return texte;
}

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
        // The version ends Esther at chapter 10, as the King James Version
        // does: the chapters after the last one it has are not missing.
        QMap<QString, QByteArray> chapitres = SourcesVersion(LSG);
        for (int c = 11; c <= 16; ++c)
            QVERIFY(chapitres.remove(data::NomFichierChapitre(17, c)) == 1);
        QVERIFY(CompilerBible("LSG", chapitres));
        QVERIFY(data::ExporterHTML(LSG));
        QCOMPARE(message, QString("Bible exportée en HTML dans le dossier vm3 de l'application."));
        const QString dossier = vm3Dir + "/" + data::NomVersion(LSG);
        QCOMPARE(data::DossierExport(LSG), dossier);
        const QStringList fichiers = Entrees(dossier);
        QCOMPARE(fichiers.size(), 66);
        QVERIFY(!fichiers.contains("Judith.html"));
        QCOMPARE(Lire(dossier + "/Genèse.html"), PageAttendue("Genèse", TexteLivre(1, 1, 50)));
        QCOMPARE(Lire(dossier + "/Esther.html"), PageAttendue("Esther", TexteLivre(17, 1, 10)));
        QCOMPARE(Lire(dossier + "/Abdias.html"), PageAttendue("Abdias", TexteLivre(31, 1, 1)));

        // A second export overwrites; other files of the folder stay.
        QVERIFY(Ecrire(dossier + "/Genèse.html", "ancien"));
        QVERIFY(Ecrire(dossier + "/autre.html", "autre"));
        QVERIFY(data::ExporterHTML(LSG));
        QCOMPARE(Lire(dossier + "/Genèse.html"), PageAttendue("Genèse", TexteLivre(1, 1, 50)));
        QCOMPARE(Lire(dossier + "/autre.html"), QByteArray("autre"));
    }

    void psaumesEntiers()
    {
        Ressources ressources;
        QVERIFY(CompilerBible("LSG", SourcesVersion(LSG)));
        QVERIFY(data::ExporterHTML(LSG));
        const QByteArray page = Lire(data::DossierExport(LSG) + "/Psaumes.html");
        QCOMPARE(page.count("<span class=\"cn\">"), 150);
        QCOMPARE(page.count("\n\n"), 149);
    }

    // A version that lacks chapters or whole books of its catalog line (a
    // gap, a book begun late, a book not yet converted) is exported as it
    // is: a file for every book of the line, with the chapters it holds,
    // two line feeds before each but chapter 1.
    void versionPartielle_data()
    {
        QTest::addColumn<QStringList>("absents");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("texte");
        QStringList apocalypse;
        for (int c = 1; c <= 22; ++c)
            apocalypse << data::NomFichierChapitre(74, c);
        QTest::newRow("au milieu d'un livre")
            << QStringList{"GEN/034.html"} << "Genèse" << TexteLivre(1, 1, 33) + "\n\n" + TexteLivre(1, 35, 50);
        QTest::newRow("le premier d'un livre")
            << QStringList{"EXO/001.html"} << "Exode" << "\n\n" + TexteLivre(2, 2, 40);
        QTest::newRow("dans le dernier livre") << QStringList{"REV/011.html"} << "Apocalypse"
                                               << TexteLivre(74, 1, 10) + "\n\n" + TexteLivre(74, 12, 22);
        QTest::newRow("tout un livre") << apocalypse << "Apocalypse" << QByteArray();
    }
    void versionPartielle()
    {
        QFETCH(QStringList, absents);
        QFETCH(QString, fichier);
        QFETCH(QByteArray, texte);
        Ressources ressources;
        QMap<QString, QByteArray> chapitres = SourcesVersion(LSG);
        for (const QString& nom : absents)
            QVERIFY(chapitres.remove(nom) == 1);
        QVERIFY(CompilerBible("LSG", chapitres));
        QVERIFY(data::ExporterHTML(LSG));
        QCOMPARE(message, QString("Bible exportée en HTML dans le dossier vm3 de l'application."));
        const QString dossier = data::DossierExport(LSG);
        QCOMPARE(Entrees(dossier).size(), 66);
        QCOMPARE(Lire(dossier + "/" + fichier + ".html"), PageAttendue(fichier, texte));
        QCOMPARE(Lire(dossier + "/Lévitique.html"), PageAttendue("Lévitique", TexteLivre(3, 1, 27)));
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
    // succeeded with books left empty, and a damage found in the last book
    // leaves no book written before it.
    void conteneurIllisibleRefuse_data()
    {
        QTest::addColumn<int>("alteration");
        QTest::newRow("vide") << 0;
        QTest::newRow("zéros depuis l'octet 100") << 1;
        QTest::newRow("octets ôtés au milieu") << 2;
        QTest::newRow("tête d'un chapitre écrasée") << 3;
        QTest::newRow("coupé avant sa table") << 4;
        QTest::newRow("nom de la table augmenté de un, dernier livre") << 5;
        QTest::newRow("deux chapitres de même longueur échangés, dernier livre") << 6;
        QTest::newRow("zéros dans un chapitre du dernier livre") << 7;
    }
    void conteneurIllisibleRefuse()
    {
        QFETCH(int, alteration);
        Ressources ressources;
        QVERIFY(CompilerBible("LSG", SourcesVersion(LSG)));
        const QString chemin = resDir + "/bibles/LSG.xml";
        QByteArray octets = Lire(chemin);
        const int milieu = octets.size() / 2;
        const int gen34 = DonneesEntree(octets, "GEN/034.html");
        QVERIFY(gen34 > 0);
        switch (alteration) {
        case 0: octets.clear(); break;
        case 1: octets.replace(100, milieu, QByteArray(milieu, '\0')); break;
        case 2: octets.remove(milieu, 2000); break;
        case 3: octets.replace(octets.lastIndexOf("<file>", gen34), 20, QByteArray(20, '\0')); break;
        case 4: octets.truncate(octets.indexOf("</files>")); break;
        case 5: octets = Renommer(octets, "REV/021.html", "REV/022.html"); break;
        case 6: octets = Echanger(octets, "REV/021.html", "ACT/022.html", LongueurChapitre); break;
        default: octets = Zeros(octets, "REV/022.html", 40, 64); break;
        }
        QVERIFY(Ecrire(chemin, octets));
        QVERIFY(!data::ExporterHTML(LSG));
        // A chapter refused where the table is whole is named, so that its
        // author knows which file to mend.
        const int act = data::NumeroLivre(QStringLiteral("ACT"));
        QCOMPARE(message, alteration == 1   ? data::MessageChapitreIllisible(LSG, 1, 1)
                          : alteration == 3 ? data::MessageChapitreIllisible(LSG, 1, 34)
                          : alteration == 6 ? data::MessageChapitreIllisible(LSG, act, 22)
                          : alteration == 7 ? data::MessageChapitreIllisible(LSG, 74, 22)
                                            : data::MessageBibleIllisible(LSG));
        QVERIFY(!QFileInfo::exists(data::DossierExport(LSG)));
    }

    void fichierImpossibleArreteLExport()
    {
        Ressources ressources;
        QVERIFY(CompilerBible("LSG", SourcesVersion(LSG)));
        QVERIFY(QDir().mkpath(data::DossierExport(60) + "/Lévitique.html/x"));
        QVERIFY(!data::ExporterHTML(60));
        QVERIFY(message.contains("Lévitique.html"));
        QCOMPARE(Entrees(data::DossierExport(60)),
                 QStringList({"Exode.html", "Genèse.html", "Lévitique.html"}));
    }
};

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
