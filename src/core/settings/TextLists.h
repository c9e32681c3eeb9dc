#pragma once

#include <QString>
#include <QStringList>

// The number a setting text stands for: its leading characters, blanks skipped, an optional
// sign, digits and one decimal point; 0 when the text does not begin with a number. So "12abc"
// is 12 and the empty text 0.
double leadingNumber(const QString& text);
// The whole part of leadingNumber, held within the range of an int.
int leadingWholeNumber(const QString& text);

// The parts of a delimited text: "A,B" and "A,B," both give A and B, "A,,B" gives A, an empty
// text and B, and the empty text gives one empty element. An empty delimiter gives no parts.
QStringList splitList(const QString& text, const QString& delimiter);

// The list joined with the delimiter; the empty text for a list that was never filled.
QString joinList(const QStringList& list, const QString& delimiter);

// A remembered position in a list of count entries (SelectedLibrary, SelectedProfile): lowered
// in place to the last position when it lies beyond it; returns the position to select, never
// below 0.
int lowerRememberedIndex(QString& remembered, qsizetype count);

// A policy, profile or user code: upper-cased, only A-Z, 0-9, "-" and "_" kept, at most 10
// characters. "my station 01" gives "MYSTATION0".
QString cleanPolicyCode(const QString& text);
// Whether a character may stand in such a code (already upper case).
bool isPolicyCodeCharacter(QChar c);
// Each code of the list in its cleanPolicyCode form, without those that clean to nothing (an
// empty one, or one of characters a code does not keep, such as "ßß"), which would give records
// an empty code; whenNone alone when no code is left.
QStringList cleanPolicyCodes(const QStringList& codes, const QString& whenNone);
