// Several stations appending to one log at once, each a process of its own.

#include "common/LogHelperProcess.h"
#include "common/LongLines.h"
#include "common/TestFiles.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWriters = 4;
constexpr int kLinesEach = 300;

// Checks that the log holds exactly lines "writer-<id>-0" ... "writer-<id>-<count-1>" for
// every writer, each whole and ended by CR LF, each writer's in its own order, none twice.
QString checkLog(const QByteArray& log, int writers, int count)
{
    if (!log.endsWith("\r\n")) {
        return u"the log does not end with CR LF"_s;
    }
    QList<QByteArray> lines = log.split('\n');
    lines.removeLast(); // after the last LF
    static const QRegularExpression form(u"^writer-(\\d+)-(\\d+)\r$"_s);
    std::vector<int> next(static_cast<std::size_t>(writers), 0);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromLatin1(lines.at(i));
        const auto match = form.match(line);
        if (!match.hasMatch()) {
            return u"line %1 is not a whole record: \"%2\""_s.arg(i + 1).arg(line.toHtmlEscaped());
        }
        const int id = match.captured(1).toInt();
        const int seq = match.captured(2).toInt();
        if (id < 0 || id >= writers) {
            return u"line %1 names an unknown writer"_s.arg(i + 1);
        }
        int& expected = next[static_cast<std::size_t>(id)];
        if (seq != expected) {
            return u"line %1: writer %2 wrote %3 where %4 was due"_s.arg(i + 1)
                .arg(id)
                .arg(seq)
                .arg(expected);
        }
        ++expected;
    }
    for (int id = 0; id < writers; ++id) {
        if (next[static_cast<std::size_t>(id)] != count) {
            return u"writer %1 has %2 lines of %3"_s.arg(id)
                .arg(next[static_cast<std::size_t>(id)])
                .arg(count);
        }
    }
    return QString();
}

// The sequence numbers a helper's output acknowledges ("ack <seq>" lines).
std::set<int> acknowledged(const QByteArray& output)
{
    std::set<int> seqs;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("ack ")) {
            seqs.insert(line.mid(4).toInt());
        }
    }
    return seqs;
}

// Checks a log of long lines: it ends with CR LF, every line is exactly the long line its
// numbers name (so none is torn or glued), no line comes twice or out of its writer's order,
// and every acknowledged line is there.
QString checkLongLog(const QByteArray& log, const std::vector<std::set<int>>& acked)
{
    if (!log.isEmpty() && !log.endsWith("\r\n")) {
        return u"the log does not end with CR LF"_s;
    }
    QList<QByteArray> lines = log.split('\n');
    lines.removeLast();
    static const QRegularExpression form(u"^writer-(\\d+)-(\\d+)-"_s);
    std::vector<int> last(acked.size(), -1);
    std::vector<std::set<int>> present(acked.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const auto match = form.match(QString::fromLatin1(line.left(40)));
        const int id = match.hasMatch() ? match.captured(1).toInt() : -1;
        const int seq = match.hasMatch() ? match.captured(2).toInt() : -1;
        if (id < 0 || id >= static_cast<int>(acked.size()) || line != longLine(id, seq) + '\r') {
            return u"line %1 (%2 bytes, starting \"%3\") is not a whole line"_s.arg(i + 1)
                .arg(line.size())
                .arg(QString::fromLatin1(line.left(30)));
        }
        const auto index = static_cast<std::size_t>(id);
        if (seq <= last[index]) {
            return u"line %1: writer %2 wrote %3 after %4"_s.arg(i + 1).arg(id).arg(seq).arg(
                last[index]);
        }
        last[index] = seq;
        present[index].insert(seq);
    }
    for (std::size_t id = 0; id < acked.size(); ++id) {
        for (const int seq : acked[id]) {
            if (!present[id].count(seq)) {
                return u"writer %1's acknowledged line %2 is missing"_s.arg(id).arg(seq);
            }
        }
    }
    return QString();
}

} // namespace

class TestTransactionLogWriters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkLogCatchesDamage_data();
    void checkLogCatchesDamage();
    void writersAtOnce();
    void killedHolderBlocksNobody();
    void checkLongLogCatchesDamage_data();
    void checkLongLogCatchesDamage();
    void writersKilledInLongLines();
};

