#pragma once
// Verbs in -re: models 82 to 125, "être" among them.
//
// NumeroVerbeRe and ConjugaisonModeleRe (declared in conjugaison.h) are what
// the dispatcher uses; the functions below are the model functions under
// their own names and what the rules need of the models.

#include "conjugation/conjugaison.h"

#include <QPair>
#include <QVector>

constexpr int PremierModeleRe = 82;
constexpr int DernierModeleRe = 125;

// The infinitive ending (slot 0) of a model of this family, or an empty
// string for any other number. A radical is the infinitive less this many
// characters.
QString InfinitifModeleRe(int modele);

// Every infinitive that the rules name, with its model, in the order in
// which the rules try them. Verbs in -croire are known by their ending alone
// and are not in this list.
QVector<QPair<QString, int>> InfinitifsNommesRe();

// Each assigns the 51 endings of its model to all slots of `formes`.
void ConjugaisonModele82(FormesVerbe& formes);   // être
void ConjugaisonModele83(FormesVerbe& formes);   // rendre
void ConjugaisonModele84(FormesVerbe& formes);   // rompre
void ConjugaisonModele85(FormesVerbe& formes);   // prendre
void ConjugaisonModele86(FormesVerbe& formes);   // battre
void ConjugaisonModele87(FormesVerbe& formes);   // mettre
void ConjugaisonModele88(FormesVerbe& formes);   // peindre
void ConjugaisonModele89(FormesVerbe& formes);   // vaincre
void ConjugaisonModele90(FormesVerbe& formes);   // traire
void ConjugaisonModele91(FormesVerbe& formes);   // faire
void ConjugaisonModele92(FormesVerbe& formes);   // plaire
void ConjugaisonModele93(FormesVerbe& formes);   // taire
void ConjugaisonModele94(FormesVerbe& formes);   // connaître
void ConjugaisonModele95(FormesVerbe& formes);   // naître
void ConjugaisonModele96(FormesVerbe& formes);   // paître
void ConjugaisonModele97(FormesVerbe& formes);   // accroître
void ConjugaisonModele98(FormesVerbe& formes);   // croître
void ConjugaisonModele99(FormesVerbe& formes);   // recroître
void ConjugaisonModele100(FormesVerbe& formes);  // croire
void ConjugaisonModele101(FormesVerbe& formes);  // boire
void ConjugaisonModele102(FormesVerbe& formes);  // clore
void ConjugaisonModele103(FormesVerbe& formes);  // éclore
void ConjugaisonModele104(FormesVerbe& formes);  // conclure
void ConjugaisonModele105(FormesVerbe& formes);  // inclure
void ConjugaisonModele106(FormesVerbe& formes);  // absoudre
void ConjugaisonModele107(FormesVerbe& formes);  // résoudre
void ConjugaisonModele108(FormesVerbe& formes);  // coudre
void ConjugaisonModele109(FormesVerbe& formes);  // moudre
void ConjugaisonModele110(FormesVerbe& formes);  // suivre
void ConjugaisonModele111(FormesVerbe& formes);  // vivre
void ConjugaisonModele112(FormesVerbe& formes);  // lire
void ConjugaisonModele113(FormesVerbe& formes);  // dire
void ConjugaisonModele114(FormesVerbe& formes);  // contredire
void ConjugaisonModele115(FormesVerbe& formes);  // maudire
void ConjugaisonModele116(FormesVerbe& formes);  // rire
void ConjugaisonModele117(FormesVerbe& formes);  // écrire
void ConjugaisonModele118(FormesVerbe& formes);  // circoncire
void ConjugaisonModele119(FormesVerbe& formes);  // suffire
void ConjugaisonModele120(FormesVerbe& formes);  // frire
void ConjugaisonModele121(FormesVerbe& formes);  // cuire
void ConjugaisonModele122(FormesVerbe& formes);  // luire
void ConjugaisonModele123(FormesVerbe& formes);  // nuire
void ConjugaisonModele124(FormesVerbe& formes);  // bruire
void ConjugaisonModele125(FormesVerbe& formes);  // sourdre
