/*
 * Checks the book catalogue that the data functions expose: lookups by row number and by code, the
 * exact shape of every title, code, author and page count over rows 1 to NombreBooksCatalogue, and
 * the file paths and availability under a resources folder. Most checks walk every row and pin
 * counts taken over the whole catalogue, so changing one row can break several of them. Each check
 * that touches files first makes a QTemporaryDir and calls PreparerDossiers, so resDir points into
 * that folder. The helpers in the anonymous namespace strip accents, split the rows into runs by
 * author and turn author names into code prefixes.
 */
#include "dossiers_test.h"
#include "library/catalogue_livres.h"
#include "model/catalogues.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

// The catalog's rows are installation data; what the rest of the program
// relies on is checked here: the rows and codes it names, the shape of the
// titles, codes, authors and page counts, and the lookups.

namespace {

// Œ and œ are replaced first because these ligatures do not split under NFD. NFD then turns each
// accented letter into a base letter plus combining marks, and the marks are dropped: "Émile"
// becomes "E", U+0301, "mile", and then "Emile".
QString SansAccents(const QString& s)
{
    QString d = s;
    d.replace(QChar(0x152), QStringLiteral("OE")).replace(QChar(0x153), QStringLiteral("oe"));
    d = d.normalized(QString::NormalizationForm_D);
    QString r;
    for (const QChar c : d)
        if (!c.isMark())
            r += c;
    return r;
}

// True when no byte is 0x80 or higher, which is the case when a UTF-8 title is pure ASCII. An
// empty array gives true.
bool Ascii(const QByteArray& b)
{
    for (const char c : b)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

// A run of consecutive catalogue rows with the same author, from premier to dernier inclusive.
struct Serie {
    QString auteur;
    int premier, dernier;
};
// Rows are walked in order, and a new run starts whenever the author differs from the last run's.
// An author whose rows are split up therefore gives two runs: authors A, A, B, A give {A,1,2},
// {B,3,3}, {A,4,4}.
QVector<Serie> Series()
{
    QVector<Serie> s;
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        if (s.isEmpty() || s.last().auteur != data::NomAuteur(n))
            s.append({data::NomAuteur(n), n, n});
        else
            s.last().dernier = n;
    }
    return s;
}

// The code up to its first underscore. With no underscore, indexOf gives -1 and left(-1) returns
// the whole code: "GOT_QUESTIONS_1" gives "GOT", "RECH" gives "RECH".
QString Prefixe(const QString& code)
{
    return code.left(code.indexOf(QLatin1Char('_')));
}

// The prefix that a run's author name gives as a rule: the initials of its
// capitalised words, or the first two or three letters of a single name.
bool PrefixeDeRegle(const QString& auteur, const QString& prefixe)
{
    // Accents are removed, then the name is split on blanks, hyphens and straight or typographic
    // apostrophes. "Thomas a Kempis" gives Thomas, a and Kempis, and only the capitalised words
    // count, so the rule asks for "TK". A one-word name such as "Spurgeon" allows "SP" or "SPU".
    const QStringList mots = SansAccents(auteur).split(QRegularExpression(QStringLiteral("[ \\-'’]+")),
                                                       Qt::SkipEmptyParts);
    if (mots.size() == 1)
        return prefixe == mots.at(0).left(2).toUpper() || prefixe == mots.at(0).left(3).toUpper();
    QString initiales;
    // m.at(0) is always present because SkipEmptyParts drops empty words.
    for (const QString& m : mots)
        if (m.at(0).isUpper())
            initiales += m.at(0);
    return prefixe == initiales;
}

} // namespace

class TestCatalogueLivres : public QObject {
    Q_OBJECT

private slots:
    void lignesNommees_data();
    void lignesNommees();
    void codesFixes();
    void horsCatalogue_data();
    void horsCatalogue();
    void titres();
    void titresDecomposes_data();
    void titresDecomposes();
    void titresDistincts();
    void formesDuTitre();
    void groupesDeTitres();
    void codes();
    void formeDesCodes();
    void prefixesParAuteur();
    void codesInconnus_data();
    void codesInconnus();
    void auteurs();
    void nombresDePages();
    void livresDates();
    void chemins();
    void disponibilite();
    void listes();
};

