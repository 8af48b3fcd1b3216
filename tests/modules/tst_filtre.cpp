/*
 * Qt Test cases pin down how the module text filter behaves. They cover removing element kinds
 * under a nine-character flag string (Filtrer, and FiltrerVSlash, which also drops verse markers),
 * rewriting module link targets (Substituer), listing a text's links and pictures, measuring
 * nesting depth, closing a piece's open tags (Equilibrer) and weighing a text's layout. Each slot
 * ending in _data fills a table of rows; QtTest then runs the slot of the same name once per row,
 * which fetches the columns and compares. Some tests read fixture pages or the sample modules the
 * build made, and skip when those are absent. formesReference sets the global selected version
 * before calling lien::Decider, and that value stays set for the later slots.
 */
#include "modules/filtre.h"

#include "dossiers_test.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"
#include "windows/reading/core/liens.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

// QtTest runs these private slots in the order they are declared. A slot whose name ends in _data
// supplies the rows for the slot bearing the same name without that suffix.
class TestFiltre : public QObject
{
    Q_OBJECT
private slots:
    // The rows of filtrer: each gives a flag string, a source and the exact output Filtrer must
    // give.
    void filtrer_data();
    void filtrer();
    // Checks that Filtrer keeps the verse markers and FiltrerVSlash takes them out.
    void versetsGardesOuSupprimes();
    void sourceVide();
    void optionsCourtes();
    void substituer_data();
    void substituer();
    void clesLienModule_data();
    void clesLienModule();
    void formesReference_data();
    void formesReference();
    void lienTropLong();
    void orthographesLien_data();
    void orthographesLien();
    void imagesTexte_data();
    void imagesTexte();
    void profondeur_data();
    void profondeur();
    void profondeurBornee();
    void nettoyer_data();
    void nettoyer();
    void lienDeBaseVersLaPage();
    void imbricationBornee_data();
    void imbricationBornee();
    // Reads every fixture page from disk. It fails if fewer than ten are found, so an empty
    // fixture folder cannot pass.
    void texteReelInchange();
    // Needs the sample modules the build made, and skips when they are missing.
    void echantillons();
    void equilibrer_data();
    void equilibrer();
    void equilibrerVide();
    void equilibrerBorne_data();
    void equilibrerBorne();
    void equilibrerEchantillons();
    void miseEnPage_data();
    void miseEnPage();
    void styleAffichage_data();
    void styleAffichage();
    void texteTropLourd_data();
    void texteTropLourd();
};

// In each row the flag string has one character per kind of element; a '0' at a position removes
// that kind. The positions the rows exercise are headings, section references, verse and chapter
// numbers, notes and intros, note numbers, images, boxes, reference links and glossary links.
void TestFiltre::filtrer_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("attendu");

    // All nine flags on: no element kind is removed, but module link targets are still rewritten.
    const QByteArray tout = "111111111";

    // With every flag on and no module link in the source, the output is byte for byte the source.
    QTest::newRow("rien à retirer") << tout
        << QByteArray("<h2>Titre</h2><v/><span class=\"vn\">1</span> Au commencement<span class=\"note\">n</span>")
        << QByteArray("<h2>Titre</h2><v/><span class=\"vn\">1</span> Au commencement<span class=\"note\">n</span>");
    // First flag off: each heading goes together with its text, and the text between the headings
    // stays.
    QTest::newRow("titres") << QByteArray("011111111")
        << QByteArray("a<h2>Titre</h2>b<h1>X</h1>c") << QByteArray("abc");
    // A heading with no end tag takes all the rest of the source with it, so only "a" is left.
    QTest::newRow("titre sans fin: le reste part") << QByteArray("011111111")
        << QByteArray("a<h3>Titre sans fin") << QByteArray("a");
    // The row expects "<hr>" to be taken as the start of a heading. Removal then runs to the next
    // "</h2>", so "b<h2>T" goes too and "ac" is left.
    QTest::newRow("hr pris pour un titre") << QByteArray("011111111")
        << QByteArray("a<hr>b<h2>T</h2>c") << QByteArray("ac");
    // A heading start tag that carries attributes is not matched, so it stays even with the flag
    // off.
    QTest::newRow("titre avec attributs gardé") << QByteArray("011111111")
        << QByteArray("<h2 class=\"x\">T</h2>") << QByteArray("<h2 class=\"x\">T</h2>");
    // With the heading flag on, the same "<hr>" that the previous rows remove is left alone.
    QTest::newRow("titre gardé quand l'option est 1") << tout
        << QByteArray("<hr>x") << QByteArray("<hr>x");
    // Second flag: section references are removed in all three written forms, the <sr> element,
    // span class "sr" and p class "sr".
    QTest::newRow("références de section") << QByteArray("101111111")
        << QByteArray("a<sr>Mt 1</sr>b<span class=\"sr\">Lc 2</span>c<p class=\"sr\">Jn 3</p>d")
        << QByteArray("abcd");
    // Third flag: chapter and verse number spans go with their digits. The <v/> marker in front of
    // them stays.
    QTest::newRow("numéros de versets et chapitres") << QByteArray("110111111")
        << QByteArray("<v/><span class=\"cn\">3</span><span class=\"vn\">1</span> Texte")
        << QByteArray("<v/> Texte");
    // A verse number span is cut at its first "</span>", without counting nesting. The inner
    // span's end therefore ends the removal, and the outer span's "y</span>" is left behind.
    QTest::newRow("vn imbriqué: seule la première fermeture") << QByteArray("110111111")
        << QByteArray("<span class=\"vn\">1<span>x</span>y</span>z")
        << QByteArray("y</span>z");
    // Unlike verse numbers, a note counts the spans nested in it and is removed up to its own end
    // tag.
    QTest::newRow("note imbriquée retirée en entier") << QByteArray("111011111")
        << QByteArray("a<span class=\"note\">n<span class=\"x\">i</span>m</span>b")
        << QByteArray("ab");
    // The fourth flag also covers intro spans, the <intro> element and p class "note".
    QTest::newRow("intro span, intro, note p") << QByteArray("111011111")
        << QByteArray("a<span class=\"intro\">i</span>b<intro>j</intro>c<p class=\"note\">k</p>d")
        << QByteArray("abcd");
    // Fifth flag: the note number span goes, and the word before it joins the text after it.
    QTest::newRow("numéros de notes") << QByteArray("111101111")
        << QByteArray("mot<span class=\"nn\">a</span> suite") << QByteArray("mot suite");
    // Sixth flag: only a real <img> tag goes. "<imgx>" is another tag name and stays.
    QTest::newRow("images") << QByteArray("111110111")
        << QByteArray("a<img src=\"x.png\">b<imgx>") << QByteArray("ab<imgx>");
    // Seventh flag: boxes are removed in the element, span and p forms alike.
    QTest::newRow("encadrés") << QByteArray("111111011")
        << QByteArray("a<box>x</box>b<span class=\"box\">y</span>c<p class=\"box\">z</p>d")
        << QByteArray("abcd");
    // With every flag off, a p or span of a class that no flag names is still kept.
    QTest::newRow("autres classes de p et span gardées") << QByteArray("000000000")
        << QByteArray("<p class=\"indent\">x</p><span class=\"wj\">y</span>")
        << QByteArray("<p class=\"indent\">x</p><span class=\"wj\">y</span>");
    // Eighth flag off: the reference link's start and end tags are dropped, and its text stays in
    // the sentence.
    QTest::newRow("lien référence retiré, texte gardé") << QByteArray("111111101")
        << QByteArray("voir <a class=\"ref\" href=\"r.php?v=LSG&r=JHN3.16\">Jn 3.16</a>.")
        << QByteArray("voir Jn 3.16.");
    // With the flag on, the link stays and its href is rewritten: "r.php?v=LSG&r=JHN3.16" becomes
    // the letter followed by each value after a '*', "r*LSG*JHN3.16".
    QTest::newRow("lien référence gardé et réécrit") << tout
        << QByteArray("<a class=\"ref\" href=\"r.php?v=LSG&r=JHN3.16\">Jn 3.16</a>")
        << QByteArray("<a class=\"ref\" href=\"r*LSG*JHN3.16\">Jn 3.16</a>");
    // A reference link is only recognised when class="ref" comes first. Here it follows href, so
    // the link is not unwrapped even with the flag off, though its href is still rewritten.
    QTest::newRow("classe pas en premier: jamais déballé") << QByteArray("111111100")
        << QByteArray("<a href=\"r.php?v=LSG&r=GEN1.1\" class=\"ref\">G</a>")
        << QByteArray("<a href=\"r*LSG*GEN1.1\" class=\"ref\">G</a>");
    // Ninth flag off: a glossary link is unwrapped and its word kept.
    QTest::newRow("lien glossaire retiré") << QByteArray("111111110")
        << QByteArray("<a class=\"glossaire\" href=\"h.php?c=STR&f=H7225\">commencement</a>")
        << QByteArray("commencement");
    // The Darby's Strong numbers of words no French word renders, on the
    // sign or the blank beside them: without the links, the text as printed.
    QTest::newRow("liens glossaire sur un signe ou un blanc retirés") << QByteArray("111111110")
        << QByteArray("<v/><span class=\"vn\">2</span><a class=\"glossaire\" href=\"h.php?c=STR&f=H1961\"> </a>Et "
                      "<a class=\"glossaire\" href=\"h.php?c=STR&f=H7342\">spacieux</a><a class=\"glossaire\" "
                      "href=\"h.php?c=STR&f=H3027\">,</a> et <a class=\"glossaire\" href=\"h.php?c=STR&f=G4095\">"
                      "Buvez</a><a class=\"glossaire\" href=\"h.php?c=STR&f=G1537\">-</a>en\xE2\x80\xAF"
                      "<a class=\"glossaire\" href=\"h.php?c=STR&f=H853\">;</a> Qu<a class=\"glossaire\" "
                      "href=\"h.php?c=STR&f=H2063\">\xE2\x80\x99</a>avons")
        << QByteArray("<v/><span class=\"vn\">2</span> Et spacieux, et Buvez-en\xE2\x80\xAF; Qu\xE2\x80\x99" "avons");
    // A Strong's link keeps its tag when the flag is on, and its target becomes "h*STR*H7225".
    QTest::newRow("lien Strong réécrit") << tout
        << QByteArray("<a class=\"glossaire\" href=\"h.php?c=STR&f=H7225\">x</a>")
        << QByteArray("<a class=\"glossaire\" href=\"h*STR*H7225\">x</a>");
    // An <a> without href has nothing to rewrite and is copied whole.
    QTest::newRow("lien sans href copié entier") << tout
        << QByteArray("<a name=\"x\">y</a>") << QByteArray("<a name=\"x\">y</a>");
    // Only the href value changes; an attribute after it is copied as written.
    QTest::newRow("attributs après href") << tout
        << QByteArray("<a href=\"g.php?v=KJV&g=Abba\" title=\"t\">y</a>")
        << QByteArray("<a href=\"g*KJV*Abba\" title=\"t\">y</a>");
    // A plain file name matches no module link form, so the link is left as it is.
    QTest::newRow("lien interne inchangé") << tout
        << QByteArray("<a href=\"index.html\">i</a>") << QByteArray("<a href=\"index.html\">i</a>");
    // Third flag off inside a verse link: the number span goes, the empty <a> stays with its
    // target, and the bytes after it stay too.
    QTest::newRow("lien de verset: numéro retiré, tique gardée") << QByteArray("110111111")
        << QByteArray("<v/><a href=\"n*60*1*1*1\"><span class=\"vn\">1</span></a> \xE2\x9C\x93 Texte")
        << QByteArray("<v/><a href=\"n*60*1*1*1\"></a> \xE2\x9C\x93 Texte");
    // A reference link whose start tag never ends: with the flag off, everything from the "<a"
    // onward goes.
    QTest::newRow("lien référence sans fin de balise") << QByteArray("111111101")
        << QByteArray("x<a class=\"ref\" href=\"r.php") << QByteArray("x");
    // A reference link with no "</a>": only its start tag is dropped, and the text after it stays.
    QTest::newRow("lien référence sans </a>") << QByteArray("111111101")
        << QByteArray("x<a class=\"ref\">texte") << QByteArray("xtexte");
    // An href with no closing quote is read to the end of the source and rewritten. The output
    // gains the quote, and an empty reference place after "X" gives the trailing '*'.
    QTest::newRow("href sans guillemet final") << tout
        << QByteArray("<a href=\"r.php?v=X") << QByteArray("<a href=\"r*X*\"");
    // A start tag with no '>' is copied to the end, with its href rewritten and the later
    // attribute left open as it was.
    QTest::newRow("lien sans fin de balise copié entier") << tout
        << QByteArray("<a href=\"r.php?v=X\" name=\"y") << QByteArray("<a href=\"r*X*\" name=\"y");
    // All flags off: a tag cut off at the end of the source is copied unchanged.
    QTest::newRow("balise coupée en fin de source") << QByteArray("000000000")
        << QByteArray("a<span class=\"v") << QByteArray("a<span class=\"v");
    // A note whose nesting never closes takes the rest of the source with it, so only "a" is left.
    QTest::newRow("élément sans fermeture: le reste part") << QByteArray("111011111")
        << QByteArray("a<span class=\"note\">b<span>c</span>") << QByteArray("a");
    // A '<' that starts no tag is ordinary text and is kept.
    QTest::newRow("chevron seul") << tout << QByteArray("a < b <") << QByteArray("a < b <");
}

void TestFiltre::filtrer()
{
    QFETCH(QByteArray, options);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, attendu);
    // Every row runs through Filtrer only. FiltrerVSlash has its own tests below.
    QCOMPARE(data::Filtrer(source, options), attendu);
}

void TestFiltre::versetsGardesOuSupprimes()
{
    // Two complete markers and a third one cut short at the end of the source.
    const QByteArray source = "<v/>Un <v/>Deux<v/";
    // Filtrer leaves every verse marker in place, even with all flags on.
    QCOMPARE(data::Filtrer(source, "111111111"), source);
    // FiltrerVSlash removes the complete "<v/>" markers but keeps the truncated "<v/" at the end.
    QCOMPARE(data::FiltrerVSlash(source, "111111111"), QByteArray("Un Deux<v/"));
}

