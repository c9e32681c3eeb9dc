/*
 * Converts between Unicode text and Windows-1252 bytes. Code points below 0x80 and from 0xA0 to
 * 0xFF are their own byte, while 0x80 to 0x9F go through the 32-entry table in both directions.
 * encode and the canEncode checks all go through byteFor, and the case changes use canEncode to
 * keep any character whose other case has no byte.
 */
#include "Cp1252.h"

#include <array>

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined bytes keep their own number.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> byteFor(QChar c)
{
    const char16_t u = c.unicode();
    // Code points 0x80 to 0x9F fall through to the table search, so the five undefined bytes,
    // whose table entries hold their own numbers, still encode.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return static_cast<char>(u);
    }
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == u) {
            // A character found at index 2 becomes byte 0x82.
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

} // namespace

namespace Cp1252 {

QString decode(const QByteArray& bytes)
{
    // Each byte yields exactly one character, so the text is sized up front and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = (u >= 0x80 && u <= 0x9F) ? QChar(kHighControlRange[u - 0x80]) : QChar(char16_t(u));
    }
    return text;
}

std::optional<QByteArray> encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const auto b = byteFor(c);
        if (!b) {
            // The whole text fails at its first unencodable character, so no partial bytes are
            // ever returned.
            return std::nullopt;
        }
        bytes.append(*b);
    }
    return bytes;
}

bool canEncode(QChar c)
{
    return byteFor(c).has_value();
}

bool canEncode(const QString& text)
{
    for (const QChar c : text) {
        if (!canEncode(c)) {
            return false;
        }
    }
    return true;
}

QChar toUpper(QChar c)
{
    const QChar upper = c.toUpper();
    return canEncode(upper) ? upper : c;
}

QChar toLower(QChar c)
{
    const QChar lower = c.toLower();
    return canEncode(lower) ? lower : c;
}

QString toUpper(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        c = toUpper(c);
    }
    return result;
}

} // namespace Cp1252
