// Books, verses, ranges, passages, reference parts and verse stepping.

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"

#include "modules/conteneur_test.h"

#include "dossiers_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Number of the sample Bible module. initTestCase writes its container, and Verset puts this
// number into each verse link, so every linked expectation changes with it.
const int Version = 12;
// Number of the sample commentary module. Its container holds commentary for Genesis chapters 1 to
// 4 only.
const int Commentaire = 2;
// Book number of Genesis in the data model. Every read, verse count and expected text in this file
// is for this book.
const int Genese = 1;

// A verse of the sample Genesis, plain or with its verse link: its
// marker, the headings ahead of its text, its number and text. Chapter 3
// opens with a heading, and a section title heads its verse 10.
QByteArray Verset(int c, int v, bool lie)
{
    // Each verse opens with the empty marker and ends with a blank, so verses joined back to back
    // give exactly a chapter's text, with no separator added between them.
    QByteArray t = "<v/>";
    if (c == 3 && v == 1)
        t += "<h2>Chapitre 3</h2>";
    if (c == 3 && v == 10)
        t += "<h3>Titre</h3>";
    // Only the linked form wraps the number in a link, so the plain and linked readers are checked
    // against the same verse built two ways.
    if (lie)
        t += "<a href=\"n*" + QByteArray::number(Version) + "*1*" + QByteArray::number(c) + "*"
            + QByteArray::number(v) + "\">";
    t += "<span class=\"vn\">" + QByteArray::number(v) + "</span>";
    if (lie)
        t += "</a>";
    // The "G<chapter>.<verse>" text makes each verse's bytes distinct, so a verse read from the
    // wrong place, or read twice, fails the comparison.
    t += " G" + QByteArray::number(c) + "." + QByteArray::number(v) + " ";
    return t;
}

// Verses v1 to v2 of one chapter, both ends included. When v2 is below v1 the loop never runs and
// the result is empty.
QByteArray Versets(int c, int v1, int v2, bool lie)
{
    QByteArray t;
    for (int v = v1; v <= v2; ++v)
        t += Verset(c, v, lie);
    return t;
}

QByteArray Chapitre(int c, bool lie)
{
    // The verse count comes from the model, so the written chapter holds exactly the verses the
    // readers expect. The tests below take chapter 1 to end at verse 31.
    return Versets(c, 1, data::NombreVersets(Genese, c), lie);
}

// Chapters c1 to c2, whole and in order: the text a book or chapter-range reader should give.
QByteArray Chapitres(int c1, int c2, bool lie)
{
    QByteArray t;
    for (int c = c1; c <= c2; ++c)
        t += Chapitre(c, lie);
    return t;
}

QByteArray EntreeCommentaire(int n, const QByteArray& texte)
{
    // The marker opens entry n, and the text up to the next marker belongs to that entry, as the
    // entry tables in commentaires show.
    return "<c v=\"" + QByteArray::number(n) + "\"/>" + texte;
}

// Commentary chapters 1 to 4: an introduction, then entries 1, 16 and the
// last verse; chapter 2 also has an entry numbered 3000.
QByteArray ChapitreCommentaire(int c)
{
    // The introduction comes before any marker, so it belongs to no entry. The reference rows
    // check which readers keep it and which drop it.
    QByteArray t = "Intro " + QByteArray::number(c);
    t += EntreeCommentaire(1, "a") + EntreeCommentaire(16, "b");
    // An entry number above every verse of the chapter. The rows below check how each reader
    // numbers it.
    if (c == 2)
        t += EntreeCommentaire(3000, "z");
    // The last entry is numbered with the chapter's verse count. A read over several chapters then
    // shows whether entries are renumbered by the verse counts of the chapters before them.
    t += EntreeCommentaire(data::NombreVersets(Genese, c), "fin");
    return t;
}

} // namespace

