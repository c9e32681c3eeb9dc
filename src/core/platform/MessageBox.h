#pragma once

#include "MessageTexts.h"

#include <QString>

// Every message box of the program goes through here: one title, one text, the buttons, the
// default button and the icon. The windowing layer installs the presenter that shows real
// boxes; tests install a hook that answers instead (see tests/common/MessageScript.h).
namespace MessageBox {

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { None, Exclamation };
enum class Answer { Ok, Yes, No, Cancel };

struct Request {
    QString title;
    QString text;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
    Icon icon = Icon::None;
};

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual Answer present(const Request& request) = 0;
};

// Shows the box and returns the operator's answer. The title of nearly every box.
inline const QString kTitle = MessageTexts::messageTitle();

Answer show(const Request& request);
// A box with an OK button only.
void inform(const QString& text, Icon icon = Icon::None);
// Yes and No, Yes the default; true for Yes.
bool askYesNo(const QString& text, Icon icon);

// The presenter in use; returns the one it replaces. Without one, every box answers with its
// default button.
Presenter* setPresenter(Presenter* presenter);

} // namespace MessageBox
