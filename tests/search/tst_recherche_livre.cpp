#include "dossiers_test.h"
#include "library/catalogue_livres.h"
#include "modules/compilateur.h"
#include "search/recherche_livre.h"

#include <QTemporaryDir>
#include <QtTest>

// The search inside a library book, over a small book compiled for the
// test: its pages hold every kind of block and the words each option
// looks for.

namespace {

// Book 416 has two pages after its index page.
constexpr int Livre = 416;

const char* const pagesLivre[][2] = {
    {"index.html", "<h1>Confession</h1>\n<p><a href=\"l.php?p=1\">Première partie</a></p>\n"},
    {"001.html",
     "<h2>Le ciel et la terre</h2>\n"
     "<p>Au commencement Dieu créa les cieux et la terre. Et Dieu dit : que la lumière soit.</p>\n"
     "<blockquote><p>L’homme aime Dieu.</p><blockquote><p>citation du ciel</p></blockquote></blockquote>\n"
     "<ul><li>Nous aimons</li><li>ils aimèrent</li></ul>\n"
     "<div>Dieu hors des blocs</div>\n"
     "<table><tr><td>amour et ami</td></tr></table>\n"},
    {"002.html", "<ol><li>Et Dieu, dit-il</li></ol>\n<p>Le ciel est bleu.</p>\n<h3>Un ami</h3>\n"},
};

bool Compiler(int livre, const QString& source)
{
    QStringList fichiers;
    outils::ListeFichiersCompilation(source, fichiers);
    return outils::Compilation(4, false, data::NomFichierBook(livre), source, fichiers) == outils::CompilationReussie;
}

QByteArray M(const QByteArray& mot)
{
    return "<font color=\"orangered\">" + mot + "</font>";
}

} // namespace

class TestRechercheLivre : public QObject {
    Q_OBJECT

    QTemporaryDir racine;

private slots:
    void initTestCase();
    void options_data();
    void options();
    void refus_data();
    void refus();
    void page();
    void titreEtEntete();
    void livreDeRecherche();
    void liensDesPages();
    void notesDesPages();
    void soixanteQuatreMots();
    void blocs_data();
    void blocs();
};

void TestRechercheLivre::initTestCase()
{
    QVERIFY(PreparerDossiers(racine.path(), {"livres"}));
    const QString source = racine.path() + "/source";
    for (const auto& p : pagesLivre)
        QVERIFY(Ecrire(source + "/" + p[0], p[1]));
    QVERIFY(Compiler(Livre, source));
    QVERIFY(Compiler(57, source));
}

void TestRechercheLivre::options_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QByteArray>("entete");

    QTest::newRow("one word") << "dieu" << 1 << 1 << qint64(4) << QByteArray("<br>Mot &laquo;");
    QTest::newRow("any of two words") << "Dieu terre" << 1 << 1 << qint64(6) << QByteArray("<br>Mots &laquo;");
    // Option 2 counts blocks: only the first paragraph holds both words.
    QTest::newRow("all the words") << "dieu terre" << 2 << 1 << qint64(1) << QByteArray("<br>Mots &laquo;");
    QTest::newRow("all the words, one repeated") << "dieu dieu" << 2 << 1 << qint64(0) << QByteArray();
    QTest::newRow("plural") << "ciel" << 3 << 1 << qint64(4) << QByteArray("<br>Mots &laquo;");
    QTest::newRow("verb") << "aimer" << 4 << 2 << qint64(3) << QByteArray("<br>Verbe &laquo;");
    QTest::newRow("verb, two words") << "aimer ami" << 4 << 1 << qint64(2) << QByteArray("<br>Mots &laquo;");
    QTest::newRow("phrase") << "et dieu dit" << 5 << 3 << qint64(2) << QByteArray("<br>Phrase &laquo;");
    QTest::newRow("phrase of one word") << "bleu" << 5 << 1 << qint64(1) << QByteArray("<br>Mot &laquo;");
    // A prefix alone: a block with ami and amour has two distinct words.
    QTest::newRow("prefix, all the words") << "am*" << 2 << 1 << qint64(1) << QByteArray("<br>Mot &laquo;");
    QTest::newRow("prefix and word, all the words") << "am* et" << 2 << 1 << qint64(0) << QByteArray();
    QTest::newRow("separators only") << "..." << 1 << 1 << qint64(0) << QByteArray();
    QTest::newRow("not in the book") << "zèbre" << 1 << 1 << qint64(0) << QByteArray();
    // The page writes "L’homme": the keyboard's apostrophe parts the words
    // typed as the typographic one parts the page's.
    QTest::newRow("phrase, keyboard's apostrophe") << "l'homme aime" << 5 << 3 << qint64(1)
                                                   << QByteArray("<br>Phrase &laquo;");
    QTest::newRow("phrase, typographic apostrophe") << "l’homme aime" << 5 << 3 << qint64(1)
                                                    << QByteArray("<br>Phrase &laquo;");
    // A word typed with its elided article is one word, found where the
    // page writes the two glued: "L’homme" once, not its "L" and its
    // "homme" as two.
    QTest::newRow("elided word") << "l'homme" << 1 << 1 << qint64(1) << QByteArray("<br>Mot &laquo;");
    QTest::newRow("elided word, typographic apostrophe") << "l’homme" << 1 << 1 << qint64(1)
                                                         << QByteArray("<br>Mot &laquo;");
    QTest::newRow("elided prefix") << "l'hom*" << 1 << 1 << qint64(1) << QByteArray("<br>Mot &laquo;");
    QTest::newRow("elided word and its plural") << "l'homme" << 3 << 1 << qint64(1) << QByteArray("<br>Mots &laquo;");
    // The verb after the article: the book writes no "l’aime".
    QTest::newRow("elided verb") << "l'aimer" << 4 << 2 << qint64(0) << QByteArray();
}

