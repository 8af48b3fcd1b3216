// The table of the Bible promises: the 45 themes and their runs, the rows
// given as they stand, the make-up of the references (shapes, repeats,
// books, lengths), the lookups at every theme boundary, and every reference
// against the verses of the book model and of the shipped Bibles.

#include "library/promesses.h"
#include "model/livres.h"
#include "model/references.h"
#include "modules/lecteurs.h"

#include "library/lectures_test.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtTest>

namespace {

// Checks the promise table against a local copy of its 45 themes, against the verse model and
// against the shipped Bible files. Lire parses each reference into book code, book number, chapter
// and verse list, and tags it as a single verse, a run or a list. A reference it cannot parse
// leaves the book number at 0, which composition reports. The theme and boundary tests check that
// the theme runs cover 1 to NombrePromesses with no gap, and the counting tests fix how many
// references of each shape, repeat and length the table holds. bibles and versetsDuMartin read
// chapters and verses from the bundle and skip a row when its Bible file is absent.
struct Theme {
    // First and last promise numbers of the theme, both inclusive.
    int premiere;
    int derniere;
    const char* titre;
};

// The themes as the rules give them.
const Theme themes[] = {
    {1, 20, "Le sang de Jésus nous purifie du péché"},
    {21, 43, "Jésus-Christ est mort pour vous donner la vie éternelle"},
    {44, 57, "Vous pouvez vous attendre à Sa présence dans vos vies"},
    {58, 82, "Vous pouvez vous attendre à des réponses à vos prières"},
    {83, 107, "Dieu vous gardera"},
    {108, 124, "Dieu vous donnera Sa force pour le servir"},
    {125, 143, "Dieu vous enseignera la Vérité"},
    {144, 152, "Dieu va faire des miracles dans votre vie"},
    {153, 169, "Dieu remplira votre vie d'Amour"},
    {170, 179, "Vous pouvez grandir spirituellement"},
    {180, 200, "Le Seigneur vous baptisera dans le Saint-Esprit"},
    {201, 208, "Dieu vous donnera une nouvelle liberté"},
    {209, 240, "Dieu insuffle la foi en vous"},
    {241, 253, "Jésus-Christ pardonne quotidiennement vos péchés"},
    {254, 268, "Le Seigneur nous donne l'espérance"},
    {269, 288, "La parole de Dieu est vivante"},
    {289, 314, "Dieu honore l'obéissance"},
    {315, 328, "Dieu vous laisse le choix de vous humilier"},
    {329, 353, "Dieu honore la sainteté"},
    {354, 374, "Dieu bénit les conversations saines"},
    {375, 385, "Dieu bénit votre famille"},
    {386, 399, "Dieu fera prospérer celui qui pratique la miséricorde"},
    {400, 411, "Dieu veut que nous vivions dans la paix et l'unité"},
    {412, 432, "Dieu nous appelle à être ses témoins"},
    {433, 459, "Avez-vous des doutes et des craintes ?"},
    {460, 476, "Est-ce difficile de garder votre vie pure ?"},
    {477, 495, "Avez-vous besoin de sa paix ?"},
    {496, 516, "Êtes-vous souvent tenté ?"},
    {517, 547, "Êtes-vous sous le joug de la condamnation ?"},
    {548, 566, "Votre vie manque-t-elle de direction ?"},
    {567, 590, "Vos finances représentent-elles un souci ?"},
    {591, 610, "Êtes-vous malheureux ?"},
    {611, 631, "Avez-vous besoin d'être protégé ?"},
    {632, 648, "La maladie est-elle un problème ?"},
    {649, 659, "Et à propos de vos amis ?"},
    {660, 670, "Une bonne réputation&nbsp;: est-ce important ?"},
    {671, 685, "Ressentez-vous souvent un sentiment d'insécurité ?"},
    {686, 705, "Avez-vous besoin de sagesse ?"},
    {706, 721, "Vous sentez vous seul ?"},
    {722, 743, "Êtes-vous impatient de voir les choses se réaliser ?"},
    {744, 769, "Et si les autres vous persécutent ?"},
    {770, 803, "Êtes-vous dans l'affliction ?"},
    {804, 825, "Que nous tient le futur en réserve ? Le retour de Jésus-Christ !"},
    {826, 839, "Il y aura une grande résurrection des morts en Christ"},
    {840, 867, "Vous recevrez une récompense éternelle"},
};

// A promise reference: book code, chapter, '.', then one verse, a run of
// verses or a list of verses.
struct Promesse {
    QByteArray code;
    // Book number from data::NumeroLivre; it stays 0 when the pattern does not match.
    int livre = 0;
    int chapitre = 0;
    // Every verse cited, in the order given. A run is expanded, so "1PE1.18-19" gives 18 and 19.
    QVector<int> versets;
    // Holds "verset", "suite" or "liste", and stays empty when the pattern does not match.
    QString forme;
};

Promesse Lire(const QByteArray& reference)
{
    Promesse p;
    // Matches a code of a digit and two capitals, or of three capitals, then the chapter, '.', the
    // first verse, and optionally "-last" or one or more ",verse". The anchors reject trailing
    // text. For example "2PE2.3,4,10" captures 2PE, 2, 3 and ",4,10".
    static const QRegularExpression motif(QStringLiteral("^(\\d[A-Z]{2}|[A-Z]{3})(\\d+)\\.(\\d+)(?:-(\\d+)|((?:,\\d+)+))?$"));
    const QRegularExpressionMatch m = motif.match(QString::fromLatin1(reference));
    if (!m.hasMatch())
        return p;
    p.code = m.captured(1).toLatin1();
    p.livre = data::NumeroLivre(p.code);
    p.chapitre = m.captured(2).toInt();
    const int premier = m.captured(3).toInt();
    // A run whose end is below its start yields no verses, and one whose end equals its start
    // yields one; composition's two-verse minimum catches both.
    if (!m.captured(4).isEmpty()) {
        p.forme = "suite";
        for (int v = premier; v <= m.captured(4).toInt(); ++v)
            p.versets << v;
    } else if (!m.captured(5).isEmpty()) {
        p.forme = "liste";
        p.versets << premier;
        // mid(1) drops the leading comma so that split gives no empty first item.
        for (const QString& v : m.captured(5).mid(1).split(','))
            p.versets << v.toInt();
    } else {
        p.forme = "verset";
        p.versets << premier;
    }
    return p;
}

} // namespace

