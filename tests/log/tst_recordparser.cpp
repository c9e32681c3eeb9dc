/*
 * Tests for the log record parser and the helpers around it. Random round trips check that each
 * record builder's line parses back to the same stamp, kind and fields. A table of damaged copies
 * of one check-out line checks each problem the parser reports and the field code it names. Other
 * tests cover the byte filter, agreement between the two parsing paths over corpus and fixture
 * lines, reading dates month-first and day-first, and finding the newest record within a bounded
 * window at the end of a log file. The tests share only the helpers and the check-out line below,
 * and need no order among them.
 */
#include "common/ManualClock.h"
#include "common/TestFiles.h"
#include "core/log/ClockGuard.h"
#include "core/log/RecordParser.h"
#include "core/log/Records.h"
#include "core/platform/Cp1252.h"
#include "core/settings/StationSettings.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using RecordParser::Problem;

namespace {

// A value the entry boxes let into a record: Windows-1252 characters from the blank up, no "^",
// no C1 control. Often empty, sometimes long, often with characters beyond ASCII.
QString randomValue(QRandomGenerator& random)
{
    // The pool mixes ASCII with characters that Windows-1252 maps into 0x80–0x9F and 0xA0–0xFF, so
    // encoding covers those ranges. It also holds letters used in field codes and in the ending,
    // so values can look like them.
    static const QString pool =
        u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz ,.-_/'~\u00e9\u00e4\u00df"
        u"\u20ac\u0152\u201c\u00ff\u00a0\u00bf\u02dc\u2122OMSCVUE"_s;
    // One value in five is empty. Otherwise the length is 1 to 15, or 1 to 199 when the inner
    // one-in-four draw hits.
    const int length =
        random.bounded(5) == 0 ? 0 : random.bounded(1, random.bounded(4) == 0 ? 200 : 16);
    QString value;
    for (int i = 0; i < length; ++i) {
        value += pool.at(random.bounded(static_cast<int>(pool.size())));
    }
    return value;
}

// Cp1252::encode returns an optional, and an empty array stands for a failed encoding. Callers
// check for emptiness, which works because a built line is never empty.
QByteArray bytes(const QString& line)
{
    const auto encoded = Cp1252::encode(line);
    return encoded ? *encoded : QByteArray();
}

// Decodes parser output back to QString so it can be compared with the expected values built as
// QString.
QString text(QByteArrayView bytes)
{
    return Cp1252::decode(bytes.toByteArray());
}

// Holds the kind code and the kind-specific (code, value) pairs in order. The common FF, Fc and FE
// fields are prepended later, once the settings and library are known.
struct Expected {
    QString kind;
    QList<QPair<QString, QString>> fields;
};

// A well-formed check-out line that the table tests change by offset: D at 0, date 1–8, time 9–14,
// station 15–17, R at 18, blank at 19, "^S01" at 20–23 and the kind at 24–25.
const QByteArray kCheckout =
    "D20010314140533007R "
    "^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^CF04/04/2001^UO20000987654320^OM^^O";

} // namespace

class TestRecordParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyBuilderReadsBackFieldForField();
    void problems_data();
    void problems();
    void badBytes_data();
    void badBytes();
    void bothParsersAgree();
    void recordDates_data();
    void recordDates();

    void newestRecord_data();
    void newestRecord();
    void newestRecordSearchIsBounded();
};

