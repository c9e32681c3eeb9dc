#include "Barcode.h"

#include "core/log/Records.h"
#include "core/settings/StationSettings.h"

namespace {

int digitValue(QChar c)
{
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

// The digit sum that one digit adds to twice a decimal number: doubling keeps 2d, or carries 1
// and keeps 2d - 10 when d is 5 or more, so that 2d - 9 is left either way.
int doubledDigitSum(int digit)
{
    return digit < 5 ? 2 * digit : 2 * digit - 9;
}

// The check digit of a body, worked out without building any text: the same every barcode
// check and every line of a long list of barcodes goes through.
QChar checkDigitOf(QStringView body)
{
    qsizetype places = 0;
    for (const QChar c : body) {
        places += c != u' ';
    }
    // Blanks are left out. Counted from the right, starting at 1: odd places form group A,
    // even places group B; each keeps the body's left-to-right order. Group A is read as a
    // decimal number, its leading digits, and doubled: S1 is the digit sum of the result. S2 is
    // the sum of group B's digits (anything else counts 0).
    int sum = 0;
    bool leadingDigitsOfA = true;
    qsizetype placeFromRight = places;
    for (const QChar c : body) {
        if (c == u' ') {
            continue;
        }
        if (placeFromRight % 2 == 1) {
            leadingDigitsOfA = leadingDigitsOfA && c >= u'0' && c <= u'9';
            if (leadingDigitsOfA) {
                sum += doubledDigitSum(digitValue(c));
            }
        } else {
            sum += digitValue(c);
        }
        --placeFromRight;
    }
    const int remainder = sum % 10;
    return QChar(u'0' + (remainder == 0 ? 0 : 10 - remainder));
}

} // namespace

QString computeCheckDigit(const QString& body)
{
    return QString(checkDigitOf(body));
}

bool hasValidCheckDigit(const QString& text)
{
    return text.size() == 14 && text.at(13) == checkDigitOf(QStringView(text).left(13));
}

bool isValidBarcode(const QString& text, const QString& typeCharacter,
                    const StationSettings& settings)
{
    // Nothing a record cannot carry, and never an entry of nothing but blanks: the central
    // system cannot load a record whose barcode is empty.
    if (!isRecordValue(text) || text.trimmed().isEmpty()) {
        return false;
    }
    if (!settings.checkDigitsOn()) {
        return true;
    }
    return !text.isEmpty() && QStringView(text).left(1) == typeCharacter &&
           hasValidCheckDigit(text);
}
