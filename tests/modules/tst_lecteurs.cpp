// Chapter readers: verse links, note ticks, mark spans, verse-entry tables.

#include "model/catalogues.h"
#include "modules/lecteurs.h"
#include "notes/notes.h"
#include "runtime/globals.h"

#include "modules/conteneur_test.h"

#include "dossiers_test.h"

#include <QDir>
#include <cctype>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Version number whose bible container every slot writes and reads; init checks that its
// abbreviation maps back to it.
const int Version = 12;
// Bytes the linked verse readers put right after a verse's link when that verse has a note; the
// slots count them to count notes.
const QByteArray Coche = " \xE2\x9C\x93";

// Expected opening of a verse link for book 1, chapter 1; callers append the number and
// "</span></a>". For example Lien(3, "cn") gives `<a href="n*12*1*1*3"><span class="cn">`.
QByteArray Lien(int verset, const char* classe = "vn")
{
    return "<a href=\"n*" + QByteArray::number(Version) + "*1*1*" + QByteArray::number(verset)
        + "\"><span class=\"" + classe + "\">";
}

// The span that opens a marked verse of this colour; a colour of no mark
// gets no class.
QByteArray Marque(const QByteArray& couleur)
{
    // The seven mark colours in mark order: colour couleurs[m] is mark m+1, so "violet" at index 5
    // gets class "marque6", matching the digit 6 row of couleurs_data.
    const QByteArray couleurs[7] = {"yellow", "#FF8080", "#80FF80", "#00BFFF", "orange", "violet", "#A0A0A0"};
    for (int m = 0; m < 7; ++m) {
        if (couleur == couleurs[m])
            return "<span class=\"marque" + QByteArray::number(m + 1) + "\" style=\"background-color:" + couleur
                + "\">";
    }
    // Any other colour, the empty one included, gets a span with its style and no class;
    // insererMarque expects this for marks 0 and 8.
    return "<span style=\"background-color:" + couleur + "\">";
}

} // namespace

// Test slots for the chapter, verse and commentary readers; each slot runs after init, writes its
// containers and user files, then compares what the readers return with bytes built by the helpers
// above.
class TestLecteurs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lireChapitre();
    void marqueursEnTete_data();
    void marqueursEnTete();
    void ancienneDisposition();
    void entreesEnTete_data();
    void entreesEnTete();
    void marqueurEntreeAvecBlanc_data();
    void marqueurEntreeAvecBlanc();
    void marqueurEntreeAutreEcriture_data();
    void marqueurEntreeAutreEcriture();
    void exempleComplet();
    void sansEncoche();
    void coches();
    void couleurs_data();
    void couleurs();
    void marqueDeuxFois_data();
    void marqueDeuxFois();
    void marqueSurDeuxParagraphes();
    void marqueAvecDeuxNumeros();
    void numeroAvantLePremierVerset();
    void pointeurs_data();
    void pointeurs();
    void calculerCouleurs();
    void lireMarque();
    void nombreVersets();
    void commentaireDisponible();
    void insererMarque();
    void conteneurCoupe();
    void nombresAlteres();
    void notesEndommagees();

private:
    // Root of every folder the slots write to; init empties and rebuilds it, so no file from one
    // slot reaches the next.
    QTemporaryDir racine;
    // Path of the bible container for Version, set in init; every bible reader in these slots is
    // given this path.
    QString conteneur;
    // Writes a bible container holding these entries at the path in conteneur, replacing any
    // earlier one.
    void installer(const Entrees& entrees);
    // Writes a user file under vm3Dir, such as "notes/GEN/001.html" or "marques/GEN/001.html"; a
    // QVERIFY failure here returns from this helper only.
    void ecrireUtilisateur(const QString& chemin, const QByteArray& octets);
};

void TestLecteurs::init()
{
    // Runs before each slot: globals are reset, then the root is removed and recreated with its
    // "bibles" and "commentaires" folders.
    ReinitialiserGlobales();
    QVERIFY(racine.isValid());
    QDir(racine.path()).removeRecursively();
    QVERIFY(PreparerDossiers(racine.path(), {"bibles", "commentaires"}));
    conteneur = data::NomFichierVersion(Version);
    // The abbreviation of Version must lead back to the same number.
    QCOMPARE(data::NumeroVersion(data::AbbreviationVersion(Version)), Version);
}

void TestLecteurs::installer(const Entrees& entrees)
{
    QVERIFY(Ecrire(conteneur, Conteneur(entrees, "bible")));
}

void TestLecteurs::ecrireUtilisateur(const QString& chemin, const QByteArray& octets)
{
    QVERIFY(Ecrire(vm3Dir + "/" + chemin, octets));
}

void TestLecteurs::lireChapitre()
{
    // With no container written yet, the reader returns a null array rather than an empty one.
    QVERIFY(data::LireChapitre(conteneur, 1, 1).isNull());
    // Book 1 is read from the GEN entries and book 19 from PSA, with the chapter number written in
    // three digits.
    installer({{"GEN/001.html", "<v/>Un"}, {"GEN/002.html", ""}, {"PSA/150.html", "<v/>Louez"}});
    QCOMPARE(data::LireChapitre(conteneur, 1, 1), QByteArray("<v/>Un"));
    QCOMPARE(data::LireChapitre(conteneur, 19, 150), QByteArray("<v/>Louez"));
    // An empty entry is an empty text, a missing one no text.
    QVERIFY(!data::LireChapitre(conteneur, 1, 2).isNull());
    QVERIFY(data::LireChapitre(conteneur, 1, 2).isEmpty());
    QVERIFY(data::LireChapitre(conteneur, 1, 3).isNull());
    // A missing chapter is null for the linked readers as well, with or without their ticks.
    QVERIFY(data::LireChapitreVersets(conteneur, 1, 3).isNull());
    QVERIFY(data::LireChapitreVersetsSansEncoche(conteneur, 1, 3).isNull());
}

