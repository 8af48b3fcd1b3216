// Damage that leaves a container's frame whole, every entry laid out and
// ending where its table says: a name of the table changed in place, two
// chapters of the same length that trade places, zeros written inside one
// chapter. The readers refuse what they would otherwise show under another
// name or cut, and the container says it is damaged; a chapter that the
// word index names and the table no longer does is damaged, not absent.
// What only looks like it (a chapter without its mark, a picture holding
// NUL bytes, the chapter marks of a commentary, a chapter the version
// lacks, a folder named after another designation of its book) reads as
// before, and so does every chapter of the Bibles the program ships; a
// version whose table names no chapter outside the book model reads a
// chapter it lacks without its word index.

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/compilateur.h"
#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"
#include "modules/index.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"

#include "dossiers_test.h"
#include "modules/conteneur_test.h"
#include "modules/dommages_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The Louis Segond: the 66 books.
const int Version = 60;
const int Commentaire = 2;

using Chapitre = QPair<int, int>;

QString Nom(const Chapitre& c)
{
    return data::NomFichierChapitre(c.first, c.second);
}

// The first verse code of the word index's first line written as the code
// of verse 1 of chapter 1 of `livre`: the index then names that chapter,
// whatever the table holds.
QByteArray IndexNommant(QByteArray conteneur, int livre)
{
    const int codes = conteneur.indexOf("</n><r>") + 7;
    if (codes >= 7)
        conteneur.replace(codes, 4, outils::EncoderVerset(livre, 1, 1).toLatin1());
    return conteneur;
}

} // namespace

Q_DECLARE_METATYPE(Chapitre)

class TestConteneurContenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dommage_data();
    void dommage();
    void sansDommage_data();
    void sansDommage();
    void absent_data();
    void absent();
    void biblesLivrees();

private:
    // The version compiled from `chapitres` (with its word index, or
    // without); empty when it does not compile.
    static QByteArray Compiler(const QMap<QString, QByteArray>& chapitres, bool index = true);

    QTemporaryDir racine;
    QByteArray intact;
};

QByteArray TestConteneurContenu::Compiler(const QMap<QString, QByteArray>& chapitres, bool index)
{
    QTemporaryDir sources;
    for (auto it = chapitres.constBegin(); it != chapitres.constEnd(); ++it)
        if (!Ecrire(sources.path() + "/" + it.key(), it.value()))
            return QByteArray();
    if (!Ecrire(sources.path() + "/index.html", "<p>index</p>"))
        return QByteArray();
    QStringList fichiers;
    outils::ListeFichiersCompilation(sources.path(), fichiers);
    const QString chemin = data::NomFichierVersion(Version);
    if (outils::Compilation(1, index, chemin, sources.path(), fichiers) != outils::CompilationReussie)
        return QByteArray();
    return Lire(chemin);
}

void TestConteneurContenu::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path(), {"bibles", "commentaires"}));
    intact = Compiler(SourcesVersion(Version));
    QVERIFY(!intact.isEmpty());
}

