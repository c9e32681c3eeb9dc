#pragma once

#include <QStringList>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QWidget;

// The look every window shares: places and sizes come from the .ui files in pixels (twips / 15);
// fonts are "MS Sans Serif" with a sans-serif style hint, at the point size each control's
// "fontPointSize" property gives (8.25, the form default, where none is given); windows open
// in the middle of the screen.
//
// Captions are shown whole: where one is wider than its control in the font at hand (the family
// substituted for "MS Sans Serif" is often wider, and dates differ from locale to locale), the
// font shrinks, never below 8 points. Controls of one group keep one size, so that like
// controls side by side read alike: a group is the labels, the push buttons, the option buttons
// or the check boxes of one window that are declared at one size; when one of them must
// shrink, the whole group shrinks with it.
namespace Forms {

enum class Frame {
    FixedSingle, // fixed size, no minimise or maximise box
    Sizable,     // ordinary resizable frame with minimise and maximise boxes
};

// Applies fonts and the frame, shows every label's text as plain text (labels show scanned and
// typed text, never rich text) and lets every drop-down list fit its entries; call right after
// setupUi().
void prepare(QWidget* window, Frame frame);

// Fits the captions of the control's group to their controls (see above). Call again after
// changing a caption.
void fitText(QWidget* control);

// The caption a label or button shows ("&" marks removed), and the width it has for it.
QString caption(const QWidget* control);
double captionRoom(const QWidget* control);
// The width the style gives a push, radio or check button's caption, before any air.
int buttonContentsWidth(const QAbstractButton* button);

// Shrinks a list's font until each sample line fits its width beside a vertical scroll bar
// (for lists, whose lines come later), so that it never needs a horizontal one; where the
// smallest size is not small enough, the list grows on both sides.
void fitSample(QAbstractItemView* list, const QStringList& samples);

// The room a drop-down list gives the text of its entry.
int dropDownRoom(const QComboBox* box);
// Widens a drop-down list to the right until its widest entry fits (and, where the window ends
// first, shrinks its font); never narrows it.
void fitDropDown(QComboBox* box);

// Moves a window to the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// Gives every window and message box the program's icon; call once per process, after the
// application object exists.
void installProgramIcon();

// Font substitutes for "MS Sans Serif" where the family is missing; call once per process.
void installFontSubstitutes();

} // namespace Forms