void TestLecteurs::marqueursEnTete_data()
{
    // Each row gives a chapter as stored and the text MarqueursEnTete must return for it.
    QTest::addColumn<QByteArray>("chapitre");
    QTest::addColumn<QByteArray>("lu");
    const QByteArray un = "<v/><span class=\"vn\">1</span> Un</p>\n";
    // The marker after a heading moves ahead of it, over the newline and the `<p>` that opens the
    // verse's paragraph.
    QTest::newRow("titre au milieu d'un chapitre")
        << un + "<h3>Plaie.</h3>\n<p><v/><span class=\"vn\">2</span> Deux"
        << un + "<v/><h3>Plaie.</h3>\n<p><span class=\"vn\">2</span> Deux";
    // In chapter 1 the marker moves ahead of both the book's name and the first heading.
    QTest::newRow("en tête du chapitre 1, le nom du livre et le premier titre")
        << QByteArray("<h2>Genèse</h2>\n<h3>Création.</h3>\n<p><v/><span class=\"cn\">1</span> Au")
        << QByteArray("<v/><h2>Genèse</h2>\n<h3>Création.</h3>\n<p><span class=\"cn\">1</span> Au");
    // Attributes, level-4 headings, spans inside a heading, blanks, an empty paragraph and `<br/>`
    // do not stop the move; the word "x" before the first heading does, so the marker lands after
    // "x</p>".
    QTest::newRow("titres avec attributs, de niveau 4, numéro de note, balises entre eux")
        << QByteArray("x</p><h4 class=\"psaume\">Psaume<span class=\"nn\">a</span><span class=\"note\">n</span>"
                      "</h4>\r\n\t<p></p><br/><h2 id=\"b\">Livre 2</h2><p class=\"indent\"><v/>y")
        << QByteArray("x</p><v/><h4 class=\"psaume\">Psaume<span class=\"nn\">a</span><span class=\"note\">n</span>"
                      "</h4>\r\n\t<p></p><br/><h2 id=\"b\">Livre 2</h2><p class=\"indent\">y");
    // Markers 1 and 2 each move ahead of their own heading, the blank after "B" staying in place;
    // marker 3 has no heading and stays.
    QTest::newRow("deux dans un chapitre")
        << QByteArray("<h3>A</h3><v/>1 <h3>B</h3> <v/>2 <v/>3 <h3>C</h3><v/>4")
        << QByteArray("<v/><h3>A</h3>1 <v/><h3>B</h3> 2 <v/>3 <v/><h3>C</h3>4");
    // Numbers set ahead of their markers: each marker goes ahead of the
    // number right before it, then of the headings before that number.
    const QByteArray vn1 = "<span class=\"vn\">1</span>", vn2 = "<span class=\"vn\">2</span>",
                     vn3 = "<span class=\"vn\">3</span>";
    // A number set ahead of its marker gets the marker moved in front of it: "vn1<v/> Un" becomes
    // "<v/>vn1 Un".
    QTest::newRow("numéros devant leurs marqueurs")
        << vn1 + "<v/> Un " + vn2 + "<v/> Deux" << "<v/>" + vn1 + " Un <v/>" + vn2 + " Deux";
    // Once ahead of number 2, the marker goes on ahead of the heading and the `</p>\n` and `<p>`
    // around it.
    QTest::newRow("numéros devant, un titre devant le numéro")
        << vn1 + "<v/> Un</p>\n<h3>Plaie.</h3>\n<p>" + vn2 + "<v/> Deux"
        << "<v/>" + vn1 + " Un</p>\n<v/><h3>Plaie.</h3>\n<p>" + vn2 + " Deux";
    // The first marker goes ahead of the chapter mark and then of the book's name.
    QTest::newRow("numéros devant, la marque du chapitre et le nom du livre devant le premier")
        << "<h2>Jude</h2>\n<p><span class=\"cn\">1</span><v/> Un " + vn2 + "<v/> Deux"
        << "<v/><h2>Jude</h2>\n<p><span class=\"cn\">1</span> Un <v/>" + vn2 + " Deux";
    // Chapter mark, blank and number 1 all move behind the first marker.
    QTest::newRow("numéros devant, la marque du chapitre devant le numéro 1")
        << "<span class=\"cn\">1</span> " + vn1 + "<v/> Un " + vn2 + "<v/> Deux"
        << "<v/><span class=\"cn\">1</span> " + vn1 + " Un <v/>" + vn2 + " Deux";
    // Number 2 holds no words before number 3, and each of the two markers still goes ahead of its
    // own number.
    QTest::newRow("numéros devant, un verset sans mots")
        << vn1 + "<v/> Un " + vn2 + "<v/>" + vn3 + "<v/> Trois" << "<v/>" + vn1 + " Un <v/>" + vn2 + "<v/>" + vn3 + " Trois";
    // The marker leaves the `<i>` element it was written in and goes ahead of number 2.
    QTest::newRow("numéros devant, des balises entre le numéro et le marqueur")
        << vn1 + "<v/> Un " + vn2 + " <i><v/>Deux</i>" << "<v/>" + vn1 + " Un <v/>" + vn2 + " <i>Deux</i>";
    // Words between number 2 and marker 3 keep number 2 from taking that marker; only number 3
    // gets it.
    QTest::newRow("numéros devant, des mots entre un numéro et le marqueur")
        << vn1 + "<v/> Un " + vn2 + " Deux " + vn3 + "<v/> Trois"
        << "<v/>" + vn1 + " Un " + vn2 + " Deux <v/>" + vn3 + " Trois";
    // The no-break space an editor leaves after a number ("2&nbsp;Deux")
    // stays between it and the marker set ahead of the words: a blank.
    QTest::newRow("numéros devant, une espace insécable entre le numéro et le marqueur")
        << vn1 + "&nbsp;<v/>Un " + vn2 + "&#160;<v/>Deux " + vn3 + "\xC2\xA0<v/>Trois"
        << "<v/>" + vn1 + "&nbsp;Un <v/>" + vn2 + "&#160;Deux <v/>" + vn3 + "\xC2\xA0Trois";
    // The other spellings the page reads as a no-break space, and a number
    // inside an element that stays in the line: the marker goes ahead of
    // that element.
    QTest::newRow("numéros devant, des insécables sans point-virgule ou nommées autrement")
        << vn1 + "&nbsp<v/>Un " + vn2 + "&#160<v/>Deux " + vn3 + "&NonBreakingSpace;<v/>Trois"
        << "<v/>" + vn1 + "&nbspUn <v/>" + vn2 + "&#160Deux <v/>" + vn3 + "&NonBreakingSpace;Trois";
    // A number held in `<sup>`, or in `<b><sup>`, gets the marker ahead of the outermost of these
    // elements.
    QTest::newRow("numéros devant, chacun dans un élément de la ligne")
        << "<sup>" + vn1 + "</sup><v/>Un <b><sup>" + vn2 + "</sup></b>&nbsp;<v/>Deux"
        << "<v/><sup>" + vn1 + "</sup>Un <v/><b><sup>" + vn2 + "</sup></b>&nbsp;Deux";
    // A chapter's mark numbers its first verse: held by such an element
    // too, the marker goes ahead of that element, as for a verse number.
    QTest::newRow("numéros devant, la marque du chapitre dans un élément de la ligne devant le premier")
        << "<p><sup><span class=\"cn\">1</span></sup><v/> Un <sup>" + vn2 + "</sup><v/> Deux"
        << "<p><v/><sup><span class=\"cn\">1</span></sup> Un <v/><sup>" + vn2 + "</sup> Deux";
    // A `<b>` holding the chapter mark ahead of number 1 also goes behind the marker.
    QTest::newRow("numéros devant, la marque du chapitre dans un élément de la ligne devant le numéro 1")
        << "<p><b><span class=\"cn\">1</span></b> " + vn1 + "<v/> Un " + vn2 + "<v/> Deux"
        << "<p><v/><b><span class=\"cn\">1</span></b> " + vn1 + " Un <v/>" + vn2 + " Deux";
    // Marker 2 is already ahead of its heading and number 2 has none after it; only marker 3 moves
    // ahead of its number.
    QTest::newRow("numéros devant, un verset titré à l'autre manière")
        << vn1 + "<v/> Un</p>\n<v/><h3>T</h3>\n<p>" + vn2 + " Deux " + vn3 + "<v/> Trois"
        << "<v/>" + vn1 + " Un</p>\n<v/><h3>T</h3>\n<p>" + vn2 + " Deux <v/>" + vn3 + " Trois";
    // Numbers after their markers stay with the marker before them, a
    // verse without words between two markers included.
    QTest::newRow("marqueurs devant leurs numéros, un verset sans mots")
        << "<v/>" + vn1 + " Un <v/>" + vn2 + "<v/>" + vn3 + " Trois"
        << "<v/>" + vn1 + " Un <v/>" + vn2 + "<v/>" + vn3 + " Trois";
    // The first number follows its marker, and number 2, though ahead of its marker, is left
    // there: the whole text comes back unchanged.
    QTest::newRow("un numéro devant son marqueur, plus d'autres après le leur")
        << "<v/>" + vn1 + " Un " + vn2 + "<v/> Deux <v/>" + vn3 + " Trois <v/><span class=\"vn\">4</span> Quatre"
        << "<v/>" + vn1 + " Un " + vn2 + "<v/> Deux <v/>" + vn3 + " Trois <v/><span class=\"vn\">4</span> Quatre";
    // Already ahead, or not to be moved: the text as it is.
    QTest::newRow("marqueurs déjà en tête") << un + "<v/><h3>Plaie.</h3>\n<p><span class=\"vn\">2</span> Deux"
                                            << un + "<v/><h3>Plaie.</h3>\n<p><span class=\"vn\">2</span> Deux";
    // A paragraph of words between heading and marker keeps the marker where it is.
    QTest::newRow("des mots entre le titre et le marqueur")
        << QByteArray("<h3>T</h3><p>Introduction.</p><p><v/>1") << QByteArray("<h3>T</h3><p>Introduction.</p><p><v/>1");
    // The no-break spaces of HTML editors are blanks there; other
    // characters, written as references or not, are words.
    QTest::newRow("une espace insécable entre eux")
        << QByteArray("<h3>T</h3>&nbsp;<v/>1") << QByteArray("<v/><h3>T</h3>&nbsp;1");
    // Any other entity is a word and stops the move.
    QTest::newRow("une autre entité entre eux")
        << QByteArray("<h3>T</h3>&amp;<v/>1") << QByteArray("<h3>T</h3>&amp;<v/>1");
    // A numeric reference other than the no-break ones is a word as well.
    QTest::newRow("une référence numérique qui n'est pas un blanc")
        << QByteArray("<h3>T</h3>&#8194;<v/>1") << QByteArray("<h3>T</h3>&#8194;<v/>1");
    // A semicolon alone is a word, not the end of a reference.
    QTest::newRow("un point-virgule entre eux")
        << QByteArray("<h3>T</h3>;<v/>1") << QByteArray("<h3>T</h3>;<v/>1");
    // A lone byte outside a full two-byte sequence is a word.
    QTest::newRow("un octet de fin d'insécable seul")
        << QByteArray("<h3>T</h3>\xA0<v/>1") << QByteArray("<h3>T</h3>\xA0<v/>1");
    // A heading without its closing tag is no heading: nothing moves.
    QTest::newRow("titre sans fin") << QByteArray("<h3>T <v/>1") << QByteArray("<h3>T <v/>1");
    // A heading with no marker after it stays at the end of the chapter.
    QTest::newRow("titre en fin de chapitre") << QByteArray("<v/>1 <h3>T</h3>\n") << QByteArray("<v/>1 <h3>T</h3>\n");
    // `<hr/>` and `<head>` are not heading tags and take no marker.
    QTest::newRow("ni <hr> ni <head>") << QByteArray("x<hr/><head></head><v/>1") << QByteArray("x<hr/><head></head><v/>1");
    // Commentary entry markers are not verse markers: this reader leaves them.
    QTest::newRow("commentaire") << QByteArray("<c v=\"1\"/><h3>T</h3><p>x</p><c v=\"2\"/>y")
                                 << QByteArray("<c v=\"1\"/><h3>T</h3><p>x</p><c v=\"2\"/>y");
    // Empty input gives empty output; the slot also checks that null gives null.
    QTest::newRow("vide") << QByteArray("") << QByteArray("");
}

