// The table of the one-year reading plan against the rules of its columns:
// the rows given as they stand, the books and their days, the two passes
// through the Psalms, every verse of Proverbs once, the days that follow
// on from one another, the shapes of the references, and every reference
// against the verses of the shipped Bibles. Also that the table is still
// what its generating script writes from the rules.

#include "library/plan.h"
#include "model/livres.h"
#include "modules/lecteurs.h"

#include "library/lectures_test.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Indexes into the four references that ReferencesUnAn gives for each day, in this order.
enum Colonne { Ancien, Psaume, Proverbes, Nouveau };

using Comptes = QMap<QString, int>;
using Jalons = QMap<int, QByteArray>;
using Position = QPair<int, int>;

// One reference of the plan, read by the shape rules: the book code, then
// C, C-C, C.V, C.V-V or C.V-C.V.
struct Lecture {
    // The reference as the table gives it, kept for failure messages.
    QByteArray reference;
    // The characters up to the first digit after the first character, so 1SA and 2JN keep their
    // leading digit.
    QByteArray code;
    // 0 when the code is not a known book, which leaves valide false.
    int livre = 0;
    // One of the five shape names, or empty when no shape matched.
    QString forme;
    int c1 = 0, v1 = 0, c2 = 0, v2 = 0;  // whole chapters: verse 1 to the model's last
    // True only when a shape matched and the book is known.
    bool valide = false;
};

// Worked example: "1SA3.1-3.39" gives the code 1SA and the rest "3.1-3.39", which only the last
// pattern matches, so c1 is 3, v1 is 1, c2 is 3 and v2 is 39. The patterns are anchored and
// exclude one another, so at most one can match.
Lecture Lire(const QByteArray& reference)
{
    Lecture l;
    l.reference = reference;
    // Starting at index 1 keeps a leading digit inside the code.
    int i = 1;
    while (i < reference.size() && !(reference[i] >= '0' && reference[i] <= '9'))
        ++i;
    l.code = reference.left(i);
    l.livre = data::NumeroLivre(l.code);
    const QByteArray reste = reference.mid(i);
    static const QRegularExpression formes[] = {
        QRegularExpression("^(\\d+)$"),
        QRegularExpression("^(\\d+)-(\\d+)$"),
        QRegularExpression("^(\\d+)\\.(\\d+)$"),
        QRegularExpression("^(\\d+)\\.(\\d+)-(\\d+)$"),
        QRegularExpression("^(\\d+)\\.(\\d+)-(\\d+)\\.(\\d+)$"),
    };
    static const char* const noms[] = {"chapitre", "chapitres", "verset", "versets", "passage"};
    for (int f = 0; f < 5; ++f) {
        const QRegularExpressionMatch m = formes[f].match(QString::fromLatin1(reste));
        if (!m.hasMatch())
            continue;
        QVector<int> n;
        for (int k = 1; k <= m.lastCapturedIndex(); ++k)
            n << m.captured(k).toInt();
        l.forme = noms[f];
        switch (f) {
        case 0: l.c1 = l.c2 = n[0]; l.v1 = 1; break;
        case 1: l.c1 = n[0]; l.c2 = n[1]; l.v1 = 1; break;
        case 2: l.c1 = l.c2 = n[0]; l.v1 = l.v2 = n[1]; break;
        case 3: l.c1 = l.c2 = n[0]; l.v1 = n[1]; l.v2 = n[2]; break;
        case 4: l.c1 = n[0]; l.v1 = n[1]; l.c2 = n[2]; l.v2 = n[3]; break;
        }
        // The whole-chapter shapes take their end verse from the model, so GEN1-2 reads to the
        // last verse that NombreVersets gives for Genesis 2.
        if (f <= 1) {
            // A chapter range beyond the book (PHM1-25) reads to its end.
            l.c2 = qMin(l.c2, data::NombreChapitres(l.livre));
            l.v2 = data::NombreVersets(l.livre, l.c2);
        }
        // An unknown code still leaves valide false, even when the rest has a proper shape.
        l.valide = l.livre != 0;
        break;
    }
    return l;
}

