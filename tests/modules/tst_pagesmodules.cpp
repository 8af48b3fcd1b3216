/*
 * Qt test suite for the page-resizing and front-page code. It covers data::ChangerTaille, which
 * rewrites font sizes in the first style block of a page, and data::ChangerTailleFichier, which
 * writes a resized copy of a page and refuses links, special files, paths outside the resources
 * folder and writes cut short. It also covers the AfficherIndex functions, which pull index.html
 * out of a module container and write it as a page, and data::NomPolice. Before each test, init
 * resets the globals and rebuilds a temporary root holding the bibles, commentaires and
 * dictionnaires folders. Each test then sets selections.selectedTaille before calling the code
 * under test, since every expected size depends on it.
 */
#include "model/catalogues.h"
#include "modules/pagesmodules.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include "modules/conteneur_test.h"

#include "dossiers_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each private slot is a test function run by QtTest; the functions named with a _data suffix
// supply the rows for the slot of the same name.
class TestPagesModules : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void tailles_data();
    void tailles();
    void changerTaille_data();
    void changerTaille();
    void changerTailleFichier();
    void copieRefusee_data();
    void copieRefusee();
    void copieDossierAuDehors_data();
    void copieDossierAuDehors();
    void pageDeGarde();
    void pageDeGardeAbsente();
    void pageDeGardeNonEcrite();
    void nomPolice();

private:
    // Temporary root that holds the module folders for the whole run; init empties it before each
    // test.
    QTemporaryDir racine;
    void ecrire(const QString& chemin, const QByteArray& octets);
    QByteArray lire(const QString& chemin);
};

// QtTest runs init before every test function, so no test sees files or settings left by another.
void TestPagesModules::init()
{
    // Reset comes first because the tests below change global state such as
    // selections.selectedTaille and the write-failure count.
    ReinitialiserGlobales();
    QVERIFY(racine.isValid());
    // This deletes the root folder itself as well as all it holds, so the folder preparation below
    // starts from nothing.
    QDir(racine.path()).removeRecursively();
    QVERIFY(PreparerDossiers(racine.path(), {"bibles", "commentaires", "dictionnaires"}));
}

// QVERIFY only returns from this helper on failure, so the calling test goes on running but is
// still marked as failed.
void TestPagesModules::ecrire(const QString& chemin, const QByteArray& octets)
{
    QVERIFY(Ecrire(resDir + "/" + chemin, octets));
}

// Reads a file by a path relative to resDir, as ecrire writes it.
QByteArray TestPagesModules::lire(const QString& chemin)
{
    return Lire(resDir + "/" + chemin);
}

// Expected sizes are listed in the order h1 to h6, then body, for each size number.
void TestPagesModules::tailles_data()
{
    // Size 12 gives body 12 and h1 20. Size 6 gives body 20 and h3 26, where 20×96/72 would be
    // 26.67, so heading values are expected cut down to a whole number.
    QTest::addColumn<int>("taille");
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("1") << 1 << QByteArray("120 96 80 72 56 48 72");
    QTest::newRow("6") << 6 << QByteArray("33 26 22 20 15 13 20");
    QTest::newRow("7") << 7 << QByteArray("30 24 20 18 14 12 18");
    QTest::newRow("12") << 12 << QByteArray("20 16 13 12 9 8 12");
}

void TestPagesModules::tailles()
{
    QFETCH(int, taille);
    QFETCH(QByteArray, attendu);
    selections.selectedTaille = taille;
    const QByteArray source = "<style>\nh1 {font-size: 18px;}\nh2 {font-size: 18px;}\nh3 {font-size: 18px;}\n"
                              "h4 {font-size: 18px;}\nh5 {font-size: 18px;}\nh6 {font-size: 18px;}\n"
                              "body {font-size: 18px;}\n</style>";
    // The source has one rule per line and no blank lines, so every rule is expected to take its
    // own size.
    const QByteArray sortie = data::ChangerTaille(source);
    QByteArrayList valeurs;
    // Collects the number between each "font-size: " (11 bytes long) and the next "px", in order
    // of appearance.
    for (int p = sortie.indexOf("font-size: "); p >= 0; p = sortie.indexOf("font-size: ", p + 1))
        valeurs << sortie.mid(p + 11, sortie.indexOf("px", p) - p - 11);
    QCOMPARE(valeurs.join(' '), attendu);
}