// A null code, title or author, or a page count of -1, leaves that column unchecked for the row.
// Row 264 checks only that the book has 0 pages.
void TestCatalogueLivres::lignesNommees_data()
{
    QTest::addColumn<int>("livre");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("auteur");
    QTest::addColumn<int>("pages");

    QTest::newRow("52") << 52 << "CARTES" << QString("Cartes et photos et recherche de médias") << "Autres" << 150;
    QTest::newRow("53") << 53 << "NGA" << QString("National Gallery of Art") << "Autres" << -1;
    QTest::newRow("54") << 54 << "FOI_1689" << QString() << "Autres" << -1;
    QTest::newRow("55") << 55 << "400_PRO" << QString("400 promesses de la Bible") << "Autres" << 42;
    QTest::newRow("56") << 56 << "VIE_TRA" << QString("Des vies transformées") << "Autres" << -1;
    QTest::newRow("57") << 57 << "RECH" << QString("Recherche de livres…") << "Autres" << 26;
    QTest::newRow("91") << 91 << "LBS_2020" << QString("La Bonne Semence 2020") << "Calendrier" << 366;
    QTest::newRow("105") << 105 << "PAS_2001" << QString("Plaire au Seigneur 2001") << "Calendrier" << 365;
    QTest::newRow("212") << 212 << "GOT_QUESTIONS_1" << QString("La Bonne Nouvelle") << "Got Questions" << 30;
    QTest::newRow("237") << 237 << "GOT_QUESTIONS_26" << QString("Questions d’actualité sur la Bible")
                         << "Got Questions" << 613;
    QTest::newRow("247") << 247 << "GOT_QUESTIONS_36" << QString("Questions sur l’histoire de l’Église")
                         << "Got Questions" << 306;
    QTest::newRow("280") << 280 << QString() << QString("Vie") << QString() << -1;
    QTest::newRow("545") << 545 << QString() << QString("Les prières de la Bible... et les nôtres") << QString() << -1;
    QTest::newRow("23") << 23 << QString() << QString("Manne du matin") << QString() << 366;
    QTest::newRow("112") << 112 << QString() << QString("Tout pour qu'Il règne") << QString() << 366;
    QTest::newRow("504") << 504 << QString() << QString("Trésors de la foi") << QString() << 366;
    QTest::newRow("113") << 113 << QString() << QString("Les Évangiles en parallèle") << QString() << -1;
    QTest::newRow("474") << 474 << QString() << QString("Bible Chronologique") << QString() << -1;
    QTest::newRow("477") << 477 << QString() << QString("Atlas de la Bible") << QString() << -1;
    QTest::newRow("264") << 264 << QString() << QString() << QString() << 0;
    QTest::newRow("315, the shipped book") << 315 << QString() << QString("L'Imitation de Jésus-Christ")
                                           << QString("Thomas a Kempis") << 116;
}

void TestCatalogueLivres::lignesNommees()
{
    QFETCH(int, livre);
    QFETCH(QString, code);
    QFETCH(QString, titre);
    QFETCH(QString, auteur);
    QFETCH(int, pages);

    // The code is checked both ways: number to code, then code back to the same number.
    if (!code.isEmpty()) {
        QCOMPARE(data::AbbreviationBook(livre), code);
        QCOMPARE(data::NumeroBook(code), livre);
    }
    if (!titre.isEmpty())
        QCOMPARE(data::NomBook(livre), titre);
    if (!auteur.isEmpty())
        QCOMPARE(data::NomAuteur(livre), auteur);
    if (pages >= 0)
        QCOMPARE(data::NombreChapitreBook(livre), pages);
    // The row that LigneBook returns must carry the number it was asked for.
    QCOMPARE(data::LigneBook(livre)->numero, livre);
}

