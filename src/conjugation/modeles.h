#pragma once
// The 122 conjugation models: 1 to 39 for the verbs in -er, 42 to 47 and
// 49 to 60 for -ir and -ïr, 61 to 81 for -oir, 82 to 125 for -re (40, 41
// and 48 name no model). Each is a row of 51 endings in the slot order of
// FormesVerbe, and one function per model writes its row into every slot,
// the empty endings too, so that nothing of an earlier call is left.

#include "conjugation/conjugaison.h"

#include <cstddef>

// A model's row as the data files write it, one line per group of slots:
// infinitive and present participle; the past participle (m. sg., f. sg.,
// m. pl., f. pl.); indicatif présent, imparfait, passé simple, futur,
// subjonctif présent, subjonctif imparfait and conditionnel présent, each
// 1s 2s 3s 1p 2p 3p; impératif 2s 1p 2p. An ending follows the radical
// directly, so it carries the part of the stem that changes ("iendrai"
// after the radical t of tenir). Accented letters are precomposed, one
// character each, so that a radical cut by character count meets its
// ending exactly.
struct LigneModele {
    int numero;
    const char* terminaisons[NombreFormesVerbe];
};

// A form that the verbs of a model lack: the searches leave its slot out.
constexpr const char* manque = "";

// A row written short would end in null endings, and a row without an
// infinitive ending could not give a radical; both are refused when the
// tables are compiled, as are numbers out of order.
template <std::size_t N>
constexpr bool LignesCompletes(const LigneModele (&lignes)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0 && lignes[i].numero <= lignes[i - 1].numero)
            return false;
        for (const char* terminaison : lignes[i].terminaisons)
            if (!terminaison)
                return false;
        if (lignes[i].terminaisons[0][0] == '\0')
            return false;
    }
    return true;
}

extern const LigneModele ModelesEr[39];
extern const LigneModele ModelesIr[39];   // -ir, -ïr and -oir
extern const LigneModele ModelesRe[44];

// Each family fills `formes` for one of its own models and returns true, or
// returns false (and touches nothing) for a number outside the family.
bool ConjugaisonModeleEr(int modele, FormesVerbe& formes);   // 1..39
bool ConjugaisonModeleIr(int modele, FormesVerbe& formes);   // 42..47, 49..81
bool ConjugaisonModeleRe(int modele, FormesVerbe& formes);   // 82..125

constexpr int PremierModeleRe = 82;
constexpr int DernierModeleRe = 125;

// Slot 0 of a model, its infinitive ending; empty for a number that names
// no model. A radical is the infinitive less this many characters.
QString InfinitifModele(int modele);
// The same, limited to the models of the verbs in -re.
QString InfinitifModeleRe(int modele);

