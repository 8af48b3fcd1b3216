// The search on a Bible compiled from a fixture folder, checked against a
// plain scan of the fixture's verse text.

#include "search/chapitres.h"
#include "search/pluriel.h"
#include "search/recherche.h"
#include "search/surlignage.h"
#include "search/surlignage_livre.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/compilateur.h"
#include "pages/pagessimples.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include "dossiers_test.h"
#include "versets_test.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The fixture Bible: initTestCase compiles it with its word index and reads its verses through
// LireVersets, and the single-chapter tests copy its index.html beside their own chapter.
const QString Source = QStringLiteral(FIXTURES_DIR "/search/bible");

// The phrase matched word by word; a word that breaks the phrase is not
// tried again as its first word, so "a b" is not found in "a a b".
bool Suite(const QStringList& mots, const QStringList& phrase)
{
    // m counts the phrase words matched so far, and phrase must hold a word because phrase[0] is
    // read at once. With mots a a b and phrase a b: a gives m=1; the second a fails against b and
    // resets m to 0 without being compared with phrase[0]; b then fails against a, so the result
    // is false.
    int m = 0;
    for (const QString& mot : mots) {
        m = mot == phrase[m] ? m + 1 : 0;
        if (m == phrase.size())
            return true;
    }
    // The phrase was never completed in mots.
    return false;
}

} // namespace

// After initTestCase, the chapter tests compile their own versions under other numbers and remove
// each file when they reach their end, while version stays the fixture's for the whole run.
class TestRecherche : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void unMot();
    void gammes();
    void tousLesMots();
    void phraseExacte();
    void phraseParVerset();
    void prefixe();
    void cas_data();
    void cas();
    void pluriel();
    void conjugaison();
    void etoileSeule();
    void espacesInsecables_data();
    void espacesInsecables();
    void apostrophes_data();
    void apostrophes();
    void elisions_data();
    void elisions();
    void crochetsDuTraducteur_data();
    void crochetsDuTraducteur();
    void soixanteQuatreMots();
    void sansIndexOuSansConteneur();
    void etOu();
    void gammeLivres();
    void histogramme();
    void motCoupeParUneBalise_data();
    void motCoupeParUneBalise();
    void concordanceDUnMotCoupe();
    void resultatsDUnMotCoupe();

private:
    // Compiles the fixture folder search/coupes under the MAR version number and returns that
    // number, or 0 when the compilation fails; each caller checks for a value above 0 and removes
    // the file afterwards.
    int CompilerCoupes();

    // The plain scan's answer: the references of the fixture verses that garder keeps and whose
    // book lies in the range of gamme, in the order of versets.
    QStringList Attendu(std::function<bool(const Verset&)> garder, int gamme = 1) const;

    // Temporary root handed to PreparerDossiers; the chapter tests write their source folders
    // under it, and QTemporaryDir removes everything when the test object goes.
    QTemporaryDir racine;
    // Number of the CRA version, under which the fixture is compiled.
    int version = 0;
    // The fixture's verses as LireVersets reads them, each with its reference, book number and
    // words; every search is checked against a scan of these.
    QVector<Verset> versets;
    // Every distinct word of those verses, in the order first met.
    QStringList tousMots;
};

void TestRecherche::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path(), {"bibles"}));
    version = data::NumeroVersion("CRA");
    QStringList fichiers;
    outils::ListeFichiersCompilation(Source, fichiers);
    // true asks for the word index; sansIndexOuSansConteneur passes false to get a Bible without
    // one.
    QCOMPARE(outils::Compilation(1, true, data::NomFichierVersion(version), Source, fichiers),
             int(outils::CompilationReussie));
    versets = LireVersets(Source);
    // Lower bounds, here and on tousMots, that keep the exhaustive loops below from passing on an
    // empty or tiny reading of the fixture.
    QVERIFY(versets.size() > 50);
    for (const Verset& v : versets)
        tousMots += v.mots;
    tousMots.removeDuplicates();
    QVERIFY(tousMots.size() > 300);
    // Messages are swallowed for the whole run; etoileSeule installs a catching handler for a
    // while and puts the silent one back.
    outils::InstallerGestionnaireMessage([](const QString&) {});
}

void TestRecherche::cleanupTestCase()
{
    outils::InstallerGestionnaireMessage({});
}

QStringList TestRecherche::Attendu(std::function<bool(const Verset&)> garder, int gamme) const
{
    int premier, dernier;
    // GammeLivres fills premier and dernier; gamme 1 gives books 1 to 74, as gammeLivres checks.
    find::GammeLivres(gamme, premier, dernier);
    QStringList refs;
    for (const Verset& v : versets)
        if (v.livre >= premier && v.livre <= dernier && garder(v))
            refs << v.reference;
    return refs;
}

void TestRecherche::unMot()
{
    // Each word of the text, searched alone with option 1 over gamme 1, must find exactly the
    // verses that hold it, in text order, and the word list must echo the word.
    for (const QString& mot : qAsConst(tousMots)) {
        QStringList mots, refs;
        const bool trouve = find::Rechercher(version, mot, 1, 1, mots, refs);
        const QStringList attendu = Attendu([&](const Verset& v) { return v.mots.contains(mot); });
        QVERIFY2(refs == attendu, qPrintable(mot + ": " + refs.join(' ') + " / " + attendu.join(' ')));
        QCOMPARE(trouve, true);
        QCOMPARE(mots, QStringList{mot});
    }
    // Words of headings, notes, numbers, introductions and insets only.
    for (const char* absent : {"création", "évangile", "repos", "sabbat", "cantique", "psaume", "ex", "20", "23",
                                  "introduction", "béatitudes"}) {
        const QString mot = QString::fromUtf8(absent);
        // Each of these words is first checked to be absent from the verse words, so a false
        // result cannot hide a word that the fixture does hold.
        QVERIFY2(!tousMots.contains(mot), absent);
        QStringList mots, refs;
        // The search reports false and leaves refs empty.
        QVERIFY2(!find::Rechercher(version, mot, 1, 1, mots, refs), absent);
        QVERIFY(refs.isEmpty());
    }
}

