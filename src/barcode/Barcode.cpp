#include "Barcode.h"

#include "log/Records.h"
#include "settings/StationSettings.h"
#include "settings/TextLists.h"

namespace {

int digitValue(QChar c)
{
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

// Twice a decimal number given as its digits, digit by digit, so that a body of any length
// is handled without overflow.
QString doubled(const QString& digits)
{
    QString result;
    int carry = 0;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const int value = 2 * digitValue(digits.at(i)) + carry;
        result.prepend(QChar(u'0' + value % 10));
        carry = value / 10;
    }
    if (carry > 0) {
        result.prepend(QChar(u'0' + carry));
    }
    return result;
}

} // namespace

QString ComputeCheckDigit(const QString& body)
{
    QString compact = body;
    compact.remove(u' ');

    // Counted from the right, starting at 1: odd places form group A, even places group B;
    // each keeps the body's left-to-right order.
    QString groupA;
    QString groupB;
    for (qsizetype i = 0; i < compact.size(); ++i) {
        const qsizetype placeFromRight = compact.size() - i;
        (placeFromRight % 2 == 1 ? groupA : groupB) += compact.at(i);
    }

    // Group A is read as a decimal number: its leading digits.
    qsizetype leadingDigits = 0;
    while (leadingDigits < groupA.size() && groupA.at(leadingDigits) >= u'0' &&
           groupA.at(leadingDigits) <= u'9') {
        ++leadingDigits;
    }
    int sum = 0;
    for (const QChar c : doubled(groupA.left(leadingDigits))) {
        sum += digitValue(c);
    }
    for (const QChar c : groupB) {
        sum += digitValue(c);
    }
    const int remainder = sum % 10;
    return QString(QChar(u'0' + (remainder == 0 ? 0 : 10 - remainder)));
}

bool HasValidCheckDigit(const QString& text)
{
    return text.size() == 14 && text.mid(13, 1) == ComputeCheckDigit(text.left(13));
}

bool IsValidBarcode(const QString& text, const QString& typeCharacter,
                    const StationSettings& settings)
{
    // Nothing a record cannot carry, and never an entry of nothing but blanks: the central
    // system cannot load a record whose barcode is empty.
    if (!IsRecordValue(text) || text.trimmed().isEmpty()) {
        return false;
    }
    if (LeadingNumber(settings.UseCheckDigits) != 1) {
        return true;
    }
    return !text.isEmpty() && text.left(1) == typeCharacter && HasValidCheckDigit(text);
}
