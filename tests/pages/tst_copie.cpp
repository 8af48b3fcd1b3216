// The plain-text copy: module HTML to clipboard text, copy headers and the
// copies of references and entries.

#include "pages/copie.h"
#include "pages/pagesreferences.h"
#include "pages/sommaire.h"
#include "library/plan.h"
#include "library/promesses.h"
#include "modules/lecteurs.h"
#include "notes/pagenote.h"
#include "runtime/horloge.h"
#include "windows/comparison/core/copieversions.h"
#include "windows/comparison/core/saisie.h"

#include "pages/pages_test.h"

#include <QRegularExpression>
#include <QtTest>

// Qt Test suite for the plain-text copy. Each `_data` slot feeds rows to the slot of the same name
// without the suffix. The tests that read modules each build their own local Ressources and call
// installer() before writing chapters, so no test depends on modules written by another.
class TestCopie : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void conversion_data();
    void conversion();
    void capacite();
    void entetes();
    void referenceAvecVersion();
    void referenceSansVersion();
    void referenceLivreInconnu();
    void referenceLivreAbsent();
    void versetAvecSonTitre_data();
    void versetAvecSonTitre();
    void titreSepareDeSonMarqueur_data();
    void titreSepareDeSonMarqueur();
    void enteteSurSaLigne_data();
    void enteteSurSaLigne();
    void listeCommeLaPage_data();
    void listeCommeLaPage();
    void entrees();
};

// Left empty because nothing is shared. conversion and capacite call data::FiltrerTexte on literal
// bytes and need no installed module.
void TestCopie::initTestCase() {}