// Reads of the sample Genesis by reference text, by numbers and straight from the container, reads
// of the commentary, and stepping from verse to verse.
class TestPassages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void partiesDeReference_data();
    void partiesDeReference();
    void offsets_data();
    void offsets();
    void passageParNumeros();
    void gammeVersets_data();
    void gammeVersets();
    void lireVerset();
    void lireVersets();
    void livreEtGammes();
    void referenceCommentaire_data();
    void referenceCommentaire();
    void commentaires();
    void conteneurAbsent();
    void pas_data();
    void pas();

private:
    // QTemporaryDir removes its folder when it is destroyed, so the modules written here last only
    // as long as the test object.
    QTemporaryDir racine;
    // Container names the data layer gives for the two modules. They are used by the readers that
    // take a container rather than a module number.
    QString conteneur, conteneurCommentaire;
};

// Writes both modules once for all tests. Genesis is stored in plain form only, so the linked
// expectations show the readers adding the verse links themselves.
void TestPassages::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path(), {"bibles", "commentaires"}));
    conteneur = data::NomFichierVersion(Version);
    conteneurCommentaire = data::NomFichierCommentaire(Commentaire);

    Entrees entrees;
    // Each entry is named as the data layer names a chapter file, so a read of chapter c finds the
    // entry written here.
    for (int c = 1; c <= data::NombreChapitres(Genese); ++c)
        entrees.append({data::NomFichierChapitre(Genese, c).toUtf8(), Chapitre(c, false)});
    QVERIFY(Ecrire(conteneur, Conteneur(entrees, "bible")));

    Entrees commentaire;
    // Only chapters 1 to 4 get commentary, so the read of chapter 9 below finds none.
    for (int c = 1; c <= 4; ++c)
        commentaire.append({data::NomFichierChapitre(Genese, c).toUtf8(), ChapitreCommentaire(c)});
    QVERIFY(Ecrire(conteneurCommentaire, Conteneur(commentaire, "commentary")));
}

void TestPassages::init()
{
    // No notes or marks: the linked text carries verse links only.
    QDir(vm3Dir + "/notes").removeRecursively();
    QDir(vm3Dir + "/marques").removeRecursively();
}

void TestPassages::partiesDeReference_data()
{
    // partie is the text after the book and aucun says both readers must give null. brut and lie
    // are the expected plain and linked texts.
    QTest::addColumn<QByteArray>("partie");
    QTest::addColumn<bool>("aucun");
    QTest::addColumn<QByteArray>("brut");
    QTest::addColumn<QByteArray>("lie");

    auto ligne = [](const char* nom, const QByteArray& partie, const QByteArray& brut, const QByteArray& lie) {
        QTest::newRow(nom) << partie << false << brut << lie;
    };
    auto rien = [](const char* nom, const QByteArray& partie) {
        // These rows expect a null result, which the isNull checks tell apart from an empty one.
        QTest::newRow(nom) << partie << true << QByteArray() << QByteArray();
    };
    const int n3 = data::NombreVersets(Genese, 3);
    // An empty part reads the whole book, chapters 1 to 50.
    ligne("livre", "", Chapitres(1, 50, false), Chapitres(1, 50, true));
    ligne("chapitre", "3", Chapitre(3, false), Chapitre(3, true));
    // An open end runs to the last chapter, so 48- gives chapters 48, 49 and 50.
    ligne("chapitre jusqu'à la fin", "48-", Chapitres(48, 50, false), Chapitres(48, 50, true));
    ligne("chapitres", "3-5", Chapitres(3, 5, false), Chapitres(3, 5, true));
    // Both ends are pulled back to the last chapter held, so 60-70 still gives chapter 50 rather
    // than nothing.
    ligne("chapitres au-delà du livre", "60-70", Chapitre(50, false), Chapitre(50, true));
    // Nothing of the version stands in a range upside down: it is read as
    // a part the version lacks, not as one it holds without text.
    rien("chapitres à l'envers", "2-1");
    // A chapter 0, or a negative end, gives no text rather than a clipped range.
    rien("chapitre 0", "0-5");
    rien("fin négative", "3--5");
    ligne("verset", "3.16", Verset(3, 16, false), Verset(3, 16, true));
    // A verse is read with its own title, not with the next one's.
    ligne("verset avec son titre", "3.10", Verset(3, 10, false), Verset(3, 10, true));
    ligne("verset avant un titre", "3.9", Verset(3, 9, false), Verset(3, 9, true));
    // Parts after the verse number are ignored when no dash follows, so 3.16.2 reads as 3.16. With
    // a dash, as in the last row, extra dots give nothing.
    ligne("verset, points en trop", "3.16.2", Verset(3, 16, false), Verset(3, 16, true));
    rien("verset 0", "3.0");
    rien("chapitre 0 d'un verset", "0.5");
    // Verse 0 and a verse past the chapter's end give null, unlike a verse range, whose end is
    // clipped.
    rien("verset au-delà du chapitre", "3.99");
    ligne("versets", "3.16-18", Versets(3, 16, 18, false), Versets(3, 16, 18, true));
    // An open end runs to the chapter's last verse, n3.
    ligne("versets jusqu'à la fin", "3.16-", Versets(3, 16, n3, false), Versets(3, 16, n3, true));
    // A passage takes the rest of its first chapter, then its last chapter up to the end verse.
    ligne("passage", "3.16-4.2", Versets(3, 16, n3, false) + Versets(4, 1, 2, false),
          Versets(3, 16, n3, true) + Versets(4, 1, 2, true));
    rien("passage à l'envers", "4.2-3.16");
    // A chapter range ending in chapter.verse is not a known form.
    rien("tiret avant le point", "3-4.2");
    rien("deux tirets", "3.16-4.2-5");
    rien("trop de points", "3.1.2-4.5");
}

