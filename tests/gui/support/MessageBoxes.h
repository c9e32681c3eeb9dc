#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "gui/platform/QtMessageBoxes.h"

class MessageScript;

// Message boxes as window tests compare them: each box one line of its title, text, buttons
// (with the default answer of a Yes/No box) and icon.
namespace WindowTesting {

// A message box as one line: title, text, buttons, icon.
QString box(const QString& title, const QString& text, const QString& buttons, const QString& icon);
// An information box: the program's title, an Ok button, no icon.
QString okBox(const QString& text);
// A Yes/No question with Yes as its default, under the program's title; icon is "no icon" or
// "exclamation".
QString yesNoBox(const QString& text, const QString& icon);
// The box every transaction screen shows when another station holds the log past the retries.
QString inUseBox();

// The boxes a script was asked, each as one line in the form box() gives.
QStringList boxesAsked(const MessageScript& script);

// While it lives, the program shows real message boxes. The first box that opens is noted as
// it shows itself and handed to answer, from inside its own modal loop; a box nobody answers
// is closed after a deadline, so that a broken test fails instead of hanging.
class RealMessageBox {
public:
    struct Seen {
        bool answered = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    explicit RealMessageBox(std::function<void(QMessageBox*)> answer);
    ~RealMessageBox();
    RealMessageBox(const RealMessageBox&) = delete;
    RealMessageBox& operator=(const RealMessageBox&) = delete;

    const Seen& seen() const { return m_seen; }

private:
    QtMessageBoxes m_boxes;
    MessageBox::Presenter* m_previous = nullptr;
    Seen m_seen;
    QTimer m_poll;
    QTimer m_deadline;
};

} // namespace WindowTesting