void TestRecherche::gammes()
{
    // Words spread over the fixture, so most ranges find some of them.
    const QStringList mots{"dieu", "la", "lumière", "jour", "feu", "grâce", "justice", "cieux"};
    // 15 lies past the table in gammeLivres, which maps it to books 1 to 74, and the result must
    // still match the scan for that range.
    for (int gamme = 0; gamme <= 15; ++gamme) {
        for (const QString& mot : mots) {
            QStringList m, refs;
            // The return value is not checked, since a word can be absent from a range.
            find::Rechercher(version, mot, 1, gamme, m, refs);
            QCOMPARE(refs, Attendu([&](const Verset& v) { return v.mots.contains(mot); }, gamme));
        }
    }
}

void TestRecherche::tousLesMots()
{
    const QStringList mots{"dieu", "la", "lumière", "jour", "et", "les", "ténèbres", "cieux", "terre", "il", "de"};
    for (const QString& a : mots) {
        for (const QString& b : mots) {
            // Option 1 keeps a verse that holds either word, option 2 one that holds both; pairs
            // of a word with itself are included.
            for (int option : {1, 2}) {
                QStringList m, refs;
                find::Rechercher(version, a + " " + b, option, 1, m, refs);
                const QStringList attendu = Attendu([&](const Verset& v) {
                    return option == 2 ? v.mots.contains(a) && v.mots.contains(b)
                                       : v.mots.contains(a) || v.mots.contains(b);
                });
                QVERIFY2(refs == attendu, qPrintable(a + " " + b + " " + QString::number(option)));
                // The word list is the two typed words, with a repeated word kept twice.
                QCOMPARE(m, (QStringList{a, b}));
            }
        }
    }
}

void TestRecherche::phraseExacte()
{
    // Every run of two and three words of the text, and each of them
    // reversed, which the text mostly does not hold.
    QSet<QString> phrases;
    // Every run of two or three neighbouring words from every verse, with its reverse; the set
    // drops repeats.
    for (const Verset& v : qAsConst(versets)) {
        for (int n : {2, 3}) {
            for (int i = 0; i + n <= v.mots.size(); ++i) {
                QStringList p = v.mots.mid(i, n);
                phrases << p.join(' ');
                std::reverse(p.begin(), p.end());
                phrases << p.join(' ');
            }
        }
    }
    // Enough phrases for the comparison to cover the text.
    QVERIFY(phrases.size() > 500);
    for (const QString& phrase : qAsConst(phrases)) {
        const QStringList mots = phrase.split(' ');
        QStringList m, refs;
        // Option 5 is the exact phrase, and the expected verses come from Suite over the same
        // words.
        find::Rechercher(version, phrase, 5, 1, m, refs);
        const QStringList attendu = Attendu([&](const Verset& v) { return Suite(v.mots, mots); });
        QVERIFY2(refs == attendu, qPrintable(phrase + ": " + refs.join(' ') + " / " + attendu.join(' ')));
        QCOMPARE(m, mots);
    }
}

void TestRecherche::phraseParVerset()
{
    const QString fichier = data::NomFichierVersion(version);
    const QStringList phrase{QString::fromUtf8("lumière"), "fut"};
    // GEN1.3 holds lumière fut; GEN1.4 and GEN1.9 do not.
    QVERIFY(find::PhraseExacte(fichier, phrase, "GEN1.3"));
    QVERIFY(!find::PhraseExacte(fichier, phrase, "GEN1.4"));
    QVERIFY(!find::PhraseExacte(fichier, phrase, "GEN1.9"));
    // A chapter past the book's end, an unknown book, a reference with no verse and an empty file
    // name all give false.
    QVERIFY(!find::PhraseExacte(fichier, phrase, "GEN99.1"));
    QVERIFY(!find::PhraseExacte(fichier, phrase, "XYZ1.3"));
    QVERIFY(!find::PhraseExacte(fichier, phrase, "GEN1"));
    QVERIFY(!find::PhraseExacte(QString(), phrase, "GEN1.3"));
    // A phrase that runs from one verse into the next is not found.
    QVERIFY(!find::PhraseExacte(fichier, {"premier", "jour", "ainsi"}, "GEN1.5"));
    // The list: a chapter left and come back to is cut again, a verse past
    // its last one is none.
    QStringList sortie{"avant"};
    // The list form appends to sortie after what it already held, and keeps the input's order and
    // repeats: GEN1.3 and MAT5.5 each come twice.
    find::PhraseExacte(fichier, {"la", QString::fromUtf8("lumière")},
                       {"REV22.2", "GEN1.1", "GEN1.3", "MAT5.5", "GEN1.3", "GEN1.99", "MAT5.5"}, sortie);
    QCOMPARE(sortie, (QStringList{"avant", "GEN1.3", "MAT5.5", "GEN1.3", "MAT5.5"}));
}

void TestRecherche::prefixe()
{
    // Prefixes of several lengths, one in capitals (Lum) and one that begins no word (zz).
    for (const QString& prefixe : QStringList{"lum", "cie", QString::fromUtf8("ténè"), "aim", "dieu", "ter", "jou",
                                              "mon", "fe", "Lum", "zz"}) {
        for (int gamme : {1, 2, 8, 14}) {
            // refs starts with a stale entry that the search must replace rather than extend.
            QStringList mots, refs{"restes d'avant"};
            // Though option 3 is given, the expected verses are exactly those holding a word that
            // begins with the prefix.
            const bool trouve = find::Rechercher(version, prefixe + "*", 3, gamme, mots, refs);
            // The prefix is compared in lower case, so Lum* finds what lum* finds, while mots
            // still echoes Lum*.
            const QString p = prefixe.toLower();
            const QStringList attendu = Attendu(
                [&](const Verset& v) {
                    return std::any_of(v.mots.begin(), v.mots.end(), [&](const QString& m) { return m.startsWith(p); });
                },
                gamme);
            QVERIFY2(refs == attendu, qPrintable(prefixe + ": " + refs.join(' ')));
            // true exactly when some verse in the range matches, so zz gives false.
            QCOMPARE(trouve, !attendu.isEmpty());
            QCOMPARE(mots, QStringList{prefixe + "*"});
        }
    }
    QStringList mots, refs;
    // Two stars make no search: the result is false, and ** is kept as the word list.
    QVERIFY(!find::Rechercher(version, "**", 1, 1, mots, refs));
    QCOMPARE(mots, QStringList{"**"});
}

