#include "search/ordre.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace find {

namespace {

using Octet = unsigned char;

// Second level, one byte a letter: a letter without accent weighs the
// least, then each accent in the order French dictionaries give the
// accented letters (e, é, è, ê, ë); a letter's accents follow its byte.
constexpr Octet SansAccent = 1;

Octet PoidsAccent(uint marque)
{
    switch (marque) {
    case 0x0301: return 2;   // acute
    case 0x0300: return 3;   // grave
    case 0x0306: return 4;   // breve
    case 0x0302: return 5;   // circumflex
    case 0x030C: return 6;   // caron
    case 0x030A: return 7;   // ring
    case 0x0308: return 8;   // diaeresis
    case 0x030B: return 9;   // double acute
    case 0x0303: return 10;  // tilde
    case 0x0307: return 11;  // dot above
    case 0x0327: return 12;  // cedilla
    case 0x0328: return 13;  // ogonek
    case 0x0304: return 14;  // macron
    default: return Octet(16 + (marque & 0x3F));
    }
}

// The stroke of ø, đ, ł, ħ, which no decomposition separates.
constexpr Octet Barre = 15;

// Third level: case, and whether the letter comes from a ligature.
constexpr Octet Minuscule = 1, MinusculeLiee = 2, Majuscule = 3, MajusculeLiee = 4;

// Fourth level, one byte for each letter and each sign: where the blanks
// and signs stand among the letters. A blank weighs the least, then the
// signs by their code (those past Latin-1 alike, every apostrophe as the
// keyboard's), and a letter the most,
// so that of two names alike up to there, the one whose sign comes first
// comes first ("jean 3", "jean3").
constexpr Octet Blanc = 1, SigneAutre = 0xFE, LettreParmiSignes = 0xFF;

// What a code point is to the order.
enum class Genre { Lettre, Marque, Signe };

Genre GenreDe(uint c)
{
    if (c < 0x80) {
        const bool lettre = (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
        return lettre ? Genre::Lettre : Genre::Signe;
    }
    // The modifier letter apostrophe is a letter to Unicode, an apostrophe
    // to a reader.
    if (EstApostrophe(c))
        return Genre::Signe;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return Genre::Marque;
    default:
        return QChar::isLetterOrNumber(c) ? Genre::Lettre : Genre::Signe;
    }
}

// Letters that stand for two (ß, æ, œ) or carry a stroke: their base
// letters, and whether they are struck.
bool Particuliere(uint minuscule, uint& premiere, uint& seconde, bool& barre)
{
    seconde = 0;
    barre = false;
    switch (minuscule) {
    case 0x00DF: premiere = 's'; seconde = 's'; return true;
    case 0x00E6: premiere = 'a'; seconde = 'e'; return true;
    case 0x0153: premiere = 'o'; seconde = 'e'; return true;
    case 0x00F8: premiere = 'o'; barre = true; return true;
    case 0x0111: premiere = 'd'; barre = true; return true;
    case 0x0142: premiere = 'l'; barre = true; return true;
    case 0x0127: premiere = 'h'; barre = true; return true;
    default: return false;
    }
}

uint EnMinuscule(uint c)
{
    return c < 0x80 ? (c >= 'A' && c <= 'Z' ? c | 0x20 : c) : QChar::toLower(c);
}

// The canonical decomposition of the characters below U+0180 (Latin-1 and
// Latin Extended-A), where French names take their accents: a base letter
// and one accent each, read from a table rather than by normalising the
// whole word. `autre`: a decomposition of another shape, left to the
// normalisation.
struct Decomposition {
    char16_t base = 0, marque = 0;
    bool autre = false;
};
constexpr uint FinTable = 0x180;

const std::array<Decomposition, FinTable>& Decompositions()
{
    static const std::array<Decomposition, FinTable> table = [] {
        std::array<Decomposition, FinTable> t{};
        for (uint c = 0x80; c < FinTable; ++c) {
            const QChar q = QChar(ushort(c));
            if (q.decompositionTag() != QChar::Canonical)
                continue;
            const QString d = q.decomposition();
            if (d.size() == 2 && d.at(0).unicode() < 0x80 && d.at(1).unicode() >= 0x300)
                t[c] = {d.at(0).unicode(), d.at(1).unicode(), false};
            else
                t[c].autre = true;
        }
        return t;
    }();
    return table;
}

// The letters of a word with their accents apart. A word whose characters
// all lie in the table decomposes character by character (two code units
// at most for one); any other is normalised whole, into `decompose`.
struct Decoupage {
    bool parTable = false;
    QString decompose;
    // The most code units the word gives.
    int taille = 0;
};

Decoupage Decouper(const QString& mot)
{
    Decoupage d;
    const auto& table = Decompositions();
    const QChar* debut = mot.constData();
    d.parTable = std::all_of(debut, debut + mot.size(), [&table](QChar c) {
        return c.unicode() < FinTable && !table[c.unicode()].autre;
    });
    if (d.parTable) {
        d.taille = 2 * mot.size();
        return d;
    }
    d.decompose = mot.normalized(QString::NormalizationForm_D);
    d.taille = d.decompose.size();
    return d;
}

// Each code point of the word, decomposed as Decouper says.
template <typename Visiter>
void Parcourir(const QString& mot, const Decoupage& d, Visiter visiter)
{
    if (d.parTable) {
        const auto& table = Decompositions();
        for (const QChar c : mot) {
            const Decomposition& e = table[c.unicode()];
            if (e.base == 0) {
                visiter(uint(c.unicode()));
            } else {
                visiter(uint(e.base));
                visiter(uint(e.marque));
            }
        }
        return;
    }
    const QChar* c = d.decompose.constData();
    const QChar* const fin = c + d.decompose.size();
    while (c != fin) {
        uint u = c->unicode();
        ++c;
        if (QChar::isHighSurrogate(u) && c != fin && c->isLowSurrogate()) {
            u = QChar::surrogateToUcs4(ushort(u), c->unicode());
            ++c;
        }
        visiter(u);
    }
}

// The base letters of a letter: one, or two for a ligature.
struct Bases {
    uint premiere, seconde;  // seconde 0: one letter
    bool majuscule, barre;
};

Bases BasesDe(uint c)
{
    Bases b{};
    const uint minuscule = EnMinuscule(c);
    b.majuscule = minuscule != c;
    if (!Particuliere(minuscule, b.premiere, b.seconde, b.barre))
        b.premiere = minuscule;
    return b;
}

} // namespace