void TestPassages::partiesDeReference()
{
    QFETCH(QByteArray, partie);
    QFETCH(bool, aucun);
    QFETCH(QByteArray, brut);
    QFETCH(QByteArray, lie);
    const QByteArray b = data::LireReferenceSansMarqueurs(Version, Genese, partie);
    const QByteArray l = data::LireReference(Version, Genese, partie);
    // Null is checked separately because QCOMPARE of two QByteArrays treats a null array and an
    // empty one as equal.
    QCOMPARE(b.isNull(), aucun);
    QCOMPARE(l.isNull(), aucun);
    QCOMPARE(b, brut);
    QCOMPARE(l, lie);
}

void TestPassages::offsets_data()
{
    QTest::addColumn<QByteArray>("partie");
    QTest::addColumn<int>("offset");
    // Every form that starts at verse 16 reports 15, even 0.16, which finds no text. Chapter, book
    // and unknown forms report 0.
    QTest::newRow("verset") << QByteArray("3.16") << 15;
    QTest::newRow("versets") << QByteArray("3.16-18") << 15;
    QTest::newRow("passage") << QByteArray("3.16-4.2") << 15;
    QTest::newRow("verset sans texte") << QByteArray("0.16") << 15;
    QTest::newRow("chapitre") << QByteArray("3") << 0;
    QTest::newRow("chapitres") << QByteArray("3-5") << 0;
    QTest::newRow("livre") << QByteArray("") << 0;
    QTest::newRow("forme inconnue") << QByteArray("3-4.2") << 0;
}

void TestPassages::offsets()
{
    QFETCH(QByteArray, partie);
    QFETCH(int, offset);
    // Seeding with -99 shows that the reader writes the offset in every case, 0 included, rather
    // than leaving it untouched.
    int lu = -99;
    const QByteArray texte = data::LireReferenceOffset(Version, Genese, partie, lu);
    QCOMPARE(lu, offset);
    // The offset reader must give the same text as LireReference for the same part.
    QCOMPARE(texte, data::LireReference(Version, Genese, partie));
}