class TestPromessesTable : public QObject
{
    Q_OBJECT
private slots:
    void themes();
    void limitesDesThemes_data();
    void limitesDesThemes();
    void horsDeLaTable_data();
    void horsDeLaTable();
    void lignesDonnees_data();
    void lignesDonnees();
    void composition();
    void repetitions();
    void longueurs();
    void modele();
    void bibles_data();
    void bibles();
    void versetsDuMartin_data();
    void versetsDuMartin();
};

void TestPromessesTable::themes()
{
    int suivante = 1;
    int plusLong = 0;
    // The array is qualified with :: because the slot themes() hides its name inside the class.
    for (const Theme& t : ::themes) {
        QCOMPARE(t.premiere, suivante);
        suivante = t.derniere + 1;
        // qstrlen counts bytes, not characters, so accented letters weigh more than one each.
        const int n = int(qstrlen(t.titre));
        QVERIFY(n >= 17 && n <= 66);
        plusLong = qMax(plusLong, n);
    }
    // The last theme must end at the last promise. Together with the check at each start, this
    // shows the runs cover the table with no gap or overlap.
    QCOMPARE(suivante, data::NombrePromesses + 1);
    QCOMPARE(plusLong, 66);
    // The longest title, at 66 bytes, belongs to promise 804's theme, and TitrePromesse returns it
    // whole.
    QCOMPARE(data::TitrePromesse(804).size(), 66);
    QCOMPARE(data::TitrePromesse(660), QByteArray("Une bonne réputation&nbsp;: est-ce important ?"));
}

// Each theme's first and last promise, and the numbers on either side.
void TestPromessesTable::limitesDesThemes_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QByteArray>("titre");
    for (const Theme& t : ::themes) {
        // The boundaries of adjacent themes also test the numbers on either side: for example, 20
        // and 21 fall in different themes.
        QTest::addRow("%d", t.premiere) << t.premiere << QByteArray(t.titre);
        QTest::addRow("%d", t.derniere) << t.derniere << QByteArray(t.titre);
    }
}

void TestPromessesTable::limitesDesThemes()
{
    QFETCH(int, numero);
    QFETCH(QByteArray, titre);
    QCOMPARE(data::TitrePromesse(numero), titre);
    // Each boundary number must also have a reference, not just a title.
    QVERIFY(!data::ReferencePromesse(numero).isEmpty());
}

void TestPromessesTable::horsDeLaTable_data()
{
    QTest::addColumn<qint64>("numero");
    QTest::newRow("0") << qint64(0);
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("868") << qint64(868);
    // Not promise 1 once cut to 32 bits.
    QTest::newRow("2^32 + 1") << qint64(4294967297LL);
}