// Rows give a header to put in front (entete), the module HTML (html) and the exact bytes expected
// (copie). Comparing bytes means the line-end characters matter as much as the text.
void TestCopie::conversion_data()
{
    QTest::addColumn<QByteArray>("entete");
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("copie");

    // A heading inside the HTML becomes a triple-marked line followed by CR LF, while a header
    // passed as an argument is followed by a bare LF (row "entête et texte"). Each paragraph
    // starts a new line.
    QTest::newRow("titre et texte") << QByteArray() << QByteArray("<h1>Titre</h1><p>Texte</p>")
                                    << QByteArray("<<<Titre>>>\r\nTexte");
    QTest::newRow("entête seule") << QByteArray("<<<KJV – Genèse 1>>>") << QByteArray()
                                  << QByteArray("<<<KJV – Genèse 1>>>");
    QTest::newRow("entête et texte") << QByteArray("<<<E>>>") << QByteArray("<p>a</p><p>b</p>")
                                     << QByteArray("<<<E>>>\na\nb");
    // A run of six blanks collapses to one, and that trailing blank is kept rather than trimmed:
    // "a      " gives "a ".
    QTest::newRow("six blancs") << QByteArray() << QByteArray("a      ") << QByteArray("a ");
    // Line breaks in the source vanish rather than turning into blanks, so "a\r\nb\n\n" gives "ab"
    // with nothing between the letters.
    QTest::newRow("sauts de la source") << QByteArray() << QByteArray("a\r\nb\n\n") << QByteArray("ab");
    // Every reference the page reads gives its character, but a no-break
    // space a plain blank and a line end nothing, as the source's own.
    QTest::newRow("entités") << QByteArray() << QByteArray("&quot;&gt;&nbsp;&laquo;&amp;&hellip;")
                             << QByteArray("\"> \xC2\xAB&\xE2\x80\xA6");
    // A reference cut off at the end of the input, with no semicolon, is still decoded.
    QTest::newRow("entité coupée") << QByteArray() << QByteArray("x&quot") << QByteArray("x\"");
    QTest::newRow("accents") << QByteArray() << QByteArray("l\xE2\x80\x99&Eacute;ternel &#201;lim&#xe9;lec c&oelig;ur")
                             << QByteArray("l\xE2\x80\x99\xC3\x89ternel \xC3\x89lim\xC3\xA9lec c\xC5\x93ur");
    // These names decode without their semicolon even inside a word. The same form of &rsquo is
    // left as written in row "esperluette et noms inconnus", so this tolerance holds only for some
    // names.
    QTest::newRow("anciens noms sans point-virgule") << QByteArray() << QByteArray("Bethl&eacutehem priv&eacute de")
                                                     << QByteArray("Bethl\xC3\xA9hem priv\xC3\xA9 de");
    // Every spelling of the no-break space (decimal, hex, long name, and short name without
    // semicolon) gives one ordinary blank.
    QTest::newRow("espaces insécables écrites autrement") << QByteArray()
                                                          << QByteArray("a&#160;b&#xA0;c&NonBreakingSpace;d&nbspe")
                                                          << QByteArray("a b c d e");
    // One named reference can expand to two letters, and a character outside the basic plane comes
    // out as a four-byte UTF-8 sequence.
    QTest::newRow("deux caractères, hors du plan de base") << QByteArray() << QByteArray("&fjlig;ord &Afr;")
                                                           << QByteArray("fjord \xF0\x9D\x94\x84");
    // Line ends written as references are dropped, just like real ones in the source.
    QTest::newRow("sauts de ligne écrits") << QByteArray() << QByteArray("a&#10;b&NewLine;c&#13;d")
                                           << QByteArray("abcd");
    // A bare ampersand, an unknown name, a known name in the wrong case and a semicolon-less
    // &rsquo all pass through byte for byte.
    QTest::newRow("esperluette et noms inconnus") << QByteArray() << QByteArray("AT&T &zorglub; &EACUTE; &rsquo x")
                                                  << QByteArray("AT&T &zorglub; &EACUTE; &rsquo x");
    // A note number wrapped in class "nn" is put in parentheses whether it is written as a
    // reference or as a digit (row "numéro de note").
    QTest::newRow("numéro de note écrit") << QByteArray() << QByteArray("x<span class=\"nn\">&#8224;</span>y")
                                          << QByteArray("x(\xE2\x80\xA0)y");
    // A span without a class inside a note stays within the brackets: a[bcd]e.
    QTest::newRow("note avec span") << QByteArray() << QByteArray("a<span class=\"note\">b<span>c</span>d</span>e")
                                    << QByteArray("a[bcd]e");
    // When the inner span has a class, its closing tag closes the bracket. The "d" after it then
    // falls outside: a[bc]de.
    QTest::newRow("note avec span de classe")
        << QByteArray() << QByteArray("a<span class=\"note\">b<span class=\"x\">c</span>d</span>e")
        << QByteArray("a[bc]de");
    // A note paragraph is bracketed and followed by a line break before the next text.
    QTest::newRow("paragraphe de note") << QByteArray() << QByteArray("<p class=\"note\">n</p>t")
                                        << QByteArray("[n]\nt");
    // Without its </p>, the next <p> still breaks the line, but the bracket is never closed.
    QTest::newRow("paragraphe de note sans fin") << QByteArray() << QByteArray("<p class=\"note\">n<p>t")
                                                 << QByteArray("[n\nt");
    // A chapter-number span is prefixed with '#'. A cross-reference span (row "renvoi") is put in
    // braces.
    QTest::newRow("numéro de chapitre") << QByteArray() << QByteArray("<span class=\"cn\">12</span> Au")
                                        << QByteArray("#12 Au");
    QTest::newRow("numéro de note") << QByteArray() << QByteArray("x<span class=\"nn\">3</span>y")
                                    << QByteArray("x(3)y");
    QTest::newRow("renvoi") << QByteArray() << QByteArray("<span class=\"sr\">Mt 1.1</span> x")
                            << QByteArray("{Mt 1.1} x");
    // An empty heading still gives its marks, so the line is never lost.
    QTest::newRow("titre vide") << QByteArray() << QByteArray("<h1></h1>") << QByteArray("<<<>>>");
    // Levels 1, 2 and 3 get three, two and one pairs of angle marks. Each heading stands on its
    // own line between the text before and after it.
    QTest::newRow("titres 2 et 3") << QByteArray() << QByteArray("a<h2>B</h2><h3>C</h3>d")
                                   << QByteArray("a\n<<B>>\n<C>\nd");
    // Headings that open no section: a line of their own, without marks.
    QTest::newRow("titres 4 à 6") << QByteArray() << QByteArray("a<h4>ALEPH.</h4>b<h5>C</h5><h6>D</h6>e")
                                  << QByteArray("a\nALEPH.\nb\nC\nD\ne");
    // After a header, an h4 starts on a new line and carries no marks.
    QTest::newRow("entête et titre 4") << QByteArray("<<<E>>>") << QByteArray("<h4>ALEPH.</h4><p>a</p>")
                                       << QByteArray("<<<E>>>\nALEPH.\na");
    // All three spellings of br give a line break, but a br at the very end adds nothing.
    QTest::newRow("saut de ligne") << QByteArray() << QByteArray("a<br>b<br/>c<br />d<br>")
                                   << QByteArray("a\nb\nc\nd");
    // The verse marker and the link around the number are dropped, and the number stays as plain
    // text.
    QTest::newRow("liens et versets") << QByteArray()
                                      << QByteArray("<v/><a href=\"n*1\"><span class=\"vn\">1</span></a> Au")
                                      << QByteArray("1 Au");
    // The Darby's Strong numbers on the blank after a verse number or on a
    // sign, and the narrow no-break spaces of the French Bibles, as they stand.
    QTest::newRow("liens sur un blanc ou un signe, espaces fines")
        << QByteArray()
        << QByteArray("<p><v/><span class=\"vn\">2</span><a class=\"glossaire\" href=\"h.php?c=STR&f=H1961\"> </a>"
                      "Et la terre<a class=\"glossaire\" href=\"h.php?c=STR&f=H3027\">,</a> dit\xE2\x80\xAF: "
                      "\xC2\xAB\xE2\x80\xAF" "Buvez<a class=\"glossaire\" href=\"h.php?c=STR&f=G1537\">-</a>en"
                      "\xE2\x80\xAF!\xE2\x80\xAF\xC2\xBB</p>")
        << QByteArray("2 Et la terre, dit\xE2\x80\xAF: \xC2\xAB\xE2\x80\xAF"
                      "Buvez-en\xE2\x80\xAF!\xE2\x80\xAF\xC2\xBB");
    // A tag never closed by '>' swallows everything up to the end of the input.
    QTest::newRow("balise sans fin") << QByteArray() << QByteArray("a<b") << QByteArray("a");
    // The '#' is written as soon as the number span opens, even with no closing chevron. The
    // newline after it is kept here, unlike the source breaks of row "sauts de la source".
    QTest::newRow("chevron non fermé dans numéro") << QByteArray() << QByteArray("<span class=\"cn\">\n7")
                                                   << QByteArray("#\n7");
}