// Every builder, with random values, a random station and a random moment: the parser gives
// back the stamp, the kind and every field in order, exactly as they went in.
void TestRecordParser::everyBuilderReadsBackFieldForField()
{
    // A fixed seed makes every run draw the same values, so a failure can be repeated.
    QRandomGenerator random(20011314);
    using Builder = std::function<QString(const StationSettings&, const Clock&, Expected&)>;
    // Each builder fills Expected and returns its line with the library appended after a unit
    // separator. The library comes back as the FE field, so it must be compared. The pool holds no
    // 0x1F, so the split yields the line and the library.
    const QList<Builder> builders = {
        [&](const StationSettings& s, const Clock& c, Expected& e) {
            const QString library = randomValue(random), patron = randomValue(random),
                          item = randomValue(random), due = randomValue(random);
            e = {u"CV"_s, {{u"NQ"_s, item}, {u"CF"_s, due}, {u"UO"_s, patron}}};
            return buildCheckoutRecord(s, c, library, patron, item, due) + u'\x1f' + library;
        },
        [&](const StationSettings& s, const Clock& c, Expected& e) {
            const QString library = randomValue(random), item = randomValue(random),
                          date = randomValue(random);
            // Half the time the check-in leaves out its date, and the expected fields then lack
            // CO.
            const bool leaveOut = random.bounded(2) == 0;
            e = {u"EV"_s, {{u"NQ"_s, item}}};
            if (!leaveOut) {
                e.fields.append({u"CO"_s, date});
            }
            return buildCheckinRecord(s, c, library, item, date, leaveOut) + u'\x1f' + library;
        },
        [&](const StationSettings& s, const Clock& c, Expected& e) {
            const QString library = randomValue(random), item = randomValue(random),
                          due = randomValue(random);
            e = {u"RV"_s, {{u"NQ"_s, item}, {u"CF"_s, due}}};
            return buildRenewRecord(s, c, library, item, due) + u'\x1f' + library;
        },
        [&](const StationSettings& s, const Clock& c, Expected& e) {
            const QString library = randomValue(random), patron = randomValue(random),
                          item = randomValue(random);
            e = {u"CX"_s, {{u"NQ"_s, item}, {u"UO"_s, patron}}};
            return buildReserveCheckoutRecord(s, c, library, patron, item) + u'\x1f' + library;
        },
        [&](const StationSettings& s, const Clock& c, Expected& e) {
            const QString library = randomValue(random), patron = randomValue(random),
                          name = randomValue(random), profile = randomValue(random);
            // The library comes back a second time as UM, and UV, UX and UT are fixed texts
            // expected whatever the inputs are.
            e = {u"JY"_s,
                 {{u"UO"_s, patron},
                  {u"UM"_s, library},
                  {u"UA"_s, name},
                  {u"UV"_s, u"NOACCESS"_s},
                  {u"UX"_s, u"GENERIC"_s},
                  {u"PE"_s, profile},
                  {u"UT"_s, u"CHECKEDOUT"_s}}};
            return buildAddPatronRecord(s, c, library, patron, name, profile) + u'\x1f' + library;
        },
    };

    // round % 5 cycles through the builders, so each one runs 800 times.
    for (int round = 0; round < 4000; ++round) {
        StationSettings settings;
        settings.setStartupDefaults();
        settings.setText(StationSettings::Key::StationNumber,
                         randomValue(random).left(random.bounded(6)));
        settings.setText(StationSettings::Key::StationUser, randomValue(random));
        // Fc is NONE in two rounds of three and a random value otherwise.
        settings.setFcValue(random.bounded(3) == 0 ? randomValue(random) : u"NONE"_s);
        // Years run from 1970 to 9999 and days from 1 to 28, so every drawn date exists in every
        // month.
        const QDateTime moment(
            QDate(random.bounded(1970, 10000), random.bounded(1, 13), random.bounded(1, 29)),
            QTime(random.bounded(24), random.bounded(60), random.bounded(60)));
        const ManualClock clock(moment);
        const int which = round % static_cast<int>(builders.size());
        Expected expected;
        // The builders' line, then (after a unit separator) the library they were given.
        const QStringList built = builders[which](settings, clock, expected).split(u'\x1f');
        const QString& line = built.at(0);
        const QString& library = built.at(1);
        // The fields are prepended in reverse, leaving the order FF, Fc, FE followed by the kind's
        // fields.
        expected.fields.prepend({u"FE"_s, library});
        expected.fields.prepend({u"Fc"_s, settings.fcValue()});
        expected.fields.prepend({u"FF"_s, settings.stationUser()});

        const QByteArray encoded = bytes(line);
        QVERIFY2(!encoded.isEmpty(), qPrintable(line));
        RecordParser::Record record;
        const RecordParser::Outcome outcome = RecordParser::parse(encoded, record);
        const QByteArray context = "builder " + QByteArray::number(which) + ": " + line.toUtf8();
        QVERIFY2(outcome.problem == Problem::None, context.constData());
        QCOMPARE(record.stamp.dateTime(), moment);
        // The station is the last three characters after zero padding: "5" gives "0005" and then
        // "005", while "12345" gives "00012345" and then "345".
        QCOMPARE(text(record.stamp.station), (u"000"_s + settings.stationNumber()).right(3));
        QCOMPARE(text(record.kind), expected.kind);
        // Comparing the count first makes an extra or missing field fail before the loop indexes
        // past either list.
        QCOMPARE(record.fieldCount, expected.fields.size());
        for (int i = 0; i < record.fieldCount; ++i) {
            const RecordParser::Field& field = record.fields.at(static_cast<std::size_t>(i));
            QCOMPARE(text(field.code), expected.fields.at(i).first);
            QCOMPARE(text(field.value), expected.fields.at(i).second);
        }
    }
}

