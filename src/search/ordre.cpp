#include "search/ordre.h"

#include <QVector>

#include <algorithm>
#include <string>

namespace find {

namespace {

// Weights of the second level, one byte each: a letter without accent
// weighs the least, then each accent in the order French dictionaries give
// the accented letters (e, é, è, ê, ë).
constexpr char SansAccent = 1;

char PoidsAccent(uint marque)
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
    default: return char(16 + (marque & 0x3F));
    }
}

// The stroke of ø, đ, ł, ħ, which no decomposition separates.
constexpr char Barre = 15;

// Third level: case, and whether the letter comes from a ligature.
constexpr char Minuscule = 1, MinusculeLiee = 2, Majuscule = 3, MajusculeLiee = 4;

struct Cle {
    std::string lettres, accents, casse;

    void Lettre(uint base, bool majuscule, bool liee)
    {
        uint poids;
        // A blank ends a word, as the end of the text does: "prière du
        // soir" before "prières". The words of an index hold none.
        if (QChar::isSpace(base))
            poids = 0x01;
        else if (base >= '0' && base <= '9')
            poids = 0x10 + (base - '0');
        else if (base >= 'a' && base <= 'z')
            poids = 0x100 + (base - 'a');
        else
            poids = 0x1000 + base;
        lettres += char(poids >> 16);
        lettres += char(poids >> 8);
        lettres += char(poids);
        accents += SansAccent;
        casse += majuscule ? (liee ? MajusculeLiee : Majuscule) : (liee ? MinusculeLiee : Minuscule);
    }
};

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

bool EstMarque(uint c)
{
    const QChar::Category categorie = QChar::category(c);
    return categorie == QChar::Mark_NonSpacing || categorie == QChar::Mark_SpacingCombining
        || categorie == QChar::Mark_Enclosing;
}

} // namespace

QByteArray CleDictionnaire(const QString& mot)
{
    Cle cle;
    const auto ajouter = [&cle](uint c) {
        if (EstMarque(c)) {
            cle.accents += PoidsAccent(c);
            return;
        }
        const uint minuscule = QChar::toLower(c);
        const bool majuscule = minuscule != c;
        uint premiere, seconde;
        bool barre;
        if (!Particuliere(minuscule, premiere, seconde, barre)) {
            cle.Lettre(minuscule, majuscule, false);
            return;
        }
        cle.Lettre(premiere, majuscule, seconde != 0);
        if (barre)
            cle.accents += Barre;
        if (seconde != 0)
            cle.Lettre(seconde, majuscule, true);
    };
    // Most words are ASCII, which decomposes to itself.
    const bool ascii = std::all_of(mot.cbegin(), mot.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        for (const QChar c : mot)
            ajouter(c.unicode());
    } else {
        for (const uint c : mot.normalized(QString::NormalizationForm_D).toUcs4())
            ajouter(c);
    }
    // The accents are compared from the end of the word.
    std::reverse(cle.accents.begin(), cle.accents.end());
    std::string resultat = cle.lettres;
    resultat.append(3, '\0');
    resultat += cle.accents;
    resultat += '\0';
    resultat += cle.casse;
    resultat += '\0';
    // Words alike up to here (a letter with its accent as one character or
    // as two) still come in one fixed order.
    for (const QChar c : mot) {
        resultat += char(c.unicode() >> 8);
        resultat += char(c.unicode());
    }
    return QByteArray(resultat.data(), int(resultat.size()));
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

} // namespace find
