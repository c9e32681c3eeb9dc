// Fuzzes the record parser with any bytes as one log line: it never crashes, and a line it reads
// as a record is given back whole by its parts (stamp, kind, fields in order, the closing
// OM^^O), with a real stamp and only bytes a record may hold. The record-date reader agrees
// with QDate, the word-at-a-time byte scan agrees with a byte-by-byte one (on the SSE2 and the AVX2
// path alike), and the field-by-field
// reading gives the same verdict and fields as the caret-position one.

#include "core/log/ByteScan.h"
#include "core/log/RecordParser.h"

#include <QByteArray>
#include <QDate>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char* what, QByteArrayView line)
{
    std::fprintf(stderr, "record parser fuzz: %s: %.*s\n", what, static_cast<int>(line.size()),
                 line.data());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    qsizetype firstBad = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!RecordParser::isRecordByte(static_cast<unsigned char>(line[i]))) {
            firstBad = i;
            break;
        }
    }
    if (RecordParser::firstBadByte(line) != firstBad) {
        fail("word-at-a-time scan disagrees", line);
    }

    // Every vector path classifies the bytes as the plain one does.
    const ByteScan::Classifier plain = ByteScan::classifier(ByteScan::Path::Scalar);
    for (const ByteScan::Path path : {ByteScan::Path::Sse2, ByteScan::Path::Avx2}) {
        if (!ByteScan::runs(path)) {
            continue;
        }
        const ByteScan::Classifier vector = ByteScan::classifier(path);
        for (qsizetype base = 0; base < line.size(); base += 64) {
            const ByteScan::Masks a =
                ByteScan::classify(vector, line.data() + base, line.size() - base);
            const ByteScan::Masks b =
                ByteScan::classify(plain, line.data() + base, line.size() - base);
            if (a.ends != b.ends || a.caret != b.caret || a.suspect != b.suspect) {
                fail("a vector path classifies bytes otherwise", line);
            }
        }
    }

    RecordParser::Record record;
    const RecordParser::Outcome outcome = RecordParser::parse(line, record);
    if (outcome.offset < 0 || outcome.offset > line.size()) {
        fail("problem offset outside the line", line);
    }
    RecordParser::Record slow;
    const RecordParser::Outcome fieldByField = RecordParser::parseFieldByField(line, slow);
    if (fieldByField.problem != outcome.problem || fieldByField.offset != outcome.offset ||
        fieldByField.expected != outcome.expected || slow.fieldCount != record.fieldCount) {
        fail("field-by-field reading disagrees", line);
    }
    for (int i = 0; i < record.fieldCount; ++i) {
        const auto f = static_cast<std::size_t>(i);
        if (slow.fields[f].code != record.fields[f].code ||
            slow.fields[f].value != record.fields[f].value) {
            fail("field-by-field reading gives other fields", line);
        }
    }
    if (outcome.problem == RecordParser::Problem::None) {
        if (firstBad >= 0) {
            fail("record with a bad byte", line);
        }
        const RecordParser::Stamp& s = record.stamp;
        if (!s.dateTime().isValid() || s.dateTime().date() != QDate(s.year, s.month, s.day)) {
            fail("record with a stamp that is no date and time", line);
        }
        if (!RecordParser::isKnownKind(record.kind) || record.fieldCount < 4 ||
            record.fieldCount > RecordParser::kMaxFields) {
            fail("record of an unknown kind or field count", line);
        }
        QByteArray rebuilt = line.first(20).toByteArray() + "^S01" + record.kind.toByteArray();
        for (int i = 0; i < record.fieldCount; ++i) {
            const RecordParser::Field& field = record.fields[static_cast<std::size_t>(i)];
            if (field.value.contains('^')) {
                fail("field value holding ^", line);
            }
            rebuilt += field.code.toByteArray() + field.value.toByteArray() + '^';
        }
        rebuilt += "OM^^O";
        if (rebuilt != line) {
            fail("record does not give back its line", line);
        }
    } else if (RecordParser::describe(outcome, line).isEmpty()) {
        fail("problem without a description", line);
    }

    // The last ten bytes as a record-form date, both ways round.
    const QByteArrayView date = line.size() >= 10 ? line.last(10) : line;
    const RecordParser::RecordDate read = RecordParser::readRecordDate(date);
    if (read.wellFormed) {
        const int first = date.first(2).toInt();
        const int second = date.sliced(3, 2).toInt();
        const int year = date.sliced(6, 4).toInt();
        if (read.validMonthFirst != (year >= 1 && QDate(year, first, second).isValid()) ||
            read.validDayFirst != (year >= 1 && QDate(year, second, first).isValid())) {
            fail("record date disagrees with QDate", date);
        }
    }
    return 0;
}