void TestRecordParser::problems_data()
{
    QTest::addColumn<QByteArray>("line");
    // The problem is stored as an int, so the column needs no registered metatype.
    QTest::addColumn<int>("problem");
    QTest::addColumn<QByteArray>("expected");

    // An empty expected means the outcome names no field code.
    const auto row = [](const char* name, const QByteArray& line, Problem problem,
                        const QByteArray& expected = {}) {
        QTest::newRow(name) << line << int(problem) << expected;
    };
    QByteArray line = kCheckout;
    row("whole", line, Problem::None);
    row("empty", "", Problem::BadStamp);
    // These rows break the stamp's framing: the D, a digit, the R, the blank, or everything after
    // the stamp.
    row("no D", QByteArray(kCheckout).replace(0, 1, "X"), Problem::BadStamp);
    row("letter in the stamp", QByteArray(kCheckout).replace(5, 1, "A"), Problem::BadStamp);
    row("no R", QByteArray(kCheckout).replace(18, 1, "X"), Problem::BadStamp);
    row("no blank", QByteArray(kCheckout).replace(19, 1, "_"), Problem::BadStamp);
    row("stamp alone", kCheckout.left(19), Problem::BadStamp);
    // These rows keep the stamp's digits well formed but name a moment that does not exist. 2000
    // is a leap year, while 1900 and 2001 are not.
    row("30 February", QByteArray(kCheckout).replace(5, 4, "0230"), Problem::NotARealDateTime);
    row("29 February 2001", QByteArray(kCheckout).replace(5, 4, "0229"), Problem::NotARealDateTime);
    row("29 February 2000", QByteArray(kCheckout).replace(1, 8, "20000229"), Problem::None);
    row("29 February 1900", QByteArray(kCheckout).replace(1, 8, "19000229"),
        Problem::NotARealDateTime);
    row("month 13", QByteArray(kCheckout).replace(5, 2, "13"), Problem::NotARealDateTime);
    row("hour 24", QByteArray(kCheckout).replace(9, 2, "24"), Problem::NotARealDateTime);
    row("second 60", QByteArray(kCheckout).replace(13, 2, "60"), Problem::NotARealDateTime);
    // Overwrites "^S01" at offset 20, so the request marker differs.
    row("no request", QByteArray(kCheckout).replace(20, 4, "^S02"), Problem::NoRequest);
    row("unknown kind", QByteArray(kCheckout).replace(24, 2, "ZZ"), Problem::UnknownKind);
    // left(25) keeps only the first letter of the kind.
    row("kind cut off", kCheckout.left(25), Problem::UnknownKind);
    // CF appears where NQ belongs, and the outcome names the code the parser expected at that
    // spot, NQ.
    row("fields swapped",
        "D20010314140533007R ^S01CVFFDESK2^FcNONE^FEMAIN^CF04/04/2001^NQ3^UO2^OM^^O",
        Problem::FieldOutOfOrder, "NQ");
    row("field missing", "D20010314140533007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ3^UO2^OM^^O",
        Problem::MissingField, "CF");
    // An RV line without Fc shows that the common fields are checked as strictly as the kind's
    // own.
    row("common field missing", "D20010314140533007R ^S01RVFFDESK2^FEMAIN^NQ3^CF04/04/2001^OM^^O",
        Problem::MissingField, "Fc");
    row("last field missing", "D20010314140533007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ3^OM^^O",
        Problem::MissingField, "UO");
    // After the last expected field, anything but the ending is reported as BadEnding, even a
    // repeat of a valid code.
    row("extra field", "D20010314140533007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ3^UO2^UO2^OM^^O",
        Problem::BadEnding);
    row("no ending", kCheckout.chopped(5), Problem::BadEnding);
    // The caret before "0" opens a field with code "0" where UO was due.
    row("value holding a caret splits its field",
        "D20010314140533007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ3^0^UO2^OM^^O", Problem::UnexpectedText,
        "UO");
    row("half of OM^^O", kCheckout.chopped(2), Problem::BadEnding);
    // CO is optional for EV, but another code in its place is a BadEnding.
    row("check-in without its date", "D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ3^OM^^O",
        Problem::None);
    row("check-in with its date",
        "D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ3^CO03/14/2001^OM^^O", Problem::None);
    row("check-in with another field",
        "D20010314140533007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ3^CF03/14/2001^OM^^O",
        Problem::BadEnding);
    row("patron with a changed fixed text",
        "D20010314140533007R ^S01JYFFDESK2^FcNONE^FEMAIN^UO2^UMMAIN^UADoe, J^UVALL^UXGENERIC^"
        "PEPUBLIC^UTCHECKEDOUT^OM^^O",
        Problem::WrongFixedValue, "UV");
    row("patron whole",
        "D20010314140533007R ^S01JYFFDESK2^FcNONE^FEMAIN^UO2^UMMAIN^UADoe, J^UVNOACCESS^"
        "UXGENERIC^PEPUBLIC^UTCHECKEDOUT^OM^^O",
        Problem::None);
    // A trailing CR is rejected as a bad byte, so callers must strip line ends before parsing.
    row("CR left inside", kCheckout + "\r", Problem::BadByte);
}

