// vmdev commands asked for what is not there: a chapter beyond its book, a
// dictionary entry its container does not hold, the entries of a damaged
// dictionary, a style sheet of numbers the menu "Style" does not have, a
// version, book, commentary or dictionary that names none, a version not
// installed, a commentary entry that is not there or whose chapter cannot
// be read. Each is refused (exit code 1) with the reason on standard error,
// in French as the program says it, on one line where its box breaks it in
// two, and nothing is printed or written, instead of an empty answer that
// reads as a success.

#include "dossiers_test.h"
#include "model/catalogues.h"
#include "modules/conteneur_test.h"
#include "vmdev_test.h"

#include <QTemporaryDir>
#include <QtTest>

class TestVmdevRefus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refus_data();
    void refus();

private:
    QTemporaryDir racine;
    QString Res() const { return racine.path() + "/Resources"; }
};

void TestVmdevRefus::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(CopierVmdev(racine.path()));
    QVERIFY(Ecrire(Res() + "/bibles/KJV.xml",
                   Conteneur({{"GEN/001.html", "<v/>Au commencement"}, {"JUD/001.html", "<v/>Jude"}}, "bible")));
    QVERIFY(Ecrire(Res() + "/dictionnaires/DIC.xml",
                   Conteneur({{"index.html", "<p/>"}, {"A/ABBA.html", "<p>Abba</p>"}, {"A/ADAM.html", ""}})));
    // Genesis 2 cannot be read: a NUL byte in its page.
    QVERIFY(Ecrire(Res() + "/commentaires/SCO.xml",
                   Conteneur({{"GEN/001.html", "<c v=\"1\"/>Au commencement"},
                              {"GEN/002.html", QByteArray("<c v=\"1\"/>Ainsi\0", 17)}},
                             "commentary")));
    // Damaged throughout: a file of zeros.
    QVERIFY(Ecrire(Res() + "/dictionnaires/EAS.xml", QByteArray(4096, '\0')));
    QVERIFY(Ecrire(Res() + "/bibles/DBY.xml", QByteArray(4096, '\0')));
    // Sound, but without any entry.
    QVERIFY(Ecrire(Res() + "/dictionnaires/NAV.xml", Conteneur({{"index.html", "<p/>"}})));
}

