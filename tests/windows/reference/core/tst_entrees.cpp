// The positions of the entry windows: a commentary entry's verse stepping
// over chapters and books, and a dictionary's entry names.

#include "windows/reference/core/entrees.h"

#include "modules/compilateur.h"
#include "pages/pages_test.h"

#include <QtTest>

using entrees::Position;

namespace {

QString Texte(const Position& v)
{
    return QStringLiteral("%1 %2.%3").arg(v.livre).arg(v.chapitre).arg(v.verset);
}

// A French dictionary's names, in the order of its list.
const QStringList& NomsFrancais()
{
    static const QStringList noms =
        QString::fromUtf8("Cœur|cote|côte|coté|côté|Eden|Éden|Église|ÉLIE|ELIEZER|Fils de l’homme|Jean|"
                          "Jean-Baptiste|L’Agneau|L'Éternel|Pierre|PIERRE")
            .split(QLatin1Char('|'));
    return noms;
}

} // namespace

class TestEntrees : public QObject
{
    Q_OBJECT
private slots:
    void lireReference_data();
    void lireReference();
    void pas_data();
    void pas();
    void nomsDictionnaire();
    void ordreFrancais();
    void rangeeUneFois();
    void entreeNommee_data();
    void entreeNommee();
    void entreeCommencee_data();
    void entreeCommencee();
    void cartes();
};

void TestEntrees::lireReference_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QString>("position");
    QTest::newRow("GEN1.1") << QByteArray("GEN1.1") << "1 1.1";
    QTest::newRow("JHN3.16") << QByteArray("JHN3.16") << "51 3.16";
    // The last '.' separates the verse.
    QTest::newRow("deux points") << QByteArray("PSA119.1.176") << "19 119.176";
    // Outside the versification: 1.
    QTest::newRow("chapitre 0") << QByteArray("GEN0.3") << "1 1.3";
    QTest::newRow("chapitre trop grand") << QByteArray("GEN51.1") << "1 1.1";
    QTest::newRow("verset trop grand") << QByteArray("GEN1.32") << "1 1.1";
    QTest::newRow("livre inconnu") << QByteArray("XYZ3.4") << "0 1.1";
    QTest::newRow("sans point") << QByteArray("GEN12") << "1 12.1";
    // Fewer than three bytes: what they name, here the usual short form.
    QTest::newRow("court") << QByteArray("GE") << "1 1.1";
    QTest::newRow("vide") << QByteArray() << "0 1.1";
}

void TestEntrees::lireReference()
{
    QFETCH(QByteArray, reference);
    QFETCH(QString, position);
    QCOMPARE(Texte(entrees::LireReference(reference)), position);
}

void TestEntrees::pas_data()
{
    QTest::addColumn<QByteArray>("depart");
    QTest::addColumn<QByteArray>("precedent");
    QTest::addColumn<QByteArray>("suivant");
    QTest::newRow("dans un chapitre") << QByteArray("GEN1.5") << QByteArray("GEN1.4") << QByteArray("GEN1.6");
    // Over a chapter boundary.
    QTest::newRow("fin de chapitre") << QByteArray("GEN1.31") << QByteArray("GEN1.30") << QByteArray("GEN2.1");
    QTest::newRow("début de chapitre") << QByteArray("GEN2.1") << QByteArray("GEN1.31") << QByteArray("GEN2.2");
    // Over a book boundary, the deuterocanonical books included.
    QTest::newRow("fin de Malachie") << QByteArray("MAL3.24") << QByteArray("MAL3.23") << QByteArray("JDT1.1");
    QTest::newRow("début de l'Exode") << QByteArray("EXO1.1") << QByteArray("GEN50.26") << QByteArray("EXO1.2");
    QTest::newRow("début de Matthieu") << QByteArray("MAT1.1") << QByteArray("LJE1.72") << QByteArray("MAT1.2");
    // The ends do not move.
    QTest::newRow("premier") << QByteArray("GEN1.1") << QByteArray("GEN1.1") << QByteArray("GEN1.2");
    QTest::newRow("dernier") << QByteArray("REV22.21") << QByteArray("REV22.20") << QByteArray("REV22.21");
}

void TestEntrees::pas()
{
    QFETCH(QByteArray, depart);
    QFETCH(QByteArray, precedent);
    QFETCH(QByteArray, suivant);
    const Position v = entrees::LireReference(depart);
    QCOMPARE(entrees::Reference(v), depart);
    QCOMPARE(entrees::Reference(entrees::Precedent(v)), precedent);
    QCOMPARE(entrees::Reference(entrees::Suivant(v)), suivant);
}