void TestPromessesTable::horsDeLaTable()
{
    QFETCH(qint64, numero);
    // The reference must be null, not merely empty. The title, compared as bytes, only has to be
    // empty.
    QVERIFY(data::ReferencePromesse(numero).isNull());
    QCOMPARE(data::TitrePromesse(numero), QByteArray(""));
}

void TestPromessesTable::lignesDonnees_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<int>("theme");
    // Each tuple holds a promise number, a reference and a 1-based theme index. The rows cover
    // each form and references repeated at several numbers, such as "1JN1.7" in four themes.
    const QList<std::tuple<int, const char*, int>> lignes = {
        {1, "1JN1.7", 1},        {2, "COL1.14", 1},     {16, "1PE1.18-19", 1},     {20, "ROM5.8", 1},
        {21, "JHN3.16", 2},      {23, "ROM6.23", 2},    {39, "ROM6.23", 2},        {93, "JUD1.24", 5},
        {253, "PSA103.10-11", 14}, {468, "1JN1.7", 26}, {541, "1JN1.7", 29},       {651, "1JN1.7", 35},
        {660, "PRO22.1", 36},    {822, "2PE2.3,4,10", 43}, {840, "JHN14.2-3", 45}, {867, "REV22.20", 45},
    };
    for (const auto& l : lignes)
        QTest::addRow("%d", std::get<0>(l)) << std::get<0>(l) << QByteArray(std::get<1>(l)) << std::get<2>(l);
}

void TestPromessesTable::lignesDonnees()
{
    QFETCH(int, numero);
    QFETCH(QByteArray, reference);
    QFETCH(int, theme);
    QCOMPARE(data::ReferencePromesse(numero), reference);
    // theme − 1 turns the 1-based theme into an index of ::themes: promise 660 gives theme 36,
    // which is themes[35].
    QCOMPARE(data::TitrePromesse(numero), QByteArray(::themes[theme - 1].titre));
}

// 801 single verses, 65 runs and one list, of 50 books of the Old and New
// Testaments.
void TestPromessesTable::composition()
{
    QHash<QString, int> formes;
    QSet<QByteArray> codes;
    for (int n = 1; n <= data::NombrePromesses; ++n) {
        const QByteArray r = data::ReferencePromesse(n);
        const Promesse p = Lire(r);
        // A reference that Lire cannot parse leaves livre at 0 and fails here, with the reference
        // printed.
        QVERIFY2(p.livre != 0, r.constData());
        QVERIFY2(p.livre <= 39 || p.livre >= 48, r.constData());
        // A run must cover at least two verses; Lire gives fewer when the end is not above the
        // start.
        if (p.forme == "suite")
            QVERIFY2(p.versets.size() >= 2, r.constData());
        ++formes[p.forme];
        codes << p.code;
    }
    QCOMPARE(formes.value("verset"), 801);
    QCOMPARE(formes.value("suite"), 65);
    QCOMPARE(formes.value("liste"), 1);
    // Counts distinct book codes, each once, through the set.
    QCOMPARE(codes.size(), 50);
}

// 733 distinct references: 115 of them at two or more numbers, at most
// four ("1JN1.7" and "JHN14.14").
void TestPromessesTable::repetitions()
{
    QHash<QByteArray, QVector<int>> numeros;
    // Numbers are appended in ascending order, so each list comes out sorted, as the comparisons
    // below expect.
    for (int n = 1; n <= data::NombrePromesses; ++n)
        numeros[data::ReferencePromesse(n)] << n;
    QCOMPARE(numeros.size(), 733);
    QMap<int, int> parNombre;
    QSet<QByteArray> quatre;
    for (auto it = numeros.cbegin(); it != numeros.cend(); ++it) {
        // parNombre maps a repeat count to how many references have it. QMap keeps its keys
        // sorted, so lastKey is the highest count.
        ++parNombre[it->size()];
        if (it->size() == 4)
            quatre << it.key();
    }
    // References found at a single number are left out: 733 − 115 = 618 of them.
    QCOMPARE(parNombre.value(2) + parNombre.value(3) + parNombre.value(4), 115);
    QCOMPARE(parNombre.lastKey(), 4);
    QCOMPARE(quatre, QSet<QByteArray>({"1JN1.7", "JHN14.14"}));
    QCOMPARE(numeros.value("1JN1.7"), QVector<int>({1, 468, 541, 651}));
    QCOMPARE(numeros.value("ROM6.23"), QVector<int>({23, 39}));
}