void TestPassages::passageParNumeros()
{
    // A passage upside down holds no part of the version.
    QVERIFY(data::LireReference(Version, Genese, 6, 1, 5, 9).isNull());
    // The numbers are the start chapter and verse, then the end chapter and verse, so 2.3 to 2.5
    // gives verses 3 to 5 of chapter 2.
    QCOMPARE(data::LireReferenceSansMarqueurs(Version, Genese, 2, 3, 2, 5), Versets(2, 3, 5, false));
    // Chapters between the ends are read whole, their headings too.
    QCOMPARE(data::LireReferenceSansMarqueurs(Version, Genese, 2, 25, 4, 1),
             Versets(2, 25, 25, false) + Chapitre(3, false) + Versets(4, 1, 1, false));
    // Chapters missing from the module are left out.
    QCOMPARE(data::LireReferenceSansMarqueurs(Version, Genese, 50, 26, 52, 1), Versets(50, 26, 26, false));
    // A passage over a huge span of chapters stops; it does not hang.
    QCOMPARE(data::LireReferenceSansMarqueurs(Version, Genese, 50, 26, 2147483647, 1), Versets(50, 26, 26, false));
}

void TestPassages::gammeVersets_data()
{
    QTest::addColumn<int>("v1");
    QTest::addColumn<int>("v2");
    QTest::addColumn<QByteArray>("attendu");
    // n is the verse count of Genesis 2, the chapter every row reads.
    const int n = data::NombreVersets(Genese, 2);
    QTest::newRow("un verset") << 4 << 4 << Versets(2, 4, 4, false);
    QTest::newRow("plusieurs") << 4 << 6 << Versets(2, 4, 6, false);
    // An end past the chapter is pulled back to its last verse, so 20 to 99 gives verses 20 to n.
    QTest::newRow("fin au-delà du chapitre") << 20 << 99 << Versets(2, 20, n, false);
    // A start beyond the chapter's last verse: nothing, not the chapter
    // from its beginning.
    QTest::newRow("tout au-delà: rien") << 90 << 99 << QByteArray();
    QTest::newRow("début au-delà, fin au-delà du livre") << n + 1 << n + 1 << QByteArray();
    // A start after the end does not give an empty range: reading starts at verse 1 and runs to
    // v2, so 5 to 3 gives verses 1 to 3.
    QTest::newRow("début après la fin: depuis le début") << 5 << 3 << Versets(2, 1, 3, false);
}

void TestPassages::gammeVersets()
{
    QFETCH(int, v1);
    QFETCH(int, v2);
    QFETCH(QByteArray, attendu);
    // This reader takes the container name and reads chapter 2 of Genesis.
    QCOMPARE(data::LireGammeVersetsSansMarqueurs(conteneur, Genese, 2, v1, v2), attendu);
}

void TestPassages::lireVerset()
{
    // SansMarqueurs gives the plain verse. SansEncoche gives the linked verse, but without the
    // note tick tested below.
    QCOMPARE(data::LireVersetSansMarqueurs(conteneur, Genese, 1, 31), Verset(1, 31, false));
    QCOMPARE(data::LireVersetSansEncoche(conteneur, Genese, 1, 2), Verset(1, 2, true));
    // Verse 32 (chapter 1 has 31), verse 0 and chapter 51 (the book has 50) all give null.
    QVERIFY(data::LireVerset(conteneur, Genese, 1, 32).isNull());
    QVERIFY(data::LireVerset(conteneur, Genese, 1, 0).isNull());
    QVERIFY(data::LireVerset(conteneur, Genese, 51, 1).isNull());

    // The linked verse carries the note tick, the verse without tick not.
    QVERIFY(Ecrire(vm3Dir + "/notes/GEN/001.html", "<c v=\"2\"/>note\n"));
    QVERIFY(data::LireVerset(conteneur, Genese, 1, 2).contains("\xE2\x9C\x93"));
    QVERIFY(!data::LireVersetSansEncoche(conteneur, Genese, 1, 2).contains("\xE2\x9C\x93"));
}

