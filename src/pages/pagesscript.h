#pragma once
// The parts of two shipped pages of the "Script" menu that the build
// generates from the program's own data, so that the pages say what the
// program does: the conjugation page conjugates with the conjugator's own
// models and rules, and the statistics come from the book model and the
// versions installed with the program.

#include <QByteArray>

namespace data {

// JavaScript data of the conjugator: `modeles` (model number to its 51
// endings) and `familles` (the infinitive families in the order the
// conjugator tries them, each with its rules and default model).
QByteArray DonneesConjugaison();

// HTML of the statistics: the book model (books, chapters and verses by
// Testament and by book) and every installed version (books, chapters,
// verses, words, letters, distinct words and the most frequent ones).
QByteArray TablesStatistiques();

// The template with its line holding `marque` replaced by `contenu`; null
// when the template has no such line.
QByteArray RemplirGabarit(const QByteArray& gabarit, const QByteArray& marque, const QByteArray& contenu);

} // namespace data