// 6 to 12 bytes; "PSA103.10-11" is the longest.
void TestPromessesTable::longueurs()
{
    QByteArrayList plusLongues;
    // Starts above the 12-byte maximum so that the first reference lowers it.
    int plusCourte = 100;
    for (int n = 1; n <= data::NombrePromesses; ++n) {
        const QByteArray r = data::ReferencePromesse(n);
        plusCourte = qMin(plusCourte, r.size());
        QVERIFY2(r.size() <= 12, r.constData());
        if (r.size() == 12)
            plusLongues << r;
    }
    QCOMPARE(plusCourte, 6);
    QCOMPARE(plusLongues, QByteArrayList{"PSA103.10-11"});
    // "GAL1.4" is one of the 6-byte references.
    QVERIFY(data::ReferencePromesse(29) == "GAL1.4");
}

// Every verse a promise names is a verse of the book model.
void TestPromessesTable::modele()
{
    for (int n = 1; n <= data::NombrePromesses; ++n) {
        const QByteArray r = data::ReferencePromesse(n);
        const Promesse p = Lire(r);
        // The chapter, and every verse including each verse of a run, are checked against the
        // model's counts for that book.
        QVERIFY2(p.chapitre >= 1 && p.chapitre <= data::NombreChapitres(p.livre), r.constData());
        for (int v : p.versets)
            QVERIFY2(v >= 1 && v <= data::NombreVersets(p.livre, p.chapitre), r.constData());
    }
}

void TestPromessesTable::bibles_data()
{
    // Fills the rows with the shipped Bibles, which bibles reads through its "bible" column.
    essai::LignesBiblesLivrees();
}

// Every verse a promise names is a verse of each shipped Bible.
void TestPromessesTable::bibles()
{
    QFETCH(QString, bible);
    // A Bible absent from the bundle directory skips the row instead of failing it.
    const QString conteneur = QStringLiteral(BUNDLE_RES_DIR "/bibles/") + bible + ".xml";
    if (!QFileInfo::exists(conteneur))
        QSKIP("the bundle does not hold this Bible");
    QHash<int, int> comptes;
    for (int n = 1; n <= data::NombrePromesses; ++n) {
        const QByteArray r = data::ReferencePromesse(n);
        const Promesse p = Lire(r);
        // Chapter numbers stay below 1000, so book · 1000 + chapter gives each chapter its own
        // key.
        const int cle = p.livre * 1000 + p.chapitre;
        if (!comptes.contains(cle))
            comptes.insert(cle, data::LireChapitre(conteneur, p.livre, p.chapitre).count("<v/>"));
        for (int v : p.versets)
            QVERIFY2(v <= comptes.value(cle), QByteArray::number(n) + " " + r);
    }
}

// The verse each promise was chosen for, in the Martin's words: the verse
// after a psalm's title, which the model counts as the psalm's first verse
// (two in Psalm 51), and the chapters the model begins elsewhere than the
// King James Version.
void TestPromessesTable::versetsDuMartin_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("mots");
    // Promises 101 and 486 cite the same verse, so both rows expect the same words.
    QTest::newRow("101 Psaumes 4.9") << 101 << QStringLiteral("Je me coucherai et je dormirai aussi en paix");
    QTest::newRow("486 Psaumes 4.9") << 486 << QStringLiteral("Je me coucherai et je dormirai aussi en paix");
    QTest::newRow("629 Psaumes 3.4") << 629 << QStringLiteral("tu es un bouclier autour de moi");
    QTest::newRow("48 Psaumes 46.2") << 48 << QStringLiteral("Dieu est notre retraite, notre force");
    QTest::newRow("463 Psaumes 51.12") << 463 << QStringLiteral("renouvelle au dedans de moi un esprit bien remis");
    QTest::newRow("184 Joël 3.1") << 184 << QStringLiteral("je répandrai mon Esprit sur toute chair");
    QTest::newRow("643 Malachie 3.20") << 643 << QStringLiteral("se lèvera le Soleil de justice");
}

void TestPromessesTable::versetsDuMartin()
{
    QFETCH(int, numero);
    QFETCH(QString, mots);
    const QString conteneur = QStringLiteral(BUNDLE_RES_DIR "/bibles/MAR.xml");
    if (!QFileInfo::exists(conteneur))
        QSKIP("the bundle does not hold the Martin");
    const Promesse p = Lire(data::ReferencePromesse(numero));
    // Each Martin row names a single verse, so the first verse is the only one.
    QCOMPARE(p.versets.size(), 1);
    QString texte = QString::fromUtf8(data::LireVerset(conteneur, p.livre, p.chapitre, p.versets.first()));
    // Markup is stripped so that the words can match across tags.
    texte.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // On failure the stripped text is printed.
    QVERIFY2(texte.contains(mots), qPrintable(texte));
}

QTEST_GUILESS_MAIN(TestPromessesTable)
#include "tst_promesses_table.moc"