void TestFiltre::sourceVide()
{
    // A null source gives an empty array that is not null, so callers that test isNull see a
    // result.
    QVERIFY(!data::Filtrer(QByteArray(), "111111111").isNull());
    QCOMPARE(data::Filtrer(QByteArray(), "111111111"), QByteArray(""));
    // FiltrerVSlash also turns an empty source into an empty array, whatever the flags.
    QCOMPARE(data::FiltrerVSlash(QByteArray(""), "000000000"), QByteArray(""));
}

void TestFiltre::optionsCourtes()
{
    // A missing option character keeps its element.
    QCOMPARE(data::Filtrer("<h1>T</h1><img x>", "0"), QByteArray("<img x>"));
    // Null options remove nothing: each missing flag counts as on.
    QCOMPARE(data::Filtrer("<h1>T</h1>", QByteArray()), QByteArray("<h1>T</h1>"));
}

// The rows pair an href with the internal target Substituer writes. The target is one letter from
// r, g, h, c, d, i, k and l, then each value after a '*', with '&', '?', '#' and '"' in a value
// written as percent escapes.
void TestFiltre::substituer_data()
{
    QTest::addColumn<QByteArray>("href");
    QTest::addColumn<QByteArray>("attendu");
    // Letters with named keys put their values in key order. For 'r' that is version then
    // reference.
    QTest::newRow("référence") << QByteArray("r.php?v=LSG&r=JHN3.16") << QByteArray("r*LSG*JHN3.16");
    QTest::newRow("glossaire") << QByteArray("g.php?v=KJV&g=Abba") << QByteArray("g*KJV*Abba");
    QTest::newRow("strong") << QByteArray("h.php?c=STR&f=G3056") << QByteArray("h*STR*G3056");
    // Letter c has no named keys, so its single value is taken by its place, whatever the key.
    QTest::newRow("toutes les lettres") << QByteArray("c.php?a=1") << QByteArray("c*1");
    QTest::newRow("lettre d") << QByteArray("d.php?x=1") << QByteArray("d*1");
    QTest::newRow("lettre i") << QByteArray("i.php?x=1") << QByteArray("i*1");
    QTest::newRow("lettre k") << QByteArray("k.php?x=1") << QByteArray("k*1");
    QTest::newRow("lettre l") << QByteArray("l.php?x=1") << QByteArray("l*1");
    // A query with no pairs leaves just the letter.
    QTest::newRow("seul") << QByteArray("r.php?") << QByteArray("r");
    // The same key twice keeps both values, in the order they are written.
    QTest::newRow("même clé deux fois") << QByteArray("r.php?v=A&v=B") << QByteArray("r*A*B");
    // A key in capitals is no key: it stays with its '=' after its '*',
    // where the link's readers say it; the value before it ends at its '&'.
    QTest::newRow("clé majuscule gardée") << QByteArray("r.php?V=A") << QByteArray("r*V=A");
    // A capital key at the head becomes the first value, "D=DIC", which ends at the next '&'.
    QTest::newRow("clé majuscule en tête") << QByteArray("d.php?D=DIC&e=P/PÈRE.html")
                                           << QByteArray("d*D=DIC*P/PÈRE.html");
    // After a lowercase key, the capital key and its '=' become the second value.
    QTest::newRow("clé majuscule après une clé") << QByteArray("d.php?d=DIC&E=P/PÈRE.html")
                                                 << QByteArray("d*DIC*E=P/PÈRE.html");
    // "&amp;" separates pairs like '&', and "&Egrave;" is decoded into the accented letter before
    // the target is written.
    QTest::newRow("clé majuscule après &amp;") << QByteArray("d.php?d=DIC&amp;E=P/P&Egrave;RE.html")
                                               << QByteArray("d*DIC*E=P/PÈRE.html");
    // For 'l' the value of the known key p comes first, then the capital pair as written.
    QTest::newRow("clé majuscule après les clés lues par leur nom") << QByteArray("l.php?p=5&X=2")
                                                                    << QByteArray("l*5*X=2");
    // A book's glossary link that names no book keeps the book's place.
    QTest::newRow("entrée de glossaire sans livre") << QByteArray("i.php?g=Agape") << QByteArray("i**Agape");
    // A link that names its module but not its entry keeps the entry's
    // place, so that its readers do not take the module's code for the
    // entry; one that names the entry alone keeps the module's.
    QTest::newRow("livre sans entrée de glossaire") << QByteArray("i.php?b=JA_TVR") << QByteArray("i*JA_TVR*");
    // A dictionary link with no article keeps an empty article place.
    QTest::newRow("dictionnaire sans article") << QByteArray("d.php?d=DIC") << QByteArray("d*DIC*");
    // An unknown extra key is dropped, and the article place stays empty.
    QTest::newRow("dictionnaire sans article, clé de trop") << QByteArray("d.php?d=DIC&x=1") << QByteArray("d*DIC*");
    // An article with no dictionary keeps an empty first place, hence "d**".
    QTest::newRow("article sans dictionnaire") << QByteArray("d.php?e=P/PÈRE.html") << QByteArray("d**P/PÈRE.html");
    // The same empty-place rule holds for a version's glossary.
    QTest::newRow("version sans entrée de glossaire") << QByteArray("g.php?v=KJV") << QByteArray("g*KJV*");
    QTest::newRow("entrée de glossaire sans version") << QByteArray("g.php?g=Abba") << QByteArray("g**Abba");
    // And for a commentary's link without an entry.
    QTest::newRow("commentaire sans entrée") << QByteArray("h.php?c=STR") << QByteArray("h*STR*");
    // A reference link that names its version alone keeps its
    // reference's place, which its readers say it lacks; one that names
    // its reference alone, its version's, left empty, which they read as
    // the reader's version.
    QTest::newRow("version sans référence") << QByteArray("r.php?v=KJV") << QByteArray("r*KJV*");
    QTest::newRow("référence sans version") << QByteArray("r.php?r=JHN3.16") << QByteArray("r**JHN3.16");
    // The same holds for a Strong's link with no commentary named.
    QTest::newRow("entrée sans commentaire") << QByteArray("h.php?f=H430") << QByteArray("h**H430");
    // The row expects the "b=" inside the value to start a new pair, so "ab=c" gives the two
    // values "a" and "c".
    QTest::newRow("minuscule suivie de = dans la valeur") << QByteArray("k.php?v=ab=c") << QByteArray("k*a*c");
    // A dictionary's entry named with '&', '?' or '#' is reached by a link
    // that writes its name as it reads: the signs stay in the value, as a
    // web address writes them; a pair's "&" may be written "&amp;".
    QTest::newRow("& du nom") << QByteArray("d.php?d=DIC&e=B/BEL & DRAGON.html")
                              << QByteArray("d*DIC*B/BEL %26 DRAGON.html");
    // "&amp;" is decoded first. The one between two pairs separates them, and the one inside the
    // name becomes "%26".
    QTest::newRow("&amp; du nom") << QByteArray("d.php?d=DIC&amp;e=B/BEL &amp; DRAGON.html")
                                  << QByteArray("d*DIC*B/BEL %26 DRAGON.html");
    // An '&' followed by no key stays in the value, at the end as well as in the middle.
    QTest::newRow("& en fin") << QByteArray("d.php?d=DIC&e=A/AT&.html&") << QByteArray("d*DIC*A/AT%26.html%26");
    // "&amp" at the end is read as HTML reads it in a value, its ';' left
    // out.
    QTest::newRow("&amp; coupé en fin") << QByteArray("d.php?d=DIC&amp") << QByteArray("d*DIC%26*");
    // The same with the ';' written out: "&amp;" at the end adds "%26" to the dictionary's value,
    // and the article place stays empty.
    QTest::newRow("&amp; en fin") << QByteArray("d.php?d=DIC&amp;") << QByteArray("d*DIC%26*");
    // "&amp;" followed by a key separates the pairs, so "A" and "B" come out as two values.
    QTest::newRow("&amp; puis clé") << QByteArray("d.php?d=A&amp;e=B") << QByteArray("d*A*B");
    // A '?' inside a value is written "%3F".
    QTest::newRow("? du nom") << QByteArray("d.php?d=NAV&e=D/DOG (SODOMITE?).html")
                              << QByteArray("d*NAV*D/DOG (SODOMITE%3F).html");
    // A dictionary's link names a file: its fragment comes after the
    // name's ".html", and a '#' before is the name's.
    QTest::newRow("# du nom") << QByteArray("d.php?d=DIC&e=B/BH#1.html") << QByteArray("d*DIC*B/BH%231.html");
    // The fragment after ".html" is dropped, while the '#' before it stays in the name as "%23".
    QTest::newRow("# du nom, puis fragment") << QByteArray("d.php?d=DIC&e=B/BH#1.html#sens")
                                             << QByteArray("d*DIC*B/BH%231.html");
    // A '#' already written "%23" is left as it is, giving the same target as the row above it.
    QTest::newRow("# écrit %23") << QByteArray("d.php?d=DIC&e=B/BH%231.html") << QByteArray("d*DIC*B/BH%231.html");

    // Read as a browser reads the address: the keys by their names,
    // whatever their order, another key left out; the fragment apart; the
    // character references decoded as in any attribute; the blanks around
    // it trimmed, tabs and line ends dropped; accents composed, as the
    // container holds its names.
    QTest::newRow("clés dans le désordre") << QByteArray("l.php?p=5&b=TK_IJC") << QByteArray("l*TK_IJC*5");
    // Unlike the d and i rows, a page with no book keeps no empty book place: just "l*5".
    QTest::newRow("page seule") << QByteArray("l.php?p=5") << QByteArray("l*5");
    // Keys written in either order still give version then reference.
    QTest::newRow("référence, clés dans le désordre") << QByteArray("r.php?r=GEN1.1&v=KJV")
                                                      << QByteArray("r*KJV*GEN1.1");
    // The dictionary goes before the article whatever order they are written in.
    QTest::newRow("article, clés dans le désordre") << QByteArray("d.php?e=P/PÈRE.html&d=DIC")
                                                    << QByteArray("d*DIC*P/PÈRE.html");
    // An unknown key after the known ones is dropped.
    QTest::newRow("clé de trop") << QByteArray("d.php?d=DIC&e=P/PÈRE.html&x=1") << QByteArray("d*DIC*P/PÈRE.html");
    // An unknown key before the known one is dropped as well.
    QTest::newRow("clé de trop avant") << QByteArray("l.php?x=2&p=5") << QByteArray("l*5");
    // A fragment after the article's file name is left out of the target.
    QTest::newRow("fragment") << QByteArray("d.php?d=DIC&e=P/PÈRE.html#sens") << QByteArray("d*DIC*P/PÈRE.html");
    // A letter with no named keys also loses the fragment, and its two values keep their written
    // order.
    QTest::newRow("fragment, lettre sans clés connues") << QByteArray("k.php?c=SCO&r=GEN1.1#x")
                                                        << QByteArray("k*SCO*GEN1.1");
    // "&#38;" is a numeric reference to '&', so it separates the pairs.
    QTest::newRow("référence numérique") << QByteArray("d.php?d=DBT&#38;e=P/PÈRE.html")
                                         << QByteArray("d*DBT*P/PÈRE.html");
    // Hex references are decoded too: "&#x26;" separates pairs and "&#x42;" becomes the letter it
    // stands for inside the name.
    QTest::newRow("référence hexadécimale") << QByteArray("d.php?d=DBT&#x26;e=A/AB&#x42;A.html")
                                            << QByteArray("d*DBT*A/ABBA.html");
    // "&Egrave;" with its ';' is decoded.
    QTest::newRow("référence nommée") << QByteArray("d.php?d=DIC&amp;e=P/P&Egrave;RE.html")
                                      << QByteArray("d*DIC*P/PÈRE.html");
    // As HTML reads an attribute, a named reference with no ';' followed by a letter is left
    // alone. The '&' becomes "%26" and the rest stays.
    QTest::newRow("référence nommée sans point-virgule") << QByteArray("d.php?d=DIC&e=P/P&EgraveRE.html")
                                                         << QByteArray("d*DIC*P/P%26EgraveRE.html");
    // Followed by '.', the same kind of reference without a ';' is decoded.
    QTest::newRow("référence latine sans point-virgule") << QByteArray("d.php?d=DIC&e=A/caf&eacute.html")
                                                         << QByteArray("d*DIC*A/café.html");
    // A numeric reference in the 128–159 range is mapped as HTML maps it, to the UTF-8 bytes that
    // the expected value writes.
    QTest::newRow("référence de Windows-1252") << QByteArray("d.php?d=DIC&e=A/A&#150;B.html")
                                               << QByteArray("d*DIC*A/A\xe2\x80\x93" "B.html");
    // "&quot;" is decoded, then written "%22" in the target.
    QTest::newRow("guillemet écrit en référence") << QByteArray("d.php?d=DIC&e=A/&quot;A&quot;.html")
                                                  << QByteArray("d*DIC*A/%22A%22.html");
    // An unknown named reference is not decoded: its '&' becomes "%26" and the rest stays as
    // written.
    QTest::newRow("référence inconnue") << QByteArray("d.php?d=DIC&e=A/A&zzz;B.html")
                                        << QByteArray("d*DIC*A/A%26zzz;B.html");
    // A leading blank is trimmed before the letter is read.
    QTest::newRow("blanc en tête") << QByteArray(" d.php?d=DIC&e=P/PÈRE.html") << QByteArray("d*DIC*P/PÈRE.html");
    // Line ends and tabs around the value are trimmed as well.
    QTest::newRow("blancs autour") << QByteArray("\n l.php?p=5 \t") << QByteArray("l*5");
    // A line end inside the value is dropped.
    QTest::newRow("fin de ligne dedans") << QByteArray("d.php?d=DIC&e=P/P\nÈRE.html")
                                         << QByteArray("d*DIC*P/PÈRE.html");
    // A decomposed accent is composed into the form the expected target writes.
    QTest::newRow("accents décomposés") << QByteArray("d.php?d=DIC&e=P/PE\xcc\x80RE.html")
                                        << QByteArray("d*DIC*P/PÈRE.html");
    // Another address is the engine's to read: it goes as it is written.
    QTest::newRow("autre adresse, blanc et référence") << QByteArray(" 002.html?a=1&amp;b=2")
                                                       << QByteArray(" 002.html?a=1&amp;b=2");
    // 'x' is not a module letter, so the href is copied as written.
    QTest::newRow("autre lettre") << QByteArray("x.php?v=A") << QByteArray("x.php?v=A");
    QTest::newRow("page") << QByteArray("index.html") << QByteArray("index.html");
    // Without a query after ".php" the href is not rewritten.
    QTest::newRow("trop court") << QByteArray("r.php") << QByteArray("r.php");
    // An internal verse link already in target form is left as it is.
    QTest::newRow("lien de verset") << QByteArray("n*60*1*1*1") << QByteArray("n*60*1*1*1");
    // An empty href stays empty.
    QTest::newRow("vide") << QByteArray("") << QByteArray("");
}

