/*
 * Validator that rewrites input to its allowed characters instead of rejecting it. validate drops
 * refused characters, upper-casing policy codes, and recounts the cursor over what was kept. It
 * then trims to the limit, so it always returns Acceptable.
 */
#include "CharacterFilter.h"

#include "core/platform/Cp1252.h"
#include "core/settings/TextLists.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// QLineEdit's own maximum length when none is set.
constexpr int kUnlimitedBox = 32767;

} // namespace

CharacterFilter::CharacterFilter(Kind kind, QObject* parent, int maxLength)
    : QValidator(parent)
    , m_kind(kind)
    , m_maxLength(maxLength)
{
}

void CharacterFilter::attach(QLineEdit* box, Kind kind)
{
    box->setValidator(new CharacterFilter(kind, box, box->maxLength()));
    // The box's own limit is raised to QLineEdit's default once the filter holds the real one.
    box->setMaxLength(kUnlimitedBox);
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
            c = Cp1252::toUpper(c);
            allowed = isPolicyCodeCharacter(c);
        }
        if (allowed) {
            kept += c;
            // Counts kept characters left of the cursor, so the cursor lands after the same
            // characters once others are dropped.
            if (i < position) {
                ++keptBeforeCursor;
            }
        }
    }
    if (m_maxLength >= 0 && kept.size() > m_maxLength) {
        // What was just typed or pasted ends at the cursor: its tail goes, as a full box
        // refuses further keys.
        qsizetype excess = kept.size() - m_maxLength;
        // Example, limit 3: kept "ABCDE" with the cursor after D (4 before it). The excess is 2,
        // so "CD" goes, leaving "ABE" with the cursor at 2. Nothing is chopped from the end.
        const qsizetype beforeCursor = std::min<qsizetype>(excess, keptBeforeCursor);
        kept.remove(keptBeforeCursor - beforeCursor, beforeCursor);
        keptBeforeCursor -= static_cast<int>(beforeCursor);
        excess -= beforeCursor;
        kept.chop(excess);
    }
    input = kept;
    position = keptBeforeCursor;
    return Acceptable;
}