// A verse marker that a module of the earlier layout sets after the
// headings of its verse is read ahead of them.
void TestLecteurs::marqueursEnTete()
{
    QFETCH(QByteArray, chapitre);
    QFETCH(QByteArray, lu);
    QCOMPARE(data::MarqueursEnTete(chapitre), lu);
    // The expected text must be a fixed point, so reading a chapter twice changes nothing.
    QCOMPARE(data::MarqueursEnTete(lu), lu);
    QVERIFY(data::MarqueursEnTete(QByteArray()).isNull());
}

void TestLecteurs::entreesEnTete_data()
{
    // Each row gives a commentary chapter as stored and the text EntreesEnTete must return.
    QTest::addColumn<QByteArray>("chapitre");
    QTest::addColumn<QByteArray>("lu");
    // The heading before marker 2 moves after it, so it starts entry 2 instead of ending entry 1.
    QTest::newRow("titre de l'entrée suivante")
        << QByteArray("<c v=\"1\"/><p>a</p>\n<h3>II.</h3>\n<c v=\"2\"/><p>b</p>")
        << QByteArray("<c v=\"1\"/><p>a</p>\n<c v=\"2\"/><h3>II.</h3>\n<p>b</p>");
    // Headings before the first marker are the chapter's head and stay ahead of entry 1.
    QTest::newRow("la tête du chapitre reste avant la première entrée")
        << QByteArray("<h2>Romains 8</h2>\n<h3>I.</h3><c v=\"1\"/>a")
        << QByteArray("<h2>Romains 8</h2>\n<h3>I.</h3><c v=\"1\"/>a");
    // Heading and a paragraph holding only `&nbsp;` go behind marker 2, leaving entry 1 empty.
    QTest::newRow("une entrée qui n'a que le titre de la suivante")
        << QByteArray("<c v=\"1\"/><h3>T</h3><p>&nbsp;</p><c v=\"2\"/>b")
        << QByteArray("<c v=\"1\"/><c v=\"2\"/><h3>T</h3><p>&nbsp;</p>b");
    // The word "b" between heading and marker stops the move.
    QTest::newRow("des mots entre le titre et le marqueur")
        << QByteArray("<c v=\"1\"/>a<h3>T</h3>b<c v=\"2\"/>c") << QByteArray("<c v=\"1\"/>a<h3>T</h3>b<c v=\"2\"/>c");
    // A marker that the content readers take, written without its slash,
    // heads its heading as well; one cut off before its end is no tag.
    QTest::newRow("marqueur écrit sans sa barre, marqueur sans sa fin")
        << QByteArray("<c v=\"1\"/>a<h3>T</h3><c v=\"2\">b<h3>U</h3><c v=\"3")
        << QByteArray("<c v=\"1\"/>a<c v=\"2\"><h3>T</h3>b<h3>U</h3><c v=\"3");
    // A marker with its end tag moves as one piece, `</c>` included.
    QTest::newRow("marqueur écrit avec sa balise de fin")
        << QByteArray("<c v=\"1\"/>a<h3>T</h3><c v=\"2\"></c>b")
        << QByteArray("<c v=\"1\"/>a<c v=\"2\"></c><h3>T</h3>b");
    // What no reader takes for a marker keeps its place.
    QTest::newRow("balise qui ressemble à un marqueur")
        << QByteArray("<c v=\"1\"/>a<h3>T</h3><c v='2'/>b") << QByteArray("<c v=\"1\"/>a<h3>T</h3><c v='2'/>b");
    // A blank before "/>", as in any tag, as HTML editors write it.
    QTest::newRow("marqueur écrit avec un blanc avant \"/>\"")
        << QByteArray("<c v=\"1\" />\n<p>a</p>\n<h3>II.</h3>\n<c v=\"2\" />\n<p>b</p>")
        << QByteArray("<c v=\"1\" />\n<p>a</p>\n<c v=\"2\" /><h3>II.</h3>\n\n<p>b</p>");
    // Carriage return, newline and tab before "/>" are all blanks of the marker.
    QTest::newRow("marqueur écrit avec des blancs de toute sorte")
        << QByteArray("<c v=\"1\"/>a<h3>T</h3><c v=\"2\"\r\n\t/>b")
        << QByteArray("<c v=\"1\"/>a<c v=\"2\"\r\n\t/><h3>T</h3>b");
    // Verse markers are not moved by the entry reader.
    QTest::newRow("marqueurs de verset laissés") << QByteArray("<c v=\"1\"/>a<h3>T</h3><v/>b")
                                               << QByteArray("<c v=\"1\"/>a<h3>T</h3><v/>b");
    QTest::newRow("sans entrée") << QByteArray("<h3>T</h3>x") << QByteArray("<h3>T</h3>x");
    QTest::newRow("vide") << QByteArray("") << QByteArray("");
}