// Every row runs at size number 1, where h1 is 120, h2 96, and body and any other selector 72.
void TestPagesModules::changerTaille_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("attendu");
    // Size number 1: body 72, h1 120.
    QTest::newRow("règle sur sa ligne") << QByteArray("<style>\nbody { font-size: 18px; }\n</style>")
                                        << QByteArray("<style>\nbody { font-size: 72px; }\n</style>");
    // The whole old number is replaced, whatever its length.
    QTest::newRow("valeur d'un chiffre") << QByteArray("<style>\np {font-size: 9px;}\n</style>")
                                         << QByteArray("<style>\np {font-size: 72px;}\n</style>");
    QTest::newRow("valeur de trois chiffres") << QByteArray("<style>\np {font-size: 100px;}\n</style>")
                                              << QByteArray("<style>\np {font-size: 72px;}\n</style>");
    // The opening tag is matched only as lowercase "<style" ending the tag, so "<STYLE>" and
    // "<styles>" are left as they are.
    QTest::newRow("balise en capitales") << QByteArray("<STYLE>\np {font-size: 18px;}\n</STYLE>")
                                         << QByteArray("<STYLE>\np {font-size: 18px;}\n</STYLE>");
    QTest::newRow("nom qui commence par style") << QByteArray("<styles>\np {font-size: 18px;}\n</styles>")
                                                << QByteArray("<styles>\np {font-size: 18px;}\n</styles>");
    // Style text on the same line as the opening tag is not touched.
    QTest::newRow("bloc sur une ligne") << QByteArray("<style>p {font-size: 18px;}</style>")
                                        << QByteArray("<style>p {font-size: 18px;}</style>");
    QTest::newRow("attributs sur la balise") << QByteArray("<style type=\"text/css\">\nh1 {font-size: 18px;}\n</style>")
                                             << QByteArray("<style type=\"text/css\">\nh1 {font-size: 120px;}\n</style>");
    // Only the first style block is changed; the inline style attribute and the second block keep
    // 18.
    QTest::newRow("second bloc intact")
        << QByteArray("<style>\nh1 {font-size: 18px;}\n</style><p style=\"font-size: 18px\">\n<style>\nh1 {font-size: 18px;}\n</style>")
        << QByteArray("<style>\nh1 {font-size: 120px;}\n</style><p style=\"font-size: 18px\">\n<style>\nh1 {font-size: 18px;}\n</style>");
    QTest::newRow("CR LF") << QByteArray("<style>\r\nh1 {font-size: 18px;}\r\nh2 {font-size: 18px;}\r\n</style>")
                           << QByteArray("<style>\r\nh1 {font-size: 120px;}\r\nh2 {font-size: 96px;}\r\n</style>");
    // Two LF blank lines, or one CRLF blank line, break the link to the selector, so h1 falls back
    // to the body size of 72. One LF blank line does not.
    QTest::newRow("deux lignes vides LF: plus de facteur")
        << QByteArray("<style>\nbody {font-size: 18px;}\n\n\nh1 {font-size: 18px;}\n</style>")
        << QByteArray("<style>\nbody {font-size: 72px;}\n\n\nh1 {font-size: 72px;}\n</style>");
    QTest::newRow("une ligne vide CR LF: plus de facteur")
        << QByteArray("<style>\r\nbody {font-size: 18px;}\r\n\r\nh1 {font-size: 18px;}\r\n</style>")
        << QByteArray("<style>\r\nbody {font-size: 72px;}\r\n\r\nh1 {font-size: 72px;}\r\n</style>");
    QTest::newRow("une ligne vide LF: facteur gardé")
        << QByteArray("<style>\nbody {font-size: 18px;}\n\nh1 {font-size: 18px;}\n</style>")
        << QByteArray("<style>\nbody {font-size: 72px;}\n\nh1 {font-size: 120px;}\n</style>");
    // A line between the rule and the block start, or leading spaces, also drops the heading
    // factor.
    QTest::newRow("commentaire avant la règle")
        << QByteArray("<style>\n/* titre */\nh1 {font-size: 18px;}\n</style>")
        << QByteArray("<style>\n/* titre */\nh1 {font-size: 72px;}\n</style>");
    QTest::newRow("indentation: plus de facteur")
        << QByteArray("<style>\n  h1 {font-size: 18px;}\n</style>")
        << QByteArray("<style>\n  h1 {font-size: 72px;}\n</style>");
    // Only the first declaration on a line is resized; the second rule keeps 18.
    QTest::newRow("seconde règle sur la même ligne")
        << QByteArray("<style>\nh1 {font-size: 18px;} p {font-size: 18px;}\n</style>")
        << QByteArray("<style>\nh1 {font-size: 120px;} p {font-size: 18px;}\n</style>");
    // Inside a block that spans several lines, every font-size takes the factor of the selector
    // that opened the block, even one that follows another property on the same line.
    QTest::newRow("bloc sur plusieurs lignes")
        << QByteArray("<style>\nh2 {\nfont-size: 18px;\nmargin: 0; font-size: 20px;\n}\n</style>")
        << QByteArray("<style>\nh2 {\nfont-size: 96px;\nmargin: 0; font-size: 96px;\n}\n</style>");
    // The selector is judged by how the line starts, so "h1, p" takes the h1 size 120.
    QTest::newRow("liste de sélecteurs commençant par h1")
        << QByteArray("<style>\nh1, p {font-size: 18px;}\n</style>")
        << QByteArray("<style>\nh1, p {font-size: 120px;}\n</style>");
    // A number at the very end of the source is still replaced, with no unit needed.
    QTest::newRow("valeur en fin de source") << QByteArray("<style>\np {font-size: 1")
                                             << QByteArray("<style>\np {font-size: 72");
    QTest::newRow("sans accolade") << QByteArray("<style>\np font-size: 18px")
                                   << QByteArray("<style>\np font-size: 18px");
    QTest::newRow("vide") << QByteArray("") << QByteArray("");
    // 120 is also what size 1 gives h1, so the output equals the input.
    QTest::newRow("titre de trois chiffres") << QByteArray("<style>\nh1 {font-size: 120px;}\n</style>")
                                             << QByteArray("<style>\nh1 {font-size: 120px;}\n</style>");
    // The decimal "1.5" is replaced as one number and its unit "em" is kept.
    QTest::newRow("décimale") << QByteArray("<style>\np {font-size: 1.5em;}\n</style>")
                              << QByteArray("<style>\np {font-size: 72em;}\n</style>");
}