// Runs each row through FiltrerTexte and compares the output byte for byte.
void TestCopie::conversion()
{
    QFETCH(QByteArray, entete);
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, copie);
    QCOMPARE(data::FiltrerTexte(entete, html), copie);
}

// Worked numbers: the 2000-byte header is cut to 1023 bytes, while the same 2000 bytes given as
// source come back whole because plain 'x' needs no conversion.
void TestCopie::capacite()
{
    // Headers are not counted in the source: with an empty source only
    // 1023 bytes fit.
    const QByteArray longue(2000, 'x');
    QCOMPARE(data::FiltrerTexte(longue, QByteArray()).size(), 1023);
    QCOMPARE(data::FiltrerTexte(QByteArray(), longue), longue);
}

// A header is built from the version name, an en dash and the French book name. A passage joins
// its two ends with a second en dash, and a note header carries no version. The number 51 names
// John here.
void TestCopie::entetes()
{
    QCOMPARE(data::EnteteChapitre(KJV, 1, 3), QByteArray("<<<King James Version (1769) – Genèse 3>>>"));
    QCOMPARE(data::EnteteLivre(KJV, 1), QByteArray("<<<King James Version (1769) – Genèse>>>"));
    QCOMPARE(data::EnteteVerset(KJV, 1, 3, 16), QByteArray("<<<King James Version (1769) – Genèse 3.16>>>"));
    QCOMPARE(data::EntetePassage(KJV, 1, 3, 16, 4, 2),
             QByteArray("<<<King James Version (1769) – Genèse 3.16–4.2>>>"));
    QCOMPARE(data::EnteteNote(51, 3, 16), QByteArray("<<<Note Jean 3.16>>>"));
}

// Parts are separated by ';'. A part that gives only a number ("2") keeps the book of the part
// before it and copies the whole chapter, with its verses on one line separated by blanks. Parts
// are joined by a blank line.
void TestCopie::referenceAvecVersion()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    // Two chapters of two verses are enough to tell a single verse from a whole chapter.
    QVERIFY(Ressources::bible(KJV, {{1, 1, Chapitre(1, 2)}, {1, 2, Chapitre(2, 2)}}));
    QCOMPARE(data::LireReferenceSansMarqueurs(KJV, "GEN1.1;2", true),
             QByteArray("<<<King James Version (1769) – Genèse 1.1>>>1 T1.1\n\n"
                        "<<<King James Version (1769) – Genèse 2>>>1 T2.1 2 T2.2"));
    // A chapter range is written with an en dash in the header, not with the typed hyphen.
    QVERIFY(data::LireReferenceSansMarqueurs(KJV, "GEN1-2", true)
                .startsWith("<<<King James Version (1769) – Genèse 1–2>>>1 T1"));
    // A part the module lacks keeps its header, followed by the sentence
    // its page shows; the caller is told whether any part gave text.
    bool lu = true;
    QCOMPARE(data::LireReferenceSansMarqueurs(KJV, "GEN9", true, &lu),
             QByteArray("<<<King James Version (1769) – Genèse 9>>>La version « King James Version (1769) » ne "
                        "contient pas le chapitre « Genèse 9 »."));
    QVERIFY(!lu);
    // lu becomes true as soon as one part gives text, even when an earlier part is missing from
    // the module.
    data::LireReferenceSansMarqueurs(KJV, "GEN9;1.1", true, &lu);
    QVERIFY(lu);
    // A part with a book of its own is headed by it; empty parts add nothing.
    QVERIFY(Ressources::bible(KJV, {{1, 1, Chapitre(1, 2)}, {1, 2, Chapitre(2, 2)}, {73, 1, Chapitre(1, 2)}}));
    QCOMPARE(data::LireReferenceSansMarqueurs(KJV, "GEN1.1;JUD1.2;;", true),
             QByteArray("<<<King James Version (1769) – Genèse 1.1>>>1 T1.1\n\n"
                        "<<<King James Version (1769) – Jude 1.2>>>2 T1.2"));
    // A single unknown book code turns the whole copy into a null array, even though the first
    // part is valid.
    QVERIFY(data::LireReferenceSansMarqueurs(KJV, "GEN1.1;XYZ1", true).isNull());
}