void TestRecherche::cas_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("mots");
    QTest::addColumn<QStringList>("refs");

    // A plain word typed with a capital is not folded: Dieu finds nothing, while dieu (in gammes)
    // does, and the prefix Lum* is lowered.
    QTest::newRow("capitale") << "Dieu" << 1 << QStringList{"Dieu"} << QStringList();
    // One word, its article glued by the apostrophe: Genèse 2.5 holds
    // "l'Éternel" and "d’homme", not "l’homme".
    QTest::newRow("apostrophe") << "l'homme" << 2 << QStringList{"l'homme"} << QStringList{"GEN2.6"};
    // Combining marks are dropped and precomposed accents kept, so crees finds GEN2.4 and créés
    // finds nothing, as the accent rows of tst_phrase show for one verse.
    QTest::newRow("accent combinant") << "crees" << 1 << QStringList{"crees"} << QStringList{"GEN2.4"};
    QTest::newRow("accent précomposé") << QString::fromUtf8("créés") << 1 << QStringList{QString::fromUtf8("créés")}
                                       << QStringList();
    // Marks typed as combining characters are dropped too, and the word list shows the bare crees.
    QTest::newRow("marque tapée ignorée") << QString::fromUtf8("cre\u0301e\u0301s") << 1 << QStringList{"crees"}
                                          << QStringList{"GEN2.4"};
    // With option 1, a prefix and a plain word mix; PSA23.2 comes in, and with option 2 no verse
    // holds both.
    QTest::newRow("préfixe parmi deux, un des mots")
        << QString::fromUtf8("lumi* paisibles") << 1 << QStringList{"lumi*", "paisibles"} << QStringList{"PSA23.2"};
    QTest::newRow("préfixe parmi deux, tous les mots")
        << QString::fromUtf8("lumi* paisibles") << 2 << QStringList{"lumi*", "paisibles"} << QStringList();
    QTest::newRow("phrase d'un mot") << "paisibles" << 5 << QStringList{"paisibles"} << QStringList{"PSA23.2"};
    // A word typed twice stays twice in the word list and still finds its verses under option 2.
    QTest::newRow("mot tapé deux fois") << "buisson buisson" << 2 << QStringList{"buisson", "buisson"}
                                        << QStringList{"EXO3.2", "EXO3.3"};
    // Blanks and signs alone leave no word: false and empty lists, under option 4 as well.
    QTest::newRow("séparateurs seuls") << ", ;" << 1 << QStringList() << QStringList();
    QTest::newRow("séparateurs seuls, verbe") << ", ;" << 4 << QStringList() << QStringList();
    QTest::newRow("phrase à travers une note")
        << QString::fromUtf8("lumière fut") << 5 << QStringList{QString::fromUtf8("lumière"), "fut"}
        << QStringList{"GEN1.3"};
    // "nous nous l'aimons": the second "nous" breaks the phrase and is not
    // taken as its start again.
    QTest::newRow("phrase après un mot répété") << "nous l" << 5 << QStringList{"nous", "l"} << QStringList();
    // In 1JN4.4 the phrase runs over both nous, so the repeated typed word is matched as written.
    QTest::newRow("phrase répétée") << "nous nous l" << 5 << QStringList{"nous", "nous", "l"}
                                    << QStringList{"1JN4.4"};
    QTest::newRow("mot d'un livre unique") << "miséricorde" << 1 << QStringList{QString::fromUtf8("miséricorde")}
                                           << QStringList{"JUD1.2"};
    QTest::newRow("verbe inconnu cherché tel quel")
        << "buisson feu" << 4 << QStringList{"buisson", "feu"} << QStringList{"EXO3.2", "EXO3.3", "ACT2.3"};
}

void TestRecherche::cas()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, mots);
    QFETCH(QStringList, refs);
    // m starts with a stale word that must be replaced, and the return value must be true exactly
    // when the row expects references.
    QStringList m{"ancien"}, r;
    QCOMPARE(find::Rechercher(version, texte, option, 1, m, r), !refs.isEmpty());
    QCOMPARE(m, mots);
    QCOMPARE(r, refs);
}

void TestRecherche::pluriel()
{
    QStringList mots, refs;
    // Option 3 adds the plural from find::Pluriel: the expected list is cheval and chevaux, with
    // the verses REV19.1 and REV19.2.
    QVERIFY(find::Rechercher(version, "cheval blanc", 3, 1, mots, refs));
    QCOMPARE(mots, (QStringList{"cheval", "chevaux"}));
    QCOMPARE(refs, (QStringList{"REV19.1", "REV19.2"}));
    mots.clear();
    refs.clear();
    QVERIFY(find::Rechercher(version, "feu", 3, 1, mots, refs));
    // EXO3.4 is not among the verses that buisson feu finds in cas, so it comes in through feux.
    QCOMPARE(mots, (QStringList{"feu", "feux"}));
    QCOMPARE(refs, (QStringList{"EXO3.2", "EXO3.4", "ACT2.3"}));
}

void TestRecherche::conjugaison()
{
    QStringList mots, refs;
    // Option 4 expands the verb into a list of 51 words that begins with the infinitive; the test
    // checks the count and the first entry, not the forms.
    QVERIFY(find::Rechercher(version, "aimer dieu", 4, 1, mots, refs));
    QCOMPARE(mots.size(), 51);
    QCOMPARE(mots.first(), QString("aimer"));
    QCOMPARE(refs, (QStringList{"MAT5.6", "JHN3.2", "1JN4.1", "1JN4.2", "1JN4.3", "1JN4.4", "1JN4.5", "JUD1.1"}));

    // A verb that lacks forms: the empty words find nothing and stay in
    // the list that the highlighting receives.
    mots.clear();
    refs.clear();
    // pleuvoir gets the same 51 entries, some of them empty; since those find nothing, GEN2.5
    // comes from a form that does exist.
    find::Rechercher(version, "pleuvoir", 4, 1, mots, refs);
    QCOMPARE(mots.size(), 51);
    QVERIFY(mots.contains(QString()));
    QCOMPARE(refs, QStringList{"GEN2.5"});
}

