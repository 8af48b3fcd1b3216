// A search over a damaged word index hands out no hit: neither a verse that
// does not exist nor another word's verses, and it says that the version
// cannot be read rather than that the words were not found. A version with
// verses of its own beyond the book model keeps them.

#include "search/index.h"
#include "search/recherche.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include "dossiers_test.h"
#include "index_test.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The words of the sample, in index order, each with its codes.
MotsIndex Mots(const QByteArray& codesDieu)
{
    return {{"au", Code(1, 1, 4)},
            {"dans", Code(1, 1, 2)},
            {"de", Code(1, 1, 2) + Code(6, 2, 4)},
            {"dieu", codesDieu},
            {"lumiere", Code(1, 1, 3)}};
}

// Genesis 1, Joshua 2 as the model counts them; Psalm 150 with two verses
// more than the model's six, as a version numbered its own way, and Psalm
// 119 with four more than its 176, as a compiler that did not refuse such
// a chapter stored it.
QList<QPair<QByteArray, QByteArray>> Chapitres()
{
    const auto chapitre = [](int versets) {
        QByteArray t;
        for (int v = 1; v <= versets; ++v)
            t += "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span> au dans de dieu lumiere ";
        return t;
    };
    return {{"GEN/001.html", chapitre(31)},
            {"JOS/002.html", chapitre(24)},
            {"PSA/119.html", chapitre(180)},
            {"PSA/150.html", chapitre(8)}};
}

const QByteArray Dieu = Code(1, 1, 1) + Code(6, 2, 3) + Code(19, 150, 2);

// What is done to the sample before it is searched.
using Alteration = std::function<void(ConteneurIndex&)>;

// The line of `mot` in the word list.
int Ligne(const ConteneurIndex& c, const QByteArray& mot)
{
    return c.octets.indexOf("<n>" + mot + "</n>", int(c.adresseMots));
}

} // namespace

Q_DECLARE_METATYPE(Alteration)

class TestIndexEndommage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void recherche_data();
    void recherche();

private:
    QTemporaryDir racine;
    int version = 0;
};

void TestIndexEndommage::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path(), {"bibles"}));
    version = data::NumeroVersion("CRA");
    outils::InstallerGestionnaireMessage([](const QString&) {});
}

void TestIndexEndommage::cleanupTestCase()
{
    outils::InstallerGestionnaireMessage({});
}

