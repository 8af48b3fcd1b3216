// A Bible and a library book whose accents are written as character
// references, as older French HTML writes them ("l’&Eacute;ternel",
// "&#201;lim&#233;lec", "Bethl&eacutehem" without its ';'): the page shows
// one word, and so do the search, the exact phrase, the prefix, the
// concordance, the highlighting and the library book's search; a copy
// shows the characters.

#include "search/recherche.h"
#include "search/recherche_livre.h"

#include "library/catalogue_livres.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/compilateur.h"
#include "pages/copie.h"
#include "pages/pagessimples.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include "dossiers_test.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// This Bible fixture is compiled into the LSG version's file in initTestCase; every expected
// reference below is a verse of Ruth in it.
const QString Source = QStringLiteral(FIXTURES_DIR "/search/references");
// This fixture is compiled into the file of library book Livre, which the RechercherLivre tests
// read.
const QString SourceLivre = QStringLiteral(FIXTURES_DIR "/search/references_livre");
// A book of the library's catalogue, for the library book.
constexpr int Livre = 416;

// Builds the QString from the UTF-8 bytes of a literal, so the accented words in the rows are
// compared as characters.
QString U(const char* texte)
{
    return QString::fromUtf8(texte);
}

} // namespace

// initTestCase compiles both fixtures once into the temporary root. The Bible slots then run on
// version and ruth, and the last three slots run on the library book.
class TestReferencesCaracteres : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void recherche_data();
    void recherche();
    void concordance();
    void surlignage();
    void copie();
    void rechercheDansLeLivre_data();
    void rechercheDansLeLivre();
    void surlignageDansLeLivre();

private:
    // This holds the bibles and livres folders; it lives as long as the test object, so the
    // compiled files stay for every slot.
    QTemporaryDir racine;
    // The number of "LSG", whose file name the compiled fixture takes, so the searches read the
    // fixture.
    int version = 0;
    // The book number of Ruth, passed to AfficherVerset and to the copy functions.
    int ruth = 0;
};

void TestReferencesCaracteres::initTestCase()
{
    QVERIFY(racine.isValid());
    // The folders are prepared before compiling, so the compiled files land under racine; each
    // Compilation must return CompilationReussie, or the later slots would have no text to search.
    QVERIFY(PreparerDossiers(racine.path(), {"bibles", "livres"}));
    version = data::NumeroVersion("LSG");
    ruth = data::NumeroLivre("RUT");
    QStringList fichiers;
    outils::ListeFichiersCompilation(Source, fichiers);
    QCOMPARE(outils::Compilation(1, true, data::NomFichierVersion(version), Source, fichiers),
             int(outils::CompilationReussie));
    // The list is emptied so that the book's compilation gets none of the Bible's files.
    fichiers.clear();
    outils::ListeFichiersCompilation(SourceLivre, fichiers);
    QCOMPARE(outils::Compilation(4, false, data::NomFichierBook(Livre), SourceLivre, fichiers),
             int(outils::CompilationReussie));
    // An empty handler drops the messages raised during the tests; cleanupTestCase passes an empty
    // function back.
    outils::InstallerGestionnaireMessage([](const QString&) {});
}

void TestReferencesCaracteres::cleanupTestCase()
{
    outils::InstallerGestionnaireMessage({});
}