// The entry markers of a commentary chapter that follow their headings are
// read ahead of them; the chapter's own head stays before the first entry.
void TestLecteurs::entreesEnTete()
{
    QFETCH(QByteArray, chapitre);
    QFETCH(QByteArray, lu);
    QCOMPARE(data::EntreesEnTete(chapitre), lu);
    // The expected output must come back unchanged when read again.
    QCOMPARE(data::EntreesEnTete(lu), lu);
}

// An entry marker written with blanks before its "/>" (`<c v="2" />`), or
// in the other spellings of a tag that every reader takes for a marker
// (`<c v="2">`, `<c v="2"></c>`, `<c v="2" / >`), is read as `<c v="2"/>`
// by every commentary reader: the entry's heading belongs to it, its
// content starts after the marker's tag (no stray "/c>", ">" or first
// letter dropped), a book renumbers it whole, a mark takes its digit. The
// texts, their markers written back as `"/>`, are the same.
void TestLecteurs::marqueurEntreeAvecBlanc_data()
{
    // Each row is the tail written after `<c v="N"` in place of "/>", for every marker of the
    // chapter.
    QTest::addColumn<QByteArray>("fin");
    QTest::newRow("une espace") << QByteArray(" />");
    QTest::newRow("deux espaces") << QByteArray("  />");
    QTest::newRow("une tabulation") << QByteArray("\t/>");
    QTest::newRow("une fin de ligne") << QByteArray("\r\n/>");
    QTest::newRow("sans barre") << QByteArray(">");
    QTest::newRow("avec sa balise de fin") << QByteArray("></c>");
    QTest::newRow("des blancs autour de la barre") << QByteArray(" / >");
    QTest::newRow("une espace après la barre") << QByteArray("/ >");
}

void TestLecteurs::marqueurEntreeAvecBlanc()
{
    QFETCH(QByteArray, fin);
    // Commentary number whose container file this slot writes.
    const int commentaire = 2;
    const QString chemin = data::NomFichierCommentaire(commentaire);
    // Builds a chapter of three entries, the heading "II. Le jardin" sitting between entry 1 and
    // marker 2.
    const auto chapitre = [](const QByteArray& f) {
        return "<h2>Genèse</h2>\n<c v=\"1\"" + f + "<p>a</p>\n<h3>II. Le jardin</h3>\n<c v=\"2\"" + f
            + "<p>b</p>\n<c v=\"3\"" + f + "<p>c</p>";
    };
    // Collects every reading: entry 2, the book, chapters 1 to 2, references "1.2" and "1-2", then
    // the largest entry number and the three entry slices, so that indexes 6 to 8 are entries 1 to
    // 3.
    const auto lectures = [&]() {
        QList<QByteArray> lu{data::LireCommentaire(chemin, 1, 1, 2), data::LireLivreCommentaire(chemin, 1),
                             data::LireGammeChapitresCommentaire(chemin, 1, 1, 2),
                             data::LireReferenceCommentaire(commentaire, 1, "1.2"),
                             data::LireReferenceCommentaire(commentaire, 1, "1-2")};
        QByteArray texte;
        data::TableEntrees debuts, fins;
        // LireCommentaires fills texte with the chapter and the tables with each entry's start and
        // end offsets, entry e in slot e-1, and returns the largest entry number.
        lu.append(QByteArray::number(qlonglong(data::LireCommentaires(chemin, 1, 1, texte, debuts, fins))));
        for (int e = 1; e <= 3; ++e)
            lu.append(texte.mid(int(debuts[size_t(e - 1)]), int(fins[size_t(e - 1)] - debuts[size_t(e - 1)])));
        return lu;
    };
    // Reference readings come from markers written with "/>".
    QVERIFY(Ecrire(chemin, Conteneur({{"GEN/001.html", chapitre("/>")}, {"GEN/002.html", chapitre("/>")}},
                                     "commentary")));
    const QList<QByteArray> attendues = lectures();
    // Entry 2 as read carries its marker and the heading that followed entry 1.
    QCOMPARE(attendues.at(0), QByteArray("<c v=\"2\"/><h3>II. Le jardin</h3>\n<p>b</p>\n"));
    QCOMPARE(attendues.at(5), QByteArray("3"));
    // The slice of entry 2 starts after the marker's tag yet keeps the heading.
    QCOMPARE(attendues.at(7), QByteArray("<h3>II. Le jardin</h3>\n<p>b</p>\n"));
    QVERIFY(Ecrire(chemin, Conteneur({{"GEN/001.html", chapitre(fin)}, {"GEN/002.html", chapitre(fin)}},
                                     "commentary")));
    QList<QByteArray> lues = lectures();
    // Markers written back as `"/>` so that the texts read from the variant can be compared byte
    // for byte with the reference.
    for (QByteArray& lu : lues)
        lu.replace("\"" + fin, "\"/>");
    QCOMPARE(lues, attendues);

    // A mark as well.
    data::TableMarques marques;
    // Marker 2 carries digit 3; marker 4 ends the text with no digit; the return is 4, the largest
    // number.
    QCOMPARE(CalculerCouleurs("<c v=\"2\"" + fin + "3\n<c v=\"4\"" + fin, marques), 4);
    // Verse v is at index v-1, and -1 means no mark.
    QCOMPARE(marques[1], short(3));
    QCOMPARE(marques[3], short(-1));
}

// A tag that looks like an entry marker and is not written as one
// (`<c v='3'/>`, `<c  v="3"/>`, `<C V="3"/>`) is none to any reader: entry
// 3 does not exist, what it holds is read in entry 2 with its heading, a
// book leaves it as it is, and a marks file gives it no mark.
void TestLecteurs::marqueurEntreeAutreEcriture_data()
{
    // Each row is a tag that resembles marker 3 without being written as one.
    QTest::addColumn<QByteArray>("marqueur");
    QTest::newRow("entre apostrophes") << QByteArray("<c v='3'/>");
    QTest::newRow("deux espaces") << QByteArray("<c  v=\"3\"/>");
    QTest::newRow("en capitales") << QByteArray("<C V=\"3\"/>");
    QTest::newRow("sans guillemets") << QByteArray("<c v=3/>");
}