// Without the version, each header holds only the reference.
void TestCopie::referenceSansVersion()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    QVERIFY(Ressources::bible(KJV, {{1, 1, Chapitre(1, 2)}}));
    QCOMPARE(data::LireReferenceSansMarqueurs(KJV, "GEN1.2", false), QByteArray("<<<Genèse 1.2>>>2 T1.2"));
    QVERIFY(data::LireReferenceSansMarqueurs(KJV, "GEN", false).startsWith("<<<Genèse>>>1 T1.1"));
    // Many parts: every header whole.
    QByteArray beaucoup = "GEN1.1";
    // Sixty repeated parts make an output far longer than 1023 bytes. The count reaches 60 only if
    // no header or verse is cut along the way.
    for (int k = 0; k < 60; ++k)
        beaucoup += ";1.2";
    const QByteArray copie = data::LireReferenceSansMarqueurs(KJV, beaucoup, false);
    QCOMPARE(copie.count("<<<Genèse 1.2>>>2 T1.2"), 60);
}

// An unknown book gives a null result even before any module is installed.
void TestCopie::referenceLivreInconnu()
{
    QVERIFY(data::LireReferenceSansMarqueurs(KJV, "XYZ1.1", true).isNull());
}

// A part of a book the version lacks keeps its header, followed by the
// sentence that says so; it counts as copied text.
void TestCopie::referenceLivreAbsent()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    QVERIFY(Ressources::bible(KJV, {{1, 1, Chapitre(1, 2)}}));
    // A second version that holds book 41 is installed so that the notice can list it among the
    // versions containing the book.
    QVERIFY(Ressources::bible(19, {{41, 3, Chapitre(3, 6)}}));
    const QByteArray avis = "La version « King James Version (1769) » ne contient pas le livre « Tobie ». "
                            "Versions installées qui le contiennent : Crampon (1923).";
    bool lu = false;
    QCOMPARE(data::LireReferenceSansMarqueurs(KJV, "GEN1.1;TOB3.5;GEN1.2", true, &lu),
             "<<<King James Version (1769) – Genèse 1.1>>>1 T1.1\n\n"
             "<<<King James Version (1769) – Tobie 3.5>>>" + avis + "\n\n"
             "<<<King James Version (1769) – Genèse 1.2>>>2 T1.2");
    QVERIFY(lu);
    lu = false;
    // Copying a whole missing book without the version gives the bare book header followed by the
    // same notice.
    QCOMPARE(data::LireReferenceSansMarqueurs(KJV, "TOB", false, &lu), "<<<Tobie>>>" + avis);
    QVERIFY(lu);
    // The Crampon holds the book: a part its module lacks keeps its header
    // and says so, as in any version, but is no text.
    QCOMPARE(data::LireReferenceSansMarqueurs(19, "TOB4.1", false, &lu),
             QByteArray("<<<Tobie 4.1>>>La version « Crampon (1923) » ne contient pas le verset « Tobie 4.1 »."));
    QVERIFY(!lu);
}

// The same chapter in two layouts: verse markers placed before their headings, or placed inside
// the paragraph after them. Calling mid(3) on un removes its leading "<p>" so that the marker can
// be put right after the paragraph's opening tag.
void TestCopie::versetAvecSonTitre_data()
{
    QTest::addColumn<QByteArray>("chapitre");
    const QByteArray un = "<p><span class=\"vn\">1</span> Un. <v/><span class=\"vn\">2</span> Sept jours passèrent.</p>\n";
    QTest::newRow("marqueur en tête") << "<v/><h2>Exode</h2>\n<h3>Moïse.</h3>\n" + un
            + "<v/><h3>Seconde plaie.</h3>\n<p><span class=\"vn\">3</span> Après cela.</p>\n";
    QTest::newRow("marqueur après les titres") << "<h2>Exode</h2>\n<h3>Moïse.</h3>\n<p><v/>" + un.mid(3)
            + "<h3>Seconde plaie.</h3>\n<p><v/><span class=\"vn\">3</span> Après cela.</p>\n";
}

