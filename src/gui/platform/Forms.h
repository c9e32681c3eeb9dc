#pragma once

class QComboBox;
class QString;
class QWidget;

// The look every window shares: places and sizes come from the .ui files in pixels (twips / 15);
// fonts are "MS Sans Serif" with a sans-serif style hint, at the point size each control's
// "fontPointSize" property gives (8.25, the form default, where none is given); windows open
// in the middle of the screen.
namespace Forms {

enum class Frame {
    FixedSingle, // fixed size, no minimise or maximise box
    Sizable,     // ordinary resizable frame with minimise and maximise boxes
};

// Applies fonts and the frame, shows every label's text as plain text (labels show scanned and
// typed text, never rich text) and lets every drop-down list fit its entries; call right after
// setupUi().
void prepare(QWidget* window, Frame frame);

// Where a caption is wider than its control in the font at hand (the family substituted for
// "MS Sans Serif" is often wider), shrinks that control's font until the caption fits. Call
// again after changing a caption.
void fitText(QWidget* control);

// Shrinks a control's font until the given sample text fits its width (for lists, whose lines
// come later).
void fitSample(QWidget* control, const QString& sample);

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
