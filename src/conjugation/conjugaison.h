#pragma once
// French verb conjugator: from an infinitive, its conjugation model and
// radical, and the 51 endings of a model. A full form is the radical
// followed by one ending; an empty ending marks a form the verb lacks.
//
// Slot layout of FormesVerbe: 0 infinitive, 1 present participle, 2-5 past
// participle (ms, fs, mp, fp), then seven tenses of six persons (indicatif
// présent, imparfait, passé simple, futur, subjonctif présent, subjonctif
// imparfait, conditionnel présent) in slots 6 + 6t + p, and 48-50 the
// imperative (2s, 1p, 2p).

#include <QString>
#include <array>

constexpr int NombreFormesVerbe = 51;
using FormesVerbe = std::array<QString, NombreFormesVerbe>;

// Dispatch by the last letters of the word; 0 when no family recognises it.
int NumeroVerbe(QString verbe, QString& radical);

// Family rules, called by NumeroVerbe.
int NumeroVerbeEr(QString verbe, QString& radical);   // 1..39
int NumeroVerbeIr(QString verbe, QString& radical);   // 42..47, 49..58
int NumeroVerbeItr(QString verbe, QString& radical);  // 59, 60
int NumeroVerbeOir(QString verbe, QString& radical);  // 61..81 or 0 (radical untouched)
int NumeroVerbeRe(QString verbe, QString& radical);   // 82..125 or 0 (radical emptied)

// Fills all 51 slots with the endings of a model; leaves `formes` untouched
// for a number that names no model (<= 0, 40, 41, 48, > 125).
void ConjuguaisonsVerbe(int modele, FormesVerbe& formes);
