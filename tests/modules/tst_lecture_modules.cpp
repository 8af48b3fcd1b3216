// The road of a chapter page through compiled modules: the hand-made
// fixture folders are compiled, then read back through the readers and
// the display filter.

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/compilateur.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "modules/pagesmodules.h"
#include "pages/copie.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The version number is written into every verse link the reader produces, as in n*60*1*1*3 for
// Genesis 1.3; the tests below search for that literal 60, so the two must change together.
const int Version = 60;      // LSG
const int Commentaire = 2;   // BAN

} // namespace

// Each slot reads the same two containers compiled once in initTestCase; init clears the globals
// and the note and mark folders before each slot, so no slot sees another's notes or marks.
class TestLectureModules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void chapitreLie();
    void noteEtMarqueSurDeuxNumeros();
    void filtre_data();
    void filtre();
    void passages();
    void commentaire();
    void titresDesEntrees_data();
    void titresDesEntrees();
    void pageDeGarde();
    void conteneurCoupe();

private:
    // The folder is prepared with bibles and commentaires subfolders; QTemporaryDir deletes it
    // with everything compiled into it when the test object is destroyed.
    QTemporaryDir racine;
    // File names of the compiled Bible and commentary containers, set in initTestCase and shared
    // by every slot.
    QString bible, conteneurCommentaire;
};

void TestLectureModules::initTestCase()
{
    QVERIFY(racine.isValid());
    // Preparing the folders comes before asking for file names, so the names are built with this
    // run's folders.
    QVERIFY(PreparerDossiers(racine.path(), {"bibles", "commentaires"}));
    bible = data::NomFichierVersion(Version);
    conteneurCommentaire = data::NomFichierCommentaire(Commentaire);

    const QString sources = QStringLiteral(FIXTURES_DIR "/modules/");
    QStringList fichiers;
    outils::ListeFichiersCompilation(sources + "bible", fichiers);
    // The file list is filled from the fixture folder, then compiled into the container named for
    // Version; anything other than CompilationReussie stops the whole run here.
    QCOMPARE(outils::Compilation(1, true, bible, sources + "bible", fichiers), int(outils::CompilationReussie));
    // ListeFichiersCompilation fills the list it is given, so it is cleared before the
    // commentary's files are listed.
    fichiers.clear();
    outils::ListeFichiersCompilation(sources + "commentaire", fichiers);
    QCOMPARE(outils::Compilation(2, false, conteneurCommentaire, sources + "commentaire", fichiers),
             int(outils::CompilationReussie));
}

void TestLectureModules::init()
{
    // Notes and marks live under vm3Dir; deleting both folders means a chapter is read bare unless
    // a slot writes them itself.
    ReinitialiserGlobales();
    QDir(vm3Dir + "/notes").removeRecursively();
    QDir(vm3Dir + "/marques").removeRecursively();
}

void TestLectureModules::chapitreLie()
{
    // The fixture sets its verse markers after their headings, as modules
    // were written before: the chapter is read with the first verse's
    // marker ahead of the chapter's heading, the rest as stored.
    const QByteArray source = Lire(FIXTURES_DIR "/modules/bible/GEN/001.html");
    QVERIFY(source.startsWith("<h2>La création</h2>\n<p><v/>"));
    // The stored prefix is 29 bytes (4 for <h2>, 12 for the title with its two-byte é, 5 for
    // </h2>, 1 newline, 3 for <p>, 4 for <v/>). The reader moves the marker before the heading and
    // keeps the rest, mid(29), exactly as stored.
    QCOMPARE(data::LireChapitre(bible, 1, 1), "<v/><h2>La création</h2>\n<p>" + source.mid(29));
    const QByteArray lie = data::LireChapitreVersets(bible, 1, 1);
    // Six links for five verses, because verse 1 also carries the chapter number with the same
    // target, as the next line checks.
    QCOMPARE(lie.count("<a href=\"n*60*1*1*"), 6);
    for (int v = 1; v <= 5; ++v)
        QVERIFY(lie.contains("<a href=\"n*60*1*1*" + QByteArray::number(v) + "\"><span class=\"vn\">"
                             + QByteArray::number(v) + "</span></a>"));
    QVERIFY(lie.contains("<a href=\"n*60*1*1*1\"><span class=\"cn\">1</span></a>"));
    // The chapter page: markers gone, module links rewritten.
    const QByteArray page = data::FiltrerVSlash(lie, "111111111");
    QVERIFY(!page.contains("<v/>"));
    QVERIFY(!page.contains(".php?"));
    QVERIFY(page.contains("href=\"h*STR*H430\""));
    QVERIFY(page.contains("href=\"r*LSG*JHN1.1\""));
    QVERIFY(page.contains("href=\"g*LSG*Jour\""));
    // Five is the fixture's verse count for Genesis 1; passages relies on that same 5.
    QCOMPARE(data::NombreVersets(Version, 1, 1), 5);
}

