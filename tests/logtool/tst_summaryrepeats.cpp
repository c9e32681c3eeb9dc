// summary's repeated lines: a line is reported as a repeat only when its bytes are those of the
// earlier line, never because two lines share an identity. Under an identity every line shares,
// the warnings are the ones the real identity gives.

#include "Summary.h"
#include "common/TestFiles.h"
#include "core/platform/MessageTexts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every line the same identity: each line is a collision with every other.
quint64 everyLineAlike(QByteArrayView)
{
    return 1;
}

// The warnings of a summary of the inputs; records after nowKey are in the future.
QStringList warnings(const QStringList& paths, BytesHasher hasher, qint64 nowKey = 0)
{
    Summary summary(nowKey, hasher);
    for (const QString& path : paths) {
        QString error;
        if (!summary.read(path, error)) {
            return {u"error: "_s + error};
        }
    }
    return summary.warningLines();
}

const QByteArray kRecord =
    "D20251214090233007R ^S01CXFFDESK2^FcNONE^FEMAIN^NQ30000222222220^UO20000987654320^OM^^O";

} // namespace

class TestSummaryRepeats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void confirmedByBytes_data();
    void confirmedByBytes();
    void checkoutsConfirmedByBytes();
    void repeatFarIntoTheLog();
};

void TestSummaryRepeats::confirmedByBytes_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    // The repeats the warnings must name, as "input:line duplicate of input:line".
    QTest::addColumn<QStringList>("repeats");
    const QString fixtures = QStringLiteral(LOG_FIXTURES);
    QTest::newRow("duplicates.log") << TestFiles::read(fixtures + u"/duplicates.log"_s)
                                    << QByteArray() << QStringList{u"A:3 A:2"_s};
    QTest::newRow("whole.log, no repeat")
        << TestFiles::read(fixtures + u"/whole.log"_s) << QByteArray() << QStringList();
    // A line that begins as an earlier one does is no repeat of it; the next copy of it is a
    // repeat of it, not of the longer line.
    const QByteArray head = kRecord.left(40);
    QTest::newRow("a line the start of another")
        << QByteArray(kRecord + "\r\n" + head + "\r\n" + head + "\r\n" + kRecord) << QByteArray()
        << QStringList{u"A:3 A:2"_s, u"A:4 A:1"_s};
    // The earlier line in another input, and one read to its end without a line end.
    QTest::newRow("across inputs")
        << QByteArray(head + "\r\n" + kRecord) << QByteArray(kRecord + "\r\n" + head + "X\r\n")
        << QStringList{u"B:1 A:2"_s};
}

void TestSummaryRepeats::confirmedByBytes()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, repeats);
    QTemporaryDir folder;
    QVERIFY(QDir::setCurrent(folder.path()));
    QStringList paths{u"A"_s};
    QVERIFY(TestFiles::write(u"A"_s, first));
    if (!second.isEmpty()) {
        QVERIFY(TestFiles::write(u"B"_s, second));
        paths.append(u"B"_s);
    }
    const QStringList real = warnings(paths, hashBytes);
    QStringList found;
    for (const QString& line : real) {
        const qsizetype at = line.indexOf(u": "_s);
        const QString rest = line.mid(at + 2);
        const QString duplicate = MessageTexts::logToolDuplicateLine();
        const QString prefix = duplicate.left(duplicate.indexOf(u"%1"_s));
        if (rest.startsWith(prefix)) {
            found.append(line.left(at) + u' ' + rest.mid(prefix.size()));
        }
    }
    QCOMPARE(found, repeats);
    QCOMPARE(warnings(paths, everyLineAlike), real);
}

void TestSummaryRepeats::checkoutsConfirmedByBytes()
{
    // Two items out to one patron, one of them twice; back, out again; the other to another
    // patron, twice. Under an identity every item shares, the warnings are the same.
    const auto checkout = [](int minute, const QByteArray& item, const QByteArray& patron) {
        return "D2025121409" + QByteArray::number(minute + 10) +
               "00007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ" + item + "^CF01/04/2026^UO" + patron +
               "^OM^^O\r\n";
    };
    const QByteArray x = "30000123456786";
    const QByteArray y = "30000222222220";
    const QByteArray p = "20000987654320";
    const QByteArray q = "20000111111110";
    const QByteArray log = checkout(1, x, p) + checkout(2, y, p) + checkout(3, x, p) +
                           "D20251214091400007R ^S01EVFFDESK2^FcNONE^FEMAIN^NQ" + x +
                           "^CO12/14/2025^OM^^O\r\n" + checkout(5, x, p) + checkout(6, y, q) +
                           checkout(7, y, q);
    QTemporaryDir folder;
    QVERIFY(QDir::setCurrent(folder.path()));
    QVERIFY(TestFiles::write(u"A"_s, log));
    const qint64 now = Q_INT64_C(20251214235959);
    const QStringList real = warnings({u"A"_s}, hashBytes, now);
    const QStringList expected{
        u"A:3: "_s + MessageTexts::logToolCheckedOutTwice().arg(
                         QString::fromLatin1(x), QString::fromLatin1(p), u"A"_s, u"1"_s),
        u"A:7: "_s + MessageTexts::logToolCheckedOutTwice().arg(
                         QString::fromLatin1(y), QString::fromLatin1(q), u"A"_s, u"6"_s)};
    QCOMPARE(real, expected);
    QCOMPARE(warnings({u"A"_s}, everyLineAlike, now), real);
}

void TestSummaryRepeats::repeatFarIntoTheLog()
{
    // The earlier line's number is found again by reading from a mark before it: lines ended
    // every way a line can end, and more lines than between two marks.
    QByteArray log;
    const std::array<const char*, 3> ends = {"\r\n", "\n", "\r"};
    for (int i = 1; i <= 9000; ++i) {
        log += "line " + QByteArray::number(i) + ends[static_cast<std::size_t>(i % 3)];
    }
    log += "line 6000\r\nline 4097\nline 1\n";
    QTemporaryDir folder;
    QVERIFY(QDir::setCurrent(folder.path()));
    QVERIFY(TestFiles::write(u"A"_s, log));
    const QString duplicate = MessageTexts::logToolDuplicateLine();
    QCOMPARE(warnings({u"A"_s}, hashBytes),
             (QStringList{u"A:9001: "_s + duplicate.arg(u"A"_s, u"6000"_s),
                          u"A:9002: "_s + duplicate.arg(u"A"_s, u"4097"_s),
                          u"A:9003: "_s + duplicate.arg(u"A"_s, u"1"_s)}));
}

QTEST_GUILESS_MAIN(TestSummaryRepeats)
#include "tst_summaryrepeats.moc"