void TestConteneurContenu::dommage_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QList<Chapitre>>("refuses");
    // A chapter elsewhere, which reads as it did unless the whole table is
    // refused.
    QTest::addColumn<bool>("tableRefusee");
    const int mt = data::NumeroLivre(QStringLiteral("MAT"));
    const int rm = data::NumeroLivre(QStringLiteral("ROM"));
    const int ch1 = data::NumeroLivre(QStringLiteral("1CH"));
    const int jn = data::NumeroLivre(QStringLiteral("JHN"));
    // One byte of the table: Romans 8 named as Romans 9. The table names
    // Romans 9 twice, and Romans 8 no more.
    QTest::newRow("nom de la table augmenté de un")
        << Renommer(intact, "ROM/008.html", "ROM/009.html") << QList<Chapitre>{{rm, 8}, {rm, 9}} << true;
    // As the Martin's 1 Chronicles 5 and Matthew 22, each at the other's
    // place.
    QTest::newRow("deux chapitres de même longueur échangés")
        << Echanger(intact, "1CH/005.html", "MAT/022.html", LongueurChapitre)
        << QList<Chapitre>{{ch1, 5}, {mt, 22}} << false;
    // One byte of the table: Romans 8 named ROM/608.html, a name the
    // readers never ask for. The table does not name Romans 8, but the word
    // index, which the compiler built from the chapters of that table,
    // does: it is damaged, not absent.
    QTest::newRow("nom de la table changé en un nom qu'elle ne tient pas")
        << Renommer(intact, "ROM/008.html", "ROM/608.html") << QList<Chapitre>{{rm, 8}} << false;
    // The same told of a name past the book's last chapter, of a folder
    // that names no book, and of a name that is no chapter's any more.
    QTest::newRow("nom de la table changé en un chapitre après le dernier du livre")
        << Renommer(intact, "ROM/008.html", "ROM/018.html") << QList<Chapitre>{{rm, 8}} << false;
    QTest::newRow("nom de la table changé en un dossier qui n'est pas un livre")
        << Renommer(intact, "ROM/008.html", "RXM/008.html") << QList<Chapitre>{{rm, 8}} << false;
    QTest::newRow("nom de la table changé en un nom qui n'est pas celui d'un chapitre")
        << Renommer(intact, "ROM/008.html", "ROM/008.htnl") << QList<Chapitre>{{rm, 8}} << false;
    // The second verse of John 3 gone, its text cut.
    QTest::newRow("zéros au milieu d'un chapitre")
        << Zeros(intact, "JHN/003.html", 40, 64) << QList<Chapitre>{{jn, 3}} << false;
    QTest::newRow("un octet nul à la fin d'un chapitre")
        << Zeros(intact, "JHN/003.html", LongueurChapitre - 1, 1) << QList<Chapitre>{{jn, 3}} << false;
}

void TestConteneurContenu::dommage()
{
    QFETCH(QByteArray, module);
    QFETCH(QList<Chapitre>, refuses);
    QFETCH(bool, tableRefusee);
    const QString chemin = data::NomFichierVersion(Version);
    QVERIFY(module != intact);
    QVERIFY(Ecrire(chemin, module));
    for (const Chapitre& c : refuses) {
        QVERIFY2(data::LireChapitre(chemin, c.first, c.second).isNull(), qPrintable(Nom(c)));
        // A page shows, in the chapter's place and for any verse of it,
        // why it shows no text.
        const QByteArray ligne = data::LigneChapitreIllisible(c.first, c.second);
        QCOMPARE(data::LireChapitreVersets(chemin, c.first, c.second), ligne);
        QCOMPARE(data::LireVerset(chemin, c.first, c.second, 2), ligne);
        data::Conteneur conteneur(chemin);
        QVERIFY(data::LireChapitre(conteneur, c.first, c.second).isNull());
        QVERIFY2(conteneur.Endommage(), qPrintable(Nom(c)));
        // A tool that reads the whole book says why it cannot: the first
        // chapter it found damaged, or the table.
        data::Conteneur livre(chemin);
        data::LectureEntiere lecture(livre);
        lecture.VerifierLivre(c.first);
        QCOMPARE(lecture.Message(Version), tableRefusee
                                               ? data::MessageBibleIllisible(Version)
                                               : data::MessageChapitreIllisible(Version, c.first, c.second));
    }
    // Genesis 1 is there as it was, or not at all.
    const QByteArray genese = data::LireChapitre(chemin, 1, 1);
    QCOMPARE(genese.isNull(), tableRefusee);
    if (!tableRefusee)
        QCOMPARE(genese, ChapitreMarque(1, 1));
    QVERIFY(Ecrire(chemin, intact));
}

