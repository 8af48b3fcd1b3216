// The exact-phrase test of one verse's module HTML.

#include "search/phrase.h"
#include "search/surlignage.h"

#include <QtTest>

// Checks the exact-phrase filter on the raw module HTML of single verses. Each row of verset_data
// gives a verse's bytes, the phrase as lowercase words, and whether the verse must be kept. verset
// puts the same question to find::VersetContientPhrase and to find::PositionsPhraseExacte, so the
// filter and the result-page highlighting must give one answer on every row. elision_data adds the
// exact word ordinals that PositionsPhraseExacte must return when the phrase holds an elided word,
// and elision checks the filter against whether that list is empty. The rows cover case, tags,
// notes, headings, entities, accents, ligatures, apostrophes and malformed UTF-8.
class TestPhrase : public QObject
{
    Q_OBJECT
private slots:
    void verset_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<bool>("garde");

        // Three words shared by several rows: a verse must hold them side by side and in this
        // order.
        const QStringList etDieuDit{"et", "dieu", "dit"};
        // Case and the colon after dit are passed over, so Et matches et, and the phrase may end
        // before the verse does.
        QTest::newRow("casse et ponctuation") << QByteArray("Et Dieu dit : que la lumi\xC3\xA8re soit") << etDieuDit
                                              << true;
        // The same three words out of order are not the phrase.
        QTest::newRow("ordre") << QByteArray("Dieu dit et") << etDieuDit << false;
        QTest::newRow("virgule") << QByteArray("et, Dieu") << QStringList{"et", "dieu"} << true;
        // A note's text between two words is skipped, so et and Dieu still count as neighbours.
        QTest::newRow("note entre deux") << QByteArray("et<span class=\"note\">voir</span> Dieu")
                                         << QStringList{"et", "dieu"} << true;
        // A verse-number span between two words is skipped the same way.
        QTest::newRow("numéro entre deux") << QByteArray("et <span class=\"vn\">2</span> Dieu")
                                           << QStringList{"et", "dieu"} << true;
        // The narrow no-break spaces around the semicolon and the opening quote count as blanks,
        // so lumière and et stay neighbours.
        QTest::newRow("espaces fines insécables")
            << QByteArray("la lumi\xC3\xA8re\xE2\x80\xAF; \xC2\xAB\xE2\x80\xAF" "et") << QStringList{"lumi\xC3\xA8re", "et"}
            << true;
        // Expected false, by the same rule as Suite in the search tests: the second a breaks the
        // run and is not taken as a new start.
        QTest::newRow("a a b") << QByteArray("a a b") << QStringList{"a", "b"} << false;
        QTest::newRow("a b") << QByteArray("a b") << QStringList{"a", "b"} << true;
        // Words of a heading are not verse text, so the et inside h3 cannot begin the phrase.
        QTest::newRow("titre") << QByteArray("<h3>et</h3> Dieu") << QStringList{"et", "dieu"} << false;
        // An introduction span hides its words in the same way.
        QTest::newRow("introduction") << QByteArray("<span class=\"intro\">et</span> Dieu")
                                      << QStringList{"et", "dieu"} << false;
        // A precomposed é stays a letter of the word, so créa is not crea.
        QTest::newRow("accent précomposé") << QByteArray("cr\xC3\xA9\x61 tout") << QStringList{"crea", "tout"}
                                           << false;
        // A combining mark after e is dropped, so the word reads crea and matches.
        QTest::newRow("accent combinant") << QByteArray("cre\xCC\x81\x61 tout") << QStringList{"crea", "tout"}
                                          << true;
        QTest::newRow("capitales") << QByteArray("ET DIEU DIT") << etDieuDit << true;
        // Words match whole: neither etre nor e is et.
        QTest::newRow("mot plus long") << QByteArray("etre Dieu") << QStringList{"et", "dieu"} << false;
        QTest::newRow("mot plus court") << QByteArray("e Dieu") << QStringList{"et", "dieu"} << false;
        QTest::newRow("lettres accentuées") << QByteArray("\xC3\x89ternel Dieu") << QStringList{"\xC3\xA9ternel", "dieu"}
                                            << true;
        // Once a heading is closed, the words after it count again.
        QTest::newRow("titre fermé") << QByteArray("<h3>titre</h3>et Dieu") << QStringList{"et", "dieu"} << true;
        // A paragraph end and the next paragraph's start do not break the phrase.
        QTest::newRow("fin de paragraphe") << QByteArray("et</p>\n<p>Dieu") << QStringList{"et", "dieu"} << true;
        // The a b inside the note is passed over, and the a b after it is found.
        QTest::newRow("note fermée") << QByteArray("<span class=\"note\">a <i>b</i></span> a b")
                                     << QStringList{"a", "b"} << true;
        // When the only a b is inside the note, nothing is found.
        QTest::newRow("note seule") << QByteArray("<span class=\"note\">a <i>b</i> a b</span>")
                                    << QStringList{"a", "b"} << false;
        // A tag left open at the end does not undo the words before it.
        QTest::newRow("balise non fermée") << QByteArray("et Dieu <h3") << QStringList{"et", "dieu"} << true;
        // Past an unclosed '<', Dieu is not read as a word.
        QTest::newRow("balise non fermée avant") << QByteArray("et <h3 Dieu") << QStringList{"et", "dieu"} << false;
        // The explicit length 13 keeps the embedded null byte and the literal's terminating one,
        // where a constructor without a length would stop at the first null.
        QTest::newRow("octet nul") << QByteArray("et Dieu\0 dit", 13) << etDieuDit << false;
        // Length 22 keeps the null byte inside the opening tag, which a plain literal would cut
        // off.
        QTest::newRow("octet nul dans une balise") << QByteArray("et <h3\0>Dieu</h3> Dieu", 22)
                                                   << QStringList{"et", "dieu"} << false;
        // An empty verse holds no phrase.
        QTest::newRow("vide") << QByteArray() << QStringList{"a", "b"} << false;

