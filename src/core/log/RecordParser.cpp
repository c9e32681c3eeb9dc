#include "RecordParser.h"

#include "ByteScan.h"
#include "RecordKind.h"
#include "core/platform/EnumRows.h"
#include "core/platform/MessageTexts.h"

#include <QDate>
#include <QTime>

#include <bit>
#include <cstring>
#include <string_view>

namespace RecordParser {

namespace {

struct FieldRule {
    const char* code;
    // A fixed value the field always carries, or empty.
    std::string_view fixed = {};
    // Written only when the caller asks for it (the check-in date of "EV").
    bool optional = false;
};

struct KindRule {
    RecordKind kind;
    std::array<FieldRule, 7> own;
    int ownCount;
};

// The fields every record carries before its own: station user, FcValue, library.
constexpr std::array<FieldRule, 3> kCommon = {{{"FF"}, {"Fc"}, {"FE"}}};

// The fields of each kind, in the order of RecordKind.
constexpr std::array<KindRule, kRecordKinds.size()> kKinds = {{
    {RecordKind::Checkout, {{{"NQ"}, {"CF"}, {"UO"}}}, 3},
    {RecordKind::Checkin, {{{"NQ"}, {"CO", {}, true}}}, 2},
    {RecordKind::Renewal, {{{"NQ"}, {"CF"}}}, 2},
    {RecordKind::ReserveCheckout, {{{"NQ"}, {"UO"}}}, 2},
    {RecordKind::AddPatron,
     {{{"UO"},
       {"UM"},
       {"UA"},
       {"UV", "NOACCESS"},
       {"UX", "GENERIC"},
       {"PE"},
       {"UT", "CHECKEDOUT"}}},
     7},
}};

// Every field of each kind in its order, the common ones first: what a whole record holds.
struct KindFields {
    std::array<FieldRule, 3 + 7> rules;
    int count;
    // How many a whole record holds at least (the last may be optional).
    int required;
};

constexpr std::array<KindFields, kKinds.size()> allFields()
{
    std::array<KindFields, kKinds.size()> all{};
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        const KindRule& kind = kKinds[k];
        KindFields& fields = all[k];
        fields.count = 0;
        for (const FieldRule& rule : kCommon) {
            fields.rules[static_cast<std::size_t>(fields.count++)] = rule;
        }
        for (int i = 0; i < kind.ownCount; ++i) {
            fields.rules[static_cast<std::size_t>(fields.count++)] =
                kind.own[static_cast<std::size_t>(i)];
        }
        fields.required =
            fields.count -
            (fields.rules[static_cast<std::size_t>(fields.count - 1)].optional ? 1 : 0);
    }
    return all;
}
constexpr std::array<KindFields, kKinds.size()> kFields = allFields();

static_assert(rowsFollowEnum(kKinds, &KindRule::kind),
              "kKinds holds one rule per RecordKind, in its order");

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
constexpr ByteTable kBytes;

// Byte comparisons of a few bytes, inlined: QByteArrayView's operator== calls out of line,
// which dominates the time a whole log takes.
template <std::size_t N>
bool equals(QByteArrayView bytes, const char (&literal)[N])
{
    return bytes.size() == qsizetype(N - 1) && std::memcmp(bytes.data(), literal, N - 1) == 0;
}

bool sameBytes(QByteArrayView bytes, std::string_view text)
{
    return bytes.size() == qsizetype(text.size()) &&
           std::memcmp(bytes.data(), text.data(), text.size()) == 0;
}

bool sameCode(const char* a, const char* b)
{
    return a[0] == b[0] && a[1] == b[1];
}

bool isEnding(QByteArrayView rest)
{
    return equals(rest, "OM^^O");
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the eight bytes at data are all digits, tested as one word: each byte's high half must
// be 3, and adding 6 to a digit (0x30 to 0x39) keeps it so (0x3A to 0x3F do not).
bool eightDigits(const char* data)
{
    quint64 word = 0;
    std::memcpy(&word, data, sizeof word);
    constexpr quint64 high = 0xF0F0F0F0F0F0F0F0ULL;
    constexpr quint64 threes = 0x3030303030303030ULL;
    return (word & high) == threes && ((word + 0x0606060606060606ULL) & high) == threes;
}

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

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isRealDate(int year, int month, int day)
{
    if (year < 1 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    return day <= 28 || day <= daysInMonth(year, month);
}

const KindRule* findKind(QByteArrayView code)
{
    const std::optional<RecordKind> kind = recordKindFromCode(code);
    return kind ? &kKinds[static_cast<std::size_t>(*kind)] : nullptr;
}

bool isFieldOf(const KindRule& kind, QByteArrayView code)
{
    for (const FieldRule& rule : kCommon) {
        if (sameCode(code.data(), rule.code)) {
            return true;
        }
    }
    for (int i = 0; i < kind.ownCount; ++i) {
        if (sameCode(code.data(), kind.own[static_cast<std::size_t>(i)].code)) {
            return true;
        }
    }
    return false;
}

// Whether a field with this code starts anywhere after `from` (at a field boundary).
bool comesLater(QByteArrayView line, qsizetype from, QByteArrayView code)
{
    qsizetype at = from;
    while (at + 2 <= line.size()) {
        if (sameCode(line.data() + at, code.data())) {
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

qint64 Stamp::key() const
{
    return stampKey(year, month, day, hour, minute, second);
}

qint64 stampKey(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return stampKey(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                    time.second());
}

QByteArrayView Record::value(QByteArrayView code) const
{
    for (int i = 0; i < fieldCount; ++i) {
        if (code.size() == 2 &&
            sameCode(fields[static_cast<std::size_t>(i)].code.data(), code.data())) {
            return fields[static_cast<std::size_t>(i)].value;
        }
    }
    return {};
}

bool Record::has(QByteArrayView code) const
{
    for (int i = 0; i < fieldCount; ++i) {
        if (code.size() == 2 &&
            sameCode(fields[static_cast<std::size_t>(i)].code.data(), code.data())) {
            return true;
        }
    }
    return false;
}

bool isRecordByte(unsigned char byte)
{
    return kBytes.ok[byte];
}

namespace {

// One pass over the bytes, 64 at a time: the first that a record may not hold, and the carets
// before it.
void scanBytes(QByteArrayView bytes, LineScan& scan)
{
    scan.reset();
    static const ByteScan::Classifier classify = ByteScan::classifier(ByteScan::bestPath());
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    for (qsizetype base = 0; base < size; base += 64) {
        const ByteScan::Masks masks = ByteScan::classify(classify, data + base, size - base);
        if (scan.addBlock(data, base, masks.caret, masks.suspect)) {
            return;
        }
    }
}

// The fields of a whole record, read from its carets alone: a record of F fields has F + 3 of
// them (the one of "^S01", one closing each field, two in "OM^^O"). False, with nothing to
// say, when the line is not a whole record of this kind; the caller then reads it field by
// field to say why.
bool readWholeFields(QByteArrayView line, const KindRule& kind, const LineScan& carets,
                     Record& record)
{
    const KindFields& fields = kFields[static_cast<std::size_t>(kind.kind)];
    const int fieldCount = carets.count - 3;
    if (fieldCount < fields.required || fieldCount > fields.count || carets.at[0] != 20) {
        return false;
    }
    const char* data = line.data();
    const qsizetype ending = carets.at[static_cast<std::size_t>(fieldCount) + 1];
    if (ending != line.size() - 3 ||
        carets.at[static_cast<std::size_t>(fieldCount) + 2] != ending + 1 ||
        data[ending - 2] != 'O' || data[ending - 1] != 'M' || data[ending + 2] != 'O' ||
        carets.at[static_cast<std::size_t>(fieldCount)] != ending - 3) {
        return false;
    }
    qsizetype start = 26;
    for (int i = 0; i < fieldCount; ++i) {
        const FieldRule& rule = fields.rules[static_cast<std::size_t>(i)];
        const qsizetype end = carets.at[static_cast<std::size_t>(i) + 1];
        if (end < start + 2 || !sameCode(data + start, rule.code)) {
            return false;
        }
        const QByteArrayView value(data + start + 2, end - start - 2);
        if (!rule.fixed.empty() && !sameBytes(value, rule.fixed)) {
            return false;
        }
        record.fields[static_cast<std::size_t>(i)] = {QByteArrayView(data + start, 2), value};
        start = end + 1;
    }
    record.fieldCount = fieldCount;
    return true;
}

} // namespace

qsizetype firstBadByte(QByteArrayView bytes)
{
    LineScan scan;
    scanBytes(bytes, scan);
    return scan.firstBad;
}

namespace {

// The stamp, the request and the kind: what every line must begin with.
Outcome readHead(QByteArrayView line, qsizetype firstBad, Record& record, const KindRule*& kind)
{
    record.fieldCount = 0;
    record.kind = {};
    if (firstBad >= 0) {
        return {Problem::BadByte, firstBad, {}};
    }
    if (line.size() < 20 || line[0] != 'D' || line[18] != 'R' || line[19] != ' ') {
        return {Problem::BadStamp, 0, {}};
    }
    // The 14 digits as two words of eight (overlapping); a byte at a time only to say where.
    if (!eightDigits(line.data() + 1) || !eightDigits(line.data() + 7)) {
        for (qsizetype i = 1; i <= 14; ++i) {
            if (!isDigit(line[i])) {
                return {Problem::BadStamp, i, {}};
            }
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
    if (!isRealDate(stamp.year, stamp.month, stamp.day) || stamp.hour > 23 || stamp.minute > 59 ||
        stamp.second > 59) {
        return {Problem::NotARealDateTime, 1, {}};
    }
    if (line.size() < 24 || !equals(line.sliced(20, 4), "^S01")) {
        return {Problem::NoRequest, 20, {}};
    }
    kind = line.size() >= 26 ? findKind(line.sliced(24, 2)) : nullptr;
    if (!kind) {
        return {Problem::UnknownKind, 24, {}};
    }
    record.kind = line.sliced(24, 2);
    record.recordKind = kind->kind;
    return {};
}

// The kind's fields one after the other, from the first after the kind, each to the next caret:
// says what is wrong and where. The carets found already are used where there are any.
Outcome readFieldByField(QByteArrayView line, const KindRule& kind, const LineScan* carets,
                         Record& record)
{
    record.fieldCount = 0;
    qsizetype at = 26;
    int nextCaret = 0;
    const auto readField = [&](const FieldRule& rule) -> Outcome {
        const QByteArrayView code(rule.code, 2);
        const QByteArrayView rest = line.sliced(at);
        const bool here = rest.size() >= 2 && sameCode(rest.data(), rule.code) && !isEnding(rest);
        if (rule.optional && !here) {
            return {}; // what follows is judged as the record's end
        }
        if (!here) {
            // Another field of this kind in its place, text that is no field of it (a value
            // that held "^"), or nothing more.
            Problem problem = Problem::MissingField;
            if (comesLater(line, at, code)) {
                problem = rest.size() >= 2 && isFieldOf(kind, rest.first(2))
                              ? Problem::FieldOutOfOrder
                              : Problem::UnexpectedText;
            }
            return {problem, at, code};
        }
        const char* start = line.data() + at + 2;
        const char* caret = nullptr;
        if (carets) {
            while (nextCaret < carets->count &&
                   carets->at[static_cast<std::size_t>(nextCaret)] < at + 2) {
                ++nextCaret;
            }
            if (nextCaret < carets->count) {
                caret = line.data() + carets->at[static_cast<std::size_t>(nextCaret)];
            }
        } else {
            caret = static_cast<const char*>(
                std::memchr(start, '^', static_cast<std::size_t>(line.size() - at - 2)));
        }
        if (!caret) {
            return {Problem::MissingField, at, code};
        }
        const QByteArrayView value(start, caret - start);
        if (!rule.fixed.empty() && !sameBytes(value, rule.fixed)) {
            return {Problem::WrongFixedValue, at, code};
        }
        record.fields[static_cast<std::size_t>(record.fieldCount++)] = {code, value};
        at = caret - line.data() + 1;
        return {};
    };
    for (const FieldRule& rule : kCommon) {
        if (const Outcome outcome = readField(rule); outcome.problem != Problem::None) {
            return outcome;
        }
    }
    for (int i = 0; i < kind.ownCount; ++i) {
        if (const Outcome outcome = readField(kind.own[static_cast<std::size_t>(i)]);
            outcome.problem != Problem::None) {
            return outcome;
        }
    }
    if (!isEnding(line.sliced(at))) {
        return {Problem::BadEnding, at, {}};
    }
    return {};
}

} // namespace

Outcome parse(QByteArrayView line, Record& record)
{
    LineScan scan;
    scanBytes(line, scan);
    return parse(line, scan, record);
}

Outcome parse(QByteArrayView line, const LineScan& scan, Record& record)
{
    const KindRule* kind = nullptr;
    if (const Outcome head = readHead(line, scan.firstBad, record, kind);
        head.problem != Problem::None) {
        return head;
    }
    if (!scan.overflow && readWholeFields(line, *kind, scan, record)) {
        return {};
    }
    // Not a whole record: read field by field to say why.
    return readFieldByField(line, *kind, scan.overflow ? nullptr : &scan, record);
}

Outcome parseFieldByField(QByteArrayView line, Record& record)
{
    const KindRule* kind = nullptr;
    if (const Outcome head = readHead(line, firstBadByte(line), record, kind);
        head.problem != Problem::None) {
        return head;
    }
    return readFieldByField(line, *kind, nullptr, record);
}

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
