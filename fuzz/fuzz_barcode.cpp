// Fuzzes barcode validation: any text, with checks on and off (never a text a record cannot
// carry, nor one of only blanks); the check digit agrees with a
// plain Luhn computation for bodies of digits, and a body with its own check digit is valid.

#include "core/barcode/Barcode.h"
#include "core/settings/StationSettings.h"

#include <QString>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Luhn with the rightmost body digit doubled, digit by digit.
int luhn(const QString& digits)
{
    int sum = 0;
    bool doubled = true;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int value = digits.at(i).unicode() - u'0';
        if (doubled) {
            value *= 2;
            if (value > 9) {
                value -= 9;
            }
        }
        sum += value;
        doubled = !doubled;
    }
    return (10 - sum % 10) % 10;
}

// The characters above U+00FF that Windows-1252 writes (at the bytes 0x80 to 0x9F).
bool isCp1252Extra(char16_t u)
{
    static constexpr char16_t extras[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                          0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                          0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return std::find(std::begin(extras), std::end(extras), u) != std::end(extras);
}

void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "barcode fuzz: %s: %s\n", what, qPrintable(text));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    StationSettings settings;
    settings.setStartupDefaults();

    const QString digit = computeCheckDigit(text);
    if (digit.size() != 1 || !digit.at(0).isDigit()) {
        fail("check digit is not one digit", text);
    }
    // What no record may carry: "^", a control character (C1 included), a character
    // Windows-1252 cannot write; nor a barcode of nothing but blanks.
    const bool unrecordable =
        text.contains(u'^') || std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            const char16_t u = c.unicode();
            return u < 32 || (u >= 127 && u <= 0x9F) || (u > 0xFF && !isCp1252Extra(u));
        });
    const bool blank = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
    settings.setText(StationSettings::Key::UseCheckDigits, u"0"_s);
    if (isValidBarcode(text, u"3"_s, settings) == (unrecordable || blank)) {
        fail("checks off must accept exactly the texts a record can carry", text);
    }
    settings.setText(StationSettings::Key::UseCheckDigits, u"1"_s);
    if (isValidBarcode(text, u"3"_s, settings) &&
        (text.size() != 14 || !text.startsWith(u'3') || unrecordable)) {
        fail("checks on accepted a malformed barcode", text);
    }

    // Thirteen digits: the routine is Luhn, and the body with its digit is a valid barcode.
    QString body;
    for (std::size_t i = 0; i < size && body.size() < 13; ++i) {
        body += QChar(u'0' + data[i] % 10);
    }
    if (body.size() == 13) {
        if (computeCheckDigit(body) != QString::number(luhn(body))) {
            fail("check digit differs from Luhn", body);
        }
        if (!hasValidCheckDigit(body + computeCheckDigit(body))) {
            fail("body with its own check digit rejected", body);
        }
    }
    return 0;
}
