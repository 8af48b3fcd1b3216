/*
 * Checks how search hits are marked in a block of book text. MettreEnGras wraps each found word in
 * the orangered font tag, sets the occurrence count through its last argument and returns how many
 * distinct words it matched, with case set aside. MettreEnGrasPhraseExacte marks only runs of the
 * words in order and returns how many runs it found, and PositionsPhraseExacte lists the word
 * positions those runs cover. Every search list goes through ListeDe first, which builds the three
 * parallel arrays each call takes. Data rows cover case, references, tags, elision and the size
 * cap, and the last test checks the chapter heading.
 */
#include "search/surlignage_livre.h"

#include <QBuffer>
#include <QtTest>

namespace {

// Opening tag of every mark; outputs are compared byte for byte, and coupure cuts this tag to
// check the size cap.
const QByteArray O = "<font color=\"orangered\">";
const QByteArray F = "</font>";

// Expected form of a marked word: its bytes exactly as the block has them, between O and F, so
// capitals and any reference inside are kept.
QByteArray M(const QByteArray& mot)
{
    return O + mot + F;
}

// One entry per search word in each array, in the shape the highlighting functions take them.
struct Liste {
    QStringList mots;
    QVector<bool> prefixes;
    QVector<int> longueurs;
};

// Entries ending in '*' are prefixes of their length without the '*'.
Liste ListeDe(const QStringList& mots)
{
    Liste l;
    l.mots = mots;
    for (const QString& m : mots) {
        const bool prefixe = m.endsWith('*');
        l.prefixes.append(prefixe);
        // A prefix entry keeps its '*' in mots and records the length before it: "sai*" gives true
        // and 3, while "dieu" gives false and 0.
        l.longueurs.append(prefixe ? m.size() - 1 : 0);
    }
    return l;
}

} // namespace

