/*
 * Checks the static tables behind the book menus against the catalog. The author groups must cut
 * catalog numbers 1 to 545 into consecutive runs of one author name, sorted by folded label. The
 * title order must be a permutation of those numbers, sorted by the local Cle key and cut into
 * letter sections. Each category must list its books in title order. The helpers Plier,
 * LettreTitre and Cle rebuild the sorting rules on their own, so the fixed tables are checked
 * against the rules rather than against themselves.
 */
#include "library/catalogue_livres.h"
#include "library/menus_livres.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <tuple>

// The tables behind the "Livre" menu: author groups that agree with the
// catalog's author runs, the title order, and the categories.

namespace {

QString Plier(const QString& s)
{
    // Folds a string for comparison. The ligatures are spelled out first because NFD leaves Œ
    // whole, and the typographic apostrophe becomes the ASCII one. The string is then decomposed
    // and its combining marks dropped before lowercasing, so "Église" becomes "eglise".
    QString d = s;
    d.replace(QChar(0x152), QStringLiteral("OE")).replace(QChar(0x153), QStringLiteral("oe"));
    d.replace(QChar(0x2019), QLatin1Char('\''));
    d = d.normalized(QString::NormalizationForm_D);
    QString r;
    for (const QChar c : d)
        if (!c.isMark())
            r += c;
    return r.toLower();
}

// The letter of the "Titre" submenu a title stands under.
QChar LettreTitre(const QString& titre)
{
    // Expects a non-empty title; a title that opens with a digit is filed under P.
    if (titre.at(0).isDigit())
        return QLatin1Char('P');
    return Plier(titre).at(0).toUpper();
}

// Sort key of the title order: letter, then the titles whose first word is
// an elided single letter after the others, by the words after it.
std::tuple<QChar, bool, QString> Cle(const QString& titre)
{
    const QString p = Plier(titre);
    // A title is elided when it has at least three folded characters, a letter, then an
    // apostrophe: "L'âme" gives "l'ame", elided, with the key text "ame". Tuples compare member by
    // member and false sorts before true, so under one letter the elided titles come after the
    // others.
    const bool elide = p.size() > 2 && p.at(0).isLetter() && p.at(1) == QLatin1Char('\'');
    return {LettreTitre(titre), elide, elide ? p.mid(2) : p};
}

} // namespace

class TestMenusLivres : public QObject {
    Q_OBJECT

private slots:
    void groupesAuteurs();
    void lettresAuteurs();
    void ordreTitres();
    void categories();
};

void TestMenusLivres::groupesAuteurs()
{
    const auto& groupes = bibliotheque::groupesAuteurs;
    QCOMPARE(int(groupes.size()), 195);
    // suivant is the catalog number where the current group starts; each group must begin right
    // after the previous one.
    int suivant = 1;
    QHash<int, int> tailles;
    QString precedent;
    for (const bibliotheque::GroupeAuteurs& g : groupes) {
        const QString libelle = QString::fromUtf8(g.libelle);
        QVERIFY(g.nombre > 0);
        ++tailles[g.nombre];
        // One author name over the whole run, another one on each side.
        const QString auteur = data::NomAuteur(suivant);
        for (int n = suivant; n < suivant + g.nombre; ++n)
            QCOMPARE(data::NomAuteur(n), auteur);
        if (suivant > 1)
            QVERIFY(data::NomAuteur(suivant - 1) != auteur);
        // Alphabetical by label; the letter is the label's first, plain.
        QVERIFY2(Plier(precedent) < Plier(libelle), qPrintable(libelle));
        // precedent starts empty, and an empty folded string sorts before any label. The strict <
        // also rules out two groups with the same label.
        precedent = libelle;
        QCOMPARE(QChar(QLatin1Char(g.lettre)), Plier(libelle).at(0).toUpper());
        suivant += g.nombre;
    }
    // Ending at 546 proves that the groups cover catalog numbers 1 to 545 with no gap or overlap.
    QCOMPARE(suivant, 546);
    // Histogram of group sizes: 118 groups hold one book, and so on. The counts add up to the 195
    // groups checked above.
    const QHash<int, int> attendu = {{1, 118}, {2, 24}, {3, 17}, {4, 11}, {5, 7}, {6, 5}, {7, 2}, {8, 1},
                                     {10, 2}, {13, 1}, {15, 1}, {16, 1}, {18, 1}, {23, 1}, {25, 1}, {31, 1},
                                     {36, 1}};
    QCOMPARE(tailles, attendu);
}