void TestPassages::lireVersets()
{
    QByteArray texte;
    QVector<qint64> debuts;
    // The return value is the chapter's verse count. debuts gets one start per verse plus the
    // text's length, so verse k spans debuts[k-1] to debuts[k]; verse 16, for example, spans
    // debuts[15] to debuts[16].
    QCOMPARE(data::LireVersets(conteneur, Genese, 3, texte, debuts), data::NombreVersets(Genese, 3));
    QCOMPARE(texte, Chapitre(3, true));
    QCOMPARE(debuts.size(), data::NombreVersets(Genese, 3) + 1);
    QCOMPARE(debuts.first(), qint64(0));
    QCOMPARE(debuts.last(), qint64(texte.size()));
    QCOMPARE(texte.mid(int(debuts[15]), int(debuts[16] - debuts[15])), Verset(3, 16, true));

    // A missing chapter gives 0 and resets both outputs, so nothing is left over from the read of
    // chapter 3.
    QCOMPARE(data::LireVersets(conteneur, Genese, 51, texte, debuts), 0);
    QVERIFY(texte.isNull());
    QVERIFY(debuts.isEmpty());
}

void TestPassages::livreEtGammes()
{
    // The whole book in plain form is all 50 chapters joined.
    QCOMPARE(data::LireLivreSansMarqueurs(conteneur, Genese), Chapitres(1, 50, false));
    // A book the module lacks, a book outside the model: no text, null as
    // a chapter the module lacks, so that it is told from a book held as
    // empty chapter files.
    QVERIFY(data::LireLivre(conteneur, 2).isNull());
    QVERIFY(data::LireLivre(conteneur, 75).isNull());
    QVERIFY(data::LireLivre(conteneur, 0).isNull());
    // A chapter range is clipped to the book: 49 to 60 gives chapters 49 and 50, and -5 to 2
    // starts at chapter 1. A range upside down gives null.
    QCOMPARE(data::LireGammeChapitres(conteneur, Genese, 49, 60), Chapitres(49, 50, true));
    QCOMPARE(data::LireGammeChapitresSansMarqueurs(conteneur, Genese, -5, 2), Chapitres(1, 2, false));
    QVERIFY(data::LireGammeChapitres(conteneur, Genese, 4, 3).isNull());
}