// value() gives an empty array for a day outside 1 to 365 or a missing column, and Lire of an
// empty array is not valide.
QByteArray Reference(int jour, Colonne colonne)
{
    return data::ReferencesUnAn(jour).value(colonne);
}

Lecture Jour(int jour, Colonne colonne)
{
    return Lire(Reference(jour, colonne));
}

// The verse after chapter c verse v as the book model counts them.
Position Suivant(int livre, int c, int v)
{
    // Nothing here checks the book's last chapter: after a book's final verse it returns the next
    // chapter number with verse 1, and callers only compare that with a reading's end.
    if (v >= data::NombreVersets(livre, c))
        return {c + 1, 1};
    return {c, v + 1};
}

// A book and the inclusive range of days that the table gives it in one column.
struct LivreJours {
    const char* code;
    int premier;
    int dernier;
};

// The 37 Old Testament books other than Psalms and Proverbs, which have their own columns, in the
// plan's order; the ranges run end to end from day 1 to day 365.
const LivreJours ancien[] = {
    {"GEN", 1, 25},    {"EXO", 26, 46},   {"LEV", 47, 62},   {"NUM", 63, 81},   {"DEU", 82, 99},
    {"JOS", 100, 112}, {"JDG", 113, 125}, {"1SA", 126, 140}, {"2SA", 141, 155}, {"1KI", 156, 170},
    {"2KI", 171, 184}, {"ISA", 185, 209}, {"JER", 210, 235}, {"EZK", 236, 259}, {"HOS", 260, 263},
    {"JOL", 264, 264}, {"AMO", 265, 267}, {"OBA", 268, 268}, {"JON", 269, 269}, {"MIC", 270, 271},
    {"NAM", 272, 272}, {"HAB", 273, 273}, {"ZEP", 274, 274}, {"HAG", 275, 275}, {"ZEC", 276, 284},
    {"MAL", 285, 286}, {"JOB", 287, 298}, {"RUT", 299, 299}, {"SNG", 300, 301}, {"ECC", 302, 305},
    {"LAM", 306, 308}, {"EST", 309, 311}, {"DAN", 312, 321}, {"EZR", 322, 326}, {"NEH", 327, 334},
    {"1CH", 335, 349}, {"2CH", 350, 365},
};
// The 27 New Testament books in the plan's order, from Mark on day 1 to Revelation on day 365.
const LivreJours nouveau[] = {
    {"MRK", 1, 26},    {"1PE", 27, 31},   {"2PE", 32, 34},   {"JUD", 35, 35},   {"MAT", 36, 80},
    {"HEB", 81, 98},   {"JAS", 99, 103},  {"LUK", 104, 151}, {"ROM", 152, 174}, {"GAL", 175, 182},
    {"ACT", 183, 221}, {"1CO", 222, 243}, {"2CO", 244, 262}, {"EPH", 263, 269}, {"PHP", 270, 274},
    {"COL", 275, 279}, {"1TH", 280, 283}, {"2TH", 284, 286}, {"1TI", 287, 292}, {"2TI", 293, 296},
    {"TIT", 297, 299}, {"PHM", 300, 300}, {"JHN", 301, 334}, {"1JN", 335, 340}, {"2JN", 341, 341},
    {"3JN", 342, 342}, {"REV", 343, 365},
};

// The last chapter read of a book: Esther and Daniel stop before the
// chapters the model adds to them.
int DernierChapitre(int livre)
{
    // Any other book ends at the model's last chapter.
    const QByteArray code = data::AbbreviationLivre(livre).toLatin1();
    if (code == "EST")
        return 10;
    if (code == "DAN")
        return 12;
    return data::NombreChapitres(livre);
}

