// Pages of Bible text beside one or two commentaries or the personal notes.

#include "pages/commentaires.h"
#include "pages/squelette.h"

#include "pages/pages_test.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

const QByteArray Ouverture = "<table width='100%' align='center' cellspacing='10' cellpading='2'>\n";

QByteArray Texte(int c, int v)
{
    return VersetFiltre(KJV, 1, c, v, " T" + QByteArray::number(c) + "." + QByteArray::number(v) + " ");
}

// The rowspans of a page's commentary cells, in page order (1 for a cell
// without the attribute).
QList<int> Etendues(const QByteArray& page)
{
    QList<int> etendues;
    const QRegularExpression re("<td valign='top'(?: rowspan='(\\d+)')?>C");
    auto it = re.globalMatch(QString::fromUtf8(page));
    while (it.hasNext()) {
        const auto m = it.next();
        etendues << (m.captured(1).isEmpty() ? 1 : m.captured(1).toInt());
    }
    return etendues;
}

} // namespace

class TestCommentaires : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void exempleTroisVersets();
    void etendues();
    void versetVideSansLigne();
    void notesPersonnelles();
    void notesAbsentes();
    void interlineaire();
    void deuxCommentairesAlignement();
    void livre();
    void verset();
    void versetSansEntree();
    void passageSurDeuxChapitres();
    void teteDuChapitre_data();
    void teteDuChapitre();

private:
    Ressources ressources;
};

void TestCommentaires::initTestCase()
{
    QVERIFY(ressources.installer());
    // Genesis 1: 3 verses; Genesis 2: 12 verses, the sixth a title alone,
    // empty once titles are filtered out; Genesis 3: 4 verses.
    QByteArray g2;
    for (int v = 1; v <= 12; ++v)
        g2 += v == 6 ? QByteArray("<v/><h3>Six</h3>") : Verset(v, " T2." + QByteArray::number(v) + " ");
    QVERIFY(Ressources::bible(KJV, {{1, 1, Chapitre(1, 3)}, {1, 2, g2}, {1, 3, Chapitre(3, 4)}}));
    QVERIFY(Ressources::commentaire(
        SCO, {{1, 1, EntreeCommentaire(1, "C1.1") + EntreeCommentaire(3, "C1.3")},
              {1, 2, EntreeCommentaire(1, "C2.1") + EntreeCommentaire(4, "C2.4") + EntreeCommentaire(9, "C2.9")
                         + EntreeCommentaire(13, "C2.13")},
              {1, 3, EntreeCommentaire(1, "C3.1") + EntreeCommentaire(4, "C3.4")}}));
    QVERIFY(Ressources::commentaire(
        STR, {{1, 2, EntreeCommentaire(2, "D2.2") + EntreeCommentaire(5, "D2.5") + EntreeCommentaire(12, "D2.12")}}));
}

void TestCommentaires::init()
{
    Ressources::effacerNotes();
}

void TestCommentaires::exempleTroisVersets()
{
    QVERIFY(data::Afficher1Commentaire("1 commentaire", KJV, SCO, 1, 1, "111111111", false, "1.html"));
    const QByteArray attendu =
        Tete + "<title>Genèse 1 (King James Version (1769)) (1 commentaire)</title>\n</head>\n<body>\n<h1>Genèse 1</h1>\n"
        + Ouverture
        + "<tr><td valign='top' width='50%'><h1>King James Version (1769)</h1></td><td valign='top' "
          "width='50%'><h1>Scofield Reference Notes (1917)</h1></td></tr>\n"
        + "<tr><td valign='top'>" + Texte(1, 1) + "</td><td valign='top' rowspan='2'>C1.1</td></tr>\n"
        + "<tr><td valign='top'>" + Texte(1, 2) + "</td>" + "<tr><td valign='top'>" + Texte(1, 3)
        + "</td><td valign='top'>C1.3</td></tr>\n" + "\n</table>\n</body>\n</html>";
    QCOMPARE(Ressources::page("1.html"), attendu);
}

void TestCommentaires::etendues()
{
    // Entries 1, 4 and 9 of a 12-verse chapter cover 3, 5 and 4 rows; the
    // entry numbered 13 has no verse and is not shown.
    QVERIFY(data::Afficher1Commentaire("chapitre", KJV, SCO, 1, 2, "111111111", false, "2.html"));
    const QByteArray page = Ressources::page("2.html");
    QCOMPARE(Etendues(page), QList<int>({3, 5, 4}));
    QVERIFY(!page.contains("C2.13"));
    QVERIFY(page.contains("(chapitre)</title>"));
}

