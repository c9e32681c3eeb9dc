// Several stations appending to one log at once, each a process of its own.

#include "LogHelperProcess.h"
#include "common/TestFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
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
            return u"writer %1 has %2 lines of %3"_s.arg(id).arg(next[static_cast<std::size_t>(id)])
                .arg(count);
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

// A station that dies while it holds the log takes its lock with it: the kernel drops an
// open-file-description lock when the last descriptor of it closes, and a killed process
// closes them all.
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

QTEST_GUILESS_MAIN(TestTransactionLogWriters)
#include "tst_transactionlog_writers.moc"
