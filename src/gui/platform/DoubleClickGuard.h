#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

// Windows and message boxes open in the middle of the screen, over the button that opened them
// (or the window beneath comes back when a screen or a box goes): the second press of a
// double-click lands on a control of a window the operator has not yet seen, and acts on it (a
// due-date option chosen and remembered, the main menu's Exit, a Yes the operator never read).
// So a mouse press that reaches any window within the system's double-click interval after
// one of the program's windows or message boxes was shown or hidden is ignored, with its
// release. Keys are never ignored: a scan or Enter right after a window opens always counts.
// One guard, installed on the application, serves every window and message box.
class DoubleClickGuard final : public QObject {
public:
    // msecsNow: a steady count of milliseconds; tests give one of their own. Installs the
    // guard on the application, which must exist.
    explicit DoubleClickGuard(std::function<qint64()> msecsNow = {});
    ~DoubleClickGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 now() const;

    std::function<qint64()> m_msecsNow;
    QElapsedTimer m_elapsed;
    // When a window was last shown or hidden; none yet.
    qint64 m_lastWindowChange = -1;
    // The buttons whose press was ignored: their release is ignored too.
    Qt::MouseButtons m_ignoredButtons;
};