void TestRecherche::etoileSeule()
{
    QString message;
    // Keeps the last message, so that the refusal can be checked word for word.
    outils::InstallerGestionnaireMessage([&](const QString& texte) { message = texte; });
    QStringList mots{"avant"}, refs{"GEN1.1"};
    // A star alone, even with blanks around it, is refused with a message, and mots and refs are
    // left as they were.
    QVERIFY(!find::Rechercher(version, " * ", 1, 1, mots, refs));
    QCOMPARE(message, QString::fromUtf8("Recherche de tous les mots du texte interdite !"));
    QCOMPARE(mots, QStringList{"avant"});
    QCOMPARE(refs, QStringList{"GEN1.1"});
    message.clear();
    // Empty text is refused too, but without a message.
    QVERIFY(!find::Rechercher(version, QString(), 1, 1, mots, refs));
    QCOMPARE(mots, QStringList{"avant"});
    QVERIFY(message.isEmpty());
    // Puts back the silent handler from initTestCase for the slots that follow.
    outils::InstallerGestionnaireMessage([](const QString&) {});
}

void TestRecherche::espacesInsecables_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("refs");

    const QStringList un{"GEN1.1"}, deux{"GEN1.2"};
    QTest::newRow("mot") << QString::fromUtf8("lumière") << 1 << (QStringList{"GEN1.1", "GEN1.2"});
    // soit stands before the exclamation mark and que after the opening quote, the places where
    // the narrow no-break space goes.
    QTest::newRow("mot avant le signe") << "soit" << 1 << un;
    QTest::newRow("mot après le guillemet") << "que" << 1 << un;
    QTest::newRow("préfixe après le guillemet") << "que*" << 1 << un;
    QTest::newRow("préfixe avant le signe") << "soit*" << 1 << un;
    QTest::newRow("préfixe avant le point d'interrogation") << "appel*" << 1 << deux;
    QTest::newRow("phrase") << QString::fromUtf8("lumière fut") << 5 << un;
    // These phrases cross a sign, so neither the sign nor its narrow space may break the run.
    QTest::newRow("phrase à travers le guillemet") << "dit que la" << 5 << un;
    QTest::newRow("phrase à travers le point d'exclamation") << "soit et" << 5 << un;
    QTest::newRow("phrase à travers le point-virgule") << "fut elle" << 5 << un;
    QTest::newRow("phrase à travers les deux-points") << "dieu la" << 5 << deux;
}

// The French Bibles set a narrow no-break space before ; : ! ? and » and
// after «: compiled, a chapter so written is searched, word, prefix and
// phrase, as the same chapter with plain blanks.
void TestRecherche::espacesInsecables()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, refs);
    // Three verses, each sign set off by a plain blank.
    const QByteArray simple =
        "<h2>Gen\xC3\xA8se</h2>\n<p><v/><span class=\"cn\">1</span> Dieu dit : \xC2\xAB Que la lumi\xC3\xA8re soit ! "
        "\xC2\xBB Et la lumi\xC3\xA8re fut ; elle \xC3\xA9tait bonne.</p>\n<p><v/><span class=\"vn\">2</span> Qui "
        "appela ? Dieu : la lumi\xC3\xA8re jour.</p>\n<p><v/><span class=\"vn\">3</span> Et ce fut le soir.</p>\n";
    QByteArray fine = simple;
    // Each blank before ; : ! ? and the closing quote becomes a narrow no-break space, as does the
    // blank after the opening quote.
    for (const char* signe : {";", ":", "!", "?", "\xC2\xBB"})
        fine.replace(QByteArray(" ") + signe, QByteArray("\xE2\x80\xAF") + signe);
    fine.replace("\xC2\xAB ", "\xC2\xAB\xE2\x80\xAF");
    // Checks that the replacements took place, so the two chapters really differ.
    QVERIFY(!fine.contains(" ;") && !fine.contains("\xC2\xAB "));
    // The same text compiled as MAR with plain blanks and as DBY with narrow spaces; each row must
    // give the same references in both.
    const struct {
        const char* abreviation;
        QByteArray texte;
    } chapitres[] = {{"MAR", simple}, {"DBY", fine}};
    for (const auto& chapitre : chapitres) {
        const int v = data::NumeroVersion(chapitre.abreviation);
        const QString dossier = racine.path() + "/source-" + chapitre.abreviation;
        // The fixture's index.html goes beside the single chapter, so the folder compiles as a
        // Bible.
        QVERIFY(Ecrire(dossier + "/index.html", Lire(Source + "/index.html")));
        QVERIFY(Ecrire(dossier + "/GEN/001.html", chapitre.texte));
        QStringList fichiers;
        outils::ListeFichiersCompilation(dossier, fichiers);
        QCOMPARE(outils::Compilation(1, true, data::NomFichierVersion(v), dossier, fichiers),
                 int(outils::CompilationReussie));
        QStringList mots, trouvees;
        QCOMPARE(find::Rechercher(v, texte, option, 1, mots, trouvees), true);
        QVERIFY2(trouvees == refs, qPrintable(QString(chapitre.abreviation) + ": " + trouvees.join(' ')));
        // Removes the compiled file before the next chapter or row compiles.
        QFile::remove(data::NomFichierVersion(v));
    }
}

void TestRecherche::apostrophes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("refs");

    // Verse 1 writes its apostrophes as French typesetting does (’), verse
    // 2 as a keyboard does ('): typed either way, or with the opening quote
    // some keyboards give, a word or a phrase finds both.
    const QStringList deux{"GEN1.1", "GEN1.2"};
    // Each apostrophe gives one phrase row and one all-words row, each named with the character
    // itself.
    for (const char* apostrophe : {"'", "\xE2\x80\x99", "\xE2\x80\x98"}) {
        const QString a = QString::fromUtf8(apostrophe);
        QTest::newRow(qPrintable("phrase " + a)) << "fils de l" + a + "homme" << 5 << deux;
        QTest::newRow(qPrintable("tous les mots " + a)) << "l" + a + "homme" << 2 << deux;
    }
    // A prefix is one word: the scan of the text parts the words after
    // either apostrophe.
    QTest::newRow("préfixe après l'apostrophe") << "hom*" << 1 << deux;
}

