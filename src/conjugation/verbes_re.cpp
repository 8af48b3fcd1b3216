// Placeholder until the -re verbs are built: no verb of this family is
// recognised yet.
#include "conjugation/conjugaison.h"

int NumeroVerbeRe(QString, QString& radical) { radical.clear(); return 0; }
bool ConjugaisonModeleRe(int, FormesVerbe&) { return false; }
