#pragma once

#include <QList>

class QRadioButton;

namespace OptionGroup {

// Makes the selected option the group's one tab stop, at its own place in the tab order: Tab
// and Shift+Tab into the group land on the selected option and pass over the others, which a
// click or the arrow keys still reach. Kept so as the selection changes, and restored whenever
// the focus leaves an option (the toolkit makes whichever option takes the focus the tab stop,
// selected or not).
void keepTabStopOnSelected(const QList<QRadioButton*>& options);

} // namespace OptionGroup