void TestPagesModules::changerTaille()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, attendu);
    selections.selectedTaille = 1;
    QCOMPARE(data::ChangerTaille(source), attendu);
}

// At size 12, h1 becomes 20.
void TestPagesModules::changerTailleFichier()
{
    selections.selectedTaille = 12;
    outils::OublierEchecsEcriture();
    QDir().mkpath(resDir + "/html");
    ecrire("html/aide.html", "<html><style>\nh1 {font-size: 18px;}\n</style></html>");
    // The copy is written beside the source under the name given, both paths being relative to
    // resDir.
    QVERIFY(data::ChangerTailleFichier("html/aide.html", "html/aide (taille).html"));
    QCOMPARE(lire("html/aide (taille).html"), QByteArray("<html><style>\nh1 {font-size: 20px;}\n</style></html>"));
    // A shorter page over a longer copy leaves nothing of the older one.
    ecrire("html/aide.html", "<html></html>");
    QVERIFY(data::ChangerTailleFichier("html/aide.html", "html/aide (taille).html"));
    QCOMPARE(lire("html/aide (taille).html"), QByteArray("<html></html>"));

    // A missing or empty source writes nothing, and is no failure.
    QVERIFY(data::ChangerTailleFichier("html/absent.html", "html/absent (taille).html"));
    QVERIFY(!QFile::exists(resDir + "/html/absent (taille).html"));
    ecrire("html/vide.html", "");
    QVERIFY(data::ChangerTailleFichier("html/vide.html", "html/vide (taille).html"));
    QVERIFY(!QFile::exists(resDir + "/html/vide (taille).html"));
    QCOMPARE(outils::EchecsEcriture(), 0);
}

