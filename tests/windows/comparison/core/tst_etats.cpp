// The window records of the comparison, commentary, passage, reference and
// section-title windows read back with their defaults, and every value that
// would index a table brought back within it.

#include "windows/comparison/core/etats.h"

#include "desktop/enregistrements.h"
#include "model/catalogues.h"

#include <QtTest>

namespace {

// Builds a record whose first line names the window kind, followed by the given fields;
// Champs("reference", "") is the single line <fenetre>reference</fenetre>.
bureau::ChampsEnregistrement Champs(const QByteArray& genre, const QByteArray& lignes)
{
    return bureau::ChampsEnregistrement("<fenetre>" + genre + "</fenetre>\n" + lignes);
}

// LSG is the value every reader here falls back to for a missing or unknown version.
const int KJV = 31, WEB = 24, LSG = 60, SCO = 26;

} // namespace

// Checks each reader of a stored window record against its defaults and its range checks; none of
// the slots needs any setup.
class TestEtats : public QObject
{
    Q_OBJECT
private slots:
    void versions_data();
    void versions();
    void commentaires_data();
    void commentaires();
    void bornes_data();
    void bornes();
    void reference();
    void passage();
    void titresEtSommaire();
};

// nombre sets both the record kind, such as 3versions, and how many versions are read back.
void TestEtats::versions_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QByteArray>("lignes");
    QTest::addColumn<QVector<int>>("versions");
    QTest::addColumn<int>("livre");
    QTest::addColumn<int>("chapitre");
    QTest::addColumn<QByteArray>("filtre");
    QTest::addColumn<int>("notes");
    QTest::addColumn<bool>("inter");
    // An empty record yields all defaults: each version LSG, book 1 chapter 1, a nine-character
    // filter of 1s, notes 1, and inter off.
    QTest::newRow("vide") << 2 << QByteArray() << QVector<int>{LSG, LSG} << 1 << 1 << QByteArray("111111111") << 1
                          << false;
    QTest::newRow("complet") << 3
                             << QByteArray("<version1>KJV</version1>\n<version2>WEB</version2>\n"
                                           "<version3>LSG</version3>\n<livre>19</livre>\n<chapitre>119</chapitre>\n"
                                           "<filtre>111001111</filtre>\n<notes>2</notes>\n<inter>1</inter>\n")
                             << QVector<int>{KJV, WEB, LSG} << 19 << 119 << QByteArray("111001111") << 2 << true;
    // Inter is on for the value 1 alone; an unknown abbreviation is the
    // default version.
    QTest::newRow("inter 2, version inconnue")
        << 4 << QByteArray("<version1>ZZZ</version1><version4>WEB</version4><inter>2</inter><notes>0</notes>")
        << QVector<int>{LSG, LSG, LSG, WEB} << 1 << 1 << QByteArray("111111111") << 0 << false;
    // Book 75, chapter 51 and a 16-character filter are all out of range, and all fall back to
    // their defaults.
    QTest::newRow("hors des tables")
        << 2 << QByteArray("<livre>75</livre><chapitre>51</chapitre><filtre>1111111111111111</filtre>")
        << QVector<int>{LSG, LSG} << 1 << 1 << QByteArray("111111111") << 1 << false;
    // Book 65 is kept but chapter 2 is not, so the chapter is bounded by that book; a filter
    // holding x reads back as all 1s, and 01 reads as 1, turning inter on.
    QTest::newRow("chapitre hors du livre")
        << 2 << QByteArray("<livre>65</livre><chapitre>2</chapitre><filtre>11x111111</filtre><inter>01</inter>")
        << QVector<int>{LSG, LSG} << 65 << 1 << QByteArray("111111111") << 1 << true;
}

// QTEST compares each read field with the current row's column of that name.
void TestEtats::versions()
{
    QFETCH(int, nombre);
    QFETCH(QByteArray, lignes);
    const comparaison::EtatVersions e =
        comparaison::LireEtatVersions(Champs(QByteArray::number(nombre) + "versions", lignes), nombre);
    QTEST(e.versions, "versions");
    QTEST(e.livre, "livre");
    QTEST(e.chapitre, "chapitre");
    QTEST(e.filtre, "filtre");
    QTEST(e.notes, "notes");
    QTEST(e.inter, "inter");
}

