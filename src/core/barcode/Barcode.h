#pragma once

#include <QString>

class StationSettings;

// Patron cards and item labels carry 14-character barcodes: a type character (the PatronCode or
// ItemCode setting), 12 more characters, and a check digit over the first 13.

// The check digit of a body, "0" to "9": a Luhn (modulus 10) digit with the rightmost body
// digit doubled. Blanks in the body are ignored.
QString computeCheckDigit(const QString& body);

// True when the text is exactly 14 characters and its last is the check digit of the first 13.
bool hasValidCheckDigit(const QString& text);

// Whether a scanned text is acceptable where typeCharacter is expected. With checks on
// (UseCheckDigits is 1) it must begin with the type character and carry a valid check digit;
// with checks off any other text is acceptable. Either way a text that is empty or only blanks,
// or that holds "^", a control character or a character Windows-1252 cannot write, is refused:
// it would make a record line the central system cannot load.
bool isValidBarcode(const QString& text, const QString& typeCharacter,
                    const StationSettings& settings);
