/*
 * Maps the ways a book name is written in running text to its number 1..74, and a number back to
 * its long French name. The static table holds, for each book, its long name and its '|'-separated
 * forms. On first use, Formes() turns these into one hash from form to book. Each form of a
 * numbered book is expanded there into its joined, spaced and "&nbsp;" spellings. NumeroLivre
 * looks a word up in that hash, NomLivre reads the table row by number, and NombreFormesDistinctes
 * counts the hash's keys.
 */
#include "tools/nomslivres.h"

#include <QHash>
#include <QStringList>

namespace outils {

namespace {

struct LigneLivre {
    // The book's number, which must also be its row's position: NomLivre reads row livre - 1
    // without looking at this field.
    int livre;
    // The HTML text shown in links, with "&nbsp;" already written after the ordinal of numbered
    // books.
    const char* nomLong;
    // Forms separated by '|'. For a numbered book each form is written
    // joined to its ordinal; a trailing '!' marks a form that is never
    // joined with "&nbsp;".
    const char* formes;
};

// clang-format off
const LigneLivre tableLivres[] = {
    { 1, "Genèse", "Gn|Ge|Gen|Genèse|Genesis"},
    { 2, "Exode", "Ex|Exo|Exode|Exodus"},
    { 3, "Lévitique", "Lv|Lev|Lév|Lévit|Lévitique|Léviticus"},
    { 4, "Nombres", "Nb|Nu|No|Num|Nomb|Nombr|Nombres|Numbers"},
    { 5, "Deutéronome", "Dt|Deu|Deut|Deutéronome|Deuteronomy"},
    { 6, "Josué", "Jos|Josué|Joshua|Js"},
    { 7, "Juges", "Jg|Jdg|Jug|Juges|Judges|Judg"},
    { 8, "Ruth", "Rt|Ru|Rut|Ruth"},
    { 9, "1&nbsp;Samuel", "1S|1Sa|1Sam|1Samuel"},
    {10, "2&nbsp;Samuel", "2S|2Sa|2Sam|2Samuel"},
    {11, "1&nbsp;Rois", "1R|1Kings|1Ki|1K|1Ro|1Rois"},
    {12, "2&nbsp;Rois", "2R|2K|2Ki|2Kings|2Ro|2Rois"},
    {13, "1&nbsp;Chroniques", "1Ch|1Chr|1Chro|1Chron|1Chroniques|1Chronicles"},
    {14, "2&nbsp;Chroniques", "2Ch|2Chr|2Chro|2Chron|2Chroniques|2Chronicles"},
    {15, "Esdras", "Esd|Ezr|Esdras|Ezra"},
    {16, "Néhémie", "Ne|Né|Néh|Neh|Néhémie|Nehémiah"},
    {17, "Esther", "Est|Esth|Esther"},
    {18, "Job", "Jb|Job"},
    {19, "Psaumes", "Ps|Psa|Psaume|Psaumes|Psalm|Psalms"},
    {20, "Proverbes", "Pr|Pro|Prov|Proverbes|Proverbs|Pv"},
    {21, "Ecclésiaste", "Ec|Ecc|Eccl|Ecclésiaste|Ecclesiastes|Qo|Qohéleth"},
    {22, "Cantique des cantiques", "Ca|Ct|Cant|Cantique|Cantiquedescantiques|Sng"},
    {23, "Ésaïe", "Es|Esa|És|Ésa|Esaïe|Ésaïe|Is|Isa|Isaïe|Isaiah"},
    {24, "Jérémie", "Jr|Jer|Jér|Jérémie|Jérémiah"},
    {25, "Lamentations", "Lm|Lam|Lamentations|LamentationsdeJérémie"},
    {26, "Ézéchiel", "Ez|Éz|Eze|Ezk|Ezék|Ézék|Ezéch|Ezéchiel|Ézéchiel"},
    {27, "Daniel", "Dn|Da|Dan|Daniel"},
    {28, "Osée", "Ho|Hosea|Hos|Os|Osée"},
    {29, "Joël", "Jl|Jol|Joe|Joël|Joel"},
    {30, "Amos", "Am|Amo|Amos"},
    {31, "Abdias", "Ab|Abd|Abdias|Obadiah|Ob|Oba"},
    {32, "Jonas", "Jon|Jonas|Jonah"},
    {33, "Michée", "Mi|Mic|Mich|Michée|Micah"},
    {34, "Nahum", "Na|Nah|Nam|Nahum"},
    {35, "Habakuk", "Ha|Hab|Hb|Habakuk|Habakkuk|Habaquq|Habacuc"},
    {36, "Sophonie", "So|Sop|Soph|Sophonie|Zep|Zephania"},
    {37, "Aggée", "Ag|Agg|Aggée|Haggai|Hg|Hag"},
    {38, "Zacharie", "Za|Zec|Zac|Zach|Zacharie|Zechariah"},
    {39, "Malachie", "Ml|Mal|Malach|Malachi|Malachie"},
    {40, "Judith", "Jdt|Judith"},
    {41, "Tobie", "Tb|Tob|Tobie|Tobit"},
    {42, "1&nbsp;Maccabées", "1M|1Ma|1Mac|1Macc|1Maccabées|1Maccabees"},
    {43, "2&nbsp;Maccabées", "2M|2Ma|2Mac|2Macc|2Maccabées|2Maccabees"},
    {44, "Sagesse", "Sg|Sag|Sap|Sagesse|Wis|Wisdom"},
    {45, "Siracide", "Ecclesiasticus|Eccli|Si|Sir|Siracide"},
    {46, "Baruch", "Ba|Bar|Baruch"},
    {47, "Lettre de Jérémie", ""},
    {48, "Matthieu", "Mt|Mat|Matt|Matth|Matthieu|Matthew"},
    {49, "Marc", "Mc|Mr|Mk|Mrk|Marc|Mark"},
    {50, "Luc", "Lc|Lu|Lk|Luk|Luc|Luke"},
    {51, "Jean", "Jn|Jhn|Joh|Jean|John"},
    {52, "Actes", "Ac|Act|Actes|Acts|ActesdesApôtres"},
    {53, "Romains", "Rm|Ro|Rom|Romains|Romans"},
    {54, "1&nbsp;Corinthiens", "1Co|1Cor|ICor|1Corinthiens|1Corinthians"},
    {55, "2&nbsp;Corinthiens", "2Co|2Cor|IICor|2Corinthiens|2Corinthians"},
    {56, "Galates", "Ga|Gal|Galates|Galatians"},
    {57, "Éphésiens", "Ep|Ép|Eph|Éph|Ephésiens|Éphésiens|Ephesians"},
    {58, "Philippiens", "Ph|Php|Phi|Phil|Philip|Philippiens|Philippians"},
    {59, "Colossiens", "Col|Colossiens|Colossians"},
    {60, "1&nbsp;Thessaloniciens", "1Th|1Thess|IThess|1Thessaloniciens|1Thessalonians"},
    {61, "2&nbsp;Thessaloniciens", "2Th|2Thess|IIThess|2Thessaloniciens|2Thessalonians"},
    {62, "1&nbsp;Timothée", "1Tm|1Ti|1Tim|1Timothée|1Timothy"},
    {63, "2&nbsp;Timothée", "2Tm|2Ti|2Tim|IITm|2Timothée|2Timothy"},
    {64, "Tite", "Ti|Tt|Tit|Tite|Titus"},
    {65, "Philémon", "Phm|Philém|Philémon|Philemon"},
    {66, "Hébreux", "He|Hé|Heb|Héb|Hbr|Hébr|Hébreux|Hebrews"},
    {67, "Jacques", "Jc|Ja|Jq|Jac|Jas|Jacq|Jacques|James"},
    {68, "1&nbsp;Pierre", "1P|1Pe|1Pi|1Pierre|1Peter|1Pier!|IPetr"},
    {69, "2&nbsp;Pierre", "2P|2Pi|2Pe|2Pierre|2Peter|2Pier!|IIPetr"},
    {70, "1&nbsp;Jean", "1Jn|IJn|1Joh|1Jean|1John"},
    {71, "2&nbsp;Jean", "2Jn|IIJn|2Joh|2Jean|2John"},
    {72, "3&nbsp;Jean", "3Jn|IIIJn|3Joh|3Jean|3John"},
    {73, "Jude", "Jd|Jud|Jude"},
    {74, "Apocalypse", "Ap|Apo|Apoc|Apocalypse|Revelation|Re|Rev"},
};
// clang-format on

bool EstLivreNumerote(int livre)
{
    // The books whose long name begins with an ordinal ("1&nbsp;Samuel" is 9, "3&nbsp;Jean" is
    // 72). Only their forms are split and respelled by TableFormes.
    return (livre >= 9 && livre <= 14) || livre == 42 || livre == 43 || livre == 54
        || livre == 55 || (livre >= 60 && livre <= 63) || (livre >= 68 && livre <= 72);
}

// Length of the ordinal that begins a joined form: a digit, or a run of 'I'.
int LongueurOrdinal(const QString& forme)
{
    // A single digit is the whole ordinal, since no book goes past 3. A Roman ordinal is counted
    // letter by letter: "IICor" gives 2 and "IIIJn" gives 3.
    if (!forme.isEmpty() && forme.at(0).isDigit())
        return 1;
    int n = 0;
    while (n < forme.size() && forme.at(n) == QLatin1Char('I'))
        ++n;
    return n;
}

// Every accepted spelling, as the key, mapped to its book number. It is filled once and then only
// read.
struct TableFormes {
    QHash<QString, int> index;