void TestEntrees::nomsDictionnaire()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    // Articles lie in a one-byte folder; "index.html", a two-byte folder
    // and a name too short to hold an entry are left out.
    QVERIFY(Ecrire(data::NomFichierDictionnaire(7),
                   Conteneur({{"index.html", "<p/>"},
                              {"A/ABBA.html", "<p/>"},
                              {"\xc3\x89/\xc3\x89" "DEN.html", "<p/>"},
                              {"B/.html", "<p/>"},
                              {"L/LIGHT.html", "<p/>"}})));
    const QVector<entrees::EntreeDictionnaire> liste = entrees::EntreesDictionnaire(7);
    QCOMPARE(liste.size(), 2);
    QCOMPARE(liste.at(0).repertoire, QByteArray("A"));
    QCOMPARE(liste.at(0).entree, QByteArray("ABBA"));
    QCOMPARE(liste.at(1).entree, QByteArray("LIGHT"));
    // A dictionary that is not there has no entries.
    QVERIFY(entrees::EntreesDictionnaire(8).isEmpty());
}

// A French dictionary compiled from its pages lists them as a French
// dictionary orders them: the letters first, hyphens, apostrophes and
// blanks weighing nothing against them, then the accents from the end of
// the name, then the case.
void TestEntrees::ordreFrancais()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    const int dbt = data::NumeroDictionnaire(QStringLiteral("DBT"));
    int code = -1;
    const QString journal = outils::JournalCompilation(3, false, QStringLiteral(FIXTURES_DIR "/modules/dictionnaire_francais"),
                                                       data::NomFichierDictionnaire(dbt), &code);
    QVERIFY2(code == outils::CompilationReussie, qPrintable(journal));
    QStringList noms;
    for (const entrees::EntreeDictionnaire& e : entrees::EntreesDictionnaire(dbt))
        noms << QString::fromUtf8(e.entree);
    QCOMPARE(noms, QString::fromUtf8("Aaron|Abel|Abel-Beth-Maaca|Cœur|cote|côte|coté|côté|Eden|Éden|Église|ÉLIE|"
                                     "ELIEZER|Fils de l’homme|Isaac|Jean|Jean-Baptiste|Jeanne|Laban|L’Agneau|L'Éternel|Lévi|"
                                     "Lydie|Marie|"
                                     "Marie de Magdala|Mariée|Pierre|PIERRE|Saint|Saint-Esprit|Saints")
                       .split(QLatin1Char('|')));
    // The names the list shows are those of its entries.
    const entrees::ListeEntrees liste = entrees::ListeDictionnaire(dbt);
    QCOMPARE(liste.noms, noms);
    QCOMPARE(liste.entrees.at(noms.indexOf(QString::fromUtf8("L'Éternel"))).repertoire, QByteArray("L"));
}

// The list is put in order once for a container, and again once the
// container is compiled again: also at the same size, within the same tick
// of the clock, where neither its size nor its time tells.
void TestEntrees::rangeeUneFois()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    const QString chemin = data::NomFichierDictionnaire(7);
    QVERIFY(Ecrire(chemin, Conteneur({{"index.html", "<p/>"}, {"B/BETH.html", "<p/>"}, {"A/ABBA.html", "<p/>"}})));
    const entrees::ListeEntrees premiere = entrees::ListeDictionnaire(7);
    QCOMPARE(premiere.noms, (QStringList{"ABBA", "BETH"}));
    // A second window gets the same list, not one put in order again.
    const entrees::ListeEntrees seconde = entrees::ListeDictionnaire(7);
    QVERIFY(seconde.entrees.isSharedWith(premiere.entrees));
    QVERIFY(seconde.noms == premiere.noms);
    const QDateTime date = QFileInfo(chemin).lastModified();
    const qint64 taille = QFileInfo(chemin).size();
    QVERIFY(Ecrire(chemin, Conteneur({{"index.html", "<p/>"}, {"B/BETA.html", "<p/>"}, {"A/ABBE.html", "<p/>"}})));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadWrite));
    QVERIFY(fichier.setFileTime(date, QFileDevice::FileModificationTime));
    fichier.close();
    QCOMPARE(QFileInfo(chemin).size(), taille);
    QCOMPARE(QFileInfo(chemin).lastModified(), date);
    QCOMPARE(entrees::ListeDictionnaire(7).noms, (QStringList{"ABBE", "BETA"}));
    // A container gone: no entries, and none kept for it.
    QVERIFY(QFile::remove(chemin));
    QVERIFY(entrees::ListeDictionnaire(7).entrees.isEmpty());
    QVERIFY(Ecrire(chemin, Conteneur({{"index.html", "<p/>"}, {"B/BETH.html", "<p/>"}, {"A/ABBA.html", "<p/>"}})));
    QCOMPARE(entrees::ListeDictionnaire(7).noms, (QStringList{"ABBA", "BETH"}));
}

