#pragma once

#include <QDate>
#include <QString>

class QListWidget;
class QWidget;

// What the program tells assistive technology (a screen reader) beyond what Qt tells of its
// own: descriptions that change with the day, and lines added to a list.
namespace Accessible {

// Gives the control this description, telling a screen reader only when it changed (the
// windows' day watches set their descriptions again every half minute).
void describe(QWidget* control, const QString& description);

// A date as a screen reader says it: the locale's long form ("Saturday, December 19, 2026").
QString spokenDate(QDate date);

// Tells a screen reader that the list has a new line at this row: the list's children change
// (AT-SPI "children-changed:add"), which Qt does not tell of its own for a list's rows.
void announceAddedLine(QListWidget* list, int row);

} // namespace Accessible
