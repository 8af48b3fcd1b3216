// The descriptions of the 33 record kinds: what the record builders write
// is what the scanner reads back, defaults included.

#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/restauration.h"

#include <QtTest>

// Checks the kind descriptions against the record builder and the scanner ChampsEnregistrement. It
// covers the count and order of kinds, defaults per tag, the limite kept per field, round trips,
// clamped places and the check on stored filters.
class TestGenresEnregistrements : public QObject
{
    Q_OBJECT

private slots:
    // Kinds run from "reference" first to "modules" last, with "chapitre" at index 13, and there
    // is one description per name. Adding or moving a kind anywhere shifts these checks.
    void trenteTroisGenresDansLOrdreDeLaDistribution()
    {
        const QStringList genres = bureau::GenresFenetres();
        QCOMPARE(genres.size(), 33);
        QCOMPARE(genres.first(), QString("reference"));
        QCOMPARE(genres.last(), QString("modules"));
        QCOMPARE(genres.indexOf("chapitre"), 13);
        QCOMPARE(bureau::DescriptionsGenres().size(), genres.size());
    }

    // Each row names a kind, one of its tags and the default text its description holds. The
    // "passage" filter default of nine '1' bytes is also what filtreEndommage expects when a
    // stored filter is refused.
    void defauts_data()
    {
        QTest::addColumn<QByteArray>("genre");
        QTest::addColumn<QByteArray>("balise");
        QTest::addColumn<QByteArray>("defaut");
        QTest::newRow("chapter version") << QByteArray("chapitre") << QByteArray("version") << QByteArray("60");
        QTest::newRow("search version") << QByteArray("recherche") << QByteArray("version") << QByteArray("1");
        QTest::newRow("histogram version") << QByteArray("histogramme") << QByteArray("version") << QByteArray("1");
        QTest::newRow("front page commentary") << QByteArray("commentaire") << QByteArray("commentaire")
                                               << QByteArray("2");
        QTest::newRow("entry commentary") << QByteArray("entree_commentaire") << QByteArray("commentaire")
                                          << QByteArray("2");
        QTest::newRow("dictionary") << QByteArray("dictionnaire") << QByteArray("dictionnaire") << QByteArray("1");
        QTest::newRow("titles notes") << QByteArray("titres") << QByteArray("notes") << QByteArray("0");
        QTest::newRow("reference notes") << QByteArray("reference") << QByteArray("notes") << QByteArray("1");
        QTest::newRow("promise r") << QByteArray("promesse") << QByteArray("r") << QByteArray("0");
        QTest::newRow("book page") << QByteArray("book") << QByteArray("chapitre") << QByteArray("0");
        QTest::newRow("comparison inter") << QByteArray("4versions") << QByteArray("inter") << QByteArray("0");
        QTest::newRow("filter") << QByteArray("passage") << QByteArray("filtre") << QByteArray("111111111");
    }
    void defauts()
    {
        QFETCH(QByteArray, genre);
        QFETCH(QByteArray, balise);
        QFETCH(QByteArray, defaut);
        // The pointer is checked before use, so a tag missing from the kind fails here rather than
        // crashing on champ->defaut.
        const bureau::ChampGenre* champ = bureau::Champ(genre, balise);
        QVERIFY(champ);
        QCOMPARE(QByteArray(champ->defaut), defaut);
        // A record of that kind without the tag reads the default.
        const bureau::ChampsEnregistrement vide("<fenetre>" + genre + "</fenetre>\n");
        QCOMPARE(vide.texte(balise.constData()), defaut);
    }

    // limite is the per-field cap held in the description. Paths, file names, images and
    // dictionary entries get 1023; a commentary entry's reference and a web url get 63.
    void longueursGardees()
    {
        QCOMPARE(bureau::Champ("reference", "reference")->limite, 1023);
        QCOMPARE(bureau::Champ("navigation", "fichier")->limite, 1023);
        QCOMPARE(bureau::Champ("base64", "image")->limite, 1023);
        QCOMPARE(bureau::Champ("entree_dictionnaire", "entree")->limite, 1023);
        QCOMPARE(bureau::Champ("entree_commentaire", "reference")->limite, 63);
        QCOMPARE(bureau::Champ("web", "url")->limite, 63);
    }

