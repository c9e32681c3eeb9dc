#pragma once

#include <QString>

class Station;

// The desk's side of the list of blocked patrons: what reading it at start-up found, and the
// question when a patron on it is scanned at checkout or registered.
namespace BlockedPatron {

// Where the barcode was scanned: the patron step of the checkout screens, or add-patron.
enum class Step { Checkout, Registration };

// Reads the list beside the log (or the station's copy of it, on a run that fell back to C:)
// and tells the operator, once, when the copy is read instead, when the list cannot be read,
// when lines of it had to be skipped, or when it holds no patron. No list: nothing is said.
void readAtStartup(Station& station);

// Reads the list again when its file has changed, then, when the barcode is on it, asks whether
// to go on anyway: Yes and No, No the default, so that a scan's Enter on the open box does not
// say Yes. True to go on (the barcode is not on the list, or Yes).
bool confirm(Station& station, const QString& barcode, Step step);

} // namespace BlockedPatron