void TestLecteurs::marqueurEntreeAutreEcriture()
{
    QFETCH(QByteArray, marqueur);
    const int commentaire = 2;
    const QString chemin = data::NomFichierCommentaire(commentaire);
    // Entries 1, 2 and 4 are real markers; heading III. and the look-alike sit between entries 2
    // and 4.
    const QByteArray chapitre = "<c v=\"1\"/><p>a</p>\n<c v=\"2\"/><p>b</p>\n<h3>III.</h3>\n" + marqueur
        + "<p>c</p>\n<c v=\"4\"/><p>d</p>";
    QVERIFY(Ecrire(chemin, Conteneur({{"GEN/001.html", chapitre}}, "commentary")));
    // Entry 2 runs to marker 4, so it holds the heading, the look-alike and "c".
    const QByteArray deux = "<c v=\"2\"/><p>b</p>\n<h3>III.</h3>\n" + marqueur + "<p>c</p>\n";
    QCOMPARE(data::LireCommentaire(chemin, 1, 1, 2), deux);
    QVERIFY(data::LireCommentaire(chemin, 1, 1, 3).isNull());
    QVERIFY(!data::CommentaireDisponible(commentaire, 1, 1, 3));
    // Null or empty both pass here: reference 1.3 finds nothing.
    QVERIFY(data::LireReferenceCommentaire(commentaire, 1, "1.3").isEmpty());
    // The chapter reader returns the stored text unchanged, look-alike and all.
    QCOMPARE(data::LireChapitreCommentaire(chemin, 1, 1), chapitre);
    QVERIFY(data::LireLivreCommentaire(chemin, 1).contains(marqueur));
    QByteArray texte;
    data::TableEntrees debuts, fins;
    // Largest entry number is 4; the look-alike adds no slot.
    QCOMPARE(data::LireCommentaires(chemin, 1, 1, texte, debuts, fins), 4L);
    QCOMPARE(debuts[2], qint64(-1));
    // deux.mid(10) drops the ten bytes of `<c v="2"/>`, since a slice starts after the marker's
    // tag.
    QCOMPARE(texte.mid(int(debuts[1]), int(fins[1] - debuts[1])), deux.mid(10));
    data::TableMarques marques;
    // After marker 2 comes the look-alike, read as content and not as a marker: verse 2 gets mark
    // 1, the mark couleurs gives content without a digit, and verse 3 gets none.
    QCOMPARE(CalculerCouleurs("<c v=\"2\"/>" + marqueur + "5\n", marques), 2);
    QCOMPARE(marques[1], short(1));
    QCOMPARE(marques[2], short(-1));
}

// A chapter in the earlier layout and the same in the layout with its
// markers ahead give the same texts to every reader: the plain and linked
// chapters, the verses, with their headings, and the ranges.
void TestLecteurs::ancienneDisposition()
{
    // Older layout: each marker after its headings, even after the book's name.
    const QByteArray ancienne = "<h2>Exode</h2>\n<h3>Moïse.</h3>\n<p><v/><span class=\"cn\">1</span> Un <v/>"
                                "<span class=\"vn\">2</span> Deux</p>\n<h3>Plaie.</h3>\n<p><v/><span "
                                "class=\"vn\">3</span> Trois</p>\n";
    // Same chapter with markers ahead of the headings, as MarqueursEnTete writes it.
    const QByteArray nouvelle = "<v/><h2>Exode</h2>\n<h3>Moïse.</h3>\n<p><span class=\"cn\">1</span> Un <v/>"
                                "<span class=\"vn\">2</span> Deux</p>\n<v/><h3>Plaie.</h3>\n<p><span "
                                "class=\"vn\">3</span> Trois</p>\n";
    // A mark on verse 3, so that readers which apply marks are compared too.
    ecrireUtilisateur("marques/GEN/001.html", "<c v=\"3\"/>2\n");
    // Raw chapter, linked chapter with and without ticks, verses 2 and 3, linked verse 1, and the
    // range 2 to 3.
    auto lectures = [&]() {
        return QList<QByteArray>{data::LireChapitre(conteneur, 1, 1), data::LireChapitreVersets(conteneur, 1, 1),
                                 data::LireChapitreVersetsSansEncoche(conteneur, 1, 1),
                                 data::LireVersetSansMarqueurs(conteneur, 1, 1, 2),
                                 data::LireVersetSansMarqueurs(conteneur, 1, 1, 3),
                                 data::LireVerset(conteneur, 1, 1, 1),
                                 data::LireGammeVersetsSansMarqueurs(conteneur, 1, 1, 2, 3)};
    };
    installer({{"GEN/001.html", nouvelle}});
    const QList<QByteArray> attendues = lectures();
    // The raw reader returns the newer layout as stored.
    QCOMPARE(attendues.first(), nouvelle);
    QCOMPARE(attendues.at(3), QByteArray("<v/><span class=\"vn\">2</span> Deux</p>\n"));
    // Verse 3 starts with its heading, since its marker sits ahead of it.
    QCOMPARE(attendues.at(4), QByteArray("<v/><h3>Plaie.</h3>\n<p><span class=\"vn\">3</span> Trois</p>\n"));
    QVERIFY(attendues.at(5).startsWith("<v/><h2>Exode</h2>\n<h3>Moïse.</h3>\n<p>" + Lien(1, "cn")));
    installer({{"GEN/001.html", ancienne}});
    // The older layout gives exactly the same readings, the raw chapter included, so every reader
    // moves markers ahead before slicing.
    QCOMPARE(lectures(), attendues);
}

void TestLecteurs::exempleComplet()
{
    // An `<h1>` before the first marker; verse 2 has both a note and mark 2.
    installer({{"GEN/001.html", "<h1>Genèse</h1><v/><span class=\"vn\">1</span> Au commencement <v/>"
                                "<span class=\"vn\">2</span> La terre <v/><span class=\"vn\">3</span> Dieu dit"}});
    ecrireUtilisateur("notes/GEN/001.html", "<c v=\"2\"/>Ma note\n");
    ecrireUtilisateur("marques/GEN/001.html", "<c v=\"2\"/>2\n");
    // The title before the first verse marker is the first verse's.
    const QByteArray attendu = "<v/><h1>Genèse</h1>" + Lien(1) + "1</span></a> Au commencement <v/>" + Lien(2)
        + "2</span></a>" + Coche + " " + Marque("#FF8080") + "La terre</span> <v/>" + Lien(3)
        + "3</span></a> Dieu dit";
    QCOMPARE(data::LireChapitreVersets(conteneur, 1, 1), attendu);
}

void TestLecteurs::sansEncoche()
{
    // The chapter mark and verse 1's number each get a link to verse 1, cn and vn classes kept.
    installer({{"GEN/001.html", "<v/><span class=\"cn\">1</span><span class=\"vn\">1</span> Au <p>x<v/>"
                                "<span class=\"vn\">2</span> La"}});
    // Notes and marks exist, but this reader adds no ticks and no colour spans, only links.
    ecrireUtilisateur("notes/GEN/001.html", "<c v=\"1\"/>n\n<c v=\"2\"/>n\n");
    ecrireUtilisateur("marques/GEN/001.html", "<c v=\"1\"/>3\n");
    const QByteArray attendu = "<v/>" + Lien(1, "cn") + "1</span></a>" + Lien(1) + "1</span></a> Au <p>x<v/>"
        + Lien(2) + "2</span></a> La";
    QCOMPARE(data::LireChapitreVersetsSansEncoche(conteneur, 1, 1), attendu);
}

