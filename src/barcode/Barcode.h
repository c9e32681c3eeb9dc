#pragma once

#include <QString>

struct StationSettings;

// Patron cards and item labels carry 14-character barcodes: a type character (the PatronCode or
// ItemCode setting), 12 more characters, and a check digit over the first 13.

// The check digit of a body, "0" to "9": a Luhn (modulus 10) digit with the rightmost body
// digit doubled. Blanks in the body are ignored.
QString ComputeCheckDigit(const QString& body);

// True when the text is exactly 14 characters and its last is the check digit of the first 13.
bool HasValidCheckDigit(const QString& text);

// Whether a scanned text is acceptable where typeCharacter is expected. With checks on
// (UseCheckDigits is 1) it must begin with the type character and carry a valid check digit;
// with checks off any text is acceptable. Either way a text holding "^" or a control character
// is refused: it would split or break the record line sent to the central system.
bool IsValidBarcode(const QString& text, const QString& typeCharacter,
                    const StationSettings& settings);