// The word index parts a word at every apostrophe, as the search parts the
// words typed: the keyboard's apostrophe finds what the page shows with
// the typographic one.
void TestRecherche::apostrophes()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, refs);
    // Verse 1 uses the typographic apostrophe, verse 2 the keyboard's, and verse 3 none, so every
    // row expects verses 1 and 2.
    const QByteArray chapitre =
        "<h2>Gen\xC3\xA8se</h2>\n<p><v/><span class=\"cn\">1</span> Aujourd\xE2\x80\x99hui le Fils de "
        "l\xE2\x80\x99homme vient.</p>\n<p><v/><span class=\"vn\">2</span> Aujourd'hui le fils de l'homme "
        "part.</p>\n<p><v/><span class=\"vn\">3</span> Et ce fut le soir.</p>\n";
    // Compiled as MAR, like the elisions chapter and the coupes fixture; each of these tests
    // removes its file at the end.
    const int v = data::NumeroVersion("MAR");
    const QString dossier = racine.path() + "/source-apostrophes";
    QVERIFY(Ecrire(dossier + "/index.html", Lire(Source + "/index.html")));
    QVERIFY(Ecrire(dossier + "/GEN/001.html", chapitre));
    QStringList fichiers;
    outils::ListeFichiersCompilation(dossier, fichiers);
    QCOMPARE(outils::Compilation(1, true, data::NomFichierVersion(v), dossier, fichiers),
             int(outils::CompilationReussie));
    QStringList mots, trouvees;
    QCOMPARE(find::Rechercher(v, texte, option, 1, mots, trouvees), true);
    QCOMPARE(trouvees, refs);
    QFile::remove(data::NomFichierVersion(v));
}

void TestRecherche::elisions_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("formes");  // some of the words searched
    QTest::addColumn<QStringList>("refs");

    // A word typed with its elided article is that article glued to it by
    // one apostrophe, under every option, as the page shows it: not every
    // verse that holds an "l" (verses 3, 4 and 6 hold one apart).
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    // Verses 1, 2 and 7 hold l’homme glued; in verse 7 the italic tag after the apostrophe does
    // not part the two.
    const QStringList lhomme{"GEN1.1", "GEN1.2", "GEN1.7"};
    // The prefix also finds verse 3, through l’homicide.
    QTest::newRow("préfixe") << "l'hom*" << 1 << QStringList{"l'hom*"} << QStringList{"GEN1.1", "GEN1.2", "GEN1.3", "GEN1.7"};
    QTest::newRow("préfixe, apostrophe typographique")
        << u("l’hom*") << 2 << QStringList{"l'hom*"} << QStringList{"GEN1.1", "GEN1.2", "GEN1.3", "GEN1.7"};
    QTest::newRow("l'un des mots") << "l'homme" << 1 << QStringList{"l'homme"} << lhomme;
    QTest::newRow("tous les mots") << "l'homme" << 2 << QStringList{"l'homme"} << lhomme;
    // Option 3 adds l'hommes, the plural of the part after the apostrophe with l' kept.
    QTest::newRow("pluriel") << "l'homme" << 3 << QStringList{"l'homme", "l'hommes"} << lhomme;
    QTest::newRow("phrase d'un mot") << u("l‘homme") << 5 << QStringList{"l'homme"} << lhomme;
    QTest::newRow("phrase") << "fils de l'homme" << 5 << QStringList{"fils", "de", "l'homme"}
                            << QStringList{"GEN1.1", "GEN1.2"};
    // Verse 5 holds d’hommes, found through the plural form.
    QTest::newRow("pluriel après d'") << "d'homme" << 3 << QStringList{"d'homme", "d'hommes"} << QStringList{"GEN1.5"};
    // The verb forms keep the elided article: l'aima and l'aimait, both in verse 4.
    QTest::newRow("verbe après l'") << "l'aimer" << 4 << QStringList{"l'aima", "l'aimait"} << QStringList{"GEN1.4"};
    // d'aimer is itself among the forms, and it finds verse 4, where d’aimer stands as typed.
    QTest::newRow("verbe après d'") << "d'aimer" << 4 << QStringList{"d'aimer"} << QStringList{"GEN1.4"};
    // dieu adds verse 8, and verse 7 holds both words.
    QTest::newRow("l'un des mots, avec un autre") << "l'homme dieu" << 1 << QStringList{"l'homme", "dieu"}
                                                  << QStringList{"GEN1.1", "GEN1.2", "GEN1.7", "GEN1.8"};
    QTest::newRow("tous les mots, avec un autre") << "fils l'homme" << 2 << QStringList{"fils", "l'homme"}
                                                  << QStringList{"GEN1.1", "GEN1.2"};
}

void TestRecherche::elisions()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, formes);
    QFETCH(QStringList, refs);
    const QByteArray chapitre =
        "<h2>Gen\xC3\xA8se</h2>\n<p><v/><span class=\"cn\">1</span> Aujourd\xE2\x80\x99hui le Fils de "
        "l\xE2\x80\x99homme vient.</p>\n<p><v/><span class=\"vn\">2</span> Aujourd'hui le fils de l'homme "
        "part.</p>\n<p><v/><span class=\"vn\">3</span> L\xE2\x80\x99\xC3\x89ternel vit que l\xE2\x80\x99homicide "
        "\xC3\xA9tait grand, et tout homme p\xC3\xA9\x63hait.</p>\n<p><v/><span class=\"vn\">4</span> Car il "
        "l\xE2\x80\x99\x61ima, il l\xE2\x80\x99\x61imait ; d\xE2\x80\x99\x61imer est doux.</p>\n"
        "<p><v/><span class=\"vn\">5</span> Il n\xE2\x80\x99y a point d\xE2\x80\x99hommes justes.</p>\n"
        "<p><v/><span class=\"vn\">6</span> Il \xC3\xA9\x63rivit au fils de l ; homme, \xC3\xA9\x63oute.</p>\n"
        "<p><v/><span class=\"vn\">7</span> Dieu cr\xC3\xA9\x61 l\xE2\x80\x99<i>homme</i> \xC3\xA0 son "
        "image.</p>\n<p><v/><span class=\"vn\">8</span> Et Dieu vit que ce fut le soir.</p>\n";
    const int v = data::NumeroVersion("MAR");
    const QString dossier = racine.path() + "/source-elisions";
    QVERIFY(Ecrire(dossier + "/index.html", Lire(Source + "/index.html")));
    QVERIFY(Ecrire(dossier + "/GEN/001.html", chapitre));
    QStringList fichiers;
    outils::ListeFichiersCompilation(dossier, fichiers);
    QCOMPARE(outils::Compilation(1, true, data::NomFichierVersion(v), dossier, fichiers),
             int(outils::CompilationReussie));
    QStringList mots, trouvees;
    QCOMPARE(find::Rechercher(v, texte, option, 1, mots, trouvees), true);
    // Only some words of the list are checked, since options 3 and 4 add forms.
    for (const QString& forme : formes)
        QVERIFY2(mots.contains(forme), qPrintable(forme));
    QCOMPARE(trouvees, refs);
    QFile::remove(data::NomFichierVersion(v));
}

