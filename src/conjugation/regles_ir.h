#pragma once
// Classification rules of the verbs in -ir, -ïr and -oir.
//
// A rule names a model for the infinitives of its list. Its guard on the
// length and its letter test (the letters just before the family ending,
// "ir", "ïr" or "oir") only decide which lists a word is compared with; the
// word itself must be one of the list's verbs, compared exactly and
// case-sensitively. Rules are tried in table order and the first one that
// applies cuts the radical.

#include <QString>
#include <QStringList>
#include <vector>

// Internal to the -ir, -ïr and -oir family; the public entry points are in
// conjugation/conjugaison.h and conjugation/modeles_ir.h.
namespace ir {

enum Garde { AuMoins, Exactement };
enum Coupe { SaufDerniers, Premiers };

struct RegleVerbe {
    int modele;
    Garde garde;
    int longueur;        // in UTF-16 code units
    QString lettres;     // letters just before the family ending; empty: none
    QStringList verbes;
    Coupe coupe;         // radical: the word less its last k, or its first k
    int k;
};

// The rule tables, in the order in which they are tried.
const std::vector<RegleVerbe>& ReglesVerbesIr();   // the word ends in "ir"
const std::vector<RegleVerbe>& ReglesVerbesItr();  // the word ends in "ïr"
const std::vector<RegleVerbe>& ReglesVerbesOir();  // the word ends in "oir"

// Tries `regles` in order on `verbe`, whose family ending is
// `longueurTerminaison` characters long. Returns the model of the first rule
// that applies, with `radical` set; 0 with `radical` untouched otherwise.
int AppliquerReglesVerbe(const std::vector<RegleVerbe>& regles, int longueurTerminaison,
                         const QString& verbe, QString& radical);

// The word less its last k characters (empty when it is shorter).
QString Retrancher(const QString& verbe, int k);

} // namespace ir
