#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// Reaching a window's controls from outside it, by the object names its .ui file gives them:
// for the window tests, the screenshot renderer and the benchmark, which drive the windows as
// the operator would.
namespace WindowControls {

// The window's control of that name; a missing one stops the program at once, rather than
// driving a window that is not in the state the caller believes.
template <typename T>
T* control(const QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found) {
        qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(name));
    }
    return found;
}

} // namespace WindowControls
