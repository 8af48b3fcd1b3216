/*
 * Checks the index helpers of outils against fixed expectations. EncoderVerset and base64 turn a
 * book, chapter and verse into a short code, and ListeMots pulls the words of a chapter's HTML as
 * "word=code" items. RegrouperReferences merges those items by word, and EstChapitreIndexe reads a
 * book and chapter from a file path. Each _data slot fills a table that the slot of the same name
 * runs row by row through QFETCH. The index tests build the same chapters twice, once through
 * ConstructeurIndex via IndexRapide and once through IndexDeReference, and require identical
 * bytes, on hand-made rows and on every indexable fixture file.
 */
#include "modules/ecrivain.h"
#include "modules/index.h"
#include "modules/index_reference.h"

#include <QBuffer>
#include <QDirIterator>
#include <QtTest>

namespace {

// Builds an index with ConstructeurIndex and returns only its bytes. origine filler bytes are
// written first so the index starts at that offset, and they are cut off again before returning.
// nombres must have room for four values, which index.Ecrire fills.
QByteArray IndexRapide(const QList<QPair<QByteArray, QPair<int, int>>>& chapitres, qint64 origine,
                       qint64 nombres[4])
{
    outils::ConstructeurIndex index;
    // Each pair carries a chapter's HTML with its book and chapter numbers, passed on in that
    // order.
    for (const auto& c : chapitres)
        index.AjouterChapitre(c.first, c.second.first, c.second.second);
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    outils::EcrivainConteneur e(tampon);
    // int(origine) narrows to QByteArray's int size; the tests here pass 0, 10 and 1000.
    e.Ecrire(QByteArray(int(origine), 'x'));
    index.Ecrire(e, nombres[0], nombres[1], nombres[2], nombres[3]);
    e.Terminer();
    // mid drops the filler, so the result lines up byte for byte with IndexDeReference given the
    // same origine.
    return tampon.data().mid(int(origine));
}

using Chapitres = QList<QPair<QByteArray, QPair<int, int>>>;

} // namespace

