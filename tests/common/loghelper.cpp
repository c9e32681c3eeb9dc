// Another station for the log tests, run as a process of its own.
//
//   loghelper hold FILE
//       Opens FILE (creating it when missing) exclusively, as every station opens the log
//       before it appends (ExclusiveFile: the whole-file open-file-description lock on Linux,
//       the file opened without sharing on Windows), prints "locked" and holds it until its
//       standard input closes or the process is killed.
//
//   loghelper append FOLDER ID COUNT
//       Prints "ready", waits for a line on standard input, then appends COUNT lines
//       "writer-ID-0" ... "writer-ID-<COUNT-1>" to the log FOLDER/LOG through
//       TransactionLog::appendLogRecord, as fast as it can. An append refused with the "in use"
//       outcome is repeated, as the operator would repeat the transaction; the first such
//       refusal prints "in-use". Ends with "done <number of in-use refusals>".
//       Any other outcome ends the helper with exit code 3.
//
//   loghelper long FOLDER ID FIRST COUNT
//       Appends the long lines longLine(ID, FIRST) ... (LongLines.h) to FOLDER/LOG at once, COUNT
//       of them (0: until killed), printing "ack <seq>" after each one written. "In use" is
//       repeated; any other outcome ends the helper with exit code 3.

#include "LongLines.h"
#include "core/log/TransactionLog.h"
#include "core/platform/Clock.h"
#include "core/platform/Drives.h"
#include "core/platform/ExclusiveFile.h"
#include "core/settings/StationSettings.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxRefusalsPerLine = 5000;

void say(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Blocks until standard input has a line or is closed.
void waitForInput()
{
    for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin)) {
    }
}

int hold(const QString& path)
{
    ExclusiveFile::OpenError error;
    const auto file = ExclusiveFile::open(path, ExclusiveFile::Mode::CreateIfMissing, &error);
    if (!file) {
        std::fprintf(stderr, "loghelper: cannot hold %s: %s\n", qPrintable(path),
                     qPrintable(error.reason));
        return 2;
    }
    say("locked");
    // Stays until told to go; the lock goes with the process either way.
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

// The station's clock with a short back-off: hundreds of collisions between helpers would
// otherwise take minutes. The retry protocol itself (six attempts, five waits) is unchanged.
class ShortWaitClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void waitOneSecond() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
};

int append(const QString& folder, const QString& id, int count)
{
    StationSettings settings;
    settings.setLogDrive(u"C:\\"_s);
    const DriveMap drives(folder, {});
    ShortWaitClock clock;
    TransactionLog log(settings, drives, clock);

    say("ready");
    waitForInput();

    int refusals = 0;
    for (int seq = 0; seq < count; ++seq) {
        const QString line = u"writer-"_s + id + u'-' + QString::number(seq);
        int refusalsOfLine = 0;
        for (;;) {
            const LogOutcome outcome = log.appendLogRecord([&line] { return line; });
            if (outcome.written()) {
                break;
            }
            if (outcome.kind != LogOutcome::Kind::InUse) {
                std::fprintf(stderr, "loghelper: unexpected outcome %d: %s\n",
                             static_cast<int>(outcome.kind), qPrintable(outcome.reason));
                return 3;
            }
            if (refusals++ == 0) {
                say("in-use");
            }
            if (++refusalsOfLine > kMaxRefusalsPerLine) {
                std::fprintf(stderr, "loghelper: the log stayed in use for line %d\n", seq);
                return 3;
            }
        }
    }
    const QByteArray done = "done " + QByteArray::number(refusals);
    say(done.constData());
    return 0;
}

int appendLong(const QString& folder, int id, int first, int count)
{
    StationSettings settings;
    settings.setLogDrive(u"C:\\"_s);
    const DriveMap drives(folder, {});
    ShortWaitClock clock;
    TransactionLog log(settings, drives, clock);

    for (int seq = first; count == 0 || seq < first + count; ++seq) {
        const QString line = QString::fromLatin1(longLine(id, seq));
        LogOutcome outcome;
        do {
            outcome = log.appendLogRecord([&line] { return line; });
        } while (outcome.kind == LogOutcome::Kind::InUse);
        if (!outcome.written()) {
            std::fprintf(stderr, "loghelper: unexpected outcome %d: %s\n",
                         static_cast<int>(outcome.kind), qPrintable(outcome.reason));
            return 3;
        }
        const QByteArray ack = "ack " + QByteArray::number(seq);
        say(ack.constData());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == u"hold"_s) {
        return hold(args.at(2));
    }
    bool countOk = false;
    const int count = args.size() == 5 ? args.at(4).toInt(&countOk) : 0;
    if (args.size() == 5 && args.at(1) == u"append"_s && countOk && count >= 0) {
        return append(args.at(2), args.at(3), count);
    }
    if (args.size() == 6 && args.at(1) == u"long"_s) {
        return appendLong(args.at(2), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt());
    }
    std::fputs("usage: loghelper hold FILE | loghelper append FOLDER ID COUNT | "
               "loghelper long FOLDER ID FIRST COUNT\n",
               stderr);
    return 1;
}