// Each row gives the typed text, the search option and the references expected in order. An empty
// list means nothing may be found: the letters after a reference, a reference's name or a piece of
// a word never count as a word.
void TestReferencesCaracteres::recherche_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("refs");

    // The word row and the prefix row share this list, so "étern*" must find exactly the verses of
    // the whole word.
    const QStringList eternel{"RUT1.6", "RUT1.7", "RUT1.8", "RUT1.9", "RUT2.4"};
    const QStringList elimelec{"RUT1.2", "RUT1.3", "RUT2.1", "RUT2.3"};
    // Named, decimal, hexadecimal, an old name without its ';' before a
    // letter, after a typographic or a plain apostrophe or one written as a
    // reference.
    QTest::newRow("word") << U("éternel") << 1 << eternel;
    QTest::newRow("its letters after the reference") << "ternel" << 1 << QStringList();
    QTest::newRow("the reference's name") << "eacute" << 1 << QStringList();
    QTest::newRow("the name glued to the letters") << "eacuteternel" << 1 << QStringList();
    QTest::newRow("references in the middle") << U("élimélec") << 1 << elimelec;
    QTest::newRow("a piece") << "lec" << 1 << QStringList();
    QTest::newRow("old name before a letter") << U("bethléhem") << 1 << QStringList{"RUT1.1", "RUT1.2", "RUT2.4"};
    QTest::newRow("old name before a blank") << U("privé") << 1 << QStringList{"RUT1.5"};
    QTest::newRow("ligature") << U("cœur") << 1 << QStringList{"RUT1.9"};
    QTest::newRow("after an apostrophe") << U("était") << 1 << QStringList{"RUT1.2", "RUT2.1", "RUT2.3"};
    QTest::newRow("no-break space") << "nbsp" << 1 << QStringList();
    // With option 2, only RUT1.8 holds both "naomi" and "éternel".
    QTest::newRow("all the words") << U("naomi éternel") << 2 << QStringList{"RUT1.8"};
    // The phrase is typed with the typographic apostrophe; RUT1.7 has "vers" rather than "que"
    // before the word, and the next row finds it.
    QTest::newRow("phrase") << U("que l’éternel") << 5 << QStringList{"RUT1.6", "RUT1.8", "RUT1.9", "RUT2.4"};
    QTest::newRow("another phrase") << U("vers l’éternel") << 5 << QStringList{"RUT1.7"};
    QTest::newRow("prefix") << U("étern*") << 1 << eternel;
    QTest::newRow("prefix of the letters after the reference") << "tern*" << 1 << QStringList();
    // "élimé*" ends just after the second reference and finds the same verses as the whole word.
    QTest::newRow("prefix through a reference") << U("élimé*") << 1 << elimelec;
    QTest::newRow("prefix of a ligature") << U("cœ*") << 1 << QStringList{"RUT1.9"};
}

// Rechercher's result is compared with whether any reference is expected, so an empty row checks
// both that nothing is found and that the call reports it.
void TestReferencesCaracteres::recherche()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, refs);
    QStringList mots, trouvees;
    QCOMPARE(find::Rechercher(version, texte, option, 1, mots, trouvees), !refs.isEmpty());
    QCOMPARE(trouvees, refs);
}

void TestReferencesCaracteres::concordance()
{
    QVERIFY(find::Concordance(version, "concordance.html"));
    const QByteArray page = Lire(resDir + "/concordance.html");
    // The whole link text is compared between "'>" and "</a>", so "lec" cannot match inside
    // "élimélec".
    const auto liste = [&](const char* mot) { return page.contains(QByteArray("'>") + mot + "</a>"); };
    const char* const listes[] = {"éternel", "élimélec", "bethléhem", "séjour", "éphratiens", "privé", "cœur", "était"};
    for (const char* mot : listes)
        QVERIFY2(liste(mot), mot);
    // These are fragments left by a reference ("ternel", "bethl", "jour") and the bodies of
    // references ("eacute", "x00c9", "201", "rsquo"), none of which may be listed.
    const char* const absents[] = {"ternel", "lim", "lec", "eacute", "bethl", "hem", "phratiens", "jour", "ur",
                                   "nbsp", "x00c9", "201", "oelig", "rsquo"};
    for (const char* mot : absents)
        QVERIFY2(!liste(mot), mot);
}

// The result pages mark the whole word, its reference written as it
// stands inside the marks.
void TestReferencesCaracteres::surlignage()
{
    const QByteArray o = "<font class='trouve'>", f = "</font>";
    const QStringList eternel{U("éternel")};
    // The marks go around the word with its reference written as in the source, not around a
    // decoded letter.
    QVERIFY(data::AfficherVerset(version, ruth, 1, 6, 1, "111111111", eternel, "mot.html"));
    QVERIFY(Lire(resDir + "/mot.html").contains("l\xE2\x80\x99" + o + "&Eacute;ternel" + f + " avait"));
    QVERIFY(data::AfficherVerset(version, ruth, 2, 4, 1, "111111111", eternel, "deux.html"));
    const QByteArray deux = Lire(resDir + "/deux.html");
    QVERIFY(deux.contains("l\xE2\x80\x99" + o + "&Eacuteternel" + f + " soit"));
    QVERIFY(deux.contains("l&rsquo;" + o + "&Eacute;ternel" + f + " te"));
    // With option 5 and three words, "l" and "&#201;ternel" are marked separately, and the plain
    // apostrophe between them stays outside.
    QVERIFY(data::AfficherVerset(version, ruth, 1, 8, 5, "111111111", QStringList{"que", "l", U("éternel")},
                                 "phrase.html"));
    QVERIFY(Lire(resDir + "/phrase.html")
                .contains(o + "Que" + f + " " + o + "l" + f + "'" + o + "&#201;ternel" + f + " use"));
    // The prefix "élim*" marks the whole word, both references included, and the comma stays
    // outside.
    QVERIFY(data::AfficherVerset(version, ruth, 1, 2, 1, "111111111", QStringList{U("élim*")}, "prefixe.html"));
    QVERIFY(Lire(resDir + "/prefixe.html").contains(o + "&Eacute;lim&eacute;lec" + f + ","));
}