void TestCatalogueLivres::codesFixes()
{
    // Rows 91 to 97 hold LBS_2020 to LBS_2026 and rows 98 to 104 hold LSP_2020 to LSP_2026, so k =
    // 6 checks 97 and 104 for 2026. The PAS years have a gap: 105 is 2001, then 106 to 108 are
    // 2024 to 2026.
    for (int k = 0; k < 7; ++k) {
        QCOMPARE(data::AbbreviationBook(91 + k), QStringLiteral("LBS_%1").arg(2020 + k));
        QCOMPARE(data::AbbreviationBook(98 + k), QStringLiteral("LSP_%1").arg(2020 + k));
        QCOMPARE(data::NomBook(91 + k), QStringLiteral("La Bonne Semence %1").arg(2020 + k));
        QCOMPARE(data::NomBook(98 + k), QStringLiteral("Le Seigneur est proche %1").arg(2020 + k));
    }
    const int annees[] = {2001, 2024, 2025, 2026};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(data::AbbreviationBook(105 + k), QStringLiteral("PAS_%1").arg(annees[k]));
        QCOMPARE(data::NomBook(105 + k), QStringLiteral("Plaire au Seigneur %1").arg(annees[k]));
    }
    int sansQuestions = 0;
    // Got Questions rows 212 to 247 are numbered 1 to 36. Volume 1 ("La Bonne Nouvelle") is left
    // out of the title count, and exactly two of the other 35 titles do not start with
    // "Questions".
    for (int k = 1; k <= 36; ++k) {
        QCOMPARE(data::AbbreviationBook(211 + k), QStringLiteral("GOT_QUESTIONS_%1").arg(k));
        if (k > 1 && !data::NomBook(211 + k).startsWith(QLatin1String("Questions")))
            ++sansQuestions;
    }
    QCOMPARE(sansQuestions, 2);
}