// The verse counts of one shipped Bible, chapter by chapter; empty when the
// bundle does not hold it.
class Bible
{
public:
    // The path is BUNDLE_RES_DIR/bibles/ plus the abbreviation and ".xml"; existe only tests that
    // this file exists.
    explicit Bible(const QString& abreviation)
        : m_conteneur(QStringLiteral(BUNDLE_RES_DIR "/bibles/") + abreviation + ".xml")
    {
    }
    bool existe() const { return QFileInfo::exists(m_conteneur); }
    // Counts "<v/>" in the chapter text returned by LireChapitre and gives -1 when that text is
    // null, so a missing chapter fails a "> 0" check.
    int versets(int livre, int chapitre)
    {
        // The cache key is distinct for every chapter below 1000; bibles asks for the same
        // chapters several times per reference, so each one is read once.
        const int cle = livre * 1000 + chapitre;
        if (!m_comptes.contains(cle)) {
            const QByteArray texte = data::LireChapitre(m_conteneur, livre, chapitre);
            m_comptes.insert(cle, texte.isNull() ? -1 : texte.count("<v/>"));
        }
        return m_comptes.value(cle);
    }

private:
    QString m_conteneur;
    QHash<int, int> m_comptes;
};

} // namespace

// Reads the compiled table through ReferencesUnAn and the book model; bibles and scriptGenerateur
// also need the bundle's files and skip without them.
class TestPlanTable : public QObject
{
    Q_OBJECT
private slots:
    void lignesDonnees_data();
    void lignesDonnees();
    void horsDuPlan_data();
    void horsDuPlan();
    void formes_data();
    void formes();
    void longueurs();
    void livresEtJours_data();
    void livresEtJours();
    void suiteDesJours_data();
    void suiteDesJours();
    void psaumes();
    void partiesDesPsaumes_data();
    void partiesDesPsaumes();
    void proverbes();
    void bibles_data();
    void bibles();
    void scriptGenerateur();
};

void TestPlanTable::lignesDonnees_data()
{
    QTest::addColumn<int>("jour");
    QTest::addColumn<QByteArrayList>("attendu");
    const QList<QPair<int, QByteArrayList>> lignes = {
        {1, {"GEN1-2", "PSA1", "PRO1.1-6", "MRK1.1-28"}},
        {2, {"GEN3-4", "PSA2", "PRO1.7", "MRK1.29-2.12"}},
        {25, {"GEN50", "PSA21", "PRO3.33-35", "MRK15"}},
        {35, {"EXO20.1-21.17", "PSA28", "PRO4.26-27", "JUD1"}},
        {59, {"LEV22.26-24.9", "PSA44.1-9", "PRO9.10-12", "MAT15.29-16.12"}},
        {60, {"LEV24.10-25.54", "PSA44.10-27", "PRO9.13-18", "MAT16.13-17.13"}},
        {121, {"JDG13.1-14.20", "PSA98", "PRO13.25-14.1", "LUK8.40-9.6"}},
        {142, {"2SA3.1-3.39", "PSA119.1-16", "PRO15.7-8", "LUK20.1-26"}},
        {183, {"2KI22.3-23.30", "PSA150", "PRO17.27-28", "ACT1.1-26"}},
        {184, {"2KI23.31-25.30", "PSA1", "PRO18.1-2", "ACT2.1-41"}},
        {268, {"OBA1", "PSA68.20-36", "PRO24.8-10", "EPH5.1-33"}},
        {274, {"ZEP1-3", "PSA73", "PRO24.23-26", "PHP4.2-23"}},
        {300, {"SNG1.1-5.1", "PSA95", "PRO26.20-21", "PHM1-25"}},
        {331, {"NEH7.72-9.5", "PSA119.113-128", "PRO28.28-29.1", "JHN18.28-19.16"}},
        {364, {"2CH33.14-34.33", "PSA149", "PRO31.13-24", "REV21.9-22.5"}},
        {365, {"2CH35.1-36.23", "PSA150", "PRO31.25-31", "REV22.6-21"}},
    };
    // The loop pins whole rows, including the ends of the two Psalm passes (183, 184, 365) and
    // PHM1-25 on day 300, a chapter range past a one-chapter book. The rows after it fill three
    // columns from the table itself, so only the named reference is checked.
    for (const auto& l : lignes)
        QTest::newRow(QByteArray::number(l.first)) << l.first << l.second;
    // Single references the rules name.
    QTest::newRow("8") << 8 << QByteArrayList{"GEN18.16-19.38", "PSA8", Reference(8, Proverbes), Reference(8, Nouveau)};
    QTest::newRow("52") << 52 << QByteArrayList{Reference(52, Ancien), Reference(52, Psaume), "PRO7.6-27", Reference(52, Nouveau)};
    QTest::newRow("76") << 76 << QByteArrayList{"NUM26.1-26.51", Reference(76, Psaume), Reference(76, Proverbes), Reference(76, Nouveau)};
    QTest::newRow("149") << 149 << QByteArrayList{Reference(149, Ancien), "PSA119.113-128", Reference(149, Proverbes), Reference(149, Nouveau)};
    QTest::newRow("212") << 212 << QByteArrayList{Reference(212, Ancien), Reference(212, Psaume), Reference(212, Proverbes), "ACT21.17-40"};
    // ACT21.37-22.16 begins before day 212's ACT21.17-40 ends, so it repeats Acts 21.37-40.
    QTest::newRow("213") << 213 << QByteArrayList{Reference(213, Ancien), Reference(213, Psaume), Reference(213, Proverbes), "ACT21.37-22.16"};
    QTest::newRow("327") << 327 << QByteArrayList{"NEH1.1-2.20", Reference(327, Psaume), Reference(327, Proverbes), Reference(327, Nouveau)};
    QTest::newRow("341") << 341 << QByteArrayList{Reference(341, Ancien), Reference(341, Psaume), Reference(341, Proverbes), "2JN1"};
    QTest::newRow("342") << 342 << QByteArrayList{Reference(342, Ancien), Reference(342, Psaume), Reference(342, Proverbes), "3JN1"};
}