    // Every kind written with distinct values reads each one back under the
    // tag it was written with, in the description's order.
    void allerRetourDeChaqueGenre()
    {
        // Each field gets its own value, "v0", "v1" and so on, so a value read back under the
        // wrong tag shows up as a mismatch.
        for (const bureau::DescriptionGenre& d : bureau::DescriptionsGenres()) {
            QVector<QByteArray> valeurs;
            for (int i = 0; i < d.champs.size(); ++i)
                valeurs << "v" + QByteArray::number(i);
            const QByteArray e = bureau::Enregistrement(d.genre, valeurs);
            // The record must open with the kind line exactly as the scanner reads it.
            QVERIFY(e.startsWith(QByteArray("<fenetre>") + d.genre + "</fenetre>\n"));
            const bureau::ChampsEnregistrement c(e);
            QCOMPARE(c.genre(), QByteArray(d.genre));
            int position = 0;
            for (int i = 0; i < d.champs.size(); ++i) {
                QCOMPARE(c.texte(d.champs.at(i).balise), valeurs.at(i));
                // Each field tag's first opening must come after the previous one. The kind line
                // sits at offset 0, so even the first field tag must be found past it.
                const int p = e.indexOf(QByteArray("<") + d.champs.at(i).balise + ">");
                QVERIFY(p > position);
                position = p;
            }
        }
    }

    // Rows hold a verse record's place tags and the values expected back. A value outside the
    // model becomes 1 while the others stay: book 75 gives 1/2/2, and chapter 151 of book 19 gives
    // 19/1/3. A negative book with nothing else gives 1/1/1.
    void lieuxHorsDuModeleRamenesAUn_data()
    {
        QTest::addColumn<QByteArray>("lignes");
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("chapitre");
        QTest::addColumn<int>("verset");
        QTest::newRow("inside") << QByteArray("<livre>19</livre><chapitre>119</chapitre><verset>176</verset>") << 19
                                << 119 << 176;
        QTest::newRow("book 75") << QByteArray("<livre>75</livre><chapitre>2</chapitre><verset>2</verset>") << 1 << 2
                                 << 2;
        QTest::newRow("chapter 151") << QByteArray("<livre>19</livre><chapitre>151</chapitre><verset>3</verset>")
                                     << 19 << 1 << 3;
        QTest::newRow("verse 0") << QByteArray("<livre>43</livre><chapitre>3</chapitre><verset>0</verset>") << 43
                                 << 3 << 1;
        QTest::newRow("negative") << QByteArray("<livre>-3</livre>") << 1 << 1 << 1;
    }
    void lieuxHorsDuModeleRamenesAUn()
    {
        QFETCH(QByteArray, lignes);
        QFETCH(int, livre);
        QFETCH(int, chapitre);
        QFETCH(int, verset);
        // chapitre() takes the book already read and verset() takes both, so the reads go in this
        // order and each bound depends on the earlier result.
        const bureau::ChampsEnregistrement c("<fenetre>verset</fenetre>\n" + lignes);
        const int l = c.livre();
        const int ch = c.chapitre(l);
        QCOMPARE(l, livre);
        QCOMPARE(ch, chapitre);
        QCOMPARE(c.verset(l, ch), verset);
    }

    // Only a nine-byte value of '0' and '1' is kept. A value five bytes long, ten bytes long, or
    // holding another byte comes back as the default of nine '1's.
    void filtreEndommage_data()
    {
        QTest::addColumn<QByteArray>("valeur");
        QTest::addColumn<QByteArray>("filtre");
        QTest::newRow("good") << QByteArray("101010101") << QByteArray("101010101");
        QTest::newRow("short") << QByteArray("10101") << QByteArray("111111111");
        QTest::newRow("long") << QByteArray("1010101010") << QByteArray("111111111");
        QTest::newRow("other byte") << QByteArray("10101010x") << QByteArray("111111111");
    }
    void filtreEndommage()
    {
        QFETCH(QByteArray, valeur);
        QFETCH(QByteArray, filtre);
        const bureau::ChampsEnregistrement c("<fenetre>chapitre</fenetre>\n<filtre>" + valeur + "</filtre>\n");
        QCOMPARE(c.filtre(), filtre);
    }
};

// Runs the class without a GUI application.
QTEST_GUILESS_MAIN(TestGenresEnregistrements)
#include "tst_genres.moc"
