#pragma once
// The module combos of the comparison and commentary windows: several side
// by side in one tool bar, each long enough for the start of a module's
// name, so that the notes box, the slider and the buttons after them stay
// in sight; the list that drops down shows the names whole.

#include <QComboBox>

namespace comparaison {

constexpr int CaracteresCombo = 9;

inline void ResserrerCombo(QComboBox* combo)
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(CaracteresCombo);
}

} // namespace comparaison