    TableFormes()
    {
        // Example for book 54: "1Co" adds "1Co", "1 Co" and "1&nbsp;Co". "IICor" for book 55 adds
        // "IICor", "II Cor" and "II&nbsp;Cor". "1Pier!" for book 68 adds only "1Pier" and "1
        // Pier".
        for (const LigneLivre& ligne : tableLivres) {
            const QStringList formes =
                QString::fromUtf8(ligne.formes).split(QLatin1Char('|'), Qt::SkipEmptyParts);
            for (QString forme : formes) {
                bool sansEntite = forme.endsWith(QLatin1Char('!'));
                // The '!' is stripped before any form is stored, so it is never part of a key.
                if (sansEntite)
                    forme.chop(1);
                if (!EstLivreNumerote(ligne.livre)) {
                    // Forms of other books go in exactly as written, with no space or entity
                    // variant.
                    ajouter(forme, ligne.livre);
                    continue;
                }
                // The form is cut after its ordinal so that a space or "&nbsp;" can be put between
                // the two parts.
                const int n = LongueurOrdinal(forme);
                const QString ordinal = forme.left(n);
                const QString reste = forme.mid(n);
                ajouter(ordinal + reste, ligne.livre);
                ajouter(ordinal + QLatin1Char(' ') + reste, ligne.livre);
                if (!sansEntite)
                    ajouter(ordinal + QStringLiteral("&nbsp;") + reste, ligne.livre);
            }
        }
    }

    void ajouter(const QString& forme, int livre)
    {
        // No form stands for two books, so keeping the first is the same
        // as comparing the entries one by one in table order.
        if (!index.contains(forme))
            index.insert(forme, livre);
    }
};

const TableFormes& Formes()
{
    // A function-local static: it is built on the first lookup, and the language makes that single
    // construction thread-safe.
    static const TableFormes table;
    return table;
}

} // namespace

int NumeroLivre(const QString& mot)
{
    // An exact, case-sensitive key match; a word that is not a key gives 0 through the default of
    // value().
    return Formes().index.value(mot, 0);
}

QString NomLivre(int livre)
{
    // This range check keeps the array index inside the 74 rows.
    if (livre < 1 || livre > 74)
        return QString();
    return QString::fromUtf8(tableLivres[livre - 1].nomLong);
}

int NombreFormesDistinctes()
{
    // This counts the spellings after expansion and after duplicates are dropped. It is therefore
    // larger than the number of forms written in the table.
    return Formes().index.size();
}

} // namespace outils