void TestLectureModules::noteEtMarqueSurDeuxNumeros()
{
    // Verse 1 of the fixture carries a chapter number and a verse number.
    QVERIFY(Ecrire(vm3Dir + "/notes/GEN/001.html", "<c v=\"1\"/>Première note\n"));
    QVERIFY(Ecrire(vm3Dir + "/marques/GEN/001.html", "<c v=\"1\"/>1\n<c v=\"3\"/>3\n"));
    const QByteArray lie = data::LireChapitreVersets(bible, 1, 1);
    const QByteArray jaune = "<span class=\"marque1\" style=\"background-color:yellow\">";
    // The mark file's text "1" for verse 1 gives class marque1 with a yellow background, opened
    // both after the chapter number and after the verse number; the three-byte sign follows the
    // chapter number only, and the next line checks it appears once in the chapter.
    QVERIFY(lie.contains("<v/><h2>La création</h2>\n<p><a href=\"n*60*1*1*1\"><span class=\"cn\">1</span></a> \xE2\x9C\x93 " + jaune
                         + "</span><a href=\"n*60*1*1*1\"><span class=\"vn\">1</span></a> " + jaune
                         + "Au commencement,"));
    QCOMPARE(lie.count("\xE2\x9C\x93"), 1);
    // Verse 3 opens a paragraph of its own: its mark comes after its number.
    QVERIFY(lie.contains("<p class=\"indent\"><v/><a href=\"n*60*1*1*3\"><span class=\"vn\">3</span></a> "
                         "<span class=\"marque3\" style=\"background-color:#80FF80\">Dieu dit"));
    // Every span of verse 1 is closed before verse 2, so verse 2 is not
    // coloured.
    const int debut1 = lie.indexOf("<v/>");
    const int debut2 = lie.indexOf("<v/><a href=\"n*60*1*1*2\"");
    QVERIFY(debut1 >= 0 && debut2 > debut1);
    // The slice runs from the first marker to verse 2's marker; equal counts of opening and
    // closing spans show that both mark spans and the note span close inside verse 1.
    const QByteArray verset1 = lie.mid(debut1, debut2 - debut1);
    QCOMPARE(verset1.count("<span"), verset1.count("</span>"));
    QVERIFY(verset1.endsWith("Jean 1.1</a>.</span></span> "));
}

void TestLectureModules::filtre_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QByteArrayList>("absents");
    QTest::addColumn<QByteArrayList>("presents");
    // Each row clears one flag, by position from the left: 1 headings, 2 section references, 3
    // verse and chapter numbers, 4 notes, 5 note numbers, 6 images, 7 boxes, 8 reference links, 9
    // glossary links. The presents list checks that nothing beyond that part disappears.
    QTest::newRow("titres") << QByteArray("011111111") << QByteArrayList{"<h2>", "<h3>"}
                            << QByteArrayList{"<sr>", "Au commencement"};
    QTest::newRow("références de section") << QByteArray("101111111") << QByteArrayList{"<sr>", "Ex 20.11"}
                                           << QByteArrayList{"<h2>"};
    QTest::newRow("numéros") << QByteArray("110111111") << QByteArrayList{"class=\"vn\"", "class=\"cn\""}
                             << QByteArrayList{"<a href=\"n*60*1*1*1\"></a>"};
    QTest::newRow("notes") << QByteArray("111011111")
                           << QByteArrayList{"class=\"note\"", "<intro>", "Litt.", "Jean 1.1</a>.</span>"}
                           << QByteArrayList{"class=\"nn\""};
    QTest::newRow("numéros de notes") << QByteArray("111101111") << QByteArrayList{"class=\"nn\""}
                                      << QByteArrayList{"class=\"note\""};
    QTest::newRow("images") << QByteArray("111110111") << QByteArrayList{"<img "} << QByteArrayList{"<box>"};
    QTest::newRow("encadrés") << QByteArray("111111011") << QByteArrayList{"<box>", "Le sabbat"}
                              << QByteArrayList{"<h3>"};
    QTest::newRow("liens références") << QByteArray("111111101") << QByteArrayList{"class=\"ref\""}
                                      << QByteArrayList{"Jean 1.1", "class=\"glossaire\""};
    QTest::newRow("liens glossaire") << QByteArray("111111110") << QByteArrayList{"class=\"glossaire\""}
                                     << QByteArrayList{"Dieu créa", "class=\"ref\""};
}

