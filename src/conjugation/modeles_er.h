/*
 * Declares the -er conjugation models as free functions numbered 1 to 39. Each takes the caller's
 * FormesVerbe by non-const reference, so the result is written into that object and nothing is
 * returned.
 */
#pragma once
// The 39 models of the verbs in -er, one function per model number. Each
// writes its model's 51 endings into every slot, replacing what was there.

#include "conjugation/conjugaison.h"

// The number in each function name is the model number, so a caller that has chosen a model by
// number calls the function with the matching suffix.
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
// Numbering here stops at 39. The -ir and -oir models that follow are kept as data rows in
// ModelesIr, starting at 42, rather than as one function each.
void ConjugaisonModele39(FormesVerbe& formes);