QByteArray CleDictionnaire(const QString& mot)
{
    const Decoupage decoupage = Decouper(mot);
    // The four levels are written apart, each in room for the most a code
    // unit of the decomposed word can give (two letters of three bytes on
    // the first level, two bytes on each of the others), then joined into a
    // key of its own size: keys kept at their worst-case size took three
    // times the bytes they need (13 MB against 4 for a dictionary of 50,000
    // names), which the heap went on holding once the order was made.
    const int n = 2 * decoupage.taille;
    QVarLengthArray<Octet, 6 * 256> niveaux(6 * n);
    Octet* lettres = niveaux.data();
    Octet* accents = lettres + 3 * n;
    Octet* casse = accents + n;
    Octet* signes = casse + n;
    Octet* const debutLettres = lettres;
    Octet* const debutAccents = accents;
    Octet* const debutCasse = casse;
    Octet* const debutSignes = signes;

    const auto lettre = [&](uint base, bool majuscule, bool liee) {
        uint poids;
        if (base >= '0' && base <= '9')
            poids = 0x10 + (base - '0');
        else if (base >= 'a' && base <= 'z')
            poids = 0x100 + (base - 'a');
        else
            poids = 0x1000 + base;
        lettres[0] = Octet(poids >> 16);
        lettres[1] = Octet(poids >> 8);
        lettres[2] = Octet(poids);
        lettres += 3;
        *accents++ = SansAccent;
        *casse++ = majuscule ? (liee ? MajusculeLiee : Majuscule) : (liee ? MinusculeLiee : Minuscule);
        *signes++ = LettreParmiSignes;
    };
    Parcourir(mot, decoupage, [&](uint c) {
        switch (GenreDe(c)) {
        case Genre::Marque:
            *accents++ = PoidsAccent(c);
            return;
        case Genre::Signe:
            *signes++ = QChar::isSpace(c) ? Blanc
                : EstApostrophe(c)        ? Octet('\'' + 2)
                : c <= 0xFB               ? Octet(c + 2)
                                          : SigneAutre;
            return;
        case Genre::Lettre:
            break;
        }
        const Bases b = BasesDe(c);
        lettre(b.premiere, b.majuscule, b.seconde != 0);
        if (b.barre)
            *accents++ = Barre;
        if (b.seconde != 0)
            lettre(b.seconde, b.majuscule, true);
    });

    const long taille = (lettres - debutLettres) + 3 + (accents - debutAccents) + 1 + (casse - debutCasse) + 1
        + (signes - debutSignes) + 1 + 2 * mot.size();
    QByteArray cle(int(taille), Qt::Uninitialized);
    Octet* p = reinterpret_cast<Octet*>(cle.data());
    p = std::copy(debutLettres, lettres, p);
    // Each level ends with bytes lower than any of its own, so that a name
    // comes before the longer names it begins.
    *p++ = 0;
    *p++ = 0;
    *p++ = 0;
    // The accents are compared from the end of the word.
    p = std::reverse_copy(debutAccents, accents, p);
    *p++ = 0;
    p = std::copy(debutCasse, casse, p);
    *p++ = 0;
    p = std::copy(debutSignes, signes, p);
    *p++ = 0;
    // Words alike up to here (a letter with its accent as one character or
    // as two, an apostrophe written one way or another) still come in one
    // fixed order.
    for (const QChar c : mot) {
        *p++ = Octet(c.unicode() >> 8);
        *p++ = Octet(c.unicode());
    }
    return cle;
}