void TestFiltre::substituer()
{
    QFETCH(QByteArray, href);
    QFETCH(QByteArray, attendu);
    // Substituer alone must give the row's target.
    QCOMPARE(Substituer(href), attendu);
    // The display filter writes the same target into the page's link.
    const QByteArray page = data::Filtrer("<a href=\"" + href + "\">x</a>", "111111111");
    // The same href inside a link must come out of Filtrer as the same target. The output is
    // printed when the check fails.
    QVERIFY2(page.contains("href=\"" + attendu + "\">x</a>"), page.constData());
}

void TestFiltre::clesLienModule_data()
{
    // The key letters ClesLienModule gives for each module letter.
    QTest::addColumn<char>("lettre");
    QTest::addColumn<QByteArray>("cles");
    // A reference link: v then r, the order Substituer writes their values in.
    QTest::newRow("reference") << 'r' << QByteArray("vr");
    QTest::newRow("version's glossary") << 'g' << QByteArray("vg");
    QTest::newRow("commentary's glossary") << 'h' << QByteArray("cf");
    QTest::newRow("dictionary") << 'd' << QByteArray("de");
    QTest::newRow("book's glossary") << 'i' << QByteArray("bg");
    QTest::newRow("book's page") << 'l' << QByteArray("bp");
    // Commentaries and searches have no named keys; their values are read by place, so the result
    // is null.
    QTest::newRow("commentary, by place") << 'c' << QByteArray();
    QTest::newRow("search, by place") << 'k' << QByteArray();
}

// The keys the compiler's advice reads a link by are the ones Substituer
// reads it by: its two keys written in the other order give their values
// in the order of the keys.
void TestFiltre::clesLienModule()
{
    // Rows with two keys also go through Substituer with the keys swapped.
    QFETCH(char, lettre);
    QFETCH(QByteArray, cles);
    QCOMPARE(QByteArray(ClesLienModule(lettre)), cles);
    // Only letters with two named keys can show the swap.
    if (cles.size() != 2)
        return;
    // For 'r' this builds "r.php?r=2&v=1". The expected "r*1*2" shows that the output follows the
    // key order, not the written order.
    const QByteArray lien = QByteArray(1, lettre) + ".php?" + cles.at(1) + "=2&" + cles.at(0) + "=1";
    QCOMPARE(Substituer(lien), QByteArray(1, lettre) + "*1*2");
}