// The log check itself must see every kind of damage the writers could do.
void TestTransactionLogWriters::checkLogCatchesDamage_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<bool>("good");

    // Two writers of two lines each.
    const QByteArray a0 = "writer-0-0\r\n";
    const QByteArray a1 = "writer-0-1\r\n";
    const QByteArray b0 = "writer-1-0\r\n";
    const QByteArray b1 = "writer-1-1\r\n";
    QTest::newRow("whole") << a0 + b0 + a1 + b1 << true;
    QTest::newRow("line lost") << a0 + b0 + b1 << false;
    QTest::newRow("line twice") << a0 + a0 + b0 + a1 + b1 << false;
    QTest::newRow("out of order") << a1 + a0 + b0 + b1 << false;
    QTest::newRow("interleaved bytes") << a0 + "writer-1-wri0\r\nter-0-1\r\n" + b1 << false;
    QTest::newRow("bare LF") << "writer-0-0\n" + b0 + a1 + b1 << false;
    QTest::newRow("last line unended") << a0 + b0 + a1 + b1.chopped(2) << false;
}

void TestTransactionLogWriters::checkLogCatchesDamage()
{
    QFETCH(QByteArray, log);
    QFETCH(bool, good);
    QCOMPARE(checkLog(log, 2, 2).isEmpty(), good);
}

void TestTransactionLogWriters::writersAtOnce()
{
    QTemporaryDir drive;
    std::vector<std::unique_ptr<LogHelperProcess>> writers;
    for (int id = 0; id < kWriters; ++id) {
        writers.push_back(LogHelperProcess::writer(drive.path(), id, kLinesEach));
    }
    // All set up before any starts, so that they really write at the same time.
    for (auto& writer : writers) {
        QVERIFY2(writer->waitForOutput("ready\n"), qPrintable(writer->describe()));
    }
    for (auto& writer : writers) {
        writer->go();
    }
    for (auto& writer : writers) {
        QVERIFY2(writer->finish(), qPrintable(writer->describe()));
        qInfo("%s", writer->output().trimmed().replace('\n', ' ').constData());
    }

    const QString damage =
        checkLog(TestFiles::read(drive.filePath(u"LOG"_s)), kWriters, kLinesEach);
    QVERIFY2(damage.isEmpty(), qPrintable(damage));
}

// A station that dies while it holds the log takes its hold with it: the system drops an
// open-file-description lock when the last descriptor of it closes (Windows: the file opened
// without sharing is free once its last handle closes), and a killed process closes them all.
// Meanwhile every other station meets "in use" after its six attempts.
void TestTransactionLogWriters::killedHolderBlocksNobody()
{
    QTemporaryDir drive;
    const QString logPath = drive.filePath(u"LOG"_s);
    QString why;
    auto holder = LogHelperProcess::holdLock(logPath, &why);
    QVERIFY2(holder, qPrintable(why));

    std::vector<std::unique_ptr<LogHelperProcess>> writers;
    for (int id = 0; id < kWriters; ++id) {
        writers.push_back(LogHelperProcess::writer(drive.path(), id, 50));
    }
    for (auto& writer : writers) {
        QVERIFY2(writer->waitForOutput("ready\n"), qPrintable(writer->describe()));
        writer->go();
    }
    // Every writer has been turned away at least once by the holder...
    for (auto& writer : writers) {
        QVERIFY2(writer->waitForOutput("in-use\n"), qPrintable(writer->describe()));
    }
    QCOMPARE(TestFiles::read(logPath), QByteArray());

    // ...and gets through once the holder is gone without letting go.
    QVERIFY(holder->killHard());
    QCOMPARE(holder->process().exitStatus(), QProcess::CrashExit);
    for (auto& writer : writers) {
        QVERIFY2(writer->finish(), qPrintable(writer->describe()));
    }
    const QString damage = checkLog(TestFiles::read(logPath), kWriters, 50);
    QVERIFY2(damage.isEmpty(), qPrintable(damage));
}

void TestTransactionLogWriters::checkLongLogCatchesDamage_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<bool>("good");

    const QByteArray a0 = longLine(0, 0) + "\r\n";
    const QByteArray a1 = longLine(0, 1) + "\r\n";
    const QByteArray b0 = longLine(1, 0) + "\r\n";
    QTest::newRow("whole") << a0 + b0 + a1 << true;
    QTest::newRow("acknowledged line missing") << a0 + b0 << false;
    QTest::newRow("glued to a torn line") << a0 + b0.left(9000) + a1 << false;
    QTest::newRow("torn line ended") << a0 + b0.left(9000) + "\r\n" + a1 << false;
    QTest::newRow("last line unended") << a0 + b0 + a1.chopped(2) << false;
    QTest::newRow("line twice") << a0 + a0 + b0 + a1 << false;
}

void TestTransactionLogWriters::checkLongLogCatchesDamage()
{
    QFETCH(QByteArray, log);
    QFETCH(bool, good);
    // Writer 0 acknowledged lines 0 and 1, writer 1 line 0.
    QCOMPARE(checkLongLog(log, {{0, 1}, {0}}).isEmpty(), good);
}

