/*
 * Tests the -er dispatch of NumeroVerbe, its hand-off to the other families' rules, and how
 * ConjuguaisonsVerbe and ConjugaisonModeleEr write a FormesVerbe. NumeroVerbe returns a model
 * number and sets a radical. A return of 0 means no model, and the caller's radical is left as it
 * was. The form tests fill every slot with a marker that carries the slot's own index. A slot that
 * a call skipped, or a row left over from an earlier call, then shows up in the comparison.
 */
#include "conjugation/conjugaison.h"
#include "conjugation/modeles.h"

#include <QtTest>

namespace {

// Slot i gets prefix plus i, for example "avant0" and "avant1". A slot left alone by a call keeps
// a value that no real ending has.
FormesVerbe FormesRemplies(const QString& prefixe)
{
    FormesVerbe formes;
    for (int i = 0; i < NombreFormesVerbe; ++i)
        formes[i] = prefixe + QString::number(i);
    return formes;
}

using Regle = int (*)(QString, QString&);

// Any name other than "ir", "itr" or "oir" falls through to NumeroVerbeRe. The rows only use "re"
// for that case.
Regle RegleDeFamille(const QString& famille)
{
    if (famille == "ir")
        return NumeroVerbeIr;
    if (famille == "itr")
        return NumeroVerbeItr;
    if (famille == "oir")
        return NumeroVerbeOir;
    return NumeroVerbeRe;
}

} // namespace

class TestConjugaison : public QObject
{
    Q_OBJECT
private slots:
    // Words that the dispatch answers itself or hands to the -er rule.
    void numeroVerbe_data()
    {
        QTest::addColumn<QString>("verbe");
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("radical");

        // 0 leaves the caller's radical as it was.
        QTest::newRow("mot vide") << "" << 0 << "avant";
        QTest::newRow("une lettre") << "r" << 0 << "avant";
        QTest::newRow("er seul") << "er" << 0 << "avant";
        QTest::newRow("dieu") << "dieu" << 0 << "avant";
        QTest::newRow("capitales") << "AIMER" << 0 << "avant";
        // An i followed by a combining diaeresis is a different sequence from the single ï. The
        // word is therefore expected to match no family.
        QTest::newRow("ouïr à tréma combinant") << QString::fromUtf8("oui\u0308r") << 0 << "avant";
        QTest::newRow("ir décomposé en capitale") << "fInIR" << 0 << "avant";
        // An -oir word the -oir rule does not list is never retried as -ir.
        QTest::newRow("oir inconnu") << "xyzoir" << 0 << "avant";

        // The shortest -er word: the radical is everything before "er".
        QTest::newRow("trois lettres en er") << "xer" << 1 << "x";
        QTest::newRow("initiale capitale") << "Aimer" << 1 << "Aim";
        QTest::newRow("aimer") << "aimer" << 1 << "aim";
        // Model 39 has an empty radical, so its endings must carry whole forms such as "vais".
        QTest::newRow("aller") << "aller" << 39 << "";
        QTest::newRow("envoyer") << "envoyer" << 38 << "env";
    }
    void numeroVerbe()
    {
        QFETCH(QString, verbe);
        QFETCH(int, modele);
        QFETCH(QString, radical);
        // Starting from "avant" makes a radical that NumeroVerbe never touched visible in the
        // comparison.
        QString obtenu = "avant";
        QCOMPARE(NumeroVerbe(verbe, obtenu), modele);
        QCOMPARE(obtenu, radical);
    }

    // The other families' words reach their own rule unchanged, with the
    // caller's radical, and its answer comes back as it is.
    void familles_data()
    {
        QTest::addColumn<QString>("verbe");
        QTest::addColumn<QString>("famille");
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("dernier");

        QTest::newRow("finir") << "finir" << "ir" << 42 << 58;
        // Three-letter "oir" is expected at the -ir rule, in line with the size >= 4 guard that
        // ClasserVerbeIr puts on the -oir branch.
        QTest::newRow("oir en trois lettres") << "oir" << "ir" << 42 << 58;
        QTest::newRow("voir") << "voir" << "oir" << 61 << 81;
        QTest::newRow("avoir") << "avoir" << "oir" << 61 << 81;
        QTest::newRow("ouïr") << QString::fromUtf8("ouïr") << "itr" << 59 << 60;
        QTest::newRow("haïr") << QString::fromUtf8("haïr") << "itr" << 59 << 60;
        QTest::newRow("prendre") << "prendre" << "re" << 82 << 125;
        QTest::newRow("être") << QString::fromUtf8("être") << "re" << 82 << 125;
        QTest::newRow("re en trois lettres") << "xre" << "re" << 82 << 125;
    }
    void familles()
    {
        QFETCH(QString, verbe);
        QFETCH(QString, famille);
        QFETCH(int, premier);
        QFETCH(int, dernier);

        QString radical = "avant";
        const int modele = NumeroVerbe(verbe, radical);
        QString attendu = "avant";
        // The family rule, called alone with a fresh "avant" radical, must give the same number
        // and radical. NumeroVerbe must add nothing of its own.
        QCOMPARE(modele, RegleDeFamille(famille)(verbe, attendu));
        QCOMPARE(radical, attendu);
        // A found model must lie in its family's range and must not be 48, a number that
        // ConjugaisonModeleIr refuses in tst_modeles_ir.
        if (modele != 0) {
            QVERIFY(modele >= premier && modele <= dernier);
            QVERIFY(modele != 48);
        }
    }

    void numeroSansModeleNeTouchePasLesFormes_data()
    {
        QTest::addColumn<int>("modele");
        // Numbers on both sides of each family's range, the gap numbers 40, 41 and 48, and the int
        // limits must all leave every marker in place.
        QTest::newRow("-1") << -1;
        QTest::newRow("0") << 0;
        QTest::newRow("40") << 40;
        QTest::newRow("41") << 41;
        QTest::newRow("48") << 48;
        QTest::newRow("126") << 126;
        QTest::newRow("très grand") << std::numeric_limits<int>::max();
        QTest::newRow("très petit") << std::numeric_limits<int>::min();
    }
    void numeroSansModeleNeTouchePasLesFormes()
    {
        QFETCH(int, modele);
        FormesVerbe formes = FormesRemplies("avant");
        ConjuguaisonsVerbe(modele, formes);
        QCOMPARE(formes, FormesRemplies("avant"));
    }

    void chaqueAppelRemplaceLes51Cases()
    {
        FormesVerbe attendu = FormesRemplies("avant");
        // Reference row: model 1 written over the markers.
        ConjuguaisonsVerbe(1, attendu);

        FormesVerbe formes = FormesRemplies("avant");
        // Writing model 39 first and then model 1 must equal model 1 alone. Nothing of the earlier
        // row may survive the second call.
        ConjuguaisonsVerbe(39, formes);
        ConjuguaisonsVerbe(1, formes);
        QCOMPARE(formes, attendu);
        for (const QString& f : formes)
            QVERIFY(!f.startsWith("avant") && !f.isEmpty());
    }

    void familleErRefuseLesAutresNumeros()
    {
        // 42 and 82 are the first numbers of the -ir and -re ranges in familles_data. The -er rule
        // must return false and leave every slot as it was.
        for (int modele : {0, 40, 42, 82}) {
            FormesVerbe formes = FormesRemplies("avant");
            QVERIFY(!ConjugaisonModeleEr(modele, formes));
            QCOMPARE(formes, FormesRemplies("avant"));
        }
    }
};

QTEST_APPLESS_MAIN(TestConjugaison)
#include "tst_conjugaison.moc"