// A reference link in every shape that stored modules may hold, as its
// readers take it: the internal link the page holds and what its window
// opens (the version, none for the reader's; the references) or says.
// Read by their keys when both are written, in any order and whatever
// other key stands beside them; by the place of their values otherwise,
// whatever their keys, so that a link written with another key opens
// what it always opened. Only a link of one value under its own key is
// read by that key.
void TestFiltre::formesReference_data()
{
    // An empty version means the reader's version. Empty references with no message mean no window
    // at all. A message means the link is refused with that text.
    QTest::addColumn<QByteArray>("href");
    QTest::addColumn<QByteArray>("interne");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("references");
    QTest::addColumn<QString>("message");
    // The two keys in their own order, with a plain '&'.
    QTest::newRow("r.php?v=KJV&r=JHN3.16") << QByteArray("r.php?v=KJV&r=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?r=JHN3.16&v=KJV") << QByteArray("r.php?r=JHN3.16&v=KJV") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    // "&amp;", "&#38;", "&#038;" and "&#x26;" all act as the separator.
    QTest::newRow("r.php?v=KJV&amp;r=JHN3.16") << QByteArray("r.php?v=KJV&amp;r=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?r=JHN3.16&amp;v=KJV") << QByteArray("r.php?r=JHN3.16&amp;v=KJV") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV&#38;r=JHN3.16") << QByteArray("r.php?v=KJV&#38;r=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV&#038;r=JHN3.16") << QByteArray("r.php?v=KJV&#038;r=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV&#x26;r=JHN3.16") << QByteArray("r.php?v=KJV&#x26;r=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    // "%26" is not a separator, so it stays in the version's value. The row expects the reader's
    // version, and the reference is still read.
    QTest::newRow("r.php?v=KJV%26r=JHN3.16") << QByteArray("r.php?v=KJV%26r=JHN3.16") << QByteArray("r*KJV%26*JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    // After "&amp;" a blank keeps the '&' in the version's value; the "r=" that follows still
    // starts the reference.
    QTest::newRow("r.php?v=KJV&amp; r=JHN3.16") << QByteArray("r.php?v=KJV&amp; r=JHN3.16") << QByteArray("r*KJV%26 *JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV& r=JHN3.16") << QByteArray("r.php?v=KJV& r=JHN3.16") << QByteArray("r*KJV%26 *JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    // "&amp;amp;" decodes just once, so the version's value keeps a "&amp;" of its own.
    QTest::newRow("r.php?v=KJV&amp;amp;r=JHN3.16") << QByteArray("r.php?v=KJV&amp;amp;r=JHN3.16") << QByteArray("r*KJV%26amp;*JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    // When one key is not v or r, both values are taken by their place.
    QTest::newRow("r.php?v=KJV&x=JHN3.16") << QByteArray("r.php?v=KJV&x=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?x=KJV&r=JHN3.16") << QByteArray("r.php?x=KJV&r=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?x=KJV&y=JHN3.16") << QByteArray("r.php?x=KJV&y=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV&amp;x=JHN3.16") << QByteArray("r.php?v=KJV&amp;x=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?x=KJV&amp;r=JHN3.16") << QByteArray("r.php?x=KJV&amp;r=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    // Taken by place, the first value counts as the version even when its key is r. The row
    // expects "KJV" to be read as the reference, in the reader's version.
    QTest::newRow("r.php?r=JHN3.16&x=KJV") << QByteArray("r.php?r=JHN3.16&x=KJV") << QByteArray("r*JHN3.16*KJV") << QString() << QByteArray("KJV") << QString();
    QTest::newRow("r.php?x=JHN3.16&v=KJV") << QByteArray("r.php?x=JHN3.16&v=KJV") << QByteArray("r*JHN3.16*KJV") << QString() << QByteArray("KJV") << QString();
    // With both known keys present, an extra key before, between or after them is dropped.
    QTest::newRow("r.php?x=1&v=KJV&r=JHN3.16") << QByteArray("r.php?x=1&v=KJV&r=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV&r=JHN3.16&x=1") << QByteArray("r.php?v=KJV&r=JHN3.16&x=1") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV&x=1&r=JHN3.16") << QByteArray("r.php?v=KJV&x=1&r=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?x=1&r=JHN3.16&v=KJV") << QByteArray("r.php?x=1&r=JHN3.16&v=KJV") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    // The row expects "ref=" to be split at "f=", so "&re" stays on the version's value, which
    // then names no version.
    QTest::newRow("r.php?v=KJV&ref=JHN3.16") << QByteArray("r.php?v=KJV&ref=JHN3.16") << QByteArray("r*KJV%26re*JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV&amp;ref=JHN3.16") << QByteArray("r.php?v=KJV&amp;ref=JHN3.16") << QByteArray("r*KJV%26re*JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    // "ver=" puts the letters before "r=" next to the module letter, giving "rve". The decision
    // does not take that for a module link, so no window opens.
    QTest::newRow("r.php?ver=KJV&r=JHN3.16") << QByteArray("r.php?ver=KJV&r=JHN3.16") << QByteArray("rve*KJV*JHN3.16") << QString() << QByteArray() << QString();
    QTest::newRow("r.php?ver=KJV&ref=JHN3.16") << QByteArray("r.php?ver=KJV&ref=JHN3.16") << QByteArray("rve*KJV%26re*JHN3.16") << QString() << QByteArray() << QString();
    QTest::newRow("r.php?version=KJV&reference=JHN3.16") << QByteArray("r.php?version=KJV&reference=JHN3.16") << QByteArray("rversio*KJV%26referenc*JHN3.16") << QString() << QByteArray() << QString();
    // With both keys named, the reference's value holds "&ref=JHN3.18" written as "%26". The
    // window gets the decoded '&'.
    QTest::newRow("r.php?v=KJV&r=JHN3.16&ref=JHN3.18") << QByteArray("r.php?v=KJV&r=JHN3.16&ref=JHN3.18") << QByteArray("r*KJV*JHN3.16%26ref=JHN3.18") << QString("KJV") << QByteArray("JHN3.16&ref=JHN3.18") << QString();
    // Three values where two are read: the link is refused with the extra-value message.
    QTest::newRow("r.php?v=KJV&v=KJV&r=JHN3.16") << QByteArray("r.php?v=KJV&v=KJV&r=JHN3.16") << QByteArray("r*KJV*KJV*JHN3.16") << QString() << QByteArray() << QString::fromUtf8("LIEN INCORRECT : IL A UNE VALEUR DE TROP !");
    QTest::newRow("r.php?v=KJV&r=JHN3.16&r=JHN3.18") << QByteArray("r.php?v=KJV&r=JHN3.16&r=JHN3.18") << QByteArray("r*KJV*JHN3.16*JHN3.18") << QString() << QByteArray() << QString::fromUtf8("LIEN INCORRECT : IL A UNE VALEUR DE TROP !");
    // An empty version opens the reference in the reader's version.
    QTest::newRow("r.php?v=&r=JHN3.16") << QByteArray("r.php?v=&r=JHN3.16") << QByteArray("r**JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    // An empty reference is refused with the message that the link names none.
    QTest::newRow("r.php?v=KJV&r=") << QByteArray("r.php?v=KJV&r=") << QByteArray("r*KJV*") << QString() << QByteArray() << QString::fromUtf8("CE LIEN NE NOMME PAS SA RÉFÉRENCE !");
    // Its version alone: it was read as a reference, "JV", its first letter lost; its window now says it names none.
    QTest::newRow("r.php?v=KJV") << QByteArray("r.php?v=KJV") << QByteArray("r*KJV*") << QString() << QByteArray() << QString::fromUtf8("CE LIEN NE NOMME PAS SA RÉFÉRENCE !");
    // Its reference alone: it was read as a version, and a reference "HN3.16"; it now opens in the reader's version.
    QTest::newRow("r.php?r=JHN3.16") << QByteArray("r.php?r=JHN3.16") << QByteArray("r**JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?x=JHN3.16") << QByteArray("r.php?x=JHN3.16") << QByteArray("r*JHN3.16") << QString() << QByteArray("HN3.16") << QString();
    // A '*' inside a value splits it, so "KJV*JHN3.16" behind a single key gives both places.
    QTest::newRow("r.php?r=KJV*JHN3.16") << QByteArray("r.php?r=KJV*JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV*JHN3.16") << QByteArray("r.php?v=KJV*JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    // A capital key is refused, and the message quotes the key with its '='.
    QTest::newRow("r.php?V=KJV&r=JHN3.16") << QByteArray("r.php?V=KJV&r=JHN3.16") << QByteArray("r*V=KJV*JHN3.16") << QString() << QByteArray() << QString::fromUtf8("LIEN INCORRECT : SA CLÉ « V= » N'EST PAS ÉCRITE EN MINUSCULE !");
    QTest::newRow("r.php?v=KJV&R=JHN3.16") << QByteArray("r.php?v=KJV&R=JHN3.16") << QByteArray("r*KJV*R=JHN3.16") << QString() << QByteArray() << QString::fromUtf8("LIEN INCORRECT : SA CLÉ « R= » N'EST PAS ÉCRITE EN MINUSCULE !");
    // A fragment does not change what the link opens.
    QTest::newRow("r.php?v=KJV&r=JHN3.16#x") << QByteArray("r.php?v=KJV&r=JHN3.16#x") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    // A doubled '&' leaves one in the version's value.
    QTest::newRow("r.php?v=KJV&&r=JHN3.16") << QByteArray("r.php?v=KJV&&r=JHN3.16") << QByteArray("r*KJV%26*JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    // A trailing '&' stays in the reference, and the window receives it decoded.
    QTest::newRow("r.php?v=KJV&r=JHN3.16&") << QByteArray("r.php?v=KJV&r=JHN3.16&") << QByteArray("r*KJV*JHN3.16%26") << QString("KJV") << QByteArray("JHN3.16&") << QString();
    QTest::newRow("r.php?v=KJV&amp;r=JHN3.16&amp;") << QByteArray("r.php?v=KJV&amp;r=JHN3.16&amp;") << QByteArray("r*KJV*JHN3.16%26") << QString("KJV") << QByteArray("JHN3.16&") << QString();
    // A trailing "&amp;" after v joins the version's value, so the reader's version is used.
    QTest::newRow("r.php?r=JHN3.16&amp;v=KJV&amp;") << QByteArray("r.php?r=JHN3.16&amp;v=KJV&amp;") << QByteArray("r*KJV%26*JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    // Lists with ';' and ',' pass through to the window whole.
    QTest::newRow("r.php?v=KJV&r=JHN3.16;ROM8.28") << QByteArray("r.php?v=KJV&r=JHN3.16;ROM8.28") << QByteArray("r*KJV*JHN3.16;ROM8.28") << QString("KJV") << QByteArray("JHN3.16;ROM8.28") << QString();
    QTest::newRow("r.php?v=KJV&r=JHN3.16,18") << QByteArray("r.php?v=KJV&r=JHN3.16,18") << QByteArray("r*KJV*JHN3.16,18") << QString("KJV") << QByteArray("JHN3.16,18") << QString();
    // An unknown third key is dropped even when its value looks like a reference.
    QTest::newRow("r.php?v=KJV&amp;r=JHN3.16&amp;x=1") << QByteArray("r.php?v=KJV&amp;r=JHN3.16&amp;x=1") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV&amp;r=JHN3.16&amp;x=JHN3.18") << QByteArray("r.php?v=KJV&amp;r=JHN3.16&amp;x=JHN3.18") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    // One known key beside two unknown ones gives three values and the extra-value message.
    QTest::newRow("r.php?v=KJV&x=JHN3.16&y=JHN3.18") << QByteArray("r.php?v=KJV&x=JHN3.16&y=JHN3.18") << QByteArray("r*KJV*JHN3.16*JHN3.18") << QString() << QByteArray() << QString::fromUtf8("LIEN INCORRECT : IL A UNE VALEUR DE TROP !");
    // Two unknown keys: the two values are taken by their place.
    QTest::newRow("r.php?a=KJV&b=JHN3.16") << QByteArray("r.php?a=KJV&b=JHN3.16") << QByteArray("r*KJV*JHN3.16") << QString("KJV") << QByteArray("JHN3.16") << QString();
    // Blanks inside a value are kept, so " KJV" is not a version and the reader's one is used.
    QTest::newRow("r.php?v= KJV&r=JHN3.16") << QByteArray("r.php?v= KJV&r=JHN3.16") << QByteArray("r* KJV*JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    QTest::newRow("r.php?v=KJV &r=JHN3.16") << QByteArray("r.php?v=KJV &r=JHN3.16") << QByteArray("r*KJV *JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    // "& amp;" is not a reference; it stays in the version's value as "%26 amp;".
    QTest::newRow("r.php?v=KJV& amp;r=JHN3.16") << QByteArray("r.php?v=KJV& amp;r=JHN3.16") << QByteArray("r*KJV%26 amp;*JHN3.16") << QString() << QByteArray("JHN3.16") << QString();
    // One value, "KJV&r =JHN3.16", which a blank ahead of its '=' keeps from being two: it was read as the reference
    // "JV&r =JHN3.16", which its window refused; it now says it names none.
    QTest::newRow("r.php?v=KJV&r =JHN3.16") << QByteArray("r.php?v=KJV&r =JHN3.16") << QByteArray("r*KJV%26r =JHN3.16*") << QString() << QByteArray() << QString::fromUtf8("CE LIEN NE NOMME PAS SA RÉFÉRENCE !");
}

// Runs each row from the page's filtered link all the way to the decision about what its window
// opens.
void TestFiltre::formesReference()
{
    QFETCH(QByteArray, href);
    QFETCH(QByteArray, interne);
    QFETCH(QString, version);
    QFETCH(QByteArray, references);
    QFETCH(QString, message);
    // All flags on, so the link stays and only its target changes.
    const QByteArray page = data::Filtrer("<a href=\"" + href + "\">t</a>", "111111111");
    QCOMPARE(page, "<a href=\"" + interne + "\">t</a>");
    // The reader's version, which no row names.
    selections.selectedVersion = data::NumeroVersion("MAR");
    // As a page of the resources folder hands it back.
    const QUrl url = QUrl::fromLocalFile("/ressources/1.html").resolved(QUrl(QString::fromUtf8(interne)));
    // The decision reads that URL under the same flags the page was filtered with.
    const lien::Decision d = lien::Decider(url, "111111111");
    // A row with a message expects the link to be refused with exactly that text.
    if (!message.isEmpty()) {
        QVERIFY(!d.valide);
        QCOMPARE(d.message, message);
    } else if (references.isEmpty()) {
        // No marker: no window.
        QCOMPARE(int(d.genre), int(lien::Genre::Aucun));
    } else {
        // Otherwise a reference window opens in the named version, or in "MAR" when the row names
        // none, with the row's references.
        QCOMPARE(int(d.genre), int(lien::Genre::Reference));
        QVERIFY(d.valide);
        QCOMPARE(d.module, data::NumeroVersion(version.isEmpty() ? QStringLiteral("MAR") : version));
        QCOMPARE(d.texte, references);
    }
}

void TestFiltre::lienTropLong()
{
    // An href value is cut to its first LongueurLienMax bytes before the
    // rewriting: room for a link to any name a container holds.
    QCOMPARE(data::LongueurLienMax, 1023);
    // "r.php?v=" is 8 bytes, so this value is 1108 bytes long, more than the limit.
    const QByteArray valeur = "r.php?v=" + QByteArray(1100, 'x');
    // All flags on, so the long link keeps its tag and only its href is rewritten.
    const QByteArray sortie = data::Filtrer("<a href=\"" + valeur + "\">t</a>", "111111111");
    // The value is cut to 1023 bytes, which leaves 1015 'x'. The rewrite gives "r*", those 1015
    // bytes, then "*" for the empty reference place.
    QCOMPARE(sortie, "<a href=\"r*" + QByteArray(1023 - 8, 'x') + "*\">t</a>");
    // This href is 20 + 504 + 5 = 529 bytes, inside the limit, so the whole name survives.
    const QByteArray nom = "d.php?d=DIC&amp;e=A/" + QByteArray(504, 'N') + ".html";
    // "&amp;" still separates the pairs, and the 504-letter name comes through unchanged.
    QCOMPARE(data::Filtrer("<a href=\"" + nom + "\">t</a>", "111111111"),
             "<a href=\"d*DIC*A/" + QByteArray(504, 'N') + ".html\">t</a>");
}

// A link written as HTML allows it: the filter rewrites its href as the
// web engine reads the attribute, and tells it among the text's links.
void TestFiltre::orthographesLien_data()
{
    // A null valeur means LiensTexte must find no link in the source.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("attendu");
    QTest::addColumn<QByteArray>("valeur");
    QTest::addColumn<QByteArray>("cible");
    // One dictionary href and its target, reused by the rows that only change how the tag is
    // written.
    const QByteArray v = "d.php?d=DIC&e=A/ABBA.html", c = "d*DIC*A/ABBA.html";
    QTest::newRow("as the tools write it") << "<a href=\"" + v + "\">x</a>" << "<a href=\"" + c + "\">x</a>" << v << c;
    // The tag and attribute names keep their written case in the output.
    QTest::newRow("in capitals") << "<A HREF=\"" + v + "\">x</A>" << "<A HREF=\"" + c + "\">x</A>" << v << c;
    // The value's quotes are kept as written.
    QTest::newRow("single quotes") << "<a href='" + v + "'>x</a>" << "<a href='" + c + "'>x</a>" << v << c;
    // Blanks around the '=' are kept as written.
    QTest::newRow("blanks around =") << "<a href = \"" + v + "\">x</a>" << "<a href = \"" + c + "\">x</a>" << v << c;
    // A line feed before the attribute is kept as written.
    QTest::newRow("a line feed before href") << "<a\nhref=\"" + v + "\">x</a>" << "<a\nhref=\"" + c + "\">x</a>" << v << c;
    // An unquoted value is written back inside double quotes.
    QTest::newRow("no quotes") << "<a href=" + v + ">x</a>" << "<a href=\"" + c + "\">x</a>" << v << c;
    QTest::newRow("no quotes, another attribute after")
        << "<a href=" + v + " title=t>x</a>" << "<a href=\"" + c + "\" title=t>x</a>" << v << c;
    // Unquoted, the '"' belongs to the value. Once the value is quoted it is written "&quot;".
    QTest::newRow("no quotes, a quote in the value")
        << QByteArray("<a href=l.php?p=5\"x>x</a>") << QByteArray("<a href=\"l*5&quot;x\">x</a>")
        << QByteArray("l.php?p=5\"x") << QByteArray("l*5\"x");
    // The href is found after another attribute and in mixed case.
    QTest::newRow("after another attribute, mixed case")
        << "<a class=\"glossaire\" Href='" + v + "'>x</a>" << "<a class=\"glossaire\" Href='" + c + "'>x</a>" << v << c;
    // The engine reads the first href of a tag and drops the others.
    QTest::newRow("two hrefs: the first counts")
        << QByteArray("<a href=\"l.php?p=1\" HREF=\"l.php?p=2\">x</a>")
        << QByteArray("<a href=\"l*1\" HREF=\"l.php?p=2\">x</a>") << QByteArray("l.php?p=1") << QByteArray("l*1");
    // The row expects the script href to be removed whole. The second href then stands alone, and
    // it is the one rewritten and listed.
    QTest::newRow("a script first, then a link")
        << QByteArray("<a href=\"javascript:f()\" href='l.php?p=2'>x</a>") << QByteArray("<a href='l*2'>x</a>")
        << QByteArray("l.php?p=2") << QByteArray("l*2");
    // An href with no value gives no link.
    QTest::newRow("href without a value") << QByteArray("<a href>x</a>") << QByteArray("<a href>x</a>") << QByteArray()
                                          << QByteArray();
    // Only <a> tags count as links: area is not rewritten.
    QTest::newRow("not a link: area") << QByteArray("<area href='l.php?p=2'>")
                                      << QByteArray("<area href='l.php?p=2'>") << QByteArray() << QByteArray();
    // Nor is abbr, though its tag name starts with "a".
    QTest::newRow("not a link: abbr") << QByteArray("<abbr href='l.php?p=2'>x</abbr>")
                                      << QByteArray("<abbr href='l.php?p=2'>x</abbr>") << QByteArray() << QByteArray();
    // The script element goes with its content, so the link inside it is neither kept nor listed.
    QTest::newRow("inside a script: no link")
        << QByteArray("<script><a href='l.php?p=2'>x</a></script>y") << QByteArray("y") << QByteArray() << QByteArray();
    // A file link is not rewritten but is still listed, with its value as its target.
    QTest::newRow("a file link, unchanged") << QByteArray("<a HREF='002.html'>x</a>")
                                            << QByteArray("<a HREF='002.html'>x</a>") << QByteArray("002.html")
                                            << QByteArray("002.html");
}

void TestFiltre::orthographesLien()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, attendu);
    QFETCH(QByteArray, valeur);
    QFETCH(QByteArray, cible);
    // The filtered page must match the row's expected output.
    QCOMPARE(data::Filtrer(source, "111111111"), attendu);
    // The links are read from the source as written, not from the filtered output.
    const QList<data::LienTexte> liens = data::LiensTexte(source);
    if (valeur.isNull()) {
        QVERIFY(liens.isEmpty());
        return;
    }
    // Each row that names a link holds exactly one.
    QCOMPARE(liens.size(), 1);
    QCOMPARE(liens.first().valeur, valeur);
    QCOMPARE(liens.first().cible, cible);
}

// The pictures of a text as the page that shows it loads them, which the
// compiler checks: the src of each <img> the filter keeps, read as the
// engine reads an attribute, its references decoded, its accents as
// written (a file is named so); not a picture a comment or a script
// holds, which no page shows.
void TestFiltre::imagesTexte_data()
{
    // valeurs holds the attribute as written. adresses holds it decoded, with "feuille " added for
    // style sheets and "fond " for a body background.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArrayList>("valeurs");
    QTest::addColumn<QByteArrayList>("adresses");
    // A relative src with its quotes.
    QTest::newRow("relative") << QByteArray("<p><img src=\"abraham.png\" alt=\"\"></p>")
                              << QByteArrayList{"abraham.png"} << QByteArrayList{"abraham.png"};
    // Capital names, single quotes and an unquoted value; two pictures listed in order.
    QTest::newRow("capitals, single quotes, two") << QByteArray("<IMG ALT=x SRC='a.png'><img src=b.png>")
                                                  << QByteArrayList{"a.png", "b.png"}
                                                  << QByteArrayList{"a.png", "b.png"};
    // An <image> tag is read as <img>, as an HTML parser reads it.
    QTest::newRow("<image>, read as <img>") << QByteArray("<image src=\"c.png\">") << QByteArrayList{"c.png"}
                                           << QByteArrayList{"c.png"};
    // The value keeps its references. The address decodes "&egrave;" and "&amp;" and leaves the
    // combining sequence as written.
    QTest::newRow("a reference, an accent decomposed")
        << QByteArray("<img src=\"../images/p&egrave;re&amp;E\xcc\x80.png\">")
        << QByteArrayList{"../images/p&egrave;re&amp;E\xcc\x80.png"}
        << QByteArrayList{"../images/p\xc3\xa8re&E\xcc\x80.png"};
    // An <img> with no src lists nothing.
    QTest::newRow("no src") << QByteArray("<img alt=\"x\">") << QByteArrayList{} << QByteArrayList{};
    // Neither a comment nor a script contributes a picture.
    QTest::newRow("in a comment, in a script")
        << QByteArray("<!-- <img src=\"a.png\"> --><script><img src=\"b.png\"></script>") << QByteArrayList{}
        << QByteArrayList{};
    // A data: address is listed as it is.
    QTest::newRow("data: address") << QByteArray("<img src=\"data:image/png;base64,iVBO\">")
                                   << QByteArrayList{"data:image/png;base64,iVBO"}
                                   << QByteArrayList{"data:image/png;base64,iVBO"};
    // Each address of a srcset, its descriptors and blanks aside, a comma
    // inside an address its own, references read first.
    QTest::newRow("srcset") << QByteArray("<img src=\"s.png\" SRCSET=\" a.png 1x,\nb,c.png 2x ,d&amp;e.png, f.png 300w\">")
                            << QByteArrayList{"s.png", "a.png", "b,c.png", "d&e.png", "f.png"}
                            << QByteArrayList{"s.png", "a.png", "b,c.png", "d&e.png", "f.png"};
    // The <source> of a picture is dropped, and a srcset on a div is not read.
    QTest::newRow("srcset of a <source>, of another tag: the filter drops the one, the engine reads not the other")
        << QByteArray("<picture><source srcset=\"p.png\"><img src=\"q.png\"></picture><div srcset=\"r.png\"></div>")
        << QByteArrayList{"q.png"} << QByteArrayList{"q.png"};
    // Only an input whose type is image, in any case, loads its src.
    QTest::newRow("<input type=\"image\">, another input")
        << QByteArray("<input src=\"i.png\" TYPE=Image><input type=\"submit\" src=\"j.png\">")
        << QByteArrayList{"i.png"} << QByteArrayList{"i.png"};
    // Backgrounds count on body, table and cell but not on div. Only the body's is marked as a
    // background.
    QTest::newRow("background of a body, a table, a cell; not of a div")
        << QByteArray("<body background=\"f.png\"><table BACKGROUND='t.png'><tr><td background=c.png>x</td></tr>"
                      "</table><div background=\"d.png\"></div>")
        << QByteArrayList{"f.png", "t.png", "c.png"} << QByteArrayList{"fond f.png", "t.png", "c.png"};
    // Each url() of a style attribute counts: quoted or not, "URL" in capitals, references
    // decoded, and the CSS escape "\29 " read as ')'.
    QTest::newRow("url() of a style attribute, quoted or not, in any case, escaped")
        << QByteArray("<p style=\"background:url(x.png); list-style-image: URL( 'y&amp;z.png' )\">"
                      "<span style='cursor: url(\"a\\29 b.png\"), auto'>s</span></p>")
        << QByteArrayList{"x.png", "y&z.png", "a)b.png"} << QByteArrayList{"x.png", "y&z.png", "a)b.png"};
    // A data: url counts, but "url(#flou)" points inside the page and does not.
    QTest::newRow("url() of a style attribute, data: and the page's own place")
        << QByteArray("<p style=\"background:url(data:image/png;base64,iVBO); filter: url(#flou)\">p</p>")
        << QByteArrayList{"data:image/png;base64,iVBO"} << QByteArrayList{"data:image/png;base64,iVBO"};
    // A <style> element: both forms of @import give style sheets. Comments, the font's src,
    // strings and "#url(" give nothing.
    QTest::newRow("a <style> element: its url()s, its @import a style sheet, no font, comment or string")
        << QByteArray("<style>@import url(i.css); @import 'j.css';\np { background: url(\"s.png\") }\n"
                      "/* url(c.png) */ @font-face { font-family: x; src: url(f.woff) } div { content: \"url(n.png)\"; "
                      "background: #url(h.png) url(t.png) }</style>")
        << QByteArrayList{"i.css", "j.css", "s.png", "t.png"}
        << QByteArrayList{"feuille i.css", "feuille j.css", "s.png", "t.png"};
    // The url() forms that CSS cannot parse load nothing: an unquoted blank or quote, or text
    // after the string.
    QTest::newRow("url() that the engine does not read: a blank or a quote inside, text after its string")
        << QByteArray("<p style=\"background: url(a b.png); background: url(c'd.png); background: url('e.png' x)\">")
        << QByteArrayList{} << QByteArrayList{};
    // url() in ordinary text or in a title is not CSS.
    QTest::newRow("url() in the text, in a <title>: none")
        << QByteArray("<title>url(a.png)</title><p>url(b.png)</p>") << QByteArrayList{} << QByteArrayList{};
    // rel is matched as a blank-separated list in any case, and a type other than text/css rules a
    // sheet out.
    QTest::newRow("a style sheet a <link> names; not an icon, nor one of another type")
        << QByteArray("<link REL=\"alternate Stylesheet\" href=\"style.css\"><link rel=\"icon\" href=\"i.png\">"
                      "<link rel=stylesheet type=\"text/xsl\" href=\"x.xsl\"><link rel=stylesheet type=\"Text/CSS\" href=y.css>")
        << QByteArrayList{"style.css", "y.css"} << QByteArrayList{"feuille style.css", "feuille y.css"};
    // A style sheet from the network is dropped by the filter, so it is not listed.
    QTest::newRow("a <link> to the network: the filter drops it")
        << QByteArray("<link rel=\"stylesheet\" href=\"https://exemple.invalid/s.css\">") << QByteArrayList{}
        << QByteArrayList{};
    // The filter drops video and svg, so neither a poster nor an svg image is listed.
    QTest::newRow("a video's poster, an svg's image: the filter drops the video and the svg, an <image> without src "
                  "loads nothing")
        << QByteArray("<video poster=\"v.png\"></video><svg><image href=\"h.png\" xlink:href=\"x.png\"/></svg>")
        << QByteArrayList{} << QByteArrayList{};
}

// The pictures are collected from the same text in the same pass as the links.
void TestFiltre::imagesTexte()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArrayList, valeurs);
    QFETCH(QByteArrayList, adresses);
    QList<data::LienTexte> liens;
    QList<data::ImageTexte> images;
    // A link is appended to every source, and the next check expects it to be found. That shows no
    // row's markup swallows what follows it.
    data::LiensEtImagesTexte(source + "<a href=\"l.php?p=2\">x</a>", liens, images);
    QCOMPARE(liens.size(), 1);
    QByteArrayList lues, lus;
    for (const data::ImageTexte& i : images) {
        lues << i.valeur;
        // A sheet and a background are told apart by the prefix in the expected list.
        lus << (i.feuille ? "feuille " + i.adresse : i.fond ? "fond " + i.adresse : i.adresse);
    }
    QCOMPARE(lues, valeurs);
    QCOMPARE(lus, adresses);
}

// Each row pairs markup with the depth ProfondeurImbrication must report for it.
void TestFiltre::profondeur_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<int>("attendu");

    // Empty input and plain text both have depth 0.
    QTest::newRow("vide") << QByteArray() << 0;
    QTest::newRow("texte") << QByteArray("Au commencement") << 0;
    QTest::newRow("un div") << QByteArray("<div>a</div>") << 1;
    // Depth is the deepest open nesting, so two divs in sequence give 1 and two nested ones give
    // 2.
    QTest::newRow("deux imbriqués") << QByteArray("<div><div>a</div></div>") << 2;
    QTest::newRow("deux à la suite") << QByteArray("<div>a</div><div>b</div>") << 1;
    // Elements never closed still count: three nested b give 3.
    QTest::newRow("non fermés") << QByteArray("<b><b><b>x") << 3;
    // Void elements open nothing.
    QTest::newRow("éléments vides") << QByteArray("<br><img src=x><hr><meta charset=utf-8><input><link href=a>"
                                                 "<col><area><wbr><source>") << 0;
    QTest::newRow("vide dans un div") << QByteArray("<div><br><img src=\"x\"></div>") << 1;
    // In these rows an unclosed p adds nothing, and a new li, dt, dd, tr, td or option ends the
    // previous one, so only the list, table or select counts.
    QTest::newRow("p non fermés") << QByteArray("<p>a<p>b<p>c") << 0;
    QTest::newRow("p dans un div") << QByteArray("<div><p>a<p>b</div>") << 1;
    QTest::newRow("li non fermés") << QByteArray("<ul><li>a<li>b<li>c</ul>") << 1;
    QTest::newRow("dt dd non fermés") << QByteArray("<dl><dt>a<dd>b<dt>c<dd>d</dl>") << 1;
    QTest::newRow("table sans fins") << QByteArray("<table><tr><td>a<td>b<tr><th>c</table>") << 1;
    QTest::newRow("options") << QByteArray("<select><option>a<option>b</select>") << 1;
    // "</div>" closes the span and i inside it. The second div is then 1 deep, so the maximum
    // stays 3.
    QTest::newRow("fin qui ferme ce qu'elle contient") << QByteArray("<div><span><i>a</div><div>b</div>") << 3;
    // End tags with nothing open are ignored.
    QTest::newRow("fin sans ouverture") << QByteArray("</div></div><div>a</div>") << 1;
    // Tag names match in any case.
    QTest::newRow("majuscules") << QByteArray("<DIV><Div>a</dIV></div>") << 2;
    // Outside SVG "/>" does not close a div, so two of them nest 2 deep; verse markers behave the
    // same way.
    QTest::newRow("autofermé hors SVG") << QByteArray("<div/><div/>") << 2;
    QTest::newRow("marqueurs de versets") << QByteArray("<v/>Un <v/>Deux") << 2;
    // Inside SVG "/>" closes the element, so only svg counts.
    QTest::newRow("autofermé dans SVG") << QByteArray("<svg><path d=\"M0\"/><path/><rect/></svg>") << 1;
    // A div leaves SVG, and the two then nest as HTML.
    QTest::newRow("sortie du SVG") << QByteArray("<svg><div/><div/>") << 2;
    // Inside foreignObject the markup is HTML again: svg, foreignObject and two divs make 4.
    QTest::newRow("HTML dans foreignObject") << QByteArray("<svg><foreignObject><div/><div/></foreignObject></svg>")
                                             << 4;
    // Tags inside a comment do not count, and "--!>" ends a comment too.
    QTest::newRow("commentaire") << QByteArray("<!-- <div><div> --><div></div>") << 1;
    QTest::newRow("commentaire --!>") << QByteArray("<!-- a --!><div><div>") << 2;
    // html, head and body do not add to the depth in this row; the div gives 1.
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE html><html><head><title>t</title></head>"
                                           "<body><div>a</div></body></html>") << 1;
    // Script, style and textarea content is raw text, so tags inside it do not count.
    QTest::newRow("script") << QByteArray("<script>if (a<b) document.write('<div><div><div>');</script>") << 1;
    QTest::newRow("style") << QByteArray("<style>div > p { color: red } /* <div><div> */</style>") << 1;
    QTest::newRow("textarea") << QByteArray("<textarea><div><div></textarea>") << 1;
    // The raw-text end tag is found in any case and with a blank before its '>'.
    QTest::newRow("style en majuscules") << QByteArray("<div><STYLE>/* <div><div> */</Style ><div>") << 2;
    // A '>' inside a quoted attribute does not end the tag.
    QTest::newRow("chevron dans un attribut") << QByteArray("<div title='a>b'><div>") << 2;
    QTest::newRow("balise sur plusieurs lignes") << QByteArray("<div\nclass=\"a\"\n><span\n>x") << 2;
    // A second <a> closes the first, so links never nest.
    QTest::newRow("second lien ferme le premier") << QByteArray("<a name=\"x\"/><a name=\"y\"/><a href=\"z\">") << 1;
    // A heading inside a heading closes the first one.
    QTest::newRow("titre dans un titre") << QByteArray("<h1><h2>x</h2>") << 1;
    // The b reopened inside each later p is counted within the expected depth of 1.
    QTest::newRow("gras rouvert après le paragraphe") << QByteArray("<p><b>a</p><p>b</p><p>c</p>") << 1;
    // "</span>" with a div open inside it is ignored, so each repetition goes two levels deeper:
    // 4.
    QTest::newRow("span sous un div: fin ignorée") << QByteArray("<span><div></span><span><div></span>") << 4;
}

void TestFiltre::profondeur()
{
    QFETCH(QByteArray, html);
    QFETCH(int, attendu);
    QCOMPARE(data::ProfondeurImbrication(html), attendu);
}

// The second argument is a limit. Past it, counting stops at the limit plus one.
void TestFiltre::profondeurBornee()
{
    QByteArray profond;
    // 2 × ImbricationMax nested divs.
    for (int k = 0; k < 2 * data::ImbricationMax; ++k)
        profond += "<div>";
    // Without a limit the whole depth is counted.
    QCOMPARE(data::ProfondeurImbrication(profond), 2 * data::ImbricationMax);
    // With a limit of 100 the answer is 101, so it shows the limit was passed without giving the
    // true depth.
    QCOMPARE(data::ProfondeurImbrication(profond, 100), 101);
    QCOMPARE(data::ProfondeurImbrication(profond, data::ImbricationMax), data::ImbricationMax + 1);
    // Depth 2 under a limit of 1 gives 1 + 1 = 2.
    QCOMPARE(data::ProfondeurImbrication("<div><div></div></div>", 1), 2);
    // A depth that stays within the limit is given exactly.
    QCOMPARE(data::ProfondeurImbrication("<div></div>", 1), 1);
}

// Each row gives a source and what Filtrer and FiltrerVSlash must both make of it.
void TestFiltre::nettoyer_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("attendu");

    // A <base> tag is removed, in any case and with or without quotes.
    QTest::newRow("base") << QByteArray("<base href=\"http://host/x/\">texte") << QByteArray("texte");
    QTest::newRow("base en majuscules sans guillemets") << QByteArray("<BASE HREF=http://host/x/>texte")
                                                          << QByteArray("texte");
    // An iframe goes with its fallback text, also when it has no end or is cut off.
    QTest::newRow("iframe") << QByteArray("<iframe src=\"file:///etc/hostname\"></iframe>a") << QByteArray("a");
    QTest::newRow("iframe avec texte") << QByteArray("a<IFRAME SRC=file:///etc/hostname>repli</iframe >b")
                                       << QByteArray("ab");
    QTest::newRow("iframe sans fin") << QByteArray("a<iframe src=\"file:///etc/hostname\">b") << QByteArray("a");
    QTest::newRow("iframe coupée") << QByteArray("a<iframe src=\"file:///etc/hostname\"") << QByteArray("a");
    // A frameset goes with its frames, and noframes with its content.
    QTest::newRow("frameset") << QByteArray("<frameset><frame src=\"file:///etc/hostname\"></frameset>a")
                              << QByteArray("a");
    QTest::newRow("noframes") << QByteArray("<noframes><b>x</b></noframes>a") << QByteArray("a");
    // A meta refresh is removed whatever its case.
    QTest::newRow("rafraîchissement") << QByteArray("<meta http-equiv=\"refresh\" content=\"1;url=file:///etc/hostname\">a")
                                     << QByteArray("a");
    QTest::newRow("meta en casse mêlée") << QByteArray("<MeTa HTTP-EQUIV=refresh CONTENT=\"0;url=http://host/\">a")
                                        << QByteArray("a");
    // A meta charset is kept only when it declares UTF-8, in either form.
    QTest::newRow("meta charset utf-8 gardée") << QByteArray("<meta charset=\"utf-8\"/>a")
                                               << QByteArray("<meta charset=\"utf-8\"/>a");
    QTest::newRow("meta content-type utf-8 gardée")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">a")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">a");
    // Another charset, or a refresh beside UTF-8, removes the meta.
    QTest::newRow("meta autre charset") << QByteArray("<meta charset=\"utf-7\">a") << QByteArray("a");
    QTest::newRow("meta charset et rafraîchissement")
        << QByteArray("<meta charset=\"utf-8\" http-equiv=\"refresh\" content=\"0;url=x\">a") << QByteArray("a");
    // A script goes with its content. Its end is found in any case, and "</scripts>" inside a
    // string does not end it.
    QTest::newRow("script") << QByteArray("a<script>alert(1)</script>b") << QByteArray("ab");
    QTest::newRow("script en casse mêlée") << QByteArray("a<SCRIPT type=\"text/javascript\">x</ScRiPt >b")
                                          << QByteArray("ab");
    // A script with no end takes the rest of the source.
    QTest::newRow("script sans fin") << QByteArray("a<script>alert(1)") << QByteArray("a");
    QTest::newRow("script avec </script dans une chaîne") << QByteArray("a<script>x='</scripts>'</script>b")
                                                          << QByteArray("ab");
    // The engine reads "scr<script" as one tag name, so no script starts. The row expects the text
    // kept and the stray "</script>" dropped.
    QTest::newRow("scr<script>ipt") << QByteArray("<scr<script>ipt>alert(1)</script>")
                                    << QByteArray("<scr<script>ipt>alert(1)");
    // A script inside SVG is removed too.
    QTest::newRow("script dans svg") << QByteArray("<svg><script>alert(1)</script></svg>b") << QByteArray("b");
    // The math tags are dropped and their content kept.
    QTest::newRow("math") << QByteArray("<math><mi>x</mi></math>") << QByteArray("<mi>x</mi>");
    // object, applet and audio lose their tags and params and keep their fallback text.
    QTest::newRow("object: le repli reste") << QByteArray("<object data=\"file:///x\"><param name=a value=b>repli</object>")
                                            << QByteArray("repli");
    QTest::newRow("applet") << QByteArray("<applet code=x>repli</applet>") << QByteArray("repli");
    // An embed is dropped whole.
    QTest::newRow("embed") << QByteArray("a<embed src=\"x.swf\">b") << QByteArray("ab");
    QTest::newRow("audio: le repli reste") << QByteArray("<audio src=\"icy://host/x?page=JHN1\" autoplay>repli</audio>")
                                           << QByteArray("repli");
    // A video's tags, sources and tracks go; its fallback text stays.
    QTest::newRow("video et ses sources") << QByteArray("a<VIDEO poster=p.png><source src=\"rtsp://host/v\">"
                                                        "<track src=\"t.vtt\">repli</Video>b")
                                          << QByteArray("arepli" "b");
    QTest::newRow("video de fichier") << QByteArray("<video src=\"file:///home/secret.png\"></video>a") << QByteArray("a");
    // A lone source tag is dropped.
    QTest::newRow("source seule") << QByteArray("<source src=\"udp://host:5000\"/>a") << QByteArray("a");
    // noscript is unwrapped and its content kept.
    QTest::newRow("noscript: le repli reste") << QByteArray("<noscript><b>sans script</b></noscript>")
                                              << QByteArray("<b>sans script</b>");
    // The plaintext tag is dropped, and the markup after it stays markup.
    QTest::newRow("plaintext") << QByteArray("<plaintext><b>x</b>") << QByteArray("<b>x</b>");
    // Stray end tags of removed elements are dropped.
    QTest::newRow("fin d'une balise retirée") << QByteArray("</iframe></object><b>a</b>") << QByteArray("<b>a</b>");
    // on* attributes are removed whether quoted, unquoted or in capitals, and on any element.
    QTest::newRow("onclick") << QByteArray("<span onclick=\"alert(1)\" class=\"x\">a</span>")
                             << QByteArray("<span class=\"x\">a</span>");
    QTest::newRow("on* sans guillemets, majuscules") << QByteArray("<span ONMOUSEOVER=alert(1) class=x>a</span>")
                                                     << QByteArray("<span class=x>a</span>");
    QTest::newRow("onerror d'image") << QByteArray("<img src=x onerror=alert(1)>") << QByteArray("<img src=x>");
    QTest::newRow("on* à guillemets simples") << QByteArray("<p onload='x' >a") << QByteArray("<p >a");
    // Across line breaks the other attributes keep their place.
    QTest::newRow("balise sur plusieurs lignes") << QByteArray("<div\nonclick=\"x\"\nclass=\"y\">a</div>")
                                                 << QByteArray("<div\nclass=\"y\">a</div>");
    // A cut tag keeps what came before the handler and loses the handler.
    QTest::newRow("on* dans une balise coupée") << QByteArray("a<div class=y onclick=\"x") << QByteArray("a<div class=y");
    // A javascript: href is removed as an attribute, and the <a> stays.
    QTest::newRow("javascript:") << QByteArray("<a href=\"javascript:alert(1)\">a</a>") << QByteArray("<a>a</a>");
    // Leading blanks and mixed case still match.
    QTest::newRow("javascript: en casse mêlée, blancs") << QByteArray("<a href=\" JaVaScRiPt:alert(1)\">a</a>")
                                                       << QByteArray("<a>a</a>");
    // A tab written as a reference inside the scheme is decoded first, so the scheme still
    // matches.
    QTest::newRow("javascript: coupé d'une tabulation") << QByteArray("<a href=\"jav&#x09;ascript:alert(1)\">a</a>")
                                                        << QByteArray("<a>a</a>");
    // References that spell out the scheme are decoded before the check.
    QTest::newRow("javascript: en entités") << QByteArray("<a href=\"&#106;avascript&colon;alert(1)\">a</a>")
                                            << QByteArray("<a>a</a>");
    QTest::newRow("javascript: sans guillemets") << QByteArray("<a HREF=javascript:x>a</a>") << QByteArray("<a>a</a>");
    // vbscript: in src is removed too, and the other attributes stay.
    QTest::newRow("vbscript: dans src") << QByteArray("<img src=\"vbscript:x\" alt=\"i\">")
                                        << QByteArray("<img alt=\"i\">");
    // The check covers a form's action too.
    QTest::newRow("action de formulaire") << QByteArray("<form action=\"javascript:x\">a</form>")
                                          << QByteArray("<form>a</form>");
    // A module link is rewritten and its onclick removed in the same pass.
    QTest::newRow("lien de module et onclick") << QByteArray("<a href=\"r.php?v=LSG&r=JHN3.16\" onclick=\"x\">Jn</a>")
                                               << QByteArray("<a href=\"r*LSG*JHN3.16\">Jn</a>");
    // A style sheet from another host, a protocol-relative one or a file: one is dropped.
    QTest::newRow("feuille d'un hôte") << QByteArray("<link rel=\"stylesheet\" href=\"http://host/x.css\">a")
                                       << QByteArray("a");
    QTest::newRow("feuille sans schéma") << QByteArray("<link rel=stylesheet href=//host/x.css>a") << QByteArray("a");
    QTest::newRow("feuille en file:") << QByteArray("<LINK REL=\"stylesheet\" HREF=\"file:///etc/x.css\">a")
                                      << QByteArray("a");
    // So is a sheet at an absolute path.
    QTest::newRow("feuille au chemin absolu") << QByteArray("<link rel=\"stylesheet\" href=\"/etc/x.css\">a")
                                              << QByteArray("a");
    // A path whose ".." climbs above the page's folder is dropped, whether it is written plainly,
    // with references, with "%2e" or with backslashes.
    QTest::newRow("feuille au-dessus du dossier") << QByteArray("<link rel=\"stylesheet\" href=\"css/../../x.css\">a")
                                                  << QByteArray("a");
    QTest::newRow("feuille au-dessus du dossier, en entités")
        << QByteArray("<link rel=\"stylesheet\" href=\"css&sol;&period;&period;&bsol;&period;&period;/x.css\">a")
        << QByteArray("a");
    QTest::newRow("feuille au-dessus, en %2e") << QByteArray("<link rel=\"stylesheet\" href=\"%2e%2e/x.css\">a")
                                               << QByteArray("a");
    QTest::newRow("feuille au-dessus, contre-obliques") << QByteArray("<link rel=\"stylesheet\" href=\"..\\x.css\">a")
                                                        << QByteArray("a");
    // A sheet in the page's folder is kept.
    QTest::newRow("feuille du dossier gardée") << QByteArray("<link rel=\"stylesheet\" href=\"styles.css\">a")
                                               << QByteArray("<link rel=\"stylesheet\" href=\"styles.css\">a");
    // A ".." that stays inside the folder is kept.
    QTest::newRow("feuille d'un sous-dossier gardée")
        << QByteArray("<link rel='stylesheet' href='css/../feuilles/styles.css' />a")
        << QByteArray("<link rel='stylesheet' href='css/../feuilles/styles.css' />a");
    // A style element's CSS is kept as written.
    QTest::newRow("style gardé") << QByteArray("<style type=\"text/css\">\nh1 { font-size: 30px; }\n</style>a")
                                 << QByteArray("<style type=\"text/css\">\nh1 { font-size: 30px; }\n</style>a");
    // The raw text ends at the first "</style>", and its '<' is written "&lt;". The unterminated
    // iframe after it then takes the rest.
    QTest::newRow("balise cachée dans un style")
        << QByteArray("<style>/* <x title=\"</style><iframe src=file:///etc/hostname>\"> */</style>a")
        << QByteArray("<style>/* &lt;x title=\"</style>");
    // In a textarea the tag is text: its '<' is written "&lt;" and it stays.
    QTest::newRow("balise cachée dans un textarea") << QByteArray("<textarea><iframe src=x></textarea>a")
                                                    << QByteArray("<textarea>&lt;iframe src=x></textarea>a");
    // "--!>" ends a comment, as HTML reads it, so the iframe after it is a real tag and goes with
    // the rest.
    QTest::newRow("commentaire fermé par --!>") << QByteArray("<!-- --!><iframe src=\"file:///etc/hostname\">-->")
                                                << QByteArray("<!-- --!>");
    // "<!-->" is a complete empty comment.
    QTest::newRow("commentaire vide <!-->") << QByteArray("<!--><iframe src=x>") << QByteArray("<!-->");
    // An ordinary comment is kept whole, tags and all.
    QTest::newRow("commentaire gardé") << QByteArray("a<!-- <iframe> -->b") << QByteArray("a<!-- <iframe> -->b");
    // In HTML "<![CDATA[" opens a comment that ends at the first '>'.
    QTest::newRow("CDATA: commentaire jusqu'au premier >") << QByteArray("<![CDATA[x>]]><iframe src=y>")
                                                           << QByteArray("<![CDATA[x>]]>");
    // Unwrapping a reference link also removes the iframe inside it.
    QTest::newRow("lien de référence déballé, cadre dedans") << QByteArray("<a class=\"ref\" href=\"r.php?v=LSG&r=JHN3.16\">"
                                                                           "<iframe src=x></iframe>Jn</a>.")
                                                             << QByteArray("Jn.");
}

void TestFiltre::nettoyer()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, attendu);
    // With references switched off for the last row; nothing else differs.
    QCOMPARE(data::Filtrer(source, "111111101"), attendu);
    // FiltrerVSlash gives the same output, since no row holds a verse marker.
    QCOMPARE(data::FiltrerVSlash(source, "111111101"), attendu);
}