void TestMenusLivres::lettresAuteurs()
{
    struct Lettre {
        char lettre;
        int groupes, livres;
    };
    const Lettre attendu[] = {{'A', 13, 57}, {'B', 19, 33}, {'C', 13, 46}, {'D', 16, 29}, {'E', 3, 7},
                              {'F', 9, 21},  {'G', 14, 64}, {'H', 5, 6},   {'I', 2, 8},   {'J', 4, 12},
                              {'K', 2, 33},  {'L', 12, 42}, {'M', 15, 41}, {'N', 3, 6},   {'O', 3, 3},
                              {'P', 13, 42}, {'R', 16, 34}, {'S', 12, 26}, {'T', 11, 20}, {'U', 1, 1},
                              {'V', 3, 7},   {'W', 6, 7}};
    // LettresAuteurs must list the letters in this order, and each letter's groups and books are
    // counted straight from groupesAuteurs.
    const std::vector<char> lettres = bibliotheque::LettresAuteurs();
    QCOMPARE(int(lettres.size()), 22);
    for (int i = 0; i < 22; ++i) {
        QCOMPARE(lettres.at(size_t(i)), attendu[i].lettre);
        int groupes = 0, livres = 0;
        for (const auto& g : bibliotheque::groupesAuteurs)
            if (g.lettre == attendu[i].lettre) {
                ++groupes;
                livres += g.nombre;
            }
        QCOMPARE(groupes, attendu[i].groupes);
        QCOMPARE(livres, attendu[i].livres);
    }
    QHash<QString, int> collections;
    for (const auto& g : bibliotheque::groupesAuteurs)
        collections[QString::fromUtf8(g.libelle)] = g.nombre;
    // value() gives 0 for a missing label, so a renamed collection fails here.
    QCOMPARE(collections.value("Autres"), 6);
    QCOMPARE(collections.value("Calendrier"), 18);
    QCOMPARE(collections.value("Glanures"), 2);
    QCOMPARE(collections.value("Got Questions"), 36);
    QCOMPARE(collections.value("Livres apocryphes"), 25);
}

void TestMenusLivres::ordreTitres()
{
    const std::vector<int>& ordre = bibliotheque::OrdreTitres();
    QCOMPARE(int(ordre.size()), 545);
    // A set of 545 distinct numbers that excludes 0 and 546 makes the order a permutation of the
    // catalog's books.
    QSet<int> vus(ordre.begin(), ordre.end());
    QCOMPARE(vus.size(), 545);
    QVERIFY(!vus.contains(0) && !vus.contains(546));

    // The fixed order is the title order the rule gives, without ties.
    for (size_t i = 1; i < ordre.size(); ++i)
        QVERIFY2(Cle(data::NomBook(ordre[i - 1])) < Cle(data::NomBook(ordre[i])),
                 qPrintable(data::NomBook(ordre[i])));

    // The sections are consecutive slices of the title order: k walks the order once across all
    // sections, and the counts add up to 545. K, X and Y have no section.
    const char lettres[] = "ABCDEFGHIJLMNOPQRSTUVWZ";
    const int nombres[] = {20, 8, 28, 28, 46, 9, 3, 32, 9, 13, 183, 17, 7, 5, 25, 41, 8, 21, 17, 8, 15, 1, 1};
    QCOMPARE(int(bibliotheque::lettresTitres.size()), 23);
    size_t k = 0;
    for (int i = 0; i < 23; ++i) {
        const auto& l = bibliotheque::lettresTitres.at(size_t(i));
        QCOMPARE(l.lettre, lettres[i]);
        QCOMPARE(l.nombre, nombres[i]);
        for (int j = 0; j < l.nombre; ++j, ++k)
            QCOMPARE(LettreTitre(data::NomBook(ordre.at(k))), QChar(QLatin1Char(l.lettre)));
    }
    QCOMPARE(k, size_t(545));
    // The one title that begins with a number stands under P.
    QCOMPARE(LettreTitre(data::NomBook(55)), QChar('P'));
}