// A verse is copied with the headings that stand ahead of it, and without
// those of the verse after; so is a passage.
void TestCopie::versetAvecSonTitre()
{
    QFETCH(QByteArray, chapitre);
    Ressources ressources;
    QVERIFY(ressources.installer());
    QVERIFY(Ressources::bible(KJV, {{2, 7, chapitre}}));
    const QByteArray version = "<<<King James Version (1769) – Exode ";
    // Verse 2 gets no heading, because "Seconde plaie." belongs to verse 3 in both layouts. Verse
    // 1 gets both the book heading and the section heading.
    QCOMPARE(data::CopieVerset(KJV, 2, 7, 2).texte, version + "7.2>>>\n2 Sept jours passèrent.");
    QCOMPARE(data::CopieVerset(KJV, 2, 7, 3).texte, version + "7.3>>>\n<Seconde plaie.>\n3 Après cela.");
    QCOMPARE(data::CopieVerset(KJV, 2, 7, 1).texte, version + "7.1>>>\n<<Exode>>\n<Moïse.>\n1 Un.");
    // A passage keeps the headings between its verses but not those of the chapter before its
    // first verse.
    QCOMPARE(data::CopiePassage(KJV, 2, 7, 2, 7, 3).texte,
             version + "7.2–7.3>>>\n2 Sept jours passèrent.\n<Seconde plaie.>\n3 Après cela.");
}

// Each row is the gap written between the second heading and the paragraph that holds verse 2's
// marker.
void TestCopie::titreSepareDeSonMarqueur_data()
{
    QTest::addColumn<QByteArray>("ecart");
    // What an HTML editor leaves between a heading and the paragraph of the
    // verse it heads, in a module whose markers follow their headings.
    QTest::newRow("blancs") << QByteArray("\n \t\r\n");
    QTest::newRow("&nbsp;") << QByteArray("&nbsp;");
    QTest::newRow("&#160;") << QByteArray("&#160;");
    QTest::newRow("&#xA0;") << QByteArray("&#xA0;");
    QTest::newRow("&#xa0; et blancs") << QByteArray(" &#xa0;\n");
    QTest::newRow("&#8239;") << QByteArray("&#8239;");
    QTest::newRow("&#x202F;") << QByteArray("&#x202F;");
    QTest::newRow("U+00A0") << QByteArray("\xC2\xA0");
    QTest::newRow("U+202F") << QByteArray("\xE2\x80\xAF");
    QTest::newRow("paragraphe vide") << QByteArray("\n<p>&nbsp;</p>");
    QTest::newRow("paragraphe sans rien") << QByteArray("\n<p></p>\n");
    QTest::newRow("paragraphe vide avec attributs") << QByteArray("\n<p class=\"vide\" style=\"margin:0\">\xC2\xA0 &#8239;</p>");
    QTest::newRow("deux paragraphes vides") << QByteArray("<p>&nbsp;</p>\n<p>\xE2\x80\xAF</p>");
}

// A heading that an HTML editor separates from its verse's marker by
// no-break spaces or empty paragraphs still heads that verse: in both
// chapter reads, in the titles and in the verse copies.
void TestCopie::titreSepareDeSonMarqueur()
{
    QFETCH(QByteArray, ecart);
    Ressources ressources;
    QVERIFY(ressources.installer());
    const int romains = data::NumeroLivre(QStringLiteral("ROM"));
    const QByteArray un = "<p><span class=\"vn\">1</span> Ils sont Israélites.</p>\n";
    // The marker of verse 2 follows its heading, across the gap.
    const QByteArray chapitre = "<v/><h3>Israël.</h3>\n" + un + "<h3>La promesse.</h3>" + ecart
        + "\n<p><v/><span class=\"vn\">2</span> Et les patriarches.</p>\n";
    QVERIFY(Ressources::bible(KJV, {{romains, 9, chapitre}}));
    const QString conteneur = data::NomFichierVersion(KJV);

    // Reading the chapter moves that marker in front of the heading and out of the paragraph,
    // keeping the gap as it stands. This works for every spelling of the gap.
    const QByteArray attendu = "<v/><h3>Israël.</h3>\n" + un + "<v/><h3>La promesse.</h3>" + ecart
        + "\n<p><span class=\"vn\">2</span> Et les patriarches.</p>\n";
    QCOMPARE(data::LireChapitre(conteneur, romains, 9), attendu);
    // The linked reading also keeps the moved marker in front of the heading and adds the
    // verse-number link inside the paragraph.
    const QByteArray lie = data::LireChapitreVersets(conteneur, romains, 9);
    QVERIFY(lie.contains("<v/><h3>La promesse.</h3>" + ecart + "\n<p><a href=\"n*"));

    QStringList titres;
    for (const data::TitreSection& t : data::ListeTitres(KJV))
        titres << QString::fromUtf8(t.reference + ' ' + t.titre);
    // The second title runs from 9.2 to 33 although only two verses are installed, so the end of
    // its range is not taken from the chapter text.
    QCOMPARE(titres, QStringList({"ROM9.1 Israël.", "ROM9.2-33 La promesse."}));

    const QByteArray entete = "<<<King James Version (1769) – Romains ";
    const QByteArray premier = data::CopieVerset(KJV, romains, 9, 1).texte;
    QCOMPARE(premier, entete + "9.1>>>\n<Israël.>\n1 Ils sont Israélites.");
    const QByteArray deux = data::CopieVerset(KJV, romains, 9, 2).texte;
    // QVERIFY2 prints the copy on failure because the part in the middle is not compared exactly.
    QVERIFY2(deux.startsWith(entete + "9.2>>>\n<La promesse.>"), deux.constData());
    QVERIFY2(deux.endsWith("\n2 Et les patriarches."), deux.constData());
}

