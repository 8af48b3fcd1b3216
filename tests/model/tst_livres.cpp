/*
 * Checks the book tables against a reference list of all 74 books: code, French name, chapter
 * count, global number of the first chapter, and total verses. It also checks the two-way mapping
 * between book-and-chapter and a global chapter number from 1 to 1334, and the file name built for
 * a chapter. It covers two designation lookups: NumeroLivre, which accepts only a table
 * designation exactly as written, and NumeroLivreSaisi, which also folds case and accents and
 * knows further usual forms. Several slots walk data::tables::designations and
 * designationsUsuelles directly, to prove that no two books share a designation and that none
 * holds the separator characters reference parsing relies on.
 */
#include "model/livres.h"
#include "model/livres_tables.h"

#include <QtTest>

namespace {
// One row of the reference list; attendus holds all 74 rows in book order and feeds livre_data.
struct LigneLivre {
    int livre;
    const char* code;
    const char* nom;
    int chapitres;
    // Global number of chapter 1: each row's value is the previous one plus the previous book's
    // chapters, so Exodus starts at 1 + 50 = 51 and Leviticus at 51 + 40 = 91.
    int premierChapitreGlobal;
    // Sum of the verse counts over every chapter of the book.
    int versets;
};
// Book, code, French name, chapters, global number of chapter 1, verses.
const LigneLivre attendus[] = {
    { 1, "GEN", "Genèse", 50, 1, 1533},
    { 2, "EXO", "Exode", 40, 51, 1213},
    { 3, "LEV", "Lévitique", 27, 91, 859},
    { 4, "NUM", "Nombres", 36, 118, 1288},
    { 5, "DEU", "Deutéronome", 34, 154, 959},
    { 6, "JOS", "Josué", 24, 188, 658},
    { 7, "JDG", "Juges", 21, 212, 618},
    { 8, "RUT", "Ruth", 4, 233, 85},
    { 9, "1SA", "1 Samuel", 31, 237, 811},
    {10, "2SA", "2 Samuel", 24, 268, 695},
    {11, "1KI", "1 Rois", 22, 292, 817},
    {12, "2KI", "2 Rois", 25, 314, 719},
    {13, "1CH", "1 Chroniques", 29, 339, 943},
    {14, "2CH", "2 Chroniques", 36, 368, 822},
    {15, "EZR", "Esdras", 10, 404, 280},
    {16, "NEH", "Néhémie", 13, 414, 405},
    {17, "EST", "Esther", 16, 427, 265},
    {18, "JOB", "Job", 42, 443, 1070},
    {19, "PSA", "Psaumes", 150, 485, 2527},
    {20, "PRO", "Proverbes", 31, 635, 915},
    {21, "ECC", "Ecclésiaste", 12, 666, 222},
    {22, "SNG", "Cantique des cantiques", 8, 678, 117},
    {23, "ISA", "Ésaïe", 66, 686, 1291},
    {24, "JER", "Jérémie", 52, 752, 1364},
    {25, "LAM", "Lamentations", 5, 804, 154},
    {26, "EZK", "Ézéchiel", 48, 809, 1273},
    {27, "DAN", "Daniel", 14, 857, 531},
    {28, "HOS", "Osée", 14, 871, 197},
    {29, "JOL", "Joël", 4, 885, 73},
    {30, "AMO", "Amos", 9, 889, 146},
    {31, "OBA", "Abdias", 1, 898, 21},
    {32, "JON", "Jonas", 4, 899, 48},
    {33, "MIC", "Michée", 7, 903, 105},
    {34, "NAM", "Nahum", 3, 910, 47},
    {35, "HAB", "Habakuk", 3, 913, 56},
    {36, "ZEP", "Sophonie", 3, 916, 53},
    {37, "HAG", "Aggée", 2, 919, 38},
    {38, "ZEC", "Zacharie", 14, 921, 211},
    {39, "MAL", "Malachie", 3, 935, 55},
    {40, "JDT", "Judith", 16, 938, 340},
    {41, "TOB", "Tobie", 14, 954, 247},
    {42, "1MA", "1 Maccabées", 16, 968, 924},
    {43, "2MA", "2 Maccabées", 15, 984, 555},
    {44, "WIS", "Sagesse", 19, 999, 436},
    {45, "SIR", "Siracide", 51, 1018, 1407},
    {46, "BAR", "Baruch", 5, 1069, 141},
    {47, "LJE", "Lettre de Jérémie", 1, 1074, 72},
    {48, "MAT", "Matthieu", 28, 1075, 1071},
    {49, "MRK", "Marc", 16, 1103, 678},
    {50, "LUK", "Luc", 24, 1119, 1151},
    {51, "JHN", "Jean", 21, 1143, 879},
    {52, "ACT", "Actes", 28, 1164, 1006},
    {53, "ROM", "Romains", 16, 1192, 433},
    {54, "1CO", "1 Corinthiens", 16, 1208, 437},
    {55, "2CO", "2 Corinthiens", 13, 1224, 256},
    {56, "GAL", "Galates", 6, 1237, 149},
    {57, "EPH", "Éphésiens", 6, 1243, 155},
    {58, "PHP", "Philippiens", 4, 1249, 104},
    {59, "COL", "Colossiens", 4, 1253, 95},
    {60, "1TH", "1 Thessaloniciens", 5, 1257, 89},
    {61, "2TH", "2 Thessaloniciens", 3, 1262, 47},
    {62, "1TI", "1 Timothée", 6, 1265, 113},
    {63, "2TI", "2 Timothée", 4, 1271, 83},
    {64, "TIT", "Tite", 3, 1275, 46},
    {65, "PHM", "Philémon", 1, 1278, 25},
    {66, "HEB", "Hébreux", 13, 1279, 303},
    {67, "JAS", "Jacques", 5, 1292, 108},
    {68, "1PE", "1 Pierre", 5, 1297, 105},
    {69, "2PE", "2 Pierre", 3, 1302, 61},
    {70, "1JN", "1 Jean", 5, 1305, 105},
    {71, "2JN", "2 Jean", 1, 1310, 13},
    {72, "3JN", "3 Jean", 1, 1311, 15},
    {73, "JUD", "Jude", 1, 1312, 25},
    {74, "REV", "Apocalypse", 22, 1313, 405},
};
}

