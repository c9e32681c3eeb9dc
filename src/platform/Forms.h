#pragma once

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

// Applies fonts and the frame; call right after setupUi().
void prepare(QWidget* window, Frame frame);

// Where a caption is wider than its control in the font at hand (the family substituted for
// "MS Sans Serif" is often wider), shrinks that control's font until the caption fits. Call
// again after changing a caption.
void fitText(QWidget* control);

// Shrinks a control's font until the given sample text fits its width (for lists, whose lines
// come later).
void fitSample(QWidget* control, const QString& sample);

// Moves a window to the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// Font substitutes for "MS Sans Serif" where the family is missing; call once per process.
void installFontSubstitutes();

} // namespace Forms