// Every copy that opens with a header line gives a heading that opens its
// text a line of its own: a letter that opens no section (h4) and a
// section title (h3), whether the header is followed by a line break (the
// chapter, book, verse, passage, versions and note copies) or by the text
// itself (the reference copies, those of the reading plan and the
// promises). Each passage of the fixture opens with both.
void TestCopie::enteteSurSaLigne_data()
{
    // chemin picks the copy function in the switch below. entetes lists every header that must be
    // followed by both headings.
    QTest::addColumn<int>("chemin");
    QTest::addColumn<QByteArrayList>("entetes");
    const QByteArray kjv = "King James Version (1769) – ";
    QTest::newRow("chapitre") << 0 << QByteArrayList{"<<<" + kjv + "Genèse 1>>>"};
    QTest::newRow("livre") << 1 << QByteArrayList{"<<<" + kjv + "Genèse>>>"};
    QTest::newRow("verset") << 2 << QByteArrayList{"<<<" + kjv + "Genèse 1.1>>>"};
    QTest::newRow("passage") << 3 << QByteArrayList{"<<<" + kjv + "Genèse 1.1–1.2>>>"};
    QTest::newRow("référence avec version") << 4 << QByteArrayList{"<<<" + kjv + "Genèse 1.1-2>>>"};
    QTest::newRow("référence sans version, deux parties")
        << 5 << QByteArrayList{"<<<Genèse 1.1>>>", "<<<Psaumes 1.1-3>>>"};
    QTest::newRow("versions comparées") << 6 << QByteArrayList{"<<<" + kjv + "Psaumes 1>>>"};
    QTest::newRow("plan") << 7 << QByteArrayList{"<<<Genèse 1–2>>>", "<<<Psaumes 1>>>", "<<<Marc 1.1-28>>>"};
    QTest::newRow("promesse") << 8 << QByteArrayList{"<<<Colossiens 1.14>>>"};
    QTest::newRow("note") << 9 << QByteArrayList{"<<<Note Genèse 1.1>>>"};
}

void TestCopie::enteteSurSaLigne()
{
    QFETCH(int, chemin);
    QFETCH(QByteArrayList, entetes);
    Ressources ressources;
    QVERIFY(ressources.installer());
    // An h3 then an h4, put between a verse marker and the paragraph that opens its text.
    const QByteArray titres = "<h3>Titre.</h3>\n<h4>ALEPH.</h4>\n<p>";
    const int genese = 1, psaumes = data::NumeroLivre(QStringLiteral("PSA"));
    const int marc = data::NumeroLivre(QStringLiteral("MRK")), colossiens = data::NumeroLivre(QStringLiteral("COL"));
    QByteArray col;
    // Colossians 1 is built verse by verse so that the headings fall at verse 14, the reference of
    // promise 2 copied in case 8.
    for (int v = 1; v <= 29; ++v)
        col += (v == 14 ? "<v/>" + titres : QByteArray("<v/>")) + "<span class=\"vn\">" + QByteArray::number(v)
            + "</span> COL1." + QByteArray::number(v) + " ";
    // Each chapter loses its first four bytes and gets a marker and the headings put in front, so
    // that the headings head verse 1.
    QVERIFY(Ressources::bible(KJV, {{genese, 1, "<v/>" + titres + Chapitre(1, 31).mid(4)},
                                    {genese, 2, "<v/>" + titres + Chapitre(2, 25).mid(4)},
                                    {psaumes, 1, "<v/>" + titres + Chapitre(1, 6).mid(4)},
                                    {data::NumeroLivre(QStringLiteral("PRO")), 1, "<v/>" + titres + Chapitre(1, 33).mid(4)},
                                    {marc, 1, "<v/>" + titres + Chapitre(1, 45).mid(4)},
                                    {colossiens, 1, col}}));
    QByteArray copie;
    switch (chemin) {
    case 0: copie = data::CopieChapitre(KJV, genese, 1).texte; break;
    case 1: copie = data::CopieLivre(KJV, genese).texte; break;
    case 2: copie = data::CopieVerset(KJV, genese, 1, 1).texte; break;
    case 3: copie = data::CopiePassage(KJV, genese, 1, 1, 1, 2).texte; break;
    case 4: copie = data::CopieReference(KJV, "GEN1.1-2", true).texte; break;
    case 5: copie = data::CopieReference(KJV, "GEN1.1;PSA1.1-3", false).texte; break;
    // A comparison of a single version still opens with a header line.
    case 6: copie = comparaison::CopieVersions({KJV}, psaumes, 1).texte; break;
    case 7:
        // The plan copy depends on the current day, so the day is pinned for the call and set back
        // to an empty QDate afterwards.
        outils::FixerAujourdhui(QDate(2026, 1, 1));
        copie = data::TexteBibleUnAn(KJV);
        outils::FixerAujourdhui(QDate());
        break;
    case 8: copie = data::TextePromesse(KJV, 2); break;
    // The note is given as HTML directly, so this path reads no module.
    case 9: copie = note::TexteNoteHTML(genese, 1, 1, QStringLiteral("<h3>Titre.</h3><h4>ALEPH.</h4><p>note</p>")); break;
    }
    for (const QByteArray& entete : entetes)
        QVERIFY2(copie.contains(entete + "\n<Titre.>\nALEPH.\n"), copie.constData());
    // No header line holds anything after its ">>>".
    static const QRegularExpression colle(QStringLiteral("<<<[^<>\n]*>>>[^\n]"));
    QVERIFY2(!QString::fromUtf8(copie).contains(colle), copie.constData());
}