void TestLectureModules::filtre()
{
    QFETCH(QByteArray, options);
    QFETCH(QByteArrayList, absents);
    QFETCH(QByteArrayList, presents);
    // Two chapters are read so that headings, boxes and section references from chapter 2 are also
    // tested.
    const QByteArray page = data::FiltrerVSlash(data::LireGammeChapitres(bible, 1, 1, 2), options);
    for (const QByteArray& a : absents)
        QVERIFY2(!page.contains(a), a.constData());
    for (const QByteArray& p : presents)
        QVERIFY2(page.contains(p), p.constData());
}

void TestLectureModules::passages()
{
    // Genesis 1 of the fixture has 5 verses, the versification 31: a range
    // up to the versification's end runs to the chapter's end.
    const QByteArray passage = data::LireReferenceSansMarqueurs(Version, 1, "1.4-2.1");
    const QByteArray chapitre1 = data::LireChapitre(bible, 1, 1);
    const QByteArray chapitre2 = data::LireChapitre(bible, 1, 2);
    const int v4 = chapitre1.indexOf("<v/><span class=\"vn\">4");
    const int v2 = chapitre2.indexOf("<v/><span class=\"vn\">2");
    // Taking the first marker of chapter 2 rather than its start drops any heading placed before
    // that marker.
    const int v1 = chapitre2.indexOf("<v/>");
    QCOMPARE(passage, chapitre1.mid(v4) + chapitre2.mid(v1, v2 - v1));
    // A bare chapter number gives the chapter exactly as LireChapitre returns it.
    QCOMPARE(data::LireReferenceSansMarqueurs(Version, 1, "2"), chapitre2);
    // Chapter 0 (a book introduction) is read like any chapter.
    QVERIFY(!data::LireChapitre(bible, 1, 0).isNull());
    // Jude has one chapter.
    const int jude = data::NumeroLivre(QStringLiteral("JUD"));
    QVERIFY(data::LireReference(Version, jude, "1.1").contains("<a href=\"n*60*" + QByteArray::number(jude) + "*1*1\">"));
}

void TestLectureModules::commentaire()
{
    // Availability is per entry: Genesis 1.3 has one in the fixture, 1.2 has none.
    QVERIFY(data::CommentaireDisponible(Commentaire, 1, 1, 3));
    QVERIFY(!data::CommentaireDisponible(Commentaire, 1, 1, 2));
    const QByteArray entree = data::LireReferenceCommentaire(Commentaire, 1, "1.3");
    QVERIFY(entree.startsWith("<c v=\"3\"/><p>La lumière vient"));
    // Reading 1.3 stops before the next entry's marker, here verse 5.
    QVERIFY(!entree.contains("<c v=\"5\""));
    // Chapters 1 and 2 with running numbers: chapter 2 goes on after 31.
    const QByteArray deux = data::LireReferenceCommentaire(Commentaire, 1, "1-2");
    // Numbers run on across chapters: chapter 1 counts 31, so Genesis 2.1 is read as 32 and 2.2 as
    // 33.
    QVERIFY(deux.contains("<c v=\"32\"/><p>L'œuvre est achevée."));
    QVERIFY(deux.contains("<c v=\"33\"/>"));
    // The range starts with chapter 1's heading, which sits before its first entry.
    QVERIFY(deux.startsWith("<h2>Genèse 1</h2>"));
}

void TestLectureModules::titresDesEntrees_data()
{
    QTest::addColumn<int>("entree");
    QTest::addColumn<QByteArray>("lue");
    QTest::addColumn<QByteArray>("copiee");
    QTest::newRow("1") << 1
                       << QByteArray("<c v=\"1\"/><h3>I. Plus de condamnation</h3>\n"
                                     "<p>Le chapitre tire la conclusion des chapitres 6 et 7.</p>\n")
                       << QByteArray("<I. Plus de condamnation>\nLe chapitre tire la conclusion des chapitres 6 et 7.");
    QTest::newRow("2") << 2
                       << QByteArray("<c v=\"2\"/><h3>II. L'Esprit de vie</h3>\n<p>Une loi en remplace une autre.</p>\n")
                       << QByteArray("<II. L'Esprit de vie>\nUne loi en remplace une autre.");
    // The lone non-breaking space becomes a line holding one space in the copy, not an empty line.
    QTest::newRow("3, une espace insécable entre le titre et le marqueur")
        << 3
        << QByteArray("<c v=\"3\"/><h3>III. Ce que la loi ne pouvait faire</h3>\n<p>&nbsp;</p>\n"
                      "<p>La chair rendait la loi impuissante.</p>\n")
        << QByteArray("<III. Ce que la loi ne pouvait faire>\n \nLa chair rendait la loi impuissante.");
}

