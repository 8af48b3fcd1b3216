// Placeholder until the -ir, -ïr and -oir verbs are built: no verb of these
// families is recognised yet.
#include "conjugation/conjugaison.h"

int NumeroVerbeIr(QString, QString&) { return 0; }
int NumeroVerbeItr(QString, QString&) { return 0; }
int NumeroVerbeOir(QString, QString&) { return 0; }
bool ConjugaisonModeleIr(int, FormesVerbe&) { return false; }