        // Tags, entities and zones met in module text.
        QTest::newRow("entité entre deux") << QByteArray("et&amp;Dieu") << QStringList{"et", "dieu"} << true;
        // A name that HTML 2 lets go without its ';' is read so in text.
        QTest::newRow("entité non fermée") << QByteArray("et &amp Dieu") << QStringList{"et", "dieu"} << true;
        // A '&' that begins no reference is the text's own: it runs over
        // nothing.
        QTest::newRow("esperluette seule") << QByteArray("AT&T dit; x") << QStringList{"t", "dit"} << true;
        // The text from this '&' to the ';' past the heading is not read as one reference that
        // would swallow it, so et and Dieu stay neighbours.
        QTest::newRow("entité par-dessus un titre")
            << QByteArray("et & <h3>titre</h3>; Dieu") << QStringList{"et", "dieu"} << true;
        // A reference whose character is a letter is part of its word, as
        // the page shows it.
        QTest::newRow("référence dans un mot")
            << QByteArray("Que l\xE2\x80\x99&Eacute;ternel") << QStringList{"que", "l", "\xC3\xA9ternel"} << true;
        // The letter that &Eacute; stands for belongs to its word, so ternel alone is no word.
        QTest::newRow("lettres après la référence")
            << QByteArray("Que l\xE2\x80\x99&Eacute;ternel") << QStringList{"l", "ternel"} << false;
        // A named reference with no ';' is still read inside the word, which gives bethléhem.
        QTest::newRow("ancien nom sans point-virgule") << QByteArray("Bethl&eacutehem de")
                                                       << QStringList{"bethl\xC3\xA9hem", "de"} << true;
        // Decimal and hexadecimal references are both read as letters of one word.
        QTest::newRow("références numériques") << QByteArray("&#201;lim&#xe9;lec mourut")
                                               << QStringList{"\xC3\xA9lim\xC3\xA9lec", "mourut"} << true;
        // A word that an inline tag cuts is one word, as the page shows it.
        QTest::newRow("mot coupé par une balise") << QByteArray("et Di<i>eu</i>") << QStringList{"et", "di"} << false;
        // The italic tag inside the word leaves one word, dieu, so di alone was not found in the
        // row before.
        QTest::newRow("mot coupé, entier") << QByteArray("et Di<i>eu</i>") << QStringList{"et", "dieu"} << true;
        QTest::newRow("répondirent du Martin")
            << QByteArray("Et ils lui <i>r\xC3\xA9pon</i>dirent : Non") << QStringList{"lui", "r\xC3\xA9pondirent", "non"}
            << true;
        // Glossary-link text that ends inside a word joins the letters after the link, which gives
        // against.
        QTest::newRow("coupé par un lien Strong")
            << QByteArray("<a class=\"glossaire\" href=\"h.php?c=STR&f=G4314\">agains</a>t the")
            << QStringList{"against", "the"} << true;
        // An unknown span inside a word also leaves the word whole.
        QTest::newRow("coupé par une span") << QByteArray("et Di<span class=\"x\">e</span>u") << QStringList{"et", "dieu"}
                                            << true;
        // The note call and the note text glued after vide neither join vide nor stand between
        // vide and et.
        QTest::newRow("appel de note collé") << QByteArray("le vide<span class=\"nn\">a</span><span class=\"note\">n</span>, et")
                                             << QStringList{"vide", "et"} << true;
        // Unlike the link in against, this link's digits stay a word of their own, between
        // commencement and Dieu.
        QTest::newRow("numéro Strong collé")
            << QByteArray("au commencement<a class=\"glossaire\" href=\"h.php?c=STR&f=H7225\">07225</a> Dieu")
            << QStringList{"commencement", "07225", "dieu"} << true;
        // A line break, and in the next row a superscript, do part a word: Di and eu stay apart,
        // so dieu is not found.
        QTest::newRow("coupé par un saut de ligne") << QByteArray("et Di<br/>eu") << QStringList{"et", "dieu"} << false;
        QTest::newRow("coupé par un exposant") << QByteArray("et Di<sup>e</sup>u") << QStringList{"et", "dieu"} << false;
        QTest::newRow("lien Strong") << QByteArray("<a class=\"glossaire\" href=\"h.php?c=STR&f=H1\">of</a> "
                                                   "<a class=\"glossaire\" href=\"h.php?c=STR&f=H2\">the</a>")
                                     << QStringList{"of", "the"} << true;
        // Attribute values inside a tag are not text, so class and glossaire are no words.
        QTest::newRow("mots des attributs") << QByteArray("<a class=\"glossaire\" href=\"h.php\">x</a>")
                                            << QStringList{"class", "glossaire"} << false;
        // Tag names are recognised in capitals here, and in the next row with a blank before '>'.
        QTest::newRow("balise en capitales") << QByteArray("<H3>et</H3> Dieu") << QStringList{"et", "dieu"} << true;
        QTest::newRow("balise avec espace") << QByteArray("<h3 >et</h3 > Dieu") << QStringList{"et", "dieu"} << true;
        // A note that is never closed hides everything after its opening.
        QTest::newRow("note non fermée") << QByteArray("<span class=\"note\">et Dieu") << QStringList{"et", "dieu"}
                                         << false;
        QTest::newRow("span inconnu dans une note")
            << QByteArray("<span class=\"note\"><span class=\"x\">a</span> et</span> Dieu")
            << QStringList{"et", "dieu"} << true;
        // A note paragraph hides its words just as a note span does.
        QTest::newRow("paragraphe de note") << QByteArray("<p class=\"note\">et Dieu</p>") << QStringList{"et", "dieu"}
                                            << false;

