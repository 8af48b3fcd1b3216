/*
 * Tests the list files handled by note::LireListe, note::LireContenuListe, note::ContenuListe and
 * note::EcrireListe. Each file is a header "n=..; sel=..;" followed by one "new data (...)" call
 * per record, with each value in double quotes. A ListeEnregistrements holds values column by
 * column: one QStringList per field in champs, nombre records, and courant as the selected index.
 * The tests cover lenient parsing of damaged input, the exact bytes written, and round trips of
 * values holding quotes, tildes, backslashes and line ends. They also cover writes that must fail
 * and leave the old file untouched, either on a size limit or on a symbolic link.
 */
#include "dossiers_test.h"
#include "notes/listes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using note::ListeEnregistrements;

// Lets QTest data columns carry a list of records.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestListes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(racine.isValid());
        QVERIFY(PreparerDossiers(racine.path()));
    }

    void lecture_data();
    void lecture();
    void fichierAbsent();
    void relectureIdentique();
    void ecriture_data();
    void ecriture();
    void valeurs_data();
    void valeurs();
    void ecritureRateeGardeAncien();
    void lienRefuse();

private:
    QTemporaryDir racine;
};

// Records as lists of values, record by record.
static QList<QStringList> Enregistrements(const ListeEnregistrements& l)
{
    // Turns the column layout back into rows. Record i gathers champs[k].at(i) from each field k,
    // so comparisons read record by record.
    QList<QStringList> r;
    for (int i = 0; i < l.nombre; ++i) {
        QStringList valeurs;
        for (const QStringList& champ : l.champs)
            valeurs.append(champ.at(i));
        r.append(valeurs);
    }
    return r;
}

// A value may hold a raw line end inside its quotes, as "Lundi\nMardi" does. relectureIdentique
// expects these exact bytes back from ContenuListe.
static const QByteArray Exemple = "n=2; sel=1;\nd[0] = new data (\"Culte\", \"Dimanche\");\n"
                                  "d[1] = new data (\"Prière\", \"Lundi\nMardi\");";

void TestListes::lecture_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("courant");
    QTest::addColumn<QList<QStringList>>("enregistrements");
    const QList<QStringList> deux{{"Culte", "Dimanche"}, {"Prière", "Lundi\nMardi"}};
    QTest::newRow("exemple") << Exemple << 1 << deux;
    QTest::newRow("vide") << QByteArray() << -1 << QList<QStringList>();
    QTest::newRow("en-tête seul") << QByteArray("n=0; sel=0;") << -1 << QList<QStringList>();
    // The count after n= is not used; only the records actually present are read, here one.
    QTest::newRow("n= ignoré") << QByteArray("n=9; sel=0;\nd[0] = new data (\"a\", \"b\");") << 0
                               << QList<QStringList>{{"a", "b"}};
    // Without sel=, the first record is current. A record needs only a parenthesised list of
    // quoted values, with no "d[i] = new data" before it.
    QTest::newRow("sans sel=: le premier") << QByteArray("d[0] = new data (\"a\", \"b\");d[1] = new data (\"c\", \"d\");")
                                           << 0 << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    // sel= is clamped to the records read: 99 becomes the last index, 1, and in the next row -1
    // becomes 0.
    QTest::newRow("sel= au-delà: le dernier") << QByteArray("sel=99;(\"a\", \"b\")(\"c\", \"d\")") << 1
                                              << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("sel= négatif: le premier") << QByteArray("sel=-1;(\"a\", \"b\")(\"c\", \"d\")") << 0
                                              << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    // Only the first sel= counts, so sel=0 stands over the later sel=1.
    QTest::newRow("seul le premier sel= compte") << QByteArray("sel=0; sel=1;(\"a\", \"b\")(\"c\", \"d\")") << 0
                                                 << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    // "sel=0;" inside a quoted value is not taken for the header; the header's sel=1 stands.
    QTest::newRow("sel= dans une valeur") << QByteArray("n=2; sel=1;(\"sel=0;\", \"b\")(\"c\", \"d\")") << 1
                                          << QList<QStringList>{{"sel=0;", "b"}, {"c", "d"}};
    // Only 15 characters after sel= are read. Of "0000000000000019", the last 9 is cut off,
    // leaving 1 rather than 19, which clamping would have turned into 2.
    QTest::newRow("15 caractères après sel=")
        << QByteArray("sel=0000000000000019;(\"a\", \"b\")(\"c\", \"d\")(\"e\", \"f\")") << 1
        << QList<QStringList>{{"a", "b"}, {"c", "d"}, {"e", "f"}};
    // A value cut off by the end of the data is kept as far as it goes.
    QTest::newRow("valeur coupée par la fin") << QByteArray("(\"a\", \"b") << 0 << QList<QStringList>{{"a", "b"}};
    // A record with fewer values than fields is dropped; the complete records before it stay.
    QTest::newRow("dernier enregistrement incomplet") << QByteArray("(\"a\", \"b\")(\"c\"") << 0
                                                      << QList<QStringList>{{"a", "b"}};
    // A tilde in the file stands for a double quote, so ~oui~ reads back as "oui".
    QTest::newRow("tilde d'un ancien fichier: guillemet") << QByteArray("(\"dit ~oui~\", \"\")") << 0
                                                          << QList<QStringList>{{"dit \"oui\"", ""}};
    // A backslash before anything but another backslash or x7E stays as it is. The four characters
    // \x7E read back as a tilde.
    QTest::newRow("barre oblique inverse seule") << QByteArray("(\"C:\\dossier\", \"\\x7E\")") << 0
                                                 << QList<QStringList>{{"C:\\dossier", "~"}};
    // Bytes with no parenthesised record give no records and courant -1, the same as an empty
    // file.
    QTest::newRow("pas un fichier de liste") << QByteArray("\x01\x02 rien \xff") << -1 << QList<QStringList>();
}

