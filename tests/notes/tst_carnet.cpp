#include "dossiers_test.h"
#include "notes/carnet.h"

#include <QTemporaryDir>
#include <QtTest>

class TestCarnet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(racine.isValid());
        QVERIFY(PreparerDossiers(racine.path()));
    }

    void ordreDesCles_data();
    void ordreDesCles();
    void remplacerIgnoreLaCasse();
    void changerPrenomAjoute();
    void nomPuisPrenom();
    void supprimer();
    void libelles_data();
    void libelles();
    void relire();
    void relireDansLOrdre();

private:
    // An address book with only name and first name filled.
    static QStringList Adresse(const QString& nom, const QString& prenom)
    {
        QStringList v{nom, prenom};
        while (v.size() < 13)
            v.append(QString());
        return v;
    }
    static QStringList Noms(const note::Carnet& c)
    {
        QStringList n;
        for (int i = 0; i < c.Nombre(); ++i)
            n.append(c.Libelle(i));
        return n;
    }
    QTemporaryDir racine;
};

void TestCarnet::ordreDesCles_data()
{
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QStringList>("ordre");
    QTest::addColumn<QString>("position");  // after the last store
    QTest::newRow("ordre alphabétique") << QStringList{"Martin", "bernard", "Durand"}
                                        << QStringList{"bernard", "Durand", "Martin"} << "2/3";
    QTest::newRow("le premier devient courant") << QStringList{"Martin", "Durand", "Abel"}
                                                << QStringList{"Abel", "Durand", "Martin"} << "1/3";
    // French order, as the concordance's: an accented capital among its
    // letter, case and accents deciding only between the same letters.
    QTest::newRow("accent parmi les e") << QStringList{"Zacharie", "Élie", "Abel"}
                                        << QStringList{"Abel", "Élie", "Zacharie"} << "1/3";
    QTest::newRow("Étude avant Tilde") << QStringList{"Tilde", "Étude de Jean 3"}
                                       << QStringList{"Étude de Jean 3", "Tilde"} << "1/2";
    QTest::newRow("casse et accents") << QStringList{"Zoé", "eve", "Ève", "élie", "Abel"}
                                      << QStringList{"Abel", "élie", "eve", "Ève", "Zoé"} << "1/5";
    // A word ends before a longer one: "Martin" before "Martinez", one
    // identifier before the same words going on.
    QTest::newRow("mot entier d'abord") << QStringList{"Martinez", "Martin", "Prières", "Prière du soir"}
                                        << QStringList{"Martin", "Martinez", "Prière du soir", "Prières"} << "3/4";
    QTest::newRow("blancs: un nom") << QStringList{"  "} << QStringList{"  "} << "1/1";
    // A hyphen, an apostrophe or a blank weighs nothing against the
    // letters, as in a French dictionary.
    QTest::newRow("trait d'union") << QStringList{"Jeanne", "Jean-Baptiste", "Saints", "Saint-Esprit"}
                                   << QStringList{"Jean-Baptiste", "Jeanne", "Saint-Esprit", "Saints"} << "3/4";
    QTest::newRow("apostrophe") << QStringList{"Lydie", QString::fromUtf8("L'Éternel"), "Laban"}
                                << QStringList{"Laban", QString::fromUtf8("L'Éternel"), "Lydie"} << "1/3";
}

void TestCarnet::ordreDesCles()
{
    QFETCH(QStringList, noms);
    QFETCH(QStringList, ordre);
    QFETCH(QString, position);
    note::Carnet c(vm3Dir + "/Adresses.js", 13, 2);
    c.Lire();
    QCOMPARE(c.Courant(), -1);
    QVERIFY(!c.Modifie());
    for (const QString& n : noms)
        c.Enregistrer(Adresse(n, QString()));
    QCOMPARE(Noms(c), ordre);
    QCOMPARE(c.Position(), position);
    QVERIFY(c.Modifie());
}

void TestCarnet::remplacerIgnoreLaCasse()
{
    note::Carnet c(vm3Dir + "/Notes.js", 2, 1);
    c.Enregistrer({"Culte", "un"});
    c.Enregistrer({"prière", "deux"});
    QCOMPARE(c.Enregistrer({"CULTE", "trois"}), 0);
    QCOMPARE(c.Nombre(), 2);
    QCOMPARE(c.Valeurs(0), (QStringList{"CULTE", "trois"}));
    QCOMPARE(c.Position(), QString("1/2"));
}

// The key is the name and the first name: a new first name files a new
// record and keeps the old one.
void TestCarnet::changerPrenomAjoute()
{
    note::Carnet c(vm3Dir + "/Adresses.js", 13, 2);
    c.Enregistrer(Adresse("Martin", "Paul"));
    c.Enregistrer(Adresse("Martin", "Pierre"));
    QCOMPARE(Noms(c), (QStringList{"Martin Paul", "Martin Pierre"}));
    c.Enregistrer(Adresse("martin", "paul"));
    QCOMPARE(Noms(c), (QStringList{"martin paul", "Martin Pierre"}));
}