        // French words: accents, ligatures, apostrophes, hyphens.
        QTest::newRow("de l'Éternel") << QByteArray("de l'\xC3\x89ternel") << QStringList{"de", "l", "\xC3\xA9ternel"}
                                       << true;
        // The typographic apostrophe parts l from éternel as the keyboard one does; Éternel folds
        // to éternel and keeps its accent.
        QTest::newRow("apostrophe typographique")
            << QByteArray("de l\xE2\x80\x99\xC3\x89ternel") << QStringList{"de", "l", "\xC3\xA9ternel"} << true;
        // A hyphen parts Jésus from Christ.
        QTest::newRow("Jésus-Christ") << QByteArray("J\xC3\xA9sus-Christ") << QStringList{"j\xC3\xA9sus", "christ"}
                                      << true;
        // Case folding reaches the ligature, so CŒUR matches cœur.
        QTest::newRow("ligature") << QByteArray("mon C\xC5\x92UR") << QStringList{"mon", "c\xC5\x93ur"} << true;
        // The ligature is not spelt out here, so coeur does not match cœur.
        QTest::newRow("ligature en toutes lettres") << QByteArray("mon coeur") << QStringList{"mon", "c\xC5\x93ur"}
                                                    << false;
        // A backtick separates a from b.
        QTest::newRow("accent grave ASCII") << QByteArray("a `b") << QStringList{"a", "b"} << true;
        // A word of marks alone has an empty form: it breaks the phrase.
        QTest::newRow("marque seule entre deux") << QByteArray("a \xC2\xB4 b") << QStringList{"a", "b"} << false;
        // Greek words match as written, with their accents.
        QTest::newRow("grec") << QByteArray("\xE1\xBC\x80\xCE\xB3\xCE\xAC\xCF\x80\xCE\xB7 \xCF\x84\xCE\xBF\xE1\xBF\xA6")
                              << QStringList{"\xE1\xBC\x80\xCE\xB3\xCE\xAC\xCF\x80\xCE\xB7", "\xCF\x84\xCE\xBF\xE1\xBF\xA6"}
                              << true;

