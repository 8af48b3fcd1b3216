#pragma once
// The conjugation models of the verbs in -ir, -ïr (42 to 47, 49 to 60) and
// -oir (61 to 81), one function each. Every function assigns all 51 slots,
// an empty ending where the verbs of the model lack the form, so nothing of
// an earlier call is left in `formes`. There is no model 48.

#include "conjugation/conjugaison.h"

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