void TestFiltre::lienDeBaseVersLaPage()
{
    // A chapter that names a base of its own: once filtered, the verse
    // number links of the page resolve against the page itself, to the
    // program's own link form, not to the host.
    const QByteArray chapitre = "<base href=\"http://host/x/\"><v/><a href=\"n*35*1*2*8\"><span class=\"vn\">8</span></a> "
                                "Texte <a class=\"ref\" href=\"r.php?v=MAR&r=JHN3.16\">Jn 3.16</a>";
    // The chapter is filtered as the chapter reader filters it, with every flag on.
    const QByteArray filtre = data::FiltrerVSlash(chapitre, "111111111");
    QVERIFY(!filtre.contains("<base"));
    QVERIFY(!filtre.contains("host"));
    const QUrl page = QUrl::fromLocalFile("/Resources/12.html");
    // A relative target resolves next to the page file, so a page without a base opens the
    // program's own links.
    QCOMPARE(page.resolved(QUrl("n*35*1*2*8")), QUrl::fromLocalFile("/Resources/n*35*1*2*8"));
    // The verse link target is not changed.
    QVERIFY(filtre.contains("href=\"n*35*1*2*8\""));
    // The reference link is rewritten to internal form.
    QVERIFY(filtre.contains("href=\"r*MAR*JHN3.16\""));
}