void TestCommentaires::versetVideSansLigne()
{
    // Without titles verse 6 filters to nothing: no row, but it still
    // counts in the span of entry 4.
    QVERIFY(data::Afficher1Commentaire("chapitre", KJV, SCO, 1, 2, "011111111", false, "3.html"));
    const QByteArray page = Ressources::page("3.html");
    QCOMPARE(page.count("<tr><td valign='top'>"), 11);
    QCOMPARE(Etendues(page), QList<int>({3, 5, 4}));
}

void TestCommentaires::notesPersonnelles()
{
    QVERIFY(Ressources::notes(1, 3, EntreeCommentaire(2, "Cnote\n")));
    QVERIFY(data::Afficher1Commentaire("chapitre", KJV, 0, 1, 3, "111111111", false, "4.html"));
    const QByteArray page = Ressources::page("4.html");
    QVERIFY(page.contains("<h1>Notes personnelles</h1>"));
    QVERIFY(page.contains("<td valign='top' rowspan='3'>Cnote\n</td></tr>\n"));
    // The verse with a note carries its tick after its number.
    QVERIFY(page.contains("</span></a> \xE2\x9C\x93"));
}

void TestCommentaires::notesAbsentes()
{
    QVERIFY(data::Afficher1Commentaire("chapitre", KJV, 0, 1, 3, "111111111", false, "5.html"));
    const QByteArray page = Ressources::page("5.html");
    QVERIFY(page.contains("<h1>Notes personnelles</h1></td></tr>\n<tr><td valign='top'>"));
    QCOMPARE(page.count("<td valign='top'>"), 4);
    QVERIFY(page.endsWith("</td>\n</table>\n</body>\n</html>"));
}

void TestCommentaires::interlineaire()
{
    QVERIFY(data::Afficher1Commentaire("1 commentaire", KJV, SCO, 1, 1, "111111111", true, "6.html"));
    const QByteArray v = "<p><b style='color: maroon'>King James Version (1769)</b> ";
    const QByteArray c = "<p><b style='color: chocolate'>Scofield Reference Notes (1917)</b> ";
    QCOMPARE(Ressources::page("6.html"),
             Tete + "<title>Genèse 1 (King James Version (1769)) (1 commentaire)</title>\n</head>\n<body>\n"
                    "<h1>Genèse 1</h1>\n"
                 + v + Texte(1, 1) + "</p>\n" + c + "C1.1</p>\n" + v + Texte(1, 2) + "</p>\n" + v + Texte(1, 3)
                 + "</p>\n" + c + "C1.3</p>\n" + "\n</body>\n</html>");
}

void TestCommentaires::deuxCommentairesAlignement()
{
    // The second column stays empty, cell by cell, until the first
    // commentary's first entry; here STR is first, its first entry at 2,
    // and SCO second.
    QVERIFY(data::Afficher2Commentaires(KJV, STR, SCO, 1, 2, "111111111", false, "7.html"));
    const QByteArray page = Ressources::page("7.html");
    QVERIFY(page.contains("(2 commentaires)</title>"));
    QVERIFY(page.contains("<td valign='top' width='33.33%'><h1>Lexique Strong</h1></td><td valign='top' "
                          "width='33.33%'><h1>Scofield Reference Notes (1917)</h1></td></tr><tr>"));
    QVERIFY(page.contains("<tr><td valign='top'>" + Texte(2, 1) + "</td><td></td><td valign='top' rowspan='3'>C2.1"
                          "</td></tr>\n<tr><td valign='top'>" + Texte(2, 2) + "</td><td valign='top' rowspan='3'>"
                          "D2.2</td>"));
    QCOMPARE(page.count("<td></td>"), 1);
    QVERIFY(page.contains("<td valign='top' rowspan='7'>D2.5</td>"));
    QVERIFY(page.contains("<td valign='top'>D2.12</td>\n</table>"));
}