void TestRecherche::crochetsDuTraducteur_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("refs");

    // The Darby sets the words its translator supplied in brackets, an
    // elided article or pronoun among them ("Faisons [l’]homme", "qu’[il le
    // fasse]"): the brackets are no word and no sign between two, the
    // elided word is read through them. A blank or a second apostrophe
    // still parts it (verse 5), and so does a bracket without an
    // apostrophe.
    const QStringList lhomme{"GEN1.1", "GEN1.2", "GEN1.6"};
    QTest::newRow("l'un des mots") << "l'homme" << 1 << lhomme;
    QTest::newRow("tous les mots") << "l'esprit" << 2 << QStringList{"GEN1.2", "GEN1.3"};
    QTest::newRow("pluriel") << "l'homme" << 3 << lhomme;
    QTest::newRow("pluriel après d'") << "d'homme" << 3 << QStringList{"GEN1.4"};
    QTest::newRow("verbe") << "l'oublier" << 4 << QStringList{"GEN1.4"};
    QTest::newRow("phrase d'un mot") << "l'homme" << 5 << lhomme;
    QTest::newRow("phrase") << "fils de l'homme" << 5 << QStringList{"GEN1.2"};
    QTest::newRow("préfixe") << "l'hom*" << 1 << lhomme;
    QTest::newRow("qu'il") << "qu'il" << 1 << QStringList{"GEN1.3"};
}

void TestRecherche::crochetsDuTraducteur()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, refs);
    const int v = data::NumeroVersion("DBY");
    // The fixture is compiled as DBY for each row and removed at the end.
    const QString dossier = QStringLiteral(FIXTURES_DIR "/search/crochets");
    QStringList fichiers;
    outils::ListeFichiersCompilation(dossier, fichiers);
    QCOMPARE(outils::Compilation(1, true, data::NomFichierVersion(v), dossier, fichiers),
             int(outils::CompilationReussie));
    QStringList mots, trouvees;
    QCOMPARE(find::Rechercher(v, texte, option, 1, mots, trouvees), true);
    QCOMPARE(trouvees, refs);

    // The Bible's highlighting and the library's mark the words in every
    // verse the search finds, and in no other.
    QVector<bool> prefixes;
    QVector<int> longueurs;
    // For each word of the list: whether it ends in a star, and its length without the star; a
    // listed l'hom* gives true and 5.
    for (const QString& mot : mots) {
        prefixes << mot.endsWith(QLatin1Char('*'));
        longueurs << (prefixes.last() ? mot.size() - 1 : mot.size());
    }
    // Opens the compiled file to read each verse's raw text; Verset gives the byte span of book 1,
    // chapter 1, verse n within Texte().
    find::ChapitresConteneur chapitres(data::NomFichierVersion(v));
    // Verses 1 to 6 must exist, and each must be marked exactly when the search found it.
    for (int verset = 1; verset <= 6; ++verset) {
        const QString reference = "GEN1." + QString::number(verset);
        int debut, fin;
        QVERIFY2(chapitres.Verset(1, 1, verset, debut, fin), qPrintable(reference));
        const QByteArray texteVerset(chapitres.Texte() + debut, fin - debut);
        // Option 5 uses the phrase highlighting of the Bible's pages, and any other option the
        // word highlighting.
        const QByteArray page = option == 5 ? find::MettreEnGrasPhraseExacte(texteVerset, mots, 1 << 24)
                                            : find::MettreEnGras(texteVerset, mots, 1 << 24);
        QVERIFY2(page.contains("<font class='trouve'>") == refs.contains(reference),
                 qPrintable(reference + ": " + QString::fromUtf8(page)));
        QByteArray bloc;
        int occurrences = 0;
        // The library's highlighting takes the star flags and lengths, writes into bloc, and
        // returns a count that must be above 0 exactly when the verse is a result; the word
        // variant also counts occurrences.
        const int trouves = option == 5
                                ? MettreEnGrasPhraseExacte(texteVerset, mots, prefixes, longueurs, 1 << 24, bloc)
                                : MettreEnGras(texteVerset, mots, prefixes, longueurs, 1 << 24, bloc, occurrences);
        QVERIFY2((trouves > 0) == refs.contains(reference), qPrintable(reference + ": " + QString::fromUtf8(bloc)));
        // Both parts marked where they stand, the brackets between them
        // left as they are.
        if (verset == 1 && texte == "l'homme" && option == 1) {
            // For l'homme under option 1 in verse 1, both outputs mark the two parts, and the word
            // variant counts one occurrence although the elided word spans two marks.
            QVERIFY2(page.contains("[<font class='trouve'>l</font>\xE2\x80\x99]<a class=\"glossaire\" "
                                   "href=\"h.php?c=STR&f=H120\"><font class='trouve'>homme</font></a>"),
                     page.constData());
            QVERIFY2(bloc.contains("[<font color=\"orangered\">l</font>\xE2\x80\x99]<a class=\"glossaire\" "
                                   "href=\"h.php?c=STR&f=H120\"><font color=\"orangered\">homme</font></a>"),
                     bloc.constData());
            QCOMPARE(occurrences, 1);
        }
    }
    QFile::remove(data::NomFichierVersion(v));
}