void TestPassages::referenceCommentaire_data()
{
    QTest::addColumn<QByteArray>("partie");
    QTest::addColumn<bool>("aucun");
    QTest::addColumn<QByteArray>("attendu");
    // Verse counts of chapters 1 to 4. Multi-chapter reads renumber a later chapter's entries by
    // adding these counts.
    const int n1 = data::NombreVersets(Genese, 1), n2 = data::NombreVersets(Genese, 2),
              n3 = data::NombreVersets(Genese, 3), n4 = data::NombreVersets(Genese, 4);
    QTest::newRow("chapitre") << QByteArray("3") << false << ChapitreCommentaire(3);
    // A verse range gives its whole chapter, introduction included, not just the entries inside
    // the range.
    QTest::newRow("versets: le chapitre entier") << QByteArray("3.16-18") << false << ChapitreCommentaire(3);
    // A single verse gives only its own entry, with its marker and without the introduction.
    QTest::newRow("verset") << QByteArray("3.16") << false << EntreeCommentaire(16, "b");
    // A verse with no entry gives null. 176 finds nothing because chapter 3 has no entry above its
    // verse count.
    QTest::newRow("verset sans entrée") << QByteArray("3.15") << true << QByteArray();
    QTest::newRow("verset 176 sans entrée") << QByteArray("3.176") << true << QByteArray();
    // Chapters 3 and 4 whole, entries numbered on from chapter 3.
    QTest::newRow("passage") << QByteArray("3.16-4.2") << false
        << "Intro 3" + EntreeCommentaire(1, "a") + EntreeCommentaire(16, "b") + EntreeCommentaire(n3, "fin")
            + "Intro 4" + EntreeCommentaire(n3 + 1, "a") + EntreeCommentaire(n3 + 16, "b")
            + EntreeCommentaire(n3 + n4, "fin");
    // Chapter 2 keeps its numbers (3000 written as 2600), chapter 3 goes on.
    QTest::newRow("chapitres") << QByteArray("2-3") << false
        << "Intro 2" + EntreeCommentaire(1, "a") + EntreeCommentaire(16, "b") + EntreeCommentaire(2600, "z")
            + EntreeCommentaire(n2, "fin") + "Intro 3" + EntreeCommentaire(n2 + 1, "a")
            + EntreeCommentaire(n2 + 16, "b") + EntreeCommentaire(n2 + n3, "fin");
    // The whole book drops the introductions and keeps 3000 as read.
    QTest::newRow("livre") << QByteArray("") << false
        << EntreeCommentaire(1, "a") + EntreeCommentaire(16, "b") + EntreeCommentaire(n1, "fin")
            + EntreeCommentaire(n1 + 1, "a") + EntreeCommentaire(n1 + 16, "b") + EntreeCommentaire(n1 + 3000, "z")
            + EntreeCommentaire(n1 + n2, "fin") + EntreeCommentaire(n1 + n2 + 1, "a")
            + EntreeCommentaire(n1 + n2 + 16, "b") + EntreeCommentaire(n1 + n2 + n3, "fin")
            + EntreeCommentaire(n1 + n2 + n3 + 1, "a") + EntreeCommentaire(n1 + n2 + n3 + 16, "b")
            + EntreeCommentaire(n1 + n2 + n3 + n4, "fin");
    // Chapter 0, and a dash before the dot, give null here just as they do in Bible reads.
    QTest::newRow("chapitre 0") << QByteArray("0-2") << true << QByteArray();
    QTest::newRow("tiret avant le point") << QByteArray("3-4.2") << true << QByteArray();
}

void TestPassages::referenceCommentaire()
{
    QFETCH(QByteArray, partie);
    QFETCH(bool, aucun);
    QFETCH(QByteArray, attendu);
    const QByteArray lu = data::LireReferenceCommentaire(Commentaire, Genese, partie);
    QCOMPARE(lu.isNull(), aucun);
    QCOMPARE(lu, attendu);
}

void TestPassages::commentaires()
{
    QByteArray texte;
    data::TableEntrees debuts, fins;
    // For chapter 2 the reader returns 2600, the number that entry 3000 is read as. debuts and
    // fins are indexed by entry number minus one.
    QCOMPARE(data::LireCommentaires(conteneurCommentaire, Genese, 2, texte, debuts, fins), 2600L);
    QCOMPARE(texte, ChapitreCommentaire(2));
    // Entry 16 sits at index 15 and entry 3000 at index 2599. Each span runs from just after its
    // marker up to the next marker.
    QCOMPARE(texte.mid(int(debuts[15]), int(fins[15] - debuts[15])), QByteArray("b"));
    QCOMPARE(texte.mid(int(debuts[2599]), int(fins[2599] - debuts[2599])), QByteArray("z"));
    // Entry 2 does not exist, so its start is -1.
    QCOMPARE(debuts[1], qint64(-1));
    // Chapter 9 has no commentary: the reader gives 0 and a null text, and resets the tables to
    // -1.
    QCOMPARE(data::LireCommentaires(conteneurCommentaire, Genese, 9, texte, debuts, fins), 0L);
    QVERIFY(texte.isNull());
    QCOMPARE(debuts[0], qint64(-1));

    // Entry numbers above 176 count as 176.
    QCOMPARE(data::LireCommentaire(conteneurCommentaire, Genese, 2, 176), EntreeCommentaire(3000, "z"));
    // Verse 2 has no entry, so the result is null. Verse 16 gives its entry with its marker and
    // without the introduction.
    QVERIFY(data::LireCommentaire(conteneurCommentaire, Genese, 2, 2).isNull());
    QCOMPARE(data::LireCommentaire(conteneurCommentaire, Genese, 2, 16), EntreeCommentaire(16, "b"));
    // A range of one chapter keeps its text before the first entry.
    QCOMPARE(data::LireGammeChapitresCommentaire(conteneurCommentaire, Genese, 1, 1), ChapitreCommentaire(1));
    // A range upside down gives an empty but non-null text here, unlike LireGammeChapitres on the
    // Bible, which gives null.
    const QByteArray vide = data::LireGammeChapitresCommentaire(conteneurCommentaire, Genese, 3, 2);
    QVERIFY(!vide.isNull());
    QVERIFY(vide.isEmpty());
}