// Every row must be refused. The signale column says whether the refusal also counts as a write
// failure: it is true for what stands at the name, and false for names rejected by their shape.
void TestPagesModules::copieRefusee_data()
{
    // What stands at the copy's name, or the name itself.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("copie");
    QTest::addColumn<bool>("signale");
    QTest::newRow("lien vers un fichier du dehors") << "lien" << "html/aide (taille).html" << true;
    QTest::newRow("lien vers un fichier absent") << "lien absent" << "html/aide (taille).html" << true;
    QTest::newRow("fichier spécial") << "fifo" << "html/aide (taille).html" << true;
    QTest::newRow("disque plein") << "plein" << "html/aide (taille).html" << true;
    // Names that climb out through "..", sit two folders deep, or have no folder at all are
    // refused without being counted.
    QTest::newRow("hors du dossier") << "" << "html/../../aide (taille).html" << false;
    QTest::newRow("deux dossiers") << "" << "html/sous/aide (taille).html" << false;
    QTest::newRow("sans dossier") << "" << "aide (taille).html" << false;
}

void TestPagesModules::copieRefusee()
{
    // The copy goes through the page writer: a link at its name made the
    // copy overwrite a file outside the resources folder, a full disk left
    // a copy cut short that the window then showed. Refused, reported, and
    // nothing cut short left behind.
    QFETCH(QString, cas);
    QFETCH(QString, copie);
    QFETCH(bool, signale);
    selections.selectedTaille = 12;
    outils::OublierEchecsEcriture();
    QDir().mkpath(resDir + "/html/sous");
    // The 20000 filler bytes make the copy larger than the 10000-byte limit set in the "plein"
    // case.
    const QByteArray source = "<html><style>\nh1 {font-size: 18px;}\n</style>" + QByteArray(20000, 'x') + "</html>";
    ecrire("html/aide.html", source);
    // File outside resDir whose content must survive every case.
    const QString dehors = racine.path() + "/dehors.txt";
    QVERIFY(Ecrire(dehors, "à garder"));
    const QString chemin = resDir + "/" + copie;
    // In the "fifo" case, a special file sits at the copy's name and is watched to see whether the
    // write got through to it.
    std::unique_ptr<FifoSurveillee> fifo;
    if (cas == "lien")
        QVERIFY(QFile::link(dehors, chemin));
    else if (cas == "lien absent")
        QVERIFY(QFile::link(racine.path() + "/absent.txt", chemin));
    else if (cas == "fifo")
        fifo = std::make_unique<FifoSurveillee>(chemin);
    else if (cas == "plein")
        ecrire(copie, "ancienne copie");

    bool ecrite = true;
    {
        // The file size limit exists only inside this block, so it no longer applies when the
        // checks below read files.
        std::unique_ptr<LimiteTailleFichiers> limite;
        if (cas == "plein")
            limite = std::make_unique<LimiteTailleFichiers>(10000);
        ecrite = data::ChangerTailleFichier("html/aide.html", copie);
    }
    QVERIFY(!ecrite);
    QCOMPARE(outils::EchecsEcriture(), signale ? 1 : 0);
    QCOMPARE(Lire(dehors), QByteArray("à garder"));
    // The write must not create the target of the dangling link.
    QVERIFY(!QFile::exists(racine.path() + "/absent.txt"));
    QVERIFY(!QFile::exists(racine.path() + "/aide (taille).html"));
    QVERIFY(!QFile::exists(resDir + "/html/sous/aide (taille).html"));
    // The link itself must still be there, not replaced by a regular file.
    if (cas.startsWith("lien"))
        QVERIFY(QFileInfo(chemin).isSymLink());
    // Debloquee must stay false, showing the write never got through to the fifo.
    if (fifo)
        QVERIFY(!fifo->Debloquee());
    // A copy cut short is not left to be shown.
    if (cas == "plein")
        QVERIFY(!QFile::exists(chemin));
}

