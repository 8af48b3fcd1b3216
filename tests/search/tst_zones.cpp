// The two forms of the walk: over the UTF-8 bytes of a verse (the
// exact-phrase filter) and over its decoded text (the highlighting). They
// must find the same words, in the same zones, whatever the bytes.

#include "search/zones.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// One word as a walk reports it: its text and whether the walk flagged it ascii; Lisible writes a
// '*' after each word without that flag.
struct Mot {
    QString texte;
    bool ascii;
    bool operator==(const Mot& autre) const { return texte == autre.texte && ascii == autre.ascii; }
};

// Walks the verse's raw bytes, turning each reported word back into text with Texte and keeping
// its ascii flag; the callback returns true for every word.
QList<Mot> MotsOctets(const QByteArray& verset)
{
    QList<Mot> mots;
    const find::zones::Octets texte(verset.constData(), verset.size());
    find::zones::Parcourir(texte, [&](const find::zones::Mot& mot) {
        mots.append({QString::fromUtf8(find::zones::Texte(texte, mot)), mot.ascii});
        return true;
    });
    return mots;
}

// The same walk over the text TexteUtf8 decodes from the verse, so its list can be compared entry
// by entry with MotsOctets.
QList<Mot> MotsUnites(const QByteArray& verset)
{
    QList<Mot> mots;
    const QString t = find::zones::TexteUtf8(verset);
    find::zones::Parcourir(find::zones::Unites(t), [&](const find::zones::Mot& mot) {
        mots.append({find::zones::Texte(t, mot), mot.ascii});
        return true;
    });
    return mots;
}

// Joins the words with '|', so a row's expected string reads like "of|the|l|homme", with '*' after
// any word not flagged ascii.
QString Lisible(const QList<Mot>& mots)
{
    QStringList l;
    for (const Mot& m : mots)
        l << m.texte + (m.ascii ? "" : "*");
    return l.join(QLatin1Char('|'));
}

// Pieces of module text, well-formed or not, that the generated verses are
// made of.
const QList<QByteArray> Morceaux = {
    "<h3>", "</h3>", "<h", "</", "<span class=\"note\">", "<span class=\"vn\">", "<span class=\"intro\">",
    "<span class=\"x\">", "</span>", "<p>", "</p>", "<p class=\"sr\">", "<v/>", "<a href=\"x&y\">", "</a>",
    "<i>", "</I>", "<br/>", "<span class='nn'>",
    "&amp;", "&", ";", "<", ">", " ", "'", ",", "`", "of", "The", "12", "D", "\xC3\xA9", "\xC3\x89",
    "&Eacute;", "&eacute", "&#233;", "&#x", "&rsquo;", "&fjlig;", "&#x1D504;", "&nbsp",
    "\xC5\x93", "\xE2\x80\x99", "\xC2\xAB", "\xC2\xB4", "\xCC\x81", "\xE1\xBC\x80", "\xE1\xBE\xBD",
    "\xD7\x90", "\xEF\xBB\xBF", "\xF0\x9F\x98\x80", "\xED\xA0\x80", "\xC0\xAF", "\xC3", "\xA9", "\xE1\xBC",
    "\x80", "\xBF", "\xF4\x90\x80\x80", "\xF8", "\xFF", QByteArray("\0", 1),
    // Overlong forms of 'A', and U+10041, whose low bits are 'A'.
    "\xE0\x81\x81", "\xF0\x80\x81\x81", "\xF0\x90\x81\x81"};

} // namespace