// -er
void ConjugaisonModele1(FormesVerbe& formes);
void ConjugaisonModele2(FormesVerbe& formes);
void ConjugaisonModele3(FormesVerbe& formes);
void ConjugaisonModele4(FormesVerbe& formes);
void ConjugaisonModele5(FormesVerbe& formes);
void ConjugaisonModele6(FormesVerbe& formes);
void ConjugaisonModele7(FormesVerbe& formes);
void ConjugaisonModele8(FormesVerbe& formes);
void ConjugaisonModele9(FormesVerbe& formes);
void ConjugaisonModele10(FormesVerbe& formes);
void ConjugaisonModele11(FormesVerbe& formes);
void ConjugaisonModele12(FormesVerbe& formes);
void ConjugaisonModele13(FormesVerbe& formes);
void ConjugaisonModele14(FormesVerbe& formes);
void ConjugaisonModele15(FormesVerbe& formes);
void ConjugaisonModele16(FormesVerbe& formes);
void ConjugaisonModele17(FormesVerbe& formes);
void ConjugaisonModele18(FormesVerbe& formes);
void ConjugaisonModele19(FormesVerbe& formes);
void ConjugaisonModele20(FormesVerbe& formes);
void ConjugaisonModele21(FormesVerbe& formes);
void ConjugaisonModele22(FormesVerbe& formes);
void ConjugaisonModele23(FormesVerbe& formes);
void ConjugaisonModele24(FormesVerbe& formes);
void ConjugaisonModele25(FormesVerbe& formes);
void ConjugaisonModele26(FormesVerbe& formes);
void ConjugaisonModele27(FormesVerbe& formes);
void ConjugaisonModele28(FormesVerbe& formes);
void ConjugaisonModele29(FormesVerbe& formes);
void ConjugaisonModele30(FormesVerbe& formes);
void ConjugaisonModele31(FormesVerbe& formes);
void ConjugaisonModele32(FormesVerbe& formes);
void ConjugaisonModele33(FormesVerbe& formes);
void ConjugaisonModele34(FormesVerbe& formes);
void ConjugaisonModele35(FormesVerbe& formes);
void ConjugaisonModele36(FormesVerbe& formes);
void ConjugaisonModele37(FormesVerbe& formes);
void ConjugaisonModele38(FormesVerbe& formes);
void ConjugaisonModele39(FormesVerbe& formes);
// -ir and -ïr
void ConjugaisonModele42(FormesVerbe& formes);
void ConjugaisonModele43(FormesVerbe& formes);
void ConjugaisonModele44(FormesVerbe& formes);
void ConjugaisonModele45(FormesVerbe& formes);
void ConjugaisonModele46(FormesVerbe& formes);
void ConjugaisonModele47(FormesVerbe& formes);
void ConjugaisonModele49(FormesVerbe& formes);
void ConjugaisonModele50(FormesVerbe& formes);
void ConjugaisonModele51(FormesVerbe& formes);
void ConjugaisonModele52(FormesVerbe& formes);
void ConjugaisonModele53(FormesVerbe& formes);
void ConjugaisonModele54(FormesVerbe& formes);
void ConjugaisonModele55(FormesVerbe& formes);
void ConjugaisonModele56(FormesVerbe& formes);
void ConjugaisonModele57(FormesVerbe& formes);
void ConjugaisonModele58(FormesVerbe& formes);
void ConjugaisonModele59(FormesVerbe& formes);
void ConjugaisonModele60(FormesVerbe& formes);
// -oir
void ConjugaisonModele61(FormesVerbe& formes);
void ConjugaisonModele62(FormesVerbe& formes);
void ConjugaisonModele63(FormesVerbe& formes);
void ConjugaisonModele64(FormesVerbe& formes);
void ConjugaisonModele65(FormesVerbe& formes);
void ConjugaisonModele66(FormesVerbe& formes);
void ConjugaisonModele67(FormesVerbe& formes);
void ConjugaisonModele68(FormesVerbe& formes);
void ConjugaisonModele69(FormesVerbe& formes);
void ConjugaisonModele70(FormesVerbe& formes);
void ConjugaisonModele71(FormesVerbe& formes);
void ConjugaisonModele72(FormesVerbe& formes);
void ConjugaisonModele73(FormesVerbe& formes);
void ConjugaisonModele74(FormesVerbe& formes);
void ConjugaisonModele75(FormesVerbe& formes);
void ConjugaisonModele76(FormesVerbe& formes);
void ConjugaisonModele77(FormesVerbe& formes);
void ConjugaisonModele78(FormesVerbe& formes);
void ConjugaisonModele79(FormesVerbe& formes);
void ConjugaisonModele80(FormesVerbe& formes);
void ConjugaisonModele81(FormesVerbe& formes);
// -re
void ConjugaisonModele82(FormesVerbe& formes);
void ConjugaisonModele83(FormesVerbe& formes);
void ConjugaisonModele84(FormesVerbe& formes);
void ConjugaisonModele85(FormesVerbe& formes);
void ConjugaisonModele86(FormesVerbe& formes);
void ConjugaisonModele87(FormesVerbe& formes);
void ConjugaisonModele88(FormesVerbe& formes);
void ConjugaisonModele89(FormesVerbe& formes);
void ConjugaisonModele90(FormesVerbe& formes);
void ConjugaisonModele91(FormesVerbe& formes);
void ConjugaisonModele92(FormesVerbe& formes);
void ConjugaisonModele93(FormesVerbe& formes);
void ConjugaisonModele94(FormesVerbe& formes);
void ConjugaisonModele95(FormesVerbe& formes);
void ConjugaisonModele96(FormesVerbe& formes);
void ConjugaisonModele97(FormesVerbe& formes);
void ConjugaisonModele98(FormesVerbe& formes);
void ConjugaisonModele99(FormesVerbe& formes);
void ConjugaisonModele100(FormesVerbe& formes);
void ConjugaisonModele101(FormesVerbe& formes);
void ConjugaisonModele102(FormesVerbe& formes);
void ConjugaisonModele103(FormesVerbe& formes);
void ConjugaisonModele104(FormesVerbe& formes);
void ConjugaisonModele105(FormesVerbe& formes);
void ConjugaisonModele106(FormesVerbe& formes);
void ConjugaisonModele107(FormesVerbe& formes);
void ConjugaisonModele108(FormesVerbe& formes);
void ConjugaisonModele109(FormesVerbe& formes);
void ConjugaisonModele110(FormesVerbe& formes);
void ConjugaisonModele111(FormesVerbe& formes);
void ConjugaisonModele112(FormesVerbe& formes);
void ConjugaisonModele113(FormesVerbe& formes);
void ConjugaisonModele114(FormesVerbe& formes);
void ConjugaisonModele115(FormesVerbe& formes);
void ConjugaisonModele116(FormesVerbe& formes);
void ConjugaisonModele117(FormesVerbe& formes);
void ConjugaisonModele118(FormesVerbe& formes);
void ConjugaisonModele119(FormesVerbe& formes);
void ConjugaisonModele120(FormesVerbe& formes);
void ConjugaisonModele121(FormesVerbe& formes);
void ConjugaisonModele122(FormesVerbe& formes);
void ConjugaisonModele123(FormesVerbe& formes);
void ConjugaisonModele124(FormesVerbe& formes);
void ConjugaisonModele125(FormesVerbe& formes);