void TestCommentaires::livre()
{
    QVERIFY(data::AfficherLivreCommentaire(KJV, SCO, 1, "011111111", false, "8.html"));
    const QByteArray page = Ressources::page("8.html");
    QVERIFY(page.startsWith(Tete + "<title>Genèse (King James Version (1769)) (livre)</title>\n</head>\n<body>\n"
                            + Ouverture + "<tr><td valign='top' width='50%'>"));
    QVERIFY(page.contains("Scofield Reference Notes (1917)</h1></td></tr>\n<tr><td valign='top'>" + Texte(1, 1)
                          + "</td><td valign='top' rowspan='2'>C1.1</td></tr>"));
    // The empty verse 6 of chapter 2: an empty cell, an open row.
    QVERIFY(page.contains("\n<tr><td valign='top'></td>\n<tr><td valign='top'>" + Texte(2, 7) + "</td>"));
    // Spans stay inside their chapter: entry 3.4 is the last of chapter 3.
    QVERIFY(page.contains("<td valign='top' rowspan='3'>C3.1</td></tr>"));
    QVERIFY(page.endsWith("<td valign='top'>C3.4</td></tr>\n</table>\n</body>\n</html>"));
}

void TestCommentaires::verset()
{
    QVERIFY(data::AfficherVersetCommentaire(KJV, SCO, 1, 1, 3, "111111111", false, "9.html"));
    QCOMPARE(Ressources::page("9.html"),
             Tete + "<title>Genèse 1.3</title>\n</head>\n<body>\n<h1>Genèse 1.3</h1>\n" + Ouverture
                 + "<tr><td valign='top' width='50%'><h1>King James Version (1769)</h1></td><td valign='top' "
                   "width='50%'><h1>Scofield Reference Notes (1917)</h1></td></tr>\n"
                 // The entry keeps its marker, an element to the engine,
                 // which the entry closes as it closes all it opens.
                 + "<tr><td valign='top'>" + Texte(1, 3) + "</td><td valign='top'><c v=\"3\"/>C1.3</c></td></tr>"
                 + "\n</table>\n</body>\n</html>");
}

void TestCommentaires::versetSansEntree()
{
    QVERIFY(data::AfficherVersetCommentaire(KJV, 0, 1, 1, 2, "111111111", false, "10.html"));
    QVERIFY(Ressources::page("10.html").endsWith("<tr><td valign='top'>" + Texte(1, 2) + "</td>\n</table>\n</body>\n</html>"));
    // A commentary that has nothing for the verse says so beside it.
    QVERIFY(data::AfficherVersetCommentaire(KJV, SCO, 1, 1, 2, "111111111", false, "10.html"));
    QVERIFY(Ressources::page("10.html").endsWith(
        "<tr><td valign='top'>" + Texte(1, 2) + "</td><td valign='top'>"
        + Fines("Le commentaire « Scofield Reference Notes (1917) » ne commente pas le verset « Genèse 1.2 ». Verset "
                "commenté le plus proche avant : Genèse 1.1 ; après : Genèse 1.3.")
        + "</td></tr>\n</table>\n</body>\n</html>"));
}

void TestCommentaires::passageSurDeuxChapitres()
{
    // Genesis 1.2 to 2.2: the verses of chapter 2 meet the entries renumbered
    // after chapter 1's 31 verses of the versification.
    QVERIFY(data::AfficherPassageCommentaire(KJV, SCO, 1, 1, 2, 2, 2, "111111111", false, "11.html"));
    const QByteArray page = Ressources::page("11.html");
    QVERIFY(page.contains("<title>Genèse 1.2–2.2 (King James Version (1769)) (passage)</title>\n"));
    QVERIFY(page.contains("<h1>Genèse 1.2–2.2</h1>\n"));
    QVERIFY(page.contains("<tr>\n<td valign='top' width='50%'>" + Texte(1, 2) + "</td></tr>\n"));
    QVERIFY(page.contains("<tr>\n<td valign='top' width='50%'>" + Texte(1, 3)
                          + "</td><td valign='top'  width='50%' rowspan='3'>C1.3</td></tr>\n"));
    // Chapter 1 of the container holds 3 verses, the versification 31: entry
    // 2.1 carries 32 and stands beside no verse of this short text.
    QVERIFY(!page.contains("C2.1"));
    QVERIFY(page.endsWith("</tr>\n</table>\n</body>\n</html>"));

    QVERIFY(data::AfficherPassageCommentaire(KJV, SCO, 1, 3, 1, 3, 4, "111111111", false, "12.html"));
    const QByteArray p2 = Ressources::page("12.html");
    QVERIFY(p2.contains("<title>Genèse 3.1–4 (King James Version (1769)) (passage)</title>\n"));
    QVERIFY(p2.contains("<td valign='top'  width='50%' rowspan='3'>C3.1</td></tr>\n"));
    QVERIFY(p2.contains("<td valign='top' width='50%'>C3.4</td></tr>\n</table>\n</body>\n</html>"));
}