void TestRechercheLivre::options()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(int, mode);
    QFETCH(qint64, total);
    QFETCH(QByteArray, entete);

    const find::RechercheLivre r = find::RechercherLivre(Livre, texte, option);
    QCOMPARE(r.mode, mode);
    QCOMPARE(r.total, total);
    if (total == 0) {
        QCOMPARE(int(r.issue), int(find::IssueRechercheLivre::NonTrouve));
        QVERIFY(!r.page.contains("Nombre d'occurrences"));
        const QString debut = mode == 2 ? "Le verbe « " : mode == 3 ? "La phrase « " : "Le mot « ";
        QCOMPARE(r.message.left(debut.size()), debut);
        QVERIFY(r.message.contains("« " + texte + " »"));
    } else {
        QCOMPARE(int(r.issue), int(find::IssueRechercheLivre::Trouve));
        QVERIFY(r.page.contains(entete));
        QVERIFY(r.page.contains("<h2>Nombre d'occurrences&nbsp;: " + QByteArray::number(total) + "</h2>\n"));
        // Loose text outside the six kinds of block is never searched.
        QVERIFY(!r.page.contains("hors des blocs"));
    }
}

void TestRechercheLivre::refus_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("issue");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << 1 << int(find::IssueRechercheLivre::TexteVide)
                           << "Vous devez saisir au moins un mot !";
    QTest::newRow("star") << "*" << 1 << int(find::IssueRechercheLivre::ToutInterdit)
                          << "Recherche de tous les mots du texte interdite !";
    QTest::newRow("star among words") << "dieu *" << 2 << int(find::IssueRechercheLivre::ToutInterdit)
                                      << "Recherche de tous les mots du texte interdite !";
    QTest::newRow("star, plural") << "*" << 3 << int(find::IssueRechercheLivre::ToutInterdit)
                                  << "Recherche de tous les mots du texte interdite !";
}

void TestRechercheLivre::refus()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(int, issue);
    QFETCH(QString, message);
    const find::RechercheLivre r = find::RechercherLivre(Livre, texte, option);
    QCOMPARE(int(r.issue), issue);
    QCOMPARE(r.message, message);
}

void TestRechercheLivre::page()
{
    const find::RechercheLivre r = find::RechercherLivre(Livre, "dieu", 1);
    const QByteArray attendu =
        "<h1>Confession de saint Patrick<br>Mot &laquo;&nbsp;dieu&nbsp;&raquo;</h1>\n"
        "<h2>Page 1</h2>\n"
        "<h3>[paragraphe]</h3><p>Au commencement " + M("Dieu") + " créa les cieux et la terre. Et " + M("Dieu")
        + " dit : que la lumière soit.</p>"
          "<h3>[bloc de citation]</h3><blockquote><p>L’homme aime " + M("Dieu")
        + ".</p><blockquote><p>citation du ciel</p></blockquote></blockquote>"
          "<h2>Page 2</h2>\n"
          "<h3>[liste numérotée]</h3><ol><li>Et " + M("Dieu") + ", dit-il</li></ol>"
          "<h2>Nombre d'occurrences&nbsp;: 4</h2>\n\n</body>\n</html>";
    QVERIFY2(r.page.endsWith(attendu), r.page.constData());
    QVERIFY(r.page.startsWith("<!doctype html>\n"));
    QVERIFY(r.page.contains("<title>Confession de saint Patrick (&laquo;&nbsp;dieu&nbsp;&raquo;)</title>\n"));
    QCOMPARE(r.mots, QStringList{"dieu"});
    // The heading of the index page, for a word found there.
    QVERIFY(find::RechercherLivre(Livre, "confession", 1).page.contains("<h2>Page d'index</h2>\n"));
    // The typographic apostrophe separates: "homme" is found in "L’homme".
    QCOMPARE(find::RechercherLivre(Livre, "homme", 1).total, qint64(1));
}

