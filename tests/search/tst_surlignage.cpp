/*
 * Checks find::MettreEnGras, find::MettreEnGrasPhraseExacte and find::PositionsPhraseExacte on
 * small HTML byte strings, with no module or file involved. Each data row gives a text, the
 * lower-case words searched and the exact bytes expected, with every hit wrapped in the O and F
 * markers. The rows cover case, combining accents, character references, tags that cut a word,
 * spans and headings whose content stays unmarked, elision and prefixes. The phrase rows check
 * that words are marked only where they follow one another in order. Large is passed as the
 * capacity so nothing is cut, except in coupure, which tests the cut itself.
 */
#include "search/surlignage.h"

#include <QtTest>

namespace {

// O and F are the bytes the functions write around each hit, and M builds the expected marked form
// of a word from them.
const QByteArray O = "<font class='trouve'>";
const QByteArray F = "</font>";

QByteArray M(const QByteArray& mot)
{
    return O + mot + F;
}

// 1 << 20 is 1048576 bytes, far above every expected result here, so the capacity argument never
// shortens the output outside coupure.
const qint64 Large = 1 << 20;

} // namespace

class TestSurlignage : public QObject
{
    Q_OBJECT
private slots:
    // The words are given in lower case, and the output keeps the text's own case, so "dieu" marks
    // "Dieu".
    void mettreEnGras_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<QByteArray>("attendu");