void TestIndexEndommage::recherche_data()
{
    QTest::addColumn<QByteArray>("codesDieu");
    QTest::addColumn<Alteration>("alteration");
    QTest::addColumn<bool>("illisible");
    QTest::addColumn<QStringList>("refs");

    const Alteration rien = [](ConteneurIndex&) {};
    const auto zeros = [](int debut, int n) {
        return Alteration([=](ConteneurIndex& c) { c.octets.replace(debut, n, QByteArray(n, '\0')); });
    };
    QTest::newRow("intact") << Dieu << rien << false << QStringList{"GEN1.1", "JOS2.3", "PSA150.2"};
    QTest::newRow("verset de la version au-delà du modèle")
        << Code(1, 1, 1) + Code(19, 150, 8) << rien << false << QStringList{"GEN1.1", "PSA150.8"};
    // A hit past verse 176 is one of the version's own verses too: the
    // search gives it rather than calling the whole version unreadable.
    QTest::newRow("verset d'un psaume plus long que 176 versets")
        << Code(1, 1, 1) + Code(19, 119, 176) + Code(19, 119, 177) + Code(19, 119, 180) << rien << false
        << QStringList{"GEN1.1", "PSA119.176", "PSA119.177", "PSA119.180"};

    // Codes that no compiler writes, as a damaged index gives them.
    QTest::newRow("verset qui n'existe pas") << Code(1, 1, 1) + Code(6, 2, 35) << rien << true << QStringList();
    QTest::newRow("verset au-delà de la version") << Code(19, 150, 23) << rien << true << QStringList();
    QTest::newRow("chapitre que la version n'a pas") << Code(6, 30, 1) << rien << true << QStringList();
    QTest::newRow("verset au-delà de 176 que la version n'a pas") << Code(19, 150, 180) << rien << true
                                                                  << QStringList();
    QTest::newRow("verset au-delà du psaume long") << Code(19, 119, 181) << rien << true << QStringList();
    QTest::newRow("livre 75") << Code(75, 1, 1) << rien << true << QStringList();
    QTest::newRow("chapitre 0") << Code(1, 0, 1) << rien << true << QStringList();
    QTest::newRow("codes en désordre") << Code(6, 2, 3) + Code(1, 1, 1) << rien << true << QStringList();
    QTest::newRow("code répété") << Code(1, 1, 1) + Code(1, 1, 1) << rien << true << QStringList();
    QTest::newRow("hors de l'alphabet") << Code(1, 1, 1) + QByteArray("+E\x01/") << rien << true << QStringList();
    QTest::newRow("code coupé") << Code(1, 1, 1) + "+E" << rien << true << QStringList();

    // The bytes of the index damaged around the word looked up.
    const ConteneurIndex c = ConstruireConteneur(Mots(Dieu), Chapitres());
    const int de = c.octets.indexOf("<n>de</n>");
    const int dieu = c.octets.indexOf("<n>dieu</n>");
    QTest::newRow("zéros sur la ligne d'avant") << Dieu << zeros(de, 8) << true << QStringList();
    QTest::newRow("zéros sur la ligne du mot") << Dieu << zeros(dieu, 12) << true << QStringList();
    QTest::newRow("zéros sur ses codes") << Dieu << zeros(dieu + 16, 4) << true << QStringList();
    QTest::newRow("zéros sur le bloc entier") << Dieu << zeros(c.octets.indexOf("<n>dans"), dieu - c.octets.indexOf("<n>dans") + 40)
                                              << true << QStringList();
    QTest::newRow("saut de ligne ôté") << Dieu << Alteration([](ConteneurIndex& x) {
        const int fin = x.octets.indexOf("</r>\n<n>dieu");
        x.octets.remove(fin + 4, 1);
    }) << true << QStringList();
    // Bytes cut out of the chapters: every address of the trailer now
    // points further than the sections.
    QTest::newRow("octets ôtés avant l'index") << Dieu << Alteration([](ConteneurIndex& x) {
        x.octets.remove(200, 37);
    }) << true << QStringList();
    QTest::newRow("octets ajoutés avant l'index") << Dieu << Alteration([](ConteneurIndex& x) {
        x.octets.insert(200, QByteArray(37, 'y'));
    }) << true << QStringList();
    QTest::newRow("fin de la liste des mots écrasée") << Dieu << Alteration([](ConteneurIndex& x) {
        x.octets.replace(int(x.adresseIndex) - 9, 9, QByteArray(9, '\0'));
    }) << true << QStringList();
    // A block that does not begin with a word of its letter (its address
    // one line early, in the block before, or its first line written over).
    QTest::newRow("bloc commencé par une autre lettre") << Dieu << Alteration([](ConteneurIndex& x) {
        x.octets[Ligne(x, "dans") + 3] = 'z';
    }) << true << QStringList();
    QTest::newRow("bloc hors de la liste des mots") << Dieu << Alteration([](ConteneurIndex& x) {
        const QByteArray ligne = "<name>d</name><addr>";
        const int a = x.octets.indexOf(ligne, int(x.adresseIndex)) + ligne.size();
        const int fin = x.octets.indexOf('<', a);
        x.octets.replace(a, fin - a, QByteArray(fin - a, '1'));
    }) << true << QStringList();
}

void TestIndexEndommage::recherche()
{
    QFETCH(QByteArray, codesDieu);
    QFETCH(Alteration, alteration);
    QFETCH(bool, illisible);
    QFETCH(QStringList, refs);
    ConteneurIndex c = ConstruireConteneur(Mots(codesDieu), Chapitres());
    alteration(c);
    QVERIFY(Ecrire(data::NomFichierVersion(version), c.octets));

    // Every option that reads the index, and the prefix search, which reads
    // the chapters (whole here but for the cut or added bytes).
    for (int option : {1, 2, 5}) {
        QStringList mots, trouvees;
        bool lu = false;
        const bool trouve = find::Rechercher(version, "dieu", option, 1, mots, trouvees, &lu);
        QCOMPARE(lu, illisible);
        QCOMPARE(trouvees, refs);
        QCOMPARE(trouve, !refs.isEmpty());
    }
    // The words around it keep their verses when the index is whole.
    QStringList mots, trouvees;
    bool lu = false;
    find::Rechercher(version, "lumiere", 1, 1, mots, trouvees, &lu);
    if (!illisible)
        QCOMPARE(trouvees, QStringList{"GEN1.3"});
}

QTEST_GUILESS_MAIN(TestIndexEndommage)
#include "tst_index_endommage.moc"
