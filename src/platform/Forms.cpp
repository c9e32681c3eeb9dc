/*
 * Builds the shared look of the program's windows. prepare() gives a window and its marked
 * children a font in the form family, then replaces the window's flags with a fixed set of
 * title-bar hints that depend on the chosen frame. centreOnScreen() places a window over the
 * middle of its screen's free area. installFontSubstitutes() registers the fallback families that
 * the form font turns into where the form family itself is not installed.
 */
#include "Forms.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFormFontSize = 8.25;
const char* const kFontProperty = "fontPointSize";

QFont formFont(double pointSize)
{
    QFont font(u"MS Sans Serif"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

namespace Forms {

void installFontSubstitutes()
{
    // When the form family is missing, Qt tries these families in the order listed and uses the
    // first one that is present.
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"Microsoft Sans Serif"_s,
                                                     u"Liberation Sans"_s, u"Arimo"_s,
                                                     u"Arial"_s, u"DejaVu Sans"_s});
}

void prepare(QWidget* window, Frame frame)
{
    // The window's own property sets its size, or 8.25 when it has none; a child without the
    // property keeps inheriting the window's font rather than being set to the default itself.
    const QVariant formSize = window->property(kFontProperty);
    window->setFont(formFont(formSize.isValid() ? formSize.toDouble() : kFormFontSize));
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QVariant size = child->property(kFontProperty);
        if (size.isValid()) {
            child->setFont(formFont(size.toDouble()));
        }
    }

    // CustomizeWindowHint means only the hints named here show on the title bar. setWindowFlags
    // replaces every flag, so a Dialog flag already set must be carried over below.
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint;
    if (window->windowFlags().testFlag(Qt::Dialog)) {
        flags |= Qt::Dialog;
    }
    if (frame == Frame::FixedSingle) {
        // The size is frozen at what the window has now, which is the size setupUi() gave it; this
        // is why prepare() must run after setupUi().
        window->setFixedSize(window->size());
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    } else {
        flags |= Qt::WindowMinMaxButtonsHint;
    }
    // Qt hides a window whose flags are set, so this must happen before the window is shown.
    window->setWindowFlags(flags);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect available = screen->availableGeometry();
    // The rectangle's centre is counted from its last pixel. For example, a free area 1920 by 1040
    // at the origin has its centre at (959,519), and a 400 by 300 window has its centre at
    // (199,149), so it moves to (760,370).
    window->move(available.center() - window->rect().center());
}

} // namespace Forms