void TestRecordParser::problems()
{
    QFETCH(QByteArray, line);
    QFETCH(int, problem);
    QFETCH(QByteArray, expected);

    RecordParser::Record record;
    const RecordParser::Outcome outcome = RecordParser::parse(line, record);
    QCOMPARE(int(outcome.problem), problem);
    QCOMPARE(outcome.expected.toByteArray(), expected);
    // Every problem row must produce a non-empty description.
    QVERIFY(!RecordParser::describe(outcome, line).isEmpty() || problem == int(Problem::None));
}

void TestRecordParser::badBytes_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("allowed");
    // Rejected are control bytes, DEL and the five bytes Windows-1252 leaves undefined. The caret
    // 0x5E is accepted because the filter judges bytes only, and framing belongs to the parser.
    for (int b : {0x00, 0x09, 0x0A, 0x0D, 0x1F, 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        QTest::addRow("0x%02x", b) << b << false;
    }
    for (int b : {0x20, 0x5E, 0x7E, 0x80, 0x82, 0x8E, 0x9C, 0x9E, 0xA0, 0xFF}) {
        QTest::addRow("0x%02x", b) << b << true;
    }
}

// Each byte at every place of a line long enough to pass the word-at-a-time scan's fast path.
void TestRecordParser::badBytes()
{
    QFETCH(int, byte);
    QFETCH(bool, allowed);
    QCOMPARE(RecordParser::isRecordByte(static_cast<unsigned char>(byte)), allowed);
    // Every position from 0 to 39 is tried, so the reported index must be exact wherever the byte
    // sits.
    for (qsizetype at = 0; at < 40; ++at) {
        QByteArray line(40, 'x');
        line[at] = static_cast<char>(byte);
        QCOMPARE(RecordParser::firstBadByte(line), allowed ? -1 : at);
    }
    QByteArray item = kCheckout;
    // The same byte inside a real record must fail parsing at exactly that offset, or pass when
    // allowed.
    item[57] = static_cast<char>(byte); // inside the item barcode
    RecordParser::Record record;
    const RecordParser::Outcome outcome = RecordParser::parse(item, record);
    QCOMPARE(outcome.problem == Problem::BadByte, !allowed);
    if (!allowed) {
        QCOMPARE(outcome.offset, 57);
    }
}

