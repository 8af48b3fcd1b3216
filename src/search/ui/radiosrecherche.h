#pragma once
// The radio buttons of the search dialogs (the Bible's and a library
// book's): a box of radios from a table of labels, each radio storing its
// number in the table (from 1) when it is chosen. The five search options
// are one table for both dialogs.

#include "tools/ui/police.h"
#include "tools/ui/radios.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <iterator>

namespace find::ui {

// The search options 1 to 5.
constexpr const char* LibellesOptions[5] = {
    "L'un des mots",
    "Tous les mots",
    "Singulier et pluriel français",
    "Conjugaison française du verbe",
    "Phrase exacte",
};

// An untitled box of the table's radios, one under the other in
// `colonne`, the one numbered `choisi` (from 1) checked; one group for the
// keys (outils::ui::GrouperRadios).
template <int N>
QGroupBox* Groupe(const char* const (&libelles)[N], QRadioButton* (&radios)[N], int choisi, QVBoxLayout*& colonne)
{
    auto* groupe = new QGroupBox;
    colonne = new QVBoxLayout;
    for (int i = 0; i < N; ++i) {
        radios[i] = new QRadioButton(QString::fromUtf8(libelles[i]));
        radios[i]->setFont(PoliceCaracteres());
        radios[i]->setCursor(Qt::PointingHandCursor);
        // A number outside the table (hand-edited preferences) checks none.
        radios[i]->setChecked(i + 1 == choisi);
        colonne->addWidget(radios[i]);
    }
    groupe->setLayout(colonne);
    // Tab enters the box on the chosen radio, the arrows choose.
    outils::ui::GrouperRadios(QList<QRadioButton*>(std::begin(radios), std::end(radios)));
    return groupe;
}

// Each radio, when it is chosen, stores its number in `selection`, for as
// long as `dialogue` lives; nothing when it is left.
template <int N>
void Connecter(QObject* dialogue, QRadioButton* const (&radios)[N], int& selection)
{
    for (int i = 0; i < N; ++i) {
        QObject::connect(radios[i], &QRadioButton::toggled, dialogue, [&selection, i](bool choisi) {
            if (choisi)
                selection = i + 1;
        });
    }
}

} // namespace find::ui
