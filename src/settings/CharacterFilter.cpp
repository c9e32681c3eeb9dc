/*
 * Rewrites the text in place so it holds only allowed characters, upper-cased for policy codes,
 * and moves the cursor back by the number of characters dropped before it; the result is always
 * Acceptable.
 */
#include "CharacterFilter.h"

#include "TextLists.h"

CharacterFilter::CharacterFilter(Kind kind, QObject* parent)
    : QValidator(parent)
    , m_kind(kind)
{
}

QValidator::State CharacterFilter::validate(QString& input, int& position) const
{
    QString kept;
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        QChar c = input.at(i);
        bool allowed = false;
        if (m_kind == Kind::Digits) {
            allowed = c >= u'0' && c <= u'9';
        } else {
            c = c.toUpper();
            allowed = IsPolicyCodeCharacter(c);
        }
        if (allowed) {
            kept += c;
            // Only kept characters before the cursor count: with Digits, "a1b2" and the cursor at
            // 4 become "12" with the cursor at 2.
            if (i < position) {
                ++keptBeforeCursor;
            }
        }
    }
    input = kept;
    position = keptBeforeCursor;
    return Acceptable;
}