// Each missing commentary entry reads back as 2, and the version as LSG.
void TestEtats::commentaires_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QByteArray>("lignes");
    QTest::addColumn<int>("version");
    QTest::addColumn<QVector<int>>("commentaires");
    QTest::newRow("un, vide") << 1 << QByteArray() << LSG << QVector<int>{2};
    QTest::newRow("deux, vides") << 2 << QByteArray() << LSG << QVector<int>{2, 2};
    QTest::newRow("un") << 1 << QByteArray("<version>KJV</version><commentaire>SCO</commentaire>") << KJV
                        << QVector<int>{SCO};
    // An abbreviation naming no commentary stands for the personal notes.
    QTest::newRow("deux, un inconnu")
        << 2 << QByteArray("<commentaire1>SCO</commentaire1><commentaire2>XYZ</commentaire2>") << LSG
        << QVector<int>{SCO, 0};
    // An empty entry is not the same as a missing one: it gives 0, the personal notes, while the
    // absent second entry gives 2.
    QTest::newRow("deux, un vide") << 2 << QByteArray("<commentaire1></commentaire1>") << LSG << QVector<int>{0, 2};
}

// None of these rows records a place or notes, so book, chapter, notes and inter must come back at
// their defaults.
void TestEtats::commentaires()
{
    QFETCH(int, nombre);
    QFETCH(QByteArray, lignes);
    const comparaison::EtatCommentaires e = comparaison::LireEtatCommentaires(
        Champs(nombre == 1 ? "1commentaire" : "2commentaires", lignes), nombre);
    QTEST(e.version, "version");
    QTEST(e.commentaires, "commentaires");
    QCOMPARE(e.livre, 1);
    QCOMPARE(e.chapitre, 1);
    QCOMPARE(e.notes, 1);
    QCOMPARE(e.inter, false);
}

// Display values 1 to 33 are kept; anything else, including 0, negatives and INT_MAX, becomes 1.
void TestEtats::bornes_data()
{
    QTest::addColumn<int>("affichage");
    QTest::addColumn<int>("attendu");
    QTest::newRow("texte") << 1 << 1;
    QTest::newRow("séparateur") << 2 << 2;
    QTest::newRow("notes") << 3 << 3;
    QTest::newRow("dernier commentaire") << 33 << 33;
    QTest::newRow("au-delà") << 34 << 1;
    QTest::newRow("zéro") << 0 << 1;
    QTest::newRow("négatif") << -5 << 1;
    QTest::newRow("énorme") << INT_MAX << 1;
}

// The same bound is checked twice: directly, and through the affichage field of a reference
// record.
void TestEtats::bornes()
{
    QFETCH(int, affichage);
    QTEST(comparaison::AffichageBorne(affichage), "attendu");
    const comparaison::EtatReference r =
        comparaison::LireEtatReference(Champs("reference", "<affichage>" + QByteArray::number(affichage) + "</affichage>"));
    QTEST(r.affichage, "attendu");
}

void TestEtats::reference()
{
    const comparaison::EtatReference vide = comparaison::LireEtatReference(Champs("reference", ""));
    QCOMPARE(vide.reference, QByteArray());
    QCOMPARE(vide.version, LSG);
    QCOMPARE(vide.filtre, QByteArray("111111111"));
    QCOMPARE(vide.affichage, 1);
    QCOMPARE(vide.notes, 1);

    // The reference is read up to 1023 bytes; a cut that falls inside a
    // character drops the broken end.
    const QByteArray longue = QByteArray(1022, 'A') + "\xC3\x89" + "BBB";
    const comparaison::EtatReference r = comparaison::LireEtatReference(
        Champs("reference", "<reference>" + longue + "</reference>\n<version>KJV</version>\n<notes>2</notes>"));
    // The 1023-byte cut ends after the first byte of the two-byte character; that lone byte is
    // dropped, leaving the 1022 A's, and BBB is never read.
    QCOMPARE(r.reference, QByteArray(1022, 'A'));
    QCOMPARE(r.version, KJV);
    QCOMPARE(r.notes, 2);
    // 1021 A's plus the two-byte character make exactly 1023 bytes, so nothing is cut.
    const QByteArray entiere = QByteArray(1021, 'A') + "\xC3\x89";
    QCOMPARE(comparaison::LireEtatReference(Champs("reference", "<reference>" + entiere + "</reference>")).reference,
             entiere);
}