void TestPassages::conteneurAbsent()
{
    // No module is written for version 13 or for commentary 3, so every read in this test meets a
    // missing container.
    const int absente = 13;
    // Single-chapter, verse and verse-range reads give null when the container is missing.
    QVERIFY(data::LireReference(absente, Genese, "3").isNull());
    QVERIFY(data::LireReference(absente, Genese, "3.16").isNull());
    QVERIFY(data::LireReference(absente, Genese, "3.16-18").isNull());
    QVERIFY(data::LireReferenceCommentaire(3, Genese, "3.16").isNull());
    // Joined readers give an empty text when nothing could be read.
    QVERIFY(data::LireReference(absente, Genese, "3-5").isEmpty());
    QVERIFY(data::LireReference(absente, Genese, "").isEmpty());
}

void TestPassages::pas_data()
{
    // Each row is a position followed by the position VersetSuivant must step to.
    QTest::addColumn<int>("livre");
    QTest::addColumn<int>("chapitre");
    QTest::addColumn<int>("verset");
    QTest::addColumn<int>("livreSuivant");
    QTest::addColumn<int>("chapitreSuivant");
    QTest::addColumn<int>("versetSuivant");
    QTest::newRow("dans un chapitre") << 1 << 1 << 5 << 1 << 1 << 6;
    QTest::newRow("fin de chapitre") << 1 << 1 << 31 << 1 << 2 << 1;
    // The last verse of Genesis, 50.26, steps to the first verse of book 2.
    QTest::newRow("fin de livre") << 1 << 50 << 26 << 2 << 1 << 1;
    // 74.22.21 is the last verse of all, so stepping leaves the position where it is.
    QTest::newRow("fin de la Bible") << 74 << 22 << 21 << 74 << 22 << 21;
    QTest::newRow("dans le dernier chapitre") << 74 << 22 << 20 << 74 << 22 << 21;
}

void TestPassages::pas()
{
    QFETCH(int, livre);
    QFETCH(int, chapitre);
    QFETCH(int, verset);
    QFETCH(int, livreSuivant);
    QFETCH(int, chapitreSuivant);
    QFETCH(int, versetSuivant);
    // Checks the rows' premise that chapter 22 of book 74 ends at verse 21.
    QCOMPARE(data::NombreVersets(74, 22), 21);
    int l = livre, c = chapitre, v = verset;
    // Steps in place, through the three references.
    data::VersetSuivant(l, c, v);
    QCOMPARE(QList<int>({l, c, v}), QList<int>({livreSuivant, chapitreSuivant, versetSuivant}));
    // Back again, except at the very end where nothing moved.
    if (l != livre || c != chapitre || v != verset) {
        data::VersetPrecedent(l, c, v);
        QCOMPARE(QList<int>({l, c, v}), QList<int>({livre, chapitre, verset}));
    }
    // Stepping back from the very first verse leaves the position unchanged.
    l = 1, c = 1, v = 1;
    data::VersetPrecedent(l, c, v);
    QCOMPARE(QList<int>({l, c, v}), QList<int>({1, 1, 1}));
}

QTEST_GUILESS_MAIN(TestPassages)
#include "tst_passages.moc"