// The caret-position reading and the field-by-field reading give the same verdict, offset and
// fields: on every line of the fuzz corpus and of the log tool's fixtures, on each of their
// prefixes, and on each with one byte turned into a caret, a blank or a bad byte.
void TestRecordParser::bothParsersAgree()
{
    QList<QByteArray> lines;
    // FUZZ_CORPUS and LOG_FIXTURES are folder paths supplied to the build.
    for (const QString& folder : {QStringLiteral(FUZZ_CORPUS), QStringLiteral(LOG_FIXTURES)}) {
        QDirIterator files(folder, QDir::Files);
        while (files.hasNext()) {
            // Lines are split on LF and lose a trailing CR, because a CR would stop both parsers
            // at the same bad byte and hide other differences.
            for (QByteArray line : TestFiles::read(files.next()).split('\n')) {
                if (line.endsWith('\r')) {
                    line.chop(1);
                }
                lines.append(line);
            }
        }
    }
    // Guards against empty folders letting the test pass without comparing anything.
    QVERIFY(lines.size() > 50);
    qsizetype compared = 0;
    const auto agree = [&](const QByteArray& line) {
        RecordParser::Record fast;
        RecordParser::Record slow;
        const RecordParser::Outcome a = RecordParser::parse(line, fast);
        const RecordParser::Outcome b = RecordParser::parseFieldByField(line, slow);
        ++compared;
        if (a.problem != b.problem || a.offset != b.offset || a.expected != b.expected ||
            fast.kind != slow.kind || fast.fieldCount != slow.fieldCount) {
            return false;
        }
        for (int i = 0; i < fast.fieldCount; ++i) {
            const auto f = static_cast<std::size_t>(i);
            if (fast.fields[f].code != slow.fields[f].code ||
                fast.fields[f].value != slow.fields[f].value) {
                return false;
            }
        }
        // The stamps are compared only when both parses succeed, since a failed parse promises no
        // stamp.
        return a.problem != Problem::None || fast.stamp.key() == slow.stamp.key();
    };
    for (const QByteArray& line : std::as_const(lines)) {
        // Every prefix is tried, from the empty line up to the whole line.
        for (qsizetype length = 0; length <= line.size(); ++length) {
            QVERIFY2(agree(line.first(length)), line.first(length).constData());
        }
        for (qsizetype at = 0; at < line.size(); ++at) {
            // These bytes cover a caret, a blank, a byte outside the record set, and a letter of
            // the ending.
            for (const char byte : {'^', ' ', '\x81', 'O'}) {
                QByteArray changed = line;
                changed[at] = byte;
                QVERIFY2(agree(changed), changed.constData());
            }
        }
    }
    // Ensures the corpus really exercised the comparison.
    QVERIFY(compared > 10000);
}

void TestRecordParser::recordDates_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<bool>("monthFirst");
    QTest::addColumn<bool>("dayFirst");
    // For "04/05/2001", both readings are real dates, so both flags are set.
    QTest::newRow("both") << QByteArray("04/05/2001") << true << true << true;
    QTest::newRow("month-first only") << QByteArray("03/14/2001") << true << true << false;
    QTest::newRow("day-first only") << QByteArray("14/03/2001") << true << false << true;
    QTest::newRow("neither") << QByteArray("14/14/2001") << true << false << false;
    QTest::newRow("29 February of a leap year")
        << QByteArray("02/29/2004") << true << true << false;
    QTest::newRow("29 February otherwise") << QByteArray("02/29/2003") << true << false << false;
    // Zero is neither a valid month nor a valid day, so both readings fail while the shape stays
    // well formed.
    QTest::newRow("zero day") << QByteArray("00/12/2001") << true << false << false;
    // A well-formed date needs two digits, a slash, two digits, a slash and four digits. Anything
    // else fails both readings.
    QTest::newRow("one digit") << QByteArray("3/14/2001") << false << false << false;
    QTest::newRow("dots") << QByteArray("03.14.2001") << false << false << false;
    QTest::newRow("empty") << QByteArray() << false << false << false;
}

void TestRecordParser::recordDates()
{
    QFETCH(QByteArray, date);
    QFETCH(bool, wellFormed);
    QFETCH(bool, monthFirst);
    QFETCH(bool, dayFirst);
    const RecordParser::RecordDate read = RecordParser::readRecordDate(date);
    QCOMPARE(read.wellFormed, wellFormed);
    QCOMPARE(read.validMonthFirst, monthFirst);
    QCOMPARE(read.validDayFirst, dayFirst);
}