void TestPlanTable::lignesDonnees()
{
    QFETCH(int, jour);
    QFETCH(QByteArrayList, attendu);
    QCOMPARE(data::ReferencesUnAn(jour), attendu);
}

void TestPlanTable::horsDuPlan_data()
{
    QTest::addColumn<int>("jour");
    // Valid days run from 1 to data::JoursPlanUnAn; 0, negatives, 366 and INT_MAX must give an
    // empty list, not a clamped day.
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("366") << 366;
    QTest::newRow("grand") << 2147483647;
}

void TestPlanTable::horsDuPlan()
{
    QFETCH(int, jour);
    QVERIFY(data::ReferencesUnAn(jour).isEmpty());
}

void TestPlanTable::formes_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<Comptes>("comptes");
    // Each column's counts sum to 365, one reference per day: 8 + 11 + 29 + 317, 262 + 103, 23 +
    // 340 + 2, and 19 + 1 + 263 + 82. QMap equality also compares keys, so a shape missing from a
    // row must never occur in that column.
    QTest::newRow("Ancien Testament") << int(Ancien)
        << Comptes{{"chapitre", 8}, {"chapitres", 11}, {"versets", 29}, {"passage", 317}};
    QTest::newRow("psaumes") << int(Psaume) << Comptes{{"chapitre", 262}, {"versets", 103}};
    QTest::newRow("Proverbes") << int(Proverbes)
        << Comptes{{"verset", 23}, {"versets", 340}, {"passage", 2}};
    QTest::newRow("Nouveau Testament") << int(Nouveau)
        << Comptes{{"chapitre", 19}, {"chapitres", 1}, {"versets", 263}, {"passage", 82}};
}