void TestCatalogueLivres::horsCatalogue_data()
{
    QTest::addColumn<int>("livre");
    // 0 lies below the first row and 546 lies one past the 545th; INT_MIN and INT_MAX test the
    // extreme values of int.
    for (int n : {0, -1, 546, INT_MIN, INT_MAX})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestCatalogueLivres::horsCatalogue()
{
    QFETCH(int, livre);
    // The resources folder is the test's own, so the path and availability lookups never look at a
    // real library.
    QTemporaryDir racine;
    QVERIFY(PreparerDossiers(racine.path(), {"livres"}));

    QVERIFY(!data::LigneBook(livre));
    QVERIFY(data::NomBook(livre).isEmpty());
    QVERIFY(data::NomBookUtf8(livre).isEmpty());
    QVERIFY(data::NomAuteur(livre).isEmpty());
    QVERIFY(data::AbbreviationBook(livre).isEmpty());
    QCOMPARE(data::NombreChapitreBook(livre), 0);
    // Not the folder: an empty path names no file at all.
    QVERIFY(data::NomFichierBook(livre).isEmpty());
    QVERIFY(!data::BookDisponible(livre));
}

void TestCatalogueLivres::titres()
{
    // The only non-ASCII characters a title may use; the combining acute and circumflex allow the
    // titles stored in decomposed form.
    const QSet<QChar> permis = [] {
        QSet<QChar> s;
        for (const QChar c : QStringLiteral("ÀÂÈÉÊàâçèéêîïôüŒœ’–…\u0301\u0302"))
            s.insert(c);
        return s;
    }();
    int ascii = 0, droite = 0, typographique = 0, tiretOuPoints = 0, troisPoints = 0;
    int plusLongOctets = 0, plusLongCaracteres = 0;
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        const QString t = data::NomBook(n);
        const QByteArray b = t.toUtf8();
        // Titles are 3 to 67 bytes in UTF-8. Only rows 321 and 506 pass 62 bytes, only 321 passes
        // 61 characters, and only 280 ("Vie") is as short as 3 bytes.
        QVERIFY2(b.size() >= 3 && b.size() <= 67, qPrintable(t));
        QVERIFY2(b.size() <= 62 || n == 321 || n == 506, qPrintable(t));
        QVERIFY2(t.size() <= 61 || n == 321, qPrintable(t));
        QVERIFY2(b.size() > 3 || n == 280, qPrintable(t));
        if (b.size() > plusLongOctets)
            plusLongOctets = b.size();
        if (t.size() > plusLongCaracteres)
            plusLongCaracteres = t.size();
        QVERIFY2(t == t.trimmed() && !t.contains(QLatin1String("  ")), qPrintable(t));
        for (const QChar c : t) {
            // Control characters, DEL and the no-break space are refused anywhere in a title.
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7F && c.unicode() != 0xA0, qPrintable(t));
            QVERIFY2(c.unicode() < 0x80 || permis.contains(c), qPrintable(t));
        }
        ascii += Ascii(b);
        // A title uses straight apostrophes or typographic ones, never both.
        const bool d = t.contains(QLatin1Char('\'')), y = t.contains(QChar(0x2019));
        QVERIFY2(!(d && y), qPrintable(t));
        droite += d;
        typographique += y;
        // Titles with an en dash or an ellipsis character are counted apart; "..." written as
        // three dots counts only in titles that have neither.
        const bool tp = t.contains(QChar(0x2013)) || t.contains(QChar(0x2026));
        tiretOuPoints += tp;
        troisPoints += !tp && t.contains(QLatin1String("..."));
    }
    // These totals pin the whole catalogue, so editing any one title can change one of them.
    QCOMPARE(ascii, 177);
    QCOMPARE(droite, 74);
    QCOMPARE(typographique, 35);
    QCOMPARE(tiretOuPoints, 5);
    QCOMPARE(troisPoints, 3);
    QCOMPARE(plusLongOctets, 67);
    // Bytes and characters pick different rows as the longest: 506 has 61 characters in 67 bytes,
    // while 321 has 62 characters in only 65 bytes.
    QCOMPARE(data::NomBook(506).toUtf8().size(), 67);
    QCOMPARE(data::NomBook(506).size(), 61);
    QCOMPARE(plusLongCaracteres, 62);
    QCOMPARE(data::NomBook(321).size(), 62);
    QCOMPARE(data::NomBook(321).toUtf8().size(), 65);
}

// The rows whose titles keep their accents decomposed, with the number of combining acutes and
// circumflexes each one holds.
void TestCatalogueLivres::titresDecomposes_data()
{
    QTest::addColumn<int>("livre");
    QTest::addColumn<int>("aigus");
    QTest::addColumn<int>("circonflexes");
    QTest::newRow("111") << 111 << 1 << 0;
    QTest::newRow("129") << 129 << 2 << 0;
    QTest::newRow("131") << 131 << 1 << 0;
    QTest::newRow("132") << 132 << 1 << 0;
    QTest::newRow("133") << 133 << 0 << 1;
    QTest::newRow("154") << 154 << 0 << 1;
}

void TestCatalogueLivres::titresDecomposes()
{
    QFETCH(int, livre);
    QFETCH(int, aigus);
    QFETCH(int, circonflexes);
    const QString t = data::NomBook(livre);
    QCOMPARE(int(t.count(QChar(0x301))), aigus);
    QCOMPARE(int(t.count(QChar(0x302))), circonflexes);
    // The rest stays precomposed: recomposing changes only the marks.
    QCOMPARE(t.normalized(QString::NormalizationForm_C).size(), t.size() - aigus - circonflexes);
    // Both forms keep the title as stored.
    QCOMPARE(data::NomBookUtf8(livre), t.toUtf8());
    // Row 131 ends in "e" plus U+0301: 16 characters, and 17 bytes because the mark takes two. NFC
    // joins them into "é", so the normalized title differs.
    if (livre == 131) {
        QVERIFY(t.endsWith(QStringLiteral("e\u0301")));
        QCOMPARE(t.toUtf8().size(), 17);
        QCOMPARE(t.size(), 16);
        QVERIFY(t != t.normalized(QString::NormalizationForm_C));
    }
}