class TestZones : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a verse and its expected words as Lisible writes them; both walks must
    // produce exactly that string.
    void memesMots_data()
    {
        QTest::addColumn<QByteArray>("verset");
        QTest::addColumn<QString>("mots");

        QTest::newRow("mots et balises") << QByteArray("<a href=\"a b\">of</a> the, l'homme") << "of|the|l|homme";
        // Headings, note spans and boxed paragraphs are zones whose words are skipped, leaving
        // only the letters outside them.
        QTest::newRow("zones") << QByteArray("a<h3>b</h3>c<span class=\"note\">d</span>e<p class=\"box\">f</p>g")
                               << "a|c|e|g";
        // A reference is read as its character; a '&' that begins none is
        // the text's own.
        QTest::newRow("entités") << QByteArray("a&amp;b&c <h3>d</h3>;e") << "a|b|c|e";
        QTest::newRow("références dans les mots")
            << QByteArray("l\xE2\x80\x99&Eacute;ternel &#201;lim&#xE9;lec Bethl&eacutehem &fjlig;ord")
            << "l|\xC3\x89ternel*|\xC3\x89lim\xC3\xA9lec*|Bethl\xC3\xA9hem*|fjord*";
        QTest::newRow("références qui séparent") << QByteArray("a&nbsp;b&rsquo;c&amp;d&#x1D504;e") << "a|b|c|d|e";
        QTest::newRow("esperluette seule") << QByteArray("AT&T dit; x") << "AT|T|dit|x";
        QTest::newRow("référence coupée par une balise") << QByteArray("<i>&Eacute;</i>ternel l<i>&#233;</i>")
                                                         << "\xC3\x89ternel*|l\xC3\xA9*";
        // A tag left open hides the rest of the verse.
        QTest::newRow("balise non fermée") << QByteArray("a <h3 b") << "a";
        QTest::newRow("accents") << QByteArray("\xC3\x89ternel cre\xCC\x81\x61 c\xC5\x93ur")
                                 << "\xC3\x89ternel*|cre\xCC\x81\x61*|c\xC5\x93ur*";
        QTest::newRow("apostrophe typographique") << QByteArray("l\xE2\x80\x99\xC3\xA2me") << "l|\xC3\xA2me*";
        // Invalid bytes part words and are dropped, and a valid sequence after them is still read.
        QTest::newRow("octets invalides") << QByteArray("a\xC3 b\x80z\xE1\xBC\xC3\xA9") << "a|b|z|\xC3\xA9*";
        QTest::newRow("octet invalide avant une balise") << QByteArray("a\xC3<h3>b</h3>c") << "a|c";
        // The walk stops at a null byte, so the c after it is not found.
        QTest::newRow("octet nul") << QByteArray("a b\0c", 5) << "a|b";
        QTest::newRow("fin coupée") << QByteArray("ab\xE1\xBC") << "ab";
        // A word that inline tags cut is one word, its pieces put together.
        QTest::newRow("mot coupé par une balise") << QByteArray("Ils <i>r\xC3\xA9pon</i>dirent") << "Ils|r\xC3\xA9pondirent*";
        QTest::newRow("mot coupé par un lien") << QByteArray("<a href=\"x\">agains</a>t the") << "against|the";
        QTest::newRow("mot coupé par une span")
            << QByteArray("a<span class=\"x\">b</span>c <span>d</span>e") << "abc|de";
        QTest::newRow("appel de note après un mot") << QByteArray("vide<span class=\"nn\">a</span>, et") << "vide|et";
        // A note call's span written otherwise than the module writes it
        // parts the words on both sides, as the page shows them.
        QTest::newRow("appel de note écrit autrement")
            << QByteArray("mot<span class='nn'>a</span>suite mot<SPAN CLASS=NN>b</SPAN>suite "
                          "mot<span id=\"x\" class=\"y note\">c</span>suite")
            << "mot|a|suite|mot|b|suite|mot|c|suite";
        QTest::newRow("nombre après un mot") << QByteArray("mot<a href=\"x\">07225</a> x") << "mot|07225|x";
        QTest::newRow("fin de span qui change de zone")
            << QByteArray("<span class=\"intro\">a<span>b</span>c</span>d") << "cd";
        // Line breaks, a stray closing tag and superscripts all part words, so each letter is its
        // own word.
        QTest::newRow("balise de bloc") << QByteArray("a</i><br/>b<sup>c</sup>d") << "a|b|c|d";
    }

    void memesMots()
    {
        QFETCH(QByteArray, verset);
        QFETCH(QString, mots);
        QCOMPARE(Lisible(MotsUnites(verset)), mots);
        QCOMPARE(Lisible(MotsOctets(verset)), mots);
    }

    // Verses made of random pieces: both forms find the same words, and
    // compare each of them with a normal form alike.
    void versetsAuHasard()
    {
        // A fixed seed draws the same 20000 verses on every run, so a reported gap can be
        // reproduced.
        QRandomGenerator hasard(30);
        QString tampon, unites;
        QStringList ecarts;
        for (int essai = 0; essai < 20000; ++essai) {
            QByteArray verset;
            // Each verse is 1 to 13 pieces, since the upper bound is excluded.
            const int n = int(hasard.bounded(1, 14));
            for (int k = 0; k < n; ++k)
                verset += Morceaux.at(int(hasard.bounded(Morceaux.size())));
            const QList<Mot> attendus = MotsUnites(verset);
            const QList<Mot> trouves = MotsOctets(verset);
            // On a mismatch the message shows the verse percent-encoded, keeping its raw bytes
            // readable, then both word lists.
            QVERIFY2(trouves == attendus, qPrintable(verset.toPercentEncoding() + ": " + Lisible(trouves) + " / "
                                                     + Lisible(attendus)));
            const find::zones::Octets texte(verset.constData(), verset.size());
            // m follows the byte walk's word order; the check above has made both lists equal, so
            // attendus.at(m) is the same word.
            int m = 0;
            find::zones::Parcourir(texte, [&](const find::zones::Mot& trouve) {
                const QString& mot = attendus.at(m++).texte;
                const QByteArray octets = find::zones::Texte(texte, trouve);
                // Each word is compared with its own normal form and with the fixed word "of"; the
                // byte form of FormeEgale, given the ascii flag and scratch buffers, must give the
                // same answer as the decoded form.
                for (const QString& forme : {find::zones::FormeNormale(QStringRef(&mot)), QString("of")}) {
                    const bool egale = find::zones::FormeEgale(mot.constData(), mot.size(), forme, tampon);
                    if (find::zones::FormeEgale(octets.constData(), octets.size(), trouve.ascii, forme, unites, tampon)
                        != egale)
                        ecarts << QString::fromLatin1(verset.toPercentEncoding()) + " " + mot + " / " + forme;
                }
                return true;
            });
        }
        // Gaps are gathered over all verses, so one failure lists every one.
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts.join('\n')));
    }
};

// No application object is created, since the walks need no event loop.
QTEST_APPLESS_MAIN(TestZones)
#include "tst_zones.moc"