void TestPlanTable::formes()
{
    QFETCH(int, colonne);
    QFETCH(Comptes, comptes);
    Comptes vus;
    // Every reference must parse to a known book in one of the five shapes; a space, semicolon or
    // comma would put two passages in one reference.
    for (int jour = 1; jour <= data::JoursPlanUnAn; ++jour) {
        const Lecture l = Jour(jour, Colonne(colonne));
        QVERIFY2(l.valide, l.reference.constData());
        QVERIFY2(!l.reference.contains(' ') && !l.reference.contains(';') && !l.reference.contains(','),
                 l.reference.constData());
        // Old and New Testament books only, never a deuterocanonical one.
        QVERIFY2(l.livre <= 39 || l.livre >= 48, l.reference.constData());
        ++vus[l.forme];
    }
    QCOMPARE(vus, comptes);
}

void TestPlanTable::longueurs()
{
    // Lengths run from 4, as in PSA1, to 14; PSA119.113-128 and GEN18.16-19.38 must both reach 14.
    QSet<QByteArray> plusLongues;
    for (int jour = 1; jour <= data::JoursPlanUnAn; ++jour)
        for (const QByteArray& r : data::ReferencesUnAn(jour)) {
            QVERIFY2(r.size() >= 4 && r.size() <= 14, r.constData());
            if (r.size() == 14)
                plusLongues << r;
        }
    QVERIFY(plusLongues.contains("PSA119.113-128"));
    QVERIFY(plusLongues.contains("GEN18.16-19.38"));
}

void TestPlanTable::livresEtJours_data()
{
    QTest::addColumn<int>("colonne");
    QTest::newRow("Ancien Testament") << int(Ancien);
    QTest::newRow("Nouveau Testament") << int(Nouveau);
}

// Each book on its days, begun at its first verse and read to its end.
void TestPlanTable::livresEtJours()
{
    QFETCH(int, colonne);
    // Only the Old Testament column selects the first table; any other row uses the New Testament
    // one.
    const bool premier = colonne == Ancien;
    const LivreJours* debut = premier ? std::begin(ancien) : std::begin(nouveau);
    const LivreJours* fin = premier ? std::end(ancien) : std::end(nouveau);
    int jours = 0;
    for (const LivreJours* b = debut; b != fin; ++b) {
        for (int jour = b->premier; jour <= b->dernier; ++jour) {
            // Every day in a book's range must name that book. Overlapping ranges would fail here,
            // since a day has one code, and a gap would leave jours below 365 at the end.
            QCOMPARE(Jour(jour, Colonne(colonne)).code, QByteArray(b->code));
            ++jours;
        }
        const Lecture d = Jour(b->premier, Colonne(colonne));
        // A book's first day begins at verse 1 of chapter 1.
        QCOMPARE(Position(d.c1, d.v1), Position(1, 1));
        const Lecture f = Jour(b->dernier, Colonne(colonne));
        const int dernier = DernierChapitre(f.livre);
        // A book's last day ends on the model's last verse of DernierChapitre.
        QCOMPARE(Position(f.c2, f.v2), Position(dernier, data::NombreVersets(f.livre, dernier)));
    }
    QCOMPARE(jours, data::JoursPlanUnAn);
}

void TestPlanTable::suiteDesJours_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<Jalons>("reprises");
    QTest::addColumn<Jalons>("autres");
    // reprises holds days whose first verse repeats the previous day's last verse, pinned on both
    // sides; autres holds days whose first verse is pinned while the previous end is not checked.
    QTest::newRow("Ancien Testament")
        << int(Ancien)
        << Jalons{{11, "GEN24.54"}, {21, "GEN42.24"}, {127, "1SA3.1"}, {152, "2SA19.9"},
                                 {229, "JER38.28"}, {320, "DAN11.2"}, {331, "NEH7.72"}, {332, "NEH9.5"},
                                 {340, "1CH9.1"}, {355, "2CH13.23"}}
        << Jalons{};
    QTest::newRow("Nouveau Testament")
        << int(Nouveau) << Jalons{{292, "1TI6.2"}, {328, "JHN16.4"}, {332, "JHN19.16"}}
        // Acts 21.37-40 is read on days 212 and 213.
        << Jalons{{213, "ACT21.37"}};
}

