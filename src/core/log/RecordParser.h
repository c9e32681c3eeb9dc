#pragma once

#include "RecordKind.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <array>
#include <bit>

// Reads back one record line of the log, as the record builders (Records.h) write it: the
// stamp, the record kind and the fields in order. It works on the line's bytes as they are in
// the log (Windows-1252, without the CR LF) and keeps views into them, so that reading a log of
// any size copies nothing and allocates nothing per line. The program reads the newest stamp
// with it; the log tool checks, summarises and merges whole logs with it.
namespace RecordParser {

enum class Problem {
    None,
    // A byte below 32, DEL, or one of the five bytes Windows-1252 leaves undefined.
    BadByte,
    // The first 20 bytes are not "D", 14 digits, the 3-character station, "R" and a blank.
    BadStamp,
    // The stamp's digits are not a real date and time.
    NotARealDateTime,
    // "^S01" does not follow the stamp.
    NoRequest,
    UnknownKind,
    // A field the kind needs comes later than its place.
    FieldOutOfOrder,
    // A field the kind needs is not in the line.
    MissingField,
    // Text that is no field of the kind stands where a field belongs (a value that held "^"
    // split its field).
    UnexpectedText,
    // A field of fixed text (UVNOACCESS, UXGENERIC, UTCHECKEDOUT) holds another value.
    WrongFixedValue,
    // After the kind's fields comes something other than the closing "OM^^O".
    BadEnding,
};

// The 19-character stamp: the moment (local date and time of the station) and the station's
// three characters.
struct Stamp {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    QByteArrayView station;

    QDateTime dateTime() const;
    // The stamp's key (see stampKey).
    qint64 key() const;
};

// A moment as yyyyMMddhhmmss in one number: stamps compare as their moments do.
constexpr qint64 stampKey(int year, int month, int day, int hour, int minute, int second)
{
    return ((((qint64(year) * 100 + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 +
           second;
}
qint64 stampKey(const QDateTime& moment);

struct Field {
    QByteArrayView code;
    QByteArrayView value;
};

// The most fields a kind has: the three every record carries and the seven of "JY".
constexpr int kMaxFields = 10;

struct Record {
    Stamp stamp;
    // The kind's two letters, and the kind they name (only when the letters are not empty).
    QByteArrayView kind;
    RecordKind recordKind = RecordKind::Checkout;
    std::array<Field, kMaxFields> fields;
    int fieldCount = 0;

    // The value of the first field with that code; empty when the record has none.
    QByteArrayView value(QByteArrayView code) const;
    bool has(QByteArrayView code) const;
};

struct Outcome {
    Problem problem = Problem::None;
    // Where the problem was found, counted from the start of the line.
    qsizetype offset = 0;
    // For a field problem: the code of the field the kind needed there.
    QByteArrayView expected;
};

// Splits one line (without its line end) into the record. Fields of the record that came
// before a problem are filled in; the stamp is filled in whenever it could be read.
// Whether a byte may stand in a record line: not below 32, not DEL, not one of the five bytes
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
bool isRecordByte(unsigned char byte);

// What one pass over a line's bytes found: the first byte a record may not hold (or -1), and the
// carets before it. A record has about fifteen carets; a line with more is read without them.
struct LineScan {
    static constexpr int kCapacity = 32;
    qsizetype firstBad = -1;
    std::array<qsizetype, kCapacity> at; // only the first count are set
    int count = 0;
    bool overflow = false;

    // Adds what a block of up to 64 bytes from base holds (bit i of each mask for byte base + i):
    // its carets and, among its suspect bytes, the first a record may not hold. True once a bad
    // byte is found: nothing after it counts.
    bool addBlock(const char* line, qsizetype base, quint64 carets, quint64 suspects)
    {
        qsizetype bad = -1;
        for (quint64 rest = suspects; rest != 0; rest &= rest - 1) {
            const qsizetype position = base + std::countr_zero(rest);
            if (!isRecordByte(static_cast<unsigned char>(line[position]))) {
                bad = position;
                break;
            }
        }
        if (bad >= 0) {
            carets &= (quint64(1) << (bad - base)) - 1; // only those before it
        }
        for (; carets != 0; carets &= carets - 1) {
            if (count == kCapacity) {
                overflow = true; // such a line is read without its carets
                break;
            }
            at[static_cast<std::size_t>(count++)] = base + std::countr_zero(carets);
        }
        firstBad = bad;
        return bad >= 0;
    }
    // Empty again (the caret positions are left as they are: only the first count count).
    void reset()
    {
        firstBad = -1;
        count = 0;
        overflow = false;
    }
};

// A whole record is read from the positions of its carets alone, found in the one pass that
// also looks for bad bytes; anything else is read again field by field to say what is wrong.
Outcome parse(QByteArrayView line, Record& record);
// The same for a line whose bytes were scanned already (the log tool scans whole buffers).
Outcome parse(QByteArrayView line, const LineScan& scan, Record& record);
// The field-by-field reading alone, for every line: slower, and the same verdict and fields as
// parse() (the tests and the fuzz target hold the two to that).
Outcome parseFieldByField(QByteArrayView line, Record& record);

// The position of the first byte that may not, or -1.
qsizetype firstBadByte(QByteArrayView bytes);

// A record-form date ("03/14/2001"): two digits, "/", two digits, "/", four digits, read both
// ways round.
struct RecordDate {
    bool wellFormed = false;
    bool validMonthFirst = false;
    bool validDayFirst = false;
    bool isRealDate() const { return validMonthFirst || validDayFirst; }
};
RecordDate readRecordDate(QByteArrayView text);

// The record kinds the builders write ("CV", "EV", "RV", "CX", "JY").
bool isKnownKind(QByteArrayView kind);

// A short English description of a problem found in the line, for reports.
QString describe(const Outcome& outcome, QByteArrayView line);

} // namespace RecordParser