class TestSurlignageLivre : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a block, the search words, the expected marked output, the expected number of
    // occurrences and the expected number of distinct words matched.
    void mettreEnGras_data()
    {
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<QByteArray>("attendu");
        QTest::addColumn<int>("occurrences");
        QTest::addColumn<int>("distincts");

        const QStringList dieu{"dieu"};
        // Matching ignores case, but the output keeps the block's own capitals.
        QTest::newRow("capitale gardée") << QByteArray("Dieu dit") << dieu << M("Dieu") + " dit" << 1 << 1;
        // Three spellings that differ only in case are three occurrences but one distinct word.
        QTest::newRow("trois formes, un mot")
            << QByteArray("Dieu, dieu et DIEU") << dieu << M("Dieu") + ", " + M("dieu") + " et " + M("DIEU") << 3 << 1;
        QTest::newRow("apostrophe") << QByteArray("l'\xC3\x89ternel") << QStringList{QString::fromUtf8("éternel")}
                                    << "l'" + M("\xC3\x89ternel") << 1 << 1;
        QTest::newRow("guillemets") << QByteArray("\xC2\xAB Dieu \xC2\xBB") << dieu
                                    << "\xC2\xAB " + M("Dieu") + " \xC2\xBB" << 1 << 1;
        QTest::newRow("guillemet collé") << QByteArray("\xC2\xAB" "Dieu\xE2\x80\xA6") << dieu
                                         << "\xC2\xAB" + M("Dieu") + "\xE2\x80\xA6" << 1 << 1;
        QTest::newRow("espace insécable") << QByteArray("Dieu\xC2\xA0!") << dieu << QByteArray("Dieu\xC2\xA0!") << 0
                                          << 0;
        // The narrow one that French typography sets before a sign and
        // after «, as the library's books do: a blank.
        QTest::newRow("espace fine insécable")
            << QByteArray("Dieu\xE2\x80\xAF! \xC2\xAB\xE2\x80\xAF" "Dieu\xE2\x80\xAF\xC2\xBB Dieu\xE2\x80")
            << dieu
            << M("Dieu") + "\xE2\x80\xAF! \xC2\xAB\xE2\x80\xAF" + M("Dieu") + "\xE2\x80\xAF\xC2\xBB Dieu\xE2\x80" << 2
            << 1;
        QTest::newRow("saut de ligne") << QByteArray("fin\nDieu") << dieu << QByteArray("fin\nDieu") << 0 << 0;
        QTest::newRow("entité") << QByteArray("Dieu&nbsp;") << dieu << M("Dieu") + "&nbsp;" << 1 << 1;
        // A reference whose character is a letter is part of its word,
        // marked as it stands; a '&' that begins none is the text's own.
        const QStringList eternel{QString::fromUtf8("éternel")};
        QTest::newRow("référence en tête du mot") << QByteArray("l\xE2\x80\x99&Eacute;ternel") << eternel
                                                  << "l\xE2\x80\x99" + M("&Eacute;ternel") << 1 << 1;
        // The reference is read as part of the word, so the letters after it are not a word of
        // their own and "ternel" finds nothing.
        QTest::newRow("lettres après la référence")
            << QByteArray("l\xE2\x80\x99&Eacute;ternel") << QStringList{"ternel"}
            << QByteArray("l\xE2\x80\x99&Eacute;ternel") << 0 << 0;
        QTest::newRow("références numériques et apostrophe écrite")
            << QByteArray("l&rsquo;&#201;ternel, l'&#xC9;ternel") << eternel
            << "l&rsquo;" + M("&#201;ternel") + ", l'" + M("&#xC9;ternel") << 2 << 1;
        // A named reference without its semicolon still counts as its character, so the word
        // matches the decoded entry.
        QTest::newRow("ancien nom sans point-virgule")
            << QByteArray("Bethl&eacutehem") << QStringList{"bethl\xC3\xA9hem"} << M("Bethl&eacutehem") << 1 << 1;
        QTest::newRow("préfixe à travers une référence")
            << QByteArray("&Eacute;ternel") << QStringList{"\xC3\xA9tern*"} << M("&Eacute;ternel") << 1 << 1;
        // A reference alone in an inline tag joins the letters after the tag into one word, and
        // each piece is marked where it stands.
        QTest::newRow("référence coupée par une balise") << QByteArray("<i>&Eacute;</i>ternel") << eternel
                                                         << "<i>" + M("&Eacute;") + "</i>" + M("ternel") << 1 << 1;
        QTest::newRow("esperluette seule") << QByteArray("AT&T Dieu") << dieu << "AT&T " + M("Dieu") << 1 << 1;
        QTest::newRow("lien") << QByteArray("<a href=\"dieu\">Dieu</a>") << dieu
                              << "<a href=\"dieu\">" + M("Dieu") + "</a>" << 1 << 1;
        // A letter followed by a combining mark is not the bare letter, so "e" finds nothing.
        QTest::newRow("accent combinant") << QByteArray("e\xCC\x81") << QStringList{"e"} << QByteArray("e\xCC\x81")
                                          << 0 << 0;
        // The prefix matches words that begin with its three letters whatever their case, each a
        // distinct word, giving 3 and 3; "sa" is too short, and a word holding the letters further
        // in does not begin with them.
        QTest::newRow("préfixe") << QByteArray("Saint saints SAINTET\xC3\x89 sa Isa\xC3\xAF" "e")
                                 << QStringList{"sai*"}
                                 << M("Saint") + " " + M("saints") + " " + M("SAINTET\xC3\x89") + " sa Isa\xC3\xAF" "e"
                                 << 3 << 3;
        QTest::newRow("préfixe et mot") << QByteArray("Saint Dieu") << QStringList{"sai*", "dieu"}
                                        << M("Saint") + " " + M("Dieu") << 2 << 2;
        // An empty entry matches nothing and leaves the block as it is.
        QTest::newRow("entrée vide") << QByteArray("a b") << QStringList{""} << QByteArray("a b") << 0 << 0;
        // A word of ASCII bytes is compared without being decoded, as the
        // decoded one: whole, lower-cased, its accents counting.
        QTest::newRow("mot ASCII et entrée accentuée")
            << QByteArray("Eternel \xC3\x89ternel") << eternel << "Eternel " + M("\xC3\x89ternel") << 1 << 1;
        // A plain entry matches the whole word only: the longer and the shorter word are left.
        QTest::newRow("mot ASCII plus long ou plus court") << QByteArray("Dieux Die DIEU") << dieu
                                                            << "Dieux Die " + M("DIEU") << 1 << 1;
        // A prefix longer than the word fails, so "Sai" is not taken for "sain*".
        QTest::newRow("préfixe plus long que le mot ASCII") << QByteArray("Sai Saint") << QStringList{"sain*"}
                                                             << "Sai " + M("Saint") << 1 << 1;
        // A word that inline tags cut is found whole and marked piece by
        // piece; a tag that parts words still does.
        QTest::newRow("mot coupé par une balise")
            << QByteArray("<p>Ils <i>r\xC3\xA9pon</i>dirent.</p>") << QStringList{"r\xC3\xA9pondirent"}
            << "<p>Ils <i>" + M("r\xC3\xA9pon") + "</i>" + M("dirent") + ".</p>" << 1 << 1;
        QTest::newRow("préfixe sur un mot coupé")
            << QByteArray("<b>Sai</b>nt") << QStringList{"sai*"} << "<b>" + M("Sai") + "</b>" + M("nt") << 1 << 1;
        // A piece of a cut word is not a word: "ieu" is not found, though tags set it apart.
        QTest::newRow("morceau seul pas trouvé") << QByteArray("D<em>ieu</em>") << QStringList{"ieu"}
                                                  << QByteArray("D<em>ieu</em>") << 0 << 0;
        QTest::newRow("mot puis balise en ligne") << QByteArray("<i>Dieu</i> dit") << dieu
                                                  << "<i>" + M("Dieu") + "</i> dit" << 1 << 1;
        // A line-break tag parts the two halves, and neither half matches.
        QTest::newRow("saut de ligne en balise") << QByteArray("Di<br>eu") << dieu << QByteArray("Di<br>eu") << 0 << 0;
        // A superscript note call glued to the word does not join it, so the word is still found
        // whole.
        QTest::newRow("appel de note en exposant") << QByteArray("Dieu<sup>1</sup>") << dieu
                                                   << M("Dieu") + "<sup>1</sup>" << 1 << 1;
        QTest::newRow("espace insécable après la balise")
            << QByteArray("<i>Dieu</i>\xC2\xA0!") << dieu << "<i>" + M("Dieu") + "</i>\xC2\xA0!" << 1 << 1;
        QTest::newRow("saut de ligne après la balise") << QByteArray("<i>fin</i>\nDieu") << QStringList{"fin"}
                                                       << "<i>" + M("fin") + "</i>\nDieu" << 1 << 1;
        QTest::newRow("appel de note écrit autrement")
            << QByteArray("x<span class='note'>a</span>Dieu") << dieu
            << "x<span class='note'>a</span>" + M("Dieu") << 1 << 1;
        QTest::newRow("lien numéroté collé") << QByteArray("Dieu<a href=\"#n1\">1</a>") << dieu
                                             << M("Dieu") + "<a href=\"#n1\">1</a>" << 1 << 1;
    }
    void mettreEnGras()
    {
        QFETCH(QByteArray, bloc);
        QFETCH(QStringList, mots);
        QFETCH(QByteArray, attendu);
        QFETCH(int, occurrences);
        QFETCH(int, distincts);
        const Liste l = ListeDe(mots);
        QByteArray resultat;
        // The expected counts are met from -1, so MettreEnGras must set n rather than add to it; a
        // row also fails if n is left unset.
        int n = -1;
        // A cap of 1 << 20 bytes is far above every block here, so no output is cut; coupure tests
        // a small cap.
        QCOMPARE(MettreEnGras(bloc, l.mots, l.prefixes, l.longueurs, 1 << 20, resultat, n), distincts);
        QCOMPARE(resultat, attendu);
        QCOMPARE(n, occurrences);
    }

    // An elided entry, as the search keeps what the reader types with an
    // apostrophe ("l'homme", "l'hom*", a verb's "l'aimait"): both parts
    // marked where they stand glued by one apostrophe, each time one
    // occurrence and the words as they stand one distinct word.
    void elision_data()
    {
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<QByteArray>("attendu");
        QTest::addColumn<int>("occurrences");
        QTest::addColumn<int>("distincts");

        const QByteArray a = "\xE2\x80\x99";
        const QStringList lhomme{"l'homme"};
        // Only the glued form counts: "l homme" with a blank and "homme" alone are left, while the
        // two parts around the apostrophe are marked apart and the apostrophe itself stays
        // unmarked.
        QTest::newRow("mot") << "L" + a + "homme et l homme, tout homme" << lhomme
                             << M("L") + a + M("homme") + " et l homme, tout homme" << 1 << 1;
        QTest::newRow("apostrophe du clavier, deux fois") << QByteArray("l'homme, L'HOMME") << lhomme
                                                          << M("l") + "'" + M("homme") + ", " + M("L") + "'" + M("HOMME")
                                                          << 2 << 1;
        QTest::newRow("apostrophe écrite") << QByteArray("l&rsquo;homme") << lhomme
                                           << M("l") + "&rsquo;" + M("homme") << 1 << 1;
        QTest::newRow("à travers une balise en ligne") << "l" + a + "<i>homme</i>" << lhomme
                                                       << M("l") + a + "<i>" + M("homme") + "</i>" << 1 << 1;
        // Two apostrophes in a row do not glue the parts, so only the second, singly elided
        // occurrence is marked.
        QTest::newRow("pas deux apostrophes") << "l" + a + a + "homme, l" + a + "homme" << lhomme
                                              << "l" + a + a + "homme, " + M("l") + a + M("homme") << 1 << 1;
        // The prefix applies to the part after the apostrophe: homicide and homme both match, as
        // two distinct words, while "hommes" without the elided letter does not.
        QTest::newRow("préfixe") << "l" + a + "homicide, l" + a + "homme, hommes" << QStringList{"l'hom*"}
                                 << M("l") + a + M("homicide") + ", " + M("l") + a + M("homme") + ", hommes" << 2 << 2;
        QTest::newRow("avec un autre mot") << "L" + a + "homme aime Dieu" << QStringList{"dieu", "l'homme"}
                                           << M("L") + a + M("homme") + " aime " + M("Dieu") << 2 << 2;
        // The rule of every reader: a numbered reference of the apostrophe
        // (&#146; is ’ as HTML reads it) and an empty element glue, a blank
        // or a note's text parts.
        QTest::newRow("comme les autres lecteurs")
            << QByteArray("l&#146;homme, l&#8217;<span class=\"note\"></span>homme, l&#8217; homme, "
                          "l&#8217;<span class=\"note\">a</span>homme")
            << lhomme
            << M("l") + "&#146;" + M("homme") + ", " + M("l") + "&#8217;<span class=\"note\"></span>" + M("homme")
                   + ", l&#8217; homme, l&#8217;<span class=\"note\">a</span>homme"
            << 2 << 1;
        // Among several entries, one empty and one absent from the block, only l'aimait matches,
        // once.
        QTest::newRow("formes d'un verbe") << "il l" + a + "aimait, il aimait" << QStringList{"l'aime", "", "l'aimait"}
                                           << "il " + M("l") + a + M("aimait") + ", il aimait" << 1 << 1;
    }
    // Runs each elision row the same way as mettreEnGras, with n starting at -1.
    void elision()
    {
        QFETCH(QByteArray, bloc);
        QFETCH(QStringList, mots);
        QFETCH(QByteArray, attendu);
        QFETCH(int, occurrences);
        QFETCH(int, distincts);
        const Liste l = ListeDe(mots);
        QByteArray resultat;
        int n = -1;
        QCOMPARE(MettreEnGras(bloc, l.mots, l.prefixes, l.longueurs, 1 << 20, resultat, n), distincts);
        QCOMPARE(resultat, attendu);
        QCOMPARE(n, occurrences);
    }

    // Every different word found counts, beyond the 63 of a fixed table.
    void motsDistinctsSansLimite()
    {
        QByteArray bloc;
        // Seventy different words mot0 to mot69, each once and all matched by one prefix, so the
        // return and n must both reach 70.
        for (int i = 0; i < 70; ++i)
            bloc += "mot" + QByteArray::number(i) + " ";
        const Liste l = ListeDe({"mot*"});
        QByteArray resultat;
        int n = 0;
        QCOMPARE(MettreEnGras(bloc, l.mots, l.prefixes, l.longueurs, 1 << 20, resultat, n), 70);
        QCOMPARE(n, 70);
    }

    // Every occurrence of a phrase is marked, beyond 256 positions.
    void phraseSansLimite()
    {
        QByteArray bloc;
        // The two-word phrase repeated 300 times: each run gives two positions, hence 600, and
        // each of its 600 words gets its own mark.
        for (int i = 0; i < 300; ++i)
            bloc += "et dieu ";
        const Liste l = ListeDe({"et", "dieu"});
        QCOMPARE(PositionsPhraseExacte(bloc, l.mots, l.prefixes, l.longueurs).size(), 600);
        QByteArray resultat;
        QCOMPARE(MettreEnGrasPhraseExacte(bloc, l.mots, l.prefixes, l.longueurs, 1 << 20, resultat), 300);
        QCOMPARE(resultat.count("orangered"), 600);
    }

    void coupure()
    {
        const Liste l = ListeDe({"dieu"});
        QByteArray resultat;
        int n = 0;
        // A cap of 10 bytes stops the output inside the first opening tag, yet n still counts both
        // occurrences, so counting goes on past the cut.
        MettreEnGras("Dieu dit dieu", l.mots, l.prefixes, l.longueurs, 10, resultat, n);
        QCOMPARE(resultat, O.left(10));
        QCOMPARE(n, 2);
        // The phrase call also returns its one run while its output is cut to 3 bytes.
        QCOMPARE(MettreEnGrasPhraseExacte("Dieu dit", l.mots, l.prefixes, l.longueurs, 3, resultat), 1);
        QCOMPARE(resultat, O.left(3));
    }

    // Each row gives a block, the phrase words in order, the expected output and the number of
    // whole runs.
    void phraseExacte_data()
    {
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<QByteArray>("attendu");
        QTest::addColumn<int>("occurrences");

        const QStringList etDieuDit{"et", "dieu", "dit"};
        // A word between the phrase words breaks the run, even inside an inline tag.
        QTest::newRow("mot intercalé") << QByteArray("Et Dieu <i>alors</i> dit") << etDieuDit
                                       << QByteArray("Et Dieu <i>alors</i> dit") << 0;
        // Punctuation between the words does not break the run; the hyphen ends its last word.
        QTest::newRow("ponctuation") << QByteArray("Et Dieu, dit-il") << etDieuDit
                                     << M("Et") + " " + M("Dieu") + ", " + M("dit") + "-il" << 1;
        // Runs do not overlap: four a's hold two runs of "a a", and with three the third a is left
        // unmarked.
        QTest::newRow("a a sur quatre") << QByteArray("a a a a") << QStringList{"a", "a"}
                                        << M("a") + " " + M("a") + " " + M("a") + " " + M("a") << 2;
        QTest::newRow("a a sur trois") << QByteArray("a a a") << QStringList{"a", "a"}
                                       << M("a") + " " + M("a") + " a" << 1;
        QTest::newRow("pas de reprise") << QByteArray("a a b") << QStringList{"a", "b"} << QByteArray("a a b") << 0;
        QTest::newRow("préfixe") << QByteArray("saints anges") << QStringList{"sai*", "ange*"}
                                 << M("saints") + " " + M("anges") << 1;
        QTest::newRow("mot coupé dans la phrase")
            << QByteArray("lui <i>r\xC3\xA9pon</i>dirent") << QStringList{"lui", "r\xC3\xA9pondirent"}
            << M("lui") + " <i>" + M("r\xC3\xA9pon") + "</i>" + M("dirent") << 1;
        // An elided word of the phrase is its two parts, glued.
        QTest::newRow("mot élidé") << QByteArray("l homme aime, L\xE2\x80\x99homme aime Dieu")
                                   << QStringList{"l'homme", "aime"}
                                   << "l homme aime, " + M("L") + "\xE2\x80\x99" + M("homme") + " " + M("aime") + " Dieu"
                                   << 1;
        // An elided prefix entry matches its two parts glued, the prefix applying after the
        // apostrophe.
        QTest::newRow("mot élidé en préfixe") << QByteArray("d\xE2\x80\x99hommes justes") << QStringList{"d'hom*", "justes"}
                                              << M("d") + "\xE2\x80\x99" + M("hommes") + " " + M("justes") << 1;
    }
    void phraseExacte()
    {
        QFETCH(QByteArray, bloc);
        QFETCH(QStringList, mots);
        QFETCH(QByteArray, attendu);
        QFETCH(int, occurrences);
        const Liste l = ListeDe(mots);
        QByteArray resultat;
        QCOMPARE(MettreEnGrasPhraseExacte(bloc, l.mots, l.prefixes, l.longueurs, 1 << 20, resultat), occurrences);
        QCOMPARE(resultat, attendu);
    }

    void positions()
    {
        const Liste l = ListeDe({"a", "a"});
        // Positions are word numbers counted from 1 over the whole block, one for each word of
        // each run.
        QCOMPARE(PositionsPhraseExacte("a a a a", l.mots, l.prefixes, l.longueurs), (QVector<int>{1, 2, 3, 4}));
        // Tags are not words: x is word 1, so the run is words 2 and 3.
        QCOMPARE(PositionsPhraseExacte("x <b>a</b> a", l.mots, l.prefixes, l.longueurs), (QVector<int>{2, 3}));
        // Arrays shorter than the list: the missing entries are plain words.
        QCOMPARE(PositionsPhraseExacte("a a", l.mots, {}, {}), (QVector<int>{1, 2}));
    }

    void entete()
    {
        // A page of 0 gives the index heading instead of a page number.
        for (int page : {12, 0}) {
            QBuffer tampon;
            tampon.open(QIODevice::WriteOnly);
            EcrireEnteteChapitre(page, tampon);
            QCOMPARE(tampon.data(), page ? QByteArray("<h2>Page 12</h2>\n") : QByteArray("<h2>Page d'index</h2>\n"));
        }
    }
};

// No application object is created; these tests need neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestSurlignageLivre)
#include "tst_surlignage_livre.moc"