void TestRechercheLivre::titreEtEntete()
{
    // 40 bytes: the title shows the first 29 and "...", the heading all.
    const QString texte = "dieu terre ciel cieux lumiere commence";
    QCOMPARE(texte.toUtf8().size(), 38);
    const QString long_ = texte + " a";
    QCOMPARE(long_.toUtf8().size(), 40);
    find::RechercheLivre r = find::RechercherLivre(Livre, long_, 1);
    QVERIFY(r.page.contains("(&laquo;&nbsp;" + long_.toUtf8().left(29) + "...&nbsp;&raquo;)</title>"));
    QVERIFY(r.page.contains("Mots &laquo;&nbsp;" + long_.toUtf8() + "&nbsp;&raquo;</h1>"));
    // Double quotes leave the title and the heading, not the message; the
    // rest of the text is made safe for the page.
    r = find::RechercherLivre(Livre, "\"zèbre\" <b>", 1);
    QVERIFY(r.page.contains("Mots &laquo;&nbsp;zèbre &lt;b&gt;&nbsp;&raquo;</h1>"));
    QCOMPARE(r.message, QStringLiteral("Le mot « \"zèbre\" <b> » n'a pas été trouvé dans ce livre !"));
}

void TestRechercheLivre::livreDeRecherche()
{
    const find::RechercheLivre r = find::RechercherLivre(57, "dieu", 1);
    QCOMPARE(r.total, qint64(4));
    QVERIFY(!r.page.contains("<h2>Page"));
    QVERIFY(!r.page.contains("<h3>["));
    QVERIFY(r.page.contains("</h1>\n<p>Au commencement"));
}

void TestRechercheLivre::liensDesPages()
{
    // The result page is shown in a window of its own: the index page's
    // link to page 1 ("l.php?p=1") names its book there, as a link from
    // another book's page does.
    const find::RechercheLivre r = find::RechercherLivre(Livre, "partie", 1);
    QVERIFY2(r.page.contains("<h2>Page d'index</h2>\n<h3>[paragraphe]</h3><p><a href=\"l*SP_CSP*1\">Première "
                             "<font color=\"orangered\">partie</font></a></p>"),
             r.page.constData());
}

void TestRechercheLivre::notesDesPages()
{
    // Two pages whose note calls and notes bear the same names. On the
    // result page each page's anchors are its own; a call found leads to
    // its note, shown with it, and a note found back to its call.
    const QString source = racine.path() + "/sourcenotes";
    QVERIFY(Ecrire(source + "/index.html", "<h1>Notes</h1>\n"));
    QVERIFY(Ecrire(source + "/001.html",
                   "<p>La paix<sup><a href=\"#note1\" id=\"appel1\">[1]</a></sup> soit avec vous.</p>\n"
                   "<p>Un autre mot<sup><a href=\"#note2\" id=\"appel2\">[2]</a></sup>.</p>\n"
                   "<p>Rien ici.</p>\n"
                   "<h2>Notes</h2>\n"
                   "<p id=\"note1\"><a href=\"#appel1\">[1]</a> Jean 14.</p>\n"
                   "<p id=\"note2\"><a href=\"#appel2\">[2]</a> La paix de Dieu.</p>\n"));
    QVERIFY(Ecrire(source + "/002.html",
                   "<p>Ma paix<sup><a href=\"#note1\" id=\"appel1\">[1]</a></sup>.</p>\n"
                   "<p id=\"note1\"><a href=\"#appel1\">[1]</a> Phil 4.</p>\n"));
    QVERIFY(Compiler(418, source));
    const find::RechercheLivre r = find::RechercherLivre(418, "paix", 1);
    const QByteArray attendu =
        "<h2>Page 1</h2>\n"
        "<h3>[paragraphe]</h3><p>La " + M("paix")
        + "<sup><a href=\"#p1-note1\" id=\"p1-appel1\">[1]</a></sup> soit avec vous.</p>"
          "<h3>[paragraphe]</h3><p>Un autre mot<sup><a href=\"#p1-note2\" id=\"p1-appel2\">[2]</a></sup>.</p>"
          "<h3>[paragraphe]</h3><p id=\"p1-note1\"><a href=\"#p1-appel1\">[1]</a> Jean 14.</p>"
          "<h3>[paragraphe]</h3><p id=\"p1-note2\"><a href=\"#p1-appel2\">[2]</a> La " + M("paix")
        + " de Dieu.</p>"
          "<h2>Page 2</h2>\n"
          "<h3>[paragraphe]</h3><p>Ma " + M("paix")
        + "<sup><a href=\"#p2-note1\" id=\"p2-appel1\">[1]</a></sup>.</p>"
          "<h3>[paragraphe]</h3><p id=\"p2-note1\"><a href=\"#p2-appel1\">[1]</a> Phil 4.</p>"
          "<h2>Nombre d'occurrences&nbsp;: 3</h2>\n";
    QVERIFY2(r.page.contains(attendu), r.page.constData());
}

