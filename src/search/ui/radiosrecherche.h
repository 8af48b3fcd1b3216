#pragma once
// The radio buttons of the search dialogs (the Bible's and a library
// book's): each radio has its label and the dialog's slot that stores its
// number when it is chosen. The five search options are one table for
// both dialogs, whose slots bear the same names.

#include "tools/ui/police.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace find::ui {

template <class Dialogue>
struct Radio {
    const char* texte;
    void (Dialogue::*slot)(bool);
};

// The search options 1 to 5.
template <class Dialogue>
constexpr Radio<Dialogue> RadiosOptions[5] = {
    {"L'un des mots", &Dialogue::selectionUnMot},
    {"Tous les mots", &Dialogue::selectionTousMots},
    {"Singulier et pluriel français", &Dialogue::selectionSingulierPluriel},
    {"Conjugaison française du verbe", &Dialogue::selectionConjugaison},
    {"Phrase exacte", &Dialogue::selectionPhrase},
};

// An untitled box of the table's radios, one under the other in
// `colonne`, the one numbered `choisi` (from 1) checked.
template <class Dialogue, int N>
QGroupBox* Groupe(const Radio<Dialogue> (&table)[N], QRadioButton* (&radios)[N], int choisi,
                  QVBoxLayout*& colonne)
{
    auto* groupe = new QGroupBox;
    colonne = new QVBoxLayout;
    for (int i = 0; i < N; ++i) {
        radios[i] = new QRadioButton(QString::fromUtf8(table[i].texte));
        radios[i]->setFont(PoliceCaracteres());
        radios[i]->setCursor(Qt::PointingHandCursor);
        // A number outside the table (hand-edited preferences) checks none.
        radios[i]->setChecked(i + 1 == choisi);
        colonne->addWidget(radios[i]);
    }
    groupe->setLayout(colonne);
    return groupe;
}

// Each radio's toggled signal to its slot.
template <class Dialogue, int N>
void Connecter(Dialogue* dialogue, const Radio<Dialogue> (&table)[N], QRadioButton* (&radios)[N])
{
    for (int i = 0; i < N; ++i)
        QObject::connect(radios[i], &QRadioButton::toggled, dialogue, table[i].slot);
}

// A slot's store: the radio's number when it is chosen, nothing when it is
// left.
inline void Choisir(bool choisi, int& selection, int numero)
{
    if (choisi)
        selection = numero;
}

} // namespace find::ui
