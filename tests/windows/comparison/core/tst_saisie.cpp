// A typed reference made ready for the validation and the reference window:
// upper case without blanks, and every cut on a character boundary.

#include "windows/comparison/core/saisie.h"

#include "model/references.h"
#include "runtime/messages.h"

#include <QtTest>

class TestSaisie : public QObject
{
    Q_OBJECT
private slots:
    void preparer_data();
    void preparer();
    void couperEntreCaracteres_data();
    void couperEntreCaracteres();
    void dialogueEtBarreOutils();
    void longueReferenceAccentuee();
};

void TestSaisie::preparer_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("liste") << "jn 3.16; ps 23" << "JN3.16;PS23";
    QTest::newRow("tiret entouré") << "mat 3.12 - 15" << "MAT3.12-15";
    QTest::newRow("accents") << "ésaïe 53.5" << "ÉSAÏE53.5";
    // Only the blank goes: a tab stays and makes the book unknown.
    QTest::newRow("tabulation") << "gen\t1.1" << "GEN\t1.1";
    QTest::newRow("vide") << "" << "";
    // The usual English and French forms, read in ours.
    QTest::newRow("deux-points") << "jn 3:16" << "JN3.16";
    QTest::newRow("deux-points, versets") << "1 Co 13:4-7" << "1CO13.4-7";
    QTest::newRow("deux-points, passage") << "jn 3:16-4:2" << "JN3.16-4.2";
    QTest::newRow("deux-points, liste") << "jn 3:16,18" << "JN3.16,18";
    QTest::newRow("virgule") << "Jean 3,16" << "JEAN3.16";
    QTest::newRow("virgule, versets") << "Ps 23,1-4" << "PS23.1-4";
    QTest::newRow("virgule, passage") << "Jean 3,16-4,2" << "JEAN3.16-4.2";
    // French lists its verses with '.': they stay a list.
    QTest::newRow("virgule, liste française") << "Jean 3,16.18" << "JEAN3.16,18";
    // Ours: the comma after a '.' is a list, left as it is.
    QTest::newRow("liste") << "jn 3.16,18" << "JN3.16,18";
    // Each part between ';' is read on its own.
    QTest::newRow("parties de formes diverses") << "jn 3,16; 5.1,3; 6:2" << "JN3.16;5.1,3;6.2";
    QTest::newRow("livre seul") << "Jean" << "JEAN";
    QTest::newRow("livre de tête chiffrée") << "2 R 2,11" << "2R2.11";

    // The usual French names and short forms: as typed when the table takes
    // them as they stand, else the code of the book they name.
    QTest::newRow("Isaïe") << "Isaïe 53" << "ISA53";
    QTest::newRow("Isaie") << "Isaie 53" << "ISA53";
    QTest::newRow("Is") << "Is 53.5" << "ISA53.5";
    QTest::newRow("Is, forme française") << "Is 53,5" << "ISA53.5";
    QTest::newRow("Ésaie") << "Ésaie 53" << "ISA53";
    QTest::newRow("Jér") << "Jér 29.11" << "JER29.11";
    QTest::newRow("Éph") << "Éph 2.8" << "EPH2.8";
    QTest::newRow("Hé") << "Hé 11.1" << "HEB11.1";
    QTest::newRow("Éz") << "Éz 37" << "EZK37";
    QTest::newRow("Né") << "Né 1" << "NEH1";
    QTest::newRow("Apoc") << "Apoc 21.4" << "REV21.4";
    QTest::newRow("Cant") << "Cant 2" << "SNG2";
    QTest::newRow("Qohélet") << "Qohélet 3" << "ECC3";
    QTest::newRow("Actes des apôtres") << "Actes des apôtres 2" << "ACT2";
    QTest::newRow("Cantique des cantiques") << "Cantique des cantiques 2" << "CANTIQUEDESCANTIQUES2";
    QTest::newRow("1 Maccabées") << "1 Maccabées 2" << "1MACCABÉES2";
    QTest::newRow("1 M") << "1 M 2" << "1M2";
    QTest::newRow("Siracide") << "Siracide 1" << "SIRACIDE1";
    QTest::newRow("Ben Sira") << "Ben Sira 1" << "SIR1";
    QTest::newRow("majuscules sans accent") << "JER 29.11" << "JER29.11";
    QTest::newRow("livre inconnu laissé") << "Genx 1" << "GENX1";
    // Typographic dashes read as '-'.
    QTest::newRow("tiret demi-cadratin") << "Jean 3–5" << "JEAN3-5";
    QTest::newRow("tiret cadratin") << "Jean 3—5" << "JEAN3-5";
    QTest::newRow("trait d'union") << "Jean 3‐5" << "JEAN3-5";
    QTest::newRow("signe moins") << "Jean 3−5" << "JEAN3-5";
    QTest::newRow("tiret, forme française") << "Jean 3,16–18" << "JEAN3.16-18";
    QTest::newRow("tiret entre chapitres") << "Jean 3,16 – 4,2" << "JEAN3.16-4.2";
    // Blanks between two numbers separate chapter and verse; the book's own
    // digit stays the book's.
    QTest::newRow("blanc entre nombres") << "Jean 3 16" << "JEAN3.16";
    QTest::newRow("blancs entre nombres") << "Jean 3   16" << "JEAN3.16";
    QTest::newRow("blanc, livre chiffré") << "1 Co 13 4-7" << "1CO13.4-7";
    QTest::newRow("blanc, tiret entouré") << "Jean 3 16 - 18" << "JEAN3.16-18";
    QTest::newRow("espace insécable") << "Jean\u00A03\u00A016" << "JEAN3.16";
    QTest::newRow("espace fine insécable") << "Jean 3.16\u202F; 5.1" << "JEAN3.16;5.1";
    QTest::newRow("blanc après la virgule") << "Jean 3, 16" << "JEAN3.16";
    // Empty items are left out.
    QTest::newRow("';' final") << "Jean 3.16;" << "JEAN3.16";
    QTest::newRow("';' doublé") << "Jean 3.16;;5.1" << "JEAN3.16;5.1";
    QTest::newRow("';' en tête") << ";Jean 3" << "JEAN3";
    QTest::newRow("item blanc") << "Jean 3.16; ; 5.1" << "JEAN3.16;5.1";
    QTest::newRow("rien que des ';'") << " ; ;" << "";
    // After ';' an item may name a book of its own.
    QTest::newRow("deux livres") << "Jean 3.16; Romains 5.8" << "JEAN3.16;ROMAINS5.8";
    QTest::newRow("deux livres, formes usuelles") << "Jn 3,16; Is 53,5; 5,1" << "JN3.16;ISA53.5;5.1";
    QTest::newRow("second livre chiffré") << "Jean 3.16; 1 Co 13 4-7" << "JEAN3.16;1CO13.4-7";
    QTest::newRow("suite du même livre") << "Jean 3.16; 5.1-3" << "JEAN3.16;5.1-3";
    QTest::newRow("suite, forme française") << "Jean 3.16; 5,1-3" << "JEAN3.16;5.1-3";
    QTest::newRow("suite, blanc entre nombres") << "Jean 3.16; 5 1" << "JEAN3.16;5.1";
    QTest::newRow("second livre entier") << "Jean 3; Romains" << "JEAN3;ROMAINS";
    QTest::newRow("second livre inconnu") << "Jean 3; Foo 5" << "JEAN3;FOO5";
}