void TestRecherche::soixanteQuatreMots()
{
    QStringList texte;
    // 64 words found nowhere, then paisibles, which finds PSA23.2 in cas.
    for (int i = 0; i < 64; ++i)
        texte << "zz" + QString::number(i);
    texte << "paisibles";
    QStringList mots, refs;
    // Only the first 64 words are kept: paisibles is cut off, so nothing is found and the list
    // ends at zz63.
    QVERIFY(!find::Rechercher(version, texte.join(' '), 1, 1, mots, refs));
    QCOMPARE(mots.size(), 64);
    QCOMPARE(mots.last(), QString("zz63"));
}

void TestRecherche::sansIndexOuSansConteneur()
{
    // JER has no compiled file at this point.
    const int autre = data::NumeroVersion("JER");
    QStringList mots, refs;
    // No container: the version cannot be read.
    bool illisible = false;
    // The word search and the prefix search both report illisible, and mots still echoes the typed
    // word.
    QVERIFY(!find::Rechercher(autre, "dieu", 1, 1, mots, refs, &illisible));
    QCOMPARE(mots, QStringList{"dieu"});
    QVERIFY(illisible);
    illisible = false;
    QVERIFY(!find::Rechercher(autre, "dieu*", 1, 1, mots, refs, &illisible));
    QVERIFY(illisible);
    // Version number 0 is refused as well.
    QVERIFY(!find::Rechercher(0, "dieu", 1, 1, mots, refs));

    // A Bible compiled without its word index is read, and holds no word.
    QStringList fichiers;
    outils::ListeFichiersCompilation(Source, fichiers);
    // false compiles the same fixture without its word index.
    QCOMPARE(outils::Compilation(1, false, data::NomFichierVersion(autre), Source, fichiers),
             int(outils::CompilationReussie));
    illisible = false;
    bool sansIndex = false;
    // The word search reads the file but finds no index: illisible stays false, sansIndex is set,
    // and there are no references.
    QVERIFY(!find::Rechercher(autre, "dieu", 1, 1, mots, refs, &illisible, &sansIndex));
    QVERIFY(refs.isEmpty());
    QVERIFY(!illisible);
    QVERIFY(sansIndex);
    // The prefix scan reads the text and needs no index.
    sansIndex = false;
    // The prefix search scans the verse text and succeeds where the word search could not.
    QVERIFY(find::Rechercher(autre, "paisib*", 1, 1, mots, refs, &illisible, &sansIndex));
    QCOMPARE(refs, QStringList{"PSA23.2"});
    QVERIFY(!illisible);
    QVERIFY(!sansIndex);

    // An empty file is no Bible without words: it cannot be read.
    QVERIFY(Ecrire(data::NomFichierVersion(autre), ""));
    // With an empty file written over the compiled one, all three texts under option 5 report
    // illisible and never sansIndex.
    for (const char* texte : {"dieu", "paisib*", "la lumière"}) {
        refs.clear();
        illisible = false;
        sansIndex = false;
        QVERIFY(!find::Rechercher(autre, QString::fromUtf8(texte), 5, 1, mots, refs, &illisible, &sansIndex));
        QVERIFY2(illisible, texte);
        QVERIFY2(!sansIndex, texte);
        QVERIFY(refs.isEmpty());
    }
    QFile::remove(data::NomFichierVersion(autre));
}

void TestRecherche::etOu()
{
    // A sorted list in which +E2/ comes twice, +E20 once, +E21 three times and GVMJ once.
    const QStringList codes{"+E2/", "+E2/", "+E20", "+E21", "+E21", "+E21", "GVMJ"};
    QStringList et2, et3, ou;
    // On this list, EtReferences(codes, n) keeps each code that occurs at least n times, once: n=2
    // keeps +E2/ and +E21, and n=3 keeps only +E21.
    find::EtReferences(codes, 2, et2);
    find::EtReferences(codes, 3, et3);
    // OuReferences keeps every code once, in list order, and an empty list gives an empty result.
    find::OuReferences(codes, ou);
    QCOMPARE(et2, (QStringList{"+E2/", "+E21"}));
    QCOMPARE(et3, QStringList{"+E21"});
    QCOMPARE(ou, (QStringList{"+E2/", "+E20", "+E21", "GVMJ"}));
    QStringList vide;
    find::OuReferences({}, vide);
    QVERIFY(vide.isEmpty());
}

void TestRecherche::gammeLivres()
{
    // Fifteen ranges of book numbers, indexed by gamme; 0 and 1 both cover books 1 to 74.
    const QVector<QPair<int, int>> attendu = {{1, 74},  {1, 74},  {1, 47},  {1, 5},   {6, 17},
                                              {18, 22}, {23, 39}, {40, 47}, {48, 74}, {48, 51},
                                              {52, 52}, {53, 65}, {66, 66}, {67, 73}, {74, 74}};
    for (int g = 0; g < attendu.size(); ++g) {
        int p = 0, d = 0;
        find::GammeLivres(g, p, d);
        QCOMPARE(qMakePair(p, d), attendu[g]);
    }
    // Outside the table, whether negative or too large, gamme falls back to books 1 to 74.
    for (int g : {-1, 15, 1000}) {
        int p = 0, d = 0;
        find::GammeLivres(g, p, d);
        QCOMPARE(qMakePair(p, d), qMakePair(1, 74));
    }
}

void TestRecherche::histogramme()
{
    int total = -1;
    // compte starts as 3 entries of 7; the call must resize it to 74 and start every count at 0.
    QVector<int> compte(3, 7);
    // GEN counts at index 0 and REV at index 73, giving two and one.
    find::StatistiquesHistogramme({"GEN1.1", "GEN1.2", "REV22.21"}, total, compte);
    QCOMPARE(total, 3);
    QCOMPARE(compte.size(), 74);
    QCOMPARE(compte[0], 2);
    QCOMPARE(compte[73], 1);
    QCOMPARE(std::accumulate(compte.begin(), compte.end(), 0), 3);
    // An empty list resets total and every count to 0.
    find::StatistiquesHistogramme({}, total, compte);
    QCOMPARE(total, 0);
    QCOMPARE(compte.size(), 74);
    QVERIFY(std::all_of(compte.begin(), compte.end(), [](int n) { return n == 0; }));
    // A reference that names no book counts in the total only.
    find::StatistiquesHistogramme({"XYZ1.1", "1JN4.2"}, total, compte);
    QCOMPARE(total, 2);
    QCOMPARE(std::accumulate(compte.begin(), compte.end(), 0), 1);
}