void TestCatalogueLivres::titresDistincts()
{
    QSet<QString> vus;
    int decomposes = 0;
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        const QString t = data::NomBook(n);
        // The key is NFC and case-folded, so two titles that differ only in accent form or in case
        // count as duplicates. Exactly six titles change under NFC, the rows listed in
        // titresDecomposes.
        decomposes += t != t.normalized(QString::NormalizationForm_C);
        const QString cle = t.normalized(QString::NormalizationForm_C).toCaseFolded();
        QVERIFY2(!vus.contains(cle), qPrintable(t));
        vus.insert(cle);
    }
    QCOMPARE(decomposes, 6);
}

void TestCatalogueLivres::formesDuTitre()
{
    // The UTF-8 form matches the title everywhere except row 420, where only the case differs ("Le
    // Tamis" against "Le tamis").
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n)
        if (n != 420)
            QCOMPARE(data::NomBookUtf8(n), data::NomBook(n).toUtf8());
    QCOMPARE(data::NomBook(420), QStringLiteral("Le Tamis"));
    QCOMPARE(data::NomBookUtf8(420), QByteArray("Le tamis"));
    // "Recherche de livres…" has 20 characters, and 22 bytes because the ellipsis takes three.
    QCOMPARE(data::NomBook(57).toUtf8().size(), 22);
    QCOMPARE(data::NomBook(57).size(), 20);
    QCOMPARE(data::NomBook(545).toUtf8().size(), 42);
    // ListeBooks counts from 0, so index 56 holds row 57.
    QCOMPARE(data::ListeBooks().size(), 545);
    QCOMPARE(data::ListeBooks().at(56), data::NomBook(57));
}

void TestCatalogueLivres::groupesDeTitres()
{
    // Two pairs of books share their title's words; each title of a pair
    // ends with its author's surname in parentheses.
    QHash<QString, QList<int>> partages;
    // Matches a title ending in " (Name)" and captures what comes before. Parentheses holding
    // digits, such as " (1)", are excluded so that volume marks do not count as authors.
    const QRegularExpression auteur(QStringLiteral("^(.*) \\(([^()0-9]+)\\)$"));
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        const QRegularExpressionMatch m = auteur.match(data::NomBook(n));
        if (m.hasMatch())
            partages[m.captured(1)].append(n);
    }
    int paires = 0;
    for (auto i = partages.cbegin(); i != partages.cend(); ++i) {
        if (i.value().size() < 2)
            continue;
        QCOMPARE(i.value().size(), 2);
        ++paires;
        // section(' ', -1) gives the last word of the author's name, taken as the surname.
        for (int n : i.value())
            QVERIFY(data::NomBook(n).endsWith(QLatin1Char('(') + data::NomAuteur(n).section(QLatin1Char(' '), -1)
                                              + QLatin1Char(')')));
    }
    QCOMPARE(paires, 2);
    // Volume marks of the works in several volumes.
    const QStringList marques = {" T1", " T.2", " T3 et 4", " – II", " (1)", " (2)"};
    for (const QString& marque : marques) {
        bool trouve = false;
        for (int n = 1; n <= data::NombreBooksCatalogue && !trouve; ++n)
            trouve = data::NomBook(n).endsWith(marque);
        QVERIFY2(trouve, qPrintable(marque));
    }
}

