/*
 * Turns setting texts into numbers, lists and policy codes. leadingNumber reads a numeric prefix;
 * leadingWholeNumber truncates it and holds it within int. lowerRememberedIndex builds on
 * leadingWholeNumber to keep a stored position inside a list. cleanPolicyCode filters an
 * upper-cased text through isPolicyCodeCharacter, and cleanPolicyCodes applies it to a whole list.
 */
#include "TextLists.h"

#include "core/platform/Cp1252.h"

#include <algorithm>
#include <cmath>
#include <limits>

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t')) {
        ++i;
    }
    QString number;
    // A sign counts only straight after the blanks, so " -5" is -5 but "- 5" has no digits and
    // gives 0.
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        number += text.at(i++);
    }
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9') {
            number += c;
            digits = true;
        } else if (c == u'.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point, such as "-" or ".", has no digits and gives 0.
    if (!digits) {
        return 0;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A run of digits too long for a double is held at the largest value of its sign instead of
    // failing.
    if (!ok || !std::isfinite(value)) {
        return number.startsWith(u'-') ? std::numeric_limits<double>::lowest()
                                       : std::numeric_limits<double>::max();
    }
    return value;
}

int leadingWholeNumber(const QString& text)
{
    const double value = std::trunc(leadingNumber(text));
    // "-2.7" truncates to -2; "3000000000" is held at the int maximum.
    if (value >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

QStringList splitList(const QString& text, const QString& delimiter)
{
    if (delimiter.isEmpty()) {
        return {}; // nothing to split at
    }
    // One closing delimiter is optional: "A,B" and "A,B," are the same list.
    QStringList parts = (text.endsWith(delimiter) ? text : text + delimiter).split(delimiter);
    // The split always ends with one empty part after the added or existing closing delimiter;
    // removing it leaves "A,B," as A and B, and the empty text as one empty part.
    parts.removeLast();
    return parts;
}

QString joinList(const QStringList& list, const QString& delimiter)
{
    return list.join(delimiter);
}

int lowerRememberedIndex(QString& remembered, qsizetype count)
{
    // With count 0, last is -1: a remembered "5" becomes "-1" and 0 is returned. With count 3, "7"
    // becomes "2".
    const int last = static_cast<int>(count) - 1;
    if (leadingWholeNumber(remembered) > last) {
        remembered = QString::number(last);
    }
    return std::max(0, leadingWholeNumber(remembered));
}

bool isPolicyCodeCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
}

QString cleanPolicyCode(const QString& text)
{
    QString code;
    for (const QChar c : Cp1252::toUpper(text)) {
        if (isPolicyCodeCharacter(c)) {
            code += c;
            // Stops after 10 kept characters; any later ones are ignored.
            if (code.size() == 10) {
                break;
            }
        }
    }
    return code;
}

QStringList cleanPolicyCodes(const QStringList& codes, const QString& whenNone)
{
    QStringList cleaned;
    for (const QString& code : codes) {
        if (QString clean = cleanPolicyCode(code); !clean.isEmpty()) {
            cleaned.append(clean);
        }
    }
    return cleaned.isEmpty() ? QStringList{whenNone} : cleaned;
}