void TestConteneurContenu::sansDommage_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QByteArray>("nom");
    QTest::addColumn<QByteArray>("texte");
    const QByteArray v2 = " Au commencement <v/><span class=\"vn\">2</span> la terre";
    QTest::newRow("chapitre sans marque") << "bible" << QByteArray("ROM/008.html")
                                          << QByteArray("<v/><span class=\"vn\">1</span>") + v2;
    QTest::newRow("marque à zéros en tête") << "bible" << QByteArray("ROM/008.html")
                                            << "<v/><span class=\"cn\">008</span>" + v2;
    QTest::newRow("marque entourée de blancs") << "bible" << QByteArray("PSA/119.html")
                                               << "<h3>Aleph</h3><v/><span class=\"cn\"> 119 </span>" + v2;
    QTest::newRow("marque qui n'est pas un nombre") << "bible" << QByteArray("ROM/008.html")
                                                    << "<v/><span class=\"cn\">VIII</span>" + v2;
    QTest::newRow("marque vide") << "bible" << QByteArray("ROM/008.html") << "<v/><span class=\"cn\"></span>" + v2;
    // Only the first mark names the chapter.
    QTest::newRow("marque d'un autre chapitre après la première")
        << "bible" << QByteArray("ROM/008.html")
        << "<v/><span class=\"cn\">8</span>" + v2 + "<p>Voir <span class=\"cn\">9</span></p>";
    QTest::newRow("livre d'un seul chapitre") << "bible" << QByteArray("OBA/001.html")
                                              << "<v/><span class=\"cn\">1</span>" + v2;
    QTest::newRow("entrée qui n'est pas un chapitre") << "bible" << QByteArray("glossaire/ROM/009.html")
                                                      << "<v/><span class=\"cn\">8</span>" + v2;
    QTest::newRow("image aux octets nuls") << "bible" << QByteArray("images/carte.png")
                                           << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // The chapter marks are a Bible's: a commentary may quote another
    // chapter's.
    QTest::newRow("commentaire marqué d'un autre chapitre")
        << "commentary" << QByteArray("ROM/008.html")
        << QByteArray("<c v=\"1\"/>Voir <span class=\"cn\">9</span>");
}

// Entries that read as they are, the container said sound.
void TestConteneurContenu::sansDommage()
{
    QFETCH(QString, genre);
    QFETCH(QByteArray, nom);
    QFETCH(QByteArray, texte);
    const QString chemin = genre == "bible" ? data::NomFichierVersion(Version) : data::NomFichierCommentaire(Commentaire);
    QVERIFY(Ecrire(chemin, Conteneur({{"index.html", "<p>index</p>"}, {nom, texte}}, genre.toUtf8())));
    data::Conteneur conteneur(chemin);
    QCOMPARE(conteneur.Lire(nom), texte);
    QVERIFY(!conteneur.Endommage());
    if (genre == "bible")
        QVERIFY(Ecrire(chemin, intact));
}

void TestConteneurContenu::absent_data()
{
    QTest::addColumn<QByteArray>("module");
    // The chapter that is not read.
    QTest::addColumn<QString>("livre");
    QTest::addColumn<int>("chapitre");
    QMap<QString, QByteArray> sources = SourcesVersion(Version);
    sources.remove("ROM/008.html");
    QTest::newRow("chapitre que la version n'a pas") << Compiler(sources) << "ROM" << 8;
    // The damage that only the word index tells: without one, nothing can.
    QTest::newRow("nom de la table changé, module sans index")
        << Renommer(Compiler(SourcesVersion(Version), false), "ROM/008.html", "ROM/608.html") << "ROM" << 8;
    // A folder named after another designation of the book, which the
    // index takes for Luke and the readers never ask for: the table names
    // it all the same, as the chapter the index names. The compiler now
    // refuses such a folder; a container of an earlier one holds it, as
    // the table's name changed here does.
    QTest::newRow("dossier d'une autre désignation du livre")
        << Renommer(Compiler(SourcesVersion(Version)), "LUK/001.html", "LUC/001.html") << "LUK" << 1;
    // A book the version lacks (the Louis Segond has no Tobit), of which its
    // word index, damaged, names a verse: the table names nothing outside
    // the book model that a chapter's name changed would leave, and the
    // index, which a version that lacks whole books would otherwise read at
    // the first chapter it lacks, is not read.
    QTest::newRow("livre que la version n'a pas, nommé par l'index endommagé")
        << IndexNommant(intact, data::NumeroLivre(QStringLiteral("TOB"))) << "TOB" << 1;
}