void TestCopie::listeCommeLaPage_data()
{
    QTest::addColumn<QString>("genre");    // "saisie": typed in the tool bar; "promesse": its number
    QTest::addColumn<QString>("entree");
    QTest::addColumn<QStringList>("versets");  // what the page shows, in its order
    QTest::addColumn<QStringList>("absents");  // the places it says the version lacks
    QTest::addColumn<QByteArray>("exacte");    // the whole copy, when given
    const QByteArray kjv = "<<<King James Version (1769) – ";
    // The French form "3,16.18" is stored as "3.16,18". The exact copy puts each verse on its own
    // line with its number, right after the header.
    QTest::newRow("liste à la française") << "saisie" << "Jean 3,16.18" << QStringList{"JHN3.16", "JHN3.18"}
                                          << QStringList() << kjv + "Jean 3.16,18>>>16 JHN3.16\n18 JHN3.18";
    QTest::newRow("liste") << "saisie" << "Jean 3.16,18" << QStringList{"JHN3.16", "JHN3.18"} << QStringList()
                           << QByteArray();
    // Verses keep the typed order, even when it runs backwards.
    QTest::newRow("liste à rebours") << "saisie" << "Jean 3.35,1" << QStringList{"JHN3.35", "JHN3.1"}
                                     << QStringList() << QByteArray();
    QTest::newRow("plages et versets") << "saisie" << "Jean 3.16-18,20,22-23"
                                       << QStringList{"JHN3.16", "JHN3.17", "JHN3.18", "JHN3.20", "JHN3.22",
                                                      "JHN3.23"}
                                       << QStringList() << QByteArray();
    QTest::newRow("listes de deux chapitres") << "saisie" << "Jean 3.16,18;4.2,5-6"
                                              << QStringList{"JHN3.16", "JHN3.18", "JHN4.2", "JHN4.5", "JHN4.6"}
                                              << QStringList() << QByteArray();
    QTest::newRow("listes de deux livres") << "saisie" << "Jean 3,16.18; Romains 5,8.10"
                                           << QStringList{"JHN3.16", "JHN3.18", "ROM5.8", "ROM5.10"}
                                           << QStringList() << QByteArray();
    // A verse the module lacks (its John 3 ends at 35) keeps its place and
    // says so; the others are there.
    QTest::newRow("verset absent") << "saisie" << "Jean 3.16,36,18" << QStringList{"JHN3.16", "JHN3.18"}
                                   << QStringList{"verset « Jean 3.36 »"}
                                   << kjv + "Jean 3.16,36,18>>>16 JHN3.16\nLa version « King James Version (1769) » "
                                            "ne contient pas le verset « Jean 3.36 ».\n18 JHN3.18";
    // A promise copy opens with a header holding only the version, then a blank line, its title in
    // single marks, another blank line, and a reference header without the version.
    QTest::newRow("promesse 2 Pierre 2.3,4,10") << "promesse" << "822"
                                                << QStringList{"2PE2.3", "2PE2.4", "2PE2.10"} << QStringList()
                                                << QByteArray("<<<King James Version (1769)>>>\n\n<Que nous tient le "
                                                              "futur en réserve ? Le retour de Jésus-Christ !>\n\n"
                                                              "<<<2 Pierre 2.3,4,10>>>3 2PE2.3\n4 2PE2.4\n10 2PE2.10");
}