void TestVmdevRefus::refus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("erreur");

    // The reference field's box breaks the line after the first " !".
    const QString chapitre = QString::fromUtf8("NUMÉRO DE CHAPITRE HORS LIMITE ! NE PEUT EXCÉDER %1 !");
    QTest::newRow("chapitre après le dernier") << QStringList{"chapter", "KJV", "GEN", "51"} << 1 << chapitre.arg(50);
    QTest::newRow("chapitre zéro") << QStringList{"chapter", "KJV", "1", "0"} << 1 << chapitre.arg(50);
    QTest::newRow("livre d'un chapitre") << QStringList{"chapter", "KJV", "JUD", "2"} << 1 << chapitre.arg(1);
    // The page refused is said once, in the reference field's words.
    QTest::newRow("page d'un passage après le dernier verset")
        << QStringList{"page", "reference", "KJV", "JUD1.2-26", racine.path() + "/entree.html"} << 1
        << QString::fromUtf8("DEUXIÈME NUMÉRO DE VERSET HORS LIMITE ! NE PEUT EXCÉDER 25 !");

    const QString absente = QString::fromUtf8("ENTRÉE « A/AARON » INEXISTANTE DANS LE DICTIONNAIRE « %1 » !")
                                .arg(data::NomDictionnaire(data::NumeroDictionnaire("DIC")));
    QTest::newRow("copie d'une entrée absente") << QStringList{"copy", "dictionary", "DIC", "A", "AARON"} << 1
                                                << absente;
    QTest::newRow("page d'une entrée absente")
        << QStringList{"page", "dictionary", "DIC", "A", "AARON", racine.path() + "/entree.html"} << 1 << absente;
    const QString endommage = QString::fromUtf8("LE DICTIONNAIRE « %1 » NE PEUT PAS ÊTRE LU : SON FICHIER EST ABSENT, "
                                                "VIDE OU ENDOMMAGÉ !")
                                  .arg(data::NomDictionnaire(data::NumeroDictionnaire("EAS")));
    QTest::newRow("entrées d'un dictionnaire endommagé") << QStringList{"entries", "EAS"} << 1 << endommage;
    QTest::newRow("copie d'une entrée d'un dictionnaire endommagé")
        << QStringList{"copy", "dictionary", "EAS", "A", "ABBA"} << 1 << endommage;
    QTest::newRow("page d'une entrée d'un dictionnaire endommagé")
        << QStringList{"page", "dictionary", "EAS", "A", "ABBA", racine.path() + "/entree.html"} << 1 << endommage;
    QTest::newRow("copie d'une entrée vide") << QStringList{"copy", "dictionary", "DIC", "A", "ADAM"} << 1
                                             << QString::fromUtf8("RIEN À COPIER !");
    // A sound dictionary that has no entry lists none, as asked.
    QTest::newRow("dictionnaire sans entrée") << QStringList{"entries", "NAV"} << 0 << QString();

    // A Bible of zeros has no index because it is damaged, and is said so.
    QTest::newRow("concordance d'une bible endommagée")
        << QStringList{"concordance", "DBY"} << 1
        << QString::fromUtf8("LA BIBLE « %1 » NE PEUT PAS ÊTRE LUE : SON FICHIER EST ABSENT, VIDE OU ENDOMMAGÉ !")
               .arg(data::NomVersion(data::NumeroVersion("DBY")));

    // What names nothing.
    QTest::newRow("version inconnue") << QStringList{"chapter", "ZZZ", "GEN", "1"} << 1 << "Version inconnue : ZZZ";
    QTest::newRow("copie, version inconnue") << QStringList{"copy", "chapter", "ZZZ", "GEN", "1"} << 1
                                             << "Version inconnue : ZZZ";
    const QString livre = QString::fromUtf8("NOM DE LIVRE INCORRECT !");
    QTest::newRow("livre inconnu") << QStringList{"chapter", "KJV", "ZZZ", "1"} << 1 << livre;
    QTest::newRow("copie, livre inconnu") << QStringList{"copy", "verse", "KJV", "ZZZ", "1", "1"} << 1 << livre;
    QTest::newRow("copie d'une référence, livre inconnu") << QStringList{"copy", "reference", "KJV", "ZZZ1"} << 1
                                                          << livre;
    QTest::newRow("note, livre inconnu") << QStringList{"note", "get", "ZZZ", "1", "1"} << 1 << livre;
    QTest::newRow("note, chapitre après le dernier") << QStringList{"note", "get", "GEN", "51", "1"} << 1
                                                     << chapitre.arg(50);
    QTest::newRow("marque, verset après le dernier")
        << QStringList{"mark", "JUD", "1", "26", "1"} << 1
        << QString::fromUtf8("NUMÉRO DE VERSET HORS LIMITE ! NE PEUT EXCÉDER 25 !");
    QTest::newRow("commentaire inconnu") << QStringList{"copy", "commentary", "ZZZ", "GEN1.1"} << 1
                                         << "Commentaire inconnu : ZZZ";
    QTest::newRow("dictionnaire inconnu") << QStringList{"copy", "dictionary", "ZZZ", "A", "ABBA"} << 1
                                          << "Dictionnaire inconnu : ZZZ";
    QTest::newRow("entrées, dictionnaire inconnu") << QStringList{"entries", "ZZZ"} << 1
                                                   << "Dictionnaire inconnu : ZZZ";
    QTest::newRow("promesse inconnue") << QStringList{"promise", "868"} << 1 << "Promesse inconnue : 868";
    QTest::newRow("page de livre qui n'est pas un nombre")
        << QStringList{"page", "book", "SP_CSP", "x", racine.path() + "/entree.html"} << 1
        << QString::fromUtf8("NUMÉRO DE PAGE INCORRECT : x !");
    const QString nonInstallee = QStringLiteral("Cette bible n'est pas disponible !");
    QTest::newRow("titres, version non installée") << QStringList{"titles", "WEB"} << 1 << nonInstallee;
    QTest::newRow("recherche, version non installée") << QStringList{"search", "WEB", "1", "1", "dieu"} << 1
                                                      << nonInstallee;
    QTest::newRow("concordance, version non installée") << QStringList{"concordance", "WEB"} << 1 << nonInstallee;

    // A commentary entry that its window shows as an empty page, or whose
    // chapter cannot be read, which its page names in its place.
    const QString sco = data::NomCommentaire(data::NumeroCommentaire("SCO"));
    QTest::newRow("copie d'une entrée de commentaire absente")
        << QStringList{"copy", "commentary", "SCO", "GEN1.2"} << 1
        << QString::fromUtf8("ENTRÉE « GEN1.2 » INEXISTANTE DANS LE COMMENTAIRE « %1 » !").arg(sco);
    QTest::newRow("copie d'une entrée d'un chapitre de commentaire endommagé")
        << QStringList{"copy", "commentary", "SCO", "GEN2.1"} << 1
        << QString::fromUtf8("Le chapitre « Genèse 2 » ne peut pas être lu : le fichier du module est endommagé.");
    const int autre = data::NumeroCommentaire("SCO") == 2 ? 3 : 2;
    QTest::newRow("copie d'une entrée d'un commentaire non installé")
        << QStringList{"copy", "commentary", data::AbbreviationCommentaire(autre), "GEN1.1"} << 1
        << QString::fromUtf8("LE COMMENTAIRE « %1 » NE PEUT PAS ÊTRE LU : SON FICHIER EST ABSENT, VIDE OU ENDOMMAGÉ !")
               .arg(data::NomCommentaire(autre));

    const QString hors = QString::fromUtf8("NUMÉRO DE %1 HORS LIMITE : %2 (DE 1 À %3) !");
    QTest::newRow("thème 0") << QStringList{"css", "0", "11", "7"} << 1 << hors.arg(QString::fromUtf8("THÈME")).arg(0).arg(17);
    QTest::newRow("thème 18") << QStringList{"css", "18", "11", "7"} << 1
                              << hors.arg(QString::fromUtf8("THÈME")).arg(18).arg(17);
    QTest::newRow("police 21") << QStringList{"css", "1", "21", "7"} << 1 << hors.arg("POLICE").arg(21).arg(20);
    QTest::newRow("police négative") << QStringList{"css", "1", "-3", "7"} << 1 << hors.arg("POLICE").arg(-3).arg(20);
    QTest::newRow("taille 13") << QStringList{"css", "1", "11", "13"} << 1 << hors.arg("TAILLE").arg(13).arg(12);
    QTest::newRow("taille 0") << QStringList{"css", "17", "20", "0"} << 1 << hors.arg("TAILLE").arg(0).arg(12);
}

void TestVmdevRefus::refus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, erreur);
    const QStringList avant = QDir(Res()).entryList(QDir::Files);
    const Sortie s = LancerVmdev(arguments, racine.path() + "/bin/vmdev");
    QCOMPARE(s.erreur, erreur);
    QCOMPARE(s.code, code);
    QCOMPARE(s.sortie, QByteArray());
    // No page, and no style sheet of fallback values.
    QVERIFY(!QFileInfo::exists(racine.path() + "/entree.html"));
    QCOMPARE(QDir(Res()).entryList(QDir::Files), avant);
}

QTEST_GUILESS_MAIN(TestVmdevRefus)
#include "tst_refus.moc"
