// The prefix search's scan of one chapter's module HTML.

#include "search/recherche.h"

#include <QtTest>

// Feeds chapter HTML to ReferencesChapitre as GEN chapter 1, where each <v/> opens the next verse,
// so a hit in the n-th verse reads GEN1.n. Each row lists the verses holding a word that begins
// with the prefix before '*', each verse once and in order.
class TestJoker : public QObject
{
    Q_OBJECT
private slots:
    // Rows pair a prefix, the chapter text as UTF-8 bytes, and the expected references.
    void chapitre_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QStringList>("refs");

        const QByteArray v = "<v/>";
        // The prefix must start a word and is matched without regard to case but with accents, so
        // 'allumer', which holds 'lum' inside, is no hit.
        QTest::newRow("formes du préfixe")
            << "lum*" << v + "la lumi\xC3\xA8re" + v + "Lumi\xC3\xA8res" + v + "lumineux" + v + "allumer"
            << QStringList{"GEN1.1", "GEN1.2", "GEN1.3"};
        // A typed 'e' does not match 'é'.
        QTest::newRow("accents comptent") << "eter*" << v + "l'\xC3\xA9ternel" << QStringList();
        QTest::newRow("casse du préfixe") << "LUM*" << v + "lumi\xC3\xA8re" << QStringList{"GEN1.1"};
        // Two hits in one verse give one reference.
        QTest::newRow("deux fois dans un verset") << "lum*" << v + "lumi\xC3\xA8re et lumi\xC3\xA8re" + v + "non" + v
                                                         + "lumineux"
                                                  << QStringList{"GEN1.1", "GEN1.3"};
        // Text before the first <v/> belongs to no verse and is skipped.
        QTest::newRow("avant le premier verset") << "lum*" << QByteArray("lumi\xC3\xA8re<v/>rien") << QStringList();
        QTest::newRow("sans verset") << "lum*" << QByteArray("lumi\xC3\xA8re") << QStringList();
        // Headings are skipped, including one opened with h2 and closed with h3. So are
        // introductions, boxes, cross-references and note paragraphs. A paragraph of another class
        // is read.
        QTest::newRow("titre") << "lum*" << v + "<h2>Lumi\xC3\xA8re</h3>" << QStringList();
        QTest::newRow("après le titre") << "lum*" << v + "<h2>x</h2>lumi\xC3\xA8re" << QStringList{"GEN1.1"};
        QTest::newRow("introduction") << "lum*" << v + "<intro>lumi\xC3\xA8re</intro>" << QStringList();
        QTest::newRow("encadré") << "lum*" << v + "<box>lumi\xC3\xA8re</box>" << QStringList();
        QTest::newRow("renvois") << "lum*" << v + "<sr>lumi\xC3\xA8re</sr>" << QStringList();
        QTest::newRow("paragraphe de note") << "lum*" << v + "<p class=\"note\">lumi\xC3\xA8re</p>" << QStringList();
        QTest::newRow("autre paragraphe") << "lum*" << v + "<p class=\"indent\">lumi\xC3\xA8re</p>"
                                          << QStringList{"GEN1.1"};
        // Inside a note, a bare <span> is counted so its </span> does not end the note. An inner
        // span with a class is not counted, so its </span> ends the note early.
        QTest::newRow("note") << "lum*" << v + "<span class=\"note\">lumi\xC3\xA8re</span>" << QStringList();
        QTest::newRow("note imbriquée")
            << "lum*" << v + "<span class=\"note\">a <span>b</span> lumi\xC3\xA8re</span> fin" << QStringList();
        QTest::newRow("fin de note sur une autre span")
            << "lum*" << v + "<span class=\"note\">a <span class=\"x\">b</span> lumi\xC3\xA8re</span>"
            << QStringList{"GEN1.1"};
        // Verse numbers in span vn are not words.
        QTest::newRow("numéro de verset") << "1*" << v + "<span class=\"vn\">1</span> Au" << QStringList();
        // Unlike the block elements, spans of class sr or intro are read.
        QTest::newRow("renvoi en span") << "lum*" << v + "<span class=\"sr\">lumi\xC3\xA8re</span>"
                                        << QStringList{"GEN1.1"};
        QTest::newRow("introduction en span") << "lum*" << v + "<span class=\"intro\">lumi\xC3\xA8re</span>"
                                              << QStringList{"GEN1.1"};
        // Curly apostrophes and guillemets part words, so 'homme' starts a word of its own.
        QTest::newRow("apostrophe typographique") << "hom*" << v + "l\xE2\x80\x99homme" << QStringList{"GEN1.1"};
        QTest::newRow("guillemet") << "hom*" << v + "\xC2\xABhomme\xC2\xBB" << QStringList{"GEN1.1"};
        // The French Bibles' no-break spaces, before ; : ! ? and » and after
        // «, part words as blanks do.
        QTest::newRow("espace insécable") << "hom*" << v + "l\xC2\xA0homme" << QStringList{"GEN1.1"};
        // Narrow no-break spaces around ':', '!' and the guillemets part words too.
        QTest::newRow("espace fine insécable après le guillemet")
            << "dieu*" << v + "dit\xE2\x80\xAF: \xC2\xAB\xE2\x80\xAF" "Dieu\xE2\x80\xAF!\xE2\x80\xAF\xC2\xBB"
            << QStringList{"GEN1.1"};
        QTest::newRow("espace fine insécable avant le signe")
            << "lumi\xC3\xA8re*" << v + "la lumi\xC3\xA8re\xE2\x80\xAF; et" << QStringList{"GEN1.1"};
        // A narrow no-break space cut off after its first two bytes at the end of the text still
        // leaves 'a' a whole word.
        QTest::newRow("espace fine insécable coupée") << "a*" << v + "a\xE2\x80" << QStringList{"GEN1.1"};
        // The other blanks of HTML part words as the space does, as the
        // page shows them: a word at the head of a line of the source, or
        // after a number and a line feed.
        QTest::newRow("saut de ligne") << "hom*" << v + "fin\nhomme" << QStringList{"GEN1.1"};
        // Tab, carriage return, form feed and CRLF each part words, one hit per verse.
        QTest::newRow("tabulation, retour chariot, saut de page")
            << "hom*" << v + "a\thommes" + v + "b\rhomme" + v + "c\fhomme" + v + "d\r\nhomme"
            << QStringList{"GEN1.1", "GEN1.2", "GEN1.3", "GEN1.4"};
        QTest::newRow("saut de ligne entre le numéro et les mots")
            << "au*" << v + "<span class=\"vn\">1</span>\nAu commencement" << QStringList{"GEN1.1"};
        // The name of an entity is no word: '&nbsp;' gives no hit for 'nbs'.
        QTest::newRow("entité") << "nbs*" << v + "a&nbsp;b" << QStringList();
        // A reference whose character is a letter is part of its word; a
        // '&' that begins none is the text's own, and runs over nothing.
        QTest::newRow("référence en tête du mot")
            << "\xC3\xA9tern*" << v + "l\xE2\x80\x99&Eacute;ternel" << QStringList{"GEN1.1"};
        // The letter from '&Eacute;' starts the word, so 'ternel' is no word start.
        QTest::newRow("lettres après la référence") << "tern*" << v + "l\xE2\x80\x99&Eacute;ternel" << QStringList();
        // Decimal and hexadecimal references are read as their letters, so the accented prefix
        // matches.
        QTest::newRow("références numériques")
            << "\xC3\xA9lim\xC3\xA9*" << v + "&#201;lim&#xE9;lec" << QStringList{"GEN1.1"};
        // A legacy named reference without its ';' is still read as its letter.
        QTest::newRow("ancien nom sans point-virgule")
            << "bethl\xC3\xA9*" << v + "Bethl&eacutehem" << QStringList{"GEN1.1"};
        QTest::newRow("apostrophe écrite") << "\xC3\xA9tern*" << v + "l&rsquo;&Eacute;ternel" << QStringList{"GEN1.1"};
        QTest::newRow("référence coupée par une balise")
            << "\xC3\xA9tern*" << v + "<i>&Eacute;</i>ternel" << QStringList{"GEN1.1"};
        // In 'AT&T dit;' the '&' starts no reference, so 'dit' stays a word of its own.
        QTest::newRow("esperluette seule") << "dit*" << v + "AT&T dit; x" << QStringList{"GEN1.1"};
        // A word longer than 80 bytes is still matched by its prefix.
        QTest::newRow("mot de 80 octets") << "lum*" << v + "lumi" + QByteArray(76, 'x') << QStringList{"GEN1.1"};
        // A heading never closed hides the rest of the chapter.
        QTest::newRow("balise jamais fermée") << "lum*" << v + "<h2>lumi\xC3\xA8re" << QStringList();
        // A prefix made only of '*' matches nothing rather than every word.
        QTest::newRow("deux astérisques") << "**" << v + "* ** a*b" << QStringList();
        // A word that inline tags cut is read whole; a note call, a Strong
        // number or a block glued to a word is no part of it.
        QTest::newRow("mot coupé par une balise")
            << "r\xC3\xA9pond*" << v + "Ils lui <i>r\xC3\xA9pon</i>dirent" << QStringList{"GEN1.1"};
        // Inline tags such as <i>, <a> or a bare <span> inside a word leave it one word.
        QTest::newRow("mot coupé par un lien Strong")
            << "against*" << v + "<a class=\"glossaire\" href=\"h.php?c=STR&f=G4314\">agains</a>t" << QStringList{"GEN1.1"};
        QTest::newRow("mot coupé par une span") << "dieu*" << v + "Di<span>e</span>u" << QStringList{"GEN1.1"};
        // A note call, a Strong number link or <sup> ends the word, so the letters after them are
        // not joined to it.
        QTest::newRow("appel de note collé")
            << "videa*" << v + "vide<span class=\"nn\">a</span><span class=\"note\">n</span>" << QStringList();
        QTest::newRow("appel de note écrit autrement, le mot après collé")
            << "asuite*" << v + "mot<span class='nn'>a</span>suite" << QStringList();
        QTest::newRow("numéro Strong collé")
            << "commencement0*" << v + "commencement<a class=\"glossaire\" href=\"h.php?c=STR&f=H7225\">07225</a>"
            << QStringList();
        QTest::newRow("exposant") << "dieu*" << v + "Di<sup>e</sup>u" << QStringList();
        // A line feed after a closing tag still parts the words on each side.
        QTest::newRow("saut de ligne après la balise")
            << "lum*" << v + "<a href=\"x\">fin</a>\n<a href=\"y\">lumi\xC3\xA8re</a>" << QStringList{"GEN1.1"};
        QTest::newRow("espace insécable après la balise")
            << "dieu*" << v + "<i>a</i>\xC2\xA0" "Dieu" << QStringList{"GEN1.1"};
        // Text just after a cross-reference span starts a new word. A bare span inside the
        // reference is counted, so its </span> does not end the reference.
        QTest::newRow("fin de renvoi en span") << "abcd*" << v + "<span class=\"sr\">ab</span>cd" << QStringList();
        QTest::newRow("après la fin d'un renvoi en span")
            << "cd*" << v + "<span class=\"sr\">a<span>b</span>c</span>d" << QStringList{"GEN1.1"};
        QTest::newRow("span dans un renvoi en span")
            << "ab*" << v + "<span class=\"sr\">a<span>b</span>c</span>d" << QStringList{"GEN1.1"};
    }

    // A prefix typed after an elided article: the article, one apostrophe,
    // then a word that begins with the prefix, as the page shows them glued;
    // not every verse that holds the article.
    void elision_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QStringList>("refs");

        const QByteArray v = "<v/>";
        // Verses 1 to 5 are hits: a capital L, an ASCII apostrophe, a left single quotation mark,
        // the &rsquo; reference, and the word in <i> right after the apostrophe. The others are
        // not hits: the word without the article before it, a space, a doubled apostrophe, 'la', a
        // note call between, or the apostrophe ending one verse with the word in the next.
        const QByteArray versets = v + "L\xE2\x80\x99homme vint" + v + "l'homicide" + v + "l\xE2\x80\x98hommage"
            + v + "l&rsquo;homme" + v + "l\xE2\x80\x99<i>homme</i>" + v + "tout homme, l\xE2\x80\x99" "ami" + v
            + "l homme" + v + "l\xE2\x80\x99\xE2\x80\x99homme" + v + "la homme" + v
            + "l\xE2\x80\x99<span class=\"nn\">a</span>homme" + v + "fin l\xE2\x80\x99" + v + "homme";
        QTest::newRow("l'hom*") << "l'hom*" << versets
                                << QStringList{"GEN1.1", "GEN1.2", "GEN1.3", "GEN1.4", "GEN1.5"};
        QTest::newRow("d'hom*") << "d'hom*" << v + "d\xE2\x80\x99hommes" + v + "l\xE2\x80\x99homme"
                                << QStringList{"GEN1.1"};
        // With nothing after the apostrophe, any word glued to the article matches, but 'la' and a
        // lone 'l' do not.
        QTest::newRow("l'* : tout mot après l'article")
            << "l'*" << v + "l\xE2\x80\x99" "ami" + v + "la fin" + v + "le l" << QStringList{"GEN1.1"};
        // The article may follow other words. 'Que ils' lacks the apostrophe, and 'qu’elle' fails
        // on the 'i'.
        QTest::newRow("qu'i* entre d'autres mots")
            << "qu'i*" << v + "Que ils" + v + "et qu\xE2\x80\x99ils" + v + "qu\xE2\x80\x99" "elle"
            << QStringList{"GEN1.2"};
        QTest::newRow("une fois par verset")
            << "l'hom*" << v + "l\xE2\x80\x99homme et l\xE2\x80\x99homme" + v + "l\xE2\x80\x99hommage"
            << QStringList{"GEN1.1", "GEN1.2"};
        // What stands between the two parts is read as every reader of
        // verse text reads it: an element passed over that holds nothing
        // leaves them glued, as the page shows them, a note call parts them.
        QTest::newRow("note vide entre les deux")
            << "l'hom*" << v + "l\xE2\x80\x99<span class=\"note\"></span>homme" + v + "l\xE2\x80\x99<h3></h3>homme"
                   + v + "l\xE2\x80\x99<span class=\"note\">a</span>homme"
            << QStringList{"GEN1.1", "GEN1.2"};
        // Case is ignored on both parts.
        QTest::newRow("en capitales") << "l'hom*" << v + "L\xE2\x80\x99HOMME" << QStringList{"GEN1.1"};
        // The English possessive of the King James.
        QTest::newRow("lord's*") << "lord's*" << v + "the LORD\xE2\x80\x99S house" + v + "the Lord said"
                                 << QStringList{"GEN1.1"};
    }
    // Passes the prefix as typed, apostrophe included, to the same chapter scan.
    void elision()
    {
        QFETCH(QString, mot);
        QFETCH(QByteArray, texte);
        QFETCH(QStringList, refs);
        QStringList obtenu;
        find::ReferencesChapitre(mot, texte, "GEN", 1, obtenu);
        QCOMPARE(obtenu, refs);
    }
    // Runs each row of chapitre_data through the chapter scan for GEN 1 and compares the
    // references in order.
    void chapitre()
    {
        QFETCH(QString, mot);
        QFETCH(QByteArray, texte);
        QFETCH(QStringList, refs);
        QStringList obtenu;
        find::ReferencesChapitre(QString::fromUtf8(mot.toUtf8()), texte, "GEN", 1, obtenu);
        QCOMPARE(obtenu, refs);
    }
};

// No application object is needed for the scan.
QTEST_APPLESS_MAIN(TestJoker)
#include "tst_joker.moc"