class TestIndex : public QObject
{
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("chapitre");
        QTest::addColumn<int>("verset");
        QTest::addColumn<QString>("code");
        // The verse is the code's last character: verse 0 gives '+' and verse 1 gives '/', digits
        // 0 and 1 of the alphabet checked in alphabet().
        QTest::newRow("Genesis 1:1") << 1 << 1 << 1 << "+E2/";
        QTest::newRow("Genesis 1 before verse 1") << 1 << 1 << 0 << "+E2+";
        QTest::newRow("Revelation 22:21") << 74 << 22 << 21 << "GVMJ";
        // Chapter 119 and verse 176 both exceed 63, the largest value one character of the
        // 64-letter alphabet holds, yet the code stays four characters.
        QTest::newRow("Psalm 119:176") << 19 << 119 << 176 << "2rSk";
    }

    void codes()
    {
        QFETCH(int, livre);
        QFETCH(int, chapitre);
        QFETCH(int, verset);
        QFETCH(QString, code);
        QCOMPARE(outils::EncoderVerset(livre, chapitre, verset), code);
    }

    void alphabet()
    {
        QString tout;
        // d runs over all 64 digits. The alphabet is in ASCII order ('+' < '/' < digits < capitals
        // < small letters), so comparing codes as strings compares their digits.
        for (int d = 0; d < 64; ++d)
            tout += outils::base64(d);
        QCOMPARE(tout, QStringLiteral("+/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // Values outside 0..63, above or below, both give the zero digit '+'.
        QCOMPARE(outils::base64(64), QStringLiteral("+"));
        QCOMPARE(outils::base64(-1), QStringLiteral("+"));
        // Codes sort in verse order.
        QVERIFY(outils::EncoderVerset(1, 2, 1) < outils::EncoderVerset(1, 10, 1));
        // Book 1, chapter 150, verse 176 still sorts below book 2, chapter 1, verse 0, so the book
        // part outweighs any chapter or verse.
        QVERIFY(outils::EncoderVerset(1, 150, 176) < outils::EncoderVerset(2, 1, 0));
    }

    void mots_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QStringList>("items");
        // Each item is the lower-cased word, '=', then its verse's code; ListeMots is called with
        // 1 and 1, as in the Genesis rows of codes_data.
        QTest::newRow("verse text") << QByteArray("<v/><span class=\"vn\">1</span> Au commencement</p>")
                                    << QStringList{"au=+E2/", "commencement=+E2/"};
        // Duplicates are kept: the same word twice gives two items.
        QTest::newRow("case folded") << QByteArray("<v/>Dieu dieu") << QStringList{"dieu=+E2/", "dieu=+E2/"};
        QTest::newRow("entities") << QByteArray("<v/>a&nbsp;b &amp; caf&eacute; x")
                                  << QStringList{"a=+E2/", "b=+E2/", QString::fromUtf8("café=+E2/"), "x=+E2/"};
        QTest::newRow("apostrophe") << QByteArray("<v/>l'homme") << QStringList{"l=+E2/", "homme=+E2/"};
        // Text before any <v/> still counts, with the verse-0 code "+E2+".
        QTest::newRow("before the first verse") << QByteArray("Avant <v/>apres") << QStringList{"avant=+E2+", "apres=+E2/"};
        // Heading text is left out, but text after the heading counts, even before a <p>.
        QTest::newRow("title then text before p") << QByteArray("<v/><h2>Titre</h2> suite<p>texte")
                                                  << QStringList{"suite=+E2/", "texte=+E2/"};
        // A note span drops everything up to its own closing span, nested tags included.
        QTest::newRow("note span") << QByteArray("<v/>a<span class=\"note\">non <b>plus</b></span> b") << QStringList{"a=+E2/", "b=+E2/"};
        QTest::newRow("nested span in note") << QByteArray("<v/><span class=\"note\">x<span class=\"nn\">y</span>z</span>w")
                                             << QStringList{"w=+E2/"};
        QTest::newRow("other span counts") << QByteArray("<v/><span class=\"x\">a</span> b") << QStringList{"a=+E2/", "b=+E2/"};
        QTest::newRow("intro element") << QByteArray("<v/><intro>non</intro>oui") << QStringList{"oui=+E2/"};
        QTest::newRow("intro span") << QByteArray("<v/><span class=\"intro\">non</span>oui") << QStringList{"oui=+E2/"};
        // Elements named sr or box, and spans of those classes, are skipped like notes.
        QTest::newRow("sr and box") << QByteArray("<v/><sr>Ps 1</sr>a<box>non</box>b<span class=\"sr\">c</span><span class=\"box\">d</span>e")
                                    << QStringList{"a=+E2/", "b=+E2/", "e=+E2/"};
        QTest::newRow("paragraphs") << QByteArray("<v/><p class=\"note\">n</p>a<p class=\"sr\">s</p><p class=\"box\">b</p><p class=\"indent\">c")
                                    << QStringList{"a=+E2/", "c=+E2/"};
        // A plain <p> inside a note paragraph ends the note, so "v" counts.
        QTest::newRow("p inside a note paragraph") << QByteArray("<v/><p class=\"note\">n<p>v</p>") << QStringList{"v=+E2/"};
        // The cn and vn number spans are skipped; the second <v/> puts "deux" in verse 2, code
        // "+E20".
        QTest::newRow("verse numbers") << QByteArray("<v/><span class=\"cn\">2</span> <span class=\"vn\">1</span> Un <v/><span class=\"vn\">2</span> deux")
                                       << QStringList{"un=+E2/", "deux=+E20"};
        QTest::newRow("tag with attributes not counted") << QByteArray("<v/><h2 id=\"t\">titre</h2>") << QStringList{"titre=+E2/"};
        // The combining acute after "cre" is dropped while the precomposed é stays, giving "creé".
        QTest::newRow("combining mark dropped") << QByteArray("<v/>cre\xCC\x81\xC3\xA9") << QStringList{QString::fromUtf8("creé=+E2/")};
        // Hebrew points are dropped and only the two letters remain.
        QTest::newRow("hebrew points") << QByteArray("<v/>\xD7\x91\xD6\xBC\xD6\xB0\xD7\xA8") << QStringList{QString::fromUtf8("\xD7\x91\xD7\xA8=+E2/")};
        QTest::newRow("mark alone") << QByteArray("<v/>\xCC\x81 a") << QStringList{"a=+E2/"};
        QTest::newRow("link text counts") << QByteArray("<v/><a class=\"glossaire\" href=\"h.php?c=STR&f=H430\">Dieu</a>")
                                          << QStringList{"dieu=+E2/"};
        QTest::newRow("last word without closing tag") << QByteArray("<v/>fin") << QStringList{"fin=+E2/"};
        // A '<' with no closing '>' swallows the rest, so "b" and "c" never appear.
        QTest::newRow("unclosed tag eats the rest") << QByteArray("<v/>a <span class=\"x\" b c") << QStringList{"a=+E2/"};
        // The explicit size 6 keeps "b" in the array; the scan still stops at the NUL.
        QTest::newRow("nothing after a NUL") << QByteArray("<v/>a\0b", 6) << QStringList{"a=+E2/"};
        // The no-break spaces the French Bibles set before ; : ! ? and »
        // and after « part words.
        QTest::newRow("no-break spaces")
            << QByteArray("<v/>lumi\xC3\xA8re\xE2\x80\xAF; \xC2\xAB\xE2\x80\xAF" "Dieu\xC2\xA0!")
            << QStringList{QString::fromUtf8("lumière=+E2/"), "dieu=+E2/"};
        // The typographic apostrophe parts words like the plain one.
        QTest::newRow("typographic apostrophe") << QByteArray("<v/>l\xE2\x80\x99homme") << QStringList{"l=+E2/", "homme=+E2/"};
    }

    void mots()
    {
        QFETCH(QByteArray, html);
        QFETCH(QStringList, items);
        // The expected items come straight from the table, including their codes.
        QCOMPARE(outils::ListeMots(html, 1, 1), items);
    }

    // A tag that the page lays out inline, with nothing of its own between
    // the letters around it, leaves them one word; anything else parts
    // them, a note call or a Strong number glued to a word included.
    void motsCoupes_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QStringList>("mots");
        const auto u = [](const char* s) { return QString::fromUtf8(s); };

        // The Martin's Genèse 42.10 and 43.7.
        QTest::newRow("italics") << QByteArray("<v/><span class=\"vn\">10</span> Et ils lui <i>r\xC3\xA9pon</i>dirent : Non")
                                 << QStringList{"et", "ils", "lui", u("répondirent"), "non"};
        // Only the tag goes: "ré", "pon" and "dirent" stay one word.
        QTest::newRow("bold") << QByteArray("<v/>r\xC3\xA9<b>pon</b>dirent") << QStringList{u("répondirent")};
        QTest::newRow("plain span") << QByteArray("<v/>r\xC3\xA9<span>pon</span>dirent") << QStringList{u("répondirent")};
        QTest::newRow("span of another class") << QByteArray("<v/>r\xC3\xA9<span class=\"x\">pon</span>dirent")
                                               << QStringList{u("répondirent")};
        QTest::newRow("em, u, font, strong")
            << QByteArray("<v/><em>a</em>b <u>c</u>d <font color=\"red\">e</font>f <strong>g</strong>h")
            << QStringList{"ab", "cd", "ef", "gh"};
        // Tag names match whatever their case.
        QTest::newRow("upper-case tags") << QByteArray("<v/>r\xC3\xA9<I>pon</I>dirent") << QStringList{u("répondirent")};
        // The King James's "agains</a>t"; the Reina-Valera's enclitic set
        // as an added word.
        QTest::newRow("Strong link")
            << QByteArray("<v/><a class=\"glossaire\" href=\"h.php?c=STR&f=G4314\">agains</a>t the")
            << QStringList{"against", "the"};
        QTest::newRow("tags in a row")
            << QByteArray("<v/><a class=\"glossaire\" href=\"h.php?c=STR&f=H7592\">pregunt\xC3\xA1ndo</a><i>le</i>")
            << QStringList{u("preguntándole")};
        // Several inline pieces join: a, b, c and d give "abcd".
        QTest::newRow("three pieces") << QByteArray("<v/>a<i>b</i>c<b>d</b>") << QStringList{"abcd"};
        QTest::newRow("inline tag then a blank") << QByteArray("<v/><i>mot</i> suite") << QStringList{"mot", "suite"};
        QTest::newRow("inline tag then a no-break space")
            << QByteArray("<v/><i>Dieu</i>\xC2\xA0!\xE2\x80\xAF" "a") << QStringList{"dieu", "a"};
        // A combining mark alone in a tag is dropped without cutting, so "cre" and "a" join as
        // "crea".
        QTest::newRow("combining mark after the tag") << QByteArray("<v/>cre<i>\xCC\x81</i>a") << QStringList{"crea"};

        // The Darby's note calls, glued to its words.
        QTest::newRow("note call") << QByteArray("<v/>vide<span class=\"nn\">a</span><span class=\"note\">le vide</span>, et")
                                   << QStringList{"vide", "et"};
        QTest::newRow("note call after a Strong link")
            << QByteArray("<v/><a class=\"glossaire\" href=\"h.php?c=STR&f=H6389\">P\xC3\xA9leg</a><span class=\"nn\">a</span>"
                          "<span class=\"note\">n</span> et")
            << QStringList{u("péleg"), "et"};
        // Class NN in single quotes, or nn among other classes, is not skipped as a call: its
        // letter stays a word of its own, and the span still parts the words around it.
        QTest::newRow("note call quoted otherwise") << QByteArray("<v/>mot<span class='NN'>a</span> suite")
                                                    << QStringList{"mot", "a", "suite"};
        QTest::newRow("note call quoted otherwise, the word after glued")
            << QByteArray("<v/>mot<span class='NN'>a</span>suite mot<span id=\"x\" class=\"y nn\">b</span>suite")
            << QStringList{"mot", "a", "suite", "mot", "b", "suite"};
        // The links that the Strong tool writes for the numbers typed
        // after a word.
        QTest::newRow("Strong number after a word")
            << QByteArray("<v/>commencement<a class=\"glossaire\" href=\"h.php?c=STR&f=H7225\">07225</a> Dieu")
            << QStringList{"commencement", "07225", "dieu"};
        // A number and a word stay apart across an inline tag, while digits on both sides join:
        // "1" and "2" give "12".
        QTest::newRow("word after a number") << QByteArray("<v/>12<i>mot</i>") << QStringList{"12", "mot"};
        QTest::newRow("number cut") << QByteArray("<v/>1<i>2</i>") << QStringList{"12"};
        QTest::newRow("verse number") << QByteArray("<v/>fin<span class=\"vn\">2</span>Dieu") << QStringList{"fin", "dieu"};
        // The skipped vn span does not leave "Dieu" out; only the number goes.
        QTest::newRow("closing span of a number") << QByteArray("<v/><span class=\"vn\">2</span>Dieu") << QStringList{"dieu"};
        // Closing the x span returns to the note context that the plain <p> had left, so "c" is
        // dropped and only "ab" remains.
        QTest::newRow("closing span back to a note")
            << QByteArray("<v/><p class=\"note\">n<p>a<span class=\"x\">b</span>c") << QStringList{"ab"};
        // The first </span> ends the intro whatever span it closes, so "c" counts and, the last
        // </span> being inline, joins "d" as "cd".
        QTest::newRow("closing span of an introduction")
            << QByteArray("<v/><span class=\"intro\">a<span>b</span>c</span>d") << QStringList{"cd"};

        // Blocks and breaks.
        QTest::newRow("superscript") << QByteArray("<v/>mot<sup>a</sup>suite") << QStringList{"mot", "a", "suite"};
        QTest::newRow("line break") << QByteArray("<v/>fin<br/>d\xC3\xA9" "but") << QStringList{"fin", u("début")};
        QTest::newRow("paragraph") << QByteArray("<v/>fin</p><p>d\xC3\xA9" "but") << QStringList{"fin", u("début")};
        QTest::newRow("heading") << QByteArray("<v/>fin<h3>titre</h3>d\xC3\xA9" "but") << QStringList{"fin", u("début")};
        QTest::newRow("image") << QByteArray("<v/>a<img src=\"x.png\"/>b") << QStringList{"a", "b"};
        QTest::newRow("division") << QByteArray("<v/>a<div>b</div>c") << QStringList{"a", "b", "c"};
        QTest::newRow("quotation") << QByteArray("<v/>a<q>b</q>c") << QStringList{"a", "b", "c"};
        QTest::newRow("comment") << QByteArray("<v/>a<!-- x -->b") << QStringList{"a", "b"};
        // A closing inline tag followed by a block tag still parts.
        QTest::newRow("inline then block") << QByteArray("<v/>a</i><br/>b") << QStringList{"a", "b"};
        // A tag never closed ends the text, so "suite" is lost.
        QTest::newRow("tag never closed") << QByteArray("<v/>mot<i suite") << QStringList{"mot"};
        QTest::newRow("entity") << QByteArray("<v/>a<i>&eacute;</i>b") << QStringList{u("aéb")};
        // An entity for a blank parts words even inside an inline tag.
        QTest::newRow("entity that parts words") << QByteArray("<v/>a<i>&nbsp;</i>b") << QStringList{"a", "b"};
    }

    void motsCoupes()
    {
        QFETCH(QByteArray, html);
        QFETCH(QStringList, mots);
        QStringList items = outils::ListeMots(html, 1, 1);
        for (QString& item : items)
            item.chop(5);  // "=+E2/"
        QCOMPARE(items, mots);
    }

    // A character reference is read as the page shows it: one whose
    // character is a letter or a mark belongs to its word ("&Eacute;glise"
    // is "église"), one that stands for a blank or a sign parts words, a '&'
    // that begins none is the text's own and runs over nothing.
    void references_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QStringList>("items");
        const auto u = [](const char* s) { return QString::fromUtf8(s); };

        // The typographic apostrophe parts "l" from its word, and "Éternel" lowers to "éternel".
        QTest::newRow("named") << QByteArray("<v/>l\xE2\x80\x99&Eacute;ternel &Eacute;glise")
                               << QStringList{"l=+E2/", u("éternel=+E2/"), u("église=+E2/")};
        QTest::newRow("numeric") << QByteArray("<v/>&#201;lim&#xE9;lec s&#X00e9;jour")
                                 << QStringList{u("élimélec=+E2/"), u("séjour=+E2/")};
        // The old name eacute is read even without its ';', whether a letter or a blank follows.
        QTest::newRow("old name, a letter after") << QByteArray("<v/>Bethl&eacutehem")
                                                  << QStringList{u("bethléhem=+E2/")};
        QTest::newRow("old name, a blank after") << QByteArray("<v/>priv&eacute de")
                                                 << QStringList{u("privé=+E2/"), "de=+E2/"};
        QTest::newRow("ligature") << QByteArray("<v/>c&oelig;ur") << QStringList{u("cœur=+E2/")};
        // One reference can give two letters: "fj" joins "ord" as "fjord".
        QTest::newRow("two characters") << QByteArray("<v/>&fjlig;ord") << QStringList{"fjord=+E2/"};
        // U+0301 and &acute; are both marks and vanish, leaving "ete".
        QTest::newRow("a mark") << QByteArray("<v/>e&#x301;t&acute;e") << QStringList{"ete=+E2/"};
        QTest::newRow("blanks and signs")
            << QByteArray("<v/>a&nbsp;b&rsquo;c&amp;d&hellip;e&#x1D504;f&NewLine;g")
            << QStringList{"a=+E2/", "b=+E2/", "c=+E2/", "d=+E2/", "e=+E2/", "f=+E2/", "g=+E2/"};
        // An unknown name, here in capitals, is text: its '&' parts words and its letters become
        // the word "eacute".
        QTest::newRow("a name the page does not know") << QByteArray("<v/>a&EACUTE;b")
                                                       << QStringList{"a=+E2/", "eacute=+E2/", "b=+E2/"};
        // Unlike eacute, rsquo needs its ';'; without it, its letters stay as the word "rsquo".
        QTest::newRow("a new name without its ';'") << QByteArray("<v/>l&rsquo foo")
                                                    << QStringList{"l=+E2/", "rsquo=+E2/", "foo=+E2/"};
        // "&T d" begins no reference, so "at" and "t" are words, and the ';' after x is only a
        // sign.
        QTest::newRow("a '&' of the text") << QByteArray("<v/>AT&T dit<v/>x;")
                                           << QStringList{"at=+E2/", "t=+E2/", "dit=+E2/", "x=+E20"};
        // A reference inside a tag's attributes produces nothing.
        QTest::newRow("inside a tag") << QByteArray("<v/><a href=\"x&eacute;y\">mot</a>") << QStringList{"mot=+E2/"};
        QTest::newRow("outside verse text")
            << QByteArray("<v/><h3>&Eacute;glise</h3><span class=\"note\">&eacute;</span>a") << QStringList{"a=+E2/"};
        // A capital that lowers to two units: the references are read all
        // the same.
        QTest::newRow("lower-cased longer") << QByteArray("<v/>\xC4\xB0 caf&eacute; &Eacute;glise&nbsp;x")
                                            << QStringList{"i=+E2/", u("café=+E2/"), u("église=+E2/"), "x=+E2/"};
    }

    void references()
    {
        QFETCH(QByteArray, html);
        QFETCH(QStringList, items);
        QCOMPARE(outils::ListeMots(html, 1, 1), items);
    }

    // A verse marker parts a word whatever stands around it.
    void motsCoupesParUnVerset()
    {
        // The inner <v/> moves "b" to verse 2, code "+E20", even inside <i>.
        QCOMPARE(outils::ListeMots("<v/>a<i><v/>b</i>", 1, 1), (QStringList{"a=+E2/", "b=+E20"}));
    }

    void regroupement()
    {
        QStringList mots, codes;
        // The two "ab" items merge, with their codes concatenated in input order. Words keep the
        // order they come in, so "ab1" stays before "ab".
        outils::RegrouperReferences({"ab1=+E2/", "ab=+E2/", "ab=+E20", "b=GVMJ"}, mots, codes);
        QCOMPARE(mots, (QStringList{"ab1", "ab", "b"}));
        QCOMPARE(codes, (QStringList{"+E2/", "+E2/+E20", "GVMJ"}));
    }

    void chapitresIndexes_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("chapitre");
        QTest::newRow("chapter") << "/m/GEN/001.html" << 1 << 1;
        QTest::newRow("sub-folder") << "/m/x/REV/022.html" << 74 << 22;
        // Chapter 000 reads as chapter 0, which is not indexed.
        QTest::newRow("introduction") << "/m/GEN/000.html" << 1 << 0;
        QTest::newRow("front page") << "/m/index.html" << 0 << 0;
        // A path without a book folder gives neither book nor chapter.
        QTest::newRow("glossary") << "/m/glossaire/Jour.html" << 0 << 0;
        // An unknown book code still yields its chapter, but the path is not indexed.
        QTest::newRow("unknown book") << "/m/XYZ/001.html" << 0 << 1;
        // Only the leading digits of the file name count: "1ab" is chapter 1.
        QTest::newRow("leading digits") << "/m/PSA/1ab.html" << 19 << 1;
        // Only .html names are taken; .htm gives nothing.
        QTest::newRow("htm") << "/m/GEN/001.htm" << 0 << 0;
    }

    void chapitresIndexes()
    {
        QFETCH(QString, chemin);
        QFETCH(int, livre);
        QFETCH(int, chapitre);
        // The -1 starts show whether EstChapitreIndexe wrote the outputs. They are checked only
        // when some value is expected, so rows such as index.html leave them unchecked.
        int l = -1, c = -1;
        const bool indexe = outils::EstChapitreIndexe(chemin, l, c);
        // A path counts as indexed only when both book and chapter are above 0.
        QCOMPARE(indexe, livre > 0 && chapitre > 0);
        if (indexe || livre > 0 || chapitre > 0) {
            QCOMPARE(l, livre);
            QCOMPARE(c, chapitre);
        }
    }

    void memeIndexQueLesItems_data()
    {
        QTest::addColumn<Chapitres>("chapitres");
        // Words that share a prefix and differ by digits or further letters check that the builder
        // orders them as the reference does.
        QTest::newRow("digits sort below the end of a word")
            << Chapitres{{"<v/>ab ab2c ab1 abc a b", {1, 1}}, {"<v/>ab <v/>ab1", {1, 2}}};
        // The builder must still match the reference when book 2 comes before book 1.
        QTest::newRow("files out of book order") << Chapitres{{"<v/>x y", {2, 1}}, {"<v/>y x <v/>x", {1, 1}}};
        // Chapter 1:1 arrives in two files, and both files' words must be kept.
        QTest::newRow("one chapter in two files keeps both")
            << Chapitres{{"<v/>mot mot", {1, 1}}, {"<v/>mot", {1, 1}}};
        QTest::newRow("accents and scripts")
            << Chapitres{{QByteArray("<v/>Élie élie ÉLIE œuvre ἀρχῇ λόγος בְּרֵאשִׁית Ζεύς zèle 3 33"), {40, 3}}};
        QString beaucoup = "<v/>";
        // The first loop adds every letter that is its own lower case among the 1100 code points
        // from U+0100, each followed by x; the second adds all 1100 code points followed by y.
        for (int u = 0x100; u < 0x100 + 1100; ++u)
            if (QChar(u).isLetter() && QChar(u).toLower() == QChar(u))
                beaucoup += QChar(u) + QString("x ");
        for (int u = 0x100; u < 0x100 + 1100; ++u)
            beaucoup += QChar(u) + QString("y ");
        // Lower-cased words have fewer than 800 possible first letters, so the
        // cap of 1023 blocks is never reached; hundreds of blocks are.
        QTest::newRow("hundreds of first letters") << Chapitres{{beaucoup.toUtf8(), {1, 1}}};
        // 300 verses in chapter 999 of book 74 push both verse and chapter past 255.
        QTest::newRow("chapter and verse numbers above 255")
            << Chapitres{{QByteArray("<v/>a ").repeated(300) + "b", {74, 999}}};
    }

    void memeIndexQueLesItems()
    {
        QFETCH(Chapitres, chapitres);
        qint64 nombres[4];
        // origine 1000 places the index after 1000 filler bytes.
        const QByteArray rapide = IndexRapide(chapitres, 1000, nombres);
        QCOMPARE(rapide, IndexDeReference(chapitres, 1000));
        // nombres[0] is the origine, nombres[2] lies nombres[1] beyond it, and nombres[1] plus
        // nombres[3] spans the whole output. With a first length of 300, nombres[2] is 1300 and
        // nombres[3] is the size minus 300.
        QCOMPARE(nombres[0], qint64(1000));
        QCOMPARE(nombres[2], nombres[0] + nombres[1]);
        QCOMPARE(nombres[1] + nombres[3], qint64(rapide.size()));
        QVERIFY(rapide.endsWith("</index>\n"));
    }

    void memeIndexSurLesFixtures()
    {
        Chapitres chapitres;
        // FIXTURES_DIR is pasted in as a string literal, and every file under its modules folder
        // and subfolders is tried.
        QDirIterator it(QStringLiteral(FIXTURES_DIR "/modules"), QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            int livre = 0, chapitre = 0;
            QFile f(chemin);
            // Files that EstChapitreIndexe rejects or that fail to open are skipped.
            if (outils::EstChapitreIndexe(chemin, livre, chapitre) && f.open(QIODevice::ReadOnly))
                chapitres.append({f.readAll(), {livre, chapitre}});
        }
        // Requiring at least four chapters keeps an empty or misplaced fixture folder from making
        // the comparison trivial.
        QVERIFY(chapitres.size() >= 4);
        qint64 nombres[4];
        QCOMPARE(IndexRapide(chapitres, 0, nombres), IndexDeReference(chapitres, 0));
    }

    void aucunMot()
    {
        // The numbers start at 1 so the check below shows the builder set all four to zero.
        qint64 nombres[4] = {1, 1, 1, 1};
        // With no <v/>, only a heading and a verse-number span, no word survives, so no index
        // bytes follow the filler.
        const QByteArray index = IndexRapide({{"<h2>Titre</h2><span class=\"vn\">1</span>", {1, 1}}}, 10, nombres);
        QVERIFY(index.isEmpty());
        QCOMPARE(nombres[0] + nombres[1] + nombres[2] + nombres[3], qint64(0));
    }
};

// Runs the tests without a GUI application object; the .moc include supplies the meta-object code
// that Q_OBJECT needs for a class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestIndex)
#include "tst_index.moc"
