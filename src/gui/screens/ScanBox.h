#pragma once

class QLineEdit;

// A scan box (PatronEnter, CopyEnter) may hold text left over: a barcode whose write failed,
// kept for a retry, or keys typed before the operator left the screen. A scanner types into
// the box as a keyboard does, so the next scan would be glued to that text. The left-over text
// is therefore kept but selected whenever the box takes the focus, is enabled, or its screen
// is shown: the next scan replaces it, and Enter alone retries it.
namespace ScanBox {

// Keeps the box's left-over text selected from now on.
void selectLeftOver(QLineEdit* box);

// Selects the box's text now (when its screen is shown, or after a failed write).
void selectAll(QLineEdit* box);

} // namespace ScanBox