class TestLivres : public QObject
{
    Q_OBJECT
private slots:
    void livre_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("chapitres");
        QTest::addColumn<int>("premierGlobal");
        QTest::addColumn<int>("versets");
        // One data row per book, named by its code; codes are plain ASCII, while names are UTF-8
        // with accents.
        for (const auto& l : attendus)
            QTest::newRow(l.code) << l.livre << QString::fromLatin1(l.code) << QString::fromUtf8(l.nom)
                                  << l.chapitres << l.premierChapitreGlobal << l.versets;
    }
    void livre()
    {
        QFETCH(int, livre);
        QFETCH(QString, code);
        QFETCH(QString, nom);
        QFETCH(int, chapitres);
        QFETCH(int, premierGlobal);
        QFETCH(int, versets);
        QCOMPARE(data::AbbreviationLivre(livre), code);
        QCOMPARE(data::NomLivre(livre), nom);
        QCOMPARE(data::NombreChapitres(livre), chapitres);
        // Only chapter 1 is checked against the list here; allerRetourSurTousLesChapitres checks
        // every other chapter.
        QCOMPARE(data::NumeroChapitre(livre, 1), premierGlobal);
        int somme = 0;
        for (int c = 1; c <= chapitres; ++c) {
            // Every chapter inside the book must have at least one verse before the total is
            // compared.
            QVERIFY(data::NombreVersets(livre, c) >= 1);
            somme += data::NombreVersets(livre, c);
        }
        QCOMPARE(somme, versets);
        // The code given by AbbreviationLivre must lead back to the book through the exact lookup.
        QCOMPARE(data::NumeroLivre(code), livre);
        // value() gives an empty string past the end, so a short list fails the comparison instead
        // of reading out of bounds.
        QCOMPARE(data::ListeLivresBibliques().value(livre - 1), nom);
    }

    void totaux()
    {
        int chapitres = 0, versets = 0, plusLong = 0;
        // Sums over all books must give 1334 chapters and 35563 verses, with 176 for the longest
        // chapter, which nombreVersets pins to Psalm 119.
        for (int livre = 1; livre <= data::NombreLivres; ++livre) {
            chapitres += data::NombreChapitres(livre);
            for (int c = 1; c <= data::NombreChapitres(livre); ++c) {
                versets += data::NombreVersets(livre, c);
                plusLong = qMax(plusLong, data::NombreVersets(livre, c));
            }
        }
        QCOMPARE(chapitres, 1334);
        // The constant must agree with the count taken from the per-book table.
        QCOMPARE(chapitres, data::NombreChapitresBible);
        QCOMPARE(versets, 35563);
        QCOMPARE(plusLong, 176);
        QCOMPARE(data::ListeLivresBibliques().size(), 74);
    }

    void livresAUnChapitre()
    {
        QList<int> uniques;
        for (int livre = 1; livre <= data::NombreLivres; ++livre)
            if (data::NombreChapitres(livre) == 1)
                uniques << livre;
        // These six are the only single-chapter books, so each one's global number is just its
        // first-chapter number, as with 898 for book 31.
        QCOMPARE(uniques, (QList<int>{31, 47, 65, 71, 72, 73}));
    }

    void nombreChapitresHorsLimite()
    {
        // Out-of-range book numbers give 0 chapters, so a loop from 1 to NombreChapitres runs zero
        // times.
        QCOMPARE(data::NombreChapitres(0), 0);
        QCOMPARE(data::NombreChapitres(75), 0);
        QCOMPARE(data::NombreChapitres(-1), 0);
        QCOMPARE(data::NombreChapitres(19), 150);
    }

    void nombreVersets_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("chapitre");
        QTest::addColumn<int>("versets");
        // Psalm 119 is the 176-verse maximum found by totaux; the next rows are ordinary chapters.
        QTest::newRow("Ps 119") << 19 << 119 << 176;
        QTest::newRow("Ps 3") << 19 << 3 << 9;
        QTest::newRow("3 Jean") << 72 << 1 << 15;
        QTest::newRow("Daniel 3") << 27 << 3 << 100;
        // Chapters outside a book, and books outside 1 to 74, report 1 verse rather than 0:
        // Genesis 51, Psalm 151, Jude 2, chapter 0 or -4, and books 0 and 75.
        QTest::newRow("Genèse 51") << 1 << 51 << 1;
        QTest::newRow("Ps 151") << 19 << 151 << 1;
        QTest::newRow("Jude 2") << 73 << 2 << 1;
        QTest::newRow("chapitre 0") << 1 << 0 << 1;
        QTest::newRow("chapitre négatif") << 1 << -4 << 1;
        QTest::newRow("livre 0") << 0 << 1 << 1;
        QTest::newRow("livre 75") << 75 << 1 << 1;
    }
    void nombreVersets()
    {
        QFETCH(int, livre);
        QFETCH(int, chapitre);
        QFETCH(int, versets);
        QCOMPARE(data::NombreVersets(livre, chapitre), versets);
    }

    void nomsHorsLimite()
    {
        QCOMPARE(data::NomLivre(22).toUtf8(), QByteArray("Cantique des cantiques"));
        // 22 bytes in UTF-8 for 22 characters, as the name has no accented letter.
        QCOMPARE(data::NomLivre(22).toUtf8().size(), 22);
        // Out-of-range books give empty names and codes, unlike NombreVersets, which gives 1.
        QVERIFY(data::NomLivre(0).isEmpty());
        QVERIFY(data::NomLivre(75).isEmpty());
        QVERIFY(data::AbbreviationLivre(0).isEmpty());
        QVERIFY(data::AbbreviationLivre(75).isEmpty());
    }

    void designation_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<int>("livre");
        // NumeroLivre matches exactly as stored: upper case, no surrounding blanks, no prefix, and
        // each accent as the table has it. GENESE and GENÈSE both reach book 1, while the ÉSAIE
        // row, lacking the diaeresis, reaches nothing.
        QTest::newRow("GEN") << QByteArray("GEN") << 1;
        QTest::newRow("GENÈSE") << QByteArray("GEN\xC3\x88SE") << 1;
        QTest::newRow("GENESE") << QByteArray("GENESE") << 1;
        QTest::newRow("minuscules") << QByteArray("gen") << 0;
        QTest::newRow("casse mêlée") << QByteArray("Genese") << 0;
        QTest::newRow("genèse minuscule") << QByteArray("gen\xC3\xA8se") << 0;
        QTest::newRow("blanc devant") << QByteArray(" GEN") << 0;
        QTest::newRow("blanc derrière") << QByteArray("GEN ") << 0;
        QTest::newRow("accent aigu pour grave") << QByteArray("GEN\xC3\x89SE") << 0;
        QTest::newRow("vide") << QByteArray("") << 0;
        QTest::newRow("1JEAN") << QByteArray("1JEAN") << 70;
        // A blank inside a designation is not accepted: 1JEAN names book 70, 1 JEAN nothing.
        QTest::newRow("1 JEAN") << QByteArray("1 JEAN") << 0;
        QTest::newRow("ESAÏE") << QByteArray("ESA\xC3\x8F" "E") << 23;
        QTest::newRow("ÉSAÏE") << QByteArray("\xC3\x89SA\xC3\x8F" "E") << 23;
        QTest::newRow("ÉSAIE") << QByteArray("\xC3\x89SAIE") << 0;
        // ECCLÉSIASTIQUE and ECCLÉSIASTE share a start but map to books 45 and 21, so only whole
        // designations count.
        QTest::newRow("ECCLÉSIASTIQUE") << QByteArray("ECCL\xC3\x89SIASTIQUE") << 45;
        QTest::newRow("ECCLÉSIASTE") << QByteArray("ECCL\xC3\x89SIASTE") << 21;
        QTest::newRow("JN") << QByteArray("JN") << 51;
        QTest::newRow("1JO") << QByteArray("1JO") << 70;
        QTest::newRow("JOËL") << QByteArray("JO\xC3\x8BL") << 29;
        QTest::newRow("CANTIQUEDESCANTIQUES") << QByteArray("CANTIQUEDESCANTIQUES") << 22;
        QTest::newRow("LETTREDEJÉRÉMIE") << QByteArray("LETTREDEJ\xC3\x89R\xC3\x89MIE") << 47;
        QTest::newRow("LTJR") << QByteArray("LTJR") << 47;
        QTest::newRow("JUDE") << QByteArray("JUDE") << 73;
        QTest::newRow("JUDITH") << QByteArray("JUDITH") << 40;
        QTest::newRow("AP") << QByteArray("AP") << 74;
        // GENES is a prefix of a designation and still gives 0.
        QTest::newRow("préfixe") << QByteArray("GENES") << 0;
    }
    void designation()
    {
        QFETCH(QByteArray, texte);
        QFETCH(int, livre);
        // Each row goes through both overloads, byte array and QString, which must agree.
        QCOMPARE(data::NumeroLivre(texte), livre);
        QCOMPARE(data::NumeroLivre(QString::fromUtf8(texte)), livre);
    }

    void designationAvecNulInterieur()
    {
        // "GEN" followed by a NUL and more must not pass for "GEN".
        QCOMPARE(data::NumeroLivre(QByteArray("GEN\0X", 5)), 0);
        // The explicit length of 5 keeps the NUL as a character inside the QString as well.
        QCOMPARE(data::NumeroLivre(QString::fromUtf8("GEN\0X", 5)), 0);
    }

    // Reference strings find the end of their book part at the first digit
    // or ';' after the first byte; that only works while no designation has
    // one there, nor a '.', '-' or ','. And the lookup takes the first match,
    // so a designation listed under two books would lose the second.
    void designationsSansAmbiguite()
    {
        int total = 0;
        // Each entry pairs a book with its designations; the inner loop ends at the first null
        // pointer or at the end of the array.
        for (const auto& ligne : data::tables::designations) {
            // The first designation of every entry must be the book's own code.
            QCOMPARE(QByteArray(ligne.noms[0]), data::AbbreviationLivre(ligne.livre).toLatin1());
            for (const char* nom : ligne.noms) {
                if (!nom)
                    break;
                ++total;
                QCOMPARE(data::NumeroLivre(nom), ligne.livre);
                const QByteArray b(nom);
                QCOMPARE(QString::fromUtf8(b).toUpper(), QString::fromUtf8(b));
                // Starts at index 1, so a leading digit as in 1JN is allowed; from the second byte
                // on, no digit and none of ; . - , may occur.
                for (int i = 1; i < b.size(); ++i)
                    QVERIFY2(!QByteArray("0123456789;.-,").contains(b.at(i)), nom);
            }
        }
        // 306 designations across all entries, so a change to the table must update this count.
        QCOMPARE(total, 306);
    }

    // A designation as a reader types it: the table's in any case and
    // with or without accents, and the usual French names and short forms
    // of Protestant and Catholic Bibles.
    void designationSaisie_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("livre");
        // Row texts are written as UTF-8 literals and turned into QString here.
        const auto u = [](const char* t) { return QString::fromUtf8(t); };
        // The table's, as they stand and folded.
        QTest::newRow("JEAN") << u("JEAN") << 51;
        // NumeroLivreSaisi folds case and accents, so jean, Genèse and even Genése with the wrong
        // accent reach the same book as the table form.
        QTest::newRow("jean") << u("jean") << 51;
        QTest::newRow("Genèse") << u("Genèse") << 1;
        QTest::newRow("Genése (accent aigu)") << u("Genése") << 1;
        QTest::newRow("ÉSAIE") << u("ÉSAIE") << 23;
        QTest::newRow("És") << u("És") << 23;
        QTest::newRow("Jér") << u("Jér") << 24;
        QTest::newRow("Éph") << u("Éph") << 57;
        QTest::newRow("Hé") << u("Hé") << 66;
        QTest::newRow("Héb") << u("Héb") << 66;
        QTest::newRow("Éz") << u("Éz") << 26;
        QTest::newRow("Né") << u("Né") << 16;
        QTest::newRow("Néh") << u("Néh") << 16;
        QTest::newRow("Lév") << u("Lév") << 3;
        QTest::newRow("Joel") << u("Joel") << 29;
        QTest::newRow("Philémon") << u("philémon") << 65;
        // Digits stay glued to the name: 1Rois and 1r both give book 11.
        QTest::newRow("1Rois") << u("1Rois") << 11;
        QTest::newRow("1R") << u("1r") << 11;
        QTest::newRow("1S") << u("1S") << 9;
        QTest::newRow("1M") << u("1m") << 42;
        QTest::newRow("1Maccabées") << u("1Maccabées") << 42;
        QTest::newRow("Ecclésiastique") << u("ecclesiastique") << 45;
        QTest::newRow("Si") << u("Si") << 45;
        QTest::newRow("Sg") << u("Sg") << 44;
        QTest::newRow("Ba") << u("Ba") << 46;
        QTest::newRow("Tb") << u("Tb") << 41;
        QTest::newRow("Jdt") << u("Jdt") << 40;
        QTest::newRow("Qo") << u("Qo") << 21;
        QTest::newRow("Ct") << u("Ct") << 22;
        QTest::newRow("Ap") << u("Ap") << 74;
        QTest::newRow("Ac") << u("Ac") << 52;
        QTest::newRow("Cantiquedescantiques") << u("Cantiquedescantiques") << 22;
        // The usual forms the table lacks.
        QTest::newRow("Isaïe") << u("Isaïe") << 23;
        QTest::newRow("Isaie") << u("Isaie") << 23;
        QTest::newRow("ISAÏE") << u("ISAÏE") << 23;
        QTest::newRow("Is") << u("Is") << 23;
        QTest::newRow("Qohélet") << u("Qohélet") << 21;
        QTest::newRow("Qoheleth") << u("Qoheleth") << 21;
        QTest::newRow("Qoh") << u("Qoh") << 21;
        QTest::newRow("Cant") << u("Cant") << 22;
        QTest::newRow("Apoc") << u("Apoc") << 74;
        QTest::newRow("Actesdesapôtres") << u("Actesdesapôtres") << 52;
        QTest::newRow("ACTESDESAPOTRES") << u("ACTESDESAPOTRES") << 52;
        QTest::newRow("Ézéch") << u("Ézéch") << 26;
        QTest::newRow("1Machabées (Crampon)") << u("1Machabées") << 42;
        QTest::newRow("2Machabees") << u("2Machabees") << 43;
        QTest::newRow("Bensira") << u("BenSira") << 45;
        QTest::newRow("Eccli") << u("Eccli") << 45;
        QTest::newRow("Ecclés") << u("Ecclés") << 21;
        QTest::newRow("1Chr") << u("1Chr") << 13;
        QTest::newRow("Esth") << u("Esth") << 17;
        QTest::newRow("Philém") << u("Philém") << 65;
        QTest::newRow("1Thes") << u("1Thes") << 60;
        // Where a usual form names another book in the table, the table
        // keeps its meaning: "So" (Sophonie in some Bibles) is the Song.
        QTest::newRow("So") << u("So") << 22;
        QTest::newRow("Jud") << u("Jud") << 73;
        // Es gives book 23 and Est gives book 17, so the shorter form is not read as a prefix of
        // the longer one.
        QTest::newRow("Es") << u("Es") << 23;
        QTest::newRow("Est") << u("Est") << 17;
        // No book.
        QTest::newRow("vide") << QString() << 0;
        // Blanks and tabs are not stripped, and a null string, an unknown word or a prefix such as
        // Isaï all give 0.
        QTest::newRow("Genx") << u("Genx") << 0;
        QTest::newRow("1 Jean (blanc)") << u("1 Jean") << 0;
        QTest::newRow("Jean\t") << u("Jean\t") << 0;
        QTest::newRow("préfixe") << u("Isa\u00EF") << 0;
    }
    void designationSaisie()
    {
        QFETCH(QString, texte);
        QFETCH(int, livre);
        // Only the lenient lookup is checked here; designationsUsuellesContreLaTable checks that
        // the strict lookup ignores the usual forms.
        QCOMPARE(data::NumeroLivreSaisi(texte), livre);
    }

    // Every designation of the table keeps its book when typed, in any case
    // and without its accents; every further designation names its own book
    // and none reads like a designation of the table (so none is dropped
    // or shadowed), and each keeps the rule the reference strings rely on.
    void designationsUsuellesContreLaTable()
    {
        // Removes accents by NFD decomposition, which splits É into E plus a combining mark, then
        // drops every non-spacing mark.
        const auto sansAccents = [](const QString& t) {
            QString r;
            for (const QChar c : t.normalized(QString::NormalizationForm_D))
                if (c.category() != QChar::Mark_NonSpacing)
                    r += c;
            return r;
        };
        // Maps each folded designation to its book; table names are upper case, so the folded keys
        // are upper case too.
        QHash<QString, int> table;
        for (const auto& ligne : data::tables::designations)
            for (const char* nom : ligne.noms) {
                if (!nom)
                    break;
                const QString n = QString::fromUtf8(nom);
                QCOMPARE(data::NumeroLivreSaisi(n), ligne.livre);
                QCOMPARE(data::NumeroLivreSaisi(n.toLower()), ligne.livre);
                QCOMPARE(data::NumeroLivreSaisi(sansAccents(n)), ligne.livre);
                QCOMPARE(data::NumeroLivreSaisi(sansAccents(n).toLower()), ligne.livre);
                // Folded, no two books of the table meet.
                const QString cle = sansAccents(n);
                // Two table designations that fold to the same key must name the same book,
                // otherwise a typed form could reach either.
                QVERIFY2(!table.contains(cle) || table.value(cle) == ligne.livre, nom);
                table.insert(cle, ligne.livre);
            }
        // Must not be zero, or the second half would check nothing.
        QVERIFY(data::tables::NombreDesignationsUsuelles > 0);
        for (int i = 0; i < data::tables::NombreDesignationsUsuelles; ++i) {
            const auto& ligne = data::tables::designationsUsuelles[i];
            QVERIFY(ligne.livre >= 1 && ligne.livre <= data::NombreLivres);
            // Each usual entry needs at least one name.
            QVERIFY(ligne.noms[0]);
            for (const char* nom : ligne.noms) {
                if (!nom)
                    break;
                const QString n = QString::fromUtf8(nom);
                // After folding, a usual form must differ from every table designation and from
                // every earlier usual form, since each one is added to the hash below; even a
                // repeat for the same book fails.
                QVERIFY2(!table.contains(sansAccents(n)), nom);
                // The strict lookup must not know usual forms: they are reached only through
                // NumeroLivreSaisi.
                QCOMPARE(data::NumeroLivre(n), 0);
                QCOMPARE(data::NumeroLivreSaisi(n), ligne.livre);
                QCOMPARE(data::NumeroLivreSaisi(n.toLower()), ligne.livre);
                QCOMPARE(data::NumeroLivreSaisi(sansAccents(n)), ligne.livre);
                // Stored in upper case like the table, so the hash lookup above compares like with
                // like.
                QCOMPARE(n.toUpper(), n);
                const QByteArray b(nom);
                for (int k = 1; k < b.size(); ++k)
                    QVERIFY2(!QByteArray("0123456789;.-,").contains(b.at(k)), nom);
                table.insert(sansAccents(n), ligne.livre);
            }
        }
    }

    void numeroChapitre()
    {
        QCOMPARE(data::NumeroChapitre(1, 1), 1);
        // A global number is the book's first chapter plus the chapter minus 1: book 74 starts at
        // 1313, so chapter 22 gives 1334.
        QCOMPARE(data::NumeroChapitre(74, 22), 1334);
        // The chapter is not checked against the book: Genesis 51 gives 1 + 51 - 1 = 51, the same
        // number as Exodus 1, while an out-of-range book gives 0.
        QCOMPARE(data::NumeroChapitre(1, 51), 51);
        QCOMPARE(data::NumeroChapitre(0, 5), 0);
        QCOMPARE(data::NumeroChapitre(75, 1), 0);
    }

    void numerosLivreChapitre_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("chapitre");
        // Inverse mapping: 50 is the last chapter of Genesis, and 51 is the first of Exodus.
        QTest::newRow("1") << 1 << 1 << 1;
        QTest::newRow("50") << 50 << 1 << 50;
        QTest::newRow("51") << 51 << 2 << 1;
        QTest::newRow("898 Abdias") << 898 << 31 << 1;
        QTest::newRow("1074 Lettre de Jérémie") << 1074 << 47 << 1;
        QTest::newRow("1334") << 1334 << 74 << 22;
        // Numbers past 1334 give book 1 chapter 1, while 0 and negative numbers keep book 1 with
        // the number itself as the chapter.
        QTest::newRow("1335") << 1335 << 1 << 1;
        QTest::newRow("0") << 0 << 1 << 0;
        QTest::newRow("-3") << -3 << 1 << -3;
    }
    void numerosLivreChapitre()
    {
        QFETCH(int, n);
        QFETCH(int, livre);
        QFETCH(int, chapitre);
        // Started at -1 so the slot can see that both outputs are written.
        int l = -1, c = -1;
        data::NumerosLivreChapitre(n, l, c);
        QCOMPARE(l, livre);
        QCOMPARE(c, chapitre);
    }

    // Walks the whole Bible in order: the global number must run 1..1334
    // without a gap and lead back to the same book and chapter.
    void allerRetourSurTousLesChapitres()
    {
        int attendu = 0;
        for (int livre = 1; livre <= data::NombreLivres; ++livre) {
            for (int c = 1; c <= data::NombreChapitres(livre); ++c) {
                ++attendu;
                const int n = data::NumeroChapitre(livre, c);
                QCOMPARE(n, attendu);
                // Reset for each chapter, so a call that wrote nothing shows as 0 0 in the failure
                // message.
                int l = 0, ch = 0;
                data::NumerosLivreChapitre(n, l, ch);
                if (l != livre || ch != c)
                    QFAIL(qPrintable(QStringLiteral("%1 -> %2 %3").arg(n).arg(l).arg(ch)));
            }
        }
        QCOMPARE(attendu, 1334);
    }

    void nomFichierChapitre_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("chapitre");
        QTest::addColumn<QString>("nom");
        // Book code, a slash, the chapter as three digits with leading zeros, then .html: chapter
        // 9 gives 009 and chapter 150 gives 150.
        QTest::newRow("1") << 1 << 1 << "GEN/001.html";
        QTest::newRow("9") << 1 << 9 << "GEN/009.html";
        QTest::newRow("10") << 1 << 10 << "GEN/010.html";
        QTest::newRow("99") << 19 << 99 << "PSA/099.html";
        QTest::newRow("100") << 19 << 100 << "PSA/100.html";
        QTest::newRow("150") << 19 << 150 << "PSA/150.html";
        QTest::newRow("1JN") << 70 << 3 << "1JN/003.html";
    }
    void nomFichierChapitre()
    {
        QFETCH(int, livre);
        QFETCH(int, chapitre);
        QFETCH(QString, nom);
        QCOMPARE(data::NomFichierChapitre(livre, chapitre), nom);
    }
};

// Runs with no application object at all.
QTEST_APPLESS_MAIN(TestLivres)
#include "tst_livres.moc"