void TestLecteurs::coches()
{
    QByteArray chapitre;
    // Six verses, each with a number span; the chapter number sits in verse 3.
    for (int v = 1; v <= 6; ++v) {
        chapitre += "<v/>";
        // The chapter's number, on verse 3 so that this verse has two links.
        if (v == 3)
            chapitre += "<span class=\"cn\">1</span>";
        chapitre += "<span class=\"vn\">" + QByteArray::number(v) + "</span> texte ";
    }
    installer({{"GEN/001.html", chapitre}});
    // Notes on verses 3 and 5 only: exactly two ticks are expected.
    ecrireUtilisateur("notes/GEN/001.html", "<c v=\"3\"/>trois\n<c v=\"5\"/>cinq\n");
    const QByteArray sortie = data::LireChapitreVersets(conteneur, 1, 1);
    QCOMPARE(sortie.count(Coche), 2);
    // Verse 3: after its first link (the chapter number), not after the second.
    QVERIFY(sortie.contains(Lien(3, "cn") + "1</span></a>" + Coche + Lien(3) + "3</span></a> texte"));
    QVERIFY(sortie.contains(Lien(5) + "5</span></a>" + Coche + " texte"));
    // Verse 4 has no note, so nothing follows its link but the text.
    QVERIFY(sortie.contains(Lien(4) + "4</span></a> texte"));

    // An empty notes file is no notes file.
    ecrireUtilisateur("notes/GEN/001.html", "");
    // Rewritten empty, the notes file gives no ticks at all.
    QCOMPARE(data::LireChapitreVersets(conteneur, 1, 1).count(Coche), 0);
}

void TestLecteurs::couleurs_data()
{
    // Each row is the text after marker 1 in the marks file and the colour expected around verse
    // 1's words.
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QByteArray>("couleur");
    QTest::newRow("1") << QByteArray("1\n") << QByteArray("yellow");
    QTest::newRow("2") << QByteArray("2\n") << QByteArray("#FF8080");
    QTest::newRow("3") << QByteArray("3\n") << QByteArray("#80FF80");
    QTest::newRow("4") << QByteArray("4\n") << QByteArray("#00BFFF");
    QTest::newRow("5") << QByteArray("5\n") << QByteArray("orange");
    QTest::newRow("6") << QByteArray("6\n") << QByteArray("violet");
    QTest::newRow("7") << QByteArray("7\n") << QByteArray("#A0A0A0");
    // Content without a digit, or a digit past 7, falls back to yellow, the colour of mark 1.
    QTest::newRow("x") << QByteArray("x") << QByteArray("yellow");
    QTest::newRow("8") << QByteArray("8\n") << QByteArray("yellow");
}

void TestLecteurs::couleurs()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QByteArray, couleur);
    installer({{"GEN/001.html", "<v/><span class=\"vn\">1</span> Un <v/><span class=\"vn\">2</span> Deux"}});
    ecrireUtilisateur("marques/GEN/001.html", "<c v=\"1\"/>" + contenu);
    // Only verse 1's words are wrapped; the blank after its link stays outside the span.
    const QByteArray attendu = "<v/>" + Lien(1) + "1</span></a> " + Marque(couleur) + "Un</span> <v/>" + Lien(2)
        + "2</span></a> Deux";
    QCOMPARE(data::LireChapitreVersets(conteneur, 1, 1), attendu);
}

void TestLecteurs::marqueDeuxFois_data()
{
    // Each row is a hand-made marks file naming verse 1 twice, and the colour expected for verse
    // 1.
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QByteArray>("couleur");  // empty: no mark
    QTest::newRow("deux de suite") << QByteArray("<c v=\"1\"/>2\n<c v=\"1\"/>4\n") << QByteArray("#00BFFF");
    QTest::newRow("autour d'une autre") << QByteArray("<c v=\"1\"/>4\n<c v=\"3\"/>3\n<c v=\"1\"/>6\n")
                                        << QByteArray("violet");
    // A second marker for verse 1 followed at once by another marker has no digit, and that empty
    // later mark removes the earlier 4.
    QTest::newRow("la seconde vide") << QByteArray("<c v=\"1\"/>4\n<c v=\"1\"/><c v=\"3\"/>3\n")
                                     << QByteArray();
    // The same with the empty second marker at the end of the file.
    QTest::newRow("la seconde en fin de fichier, vide") << QByteArray("<c v=\"1\"/>4\n<c v=\"1\"/>")
                                                        << QByteArray();
}

// A verse marked twice (a hand-made file) shows its later mark, and keeps
// it when another verse's mark is saved.
void TestLecteurs::marqueDeuxFois()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QByteArray, couleur);
    installer({{"GEN/001.html", "<v/><span class=\"vn\">1</span> Un <v/><span class=\"vn\">2</span> Deux"}});
    ecrireUtilisateur("marques/GEN/001.html", fichier);
    // Verse 1's expected reading, without a span when the row expects no mark.
    const QByteArray un = "<v/>" + Lien(1) + "1</span></a> "
        + (couleur.isEmpty() ? QByteArray("Un") : Marque(couleur) + "Un</span>");
    QCOMPARE(data::LireChapitreVersets(conteneur, 1, 1), un + " <v/>" + Lien(2) + "2</span></a> Deux");
    // Saving a mark for verse 2 must keep verse 1's reading as it was before the save.
    QVERIFY(note::EcrireMarque(1, 1, 2, "2"));
    QCOMPARE(data::LireChapitreVersets(conteneur, 1, 1),
             un + " <v/>" + Lien(2) + "2</span></a> " + Marque("#FF8080") + "Deux");
}

void TestLecteurs::marqueSurDeuxParagraphes()
{
    // Verse 1 spans paragraphs of classes indent, sr, break and textindent before marker 2.
    installer({{"GEN/001.html", "<p><v/><span class=\"vn\">1</span> a</p><p class=\"indent\">b</p>"
                                "<p class=\"sr\">c</p><p class=\"break\">d</p><p class=\"textindent\">e</p><v/>"
                                "<span class=\"vn\">2</span> f<p class=\"indent\">g"}});
    ecrireUtilisateur("marques/GEN/001.html", "<c v=\"1\"/>4\n");
    const QByteArray m = Marque("#00BFFF");
    // The colour span opens again after the `<p>` of each class but sr, and one `</span>` closes
    // it just ahead of marker 2.
    const QByteArray attendu = "<p><v/>" + Lien(1) + "1</span></a> " + m + "a</p><p class=\"indent\">" + m
        + "b</p><p class=\"sr\">c</p><p class=\"break\">" + m + "d</p><p class=\"textindent\">" + m
        + "e</p></span><v/>" + Lien(2) + "2</span></a> f<p class=\"indent\">g";
    QCOMPARE(data::LireChapitreVersets(conteneur, 1, 1), attendu);
}

void TestLecteurs::marqueAvecDeuxNumeros()
{
    // A chapter number and a verse number in one marked verse: every
    // colour span that opens is closed again, so the next verse stays
    // uncoloured.
    installer({{"GEN/001.html", "<p><v/><span class=\"cn\">1</span> <span class=\"vn\">1</span> Un <v/>"
                                "<span class=\"vn\">2</span> Deux</p>"}});
    // Mark 5 on the verse that holds both the chapter mark and number 1.
    ecrireUtilisateur("marques/GEN/001.html", "<c v=\"1\"/>5\n");
    const QByteArray m = Marque("orange");
    // After the chapter mark's link a colour span opens and closes at once, ahead of the second
    // link; the words get their own span.
    const QByteArray attendu = "<p><v/>" + Lien(1, "cn") + "1</span></a> " + m + "</span>" + Lien(1)
        + "1</span></a> " + m + "Un</span> <v/>" + Lien(2) + "2</span></a> Deux</p>";
    QCOMPARE(data::LireChapitreVersets(conteneur, 1, 1), attendu);
}