        // Bytes that are not well-formed UTF-8 separate words, one byte at a
        // time: the character after them is read whole.
        QTest::newRow("octet invalide avant une balise")
            << QByteArray("et\xC3<h3>x</h3> Dieu") << QStringList{"et", "dieu"} << true;
        // The bytes of the cut sequence separate words one at a time, and the é after them is read
        // whole, which gives ét.
        QTest::newRow("suite coupée puis é") << QByteArray("\xE1\xBC\xC3\xA9t Dieu")
                                              << QStringList{"\xC3\xA9t", "dieu"} << true;
        QTest::newRow("suite tronquée en fin") << QByteArray("et Dieu\xE2\x80") << QStringList{"et", "dieu"} << true;
        // A stray continuation byte inside a word splits it into d and ieu.
        QTest::newRow("octet de suite dans un mot") << QByteArray("D\x80ieu") << QStringList{"d", "ieu"} << true;
        // A four-byte sequence between two words separates them.
        QTest::newRow("hors du plan de base") << QByteArray("et\xF0\x9F\x98\x80" "Dieu") << QStringList{"et", "dieu"}
                                              << true;
        // An encoded surrogate half, and in the next row the overlong forms, are malformed bytes,
        // so they separate the words.
        QTest::newRow("demi-paire encodée") << QByteArray("et\xED\xA0\x80" "Dieu") << QStringList{"et", "dieu"} << true;
        QTest::newRow("forme trop longue") << QByteArray("et\xC0\xAE\xC1\x81" "Dieu") << QStringList{"et", "dieu"} << true;
        // A byte order mark at the start does not glue itself to et.
        QTest::newRow("marque d'ordre des octets") << QByteArray("\xEF\xBB\xBF" "et Dieu") << QStringList{"et", "dieu"}
                                                   << true;
    }
    // The filter keeps a verse exactly when the highlighting of the result
    // pages marks the phrase in it.
    void verset()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QStringList, mots);
        QFETCH(bool, garde);
        QCOMPARE(find::VersetContientPhrase(texte, mots), garde);
        // PositionsPhraseExacte returns the ordinals of the words it marks, and an empty list is
        // the highlighting finding nothing.
        QCOMPARE(!find::PositionsPhraseExacte(texte, mots).isEmpty(), garde);
    }

    // A phrase that holds an elided word ("l'homme", as the search keeps
    // the typed "l'homme" or "l’homme") finds its parts glued by one
    // apostrophe, as the page shows them, and not apart: the ordinals of
    // the words marked, each over the verse-text words.
    void elision_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<QVector<int>>("positions");

        // The elided phrase that most rows look for, typed with the keyboard's apostrophe, while
        // the verse texts vary theirs.
        const QStringList delhomme{"de", "l'homme"};
        // Le=1, Fils=2, de=3, l=4, homme=5: the elided word takes two ordinals, so the phrase
        // gives {2, 3, 4, 5}.
        QTest::newRow("apostrophe typographique") << QByteArray("Le Fils de l\xE2\x80\x99homme vient")
                                                  << QStringList{"fils", "de", "l'homme"} << QVector<int>{2, 3, 4, 5};
        QTest::newRow("apostrophe du clavier") << QByteArray("de l'homme") << delhomme << QVector<int>{1, 2, 3};
        QTest::newRow("guillemet ouvrant") << QByteArray("de l\xE2\x80\x98homme") << delhomme << QVector<int>{1, 2, 3};
        // A written &rsquo; reference serves as the apostrophe as well.
        QTest::newRow("apostrophe écrite") << QByteArray("de l&rsquo;homme") << delhomme << QVector<int>{1, 2, 3};
        QTest::newRow("à travers une balise en ligne")
            << QByteArray("de l\xE2\x80\x99<i>homme</i>") << delhomme << QVector<int>{1, 2, 3};
        // de=1, l=2, homme=3 are parted by a blank and skipped, so the match is the second run at
        // 4, 5, 6.
        QTest::newRow("pas un blanc") << QByteArray("de l homme ; de l\xE2\x80\x99homme") << delhomme
                                      << QVector<int>{4, 5, 6};
        // Two apostrophes also part the words; the first run still takes ordinals 1 to 3, so the
        // match is again 4, 5, 6.
        QTest::newRow("pas deux apostrophes")
            << QByteArray("de l\xE2\x80\x99\xE2\x80\x99homme, de l\xE2\x80\x99homme") << delhomme
            << QVector<int>{4, 5, 6};
        // The note call's text gets no ordinal, so the first run fills 1 to 3 and the match is 4,
        // 5, 6.
        QTest::newRow("pas à travers un appel de note")
            << QByteArray("de l\xE2\x80\x99<span class=\"nn\">a</span>homme, de l\xE2\x80\x99homme") << delhomme
            << QVector<int>{4, 5, 6};
        QTest::newRow("en tête de la phrase") << QByteArray("L\xE2\x80\x99homme vint") << QStringList{"l'homme", "vint"}
                                              << QVector<int>{1, 2, 3};
        // Aujourd and hui take ordinals 1 and 2, so le is 3.
        QTest::newRow("aujourd'hui") << QByteArray("Aujourd\xE2\x80\x99hui le fils") << QStringList{"aujourd'hui", "le"}
                                     << QVector<int>{1, 2, 3};
        // the=1, LORD=2, S=3, house=4: the English possessive is read as an elision too, with its
        // case folded.
        QTest::newRow("possessif anglais") << QByteArray("the LORD\xE2\x80\x99S house")
                                           << QStringList{"lord's", "house"} << QVector<int>{2, 3, 4};
    }
    void elision()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QStringList, mots);
        QFETCH(QVector<int>, positions);
        QCOMPARE(find::VersetContientPhrase(texte, mots), !positions.isEmpty());
        // The exact ordinals are compared, in order, and not only whether any were found.
        QCOMPARE(find::PositionsPhraseExacte(texte, mots), positions);
    }
};

QTEST_APPLESS_MAIN(TestPhrase)
#include "tst_phrase.moc"