void TestCommentaires::teteDuChapitre_data()
{
    QTest::addColumn<int>("commentaires");
    QTest::addColumn<bool>("interlineaire");
    QTest::addColumn<QByteArray>("filtre");
    // What the page shows between the heading row and the first verse;
    // empty: nothing.
    QTest::addColumn<QByteArray>("tete");
    const QByteArray titre = "<h2>Romains 8 : la vie par l'Esprit</h2>\n";
    QTest::newRow("un commentaire") << 1 << false << QByteArray("111111111")
                                    << "<tr><td valign='top'></td><td valign='top'>" + titre + "</td></tr>\n";
    // The first, which has nothing for the chapter, says so in its column.
    QTest::newRow("deux commentaires, le second seul en a une")
        << 2 << false << QByteArray("111111111")
        << "<tr><td valign='top'></td><td valign='top'>"
               + Fines("Le commentaire « Scofield Reference Notes (1917) » ne commente aucun verset du chapitre « Romains "
                       "8 ». Verset commenté le plus proche avant : Genèse 3.4.")
               + "</td><td valign='top'>" + titre + "</td></tr>\n";
    QTest::newRow("interlinéaire")
        << 1 << true << QByteArray("111111111")
        << "<p><b style='color: chocolate'>" + pages::NomCommentaire(data::NumeroCommentaire("TDA")) + "</b> " + titre
            + "</p>\n";
    QTest::newRow("titres masqués, rien d'autre avant la première entrée")
        << 1 << false << QByteArray("011111111") << QByteArray();
}

// A commentary chapter whose headings stand before their entry markers,
// from the small fixture: each entry shows its own headings, not the next
// one's, and what stands before the first entry (the chapter's title) heads
// the commentary's column, above the first verse.
void TestCommentaires::teteDuChapitre()
{
    QFETCH(int, commentaires);
    QFETCH(bool, interlineaire);
    QFETCH(QByteArray, filtre);
    QFETCH(QByteArray, tete);
    const int romains = data::NumeroLivre(QStringLiteral("ROM"));
    const int tda = data::NumeroCommentaire(QStringLiteral("TDA"));
    QVERIFY(Ressources::bible(WEB, {{romains, 8, Chapitre(8, 4)}}));
    QVERIFY(Ressources::commentaire(tda, {{romains, 8, Lire(FIXTURES_DIR "/modules/commentaire/ROM/008.html")}}));
    QVERIFY(commentaires == 1
                ? data::Afficher1Commentaire("chapitre", WEB, tda, romains, 8, filtre, interlineaire, "10.html")
                : data::Afficher2Commentaires(WEB, SCO, tda, romains, 8, filtre, interlineaire, "10.html"));
    const QByteArray page = Ressources::page("10.html");
    const QByteArray premier = VersetFiltre(WEB, romains, 8, 1, " T8.1 ");
    const int debut = interlineaire ? page.indexOf("<h1>Romains 8</h1>\n") + 19 : page.indexOf("</tr>") + 5;
    const int verset = page.indexOf(interlineaire ? "<p><b style='color: maroon'>" : "<tr><td valign='top'>" + premier);
    QVERIFY(debut > 5 && verset > 0);
    QCOMPARE(page.mid(debut, verset - debut).replace("\n", ""), QByteArray(tete).replace("\n", ""));
    QVERIFY2(page.count("Romains 8 : la vie") == (tete.isEmpty() ? 0 : 1), page.constData());

    if (filtre.startsWith('0'))
        return;
    const int un = page.indexOf("I. Plus de condamnation"), deux = page.indexOf("II. L'Esprit de vie"),
              trois = page.indexOf("III. Ce que la loi");
    const int texteUn = page.indexOf("conclusion des chapitres"), texteDeux = page.indexOf("Une loi en remplace"),
              texteTrois = page.indexOf("La chair rendait");
    // Every heading right before its entry's text, beside its own verse.
    QVERIFY(verset < un && un < texteUn && texteUn < deux && deux < texteDeux && texteDeux < trois
            && trois < texteTrois);
    QVERIFY(page.indexOf(VersetFiltre(WEB, romains, 8, 2, " T8.2 ")) < deux);
    QVERIFY(page.indexOf(VersetFiltre(WEB, romains, 8, 3, " T8.3 ")) < trois);
}

QTEST_GUILESS_MAIN(TestCommentaires)
#include "tst_commentaires.moc"