void TestListes::lecture()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, courant);
    QFETCH(QList<QStringList>, enregistrements);
    const QString chemin = vm3Dir + "/Notes.js";
    QVERIFY(Ecrire(chemin, contenu));
    // The second argument is the number of fields per record. Every record must fill both.
    const ListeEnregistrements l = note::LireListe(chemin, 2);
    QCOMPARE(Enregistrements(l), enregistrements);
    QCOMPARE(l.nombre, enregistrements.size());
    QCOMPARE(l.courant, courant);
    // Whatever the input, each field must hold exactly nombre values, so the columns stay aligned.
    for (const QStringList& champ : l.champs)
        QCOMPARE(champ.size(), l.nombre);
}

void TestListes::fichierAbsent()
{
    // A missing file reads as an empty list. champs still gets one empty list per requested field:
    // 13 here.
    const ListeEnregistrements l = note::LireListe(vm3Dir + "/absent.js", 13);
    QCOMPARE(l.nombre, 0);
    QCOMPARE(l.courant, -1);
    QCOMPARE(l.champs.size(), 13);
}

// Read and written again without change, the sample gives the same bytes.
void TestListes::relectureIdentique()
{
    const ListeEnregistrements l = note::LireContenuListe(Exemple, 2);
    QCOMPARE(note::ContenuListe(l), Exemple);
}

void TestListes::ecriture_data()
{
    QTest::addColumn<int>("courant");
    QTest::addColumn<QList<QStringList>>("enregistrements");
    QTest::addColumn<QByteArray>("contenu");
    // With no records, the header is written as given (n=0, sel=-1) and nothing follows it.
    QTest::newRow("sans enregistrement") << -1 << QList<QStringList>() << QByteArray("n=0; sel=-1;");
    // courant equal to nombre marks the empty entry after the last record. It is written unchanged
    // as sel=1.
    QTest::newRow("entrée vide courante") << 1 << QList<QStringList>{{"a", "b"}}
                                          << QByteArray("n=1; sel=1;\nd[0] = new data (\"a\", \"b\");");
    QTest::newRow("guillemet, tilde, barre") << 0 << QList<QStringList>{{"\"x\"", "~ \\ \\x7E"}}
                                             << QByteArray("n=1; sel=0;\nd[0] = new data (\"~x~\", \"\\x7E \\\\ \\\\x7E\");");
}

