#pragma once
// The rules that give an infinitive its conjugation model, one table per
// family of infinitives ("er", "ir", "ïr", "oir", "re": the family ending).
//
// A rule holds for a word when the word's length passes its guard, when the
// letters just before the family ending are those of its letter test, and
// when the whole word is one of its verbs, compared exactly and
// case-sensitively; a rule without verbs holds for every word that passes
// the guard and the letters. The rules of a table are tried in order and
// the first that holds names the model. The radical is then the word less
// the model's infinitive ending (slot 0 of its row), so that the radical
// followed by that ending gives the word back.

#include <QString>
#include <QStringList>

#include <vector>

namespace conjugaison {

enum Garde { AuMoins, Exactement };

struct RegleVerbe {
    int modele;
    Garde garde;
    int longueur;        // in UTF-16 code units
    QString lettres;     // letters just before the family ending; empty: none
    QStringList verbes;  // empty: every word
};

const std::vector<RegleVerbe>& ReglesVerbesEr();
const std::vector<RegleVerbe>& ReglesVerbesIr();
const std::vector<RegleVerbe>& ReglesVerbesItr();
const std::vector<RegleVerbe>& ReglesVerbesOir();
const std::vector<RegleVerbe>& ReglesVerbesRe();

// The model of the first rule of `regles` that holds for `verbe`, whose
// family ending is `longueurTerminaison` characters long; 0 when none does.
int ModeleSelonRegles(const std::vector<RegleVerbe>& regles, int longueurTerminaison, const QString& verbe);

// The word less the infinitive ending of `modele` (empty when the word is
// shorter).
QString RadicalSelonModele(const QString& verbe, int modele);

// For the families whose every word has a model: that of the first rule
// that holds, else `parDefaut`, with `radical` cut for it.
int ModeleEtRadical(const std::vector<RegleVerbe>& regles, int longueurTerminaison, const QString& verbe,
                    int parDefaut, QString& radical);

} // namespace conjugaison