// A head repeated many times, then an optional end tag repeated as often.
void TestFiltre::imbricationBornee_data()
{
    QTest::addColumn<QByteArray>("tete");
    QTest::addColumn<int>("repetitions");
    QTest::addColumn<QByteArray>("pied");

    // Repetitions far beyond ImbricationMax test both the depth cap and the running time.
    QTest::newRow("div imbriqués fermés") << QByteArray("<div>") << 100000 << QByteArray("</div>");
    QTest::newRow("div imbriqués ouverts") << QByteArray("<div class=\"x\">") << 100000 << QByteArray();
    QTest::newRow("b non fermés") << QByteArray("<b>") << 200000 << QByteArray();
    QTest::newRow("div autofermés") << QByteArray("<div/>") << 100000 << QByteArray();
    // Patterns whose depth grows without closing, as the profondeur rows show.
    QTest::newRow("span sous div") << QByteArray("<span><div></span>") << 50000 << QByteArray();
    QTest::newRow("gras rouvert sous p") << QByteArray("<p><b id=x>a</p>") << 50000 << QByteArray();
}

void TestFiltre::imbricationBornee()
{
    QFETCH(QByteArray, tete);
    QFETCH(int, repetitions);
    QFETCH(QByteArray, pied);
    // Thirty verses with numbers, italics and Strong's links go between the heads and the ends.
    QByteArray verset;
    for (int v = 1; v <= 30; ++v)
        verset += "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span> Verset " + QByteArray::number(v)
                  + " <i>mot</i> <a href=\"h.php?c=STR&f=H" + QByteArray::number(v) + "\">S</a>\n";
    QByteArray tetes, pieds;
    // Reserves the heads' size up front so the loop does not keep reallocating.
    tetes.reserve(tete.size() * repetitions);
    for (int k = 0; k < repetitions; ++k) {
        tetes += tete;
        pieds += pied;
    }
    // Linear in the text, a few hundredths of a second for a megabyte:
    // bench_lecture --imbrication times it.
    const QByteArray sortie = data::FiltrerVSlash(tetes + verset + pieds, "111111111");
    // However deep the input, the output nests no deeper than ImbricationMax.
    QVERIFY(data::ProfondeurImbrication(sortie) <= data::ImbricationMax);
    // Every verse's text survives the cut.
    for (int v = 1; v <= 30; ++v)
        QVERIFY(sortie.contains(" Verset " + QByteArray::number(v) + " "));
    // The tags within the limit stay, so the page keeps its structure.
    QVERIFY(sortie.count(tete.left(2)) >= data::ImbricationMax / 2);
}