// A chapter that no read finds and that is no damage: the version lacks it,
// or what the module holds cannot tell.
void TestConteneurContenu::absent()
{
    QFETCH(QByteArray, module);
    QFETCH(QString, livre);
    QFETCH(int, chapitre);
    const int l = data::NumeroLivre(livre);
    const QString chemin = data::NomFichierVersion(Version);
    QVERIFY(!module.isEmpty());
    QVERIFY(Ecrire(chemin, module));
    data::Conteneur conteneur(chemin);
    QVERIFY(data::LireChapitre(conteneur, l, chapitre).isNull());
    QVERIFY(!data::ChapitreEndommage(conteneur, l, chapitre));
    QVERIFY(!conteneur.Endommage());
    QVERIFY(data::LireChapitreVersets(chemin, l, chapitre).isNull());
    data::Conteneur livreEntier(chemin);
    data::LectureEntiere lecture(livreEntier);
    lecture.VerifierLivre(l);
    QCOMPARE(lecture.Message(Version), QString());
    QVERIFY(Ecrire(chemin, intact));
}

// Every chapter of every Bible the program ships reads, and every entry of
// its other modules: none is taken for damaged, and no book a version
// holds lacks a chapter before its last (a version may well lack some,
// but those shipped are whole).
void TestConteneurContenu::biblesLivrees()
{
    const QString ressources = QStringLiteral(BUNDLE_RES_DIR);
    const QStringList bibles = QDir(ressources + "/bibles").entryList({"*.xml"}, QDir::Files);
    if (bibles.isEmpty())
        QSKIP("no Bible in the bundle");
    int chapitres = 0;
    for (const QString& fichier : bibles) {
        const int version = data::NumeroVersion(fichier.left(3));
        data::Conteneur conteneur(ressources + "/bibles/" + fichier);
        QVERIFY2(conteneur.Valide(), qPrintable(fichier));
        const QVector<int> livres = data::LivresDisponibles(version);
        for (int livre = 1; livre <= data::NombreLivres; ++livre) {
            int dernier = 0, lus = 0;
            for (int c = 1; c <= data::NombreChapitres(livre); ++c) {
                // A chapter the version lacks is absent: its word index,
                // built from the same table, names it no more than the
                // table does.
                if (data::LireChapitre(conteneur, livre, c).isNull()) {
                    QVERIFY2(!data::ChapitreEndommage(conteneur, livre, c),
                             qPrintable(fichier + " " + data::NomLivre(livre) + " " + QString::number(c)));
                    continue;
                }
                dernier = c;
                ++lus;
            }
            chapitres += lus;
            if (livre < livres.size() && livres.at(livre) != 0)
                QVERIFY2(dernier > 0 && lus == dernier, qPrintable(fichier + " " + data::NomLivre(livre)));
        }
        QVERIFY2(conteneur.Refusees() == 0 && !conteneur.Endommage(), qPrintable(fichier));
    }
    QVERIFY(chapitres > 1000);
    for (const char* dossier : {"commentaires", "dictionnaires", "livres"}) {
        for (const QString& fichier : QDir(ressources + "/" + dossier).entryList({"*.xml"}, QDir::Files)) {
            QFile f(ressources + "/" + dossier + "/" + fichier);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray table = lecture::LireTable(f);
            QVERIFY2(!table.isEmpty(), qPrintable(fichier));
            data::Conteneur conteneur(f);
            int entrees = 0;
            lecture::ParcourirTable(table, [&](const QByteArray& nom, bool, qint64) {
                entrees += conteneur.Lire(nom).isNull() ? 0 : 1;
                return true;
            });
            QVERIFY2(entrees > 0 && !conteneur.Endommage(), qPrintable(fichier));
        }
    }
}

QTEST_GUILESS_MAIN(TestConteneurContenu)
#include "tst_conteneur_contenu.moc"