void TestCatalogueLivres::codes()
{
    QSet<QString> vus;
    QHash<int, int> longueurs;
    int chiffres = 0;
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        const QString code = data::AbbreviationBook(n);
        // Codes are 3 to 16 capitals, digits or underscores, unique, and they resolve back to
        // their row. Only the Got Questions rows 212 to 247 may pass 8 characters.
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z0-9_]{3,16}$")).match(code).hasMatch(), qPrintable(code));
        QVERIFY2(!vus.contains(code), qPrintable(code));
        vus.insert(code);
        QCOMPARE(data::NumeroBook(code), n);
        ++longueurs[code.size()];
        chiffres += code.contains(QRegularExpression(QStringLiteral("[0-9]")));
        QVERIFY2(code.size() <= 8 || (n >= 212 && n <= 247), qPrintable(code));
    }
    // The counts add up to 545. Length 15 is GOT_QUESTIONS_1 to _9 (9 codes), and length 16 is _10
    // to _36 (27 codes).
    const QHash<int, int> attendu = {{3, 1}, {4, 1}, {5, 2}, {6, 377}, {7, 107}, {8, 21}, {15, 9}, {16, 27}};
    QCOMPARE(longueurs, attendu);
    QCOMPARE(chiffres, 89);
    // No library code is also a version's abbreviation: links and records
    // that name a module by code stay unambiguous.
    for (int v = 1; v <= data::NombreVersionsCatalogue; ++v)
        QVERIFY(!vus.contains(data::AbbreviationVersion(v)));
}

void TestCatalogueLivres::formeDesCodes()
{
    QHash<int, int> soulignes, prefixes, titres;
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        const QString code = data::AbbreviationBook(n);
        // The three codes without an underscore are CARTES, NGA and RECH, and the 36 with two are
        // the Got Questions codes. For the 506 codes with a single underscore, its position gives
        // the prefix length and what follows gives the suffix length: "LBS_2020" has prefix 3 and
        // suffix 4.
        const int k = code.count(QLatin1Char('_'));
        ++soulignes[k];
        if (k == 1) {
            ++prefixes[code.indexOf(QLatin1Char('_'))];
            ++titres[code.size() - code.indexOf(QLatin1Char('_')) - 1];
        }
    }
    QCOMPARE(soulignes, (QHash<int, int>{{0, 3}, {1, 506}, {2, 36}}));
    QCOMPARE(prefixes, (QHash<int, int>{{2, 395}, {3, 110}, {4, 1}}));
    QCOMPARE(titres, (QHash<int, int>{{3, 466}, {4, 37}, {1, 2}, {5, 1}}));
}

void TestCatalogueLivres::prefixesParAuteur()
{
    // 195 runs, and each author appears in only one of them, so each author's books sit on
    // contiguous rows. Leaving out "Autres" and "Calendrier", every code in a run shares one
    // prefix. 175 runs follow PrefixeDeRegle, and 31 prefixes are shared by more than one run.
    const QVector<Serie> series = Series();
    QCOMPARE(series.size(), 195);
    QSet<QString> auteurs;
    QHash<QString, int> seriesParPrefixe;
    int deRegle = 0;
    for (const Serie& s : series) {
        QVERIFY2(!auteurs.contains(s.auteur), qPrintable(s.auteur));
        auteurs.insert(s.auteur);
        if (s.auteur == QLatin1String("Autres") || s.auteur == QLatin1String("Calendrier"))
            continue;
        const QString prefixe = Prefixe(data::AbbreviationBook(s.premier));
        for (int n = s.premier; n <= s.dernier; ++n)
            QCOMPARE(Prefixe(data::AbbreviationBook(n)), prefixe);
        ++seriesParPrefixe[prefixe];
        deRegle += PrefixeDeRegle(s.auteur, prefixe);
    }
    QCOMPARE(deRegle, 175);
    int partages = 0;
    for (int k : seriesParPrefixe)
        partages += k > 1;
    QCOMPARE(partages, 31);
}

void TestCatalogueLivres::codesInconnus_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << QString();
    QTest::newRow("lower case") << "rech";
    QTest::newRow("trailing blank") << "RECH ";
    QTest::newRow("prefix") << "GOT_QUESTIONS_";
    QTest::newRow("leading zero") << "GOT_QUESTIONS_01";
    QTest::newRow("year outside the run") << "LBS_2027";
    QTest::newRow("path") << "../RECH";
}

void TestCatalogueLivres::codesInconnus()
{
    QFETCH(QString, code);
    QCOMPARE(data::NumeroBook(code), 0);
}

