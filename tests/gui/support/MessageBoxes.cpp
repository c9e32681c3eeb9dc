/*
 * Formats message boxes as one-line strings that window tests compare, and drives real Qt boxes.
 * box() joins title, text, buttons and icon with " | "; the other builders fill in the program's
 * fixed parts, and boxesAsked renders a script's requests the same way. RealMessageBox swaps in a
 * Qt presenter for its lifetime, polls for the first visible modal box, records it, then hands it
 * to the test's answer.
 */
#include "MessageBoxes.h"

#include "common/MessageScript.h"

#include <QApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace WindowTesting {

QString box(const QString& title, const QString& text, const QString& buttons, const QString& icon)
{
    return title + u" | "_s + text + u" | "_s + buttons + u" | "_s + icon;
}

QString okBox(const QString& text)
{
    return box(u"Brenlowick"_s, text, u"Ok"_s, u"no icon"_s);
}

QString yesNoBox(const QString& text, const QString& icon)
{
    return box(u"Brenlowick"_s, text, u"Yes/No, Yes default"_s, icon);
}

QString inUseBox()
{
    // The title's closing parenthesis is the program's own.
    return box(u"Brenlowick)"_s,
               u"Transaction could not be completed: Logfile is in use by someone else.\n\n"
               u"Please wait a few seconds then retry the transaction."_s,
               u"Ok"_s, u"exclamation"_s);
}

QStringList boxesAsked(const MessageScript& script)
{
    QStringList result;
    for (const MessageBox::Request& r : script.asked) {
        QString buttons = u"Ok"_s;
        // Each Yes/No box carries its default answer, so a wrong default shows as a mismatch; any
        // icon other than None is written as exclamation.
        if (r.buttons == MessageBox::Buttons::YesNo) {
            buttons = r.defaultAnswer == MessageBox::Answer::Yes ? u"Yes/No, Yes default"_s
                                                                 : u"Yes/No, No default"_s;
        } else if (r.buttons == MessageBox::Buttons::YesNoCancel) {
            buttons = u"Yes/No/Cancel"_s;
        }
        result.append(box(r.title, r.text, buttons,
                          r.icon == MessageBox::Icon::None ? u"no icon"_s : u"exclamation"_s));
    }
    return result;
}

// setPresenter returns the presenter it replaces, kept so the destructor can restore it.
RealMessageBox::RealMessageBox(std::function<void(QMessageBox*)> answer)
    : m_previous(MessageBox::setPresenter(&m_boxes))
{
    m_poll.setInterval(10);
    QObject::connect(&m_poll, &QTimer::timeout, [this, answer = std::move(answer)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick may come before the box shows, or while some other modal widget is active; the
        // poll simply waits for the next tick.
        if (!box || !box->isVisible()) {
            return;
        }
        // Stopping first means only the first box is recorded and answered, even though answer
        // runs inside that box's modal loop.
        m_poll.stop();
        m_seen = {true,
                  box->windowTitle(),
                  box->text(),
                  box->icon(),
                  box->standardButtons(),
                  box->defaultButton() ? box->standardButton(box->defaultButton())
                                       : QMessageBox::NoButton};
        answer(box);
    });
    m_deadline.setSingleShot(true);
    QObject::connect(&m_deadline, &QTimer::timeout, [this] {
        m_poll.stop();
        // Closes whatever modal widget is active, not only a message box.
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    m_poll.start();
    m_deadline.start(20000);
}

RealMessageBox::~RealMessageBox()
{
    MessageBox::setPresenter(m_previous);
}

} // namespace WindowTesting