void TestLecteurs::numeroAvantLePremierVerset()
{
    // The chapter mark stands before the first verse marker.
    installer({{"GEN/001.html", "<span class=\"cn\">1</span> <v/><span class=\"vn\">1</span> Un"}});
    ecrireUtilisateur("notes/GEN/001.html", "<c v=\"0\"/>zéro\n<c v=\"1\"/>un\n");
    // That mark links to verse 0 and gets no tick though a note for verse 0 exists; verse 1 gets
    // its tick.
    const QByteArray attendu = Lien(0, "cn") + "1</span></a> <v/>" + Lien(1) + "1</span></a>" + Coche + " Un";
    QCOMPARE(data::LireChapitreVersets(conteneur, 1, 1), attendu);
}

void TestLecteurs::pointeurs_data()
{
    // Each row gives a commentary text, the largest entry number expected, and the entries that
    // must get a slot.
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("plusGrand");
    QTest::addColumn<QList<int>>("remplis");   // entry numbers with a slot
    QTest::newRow("3 et 5") << QByteArray("<c v=\"3\"/>a\n<c v=\"5\"/>b\n") << 5 << QList<int>{3, 5};
    // Numbers past the table land in the last slot, 2600, which is also returned.
    QTest::newRow("3000 va en 2600") << QByteArray("<c v=\"3000\"/>a") << 2600 << QList<int>{2600};
    // Entry 0 gets no slot and does not count toward the largest number.
    QTest::newRow("0 ne remplit rien") << QByteArray("<c v=\"4\"/>a<c v=\"0\"/>b") << 4 << QList<int>{4};
    QTest::newRow("négatif") << QByteArray("<c v=\"-7\"/>a") << 0 << QList<int>{};
    QTest::newRow("zéros de tête") << QByteArray("<c v=\"007\"/>a") << 7 << QList<int>{7};
    QTest::newRow("sans chiffres") << QByteArray("<c v=\"x\"/>a") << 0 << QList<int>{};
    // A number too large for any integer is clamped to 2600 like 3000.
    QTest::newRow("énorme") << QByteArray("<c v=\"99999999999999999999999\"/>a") << 2600 << QList<int>{2600};
    // Value 12 written in more than 31 bytes is rejected: no slot, result 0.
    QTest::newRow("plus de 31 octets") << QByteArray("<c v=\"0000000000000000000000000000000012\"/>a") << 0
                                       << QList<int>{};
    // With the closing quote missing, the digits up to the end are still read as 12.
    QTest::newRow("sans guillemet final") << QByteArray("x<c v=\"12") << 12 << QList<int>{12};
    QTest::newRow("marqueur coupé") << QByteArray("<c v=") << 0 << QList<int>{};
    QTest::newRow("vide") << QByteArray() << 0 << QList<int>{};
}

void TestLecteurs::pointeurs()
{
    QFETCH(QByteArray, texte);
    QFETCH(int, plusGrand);
    QFETCH(QList<int>, remplis);
    data::TableEntrees debuts, fins;
    // Start offsets are filled with 123 so that the loop below sees unused slots reset to -1 by
    // the call.
    debuts.fill(123);
    QCOMPARE(data::CalculerPointeursCommentaires(texte, debuts, fins), long(plusGrand));
    for (int k = 1; k <= data::NombreEntreesMax; ++k) {
        const qint64 d = debuts[size_t(k - 1)], f = fins[size_t(k - 1)];
        if (!remplis.contains(k)) {
            QCOMPARE(d, qint64(-1));
            QCOMPARE(f, qint64(-1));
            continue;
        }
        // A filled slot lies inside the text, its start no later than its end.
        QVERIFY(d >= 0 && d <= f && f <= texte.size());
    }
    if (texte.startsWith("<c v=\"3\"/>a\n")) {
        // Entry 3 ends where marker 5 starts, so its slice is "a\n".
        QCOMPARE(texte.mid(int(debuts[2]), int(fins[2] - debuts[2])), QByteArray("a\n"));
        QCOMPARE(texte.mid(int(debuts[4]), int(fins[4] - debuts[4])), QByteArray("b\n"));
    }
}

void TestLecteurs::calculerCouleurs()
{
    data::TableMarques marques;
    // 3000 lands at index 2599; 0 is skipped; 9 ends the file; the return is 2600.
    QCOMPARE(CalculerCouleurs("<c v=\"1\"/>7\n<c v=\"3000\"/>2\n<c v=\"0\"/>5\n<c v=\"9\"/>", marques), 2600);
    QCOMPARE(marques[0], short(7));
    // Verse 3000's digit 2 is held in the last slot.
    QCOMPARE(marques[2599], short(2));
    // A marker that ends the file has no digit: no mark.
    QCOMPARE(marques[8], short(-1));
    // No marker names verse 2, so its slot stays -1.
    QCOMPARE(marques[1], short(-1));
    // Nor has a marker right before the next one.
    CalculerCouleurs("<c v=\"2\"/><c v=\"3\"/>4\n", marques);
    QCOMPARE(marques[1], short(-1));
    QCOMPARE(marques[2], short(4));

    QByteArray texte;
    // Without a marks file the result is 0 and the text stays null.
    QCOMPARE(data::LireMarques(1, 1, texte, marques), 0);
    QVERIFY(texte.isNull());
    ecrireUtilisateur("marques/GEN/001.html", "<c v=\"4\"/>6\n");
    QCOMPARE(data::LireMarques(1, 1, texte, marques), 4);
    // The text handed back holds the file's bytes as written.
    QCOMPARE(texte, QByteArray("<c v=\"4\"/>6\n"));
    QCOMPARE(marques[3], short(6));
}

void TestLecteurs::lireMarque()
{
    QVERIFY(data::LireMarque(1, 1, 1).isNull());
    // Verse 3 appears twice, and 200 is past the verses of a chapter.
    ecrireUtilisateur("marques/GEN/001.html", "<c v=\"3\"/>1\n<c v=\"3\"/>2\n<c v=\"200\"/>4\n");
    // Verse 3 twice: the later mark, as the writer keeps it.
    QCOMPARE(data::LireMarque(1, 1, 3), QByteArray("<c v=\"3\"/>2\n"));
    // 200 names no verse of a chapter: not the last one's mark.
    QVERIFY(data::LireMarque(1, 1, 176).isNull());
    // Verse 4 and chapter 2 have no mark, so both readings are null.
    QVERIFY(data::LireMarque(1, 1, 4).isNull());
    QVERIFY(data::LireMarque(1, 2, 3).isNull());
}

void TestLecteurs::nombreVersets()
{
    // No container yet: -1, set apart from a chapter with no verses.
    QCOMPARE(data::NombreVersets(Version, 1, 1), -1);
    // The third `<v/` is cut before ">", so chapter 1 counts only two verses.
    installer({{"GEN/001.html", "<v/>a<v/>b<v/"}, {"GEN/002.html", "sans versets"}});
    QCOMPARE(data::NombreVersets(Version, 1, 1), 2);
    QCOMPARE(data::NombreVersets(Version, 1, 2), 0);
    // Chapter 3 is missing from the container: -1 again.
    QCOMPARE(data::NombreVersets(Version, 1, 3), -1);
}