void TestPagesModules::copieDossierAuDehors_data()
{
    // The copy's folder, its links resolved, must lie inside the resources
    // folder: a "html" that is a link to a folder elsewhere had the copy
    // written there. A link to a folder inside is followed.
    QTest::addColumn<QString>("cible");
    // ecrite is the expected result, and also whether the copy must appear in the linked folder.
    QTest::addColumn<bool>("ecrite");
    QTest::newRow("lien vers le dehors") << "dehors" << false;
    QTest::newRow("lien vers resDir lui-même") << "." << true;
    QTest::newRow("lien vers un dossier des ressources") << "Resources/pages" << true;
}

void TestPagesModules::copieDossierAuDehors()
{
    QFETCH(QString, cible);
    QFETCH(bool, ecrite);
    selections.selectedTaille = 12;
    outils::OublierEchecsEcriture();
    // "." stands for resDir itself; any other target is a folder under the root.
    const QString dossier = cible == "." ? resDir : racine.path() + "/" + cible;
    QVERIFY(QDir().mkpath(dossier));
    QVERIFY(Ecrire(dossier + "/aide.html", "<html><style>\nh1 {font-size: 18px;}\n</style></html>"));
    // resDir/html becomes a link to the target folder, so both source and copy are reached through
    // it.
    QVERIFY(QFile::link(dossier, resDir + "/html"));
    QString raison;
    // On refusal, the third argument receives the reason in French.
    QCOMPARE(data::ChangerTailleFichier("html/aide.html", "html/aide (taille).html", &raison), ecrite);
    QCOMPARE(QFile::exists(dossier + "/aide (taille).html"), ecrite);
    QCOMPARE(outils::EchecsEcriture(), ecrite ? 0 : 1);
    if (!ecrite)
        QCOMPARE(raison, QString::fromUtf8("son dossier « html » n'est pas dans le dossier des ressources"));
}