// The name first, then the first name: the blank between them is no blank
// of a name, which the letters would outweigh.
void TestCarnet::nomPuisPrenom()
{
    note::Carnet c(vm3Dir + "/Adresses.js", 13, 2);
    c.Enregistrer(Adresse("Martinez", "Anne"));
    c.Enregistrer(Adresse("Martin", "Paul"));
    c.Enregistrer(Adresse("Martin", ""));
    c.Enregistrer(Adresse("Martin", "Jean-Baptiste"));
    QCOMPARE(Noms(c), (QStringList{"Martin", "Martin Jean-Baptiste", "Martin Paul", "Martinez Anne"}));
    QCOMPARE(c.Position(), QString("2/4"));
    // A file written in another order is read back in this one.
    QByteArray fichier = "n=4; sel=0;";
    const char* const personnes[4][2] = {{"Martinez", "Anne"}, {"Martin", "Paul"}, {"Martin", ""},
                                         {"Martin", "Jean-Baptiste"}};
    for (int i = 0; i < 4; ++i) {
        fichier += "\nd[" + QByteArray::number(i) + "] = new data (\"" + personnes[i][0] + "\", \"" + personnes[i][1]
            + "\"";
        for (int k = 2; k < 13; ++k)
            fichier += ", \"\"";
        fichier += ");";
    }
    QVERIFY(Ecrire(vm3Dir + "/Adresses.js", fichier));
    note::Carnet relu(vm3Dir + "/Adresses.js", 13, 2);
    relu.Lire();
    QCOMPARE(relu.Nombre(), 4);
    QCOMPARE(Noms(relu), (QStringList{"Martin", "Martin Jean-Baptiste", "Martin Paul", "Martinez Anne"}));
}

void TestCarnet::supprimer()
{
    note::Carnet c(vm3Dir + "/Notes.js", 2, 1);
    QVERIFY(!c.Supprimer());
    c.Enregistrer({"a", ""});
    c.Enregistrer({"b", ""});
    c.Enregistrer({"c", ""});
    // The last one in order: the one before becomes current.
    QVERIFY(c.Supprimer());
    QCOMPARE(Noms(c), (QStringList{"a", "b"}));
    QCOMPARE(c.Courant(), 1);
    // The first: the next one takes its place.
    c.Selectionner(0);
    QVERIFY(c.Supprimer());
    QCOMPARE(Noms(c), QStringList{"b"});
    QCOMPARE(c.Courant(), 0);
    // The empty entry current: nothing to delete.
    c.Selectionner(c.Nombre());
    QVERIFY(!c.Supprimer());
    c.Selectionner(0);
    QVERIFY(c.Supprimer());
    QCOMPARE(c.Nombre(), 0);
    QCOMPARE(c.Courant(), -1);
    QCOMPARE(c.Position(), QString());
}

void TestCarnet::libelles_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("libelle");
    QTest::newRow("les deux") << "Martin" << "Paul" << "Martin Paul";
    QTest::newRow("sans prénom") << "Martin" << "" << "Martin";
    QTest::newRow("sans nom") << "" << "Paul" << "Paul";
    QTest::newRow("aucun") << "" << "" << "";
}

void TestCarnet::libelles()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, libelle);
    note::Carnet c(vm3Dir + "/Adresses.js", 13, 2);
    c.Enregistrer(Adresse(nom, prenom));
    QCOMPARE(c.Libelle(0), libelle);
}

// Written and read again: same records, same current record, nothing
// counted as changed.
void TestCarnet::relire()
{
    const QString chemin = vm3Dir + "/Notes.js";
    note::Carnet c(chemin, 2, 1);
    c.Enregistrer({"b", "deux\nlignes"});
    c.Enregistrer({"a", "~un~"});
    c.Selectionner(c.Nombre());  // the empty entry
    QVERIFY(c.Ecrire());
    QVERIFY(!c.Modifie());
    note::Carnet relu(chemin, 2, 1);
    relu.Lire();
    QCOMPARE(relu.Nombre(), 2);
    QCOMPARE(relu.Valeurs(0), (QStringList{"a", "~un~"}));
    QCOMPARE(relu.Valeurs(1), (QStringList{"b", "deux\nlignes"}));
    // Saved with the empty entry current, it opens on the last record.
    QCOMPARE(relu.Courant(), 1);
}

// A file written in another order (code points: "Tilde" before "Étude")
// is listed in French order, its current record still current; written
// again, it holds the same records and values.
void TestCarnet::relireDansLOrdre()
{
    const QString chemin = vm3Dir + "/Notes.js";
    const QByteArray ancien = "n=3; sel=1;\nd[0] = new data (\"abc\", \"un\");\nd[1] = new data (\"Tilde\", \"deux\");"
                              "\nd[2] = new data (\"\xC3\x89tude de Jean 3\", \"trois\nlignes\");";
    QVERIFY(Ecrire(chemin, ancien));
    note::Carnet c(chemin, 2, 1);
    c.Lire();
    QCOMPARE(Noms(c), (QStringList{"abc", QString::fromUtf8("Étude de Jean 3"), "Tilde"}));
    QCOMPARE(c.Valeurs(1), (QStringList{QString::fromUtf8("Étude de Jean 3"), "trois\nlignes"}));
    QCOMPARE(c.Courant(), 2);
    QVERIFY(!c.Modifie());
    QVERIFY(c.Ecrire());
    QCOMPARE(Lire(chemin), QByteArray("n=3; sel=2;\nd[0] = new data (\"abc\", \"un\");"
                                      "\nd[1] = new data (\"\xC3\x89tude de Jean 3\", \"trois\nlignes\");"
                                      "\nd[2] = new data (\"Tilde\", \"deux\");"));
}

QTEST_GUILESS_MAIN(TestCarnet)
#include "tst_carnet.moc"