void TestLecteurs::commentaireDisponible()
{
    const int commentaire = 2;
    // No commentary container yet, so no entry is available.
    QVERIFY(!data::CommentaireDisponible(commentaire, 1, 1, 3));
    // "intro" comes before the first marker; "03" names entry 3.
    QVERIFY(Ecrire(data::NomFichierCommentaire(commentaire),
                   Conteneur({{"GEN/001.html", "intro<c v=\"1\"/>a<c v=\"03\"/>b<c v=\"200\"/>c"}}, "commentary")));
    QVERIFY(data::CommentaireDisponible(commentaire, 1, 1, 1));
    QVERIFY(data::CommentaireDisponible(commentaire, 1, 1, 3));
    // Entry 200 is available here, while the marks reader does not answer verse 176 for it.
    QVERIFY(data::CommentaireDisponible(commentaire, 1, 1, 200));
    QVERIFY(!data::CommentaireDisponible(commentaire, 1, 1, 2));
    QVERIFY(!data::CommentaireDisponible(commentaire, 1, 1, 176));
    QVERIFY(!data::CommentaireDisponible(commentaire, 1, 2, 1));
}

void TestLecteurs::insererMarque()
{
    QByteArray sortie = "x";
    // The span is appended after what the output already holds.
    InsererMarque(6, sortie);
    QCOMPARE(sortie, "x" + Marque("violet"));
    sortie.clear();
    InsererMarque(0, sortie);
    // Marks 0 and 8 are outside the seven colours and give the span without class and with an
    // empty colour.
    QCOMPARE(sortie, Marque(""));
    sortie.clear();
    InsererMarque(8, sortie);
    QCOMPARE(sortie, Marque(""));
}

void TestLecteurs::conteneurCoupe()
{
    const QByteArray chapitre = "<v/><span class=\"vn\">1</span> Au commencement <v/><span class=\"vn\">2</span> Fin";
    // Two chapters and an index entry, so the cut points fall in several places of the container.
    const Entrees entrees = {{"GEN/001.html", chapitre}, {"GEN/002.html", "<v/>Deux"}, {"index.html", "<p>i</p>"}};
    installer(entrees);
    // Full linked reading, the only chapter text a cut container may yield.
    const QByteArray entier = data::LireChapitreVersets(conteneur, 1, 1);
    QVERIFY(!entier.isEmpty());
    const QByteArray octets = Conteneur(entrees, "bible");
    // Every proper prefix of the container bytes, from empty to all but the last byte.
    for (int longueur = 0; longueur < octets.size(); ++longueur) {
        QVERIFY(Ecrire(conteneur, octets.left(longueur)));
        const QByteArray brut = data::LireChapitre(conteneur, 1, 1);
        // Raw reading is null or the whole chapter, never part of it; the message names the
        // length.
        QVERIFY2(brut.isNull() || brut == chapitre, qPrintable(QString::number(longueur)));
        const QByteArray lie = data::LireChapitreVersets(conteneur, 1, 1);
        // A chapter that its cut container names but cannot hand out is
        // said in its place.
        QVERIFY2(lie.isNull() || lie == entier || lie == data::LigneChapitreIllisible(1, 1),
                 qPrintable(QString::number(longueur)));
    }
}

void TestLecteurs::nombresAlteres()
{
    // Entry data without digits: every digit of the container is a number
    // of the format (or part of an entry name).
    const QByteArray chapitre = "<v/><span class=\"vn\">un</span> Au commencement <v/><span class=\"vn\">deux</span> Fin";
    const QByteArray deux = "<v/><span class=\"vn\">un</span> Deux";
    const Entrees entrees = {{"GEN/001.html", chapitre}, {"GEN/002.html", deux}};
    const QByteArray octets = Conteneur(entrees, "bible");
    // Zero, -1, the largest 32-bit int and one past it, twenty digits, nothing and a letter are
    // tried in place of each number.
    const QList<QByteArray> remplacements = {"0", "1", "-1", "9", "99999", "2147483647", "2147483648",
                                             "99999999999999999999", "", "x"};
    int essais = 0;
    for (int p = 0; p < octets.size(); ++p) {
        // Only the first digit of each run of digits starts a trial.
        if (!isdigit(static_cast<unsigned char>(octets.at(p))) || (p > 0 && isdigit(static_cast<unsigned char>(octets.at(p - 1)))))
            continue;
        int fin = p;
        while (fin < octets.size() && isdigit(static_cast<unsigned char>(octets.at(fin))))
            ++fin;
        for (const QByteArray& r : remplacements) {
            QByteArray altere = octets;
            // The whole run of digits is replaced at once, so "12" never becomes "1x2".
            altere.replace(p, fin - p, r);
            QVERIFY(Ecrire(conteneur, altere));
            ++essais;
            // No text, or bytes that lie inside one entry.
            for (int c = 1; c <= 2; ++c) {
                const QByteArray lu = data::LireChapitre(conteneur, 1, c);
                // A reading is null or bytes found within one stored entry, never bytes from
                // outside both.
                QVERIFY2(lu.isNull() || chapitre.contains(lu) || deux.contains(lu),
                         qPrintable(QString("%1 %2").arg(p).arg(QString(r))));
                // Linked reader's result is not checked; it is called for every altered container
                // too.
                data::LireChapitreVersets(conteneur, 1, c);
            }
        }
    }
    // More than 50 trials, so enough numbers were altered for the loop to count.
    QVERIFY(essais > 50);
}

void TestLecteurs::notesEndommagees()
{
    QByteArray chapitre;
    // Ten verses, each in its own paragraph.
    for (int v = 1; v <= 10; ++v)
        chapitre += "<p><v/><span class=\"vn\">" + QByteArray::number(v) + "</span> v </p>";
    installer({{"GEN/001.html", chapitre}});
    // Baseline with no notes or marks file.
    const QByteArray sansRien = data::LireChapitreVersets(conteneur, 1, 1);
    QByteArray notes;
    for (int v = 1; v <= 10; ++v)
        notes += "<c v=\"" + QByteArray::number(v) + "\"/>" + QByteArray::number(v % 8) + "\n";
    // A number too large for any integer, one below the smallest 32-bit int, and a marker cut
    // after its opening quote.
    notes += "<c v=\"99999999999999999999\"/>x<c v=\"-2147483649\"/>y<c v=\"";
    // Every prefix of these bytes, the whole included, is written as both the notes and the marks
    // file.
    for (int longueur = 0; longueur <= notes.size(); ++longueur) {
        const QByteArray coupe = notes.left(longueur);
        ecrireUtilisateur("notes/GEN/001.html", coupe);
        ecrireUtilisateur("marques/GEN/001.html", coupe);
        const QByteArray sortie = data::LireChapitreVersets(conteneur, 1, 1);
        QVERIFY(!sortie.isNull());
        // At most one tick per verse, whatever the notes file holds.
        QVERIFY(sortie.count(Coche) <= 10);
        if (longueur == 0)
            QCOMPARE(sortie, sansRien);
    }
}

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestLecteurs)
#include "tst_lecteurs.moc"