// At size 1 the page's h1 becomes 120, and the link "g.php?v=KJV&g=Abba" is expected to become
// "g*KJV*Abba", while the image source is unchanged.
void TestPagesModules::pageDeGarde()
{
    selections.selectedTaille = 1;
    const QByteArray index = "<html><head><style>\nh1 {font-size: 18px;}\n</style></head><body>"
                             "<h1>KJV</h1><v/><a href=\"g.php?v=KJV&g=Abba\">Abba</a><img src=\"i.png\"></body></html>";
    // Headed by the byte order mark: its bytes are UTF-8, whatever its head
    // says.
    const QByteArray attendu = "\xef\xbb\xbf<html><head><style>\nh1 {font-size: 120px;}\n</style></head><body>"
                               "<h1>KJV</h1><v/><a href=\"g*KJV*Abba\">Abba</a><img src=\"i.png\"></body></html>";
    // One container, with an index and a chapter, serves all three module kinds.
    const QByteArray conteneur = Conteneur({{"index.html", index}, {"GEN/001.html", "<v/>x"}});

    // The container goes under the module's folder as its abbreviation plus ".xml"; the page is
    // written relative to resDir.
    ecrire("bibles/" + data::AbbreviationVersion(12) + ".xml", conteneur);
    QVERIFY(data::AfficherIndexVersion(12, "5.html"));
    QCOMPARE(lire("5.html"), attendu);

    ecrire("commentaires/" + data::AbbreviationCommentaire(2) + ".xml", conteneur);
    QVERIFY(data::AfficherIndexCommentaire(2, "6.html"));
    QCOMPARE(lire("6.html"), attendu);

    ecrire("dictionnaires/" + data::AbbreviationDictionnaire(1) + ".xml", conteneur);
    QVERIFY(data::AfficherIndexDictionnaire(1, "7.html"));
    QCOMPARE(lire("7.html"), attendu);

    // A page saved with its own mark keeps one, where a second would be
    // text before its head.
    ecrire("dictionnaires/" + data::AbbreviationDictionnaire(1) + ".xml",
           Conteneur({{"index.html", "\xef\xbb\xbf<!DOCTYPE html><p>P\xc3\xa8re</p>"}}));
    QVERIFY(data::AfficherIndexDictionnaire(1, "8.html"));
    QCOMPARE(lire("8.html"), QByteArray("\xef\xbb\xbf<!DOCTYPE html><p>P\xc3\xa8re</p>"));
}

// Each failing case returns false and writes no page.
void TestPagesModules::pageDeGardeAbsente()
{
    // No container, no index entry, an empty index: no page.
    QVERIFY(!data::AfficherIndexVersion(12, "1.html"));
    ecrire("bibles/" + data::AbbreviationVersion(12) + ".xml", Conteneur({{"GEN/001.html", "<v/>x"}}));
    QVERIFY(!data::AfficherIndexVersion(12, "1.html"));
    ecrire("bibles/" + data::AbbreviationVersion(12) + ".xml", Conteneur({{"index.html", ""}}));
    QVERIFY(!data::AfficherIndexVersion(12, "1.html"));
    QVERIFY(!QFile::exists(resDir + "/1.html"));
    // A damaged container (cut before its trailer) gives no page either.
    const QByteArray entier = Conteneur({{"index.html", "<p>Hi</p>"}});
    // Cutting the last 60 bytes is treated as a damaged container.
    ecrire("bibles/" + data::AbbreviationVersion(12) + ".xml", entier.left(entier.size() - 60));
    QVERIFY(!data::AfficherIndexVersion(12, "1.html"));
    QVERIFY(!QFile::exists(resDir + "/1.html"));
}

void TestPagesModules::pageDeGardeNonEcrite()
{
    // A front page that cannot be written is a failure, not a success over
    // whatever the name held before.
    ecrire("bibles/" + data::AbbreviationVersion(12) + ".xml", Conteneur({{"index.html", "<p>Hi</p>"}}));
    // A folder standing at the page name makes the write fail.
    QVERIFY(QDir(resDir).mkpath("8.html"));
    QVERIFY(!data::AfficherIndexVersion(12, "8.html"));
    // A name leading out of resDir is refused as well.
    QVERIFY(!data::AfficherIndexVersion(12, "../8.html"));
}

// Numbers 1, 11 and 20 give distinct fonts; 0 and 21 fall back to Georgia, the same as 11.
void TestPagesModules::nomPolice()
{
    QCOMPARE(data::NomPolice(1), QString("Arial"));
    QCOMPARE(data::NomPolice(11), QString("Georgia"));
    QCOMPARE(data::NomPolice(20), QString("Verdana"));
    QCOMPARE(data::NomPolice(0), QString("Georgia"));
    QCOMPARE(data::NomPolice(21), QString("Georgia"));
}

// Runs the suite with a core application and no GUI; the moc include is needed because the class
// declared in this file uses Q_OBJECT.
QTEST_GUILESS_MAIN(TestPagesModules)
#include "tst_pagesmodules.moc"
