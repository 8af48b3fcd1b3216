// Lookup and filling of the conjugation models; the rows themselves are in
// modeles_er.cpp, modeles_ir.cpp and modeles_re.cpp.
#include "conjugation/modeles.h"

namespace {

// Linear search over one table for the row whose number equals `modele`; it returns the first
// match, or null for an absent number, and does not depend on the rows' order.
template <std::size_t N>
const LigneModele* Chercher(const LigneModele (&lignes)[N], int modele)
{
    for (const LigneModele& ligne : lignes)
        if (ligne.numero == modele)
            return &ligne;
    return nullptr;
}

// Searches -er, then -ir, then -re. For 61, the -er table has no row, so the row comes from
// ModelesIr. For 40, every table returns null.
const LigneModele* ChercherPartout(int modele)
{
    if (const LigneModele* ligne = Chercher(ModelesEr, modele))
        return ligne;
    if (const LigneModele* ligne = Chercher(ModelesIr, modele))
        return ligne;
    return Chercher(ModelesRe, modele);
}

// Every slot is assigned, the empty ones too.
bool Remplir(const LigneModele* ligne, FormesVerbe& formes)
{
    // No model means no change: `formes` keeps whatever it held, and the caller gets false.
    if (!ligne)
        return false;
    // Each call converts all 51 UTF-8 endings into new QStrings, so empty endings also overwrite
    // older contents.
    for (int i = 0; i < NombreFormesVerbe; ++i)
        formes[i] = QString::fromUtf8(ligne->terminaisons[i]);
    return true;
}

// An empty string for no model: RadicalSelonModele then chops nothing and the radical is the whole
// word. For model 1, "er" has 2 characters, so "aimer" gives the radical "aim".
QString Infinitif(const LigneModele* ligne)
{
    return ligne ? QString::fromUtf8(ligne->terminaisons[0]) : QString();
}

} // namespace

// The family variants search only their own table, so ConjugaisonModeleEr(61, ...) returns false
// even though model 61 exists in ModelesIr.
bool ConjugaisonModeleEr(int modele, FormesVerbe& formes)
{
    return Remplir(Chercher(ModelesEr, modele), formes);
}

bool ConjugaisonModeleIr(int modele, FormesVerbe& formes)
{
    return Remplir(Chercher(ModelesIr, modele), formes);
}

bool ConjugaisonModeleRe(int modele, FormesVerbe& formes)
{
    return Remplir(Chercher(ModelesRe, modele), formes);
}

// The result of Remplir is dropped; callers that must know whether a model was found use the
// family functions.
void ConjuguaisonsVerbe(int modele, FormesVerbe& formes)
{
    // A number that names no model (40, 41, 48, 0, below or above the
    // tables) leaves `formes` as it was.
    Remplir(ChercherPartout(modele), formes);
}

QString InfinitifModele(int modele)
{
    return Infinitif(ChercherPartout(modele));
}

// Returns empty for any number outside ModelesRe, including valid -er and -ir models.
QString InfinitifModeleRe(int modele)
{
    return Infinitif(Chercher(ModelesRe, modele));
}

// Each generated ConjugaisonModeleN forwards to ConjuguaisonsVerbe with its own number, so it
// searches every table.
#define MODELE(n) \
    void ConjugaisonModele##n(FormesVerbe& formes) { ConjuguaisonsVerbe(n, formes); }
// The list skips 40, 41 and 48, the numbers with no row; a function for them would fill nothing.
MODELE(1)   MODELE(2)   MODELE(3)   MODELE(4)   MODELE(5)   MODELE(6)   MODELE(7)   MODELE(8)
MODELE(9)   MODELE(10)  MODELE(11)  MODELE(12)  MODELE(13)  MODELE(14)  MODELE(15)  MODELE(16)
MODELE(17)  MODELE(18)  MODELE(19)  MODELE(20)  MODELE(21)  MODELE(22)  MODELE(23)  MODELE(24)
MODELE(25)  MODELE(26)  MODELE(27)  MODELE(28)  MODELE(29)  MODELE(30)  MODELE(31)  MODELE(32)
MODELE(33)  MODELE(34)  MODELE(35)  MODELE(36)  MODELE(37)  MODELE(38)  MODELE(39)
MODELE(42)  MODELE(43)  MODELE(44)  MODELE(45)  MODELE(46)  MODELE(47)  MODELE(49)  MODELE(50)
MODELE(51)  MODELE(52)  MODELE(53)  MODELE(54)  MODELE(55)  MODELE(56)  MODELE(57)  MODELE(58)
MODELE(59)  MODELE(60)  MODELE(61)  MODELE(62)  MODELE(63)  MODELE(64)  MODELE(65)  MODELE(66)
MODELE(67)  MODELE(68)  MODELE(69)  MODELE(70)  MODELE(71)  MODELE(72)  MODELE(73)  MODELE(74)
MODELE(75)  MODELE(76)  MODELE(77)  MODELE(78)  MODELE(79)  MODELE(80)  MODELE(81)  MODELE(82)
MODELE(83)  MODELE(84)  MODELE(85)  MODELE(86)  MODELE(87)  MODELE(88)  MODELE(89)  MODELE(90)
MODELE(91)  MODELE(92)  MODELE(93)  MODELE(94)  MODELE(95)  MODELE(96)  MODELE(97)  MODELE(98)
MODELE(99)  MODELE(100) MODELE(101) MODELE(102) MODELE(103) MODELE(104) MODELE(105) MODELE(106)
MODELE(107) MODELE(108) MODELE(109) MODELE(110) MODELE(111) MODELE(112) MODELE(113) MODELE(114)
MODELE(115) MODELE(116) MODELE(117) MODELE(118) MODELE(119) MODELE(120) MODELE(121) MODELE(122)
MODELE(123) MODELE(124) MODELE(125)
#undef MODELE