// A copy holds every verse its page shows, in the page's order: the
// verses of a list ("Jean 3,16.18" typed as a French reader types it), the
// ranges mixed with them, the parts of several chapters and books, and a
// promise whose reference is such a list. The page beside the personal
// notes shows them too.
void TestCopie::listeCommeLaPage()
{
    QFETCH(QString, genre);
    QFETCH(QString, entree);
    QFETCH(QStringList, versets);
    QFETCH(QStringList, absents);
    Ressources ressources;
    QVERIFY(ressources.installer());
    // Every verse says where it stands: "JHN3.16".
    const auto chapitre = [](const char* code, int c, int n) {
        QByteArray t = "<h3>Section.</h3>\n<p>";
        for (int v = 1; v <= n; ++v)
            t += Verset(v, " " + QByteArray(code) + QByteArray::number(c) + "." + QByteArray::number(v) + " ");
        return t + "</p>\n";
    };
    const int jean = data::NumeroLivre(QStringLiteral("JHN")), romains = data::NumeroLivre(QStringLiteral("ROM"));
    const int pierre = data::NumeroLivre(QStringLiteral("2PE"));
    QVERIFY(Ressources::bible(KJV, {{jean, 3, chapitre("JHN", 3, 35)},
                                    {jean, 4, chapitre("JHN", 4, 54)},
                                    {romains, 5, chapitre("ROM", 5, 21)},
                                    {pierre, 2, chapitre("2PE", 2, 22)}}));
    // \b on both sides keeps "JHN3.1" from matching inside "JHN3.16".
    static const QRegularExpression verset(QStringLiteral("\\b(?:JHN|ROM|2PE)\\d+\\.\\d+\\b"));
    const auto lus = [](const QByteArray& texte) {
        QStringList trouves;
        for (auto m = verset.globalMatch(QString::fromUtf8(texte)); m.hasNext();)
            trouves << m.next().captured();
        return trouves;
    };

    QList<QByteArray> pages;
    QByteArray copie;
    if (genre == QLatin1String("promesse")) {
        QByteArray reference;
        qint64 numero = entree.toLongLong();
        QVERIFY(data::AfficherPromesse(KJV, reference, "111111111", numero, "promesse.html"));
        pages << Ressources::page("promesse.html");
        copie = data::TextePromesse(KJV, numero);
    } else {
        const QByteArray reference = comparaison::SaisieBarreOutils(entree).reference;
        QVERIFY(data::AfficherReference(KJV, reference, "111111111", 1, "reference.html"));
        pages << Ressources::page("reference.html");
        // Commentary number 0 gives the page beside the personal notes, which must list the same
        // verses in the same order.
        QVERIFY(data::AfficherReferenceCommentaire(KJV, 0, reference, "111111111", false, 1, "notes.html"));
        pages << Ressources::page("notes.html");
        const data::CopieBible copieBible = data::CopieReference(KJV, reference, true);
        // An empty refus means the copy was not refused, so its text is meaningful.
        QVERIFY(copieBible.refus.isEmpty());
        copie = copieBible.texte;
    }
    for (const QByteArray& page : pages) {
        // Each page's verse order must equal the expected list exactly, missing verses excluded.
        QCOMPARE(lus(page), versets);
        for (const QString& absent : absents)
            QVERIFY2(page.contains(("La version « King James Version (1769) » ne contient pas le " + absent + ".")
                                       .toUtf8()),
                     page.constData());
    }
    QCOMPARE(lus(copie), versets);
    // In the copy, the notice is checked without its final period.
    for (const QString& absent : absents)
        QVERIFY2(copie.contains(("La version « King James Version (1769) » ne contient pas le " + absent).toUtf8()),
                 copie.constData());
    // Each item of a list on a line of its own, under the part's header.
    QFETCH(QByteArray, exacte);
    if (!exacte.isEmpty())
        QCOMPARE(copie, exacte);
}

// A commentary entry is fetched by a verse reference and stripped of its markup and links. A verse
// without an entry, a chapter-only reference and a bad book code all give empty text.
void TestCopie::entrees()
{
    Ressources ressources;
    QVERIFY(ressources.installer());
    QVERIFY(Ressources::commentaire(SCO, {{1, 12, EntreeCommentaire(3, "<p>Sur <a href=\"r.php?r=GEN1.1\">1.1</a></p>")}}));
    QCOMPARE(data::TexteCommentaire(SCO, "GEN12.3"), QByteArray("Sur 1.1"));
    QVERIFY(data::TexteCommentaire(SCO, "GEN12.4").isEmpty());
    QVERIFY(data::TexteCommentaire(SCO, "GEN12").isEmpty());
    QVERIFY(data::TexteCommentaire(SCO, "GE").isEmpty());

    // The dictionary is written as a container holding one path, made of the letter and the entry
    // name. Looking the entry up under another letter finds nothing.
    QVERIFY(Ecrire(data::NomFichierDictionnaire(1),
                               Conteneur({{"A/ABBA.html", "<h2>Abba</h2><p>P&egrave;re</p>"}})));
    // The entry's accent written as a reference is the letter the page shows.
    QCOMPARE(data::TexteDictionnaire(1, "A", "ABBA"), QByteArray("<<Abba>>\nP\xC3\xA8re"));
    QVERIFY(data::TexteDictionnaire(1, "B", "ABBA").isEmpty());
}

// The class is declared in this .cpp with Q_OBJECT, so the moc output included on the next line is
// needed. The GUI-less main runs every slot without a display.
QTEST_GUILESS_MAIN(TestCopie)
#include "tst_copie.moc"