void TestFiltre::texteReelInchange()
{
    // The sample modules' pages have nothing hostile: the filter changes
    // only their module links.
    const QString racine = QStringLiteral(FIXTURES_DIR "/modules");
    // Reads every .html file under the fixture folder, subfolders included.
    QDirIterator pages(racine, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    int lues = 0;
    // Each href value is reduced to the word href, so that rewritten link targets do not count as
    // changes.
    const QRegularExpression href(QStringLiteral("href=\"[^\"]*\""));
    while (pages.hasNext()) {
        QFile f(pages.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texte = f.readAll();
        const QString source = QString::fromUtf8(texte);
        const QString sortie = QString::fromUtf8(data::Filtrer(texte, "111111111"));
        // Apart from href values, the filtered page must equal the source.
        QCOMPARE(QString(sortie).replace(href, "href"), QString(source).replace(href, "href"));
        // The fixture pages nest less than 50 deep.
        QVERIFY(data::ProfondeurImbrication(texte) < 50);
        ++lues;
    }
    QVERIFY(lues >= 10);
}

void TestFiltre::echantillons()
{
    // Every page source of the sample modules the build made, every chapter
    // as the chapter reader gives it and every commentary book: the filter
    // changes only their module links, and none nests anywhere near the
    // limit.
    const QString bundle = QStringLiteral(BUNDLE_RES_DIR);
    // The sample modules exist only when the build made them.
    if (!QFile::exists(bundle + "/bibles/KJV.xml"))
        QSKIP("the build made no sample modules");
    QTemporaryDir dossier;
    // The folders are prepared in a temporary directory before any module is read.
    QVERIFY(PreparerDossiers(dossier.path()));
    const QRegularExpression href(QStringLiteral("href=\"[^\"]*\""));
    int textes = 0, plusProfond = 0;
    qint64 plusLourd = 0;
    // Checks one text and reports a failure with its origin, depth and weight.
    auto verifier = [&](const QByteArray& texte, const QString& quoi) {
        // An empty text passes without being counted.
        if (texte.isEmpty())
            return true;
        ++textes;
        const int profondeur = data::ProfondeurImbrication(texte);
        // The deepest and heaviest texts are kept for the summary.
        plusProfond = qMax(plusProfond, profondeur);
        // Far from the layout limit: a whole book of the Psalms'
        // commentary is among them.
        const qint64 poids = data::MesurerMiseEnPage(texte).Poids(false);
        plusLourd = qMax(plusLourd, poids);
        // The filtered text must match its source once each href value is reduced to the word
        // href.
        const QString sortie = QString::fromUtf8(data::Filtrer(texte, "111111111")).replace(href, "href");
        // Each text must also stay under a tenth of ImbricationMax and a quarter of MiseEnPageMax.
        if (sortie == QString::fromUtf8(texte).replace(href, "href") && profondeur < data::ImbricationMax / 10
            && poids < data::MiseEnPageMax / 4)
            return true;
        qWarning() << quoi << profondeur << poids;
        return false;
    };
    // The HTML pages sit in two folders relative to the bundle.
    for (const char* source : {"/../../modules", "/../../livres"}) {
        QDirIterator pages(bundle + source, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
        while (pages.hasNext()) {
            QFile f(pages.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(verifier(f.readAll(), f.fileName()));
        }
    }
    // Every chapter of every sample Bible, read through its container.
    for (const QFileInfo& f : QDir(bundle + "/bibles").entryInfoList({"*.xml"}, QDir::Files)) {
        data::Conteneur conteneur(f.absoluteFilePath());
        for (int livre = 1; livre <= data::NombreLivres; ++livre) {
            for (int chapitre = 1; chapitre <= data::NombreChapitres(livre); ++chapitre)
                QVERIFY(verifier(data::LireChapitreVersets(conteneur, livre, chapitre), f.fileName()));
        }
    }
    // Every book of every sample commentary, read whole.
    for (const QFileInfo& f : QDir(bundle + "/commentaires").entryInfoList({"*.xml"}, QDir::Files)) {
        for (int livre = 1; livre <= data::NombreLivres; ++livre)
            QVERIFY(verifier(data::LireLivreCommentaire(f.absoluteFilePath(), livre), f.fileName()));
    }
    // More than 5000 texts, so a missing sample set cannot pass unnoticed.
    QVERIFY(textes > 5000);
    qInfo("%d texts, the deepest nests %d deep, the heaviest weighs %lld to lay out", textes, plusProfond,
          plusLourd);
}

// Each row is a piece and what Equilibrer must turn it into.
void TestFiltre::equilibrer_data()
{
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<QByteArray>("attendu");

    // A well-formed piece is left as it is.
    QTest::newRow("bien formée") << QByteArray("<p>a <i>b</i> <a href=\"r*X\">c</a></p>")
                                 << QByteArray("<p>a <i>b</i> <a href=\"r*X\">c</a></p>");
    // Open elements are closed innermost first.
    QTest::newRow("gras non fermés, le dernier d'abord") << QByteArray("<b class=\"k1\"><i>a")
                                                         << QByteArray("<b class=\"k1\"><i>a</i></b>");
    // A verse ends its paragraph and opens the next one: what follows the
    // piece closes that p as before.
    QTest::newRow("paragraphe laissé ouvert") << QByteArray("a.</p>\n<p class=\"x\">")
                                             << QByteArray("a.</p>\n<p class=\"x\">");
    // A p is closed when it sits under another element.
    QTest::newRow("p fermé sous un div") << QByteArray("<div><p>a") << QByteArray("<div><p>a</p></div>");
    // Only the last p is closed, with the b around it; the first p stays open.
    QTest::newRow("p fermé sous du gras") << QByteArray("<p>x<b><p>a") << QByteArray("<p>x<b><p>a</p></b>");
    // End tags that close nothing are dropped.
    QTest::newRow("fins qui ne ferment rien") << QByteArray("</div>a</span></i></table></td>b")
                                              << QByteArray("ab");
    // "</p>" and "</br>" are kept as written.
    QTest::newRow("</p> et </br> gardés") << QByteArray("a</p>b</br>c") << QByteArray("a</p>b</br>c");
    // An end tag left over after its match is dropped.
    QTest::newRow("fin d'un élément de la pièce gardée") << QByteArray("<span>a</span></span>")
                                                         << QByteArray("<span>a</span>");
    // A tag cut off at the end is dropped.
    QTest::newRow("balise coupée") << QByteArray("a<span class=\"v") << QByteArray("a");
    // An end tag cut short is given its '>'.
    QTest::newRow("fin coupée") << QByteArray("<i>a</i") << QByteArray("<i>a</i>");
    // A bare "</" or a "</" with no '>' is dropped with what follows it.
    QTest::newRow("</ en fin") << QByteArray("a</") << QByteArray("a");
    QTest::newRow("</1 sans >") << QByteArray("a</1 b") << QByteArray("a");
    // An unterminated comment is dropped with what follows it.
    QTest::newRow("commentaire ouvert") << QByteArray("a<!-- b <div>") << QByteArray("a");
    // A complete comment is kept.
    QTest::newRow("commentaire au milieu gardé") << QByteArray("a<!-- b -->c") << QByteArray("a<!-- b -->c");
    // A '<' that starts no tag is text.
    QTest::newRow("chevrons de texte") << QByteArray("a < b <") << QByteArray("a < b <");
    // An unterminated textarea or style is closed after its raw text.
    QTest::newRow("textarea sans fin") << QByteArray("<textarea>x &lt;y") << QByteArray("<textarea>x &lt;y</textarea>");
    QTest::newRow("style sans fin") << QByteArray("<style>p { }") << QByteArray("<style>p { }</style>");
    // A closed style does not hide the b after it.
    QTest::newRow("style fermé") << QByteArray("<style>b { }</style><b>x")
                                 << QByteArray("<style>b { }</style><b>x</b>");
    // The textarea's end is matched in any case.
    QTest::newRow("textarea en majuscules") << QByteArray("<TextArea>&lt;b></TEXTAREA><b>x")
                                            << QByteArray("<TextArea>&lt;b></TEXTAREA><b>x</b>");
    // Unknown tag names are closed in lowercase.
    QTest::newRow("noms inconnus, en minuscules") << QByteArray("<Verset><x-y>a")
                                                  << QByteArray("<Verset><x-y>a</x-y></verset>");
    // Verse markers count as open elements and are closed with "</v>".
    QTest::newRow("marqueurs de versets") << QByteArray("<v/>a<v/>b") << QByteArray("<v/>a<v/>b</v></v>");
    // html and body are never closed, while the div inside them is.
    QTest::newRow("html et body jamais fermés") << QByteArray("<html><body><div>a")
                                                << QByteArray("<html><body><div>a</div>");
    // The b is closed after the second p, as it is still open there.
    QTest::newRow("gras rouvert après le paragraphe") << QByteArray("<p><b>a</p><p>b")
                                                      << QByteArray("<p><b>a</p><p>b</p></b>");
    // What the div's end tag leaves open is closed at the end of the piece.
    QTest::newRow("gras rouvert après le div") << QByteArray("<div><span><i>a</div>b")
                                               << QByteArray("<div><span><i>a</div>b</i>");
    // Table parts are closed in reverse order.
    QTest::newRow("table") << QByteArray("<table><tr><td>a") << QByteArray("<table><tr><td>a</td></tr></table>");
    // Each li is closed as though it were nested.
    QTest::newRow("liste") << QByteArray("<ul><li>a<li>b") << QByteArray("<ul><li>a<li>b</li></li></ul>");
    // Void elements need no closing.
    QTest::newRow("vides") << QByteArray("<br><img src=\"x\"><hr>a") << QByteArray("<br><img src=\"x\"><hr>a");
}

void TestFiltre::equilibrer()
{
    QFETCH(QByteArray, piece);
    QFETCH(QByteArray, attendu);
    // The piece is balanced once.
    const QByteArray sortie = data::Equilibrer(piece);
    QCOMPARE(sortie, attendu);
    // What the piece leaves open stays within it: a block after it nests
    // no deeper than it would alone.
    QCOMPARE(data::ProfondeurImbrication(sortie + "<div>x</div>") ,
             qMax(data::ProfondeurImbrication(sortie), 1));
    // Balancing a second time changes nothing.
    QCOMPARE(data::Equilibrer(sortie), sortie);
}

void TestFiltre::equilibrerVide()
{
    // A null piece gives a null result.
    QVERIFY(data::Equilibrer(QByteArray()).isNull());
    // An empty piece gives an empty result that is not null.
    QCOMPARE(data::Equilibrer(QByteArray("")), QByteArray(""));
    QVERIFY(!data::Equilibrer(QByteArray("")).isNull());
}

// Repeated heads, with or without ends, test Equilibrer's depth cap.
void TestFiltre::equilibrerBorne_data()
{
    QTest::addColumn<QByteArray>("tete");
    QTest::addColumn<int>("repetitions");
    QTest::addColumn<QByteArray>("pied");

    QTest::newRow("div fermés") << QByteArray("<div>") << 100000 << QByteArray("</div>");
    QTest::newRow("div ouverts") << QByteArray("<div class=\"x\">") << 100000 << QByteArray();
    QTest::newRow("b non fermés") << QByteArray("<b>") << 100000 << QByteArray();
    QTest::newRow("span sous div") << QByteArray("<span><div></span>") << 50000 << QByteArray();
    QTest::newRow("gras rouvert sous p") << QByteArray("<p><b id=x>a</p>") << 50000 << QByteArray();
}

void TestFiltre::equilibrerBorne()
{
    // A piece nests at most ImbricationPieceMax deep, the tags beyond
    // dropped with their end tags, its text kept; and it closes all it
    // leaves open, whatever it held.
    QFETCH(QByteArray, tete);
    QFETCH(int, repetitions);
    QFETCH(QByteArray, pied);
    QByteArray tetes, pieds;
    for (int k = 0; k < repetitions; ++k) {
        tetes += tete;
        pieds += pied;
    }
    // A known phrase between the heads and the ends, checked for afterwards.
    const QByteArray piece = tetes + "<i>Au commencement</i> " + pieds;
    const QByteArray sortie = data::Equilibrer(piece);
    // The text survives however many tags are dropped.
    QVERIFY(sortie.contains("Au commencement"));
    // The nesting stays within ImbricationPieceMax, with one level of slack.
    QVERIFY(data::ProfondeurImbrication(sortie) <= data::ImbricationPieceMax + 1);
    // At least half the cap's worth of the head tags remain.
    QVERIFY(sortie.count(tete.left(2)) >= data::ImbricationPieceMax / 2);
    // Two pieces one after the other nest no deeper than one.
    QCOMPARE(data::ProfondeurImbrication(sortie + sortie), data::ProfondeurImbrication(sortie));
}

void TestFiltre::equilibrerEchantillons()
{
    // The pieces that real pages set one after the other, each verse of
    // every sample Bible and each verse's entry of every sample
    // commentary, filtered as the pages filter them: balancing leaves them
    // as they are.
    const QString bundle = QStringLiteral(BUNDLE_RES_DIR);
    // The sample modules exist only when the build made them.
    if (!QFile::exists(bundle + "/bibles/KJV.xml"))
        QSKIP("the build made no sample modules");
    QTemporaryDir dossier;
    // The folders are prepared in a temporary directory before any module is read.
    QVERIFY(PreparerDossiers(dossier.path()));
    int pieces = 0;
    // Counts each piece and reports one that balancing changes.
    auto verifier = [&](const QByteArray& piece, const QString& quoi) {
        ++pieces;
        // A piece passes only when Equilibrer leaves it byte for byte as it is.
        if (data::Equilibrer(piece) == piece)
            return true;
        qWarning() << quoi << piece.left(200) << data::Equilibrer(piece).right(200);
        return false;
    };
    for (const QFileInfo& f : QDir(bundle + "/bibles").entryInfoList({"*.xml"}, QDir::Files)) {
        data::Conteneur conteneur(f.absoluteFilePath());
        for (int livre = 1; livre <= data::NombreLivres; ++livre) {
            for (int chapitre = 1; chapitre <= data::NombreChapitres(livre); ++chapitre) {
                QByteArray texte;
                QVector<qint64> debuts;
                // Returns the number of verses and fills debuts with their offsets. Verse v runs
                // from debuts[v] to debuts[v + 1].
                const int n = data::LireVersets(f.absoluteFilePath(), livre, chapitre, texte, debuts);
                for (int v = 0; v < n; ++v) {
                    const QByteArray verset = texte.mid(int(debuts[v]), int(debuts[v + 1] - debuts[v]));
                    // Each verse is filtered as a chapter page filters it, markers removed.
                    QVERIFY(verifier(data::FiltrerVSlash(verset, "111111111"),
                                     QString("%1 %2.%3.%4").arg(f.fileName()).arg(livre).arg(chapitre).arg(v + 1)));
                }
            }
        }
    }
    for (const QFileInfo& f : QDir(bundle + "/commentaires").entryInfoList({"*.xml"}, QDir::Files)) {
        // The entry tables are reused for every chapter of the commentary.
        data::TableEntrees debuts, fins;
        for (int livre = 1; livre <= data::NombreLivres; ++livre) {
            for (int chapitre = 1; chapitre <= data::NombreChapitres(livre); ++chapitre) {
                QByteArray texte;
                // Returns the highest entry number. debuts and fins then give each entry's byte
                // range.
                const long plusHaut = data::LireCommentaires(f.absoluteFilePath(), livre, chapitre, texte, debuts, fins);
                // The loop stops at NombreEntreesMax even if the returned count is higher.
                for (long v = 0; v < qMin<long>(plusHaut, data::NombreEntreesMax); ++v) {
                    // Entries with no start, or whose end is not after their start, are skipped.
                    if (debuts[size_t(v)] < 0 || fins[size_t(v)] <= debuts[size_t(v)])
                        continue;
                    const QByteArray entree =
                        texte.mid(int(debuts[size_t(v)]), int(qMin<qint64>(fins[size_t(v)], texte.size()) - debuts[size_t(v)]));
                    // Commentary entries go through Filtrer, which keeps their verse markers.
                    QVERIFY(verifier(data::Filtrer(entree, "111111111"),
                                     QString("%1 %2.%3.%4").arg(f.fileName()).arg(livre).arg(chapitre).arg(v + 1)));
                }
            }
        }
    }
    // More than 100 000 pieces, so a missing sample set cannot pass unnoticed.
    QVERIFY(pieces > 100000);
    // Reports how many pieces were checked.
    qInfo("%d pieces", pieces);
}

namespace {

// n spans, each with one character of text and a trailing blank, all in one run.
QByteArray Spans(int n)
{
    return QByteArray("<span>m</span> ").repeated(n);
}

// `n` spans in paragraphs of `parParagraphe`.
QByteArray Paragraphes(int n, int parParagraphe)
{
    // n / parParagraphe paragraphs, so a remainder is dropped. For example, Paragraphes(100000,
    // 100) gives 1000 paragraphs of 100 spans.
    return ("<p>" + Spans(parParagraphe) + "</p>\n").repeated(n / parParagraphe);
}

} // namespace

void TestFiltre::miseEnPage_data()
{
    // What a text weighs to lay out: its elements, and those side by side
    // in one paragraph counted again by their number over ParagrapheDouble.
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<qint64>("elements");
    QTest::addColumn<qint64>("poids");
    QTest::addColumn<bool>("style");
    // The weights below are the element count plus the sum, over each run of k side-by-side
    // elements, of k × k divided by this value.
    const qint64 d = data::ParagrapheDouble;
    // Text with no tags weighs nothing.
    QTest::newRow("texte seul") << QByteArray("Au commencement Dieu cr\xc3\xa9" "a.") << qint64(0) << qint64(0) << false;
    // d spans in one run weigh d + d×d/d = 2d.
    QTest::newRow("un paragraphe") << Spans(int(d)) << d << 2 * d << false;
    // d/100 paragraphs of 100 spans: the row's d + 4 elements mean four p tags, and each run adds
    // 100×100/d.
    QTest::newRow("paragraphes de 100") << Paragraphes(int(d), 100) << d + 4 << d + 4 + 4 * 100 * 100 / d << false;
    // Each br or div ends the run. Each run holds one span, so the total added is d×1/d = 1.
    QTest::newRow("coupés par des br") << QByteArray("<span>m</span><br>").repeated(int(d)) << 2 * d << 2 * d + 1
                                       << false;
    QTest::newRow("coupés par des div") << QByteArray("<span>m</span><div>x</div>").repeated(int(d)) << 2 * d
                                        << 2 * d + 1 << false;
    // A closing block ends the paragraph too: what follows stands apart.
    QTest::newRow("après un bloc fermé") << "<div>" + Spans(200) + "</div>" + Spans(200) << qint64(401)
                                         << 401 + 2 * 200 * 200 / d << false;
    // textarea and script content is not counted: just the two elements.
    QTest::newRow("texte brut") << "<textarea>" + Spans(1000) + "</textarea><script>" + Spans(1000) + "</script>"
                                << qint64(2) << qint64(2) << false;
    // Inside SVG a <span> leaves it, and stands in the page's paragraph.
    QTest::newRow("sortie de SVG") << "<svg><style>" + Spans(int(d) - 1) << d + 1 << d + 1 + d << false;
    // A hidden attribute may change the display, so the style flag is set.
    QTest::newRow("br caché") << QByteArray("<span>m</span><br hidden>").repeated(10) << qint64(20) << qint64(20)
                              << true;
    QTest::newRow("bloc caché") << QByteArray("<p HIDDEN>m</p>") << qint64(1) << qint64(1) << true;
    // A style sheet that makes p inline sets the flag.
    QTest::newRow("style qui met en ligne") << "<style>p { display: inline }</style>" + Paragraphes(10, 1)
                                            << qint64(21) << qint64(21) << true;
    // One that keeps p a block leaves it clear.
    QTest::newRow("style en blocs") << "<style>p { display: block }</style>" + Paragraphes(10, 1) << qint64(21)
                                    << qint64(21) << false;
    // display in a style attribute sets the flag, whether written plainly or with a reference.
    QTest::newRow("attribut") << QByteArray("<div style=\"color: red; display:inline-block\">m</div>") << qint64(1)
                              << qint64(1) << true;
    QTest::newRow("attribut codé") << QByteArray("<div style=\"display&#58;inline\">m</div>") << qint64(1)
                                   << qint64(1) << true;
    // A style inside SVG counts too.
    QTest::newRow("style de SVG") << QByteArray("<svg><style>br { display: none }</style></svg>") << qint64(2)
                                  << qint64(2) << true;
}

void TestFiltre::miseEnPage()
{
    QFETCH(QByteArray, html);
    QFETCH(qint64, elements);
    QFETCH(qint64, poids);
    QFETCH(bool, style);
    // The layout is measured once and each part checked.
    const data::MiseEnPage m = data::MesurerMiseEnPage(html);
    QCOMPARE(m.elements, elements);
    QCOMPARE(m.poids, poids);
    // Whether a style may change how elements display.
    QCOMPARE(m.styleAffichage, style);
    // Without that style the weight is the one measured.
    QCOMPARE(m.Poids(false), poids);
    // A style that may undo the paragraphs puts all of them in one.
    QCOMPARE(m.Poids(true), qMax(poids, data::PoidsUnParagraphe(elements)));

    // A style sheet linked, and a base, are told to the caller.
    const data::MiseEnPage liee =
        data::MesurerMiseEnPage("<base href=\"x/\"><link rel=\"Stylesheet\" href=\"feuille.css\"><link rel=\"icon\" "
                                "href=\"i.png\">" + html);
    QCOMPARE(liee.feuilles, QList<QByteArray>{"feuille.css"});
    QVERIFY(liee.base);
    // The base and the two links add three elements, and only the style sheet is listed.
    QCOMPARE(liee.elements, elements + 3);
}

// Each row is CSS and whether StyleChangeAffichage must report that it may change display.
void TestFiltre::styleAffichage_data()
{
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<bool>("change");
    QTest::newRow("vide") << QByteArray() << false;
    QTest::newRow("couleurs") << QByteArray("body { font-size: 18px; } h1 { color: #C00; }") << false;
    // block and list-item keep paragraphs apart, so they do not count.
    QTest::newRow("blocs") << QByteArray("span { display: block } li { display:list-item!important }") << false;
    // inline, inline-block, none and table-cell do count, in any case.
    QTest::newRow("en ligne") << QByteArray("div { display: inline }") << true;
    QTest::newRow("majuscules") << QByteArray("DIV { DISPLAY : INLINE-BLOCK }") << true;
    QTest::newRow("caché") << QByteArray("br { display: none }") << true;
    QTest::newRow("cellules") << QByteArray("p { display: table-cell }") << true;
    // Comments inside the declaration are skipped before display is matched.
    QTest::newRow("commentaire") << QByteArray("p { display/* x */:/**/contents }") << true;
    // A display that sits only inside a comment does not count.
    QTest::newRow("commentaire seul") << QByteArray("/* display: inline */ p { color: red }") << false;
    // The CSS escape "\61 " stands for 'a', so this is display.
    QTest::newRow("échappement") << QByteArray("p { disp\\61 y: inline }") << true;
    // An imported sheet is not read, so it is counted as changing the display.
    QTest::newRow("import") << QByteArray("@import url(autre.css);") << true;
    // The word inside a string value is not a property.
    QTest::newRow("mot dans une valeur") << QByteArray("p:after { content: 'display' }") << false;
}

void TestFiltre::styleAffichage()
{
    QFETCH(QByteArray, css);
    QFETCH(bool, change);
    QCOMPARE(data::StyleChangeAffichage(css), change);
}

void TestFiltre::texteTropLourd_data()
{
    // A module's or a note's text too heavy to lay out gives way to one
    // French sentence; the same elements in paragraphs, or as many as a
    // whole book of a commentary holds, go through.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("refuse");
    // All the spans in one run are refused.
    QTest::newRow("100 000 span") << Spans(100000) << true;
    QTest::newRow("200 000 span") << Spans(200000) << true;
    // The same spans in paragraphs of 100 pass.
    QTest::newRow("100 000 span en paragraphes de 100") << Paragraphes(100000, 100) << false;
    // 400 000 separate paragraphs pass, while 600 000 are refused.
    QTest::newRow("400 000 paragraphes") << QByteArray("<p>m</p>").repeated(400000) << false;
    QTest::newRow("600 000 paragraphes") << QByteArray("<p>m</p>").repeated(600000) << true;
    // An inline style joins the paragraphs, so the text is refused.
    QTest::newRow("mis en ligne par son style")
        << "<style>p { display: inline }</style>" + QByteArray("<p>m</p>").repeated(100000) << true;
    // Module text cannot show the style sheets it links.
    QTest::newRow("feuille liée") << "<link rel=\"stylesheet\" href=\"f.css\">" + QByteArray("<p>m</p>").repeated(100000)
                                  << true;
    // Without the style sheet link, the same paragraphs pass.
    QTest::newRow("les mêmes sans feuille") << QByteArray("<p>m</p>").repeated(100000) << false;
}

void TestFiltre::texteTropLourd()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, refuse);
    // A refused text is replaced by this sentence in a paragraph.
    const QByteArray phrase = QByteArray("<p>") + data::TexteTropLourd + "</p>";
    // Both filters refuse the same texts.
    for (const QByteArray& sortie : {data::Filtrer(source, "111111111"), data::FiltrerVSlash(source, "111111111")}) {
        if (refuse)
            QCOMPARE(sortie, phrase);
        else
            QCOMPARE(sortie.size(), source.size());
    }
    // Pins the exact sentence shown in place of a text that is too heavy.
    QCOMPARE(QString::fromUtf8(data::TexteTropLourd),
             QString::fromUtf8("Ce texte n'est pas affiché : ses éléments sont trop nombreux pour que le programme les "
                               "mette en page."));
}

// Runs the slots without creating an application object, so no test here may need one. The moc
// output is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestFiltre)
#include "tst_filtre.moc"