void TestRechercheLivre::soixanteQuatreMots()
{
    // A block holding all of 64 different searched words is found with
    // "Tous les mots"; words past the 64th are not searched.
    QStringList mots;
    for (int i = 0; i < 70; ++i)
        mots << "mot" + QString(QChar('a' + i / 26)) + QString(QChar('a' + i % 26));
    const QString source = racine.path() + "/source64";
    QVERIFY(Ecrire(source + "/index.html", "<p>" + mots.mid(0, 64).join(' ').toUtf8() + "</p>"));
    QVERIFY(Compiler(417, source));
    find::RechercheLivre r = find::RechercherLivre(417, mots.join(' '), 2);
    QCOMPARE(r.mots.size(), 64);
    QCOMPARE(int(r.issue), int(find::IssueRechercheLivre::Trouve));
    QCOMPARE(r.total, qint64(1));
    r = find::RechercherLivre(417, mots.mid(0, 63).join(' ') + " absent", 2);
    QCOMPARE(int(r.issue), int(find::IssueRechercheLivre::NonTrouve));
}

void TestRechercheLivre::blocs_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArrayList>("attendu");

    QTest::newRow("heading, any closing level")
        << QByteArray("<h2 class=\"x\">Titre</h3>suite") << QByteArrayList{"<h3>[en-tête 2]</h3>", "<h2 class=\"x\">Titre</h2>"};
    QTest::newRow("nested lists")
        << QByteArray("<ul><li><ul><li>a</li></ul></li></ul><p>b</p>")
        << QByteArrayList{"<h3>[liste]</h3>", "<ul><li><ul><li>a</li></ul></li></ul>", "<h3>[paragraphe]</h3>",
                          "<p>b</p>"};
    QTest::newRow("paragraph inside a table is the table's")
        << QByteArray("<table><tr><td><p>x</p></td></tr></table>")
        << QByteArrayList{"<h3>[table]</h3>", "<table><tr><td><p>x</p></td></tr></table>"};
    QTest::newRow("other elements are not blocks") << QByteArray("<div><pre>x</pre><pa>y</pa></div>") << QByteArrayList{};
    QTest::newRow("paragraph needs a byte after its tag") << QByteArray("texte<p>") << QByteArrayList{};
    QTest::newRow("unclosed paragraph runs to the end")
        << QByteArray("<p>fin") << QByteArrayList{"<h3>[paragraphe]</h3>", "<p>fin</p>"};
    QTest::newRow("numbered list with attributes")
        << QByteArray("<ol start=\"3\"><li>c</li></ol>") << QByteArrayList{"<h3>[liste numérotée]</h3>", "<ol start=\"3\"><li>c</li></ol>"};
}

void TestRechercheLivre::blocs()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArrayList, attendu);
    QByteArrayList obtenu;
    for (const find::BlocPage& b : find::DecouperBlocs(page))
        obtenu << b.etiquette << b.bloc;
    QCOMPARE(obtenu, attendu);
}

QTEST_GUILESS_MAIN(TestRechercheLivre)
#include "tst_recherche_livre.moc"
