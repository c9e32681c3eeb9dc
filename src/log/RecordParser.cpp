/*
 * Checks one log line against the request format, splits it into a stamp and fields, and turns
 * dates and problems into values and texts for callers. parse runs its checks in line order: the
 * byte screen from firstBadByte, the fixed 20-byte stamp, the "^S01" marker, the kind code, the
 * three kCommon fields, the kind's own fields from kKinds, then the exact ending. It stops at the
 * first failure and returns a Problem with the byte offset and, for field problems, the expected
 * code. describe turns that Outcome into the operator's text.
 */
#include "RecordParser.h"

#include "platform/MessageTexts.h"

#include <QDate>
#include <QTime>

#include <cstring>

namespace RecordParser {

namespace {

// One expected field, whose code is compared on its first two characters only.
struct FieldRule {
    const char* code;
    // A fixed value the field always carries, or nullptr.
    const char* fixed = nullptr;
    // Written only when the caller asks for it (the check-in date of "EV").
    bool optional = false;
};

// A kind with its own fields in the order they must appear; only the first ownCount entries of own
// are read.
struct KindRule {
    const char* kind;
    std::array<FieldRule, 7> own;
    int ownCount;
};

// The fields every record carries before its own: station user, FcValue, library.
constexpr std::array<FieldRule, 3> kCommon = {{{"FF"}, {"Fc"}, {"FE"}}};

// For example an "EV" line reads FF, Fc, FE, NQ and then CO only when present; a "JY" line must
// carry UV, UX and UT with exactly the fixed values shown.
constexpr std::array<KindRule, 5> kKinds = {{
    {"CV", {{{"NQ"}, {"CF"}, {"UO"}}}, 3},
    {"EV", {{{"NQ"}, {"CO", nullptr, true}}}, 2},
    {"RV", {{{"NQ"}, {"CF"}}}, 2},
    {"CX", {{{"NQ"}, {"UO"}}}, 2},
    {"JY",
     {{{"UO"}, {"UM"}, {"UA"}, {"UV", "NOACCESS"}, {"UX", "GENERIC"}, {"PE"}, {"UT", "CHECKEDOUT"}}},
     7},
}};

// What must follow the last field with nothing after it, so a CR or LF left on the line makes a
// BadEnding.
constexpr QByteArrayView kEnding = "OM^^O";

// Bytes a record line may hold: everything from the blank up, but DEL and the five bytes
// Windows-1252 leaves undefined.
struct ByteTable {
    std::array<bool, 256> ok{};
    constexpr ByteTable()
    {
        for (int b = 32; b < 256; ++b) {
            ok[static_cast<std::size_t>(b)] = true;
        }
        for (int b : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
            ok[static_cast<std::size_t>(b)] = false;
        }
    }
};
// Built at compile time, so isRecordByte and the slow loop of firstBadByte cost one array lookup
// per byte.
constexpr ByteTable kBytes;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Does no checking of its own, so callers verify the digits first; "0931" read as two two-digit
// parts gives 9 and 31.
int number(QByteArrayView text, qsizetype from, qsizetype length)
{
    int value = 0;
    for (qsizetype i = from; i < from + length; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Month must be 1 to 12, since it indexes the table; isRealDate ensures that through the
// short-circuit of && before calling.
int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isRealDate(int year, int month, int day)
{
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

const KindRule* findKind(QByteArrayView kind)
{
    for (const KindRule& rule : kKinds) {
        if (kind == QByteArrayView(rule.kind, 2)) {
            return &rule;
        }
    }
    return nullptr;
}

// True for a code of the common fields or of this kind's own fields; used to tell a field out of
// order from stray text.
bool isFieldOf(const KindRule& kind, QByteArrayView code)
{
    for (const FieldRule& rule : kCommon) {
        if (code == QByteArrayView(rule.code, 2)) {
            return true;
        }
    }
    for (int i = 0; i < kind.ownCount; ++i) {
        if (code == QByteArrayView(kind.own[static_cast<std::size_t>(i)].code, 2)) {
            return true;
        }
    }
    return false;
}

// Whether a field with this code starts anywhere after `from` (at a field boundary).
bool comesLater(QByteArrayView line, qsizetype from, QByteArrayView code)
{
    // Looks at from itself first, then only just after each "^", so a code inside a value is
    // matched only where a caret precedes it.
    qsizetype at = from;
    while (at + 2 <= line.size()) {
        if (line.sliced(at, 2) == code) {
            return true;
        }
        const qsizetype caret = line.indexOf('^', at);
        if (caret < 0) {
            return false;
        }
        at = caret + 1;
    }
    return false;
}

} // namespace

QDateTime Stamp::dateTime() const
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Two decimal digits per part after the year, so comparing keys orders stamps in time; hour 13,
// minute 5, second 9 end the key in 130509.
qint64 Stamp::key() const
{
    return ((((qint64(year) * 100 + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 +
           second;
}

QByteArrayView Record::value(QByteArrayView code) const
{
    for (int i = 0; i < fieldCount; ++i) {
        if (fields[static_cast<std::size_t>(i)].code == code) {
            return fields[static_cast<std::size_t>(i)].value;
        }
    }
    return {};
}

// Unlike value, tells an absent field from one present with an empty value.
bool Record::has(QByteArrayView code) const
{
    for (int i = 0; i < fieldCount; ++i) {
        if (fields[static_cast<std::size_t>(i)].code == code) {
            return true;
        }
    }
    return false;
}

bool isRecordByte(unsigned char byte)
{
    return kBytes.ok[byte];
}

// A word that fails the fast test only hands checking to the byte loop from that word on, which
// finds the exact offset, or returns -1 when every byte is allowed.
qsizetype firstBadByte(QByteArrayView bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    // Eight bytes at a time while they are all plain ASCII from the blank to "~": the common
    // case, and the one that decides how fast a whole log is checked.
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        constexpr quint64 ones = 0x0101010101010101ULL;
        constexpr quint64 highs = 0x8080808080808080ULL;
        // A byte below 0x20, or 0x7F and above, sets its high bit in one of these.
        const quint64 below = word - ones * 0x20;
        // Adding 1 per byte carries 0x7F into 0x80, while 0x7E only reaches 0x7F.
        const quint64 atLeastDel = word + ones * 0x01;
        // The word's own high bits catch bytes 0x80 and above, which need the table because most
        // of them are allowed.
        if (((below | atLeastDel | word) & highs) != 0) {
            break;
        }
    }
    for (; i < size; ++i) {
        if (!kBytes.ok[data[i]]) {
            return i;
        }
    }
    return -1;
}

Outcome parse(QByteArrayView line, Record& record)
{
    // Reset first so that a failed parse never leaves an earlier line's fields or kind in the
    // record.
    record.fieldCount = 0;
    record.kind = {};
    if (const qsizetype bad = firstBadByte(line); bad >= 0) {
        return {Problem::BadByte, bad, {}};
    }
    // D, fourteen digits, three station characters, R and a blank: 20 bytes.
    if (line.size() < 20 || line[0] != 'D' || line[18] != 'R' || line[19] != ' ') {
        return {Problem::BadStamp, 0, {}};
    }
    // The offset given is the first non-digit, e.g. 5 when the month's first character is not a
    // digit.
    for (qsizetype i = 1; i <= 14; ++i) {
        if (!isDigit(line[i])) {
            return {Problem::BadStamp, i, {}};
        }
    }
    Stamp& stamp = record.stamp;
    stamp.year = number(line, 1, 4);
    stamp.month = number(line, 5, 2);
    stamp.day = number(line, 7, 2);
    stamp.hour = number(line, 9, 2);
    stamp.minute = number(line, 11, 2);
    stamp.second = number(line, 13, 2);
    stamp.station = line.sliced(15, 3);
    // A zero month or day, a day past the month's end, or hour 24 fails here, reported at the
    // year's offset.
    if (!isRealDate(stamp.year, stamp.month, stamp.day) || stamp.hour > 23 ||
        stamp.minute > 59 || stamp.second > 59) {
        return {Problem::NotARealDateTime, 1, {}};
    }

    qsizetype at = 20;
    if (line.size() < at + 4 || line.sliced(at, 4) != QByteArrayView("^S01")) {
        return {Problem::NoRequest, at, {}};
    }
    at += 4;
    const KindRule* kind = line.size() >= at + 2 ? findKind(line.sliced(at, 2)) : nullptr;
    if (!kind) {
        return {Problem::UnknownKind, at, {}};
    }
    record.kind = line.sliced(at, 2);
    at += 2;

    // Each call starts where the previous one moved at, so the rules must be read in order;
    // success stores the field and moves past its closing caret.
    const auto readField = [&](const FieldRule& rule) -> Outcome {
        const QByteArrayView code(rule.code, 2);
        const QByteArrayView rest = line.sliced(at);
        // The ending is never read as a field, even where its first two bytes would match.
        const bool here = rest.size() >= 2 && rest.first(2) == code && rest != kEnding;
        // CO of EV is the one optional field and it is last, so when it is absent the ending check
        // judges the rest.
        if (rule.optional && !here) {
            return {}; // what follows is judged as the record's end
        }
        if (!here) {
            // Another field of this kind in its place, text that is no field of it (a value
            // that held "^"), or nothing more.
            Problem problem = Problem::MissingField;
            // Code nowhere later means missing; code later with another field of this kind here
            // means wrong order; anything else here belongs to no field.
            if (comesLater(line, at, code)) {
                problem = rest.size() >= 2 && isFieldOf(*kind, rest.first(2))
                              ? Problem::FieldOutOfOrder
                              : Problem::UnexpectedText;
            }
            return {problem, at, code};
        }
        // The value runs to the next caret; a field without one counts as missing.
        const qsizetype caret = line.indexOf('^', at + 2);
        if (caret < 0) {
            return {Problem::MissingField, at, code};
        }
        const QByteArrayView value = line.sliced(at + 2, caret - at - 2);
        // Fixed values must match exactly, e.g. UV must hold NOACCESS and nothing more.
        if (rule.fixed && value != QByteArrayView(rule.fixed)) {
            return {Problem::WrongFixedValue, at, code};
        }
        record.fields[static_cast<std::size_t>(record.fieldCount++)] = {code, value};
        at = caret + 1;
        return {};
    };
    for (const FieldRule& rule : kCommon) {
        if (const Outcome outcome = readField(rule); outcome.problem != Problem::None) {
            return outcome;
        }
    }
    for (int i = 0; i < kind->ownCount; ++i) {
        if (const Outcome outcome = readField(kind->own[static_cast<std::size_t>(i)]);
            outcome.problem != Problem::None) {
            return outcome;
        }
    }
    if (line.sliced(at) != kEnding) {
        return {Problem::BadEnding, at, {}};
    }
    return {};
}

// For any year, "03/04" is real both ways, "13/04" only day first and "04/31" neither; any other
// shape leaves all flags false.
RecordDate readRecordDate(QByteArrayView text)
{
    RecordDate date;
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') {
        return date;
    }
    for (qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isDigit(text[i])) {
            return date;
        }
    }
    date.wellFormed = true;
    const int first = number(text, 0, 2);
    const int second = number(text, 3, 2);
    const int year = number(text, 6, 4);
    date.validMonthFirst = isRealDate(year, first, second);
    date.validDayFirst = isRealDate(year, second, first);
    return date;
}

bool isKnownKind(QByteArrayView kind)
{
    return findKind(kind) != nullptr;
}

// Offsets are shown from 1 and the bad byte as two uppercase hex digits: byte 0x9 at offset 4
// gives 5 and 09.
QString describe(const Outcome& outcome, QByteArrayView line)
{
    const QString code = QString::fromLatin1(outcome.expected);
    switch (outcome.problem) {
    case Problem::None:
        return QString();
    case Problem::BadByte:
        return MessageTexts::logToolBadByte().arg(
            QString::number(outcome.offset + 1),
            QString::number(static_cast<unsigned char>(line[outcome.offset]), 16)
                .toUpper()
                .rightJustified(2, u'0'));
    case Problem::BadStamp:
        return MessageTexts::logToolBadStamp();
    case Problem::NotARealDateTime:
        return MessageTexts::logToolNotARealDateTime();
    case Problem::NoRequest:
        return MessageTexts::logToolNoRequest();
    case Problem::UnknownKind:
        return MessageTexts::logToolUnknownKind();
    case Problem::FieldOutOfOrder:
        return MessageTexts::logToolFieldOutOfOrder().arg(code);
    case Problem::MissingField:
        return MessageTexts::logToolMissingField().arg(code);
    case Problem::UnexpectedText:
        return MessageTexts::logToolUnexpectedText().arg(code);
    case Problem::WrongFixedValue:
        return MessageTexts::logToolWrongFixedValue().arg(code);
    case Problem::BadEnding:
        return MessageTexts::logToolBadEnding();
    }
    return QString();
}

} // namespace RecordParser