void TestEntrees::entreeNommee_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("entree");  // empty: none
    const auto cas = [](const char* nom, const char* tape, const char* entree) {
        QTest::newRow(nom) << QString::fromUtf8(tape) << QString::fromUtf8(entree);
    };
    // The name itself first.
    cas("exact", "Eden", "Eden");
    cas("exact, accentué", "Éden", "Éden");
    cas("exact, en capitales", "PIERRE", "PIERRE");
    // Then without case, the first in the list.
    cas("sans casse", "eden", "Eden");
    cas("sans casse, accentué", "ÉDEN", "Éden");
    cas("sans casse, le premier", "pierre", "Pierre");
    // Then without accents nor case: never a longer name.
    cas("sans accents", "eglise", "Église");
    cas("sans accents, pas un nom plus long", "ELIE", "ÉLIE");
    cas("sans accents, en minuscules", "elie", "ÉLIE");
    cas("sans accents, apostrophe", "l'eternel", "L'Éternel");
    cas("ligature", "coeur", "Cœur");
    cas("sans accents, le premier", "COTE", "cote");
    cas("accent décomposé", "E\xCC\x81glise", "Église");
    // The keyboard's apostrophe names a name written with another, and
    // the other way round; case and accents aside as above.
    cas("apostrophe du clavier", "L'Agneau", "L’Agneau");
    cas("apostrophe du clavier, sans casse", "fils de l'homme", "Fils de l’homme");
    cas("apostrophe typographique tapée", "L’Éternel", "L'Éternel");
    cas("apostrophe typographique, sans accents", "l’eternel", "L'Éternel");
    cas("guillemet ouvrant", "L‘Agneau", "L’Agneau");
    cas("lettre apostrophe", "LʼAgneau", "L’Agneau");
    // Nothing else: the beginning of a name, a name without its signs.
    cas("début seulement", "Eliez", "");
    cas("sans son trait d'union", "jean baptiste", "");
    cas("vide", "", "");
}

void TestEntrees::entreeNommee()
{
    QFETCH(QString, tape);
    QFETCH(QString, entree);
    const int i = entrees::EntreeNommee(NomsFrancais(), tape);
    QCOMPARE(i < 0 ? QString() : NomsFrancais().at(i), entree);
}

void TestEntrees::entreeCommencee_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("entree");  // empty: none
    const auto cas = [](const char* nom, const char* tape, const char* entree) {
        QTest::newRow(nom) << QString::fromUtf8(tape) << QString::fromUtf8(entree);
    };
    // The first name that begins with what is typed, case aside, as the
    // line completes it, but with the keyboard's apostrophe for the
    // name's.
    cas("apostrophe du clavier", "fils de l'h", "Fils de l’homme");
    cas("apostrophe seule", "l'", "L’Agneau");
    cas("apostrophe typographique tapée", "L’É", "L'Éternel");
    // Accents count, as in the line.
    cas("sans accents", "l'e", "");
    cas("rien", "zz", "");
    cas("vide", "", "");
}

void TestEntrees::entreeCommencee()
{
    QFETCH(QString, tape);
    QFETCH(QString, entree);
    const int i = entrees::EntreeCommencee(NomsFrancais(), tape);
    QCOMPARE(i < 0 ? QString() : NomsFrancais().at(i), entree);
}

void TestEntrees::cartes()
{
    // Dictionaries 2, 7 and 15 installed.
    const QVector<int> carte{0, 2, 7, 15, 0, 0};
    QCOMPARE(entrees::IndiceCarte(carte, 7), 2);
    QCOMPARE(entrees::IndiceCarte(carte, 3), 0);
    QCOMPARE(entrees::IndiceCarte(carte, 0), 0);
    QCOMPARE(entrees::ModulePrecedent(carte, 7), 1);
    QCOMPARE(entrees::ModulePrecedent(carte, 2), 0);
    QCOMPARE(entrees::ModulePrecedent(carte, 18), 3);
    QCOMPARE(entrees::ModuleSuivant(carte, 7), 3);
    QCOMPARE(entrees::ModuleSuivant(carte, 15), 0);
    QCOMPARE(entrees::ModuleSuivant(carte, 0), 1);
}

QTEST_GUILESS_MAIN(TestEntrees)
#include "tst_entrees.moc"
