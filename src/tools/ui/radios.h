#pragma once
// Radio buttons answer the keys as a reader expects them to on every
// desktop. The toolkit's Tab enters a group on its first button (or on the
// one that last had the focus), and its arrows move the focus from button
// to button without choosing unless the focus started on the chosen one: a
// reader who framed an option with the arrows and pressed Enter got the
// option chosen before. Here Tab and Shift+Tab enter a group on its
// chosen button and leave it for the next control, and Up/Left and
// Down/Right choose the previous and the next button, turning round at the
// ends, so that the button with the focus is always the one chosen.

#include <QList>

class QRadioButton;

namespace outils {
namespace ui {

// `radios`: the buttons of one group, those that exclude each other (the
// toolkit's group: same parent widget), in the order in which they are
// shown. A choice by the arrows is a click of the button: its signals run,
// so the dialog's state follows it. The keys are those of the group as
// long as its buttons live; the group takes the keys again when its check
// changes, however it changes.
void GrouperRadios(const QList<QRadioButton*>& radios);

} // namespace ui
} // namespace outils