void TestRecordParser::newestRecord_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QDateTime>("stamp");

    // Puts the stamp 1999-12-31 23:59:59 with station 001 on the rest of the check-out line, which
    // starts at the blank.
    const QByteArray older = "D19991231235959001R" + kCheckout.mid(19) + "\r\n";
    const QByteArray newest = kCheckout + "\r\n";
    const QDateTime newestStamp(QDate(2001, 3, 14), QTime(14, 5, 33));
    QTest::newRow("empty") << QByteArray() << QDateTime();
    QTest::newRow("one record") << newest << newestStamp;
    QTest::newRow("last of two") << older + newest << newestStamp;
    // The latest stamp of the tail, not the last line: records written after it by a station
    // whose clock is behind do not hide it.
    QTest::newRow("latest before older ones") << newest + older + older << newestStamp;
    // A partial stamp without a line end at the end of the file is skipped.
    QTest::newRow("torn tail skipped") << older + newest + "D20300101" << newestStamp;
    // Without a terminating CRLF, the only record counts as torn, so nothing is found.
    QTest::newRow("torn record only") << kCheckout << QDateTime();
    // A non-record last line is passed over, and the older record is returned.
    QTest::newRow("a last line that is no record")
        << older + "garbage\r\n"
        << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59));
    // Records longer than the first read from the end.
    QTest::newRow("behind a long line") << newest + QByteArray(20000, 'x') + "\r\n" << newestStamp;
    // Inserts 9000 digits inside the item barcode, which starts at offset 50, giving a record
    // longer than the first read.
    QTest::newRow("a long record")
        << older + kCheckout.left(60) + QByteArray(9000, '7') + kCheckout.mid(60) + "\r\n"
        << newestStamp;
}

void TestRecordParser::newestRecord()
{
    QFETCH(QByteArray, log);
    QFETCH(QDateTime, stamp);
    // Each row writes its own file named LOG in a fresh temporary folder.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"LOG"_s);
    QVERIFY(TestFiles::write(path, log));
    const auto newest = readNewestRecord(path);
    // A result must exist exactly when the row expects a valid stamp.
    QCOMPARE(newest.has_value(), stamp.isValid());
    if (newest) {
        QCOMPARE(newest->stamp, stamp);
    }
}

// The search stops at its bound: a record farther from the end is not found, one just inside it
// is; and a sparse log of 1 GiB is read only at its end.
void TestRecordParser::newestRecordSearchIsBounded()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"LOG"_s);
    const QByteArray record = kCheckout + "\r\n";
    const QByteArray filler = QByteArray(99, 'x') + "\r\n";
    // The number of 101-byte filler lines that fit within the search window, rounded down.
    const qint64 fillerLines = kNewestRecordSearch / filler.size();
    QByteArray log = record;
    for (qint64 i = 0; i < fillerLines; ++i) {
        log += filler;
    }
    // The search window starts inside the record.
    QVERIFY(log.size() > kNewestRecordSearch &&
            log.size() - kNewestRecordSearch < record.size() - 2);
    QVERIFY(TestFiles::write(path, log));
    QVERIFY(!readNewestRecord(path).has_value());
    // The record and the line end before it just inside the window.
    QByteArray inside = QByteArray(5000, 'y') + "\r\n" + record;
    // A filler line is added only while the record's start stays more than 10 bytes inside the
    // window after the addition. The CRLF before the record therefore falls inside the window,
    // with at least 8 bytes to spare.
    while (inside.size() - 5002 + filler.size() < kNewestRecordSearch - 10) {
        inside += filler;
    }
    QVERIFY(inside.size() > kNewestRecordSearch);
    QVERIFY(TestFiles::write(path, inside));
    QVERIFY(readNewestRecord(path).has_value());

    QFile sparse(path);
    QVERIFY(sparse.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Resizing to 1 GiB without writing leaves the bulk as zero bytes, and only CRLF plus one
    // record are written at the very end.
    QVERIFY(sparse.resize(Q_INT64_C(1) << 30));
    QVERIFY(sparse.seek((Q_INT64_C(1) << 30) - record.size() - 2));
    QVERIFY(sparse.write("\r\n" + record) == record.size() + 2);
    sparse.close();
    const auto newest = readNewestRecord(path);
    QVERIFY(newest.has_value());
    // The station comes from stamp columns 15–17 of the check-out line, "007".
    QCOMPARE(newest->station, u"007"_s);
}

QTEST_GUILESS_MAIN(TestRecordParser)
#include "tst_recordparser.moc"