void TestSaisie::preparer()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(comparaison::PreparerReference(texte), attendu);
}

void TestSaisie::couperEntreCaracteres_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("octets");
    QTest::addColumn<QByteArray>("attendu");
    const QByteArray e = "\xC3\x89";          // É
    const QByteArray euro = "\xE2\x82\xAC";   // €
    const QByteArray a254(254, 'A');
    QTest::newRow("court") << QByteArray("GEN1.1") << 255 << QByteArray("GEN1.1");
    QTest::newRow("juste") << QByteArray(255, 'A') << 255 << QByteArray(255, 'A');
    QTest::newRow("coupe dans É") << a254 + e << 255 << a254;
    QTest::newRow("É entier") << QByteArray(253, 'A') + e + "B" << 255 << QByteArray(253, 'A') + e;
    QTest::newRow("coupe dans €") << QByteArray(253, 'A') + euro << 255 << QByteArray(253, 'A');
    QTest::newRow("fenêtre") << QByteArray(1022, 'A') + e << 1023 << QByteArray(1022, 'A');
}

void TestSaisie::couperEntreCaracteres()
{
    QFETCH(QByteArray, texte);
    QFETCH(int, octets);
    QFETCH(QByteArray, attendu);
    const QByteArray coupe = comparaison::CouperSaisie(texte, octets);
    QCOMPARE(coupe, attendu);
    // What is kept is valid UTF-8 that reads back unchanged.
    QCOMPARE(QString::fromUtf8(coupe).toUtf8(), coupe);
}

void TestSaisie::dialogueEtBarreOutils()
{
    // The dialog keeps the text as typed; the field the prepared one; both
    // hand the prepared reference on.
    const comparaison::ReferenceSaisie d = comparaison::SaisieDialogue(QStringLiteral("mat 3.12 - 15"));
    QCOMPARE(d.selection, QStringLiteral("mat 3.12 - 15"));
    QCOMPARE(d.reference, QByteArray("MAT3.12-15"));
    QCOMPARE(d.entiere, QStringLiteral("MAT3.12-15"));
    const comparaison::ReferenceSaisie b = comparaison::SaisieBarreOutils(QStringLiteral("gen 1.1"));
    QCOMPARE(b.selection, QStringLiteral("GEN1.1"));
    QCOMPARE(b.reference, QByteArray("GEN1.1"));
    QCOMPARE(b.entiere, QStringLiteral("GEN1.1"));
}

void TestSaisie::longueReferenceAccentuee()
{
    // A list of references past 255 bytes whose cut falls inside "É": the
    // reference keeps whole characters, the list gets the text whole, and
    // the validation of what is kept names the book, not garbage.
    QString texte = QStringLiteral("gen1.1");
    while (texte.toUtf8().size() < 254)
        texte += QStringLiteral(",1");
    QCOMPARE(texte.toUtf8().size(), 254);
    texte += QStringLiteral("é");
    const comparaison::ReferenceSaisie b = comparaison::SaisieBarreOutils(texte);
    QVERIFY(b.reference.size() <= 255);
    QCOMPARE(QString::fromUtf8(b.reference).toUtf8(), b.reference);
    QCOMPARE(b.reference.size(), 254);
    QVERIFY(b.entiere.endsWith(QStringLiteral("É")));
    QCOMPARE(b.selection.toUtf8(), b.reference);
    const comparaison::ReferenceSaisie d = comparaison::SaisieDialogue(texte);
    QCOMPARE(d.selection, texte.chopped(1));

    outils::EffacerDernierMessage();
    QVERIFY(data::ValiditeReference(b.reference));
    QVERIFY(outils::DernierMessage().isEmpty());
}

QTEST_GUILESS_MAIN(TestSaisie)
#include "tst_saisie.moc"