void TestListes::ecriture()
{
    QFETCH(int, courant);
    QFETCH(QList<QStringList>, enregistrements);
    QFETCH(QByteArray, contenu);
    ListeEnregistrements l;
    // Two fields, filled column by column from the row-wise test data.
    l.champs.resize(2);
    for (const QStringList& e : enregistrements) {
        l.champs[0].append(e.at(0));
        l.champs[1].append(e.at(1));
    }
    l.nombre = enregistrements.size();
    l.courant = courant;
    const QString chemin = vm3Dir + "/Notes.js";
    QVERIFY(note::EcrireListe(chemin, l));
    QCOMPARE(Lire(chemin), contenu);
}

void TestListes::valeurs_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::newRow("tilde tapé") << "~";
    QTest::newRow("guillemets") << "il dit \"non\"";
    QTest::newRow("tilde et guillemet") << "~\"~";
    QTest::newRow("barres obliques") << "C:\\\\serveur\\x7E\\";
    QTest::newRow("plusieurs lignes et lignes vides") << "un\n\n\ttrois\r\n";
    QTest::newRow("accents") << "Élisée à Béthel";
    QTest::newRow("vide") << "";
}

// Every value comes back as typed.
void TestListes::valeurs()
{
    QFETCH(QString, valeur);
    // RemplacerGuillemet must leave no double quote, since a quote ends a value in the file.
    // RetablirGuillemet must undo it exactly.
    QCOMPARE(note::RetablirGuillemet(note::RemplacerGuillemet(valeur)), valeur);
    QVERIFY(!note::RemplacerGuillemet(valeur).contains('"'));
    ListeEnregistrements l;
    // The second field differs from the first, so values landing in the wrong field would show in
    // the comparison.
    l.champs = {{valeur}, {valeur + "x"}};
    l.nombre = 1;
    l.courant = 0;
    const ListeEnregistrements relu = note::LireContenuListe(note::ContenuListe(l), 2);
    QCOMPARE(Enregistrements(relu), Enregistrements(l));
}

// A save that fails halfway keeps the old file whole.
void TestListes::ecritureRateeGardeAncien()
{
    const QString chemin = vm3Dir + "/Adresses.js";
    ListeEnregistrements l;
    l.champs.resize(2);
    // 200 records of over 50 characters make the file large enough for half its size to stop the
    // new write partway.
    for (int i = 0; i < 200; ++i) {
        l.champs[0].append(QString("nom %1").arg(i));
        l.champs[1].append(QString(50, 'n'));
    }
    l.nombre = 200;
    l.courant = 3;
    const QByteArray ancien = note::ContenuListe(l);
    QVERIFY(Ecrire(chemin, ancien));
    // One value grows, so the new file is larger than the old one and any of it getting through
    // would show.
    l.champs[1][0] = QString(100, 'm');
    bool ecrit = true;
    {
        // The block closes before the checks, so the limit object is gone when the file is read
        // back.
        LimiteTailleFichiers limite(ancien.size() / 2);
        QVERIFY(limite.active);
        ecrit = note::EcrireListe(chemin, l);
    }
    QVERIFY(!ecrit);
    QCOMPARE(Lire(chemin), ancien);
    // Listing "Adresses.js*" with hidden files included catches any copy left beside the list.
    // Only the list itself may remain.
    QCOMPARE(QDir(vm3Dir).entryList({"Adresses.js*"}, QDir::Files | QDir::Hidden), QStringList{"Adresses.js"});
}

void TestListes::lienRefuse()
{
    const QString cible = racine.path() + "/cible";
    QVERIFY(Ecrire(cible, "garde"));
    const QString chemin = vm3Dir + "/Lien.js";
    // A symbolic link stands in the list's place. EcrireListe returns false, and the link's target
    // keeps "garde".
    QVERIFY(QFile::link(cible, chemin));
    ListeEnregistrements l;
    l.champs.resize(2);
    QVERIFY(!note::EcrireListe(chemin, l));
    QCOMPARE(Lire(cible), QByteArray("garde"));
}

QTEST_GUILESS_MAIN(TestListes)
#include "tst_listes.moc"
