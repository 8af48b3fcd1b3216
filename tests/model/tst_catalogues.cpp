/*
 * Checks the three catalogs of versions, commentaries and dictionaries. It covers the fixed rows
 * (names in two forms, abbreviations, and lookup back to a number), what out-of-range numbers
 * give, the container path built from resDir, the books each version holds, and which containers
 * are found on disk with their total sizes. Slots that read the disk build a throwaway resources
 * folder through Ressources and write empty or sized .xml files into it. cleanup then clears
 * resDir so no later slot points at a folder QTemporaryDir has already removed. A last slot checks
 * the two list sorts and the case-blind comparison.
 */
#include "dossiers_test.h"
#include "model/catalogues.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A resources folder of its own, laid out like the bundle's, where a test
// drops the containers it wants installed.
struct Ressources {
    // Owns the temporary folder; it and everything installed into it are deleted when the
    // Ressources object goes out of scope at the end of a slot.
    QTemporaryDir racine;
    // Copy of resDir taken right after PreparerDossiers; used to build file paths for installer
    // and for direct removals such as the one in disponibiliteSansCache.
    QString res;

    Ressources()
    {
        // Creates the three catalog folders under the temporary root; the next line reads resDir
        // rather than racine.path(), so res is whatever folder the helper left in resDir.
        PreparerDossiers(racine.path(), {"bibles", "commentaires", "dictionnaires"});
        res = resDir;
    }
    // Writes res/dossier/abreviation.xml with the given bytes, empty by default, since only the
    // file's presence and size matter to the catalog calls. A failed QVERIFY here returns from
    // installer alone, so the calling slot goes on.
    void installer(const QString& dossier, const QString& abreviation, const QByteArray& contenu = QByteArray())
    {
        QVERIFY(Ecrire(res + "/" + dossier + "/" + abreviation + ".xml", contenu));
    }
};

// Turns a version's availability vector into the list of book numbers it holds, skipping index 0;
// entries 1 to 39 nonzero and the rest zero give the list 1 to 39.
QList<int> livresDe(int version)
{
    const QVector<int> livres = data::LivresDisponibles(version);
    QList<int> l;
    for (int b = 1; b < livres.size(); ++b)
        if (livres[b])
            l << b;
    return l;
}

// Inclusive run of numbers: plage(48, 51) is 48, 49, 50, 51, and the result is empty when premier
// exceeds dernier.
QList<int> plage(int premier, int dernier)
{
    QList<int> l;
    for (int b = premier; b <= dernier; ++b)
        l << b;
    return l;
}