// Stations killed at random moments while they write long lines (8 KiB and more, where a killed
// write() can leave part of a line): every acknowledged line is in the log once and whole,
// nothing is glued to a torn line, and whatever was torn off went to TORN.
void TestTransactionLogWriters::writersKilledInLongLines()
{
    constexpr int kLongWriters = 3;
    constexpr int kKills = 400;
    QTemporaryDir drive;
    const QString folder = drive.path();

    std::vector<std::unique_ptr<LogHelperProcess>> writers;
    std::vector<int> nextFirst(kLongWriters, 0);
    std::vector<std::set<int>> acked(kLongWriters);
    for (int id = 0; id < kLongWriters; ++id) {
        writers.push_back(LogHelperProcess::longWriter(folder, id, 0, 0));
    }
    QRandomGenerator random(20261213);
    QElapsedTimer took;
    took.start();
    for (int kill = 0; kill < kKills; ++kill) {
        const int id = kill % kLongWriters;
        auto& writer = writers[static_cast<std::size_t>(id)];
        // Once it writes, it is killed after a random moment: mostly between lines, now and
        // then within one.
        QVERIFY2(writer->waitForOutput("ack "), qPrintable(writer->describe()));
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(3000)));
        QVERIFY2(writer->killHard(), qPrintable(writer->describe()));
        writer->readOutput();
        const std::set<int> seqs = acknowledged(writer->output());
        acked[static_cast<std::size_t>(id)].insert(seqs.begin(), seqs.end());
        // The line it was writing when killed may or may not be in the log; the next writer
        // skips its number, so that no number can come twice.
        nextFirst[static_cast<std::size_t>(id)] = *seqs.rbegin() + 2;
        writer =
            LogHelperProcess::longWriter(folder, id, nextFirst[static_cast<std::size_t>(id)], 0);
    }
    // The last runs are killed too; then each writer writes two lines and ends of itself, so
    // that the last lines of the log come from stations that lived (and repaired any torn tail).
    for (int id = 0; id < kLongWriters; ++id) {
        auto& writer = writers[static_cast<std::size_t>(id)];
        QVERIFY2(writer->waitForOutput("ack "), qPrintable(writer->describe()));
        QVERIFY(writer->killHard());
        writer->readOutput();
        const std::set<int> seqs = acknowledged(writer->output());
        acked[static_cast<std::size_t>(id)].insert(seqs.begin(), seqs.end());
    }
    for (int id = 0; id < kLongWriters; ++id) {
        auto finisher = LogHelperProcess::longWriter(
            folder, id, *acked[static_cast<std::size_t>(id)].rbegin() + 2, 2);
        QVERIFY2(finisher->finish(), qPrintable(finisher->describe()));
        const std::set<int> seqs = acknowledged(finisher->output());
        QCOMPARE(seqs.size(), std::size_t{2});
        acked[static_cast<std::size_t>(id)].insert(seqs.begin(), seqs.end());
    }

    const QString damage = checkLongLog(TestFiles::read(drive.filePath(u"LOG"_s)), acked);
    QVERIFY2(damage.isEmpty(), qPrintable(damage));

    // Every entry of TORN is a header line and a part of a line, never a whole line.
    const QByteArray torn = TestFiles::read(drive.filePath(u"TORN"_s));
    static const QRegularExpression header(
        u"^# \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d LOG (\\d+) (\\d+)\r$"_s);
    int entries = 0;
    qsizetype at = 0;
    while (at < torn.size()) {
        const qsizetype lineEnd = torn.indexOf('\n', at);
        QVERIFY(lineEnd > at);
        const auto match = header.match(QString::fromLatin1(torn.mid(at, lineEnd - at)));
        QVERIFY2(match.hasMatch(), torn.mid(at, 60).constData());
        const qsizetype length = match.captured(2).toLongLong();
        const QByteArray part = torn.mid(lineEnd + 1, length);
        QVERIFY(part.startsWith("writer-"));
        QVERIFY(!part.endsWith("^^O"));
        QCOMPARE(torn.mid(lineEnd + 1 + length, 2), QByteArray("\r\n"));
        at = lineEnd + 1 + length + 2;
        ++entries;
    }
    std::size_t lines = 0;
    for (const auto& seqs : acked) {
        lines += seqs.size();
    }
    qInfo("%d kills in %lld ms, %zu acknowledged lines, %d torn lines moved to TORN", kKills,
          took.elapsed(), lines, entries);
}

QTEST_GUILESS_MAIN(TestTransactionLogWriters)
#include "tst_transactionlog_writers.moc"