QVector<int> OrdreDictionnaire(const QStringList& mots)
{
    QVector<QByteArray> cles;
    cles.reserve(mots.size());
    for (const QString& mot : mots)
        cles.append(CleDictionnaire(mot));
    QVector<int> ordre(mots.size());
    for (int i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&cles](int a, int b) { return cles.at(a) < cles.at(b); });
    return ordre;
}

QString SansAccents(const QString& mot)
{
    QString resultat;
    resultat.reserve(mot.size() + 2);
    const auto ajouter = [&resultat](uint c) {
        if (QChar::requiresSurrogates(c)) {
            resultat.append(QChar(QChar::highSurrogate(c)));
            resultat.append(QChar(QChar::lowSurrogate(c)));
        } else {
            resultat.append(QChar(ushort(c)));
        }
    };
    Parcourir(mot, Decouper(mot), [&](uint c) {
        switch (GenreDe(c)) {
        case Genre::Marque:
            return;
        case Genre::Signe:
            ajouter(EstApostrophe(c) ? uint('\'') : c);
            return;
        case Genre::Lettre:
            break;
        }
        const Bases b = BasesDe(c);
        ajouter(b.premiere);
        if (b.seconde != 0)
            ajouter(b.seconde);
    });
    return resultat;
}

bool EstApostrophe(uint c)
{
    return c == 0x0027 || c == 0x2019 || c == 0x2018 || c == 0x02BC;
}

QString Apostrophes(const QString& mot)
{
    const auto autre = [](QChar c) { return c.unicode() != u'\'' && EstApostrophe(c.unicode()); };
    const QChar* const debut = mot.constData();
    const QChar* const fin = debut + mot.size();
    const QChar* const premiere = std::find_if(debut, fin, autre);
    // Most names hold none: the same string, not a copy.
    if (premiere == fin)
        return mot;
    QString resultat = mot;
    for (int i = int(premiere - debut); i < resultat.size(); ++i) {
        if (autre(resultat.at(i)))
            resultat[i] = QLatin1Char('\'');
    }
    return resultat;
}

} // namespace find