// Within a book each day begins with the verse after the previous day's
// last verse, but for the days the rules name.
void TestPlanTable::suiteDesJours()
{
    QFETCH(int, colonne);
    QFETCH(Jalons, reprises);
    QFETCH(Jalons, autres);
    // Day 1 has no day before it, so each day from 2 on is compared with the day before in the
    // same column.
    for (int jour = 2; jour <= data::JoursPlanUnAn; ++jour) {
        const Lecture avant = Jour(jour - 1, Colonne(colonne));
        const Lecture l = Jour(jour, Colonne(colonne));
        // Positions compare as QPair does, chapter before verse, so a reading cannot end before it
        // begins.
        QVERIFY2(Position(l.c1, l.v1) <= Position(l.c2, l.v2), l.reference.constData());
        // A change of book starts afresh, and livresEtJours checks that start.
        if (l.livre != avant.livre)
            continue;
        const QByteArray debut = l.code + QByteArray::number(l.c1) + "." + QByteArray::number(l.v1);
        const QByteArray finAvant = avant.code + QByteArray::number(avant.c2) + "." + QByteArray::number(avant.v2);
        // Worked example: day 1 ends at MRK1.28, which is below Mark 1's verse count, so Suivant
        // gives 1.29 and day 2 must begin at MRK1.29.
        const Position suivant = Suivant(l.livre, avant.c2, avant.v2);
        const QByteArray attendu = l.code + QByteArray::number(suivant.first) + "." + QByteArray::number(suivant.second);
        // For example, GEN24.54 is both day 10's last verse and day 11's first.
        if (reprises.contains(jour)) {
            QCOMPARE(debut, reprises.value(jour));
            QCOMPARE(finAvant, reprises.value(jour));
        } else if (autres.contains(jour)) {
            QCOMPARE(debut, autres.value(jour));
        } else {
            QVERIFY2(debut == attendu, QByteArray::number(jour) + ": " + debut + " after " + finAvant);
        }
    }
}

// Two passes through the 150 psalms: days 1 to 183, then 184 to 365; a
// psalm read in parts takes consecutive days, its parts following on.
void TestPlanTable::psaumes()
{
    // Both passes start at Psalm 1 and end at Psalm 150.
    QCOMPARE(Reference(1, Psaume), QByteArray("PSA1"));
    QCOMPARE(Reference(184, Psaume), QByteArray("PSA1"));
    QCOMPARE(Reference(183, Psaume), QByteArray("PSA150"));
    QCOMPARE(Reference(365, Psaume), QByteArray("PSA150"));
    for (const auto& passe : {qMakePair(1, 183), qMakePair(184, 365)}) {
        // Starting from psalm 0 forces each pass's first day to be Psalm 1 from verse 1.
        int psaume = 0, verset = 0;
        for (int jour = passe.first; jour <= passe.second; ++jour) {
            const Lecture l = Jour(jour, Psaume);
            QCOMPARE(l.code, QByteArray("PSA"));
            // One psalm per day: a reading never crosses into the next psalm.
            QCOMPARE(l.c1, l.c2);
            // In the same psalm, this part must begin right after the last one; otherwise it must
            // be the next psalm, from verse 1. A whole psalm sets verset to its last verse, so no
            // later part can follow it.
            if (l.c1 == psaume) {
                QCOMPARE(l.v1, verset + 1);
            } else {
                QCOMPARE(l.c1, psaume + 1);
                QCOMPARE(l.v1, 1);
            }
            psaume = l.c1;
            verset = l.v2;
        }
        // Because each step adds at most one psalm, reaching 150 means that none was skipped.
        QCOMPARE(psaume, 150);
    }
    // Psalms 26 and 120 are written whole in the first pass and with their
    // verses in the second.
    for (const QByteArray& psaume : {QByteArray("PSA26"), QByteArray("PSA120")}) {
        QByteArrayList lectures;
        for (int jour = 1; jour <= data::JoursPlanUnAn; ++jour) {
            const QByteArray r = Reference(jour, Psaume);
            if (r == psaume || r.startsWith(psaume + "."))
                lectures << r;
        }
        // Each of the two appears exactly twice in the year, whole first and then with its verse
        // range.
        QCOMPARE(lectures, QByteArrayList({psaume, psaume == "PSA26" ? "PSA26.1-12" : "PSA120.1-7"}));
    }
}