void TestEtats::passage()
{
    // Every value here is within its range, so all come back as written, including an all-zero
    // filter and display 6.
    const comparaison::EtatPassage p = comparaison::LireEtatPassage(
        Champs("passage", "<version>KJV</version><livre>1</livre><chapitre1>1</chapitre1><verset1>31</verset1>"
                          "<chapitre2>2</chapitre2><verset2>3</verset2><filtre>000000000</filtre>"
                          "<notes>0</notes><affichage>6</affichage>"));
    QCOMPARE(p.version, KJV);
    QCOMPARE(QVector<int>({p.livre, p.chapitre1, p.verset1, p.chapitre2, p.verset2}), QVector<int>({1, 1, 31, 2, 3}));
    QCOMPARE(p.filtre, QByteArray("000000000"));
    QCOMPARE(p.notes, 0);
    QCOMPARE(p.affichage, 6);
    // Genesis 1 has 31 verses, Genesis 2 25, the book 50 chapters.
    const comparaison::EtatPassage hors = comparaison::LireEtatPassage(
        Champs("passage", "<livre>1</livre><chapitre1>51</chapitre1><verset1>32</verset1>"
                          "<chapitre2>2</chapitre2><verset2>26</verset2><affichage>40</affichage>"));
    // Chapter 51 becomes 1. Verse 32 is then too large for chapter 1 and becomes 1. Chapter 2
    // stays, but its verse 26 becomes 1. Display 40 becomes 1.
    QCOMPARE(QVector<int>({hors.livre, hors.chapitre1, hors.verset1, hors.chapitre2, hors.verset2}),
             QVector<int>({1, 1, 1, 2, 1}));
    QCOMPARE(hors.affichage, 1);
}

void TestEtats::titresEtSommaire()
{
    // Unlike the other records, the title record's notes default to 0.
    const comparaison::EtatTitres vide = comparaison::LireEtatTitres(Champs("titres", ""));
    QCOMPARE(vide.version, LSG);
    QCOMPARE(vide.affichage, 1);
    QCOMPARE(vide.notes, 0);
    QCOMPARE(vide.valeur, 1);
    const comparaison::EtatTitres t = comparaison::LireEtatTitres(
        Champs("titres", "<version>KJV</version><affichage>3</affichage><notes>2</notes><valeur>40</valeur>"));
    QCOMPARE(t.version, KJV);
    QCOMPARE(t.affichage, 3);
    QCOMPARE(t.notes, 2);
    QCOMPARE(t.valeur, 40);

    // The summary records its version by number.
    QCOMPARE(comparaison::LireVersionSommaire(Champs("sommaire", "")), LSG);
    // 31 reads back as KJV; 84, 0 and -3 all fall back to LSG.
    QCOMPARE(comparaison::LireVersionSommaire(Champs("sommaire", "<version>31</version>")), KJV);
    QCOMPARE(comparaison::LireVersionSommaire(Champs("sommaire", "<version>84</version>")), LSG);
    QCOMPARE(comparaison::LireVersionSommaire(Champs("sommaire", "<version>0</version>")), LSG);
    QCOMPARE(comparaison::LireVersionSommaire(Champs("sommaire", "<version>-3</version>")), LSG);
}

QTEST_GUILESS_MAIN(TestEtats)
#include "tst_etats.moc"