void TestCatalogueLivres::auteurs()
{
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        const QString a = data::NomAuteur(n);
        // Author names are 6 to 35 bytes, stored in NFC, and their UTF-8 form matches.
        QVERIFY2(a.toUtf8().size() >= 6 && a.toUtf8().size() <= 35, qPrintable(a));
        QCOMPARE(a, a.normalized(QString::NormalizationForm_C));
        QCOMPARE(data::NomAuteurUtf8(n), a.toUtf8());
    }
    const QVector<Serie> series = Series();
    QHash<int, int> tailles;
    // 118 authors have a single book. The three longest runs are 36 (Got Questions), 31 and 25.
    for (const Serie& s : series)
        ++tailles[s.dernier - s.premier + 1];
    QCOMPARE(tailles.value(1), 118);
    QList<int> grandes;
    for (const Serie& s : series)
        grandes << s.dernier - s.premier + 1;
    std::sort(grandes.begin(), grandes.end(), std::greater<int>());
    QCOMPARE(grandes.mid(0, 3), (QList<int>{36, 31, 25}));
    struct Groupe {
        const char* nom;
        int premier, dernier;
    };
    // The groups whose author is a category name, each on the exact rows given.
    for (const Groupe& g : {Groupe{"Autres", 52, 57}, Groupe{"Calendrier", 91, 108}, Groupe{"Glanures", 200, 201},
                            Groupe{"Got Questions", 212, 247}, Groupe{"Livres apocryphes", 331, 355}}) {
        bool trouve = false;
        for (const Serie& s : series)
            if (s.auteur == QString::fromUtf8(g.nom)) {
                QCOMPARE(s.premier, g.premier);
                QCOMPARE(s.dernier, g.dernier);
                trouve = true;
            }
        QVERIFY2(trouve, g.nom);
    }
}

void TestCatalogueLivres::nombresDePages()
{
    // The 50 rows with no pages: 17 listed one by one, then 6, 7, 16 and 4 from the four ranges.
    const QSet<int> vides = [] {
        QSet<int> s = {27, 29, 30, 66, 123, 137, 139, 141, 142, 143, 146, 195, 282, 283, 324, 354, 355};
        for (int n = 129; n <= 134; ++n)
            s.insert(n);
        for (int n = 264; n <= 270; ++n)
            s.insert(n);
        for (int n = 331; n <= 346; ++n)
            s.insert(n);
        for (int n = 348; n <= 351; ++n)
            s.insert(n);
        return s;
    }();
    QCOMPARE(vides.size(), 50);
    int plusPetite = INT_MAX;
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        const int p = data::NombreChapitreBook(n);
        // A count of 0 occurs on exactly the listed rows, never on another.
        QCOMPARE(p == 0, vides.contains(n));
        QVERIFY(p >= 0 && p <= 613);
        // 613 is the largest page count, and only row 237 reaches it.
        QVERIFY(p < 613 || n == 237);
        if (p > 0)
            plusPetite = qMin(plusPetite, p);
    }
    QCOMPARE(plusPetite, 2);
    // Pages of Got Questions volumes 1 to 36 (rows 212 to 247), which add up to 5888.
    const int questions[] = {30, 16, 22, 246, 95, 60, 114, 113, 116, 179, 157, 118, 207, 371, 373, 48, 170, 59,
                             50, 74, 106, 150, 283, 170, 148, 613, 438, 138, 66, 48, 72, 60, 55, 591, 26, 306};
    int total = 0;
    for (int k = 0; k < 36; ++k) {
        QCOMPARE(data::NombreChapitreBook(212 + k), questions[k]);
        total += questions[k];
    }
    QCOMPARE(total, 5888);
}