// The rules every catalog row keeps, whatever its name: names distinct and
// within their byte limit, abbreviations unique, upper-case letters and
// digits, and a lookup by abbreviation that leads back to the row.
void verifierCatalogue(const QStringList& noms, QString (*abreviation)(int), int (*numero)(const QString&),
                       int octetsMax, int taille)
{
    // noms is 0-based while catalog numbers start at 1, hence noms[n - 1] for row n below.
    QCOMPARE(noms.size(), taille);
    // Any duplicate name shrinks the set below taille.
    QCOMPARE(QSet<QString>(noms.begin(), noms.end()).size(), taille);
    QSet<QString> abreviations;
    // Three or four characters, upper-case ASCII letters or digits only, anchored at both ends.
    const QRegularExpression forme(QStringLiteral("^[A-Z0-9]{3,4}$"));
    for (int n = 1; n <= taille; ++n) {
        QVERIFY2(!noms[n - 1].isEmpty(), qPrintable(QString::number(n)));
        // The limit is on UTF-8 bytes, not characters, so each accented letter counts at least
        // two.
        QVERIFY2(noms[n - 1].toUtf8().size() <= octetsMax, qPrintable(noms[n - 1]));
        const QString a = abreviation(n);
        QVERIFY2(forme.match(a).hasMatch(), qPrintable(a));
        abreviations << a;
        // Each abbreviation must lead back to its own row; the set size check after the loop
        // separately catches two rows sharing one.
        QCOMPARE(numero(a), n);
    }
    QCOMPARE(abreviations.size(), taille);
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every slot, so a resDir set directly, as in chemins, or through Ressources leaves
    // no value behind for the next slot.
    void cleanup()
    {
        resDir.clear();
    }

    void reglesDesLignes()
    {
        // Arguments are the name list, the two lookups, the UTF-8 byte limit and the row count: 83
        // versions, 29 commentaries, 18 dictionaries. A failure inside verifierCatalogue returns
        // from the helper only, so the later catalogs are still checked.
        verifierCatalogue(data::ListeVersions(), data::AbbreviationVersion, data::NumeroVersion, 44, 83);
        verifierCatalogue(data::ListeCommentaires(), data::AbbreviationCommentaire, data::NumeroCommentaire, 40, 29);
        verifierCatalogue(data::ListeDictionnaires(), data::AbbreviationDictionnaire, data::NumeroDictionnaire, 43, 18);
        // Among dictionaries, rows 10 to 12 have four-character abbreviations and every other row
        // has three.
        for (int n = 1; n <= 18; ++n)
            QCOMPARE(data::AbbreviationDictionnaire(n).size(), n >= 10 && n <= 12 ? 4 : 3);
    }

    void lignesFixes_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("abreviation");
        // The first column picks the catalog: v for versions, c for commentaries, anything else
        // for dictionaries; each row pins one name and its abbreviation.
        QTest::newRow("v2") << "v" << 2 << "A.T. Interlinéaire" << "ATI";
        QTest::newRow("v4") << "v" << 4 << "Bible Annotée (1900)" << "BAN";
        QTest::newRow("v13") << "v" << 13 << "Bible Hébraïque Codex d’Alep" << "BHA";
        QTest::newRow("v24") << "v" << 24 << "World English Bible (2000)" << "WEB";
        QTest::newRow("v31") << "v" << 31 << "King James Version (1769)" << "KJV";
        QTest::newRow("v58") << "v" << 58 << "Reina-Valera (1909)" << "RVA";
        QTest::newRow("v60") << "v" << 60 << "Louis Segond (1910)" << "LSG";
        QTest::newRow("v74") << "v" << 74 << "TOB (2003)" << "TOB";
        QTest::newRow("v83") << "v" << 83 << "Western Armenian Bible (2001)" << "ARM";
        // BAN appears here as commentary 2 while it is version 4 above, because each catalog has
        // its own abbreviations.
        QTest::newRow("c2") << "c" << 2 << "Bible Annotée" << "BAN";
        QTest::newRow("c22") << "c" << 22 << "Passages parallèles" << "CXR";
        QTest::newRow("c26") << "c" << 26 << "Scofield Reference Notes (1917)" << "SCO";
        QTest::newRow("c28") << "c" << 28 << "Lexique Strong" << "STR";
        QTest::newRow("d1") << "d" << 1 << "Dictionnaire biblique pour tous" << "DBT";
        QTest::newRow("d10") << "d" << 10 << "Theological Wordbook of the Old Testament" << "TWOT";
        QTest::newRow("d13") << "d" << 13 << "Mini Wiki protestant" << "PRO";
    }
    void lignesFixes()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, numero);
        QFETCH(QString, nom);
        QFETCH(QString, abreviation);
        if (catalogue == "v") {
            QCOMPARE(data::NomVersion(numero), nom);
            // The Utf8 form must equal the same text encoded as UTF-8 for these rows;
            // formesDesNoms covers the one version where the two differ.
            QCOMPARE(data::NomVersionUtf8(numero), nom.toUtf8());
            QCOMPARE(data::AbbreviationVersion(numero), abreviation);
        } else if (catalogue == "c") {
            QCOMPARE(data::NomCommentaire(numero), nom);
            QCOMPARE(data::NomCommentaireUtf8(numero), nom.toUtf8());
            QCOMPARE(data::AbbreviationCommentaire(numero), abreviation);
        } else {
            QCOMPARE(data::NomDictionnaire(numero), nom);
            QCOMPARE(data::NomDictionnaireUtf8(numero), nom.toUtf8());
            QCOMPARE(data::AbbreviationDictionnaire(numero), abreviation);
        }
    }

    // Both name forms carry the same text, but for the one version whose
    // page form writes "&" for "et".
    void formesDesNoms()
    {
        for (int v = 1; v <= 83; ++v) {
            const QByteArray texte = data::NomVersion(v).toUtf8();
            const QByteArray page = data::NomVersionUtf8(v);
            if (v == 54) {
                QVERIFY(texte.contains(" et "));
                // QByteArray(texte) makes a copy, so replace leaves texte itself unchanged for the
                // comparison.
                QCOMPARE(page, QByteArray(texte).replace(" et ", " & "));
            } else {
                QCOMPARE(page, texte);
            }
        }
        // Commentaries and dictionaries have no such exception: both forms must match byte for
        // byte.
        for (int c = 1; c <= 29; ++c)
            QCOMPARE(data::NomCommentaireUtf8(c), data::NomCommentaire(c).toUtf8());
        for (int d = 1; d <= 18; ++d)
            QCOMPARE(data::NomDictionnaireUtf8(d), data::NomDictionnaire(d).toUtf8());
    }

    void numeroParAbreviation_data()
    {
        QTest::addColumn<QString>("abreviation");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("commentaire");
        QTest::addColumn<int>("dictionnaire");
        // Each row gives the number expected from each catalog for one abbreviation. Matching is
        // exact and case-sensitive with no trimming, so tob and TOB followed by a blank miss, and
        // a miss gives 60 for versions and 0 for commentaries and dictionaries.
        QTest::newRow("TOB") << "TOB" << 74 << 0 << 0;
        QTest::newRow("JER") << "JER" << 6 << 0 << 0;
        QTest::newRow("COL") << "COL" << 17 << 0 << 0;
        QTest::newRow("tob") << "tob" << 60 << 0 << 0;
        QTest::newRow("TOB blanc") << "TOB " << 60 << 0 << 0;
        QTest::newRow("vide") << "" << 60 << 0 << 0;
        // One abbreviation may be found in several catalogs at once, each with its own number.
        QTest::newRow("BAN") << "BAN" << 4 << 2 << 0;
        QTest::newRow("STR") << "STR" << 60 << 28 << 0;
        // No prefix matching: TWOT is dictionary 10, while TWO matches nothing.
        QTest::newRow("TWOT") << "TWOT" << 60 << 0 << 10;
        QTest::newRow("TWO") << "TWO" << 60 << 0 << 0;
        QTest::newRow("HEB") << "HEB" << 60 << 0 << 9;
        // LSG is version 60, so its hit cannot be told from the fallback value by this row alone.
        QTest::newRow("LSG") << "LSG" << 60 << 0 << 0;
        QTest::newRow("KJV") << "KJV" << 31 << 0 << 0;
    }
    void numeroParAbreviation()
    {
        QFETCH(QString, abreviation);
        QFETCH(int, version);
        QFETCH(int, commentaire);
        QFETCH(int, dictionnaire);
        QCOMPARE(data::NumeroVersion(abreviation), version);
        QCOMPARE(data::NumeroCommentaire(abreviation), commentaire);
        QCOMPARE(data::NumeroDictionnaire(abreviation), dictionnaire);
    }

    // Number 0 goes out through a stored abbreviation and comes back as 0
    // for commentaries and dictionaries, as the default for versions.
    void zeroParAbreviation()
    {
        // By horsCatalogue, each abbreviation of number 0 is empty, so these lines look up the
        // empty string. Since the vide row of numeroParAbreviation gives 60 for versions,
        // VersionParDefaut must be 60 for both slots to pass.
        QCOMPARE(data::NumeroCommentaire(data::AbbreviationCommentaire(0)), 0);
        QCOMPARE(data::NumeroDictionnaire(data::AbbreviationDictionnaire(0)), 0);
        QCOMPARE(data::NumeroVersion(data::AbbreviationVersion(0)), data::VersionParDefaut);
    }

    void horsCatalogue_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("numero");
        // Numbers just outside each catalog: 0, one past the last row (84, 30, 19), and a negative
        // version.
        QTest::newRow("version 0") << "v" << 0;
        QTest::newRow("version 84") << "v" << 84;
        QTest::newRow("version -1") << "v" << -1;
        QTest::newRow("commentaire 0") << "c" << 0;
        QTest::newRow("commentaire 30") << "c" << 30;
        QTest::newRow("dictionnaire 0") << "d" << 0;
        QTest::newRow("dictionnaire 19") << "d" << 19;
    }
    void horsCatalogue()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, numero);
        // Sets resDir to a real folder, so the path and availability calls have somewhere to look.
        Ressources r;
        // Even with every folder present, no path and no availability.
        if (catalogue == "v") {
            QVERIFY(data::NomVersion(numero).isEmpty());
            QVERIFY(data::NomVersionUtf8(numero).isEmpty());
            QVERIFY(data::AbbreviationVersion(numero).isEmpty());
            // An out-of-range number yields an empty path rather than one built around an empty
            // abbreviation.
            QCOMPARE(data::NomFichierVersion(numero), QString());
            QVERIFY(!data::VersionDisponible(numero));
        } else if (catalogue == "c") {
            QVERIFY(data::NomCommentaire(numero).isEmpty());
            QVERIFY(data::NomCommentaireUtf8(numero).isEmpty());
            QVERIFY(data::AbbreviationCommentaire(numero).isEmpty());
            QCOMPARE(data::NomFichierCommentaire(numero), QString());
            QVERIFY(!data::CommentaireDisponible(numero));
        } else {
            QVERIFY(data::NomDictionnaire(numero).isEmpty());
            QVERIFY(data::NomDictionnaireUtf8(numero).isEmpty());
            QVERIFY(data::AbbreviationDictionnaire(numero).isEmpty());
            QCOMPARE(data::NomFichierDictionnaire(numero), QString());
            QVERIFY(!data::DictionnaireDisponible(numero));
        }
    }

    void chemins()
    {
        // Set without Ressources: the folder need not exist for a path to be returned, and the ..
        // segment is kept as written rather than resolved.
        resDir = QStringLiteral("/opt/vm/bin/../Resources");
        // A path is resDir, then the catalog's folder, then the row's abbreviation with .xml;
        // dictionary 10 shows a four-letter file name.
        QCOMPARE(data::NomFichierVersion(2), resDir + "/bibles/ATI.xml");
        QCOMPARE(data::NomFichierCommentaire(2), resDir + "/commentaires/BAN.xml");
        QCOMPARE(data::NomFichierDictionnaire(10), resDir + "/dictionnaires/TWOT.xml");
        // resDir is read afresh on every call.
        resDir = QStringLiteral("/ailleurs");
        QCOMPARE(data::NomFichierVersion(60), QStringLiteral("/ailleurs/bibles/LSG.xml"));
    }

    void livresTenus_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QList<int>>("livres");
        // tout is every book from 1 to 74, at is books 1 to 39 and nt is books 48 to 74; books 40
        // to 47 appear only in rows that list them.
        const QList<int> tout = plage(1, 74);
        const QList<int> at = plage(1, 39);
        const QList<int> nt = plage(48, 74);
        QTest::newRow("A.T. Interlinéaire") << 2 << at;
        QTest::newRow("Bible Annotée") << 4 << at + nt;
        QTest::newRow("Jérusalem 1956") << 5 << tout;
        QTest::newRow("World English Bible") << 24 << at + nt;
        QTest::newRow("Évangiles collés au grec") << 26 << plage(48, 51);
        QTest::newRow("King James") << 31 << at + nt;
        QTest::newRow("La Bonne Semence") << 33 << nt;
        QTest::newRow("Reina-Valera") << 58 << at + nt;
        QTest::newRow("défaut") << 60 << at + nt;
        QTest::newRow("Septante") << 67 << plage(1, 47);
        // Book 19 alone from the first range, then the whole of nt.
        QTest::newRow("Synodale") << 72 << QList<int>{19} + nt;
        QTest::newRow("TOB") << 74 << plage(1, 46) + nt;
        QTest::newRow("Vulgate") << 79 << plage(1, 46) + nt;
        // Out-of-range versions are expected to hold every book rather than none.
        QTest::newRow("version 0") << 0 << tout;
        QTest::newRow("version 84") << 84 << tout;
        QTest::newRow("version -5") << -5 << tout;
    }
    void livresTenus()
    {
        QFETCH(int, version);
        QFETCH(QList<int>, livres);
        const QVector<int> tenus = data::LivresDisponibles(version);
        // The vector is indexed by book number, so 75 entries cover books 1 to 74; entry 0 is
        // expected to be 1 for every row here.
        QCOMPARE(tenus.size(), 75);
        QCOMPARE(tenus[0], 1);
        QCOMPARE(livresDe(version), livres);
    }

    void sansConteneur()
    {
        Ressources r;
        // Filled with 7 so the slot can see which entries the call writes: 84 entries, one per
        // version plus index 0.
        QVector<int> carte(84, 7);
        QVERIFY(data::ListeVersionsDisponibles(carte).isEmpty());
        // Index 0 is left as the caller had it, while every entry from 1 to 83 is reset even
        // though nothing was found.
        QCOMPARE(carte[0], 7);
        for (int i = 1; i <= 83; ++i)
            QCOMPARE(carte[i], 0);
        // With no container installed, the total size is 0 and no version is available, version 60
        // included.
        QCOMPARE(data::TailleVersions(), qint64(0));
        QVERIFY(!data::VersionDisponible(60));
    }

    void deuxVersionsInstallees()
    {
        Ressources r;
        r.installer("bibles", "J56");
        r.installer("bibles", "ATI");
        // Same abbreviation in another catalog's folder: not a version.
        r.installer("commentaires", "TOB");
        QVector<int> carte(84, -1);
        // carte[k] receives the version number of the k-th name listed: ATI is version 2 and J56
        // version 5, so carte[1] is 2, carte[2] is 5, and the later slots are zeroed.
        QCOMPARE(data::ListeVersionsDisponibles(carte),
                 (QStringList{QStringLiteral("A.T. Interlinéaire"), QStringLiteral("Bible de Jérusalem (1956)")}));
        QCOMPARE(carte[0], -1);
        QCOMPARE(carte[1], 2);
        QCOMPARE(carte[2], 5);
        for (int i = 3; i <= 83; ++i)
            QCOMPARE(carte[i], 0);
        QVERIFY(data::VersionDisponible(2));
        QVERIFY(!data::VersionDisponible(3));
        // Version 74 has the abbreviation TOB, but that file sits under commentaires, so it does
        // not count.
        QVERIFY(!data::VersionDisponible(74));
    }

    // A caller may hand an empty vector; it grows to fit the catalog.
    void carteAgrandie()
    {
        Ressources r;
        r.installer("commentaires", "STR");
        QVector<int> carte;
        QCOMPARE(data::ListeCommentairesDisponibles(carte), QStringList{QStringLiteral("Lexique Strong")});
        // Grown to 30, one slot per commentary plus index 0; STR is commentary 28 and lands in
        // carte[1].
        QCOMPARE(carte.size(), 30);
        QCOMPARE(carte[1], 28);
        QCOMPARE(carte[2], 0);
    }

    void tousLesDictionnaires()
    {
        Ressources r;
        for (int d = 1; d <= 18; ++d)
            r.installer("dictionnaires", data::AbbreviationDictionnaire(d));
        // Twenty slots against 18 dictionaries: index 0 and the extra slot 19 must keep 99, so
        // only slots 1 to 18 are written.
        QVector<int> carte(20, 99);
        // With every container installed, the available list equals the full catalog list in its
        // own order, and carte[k] is k.
        QCOMPARE(data::ListeDictionnairesDisponibles(carte), data::ListeDictionnaires());
        QCOMPARE(carte[0], 99);
        QCOMPARE(carte[19], 99);
        for (int k = 1; k <= 18; ++k)
            QCOMPARE(carte[k], k);
    }

    // Nothing is cached: a container added or removed shows at the next call.
    void disponibiliteSansCache()
    {
        Ressources r;
        QVector<int> carte;
        // The same carte is reused across three calls, and each call rewrites its slots from the
        // folder as it is at that moment.
        QVERIFY(data::ListeVersionsDisponibles(carte).isEmpty());
        r.installer("bibles", "LSG");
        QCOMPARE(data::ListeVersionsDisponibles(carte), QStringList{QStringLiteral("Louis Segond (1910)")});
        QCOMPARE(carte[1], 60);
        QVERIFY(QFile::remove(r.res + "/bibles/LSG.xml"));
        QVERIFY(data::ListeVersionsDisponibles(carte).isEmpty());
        // After the removal, the slot that held 60 goes back to 0.
        QCOMPARE(carte[1], 0);
    }

    void taillesTotales()
    {
        Ressources r;
        // Sizes are file byte counts: the versions sum to 10 + 5 + 0 = 15, the empty RVA file
        // adding nothing.
        r.installer("bibles", "KJV", QByteArray(10, 'x'));
        r.installer("bibles", "WEB", QByteArray(5, 'x'));
        r.installer("bibles", "RVA");
        r.installer("commentaires", "SCO", QByteArray(3, 'x'));
        r.installer("dictionnaires", "EDNT", QByteArray(8, 'x'));
        r.installer("dictionnaires", "EDN", QByteArray(100, 'x'));  // no such row
        // EDNT counts its 8 bytes while EDN's 100 are ignored, so only files named after a catalog
        // row are summed, and each catalog sums only its own folder.
        QCOMPARE(data::TailleVersions(), qint64(15));
        QCOMPARE(data::TailleCommentaires(), qint64(3));
        QCOMPARE(data::TailleDictionnaires(), qint64(8));
    }

    void tris()
    {
        // TrierListe orders by code point, so the capital in Cerise sorts before any lower-case
        // word.
        QStringList l{QStringLiteral("banane"), QStringLiteral("Cerise"), QStringLiteral("abricot")};
        data::TrierListe(l);
        QCOMPARE(l, (QStringList{"Cerise", "abricot", "banane"}));
        // The case-blind sort puts Cerise after banane, since c follows b once case is ignored.
        data::TrierListeInsensibleCasse(l);
        QCOMPARE(l, (QStringList{"abricot", "banane", "Cerise"}));
        // Insensible is a strict less-than that ignores case: a before B holds, B before a does
        // not, and A against a is equal, so neither order is true.
        QVERIFY(Insensible(QStringLiteral("a"), QStringLiteral("B")));
        QVERIFY(!Insensible(QStringLiteral("B"), QStringLiteral("a")));
        QVERIFY(!Insensible(QStringLiteral("A"), QStringLiteral("a")));
    }
};

// Runs with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
