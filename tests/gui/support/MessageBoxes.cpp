#include "MessageBoxes.h"

#include "common/MessageScript.h"

using namespace Qt::StringLiterals;

namespace WindowTesting {

QString box(const QString& title, const QString& text, const QString& buttons,
            const QString& icon)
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

} // namespace WindowTesting
