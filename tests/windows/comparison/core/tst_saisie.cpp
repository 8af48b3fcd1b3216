// A typed reference made ready for the validation and the reference window:
// upper case without blanks, and every cut on a character boundary.

#include "windows/comparison/core/saisie.h"

#include "model/references.h"
#include "app/messages.h"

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
