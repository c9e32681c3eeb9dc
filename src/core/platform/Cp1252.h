#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The settings file and the log are Windows-1252 bytes, exactly what a Western Windows station
// writes, so that files move between stations unchanged.
namespace Cp1252 {

// Every byte decodes to one character. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the control characters of the same number, as
// Windows itself does, so that they survive a round trip.
QString decode(const QByteArray& bytes);

// The bytes of a text, or nothing when a character has no Windows-1252 byte. A text is never
// written with '?' in place of a character.
std::optional<QByteArray> encode(const QString& text);

bool canEncode(QChar c);
bool canEncode(const QString& text);

// Changes the case of one character at a time, one character in and one out, and keeps a
// character whose other case Windows-1252 cannot write: "µ", "ƒ" and "ß" stay as they are
// (never Greek "Μ" or "SS"), "ÿ" becomes "Ÿ". So a text that could be saved before can still be
// saved afterwards, and its length does not change.
QChar toUpper(QChar c);
QChar toLower(QChar c);
QString toUpper(const QString& text);

} // namespace Cp1252
