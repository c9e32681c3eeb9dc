/*
 * Keeps controls' accessible texts up to date, gives dates in the locale's long form for reading
 * aloud, and tells assistive technology about a newly added list line.
 */
#include "Accessible.h"

#include <QAccessible>
#include <QListWidget>
#include <QLocale>

namespace Accessible {

void describe(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() != description) {
        control->setAccessibleDescription(description);
    }
}

QString spokenDate(QDate date)
{
    return QLocale().toString(date, QLocale::LongFormat);
}

void announceAddedLine(QListWidget* list, int row)
{
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list);
    // Nothing is announced when no assistive tool is active or the row lies outside the list's
    // accessible children.
    if (!listInterface || row < 0 || row >= listInterface->childCount()) {
        return;
    }
    if (QAccessibleInterface* line = listInterface->child(row)) {
        QAccessibleEvent added(line, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&added);
    }
}

} // namespace Accessible
