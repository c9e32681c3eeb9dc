// Fuzzes barcode validation: any text, with checks on and off; the check digit agrees with a
// plain Luhn computation for bodies of digits, and a body with its own check digit is valid.

#include "barcode/Barcode.h"
#include "settings/StationSettings.h"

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

void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "barcode fuzz: %s: %s\n", what, qPrintable(text));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                           static_cast<qsizetype>(size));
    StationSettings settings;
    settings.setStartupDefaults();

    const QString digit = ComputeCheckDigit(text);
    if (digit.size() != 1 || !digit.at(0).isDigit()) {
        fail("check digit is not one digit", text);
    }
    const bool hasControl = text.contains(u'^') ||
                            std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                                return c.unicode() < 32 || c.unicode() == 127;
                            });
    settings.UseCheckDigits = u"0"_s;
    if (IsValidBarcode(text, u"3"_s, settings) == hasControl) {
        fail("checks off must accept exactly the texts without ^ or control characters", text);
    }
    settings.UseCheckDigits = u"1"_s;
    if (IsValidBarcode(text, u"3"_s, settings) &&
        (text.size() != 14 || !text.startsWith(u'3') || hasControl)) {
        fail("checks on accepted a malformed barcode", text);
    }

    // Thirteen digits: the routine is Luhn, and the body with its digit is a valid barcode.
    QString body;
    for (std::size_t i = 0; i < size && body.size() < 13; ++i) {
        body += QChar(u'0' + data[i] % 10);
    }
    if (body.size() == 13) {
        if (ComputeCheckDigit(body) != QString::number(luhn(body))) {
            fail("check digit differs from Luhn", body);
        }
        if (!HasValidCheckDigit(body + ComputeCheckDigit(body))) {
            fail("body with its own check digit rejected", body);
        }
    }
    return 0;
}
