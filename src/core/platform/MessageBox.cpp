/*
 * Routes every box through one process-wide presenter pointer; with none set, show returns the
 * request's default answer, so askYesNo yields true without asking.
 */
#include "MessageBox.h"

namespace MessageBox {

namespace {
Presenter* g_presenter = nullptr;
}

Answer show(const Request& request)
{
    return g_presenter ? g_presenter->present(request) : request.defaultAnswer;
}

void inform(const QString& text, Icon icon)
{
    show({kTitle, text, Buttons::Ok, Answer::Ok, icon});
}

bool askYesNo(const QString& text, Icon icon)
{
    return show({kTitle, text, Buttons::YesNo, Answer::Yes, icon}) == Answer::Yes;
}

Presenter* setPresenter(Presenter* presenter)
{
    // Returning the previous presenter lets a caller put it back afterwards.
    Presenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

} // namespace MessageBox