// The Martin's Genèse 42 and 43, which print "<i>répon</i>dirent": a word
// that an inline tag cuts is one word for the word index, the search, the
// phrase, the prefix and the concordance, while a note call or a Strong
// number glued to a word, and a line break, still part words.
int TestRecherche::CompilerCoupes()
{
    const int v = data::NumeroVersion("MAR");
    const QString dossier = QStringLiteral(FIXTURES_DIR "/search/coupes");
    QStringList fichiers;
    outils::ListeFichiersCompilation(dossier, fichiers);
    // Returns 0, so that the callers' check v > 0 fails instead of searching a file that was never
    // made.
    if (outils::Compilation(1, true, data::NomFichierVersion(v), dossier, fichiers) != outils::CompilationReussie)
        return 0;
    return v;
}

void TestRecherche::motCoupeParUneBalise_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("refs");

    const QString repondirent = QString::fromUtf8("répondirent");
    // GEN42.7, GEN42.10 and GEN43.7 hold répondirent cut by the italic tag, and neither half finds
    // a verse.
    const QStringList trois{"GEN42.7", "GEN42.10", "GEN43.7"};
    QTest::newRow("mot") << repondirent << 1 << trois;
    QTest::newRow("morceau") << QString::fromUtf8("répon") << 1 << QStringList();
    QTest::newRow("autre morceau") << "dirent" << 1 << QStringList();
    QTest::newRow("tous les mots") << "ils " + repondirent << 2 << trois;
    QTest::newRow("phrase") << "ils lui " + repondirent << 5 << QStringList{"GEN42.10"};
    QTest::newRow("phrase après le mot") << repondirent + " non" << 5 << QStringList{"GEN42.10"};
    // répond* and the verb répondre add GEN43.3, which holds répondit.
    QTest::newRow("préfixe") << QString::fromUtf8("répond*") << 1 << QStringList{"GEN42.7", "GEN42.10", "GEN43.3", "GEN43.7"};
    QTest::newRow("verbe") << QString::fromUtf8("répondre") << 4 << QStringList{"GEN42.7", "GEN42.10", "GEN43.3", "GEN43.7"};
    QTest::newRow("appel de note collé") << QString::fromUtf8("répondit") << 1 << QStringList{"GEN43.3"};
    // The note call glued to répondit is not part of the word, so répondita finds nothing.
    QTest::newRow("appel de note pas dans le mot") << QString::fromUtf8("répondita") << 1 << QStringList();
    // The Strong number glued after blé leaves blé a word of its own, and the number is itself a
    // word in GEN43.4.
    QTest::newRow("numéro Strong collé") << QString::fromUtf8("blé") << 1
                                         << QStringList{"GEN42.1", "GEN42.2", "GEN42.3", "GEN42.5", "GEN43.2", "GEN43.4"};
    QTest::newRow("numéro Strong seul") << "07668" << 1 << QStringList{"GEN43.4"};
    // The words on either side of a line break stay apart, so nouset finds nothing.
    QTest::newRow("saut de ligne") << QString::fromUtf8("nouset") << 1 << QStringList();
    QTest::newRow("mot entier en italiques") << QString::fromUtf8("êtes") << 1 << QStringList{"GEN42.9"};
}

void TestRecherche::motCoupeParUneBalise()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QStringList, refs);
    const int v = CompilerCoupes();
    QVERIFY(v > 0);
    QStringList mots, trouvees;
    // Lowered because a plain word search does not fold case (see cas).
    QCOMPARE(find::Rechercher(v, texte.toLower(), option, 1, mots, trouvees), !refs.isEmpty());
    QCOMPARE(trouvees, refs);
    QFile::remove(data::NomFichierVersion(v));
}

void TestRecherche::concordanceDUnMotCoupe()
{
    const int v = CompilerCoupes();
    QVERIFY(v > 0);
    // Writes the concordance page under resDir, where each word appears as link text closed by '>.
    QVERIFY(find::Concordance(v, "concordance.html"));
    const QByteArray page = Lire(resDir + "/concordance.html");
    // The file can go, since the page has already been read into memory.
    QFile::remove(data::NomFichierVersion(v));
    // True when the word is the text of a link in the page.
    const auto liste = [&](const char* mot) { return page.contains(QByteArray("'>") + mot + "</a>"); };
    QVERIFY(liste("r\xC3\xA9pondirent"));
    QVERIFY(liste("r\xC3\xA9pondit"));
    QVERIFY(liste("\xC3\xAAtes"));
    QVERIFY(!liste("r\xC3\xA9pon"));
    QVERIFY(!liste("dirent"));
    QVERIFY(!liste("r\xC3\xA9pondita"));
}

// The result pages mark the whole word, each piece inside the tags that
// hold it.
void TestRecherche::resultatsDUnMotCoupe()
{
    const int v = CompilerCoupes();
    QVERIFY(v > 0);
    const QByteArray o = "<font class='trouve'>", f = "</font>";
    const QStringList mot{QString::fromUtf8("répondirent")};
    // The word alone for GEN 42.10, then ils and the word together as a phrase for GEN 43.7.
    QVERIFY(data::AfficherVerset(v, 1, 42, 10, 1, "111111111", mot, "mot.html"));
    QVERIFY(data::AfficherVerset(v, 1, 43, 7, 5, "111111111", QStringList{"ils", mot.first()}, "phrase.html"));
    QFile::remove(data::NomFichierVersion(v));
    // Each piece gets its own mark, répon inside the italic tag and dirent after it, so the tags
    // stay properly nested.
    QVERIFY(Lire(resDir + "/mot.html").contains("lui <i>" + o + "r\xC3\xA9pon" + f + "</i>" + o + "dirent" + f + " : Non"));
    QVERIFY(Lire(resDir + "/phrase.html")
                .contains(o + "ils" + f + " <i>" + o + "r\xC3\xA9pon" + f + "</i>" + o + "dirent" + f + " : Cet"));
}

QTEST_GUILESS_MAIN(TestRecherche)
#include "tst_recherche.moc"