void TestPlanTable::partiesDesPsaumes_data()
{
    QTest::addColumn<int>("premier");
    QTest::addColumn<QByteArrayList>("parties");
    QTest::newRow("18, première lecture") << 20 << QByteArrayList{"PSA18.1-20", "PSA18.21-35", "PSA18.36-51"};
    QTest::newRow("18, seconde lecture") << 203 << QByteArrayList{"PSA18.1-20", "PSA18.21-35", "PSA18.36-51"};
    QTest::newRow("89, première lecture") << 110 << QByteArrayList{"PSA89.1-19", "PSA89.20-38", "PSA89.39-53", "PSA90"};
    QTest::newRow("89, seconde lecture") << 293 << QByteArrayList{"PSA89.1-30", "PSA89.31-53", "PSA90"};
    QTest::newRow("9 et 10") << 9 << QByteArrayList{"PSA9.1-13", "PSA9.14-21", "PSA10.1-11", "PSA10.12-18"};
    QTest::newRow("78") << 96 << QByteArrayList{"PSA78.1-11", "PSA78.12-39", "PSA78.40-53", "PSA78.54-72"};
    QTest::newRow("119") << 142
        << QByteArrayList{"PSA119.1-16",    "PSA119.17-32",   "PSA119.33-48",   "PSA119.49-64",
                          "PSA119.65-80",   "PSA119.81-96",   "PSA119.97-112",  "PSA119.113-128",
                          "PSA119.129-144", "PSA119.145-160", "PSA119.161-176", "PSA120"};
}

void TestPlanTable::partiesDesPsaumes()
{
    QFETCH(int, premier);
    QFETCH(QByteArrayList, parties);
    // The parts fall on consecutive days from premier; a closing whole psalm (PSA90, PSA120) shows
    // that the split psalm ended the day before.
    for (int k = 0; k < parties.size(); ++k)
        QCOMPARE(Reference(premier + k, Psaume), parties.at(k));
}

// Every verse of Proverbs once, from 1.1 on day 1 to 31.31 on day 365; the
// chapters begin on their days; the portions' sizes.
void TestPlanTable::proverbes()
{
    const int livre = data::NumeroLivre("PRO");
    QMap<Position, int> lus;
    QMap<int, int> tailles;
    QMap<int, int> debutsChapitres;
    for (int jour = 1; jour <= data::JoursPlanUnAn; ++jour) {
        const Lecture l = Jour(jour, Proverbes);
        QCOMPARE(l.livre, livre);
        int n = 0;
        // Walks every verse of the day's portion with Suivant, so a portion that crosses chapters
        // counts each verse once; for example, day 1's PRO1.1-6 gives n = 6.
        for (Position v(l.c1, l.v1); v <= Position(l.c2, l.v2); v = Suivant(livre, v.first, v.second)) {
            ++lus[v];
            ++n;
            // Verse 1 marks the day a chapter begins; if a chapter began twice, the later day
            // would be kept.
            if (v.second == 1)
                debutsChapitres.insert(v.first, jour);
        }
        ++tailles[n];
        // Portions longer than two verses stay at 12 verses or fewer, except day 52's PRO7.6-27,
        // which is 27 - 6 + 1 = 22 verses, the single size-22 entry below.
        if (n > 2 && jour != 52)
            QVERIFY2(n <= 12, l.reference.constData());
    }
    int versets = 0;
    for (int c = 1; c <= data::NombreChapitres(livre); ++c)
        for (int v = 1; v <= data::NombreVersets(livre, c); ++v) {
            // Each verse of the model's Proverbs must be read exactly once. lus having exactly as
            // many entries as the model's verses means that nothing past a chapter's end was read.
            QVERIFY2(lus.value({c, v}) == 1, QByteArray::number(c) + "." + QByteArray::number(v));
            ++versets;
        }
    QCOMPARE(lus.size(), versets);
    QCOMPARE(versets, 915);
    // 23 single verses and 271 pairs leave 71 days for the longer portions.
    QCOMPARE(tailles.value(1), 23);
    QCOMPARE(tailles.value(2), 271);
    QCOMPARE(tailles.value(22), 1);
    QCOMPARE(Jour(52, Proverbes).reference, QByteArray("PRO7.6-27"));
    // The day each chapter from 1 to 31 begins, by its position in the list.
    const QList<int> jours = {1,   6,   12,  26,  36,  43,  50,  53,  57,  61,  79,  95,  109, 121, 139, 155,
                              170, 184, 196, 210, 226, 242, 255, 265, 277, 293, 304, 317, 331, 345, 360};
    for (int c = 1; c <= 31; ++c)
        QCOMPARE(debutsChapitres.value(c), jours.at(c - 1));
}