void TestMenusLivres::categories()
{
    struct Attendu {
        const char* libelle;
        int nombre;
    };
    const Attendu attendu[] = {
        {"Apocryphe", 25}, {"Apologie", 19}, {"Art", 1}, {"Atlas", 2}, {"Bible", 106}, {"Biographie", 51},
        {"Délivrance", 3}, {"Discours", 5}, {"Édification", 94}, {"Église", 24}, {"Eschatologie", 12},
        {"Évangélisation", 1}, {"Foi", 8}, {"Histoire de l'Église", 33}, {"Jésus-Christ", 33}, {"Judaïsme", 7},
        {"Lettre", 13}, {"Ministère", 16}, {"Pères de l'Église", 45}, {"Poésie", 4}, {"Prière", 11},
        {"Protestantisme", 30}, {"Réflexion", 19}, {"Religion", 13}, {"Résurrection", 4}, {"Réveil", 9},
        {"Roman et fiction", 9}, {"Saint-Esprit", 20}, {"Sanctification", 13}, {"Santé", 13}, {"Science", 1},
        {"Sermons et Homélies", 20}, {"Témoignage", 1}, {"Théologie", 40}, {"Vie chrétienne", 35}};
    const auto& categories = bibliotheque::categoriesLivres;
    QCOMPARE(int(categories.size()), 35);
    QHash<int, int> position;
    // position maps a book number to its index in the title order, so each category can be checked
    // to follow that order.
    for (size_t i = 0; i < bibliotheque::OrdreTitres().size(); ++i)
        position[bibliotheque::OrdreTitres()[i]] = int(i);
    QHash<int, int> parLivre;
    int entrees = 0;
    for (int i = 0; i < 35; ++i) {
        const auto& c = categories.at(size_t(i));
        QCOMPARE(QString::fromUtf8(c.libelle), QString::fromUtf8(attendu[i].libelle));
        QCOMPARE(int(c.livres.size()), attendu[i].nombre);
        for (size_t j = 0; j < c.livres.size(); ++j) {
            QVERIFY(position.contains(c.livres[j]));
            if (j > 0)
                QVERIFY(position.value(c.livres[j - 1]) < position.value(c.livres[j]));
            ++parLivre[c.livres[j]];
            ++entrees;
        }
    }
    // The 740 entries fall on 544 books, and book 57 is in no category. By degree: 358×1 + 176×2 +
    // 10×3 = 740, and 358 + 176 + 10 = 544.
    QCOMPARE(entrees, 740);
    QCOMPARE(parLivre.size(), 544);
    QVERIFY(!parLivre.contains(57));
    QHash<int, int> degres;
    for (int d : parLivre)
        ++degres[d];
    QCOMPARE(degres, (QHash<int, int>{{1, 358}, {2, 176}, {3, 10}}));

    // Returns a copy of the named category's books, or an empty list when no category has that
    // label.
    auto liste = [&](const char* libelle) {
        for (const auto& c : categories)
            if (QString::fromUtf8(c.libelle) == QString::fromUtf8(libelle))
                return c.livres;
        return std::vector<int>();
    };
    std::vector<int> apocryphes = liste("Apocryphe");
    std::sort(apocryphes.begin(), apocryphes.end());
    for (int i = 0; i < 25; ++i)
        QCOMPARE(apocryphes.at(size_t(i)), 331 + i);
    // Atlas keeps title order, not number order: book 477 comes before book 52.
    QCOMPARE(liste("Atlas"), (std::vector<int>{477, 52}));
    const std::vector<int> bible = liste("Bible"), edification = liste("Édification");
    // Every one of these 21 books must be in both Bible and Édification. The list holds books 23,
    // 95, 96 and 504, which tst_livres_dates treats as yearly books.
    for (int n : {23, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 112, 504}) {
        QVERIFY(std::find(bible.begin(), bible.end(), n) != bible.end());
        QVERIFY(std::find(edification.begin(), edification.end(), n) != edification.end());
    }
}

QTEST_GUILESS_MAIN(TestMenusLivres)
#include "tst_menus_livres.moc"