// The fixture's Romans 8 sets each entry's headings before its marker, as
// a commentary written by hand does: every entry is read and copied with
// its own headings and without the next one's; the chapter's title before
// the first entry stays the chapter's, in no entry.
void TestLectureModules::titresDesEntrees()
{
    QFETCH(int, entree);
    QFETCH(QByteArray, lue);
    QFETCH(QByteArray, copiee);
    const int romains = data::NumeroLivre(QStringLiteral("ROM"));
    // The entry is read three ways (by container file, by commentary number and reference, and as
    // copied text); the first two must be equal byte for byte.
    QCOMPARE(data::LireCommentaire(conteneurCommentaire, romains, 8, entree), lue);
    QCOMPARE(data::LireReferenceCommentaire(Commentaire, romains, "8." + QByteArray::number(entree)), lue);
    // In the copy the heading becomes a line between angle brackets and each paragraph a plain
    // line, with tags and the marker gone.
    QCOMPARE(data::TexteCommentaire(Commentaire, "ROM8." + QByteArray::number(entree)), copiee);
    // The whole chapter: its head, then the entries as read one by one.
    const QByteArray chapitre = data::LireChapitreCommentaire(conteneurCommentaire, romains, 8);
    const QByteArray tete = "<h2>Romains 8 : la vie par l'Esprit</h2>\n";
    // TeteCommentaire returns the length of the chapter's head, everything before the first
    // marker.
    QCOMPARE(data::TeteCommentaire(chapitre), qint64(tete.size()));
    QVERIFY(chapitre.startsWith(tete + "<c v=\"1\"/>"));
    QVERIFY(chapitre.contains(lue));
    QCOMPARE(data::LireReferenceCommentaire(Commentaire, romains, "8"), chapitre);
    // The pages' entry table: the same entry.
    QByteArray texte;
    data::TableEntrees debuts, fins;
    // The return value is the number of entries, three for the fixture's Romans 8; each entry has
    // a start and end offset into texte.
    QCOMPARE(data::LireCommentaires(conteneurCommentaire, romains, 8, texte, debuts, fins), 3L);
    const qint64 d = debuts[size_t(entree - 1)], f = fins[size_t(entree - 1)];
    // The table's span holds the entry without its marker: lue is cut just after the first "/>".
    QCOMPARE(texte.mid(int(d), int(f - d)), lue.mid(lue.indexOf("/>") + 2));
}

void TestLectureModules::pageDeGarde()
{
    // With size 12 the page gets 12px for body, 20px for h1 and 16px for h2.
    selections.selectedTaille = 12;
    // The page is written under resDir with the given name.
    QVERIFY(data::AfficherIndexVersion(Version, "3.html"));
    const QByteArray page = Lire(resDir + "/3.html");
    QVERIFY(page.contains("body { font-size: 12px; }"));
    QVERIFY(page.contains("h1 { font-size: 20px; }"));
    QVERIFY(page.contains("h2 { font-size: 16px; }"));
    QVERIFY(page.contains("<a href=\"r*LSG*GEN1.1\">"));
    QVERIFY(page.contains("<a href=\"index.html\">"));
    // Version + 1 has no container at this point, so the call fails and writes no page.
    QVERIFY(!data::AfficherIndexVersion(Version + 1, "4.html"));
    QVERIFY(!QFile::exists(resDir + "/4.html"));
}

void TestLectureModules::conteneurCoupe()
{
    // A Bible container with its word index, cut short at many lengths.
    const QByteArray octets = Lire(bible);
    // More than 1000 bytes means at least 143 cuts, seven bytes apart, from an empty file upward.
    QVERIFY(octets.size() > 1000);
    // A copy under the next version's abbreviation lets LireReference reach the cut file by
    // number; the links then carry 61.
    const QString coupe = resDir + "/bibles/" + data::AbbreviationVersion(Version + 1) + ".xml";
    QVERIFY(Ecrire(coupe, octets));
    const QByteArray entier = data::LireChapitreVersets(coupe, 1, 1);
    QVERIFY(!entier.isEmpty());
    for (int longueur = 0; longueur < octets.size(); longueur += 7) {
        QVERIFY(Ecrire(coupe, octets.left(longueur)));
        const QByteArray lu = data::LireChapitreVersets(coupe, 1, 1);
        // Every cut must give either nothing, the whole chapter, or the unreadable-chapter line,
        // never a partial chapter; the length is printed when that fails.
        QVERIFY2(lu.isNull() || lu == entier || lu == data::LigneChapitreIllisible(1, 1),
                 qPrintable(QString::number(longueur)));
        const QByteArray passage = data::LireReference(Version + 1, 1, "1.2-2.3");
        // The passage starts at verse 2, so when read it must open with verse 2's link.
        QVERIFY(passage.isEmpty() || passage.startsWith("<v/><a href=\"n*61*1*1*2\">")
                || passage.startsWith(data::LigneChapitreIllisible(1, 1)));
    }
    // The copy is deleted so no other run finds a container for Version + 1.
    QFile::remove(coupe);
}

QTEST_GUILESS_MAIN(TestLectureModules)
#include "tst_lecture_modules.moc"