// A copy shows the characters the page shows, a no-break space as a plain
// blank.
void TestReferencesCaracteres::copie()
{
    const QString verset = QString::fromUtf8(data::CopieVerset(version, ruth, 1, 6).texte);
    QVERIFY2(verset.contains(U("que l’Éternel avait visité son peuple et lui avait donné du pain.")),
             qPrintable(verset));
    const QString chapitre = QString::fromUtf8(data::CopieChapitre(version, ruth, 2).texte);
    // Any '&' left in chapter 2 would be a reference the copy did not decode.
    QVERIFY2(!chapitre.contains(QLatin1Char('&')), qPrintable(chapitre));
    QVERIFY(chapitre.contains(
        U("Booz vint de Bethléhem, et il dit aux moissonneurs : Que l’Éternel soit avec vous !")));
    QVERIFY(chapitre.contains(U("Que l’Éternel te bénisse !")));
    const QString premier = QString::fromUtf8(data::CopieChapitre(version, ruth, 1).texte);
    QVERIFY(premier.contains(U("<Élimélec et Naomi au pays de Moab>")));
    QVERIFY(premier.contains(U("Élimélec, mari de Naomi")));
    QVERIFY(premier.contains(U("le cœur brisé.")));
    QVERIFY(premier.contains(U("resta privé de ses deux fils")));
}

void TestReferencesCaracteres::rechercheDansLeLivre_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    // The count is a qint64 to match r.total; the book is its own fixture, so its counts differ
    // from the Bible's verses.
    QTest::addColumn<qint64>("total");

    QTest::newRow("word") << U("éternel") << 1 << qint64(4);
    QTest::newRow("its letters after the reference") << "ternel" << 1 << qint64(0);
    QTest::newRow("the reference's name") << "eacute" << 1 << qint64(0);
    QTest::newRow("references in the middle") << U("élimélec") << 1 << qint64(1);
    QTest::newRow("old name before a letter") << U("bethléhem") << 1 << qint64(1);
    QTest::newRow("ligature") << U("cœur") << 1 << qint64(1);
    QTest::newRow("phrase") << U("que l’éternel") << 5 << qint64(4);
    QTest::newRow("prefix") << U("étern*") << 1 << qint64(4);
    QTest::newRow("prefix of the letters after the reference") << "tern*" << 1 << qint64(0);
}

void TestReferencesCaracteres::rechercheDansLeLivre()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(qint64, total);
    const find::RechercheLivre r = find::RechercherLivre(Livre, texte, option);
    // The outcome is Trouve exactly when the expected count is above zero.
    QCOMPARE(r.issue, total > 0 ? find::IssueRechercheLivre::Trouve : find::IssueRechercheLivre::NonTrouve);
    QCOMPARE(r.total, total);
}

void TestReferencesCaracteres::surlignageDansLeLivre()
{
    // The book page marks hits with this font colour, unlike the class marker of the Bible pages.
    const auto m = [](const QByteArray& mot) { return "<font color=\"orangered\">" + mot + "</font>"; };
    const find::RechercheLivre r = find::RechercherLivre(Livre, U("éternel"), 1);
    // The one page holds three spellings of É (named, hexadecimal and the old name without ';'),
    // each marked whole as written.
    QVERIFY(r.page.contains("que l\xE2\x80\x99" + m("&Eacute;ternel") + " avait"));
    QVERIFY(r.page.contains("Que l&rsquo;" + m("&#xC9;ternel") + " vous"));
    QVERIFY(r.page.contains("Que l\xE2\x80\x99" + m("&Eacuteternel") + " soit"));
    const find::RechercheLivre phrase = find::RechercherLivre(Livre, U("que l’éternel"), 5);
    // In the phrase, each word gets its own marker, and the apostrophe between "l" and the
    // reference stays outside.
    QVERIFY(phrase.page.contains(m("Que") + " " + m("l") + "\xE2\x80\x99" + m("&#201;ternel") + " use"));
}

QTEST_GUILESS_MAIN(TestReferencesCaracteres)
#include "tst_references_caracteres.moc"