void TestCatalogueLivres::livresDates()
{
    // 21 dated books: the 18 "Calendrier" rows 91 to 108, plus rows 23, 112 and 504, which have
    // 366 pages under other authors.
    QSet<int> dates;
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        const int p = data::NombreChapitreBook(n);
        if (p == 365 || p == 366)
            dates.insert(n);
    }
    QCOMPARE(dates.size(), 21);
    for (int n : {91, 95, 98, 102, 106, 23, 112, 504})
        QCOMPARE(data::NombreChapitreBook(n), 366);
    for (int n : {92, 93, 94, 96, 97, 99, 100, 101, 103, 104, 105, 107, 108})
        QCOMPARE(data::NombreChapitreBook(n), 365);
    for (int n = 91; n <= 108; ++n)
        QCOMPARE(data::NomAuteur(n), QStringLiteral("Calendrier"));
    for (int n : {23, 112, 504})
        QVERIFY(data::NomAuteur(n) != QLatin1String("Calendrier"));
}

void TestCatalogueLivres::chemins()
{
    QTemporaryDir racine;
    QVERIFY(PreparerDossiers(racine.path(), {"livres"}));
    QCOMPARE(data::NomFichierBook(57), resDir + "/livres/RECH.xml");
    QCOMPARE(data::NomFichierBook(53), resDir + "/livres/NGA.xml");
    QCOMPARE(data::NomFichierBook(212), resDir + "/livres/GOT_QUESTIONS_1.xml");
    QCOMPARE(data::NomFichierBook(247), resDir + "/livres/GOT_QUESTIONS_36.xml");
    QSet<QString> chemins;
    for (int n = 1; n <= data::NombreBooksCatalogue; ++n) {
        const QString c = data::NomFichierBook(n);
        QVERIFY(c.startsWith(resDir + "/livres/") && c.endsWith(".xml"));
        // "/livres/" is 8 characters and ".xml" is 4, so what is left between them is the code;
        // each of the 545 paths is different.
        QCOMPARE(c.mid(resDir.size() + 8).chopped(4), data::AbbreviationBook(n));
        chemins.insert(c);
    }
    QCOMPARE(chemins.size(), 545);
}

void TestCatalogueLivres::disponibilite()
{
    QTemporaryDir racine;
    QVERIFY(PreparerDossiers(racine.path(), {"livres"}));
    // A book counts as available once its file exists. TailleBooks adds up the file sizes: 3 bytes
    // plus 5 bytes gives 8.
    QVERIFY(!data::BookDisponible(57));
    QCOMPARE(data::TailleBooks(), qint64(0));
    QVERIFY(Ecrire(data::NomFichierBook(57), "xyz"));
    QVERIFY(data::BookDisponible(57));
    QVERIFY(!data::BookDisponible(53));
    QVERIFY(Ecrire(data::NomFichierBook(53), "12345"));
    QCOMPARE(data::TailleBooks(), qint64(8));
}

void TestCatalogueLivres::listes()
{
    QTemporaryDir racine;
    QVERIFY(PreparerDossiers(racine.path(), {"livres"}));
    // Filled with 7 to show what the call writes. It keeps index 0, puts the available book
    // numbers from index 1 on, and zeroes the remaining entries.
    QVector<int> carte(546, 7);
    QVERIFY(data::ListeBooksDisponibles(carte).isEmpty());
    QCOMPARE(carte.at(0), 7);
    for (int i = 1; i <= 545; ++i)
        QCOMPARE(carte.at(i), 0);

    QVERIFY(Ecrire(data::NomFichierBook(57), "x"));
    QVERIFY(Ecrire(data::NomFichierBook(52), "x"));
    const QStringList titres = data::ListeBooksDisponibles(carte);
    // Titles come in catalogue order, 52 before 57, even though 57 was written first.
    QCOMPARE(titres, (QStringList{data::NomBook(52), data::NomBook(57)}));
    QCOMPARE(carte.at(0), 7);
    QCOMPARE(carte.at(1), 52);
    QCOMPARE(carte.at(2), 57);
    for (int i = 3; i <= 545; ++i)
        QCOMPARE(carte.at(i), 0);

    // An empty vector is grown to 546 entries, one per row plus index 0.
    QVector<int> courte;
    data::ListeBooksDisponibles(courte);
    QCOMPARE(courte.size(), 546);
}

QTEST_GUILESS_MAIN(TestCatalogueLivres)
#include "tst_catalogue_livres.moc"
