#pragma once
// Looking up a Strong number: the Hebrew numbers run from 1 to 8853, the
// Greek ones from 1 to 5799, and their definitions are the glossary
// entries "H<number>" and "G<number>" of the Strong lexicon, commentary 28.

#include "model/catalogues.h"

#include <QByteArray>
#include <QString>

namespace strong {

enum class Langue { Hebreu, Grec };

constexpr int CommentaireStrong = data::CommentaireStrong;
constexpr int MaximumHebreu = 8853;
constexpr int MaximumGrec = 5799;

// The number typed in a field, read as the C library's atoi reads it:
// leading blanks, a sign, the digits up to the first other character;
// none gives 0.
int LireNumero(const QString& texte);

// Why `numero` names no entry of the lexicon, empty when it names one.
QString MessageNumero(int numero, Langue langue);

// The lexicon's entry of `numero`: "H430", "G3056".
QByteArray Entree(int numero, Langue langue);

} // namespace strong