        const QStringList dieu{"dieu"};
        QTest::newRow("capitale gardée") << QByteArray("Dieu dit") << dieu << M("Dieu") + " dit";
        // The bytes "e", U+0301 and "t" match the word "et": the combining mark is ignored in the
        // comparison, and it stays inside the marks.
        QTest::newRow("accent combinant")
            << QByteArray("e\xCC\x81t ou et") << QStringList{"et"} << M("e\xCC\x81t") + " ou " + M("et");
        // "12" is one of the words searched, but the verse number in the vn span is left unmarked.
        QTest::newRow("numéro de verset") << QByteArray("<span class=\"vn\">12</span>Dieu")
                                          << QStringList{"dieu", "12"}
                                          << "<span class=\"vn\">12</span>" + M("Dieu");
        // The heading's content is left alone; only the "Dieu" after it is marked.
        QTest::newRow("titre") << QByteArray("<h3>Dieu</h3>Dieu") << dieu << "<h3>Dieu</h3>" + M("Dieu");
        // Nothing inside the note paragraph is marked, even past a nested verse number span; only
        // the word after </p> is.
        QTest::newRow("paragraphe de note")
            << QByteArray("<p class=\"note\">Dieu <span class=\"vn\">3</span> Dieu</p> Dieu") << dieu
            << "<p class=\"note\">Dieu <span class=\"vn\">3</span> Dieu</p> " + M("Dieu");
        // The closing tag of an unknown span ends the introduction.
        QTest::newRow("introduction")
            << QByteArray("<span class=\"intro\">Dieu <span class=\"x\">a</span> Dieu</span> Dieu") << dieu
            << "<span class=\"intro\">Dieu <span class=\"x\">a</span> " + M("Dieu") + "</span> " + M("Dieu");
        // A reference is read as its character: one whose character is a
        // letter is marked with its word, written as it stands.
        QTest::newRow("entités") << QByteArray("&eacute;t&eacute;") << QStringList{"t"}
                                 << QByteArray("&eacute;t&eacute;");
        // The references decode to "été", so the whole written form matches and the marks go
        // around the references as they stand.
        QTest::newRow("entités, le mot entier") << QByteArray("&eacute;t&eacute;") << QStringList{"\xC3\xA9t\xC3\xA9"}
                                                << M("&eacute;t&eacute;");
        QTest::newRow("référence en tête du mot")
            << QByteArray("l\xE2\x80\x99&Eacute;ternel") << QStringList{"\xC3\xA9ternel"}
            << "l\xE2\x80\x99" + M("&Eacute;ternel");
        // "ternel" is only the tail of the word "&Eacute;ternel", so it matches nothing.
        QTest::newRow("lettres après la référence")
            << QByteArray("l\xE2\x80\x99&Eacute;ternel") << QStringList{"ternel"}
            << QByteArray("l\xE2\x80\x99&Eacute;ternel");
        QTest::newRow("références numériques")
            << QByteArray("&#201;lim&#xE9;lec,") << QStringList{"\xC3\xA9lim\xC3\xA9lec"}
            << M("&#201;lim&#xE9;lec") + ",";
        // The old name without its ';' is still read as é, here followed by the letters "hem".
        QTest::newRow("ancien nom sans point-virgule")
            << QByteArray("Bethl&eacutehem") << QStringList{"bethl\xC3\xA9hem"} << M("Bethl&eacutehem");
        // &rsquo; and &nbsp; separate words the way an apostrophe and a space do, and they stay
        // outside the marks.
        QTest::newRow("références qui séparent")
            << QByteArray("l&rsquo;&Eacute;ternel&nbsp;!") << QStringList{"\xC3\xA9ternel"}
            << "l&rsquo;" + M("&Eacute;ternel") + "&nbsp;!";
        QTest::newRow("préfixe à travers une référence")
            << QByteArray("&Eacute;ternel") << QStringList{"\xC3\xA9tern*"} << M("&Eacute;ternel");
        // The tag cuts the word after its reference, so the word is marked in two pieces: the
        // reference inside <i> and the letters after it.
        QTest::newRow("référence coupée par une balise") << QByteArray("<i>&Eacute;</i>ternel")
                                                         << QStringList{"\xC3\xA9ternel"}
                                                         << "<i>" + M("&Eacute;") + "</i>" + M("ternel");
        // An '&' that starts no reference is a plain character that ends the word "AT", so the "T"
        // after it is a word of its own and is marked.
        QTest::newRow("esperluette seule") << QByteArray("AT&T dit") << QStringList{"t"} << "AT&" + M("T") + " dit";
        // The attribute value "dieu" is inside the tag and is never marked; only the link text is.
        QTest::newRow("pas dans les balises") << QByteArray("<a href=\"dieu\">Dieu</a>") << dieu
                                              << "<a href=\"dieu\">" + M("Dieu") + "</a>";
        // "sai*" marks every word that begins with those letters, whatever its case, but not "sa",
        // which is shorter than the prefix.
        QTest::newRow("préfixe")
            << QByteArray("Saint saints SAINTET\xC3\x89 sa") << QStringList{"sai*"}
            << M("Saint") + " " + M("saints") + " " + M("SAINTET\xC3\x89") + " sa";
        // With two words in the list, "sai*" marks nothing here: only "Dieu" is marked.
        QTest::newRow("préfixe parmi deux mots") << QByteArray("Saint Dieu") << QStringList{"sai*", "dieu"}
                                                 << "Saint " + M("Dieu");
        // A form a verb lacks is an empty word: it marks nothing, not even
        // a word made of marks alone.
        QTest::newRow("mot vide") << QByteArray("a \xC2\xB4 b") << QStringList{"", "b"}
                                  << "a \xC2\xB4 " + M("b");
        // The plain apostrophe ends "l", so "homme" is matched as a word of its own.
        QTest::newRow("apostrophe") << QByteArray("l'homme") << QStringList{"homme"} << "l'" + M("homme");
        // The no-break spaces are no part of the word marked.
        QTest::newRow("espaces fines insécables")
            << QByteArray("\xC2\xAB\xE2\x80\xAF" "Dieu\xE2\x80\xAF! dit-il\xC2\xA0;") << QStringList{"dieu", "il"}
            << "\xC2\xAB\xE2\x80\xAF" + M("Dieu") + "\xE2\x80\xAF! dit-" + M("il") + "\xC2\xA0;";
        // Unlike the lower-case h3 row above, the word inside <H3> is marked.
        QTest::newRow("balise en capitales") << QByteArray("<H3>Dieu</H3>") << dieu << "<H3>" + M("Dieu") + "</H3>";
        // With an empty list, the text comes back unchanged.
        QTest::newRow("sans mot") << QByteArray("Dieu") << QStringList() << QByteArray("Dieu");
        // A word that inline tags cut is found whole and marked piece by
        // piece, each marker closed inside the tags around it.
        const QByteArray repondirent = "r\xC3\xA9pondirent";
        QTest::newRow("mot coupé par une balise")
            << QByteArray("ils lui <i>r\xC3\xA9pon</i>dirent") << QStringList{repondirent}
            << "ils lui <i>" + M("r\xC3\xA9pon") + "</i>" + M("dirent");
        // "répon" and "dirent" are only pieces of the word "répondirent", so neither matches on
        // its own.
        QTest::newRow("morceaux pas marqués seuls") << QByteArray("<i>r\xC3\xA9pon</i>dirent")
                                                    << QStringList{"r\xC3\xA9pon", "dirent"}
                                                    << QByteArray("<i>r\xC3\xA9pon</i>dirent");
        // The prefix is compared with the joined word "répondirent", and then both pieces are
        // marked.
        QTest::newRow("préfixe sur un mot coupé")
            << QByteArray("<i>r\xC3\xA9pon</i>dirent") << QStringList{"r\xC3\xA9pond*"}
            << "<i>" + M("r\xC3\xA9pon") + "</i>" + M("dirent");
        // Two tags cut "Dieu" into four pieces, and each piece gets its own marker.
        QTest::newRow("trois morceaux") << QByteArray("D<b>i</b>e<span class=\"x\">u</span> dit") << dieu
                                        << M("D") + "<b>" + M("i") + "</b>" + M("e") + "<span class=\"x\">" + M("u")
                + "</span> dit";
        // The glossary link's text and the "t" after it join into "against", which is marked in
        // two pieces.
        QTest::newRow("lien Strong") << QByteArray("<a class=\"glossaire\" href=\"h.php?c=STR&f=G4314\">agains</a>t")
                                     << QStringList{"against"}
                                     << "<a class=\"glossaire\" href=\"h.php?c=STR&f=G4314\">" + M("agains") + "</a>" + M("t");
        // "vide" is marked, but "videa" does not match: the "a" of the nn span is not joined to
        // the word, and the note span's "n" is not marked.
        QTest::newRow("appel de note collé")
            << QByteArray("vide<span class=\"nn\">a</span><span class=\"note\">n</span>") << QStringList{"vide", "videa"}
            << M("vide") + "<span class=\"nn\">a</span><span class=\"note\">n</span>";
        // The digits of the link after the word are not joined to it, so "commencement" is marked
        // alone.
        QTest::newRow("numéro Strong collé")
            << QByteArray("commencement<a href=\"h*STR*H7225\">07225</a>") << QStringList{"commencement"}
            << M("commencement") + "<a href=\"h*STR*H7225\">07225</a>";
        // The sup content is not joined to "Di", so "Dieu" is not found and the text stays as it
        // is.
        QTest::newRow("exposant") << QByteArray("Di<sup>eu</sup>") << dieu << QByteArray("Di<sup>eu</sup>");
    }
    void mettreEnGras()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QStringList, mots);
        QFETCH(QByteArray, attendu);
        QCOMPARE(find::MettreEnGras(texte, mots, Large), attendu);
    }

    // Elided words, as the search keeps what the reader types with an
    // apostrophe ("l'homme", "l'hom*", the plural's "d'hommes", the verb's
    // "l'aimait"): both parts are marked where they stand glued by one
    // apostrophe, and only there; the other words of the list as ever.
    void elision_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<QByteArray>("attendu");

        // These are the UTF-8 bytes of the typographic apostrophe U+2019.
        const QByteArray a = "\xE2\x80\x99";
        const QStringList lhomme{"l'homme"};
        // Only "L’homme" matches. "l homme" with a space does not, and neither does a lone
        // "homme", since the list holds only "l'homme".
        QTest::newRow("mot") << "L" + a + "homme et l homme, tout homme" << lhomme
                             << M("L") + a + M("homme") + " et l homme, tout homme";
        QTest::newRow("apostrophe du clavier") << QByteArray("l'homme") << lhomme << M("l") + "'" + M("homme");
        QTest::newRow("apostrophe écrite") << QByteArray("l&rsquo;homme") << lhomme
                                           << M("l") + "&rsquo;" + M("homme");
        QTest::newRow("à travers une balise en ligne")
            << "l" + a + "<i>homme</i>" << lhomme << M("l") + a + "<i>" + M("homme") + "</i>";
        // A note call between the apostrophe and the word breaks the elision, so only the second
        // "l’homme" is marked.
        QTest::newRow("pas à travers un appel de note")
            << "l" + a + "<span class=\"nn\">a</span>homme, l" + a + "homme" << lhomme
            << "l" + a + "<span class=\"nn\">a</span>homme, " + M("l") + a + M("homme");
        // "l'hom*" marks "l’homicide" and "l’homme", but not "hommes", which has no "l’" before
        // it, and not "l’ami".
        QTest::newRow("préfixe")
            << "l" + a + "homicide, l" + a + "homme, hommes, l" + a + "ami" << QStringList{"l'hom*"}
            << M("l") + a + M("homicide") + ", " + M("l") + a + M("homme") + ", hommes, l" + a + "ami";
        QTest::newRow("pluriel") << "d" + a + "hommes et d" + a + "homme, homme" << QStringList{"d'homme", "d'hommes"}
                                 << M("d") + a + M("hommes") + " et " + M("d") + a + M("homme") + ", homme";
        // The empty verb form marks nothing, and "aimait" without "l’" stays unmarked.
        QTest::newRow("verbe") << "Il l" + a + "aimait ; il aimait" << QStringList{"l'aime", "", "l'aimait"}
                               << "Il " + M("l") + a + M("aimait") + " ; il aimait";
        QTest::newRow("avec un autre mot") << "Dieu fit l" + a + "homme ; l" + a + "ange" << QStringList{"l'homme", "dieu"}
                                           << M("Dieu") + " fit " + M("l") + a + M("homme") + " ; l" + a + "ange";
        // "lord's" matches "LORD’S" and keeps its capitals; "Lord" alone has no "’s" and stays
        // unmarked.
        QTest::newRow("possessif anglais") << "the LORD" + a + "S house, the Lord" << QStringList{"lord's"}
                                           << "the " + M("LORD") + a + M("S") + " house, the Lord";
    }
    void elision()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QStringList, mots);
        QFETCH(QByteArray, attendu);
        QCOMPARE(find::MettreEnGras(texte, mots, Large), attendu);
    }

    void phraseExacte_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<QByteArray>("attendu");

        QTest::newRow("un mot") << QByteArray("Dieu dit dieu") << QStringList{"dieu"}
                                << M("Dieu") + " dit " + M("dieu");
        // In phrase mode the '*' is compared as part of the word, so "sai*" does not match
        // "Saint".
        QTest::newRow("préfixe comparé entier") << QByteArray("Saint") << QStringList{"sai*"} << QByteArray("Saint");
        // The note span between "Dieu" and "dit" is skipped; the later "et dieu" is not followed
        // by "dit", so it stays unmarked.
        QTest::newRow("à travers une note")
            << QByteArray("Et Dieu<span class=\"note\">n</span> dit : et dieu") << QStringList{"et", "dieu", "dit"}
            << M("Et") + " " + M("Dieu") + "<span class=\"note\">n</span> " + M("dit") + " : et dieu";
        QTest::newRow("à travers des références")
            << QByteArray("Que l\xE2\x80\x99&#201;ternel") << QStringList{"que", "l", "\xC3\xA9ternel"}
            << M("Que") + " " + M("l") + "\xE2\x80\x99" + M("&#201;ternel");
        QTest::newRow("a a sur quatre") << QByteArray("a a a a") << QStringList{"a", "a"}
                                        << M("a") + " " + M("a") + " " + M("a") + " " + M("a");
        // The matches do not overlap. Words 1–2 match, then the search goes on at word 3, and the
        // "a" there has no second "a" after it, so it stays unmarked.
        QTest::newRow("a a sur trois") << QByteArray("a a a") << QStringList{"a", "a"}
                                       << M("a") + " " + M("a") + " a";
        // The first "a" is followed by "a" rather than "b", and the search does not start again at
        // the second "a", so the result is the text unchanged.
        QTest::newRow("pas de reprise") << QByteArray("a a b") << QStringList{"a", "b"} << QByteArray("a a b");
        QTest::newRow("mot coupé dans la phrase")
            << QByteArray("ils lui <i>r\xC3\xA9pon</i>dirent : Non") << QStringList{"lui", "r\xC3\xA9pondirent", "non"}
            << "ils " + M("lui") + " <i>" + M("r\xC3\xA9pon") + "</i>" + M("dirent") + " : " + M("Non");
        // The "l homme" with a space does not match "l'homme"; the phrase is found only where the
        // apostrophe joins the two parts.
        QTest::newRow("mot élidé")
            << QByteArray("fils de l homme, fils de l\xE2\x80\x99homme") << QStringList{"fils", "de", "l'homme"}
            << "fils de l homme, " + M("fils") + " " + M("de") + " " + M("l") + "\xE2\x80\x99" + M("homme");
        // The punctuation and its narrow no-break space between the two words do not break the
        // phrase.
        QTest::newRow("à travers un signe et ses espaces")
            << QByteArray("la lumi\xC3\xA8re\xE2\x80\xAF; et") << QStringList{"lumi\xC3\xA8re", "et"}
            << "la " + M("lumi\xC3\xA8re") + "\xE2\x80\xAF; " + M("et");
    }
    void phraseExacte()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QStringList, mots);
        QFETCH(QByteArray, attendu);
        QCOMPARE(find::MettreEnGrasPhraseExacte(texte, mots, Large), attendu);
    }

    // The positions are 1-based indexes of the words to mark. They count only words outside
    // headings and verse numbers, so in the second call "a" and "b" are words 1 and 2. An empty
    // list gives no position.
    void positions()
    {
        QCOMPARE(find::PositionsPhraseExacte("a a a a", {"a", "a"}), (QVector<int>{1, 2, 3, 4}));
        QCOMPARE(find::PositionsPhraseExacte("<h2>x</h2>a <span class=\"vn\">2</span>b", {"a", "b"}),
                 (QVector<int>{1, 2}));
        QCOMPARE(find::PositionsPhraseExacte("a b", {}), QVector<int>());
        // At most 256 positions; the words after them stay unmarked.
        QByteArray long_;
        // This builds 300 repetitions of "dieu", so the 256 cap leaves the last 44 unmarked.
        for (int i = 0; i < 300; ++i)
            long_ += "dieu ";
        const QVector<int> p = find::PositionsPhraseExacte(long_, {"dieu"});
        QCOMPARE(p.size(), 256);
        QCOMPARE(p.last(), 256);
        QCOMPARE(find::MettreEnGrasPhraseExacte(long_, {"dieu"}, Large).count(O), 256);
    }

    // Here complet is 21 bytes of O, "Dieu", 7 bytes of F and " dit", 36 bytes in all. A capacity
    // of 10 stops inside the opening marker, 35 drops the final 't', and 41 gives all 36 bytes,
    // since left() returns the whole array when asked for more.
    void coupure()
    {
        // The result is cut at the capacity, inside the marker if need be.
        const QByteArray complet = M("Dieu") + " dit";
        for (qint64 taille : {qint64(1), qint64(10), qint64(complet.size() - 1), qint64(complet.size()),
                              qint64(complet.size() + 5)}) {
            const QByteArray r = find::MettreEnGras("Dieu dit", {"dieu"}, taille);
            QCOMPARE(r, complet.left(int(taille)));
        }
        // An empty text gives an empty result in both modes.
        QCOMPARE(find::MettreEnGras(QByteArray(), {"dieu"}, 100), QByteArray());
        QCOMPARE(find::MettreEnGrasPhraseExacte(QByteArray(), {"dieu"}, 100), QByteArray());
    }
};

// This runs the slots without constructing any application object.
QTEST_APPLESS_MAIN(TestSurlignage)
#include "tst_surlignage.moc"
