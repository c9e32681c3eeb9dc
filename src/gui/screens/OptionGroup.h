#pragma once

#include <QList>

#include <functional>

class QRadioButton;

namespace OptionGroup {

// Makes the selected option the group's one tab stop, at its own place in the tab order: Tab
// and Shift+Tab into the group land on the selected option and pass over the others, which a
// click or the arrow keys still reach. Kept so as the selection changes, and restored whenever
// the focus leaves an option (the toolkit makes whichever option takes the focus the tab stop,
// selected or not).
void keepTabStopOnSelected(const QList<QRadioButton*>& options);

// Runs afterChoice once an arrow key on an option has changed the selection, after the toolkit
// has handled the key in full. The toolkit selects the next option first (its toggled and
// clicked signals run then) and only afterwards moves the focus onto it, which would undo any
// focus move made while the selection changed; afterChoice is where a screen puts the focus
// that a click on the option sends it to.
void afterArrowChoice(const QList<QRadioButton*>& options, std::function<void()> afterChoice);

} // namespace OptionGroup