void TestPlanTable::bibles_data()
{
    // Fills one row per shipped Bible, with a "bible" column fetched below as a QString.
    essai::LignesBiblesLivrees();
}

// Every reference names chapters the Bible holds, begins on a verse it
// holds and ends on a verse it holds or at the chapter's end, so that the
// day reads what it names and its heading names no verse that is not there.
void TestPlanTable::bibles()
{
    QFETCH(QString, bible);
    // A Bible the bundle lacks is skipped rather than failed.
    Bible b(bible);
    if (!b.existe())
        QSKIP("the bundle does not hold this Bible");
    for (int jour = 1; jour <= data::JoursPlanUnAn; ++jour)
        for (const QByteArray& r : data::ReferencesUnAn(jour)) {
            const Lecture l = Lire(r);
            // A missing chapter gives -1 from Bible::versets, which fails the check.
            for (int c = l.c1; c <= l.c2; ++c)
                QVERIFY2(b.versets(l.livre, c) > 0, r + " " + QByteArray::number(c));
            QVERIFY2(l.v1 <= b.versets(l.livre, l.c1), QByteArray::number(jour) + " " + r);
            // An end beyond this Bible's count is allowed only when it is the model's last verse
            // of the chapter, as the whole-chapter shapes always give.
            const bool finDeChapitre = l.v2 == data::NombreVersets(l.livre, l.c2);
            QVERIFY2(l.v2 <= b.versets(l.livre, l.c2) || finDeChapitre, QByteArray::number(jour) + " " + r);
        }
}

// The table is what scripts/generer-plan.py writes from the rules.
void TestPlanTable::scriptGenerateur()
{
    // Needs python3 on the PATH and the bundle's King James text; if either is missing, the test
    // is skipped.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty() || !QFileInfo::exists(BUNDLE_RES_DIR "/bibles/KJV.xml"))
        QSKIP("python3 or the bundle's King James Version is missing");
    // racine lies two levels above FIXTURES_DIR, and the script is taken from its scripts folder.
    const QString racine = QDir::cleanPath(QStringLiteral(FIXTURES_DIR "/../.."));
    QProcess script;
    // The script gets --check with the KJV text and the vmdev binary; its exit code decides the
    // test, and its standard error becomes the failure message.
    script.start(python, {racine + "/scripts/generer-plan.py", "--check", "--bible", BUNDLE_RES_DIR "/bibles/KJV.xml",
                          "--vmdev", BUNDLE_BIN_DIR "/vmdev"});
    // waitForFinished returns false when the process fails to start or runs longer than two
    // minutes.
    QVERIFY(script.waitForFinished(120000));
    QVERIFY2(script.exitCode() == 0, script.readAllStandardError().constData());
}

QTEST_GUILESS_MAIN(TestPlanTable)
#include "tst_plan_table.moc"
