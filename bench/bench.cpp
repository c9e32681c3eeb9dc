// The benchmark: each figure is measured side by side with a baseline in the same run and
// printed as a ratio, so that a noisy shared machine shifts both alike.
//
//   brenlowick_bench [FIGURE...]      all figures, or those named: scan writers startup largelog
//                                     blocks logcheck
//   brenlowick_bench --writer MODE DIR COUNT ID      (internal) one writer process
//   brenlowick_bench --startup MODE DIR              (internal) one start-up
//   brenlowick_bench --blocks MODE DIR               (internal) one read of a list of blocks

#include "WindowControls.h"
#include "common/RecordingReceiptPrinter.h"
#include "core/barcode/Barcode.h"
#include "core/log/ClockGuard.h"
#include "core/log/Records.h"
#include "core/platform/Clock.h"
#include "core/platform/Drives.h"
#include "core/platform/MessageBox.h"
#include "core/platform/SingleInstance.h"
#include "core/settings/TextLists.h"
#include "core/station/Station.h"
#include "gui/app/DeskApplication.h"
#include "gui/app/LibChooser.h"
#include "gui/messages/LogMessages.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/DateChooser.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every message box answers Yes/OK; counted, since none should appear while scanning.
class Answers final : public MessageBox::Presenter {
public:
    int asked = 0;
    MessageBox::Answer present(const MessageBox::Request& request) override
    {
        ++asked;
        return request.buttons == MessageBox::Buttons::Ok ? MessageBox::Answer::Ok
                                                          : MessageBox::Answer::Yes;
    }
};

using WindowControls::control;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void row(const char* figure, double measured, double baseline, const char* unit, const char* target,
         bool met)
{
    std::printf("%-44s %12.3f %12.3f %-8s %8.2fx  %-12s %s\n", figure, measured, baseline, unit,
                baseline > 0 ? measured / baseline : 0.0, target, met ? "met" : "MISSED");
    std::fflush(stdout);
}

// open + OFD lock (retried at once while refused) + one write + fdatasync + close.
bool bareAppend(const QByteArray& path, const QByteArray& line)
{
    for (;;) {
        const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            return false;
        }
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
            ::close(fd);
            continue;
        }
        const bool ok =
            ::write(fd, line.constData(), static_cast<size_t>(line.size())) == line.size() &&
            ::fdatasync(fd) == 0;
        ::close(fd);
        return ok;
    }
}

void prepareStation(Station& station)
{
    StationSettings& s = station.settings();
    s.setStartupDefaults();
    s.setText(StationSettings::Key::UseCheckDigits, u"0"_s);
    s.setText(StationSettings::Key::Libraries, u"MAIN"_s);
    s.setLibraryList(splitList(s.text(StationSettings::Key::Libraries), u","_s));
    station.setLibrary(u"MAIN"_s);
}

// --- scan to durable record ----------------------------------------------------------------

void scanPath()
{
    QTemporaryDir folder(QDir::currentPath() + u"/bench-scan-XXXXXX"_s);
    SystemClock clock;
    RecordingReceiptPrinter printer;
    Station station(folder.path(), clock, printer);
    prepareStation(station);
    Answers answers;
    MessageBox::setPresenter(&answers);
    WindowSlot<DateChooser> dates([&] { return new DateChooser(station); });
    dates.load();
    station.settings().setCheckoutReceiptOn(false);
    Checkout checkout(station, dates);
    checkout.show();
    auto* nextPatron = control<QPushButton>(&checkout, u"NextPatron"_s);
    auto* patronEnter = control<QLineEdit>(&checkout, u"PatronEnter"_s);
    auto* copyEnter = control<QLineEdit>(&checkout, u"CopyEnter"_s);

    const QByteArray barePath = QFile::encodeName(folder.filePath(u"BARE"_s));
    const QByteArray bareLine =
        (buildCheckoutRecord(station.settings(), clock, u"MAIN"_s, u"20000987654320"_s,
                             u"30000123456786"_s, u"04/04/2001"_s) +
         u"\r\n"_s)
            .toLatin1();

    // Line by line, one scan and one bare append in turn, so that the disk's and the machine's
    // moods fall on both alike; the medians are compared.
    constexpr int kLines = 2000;
    std::vector<double> app, bare;
    QElapsedTimer timer;
    for (int item = 1; item <= kLines; ++item) {
        if (item % 50 == 1) {
            nextPatron->click();
            patronEnter->setText(u"20000987654320"_s);
            QTest::keyClick(patronEnter, Qt::Key_Return);
        }
        copyEnter->setText(u"3"_s + QString::number(item).rightJustified(13, u'0'));
        timer.start();
        QTest::keyClick(copyEnter, Qt::Key_Return);
        app.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);

        timer.start();
        bareAppend(barePath, bareLine);
        bare.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    MessageBox::setPresenter(nullptr);
    const double appLine = median(app);
    const double bareLineTime = median(bare);
    row("scan to durable record, per line", appLine, bareLineTime, "us", "<= 1.5x",
        appLine <= 1.5 * bareLineTime);
    if (answers.asked > 0) {
        std::printf("  (warning: %d message boxes came up while scanning)\n", answers.asked);
    }
}

// --- four writers --------------------------------------------------------------------------

int writer(const QString& mode, const QString& folder, int count, int id)
{
    SystemClock clock;
    RecordingReceiptPrinter printer;
    Station station(folder, clock, printer);
    prepareStation(station);
    Answers answers;
    MessageBox::setPresenter(&answers);
    const QByteArray logPath = QFile::encodeName(QDir(folder).filePath(u"LOG"_s));
    int inUse = 0;
    for (int seq = 0; seq < count; ++seq) {
        const QString item = u"W%1-%2"_s.arg(id).arg(seq, 6, 10, QChar(u'0'));
        const auto build = [&] {
            return buildCheckoutRecord(station.settings(), clock, u"MAIN"_s, u"20000987654320"_s,
                                       item, u"04/04/2001"_s);
        };
        if (mode == u"app"_s) {
            // An "in use" refusal is counted and the line written again, as an operator would
            // repeat the scan; any other failure loses the line.
            LogOutcome outcome = station.log().appendLogRecord(build);
            while (outcome.kind == LogOutcome::Kind::InUse) {
                ++inUse;
                outcome = station.log().appendLogRecord(build);
            }
            if (!outcome.written()) {
                return 1;
            }
        } else if (!bareAppend(logPath, (build() + u"\r\n"_s).toLatin1())) {
            return 1;
        }
    }
    std::printf("%d\n", inUse);
    return 0;
}

struct WriterRun {
    double linesPerSecond = 0;
    int lost = 0;
    int torn = 0;
    int outOfOrder = 0;
    // Appends refused with the "in use" outcome, over all writers.
    int inUse = 0;
};

WriterRun runWriters(const QString& mode, int writers, int count)
{
    QTemporaryDir folder(QDir::currentPath() + u"/bench-writers-XXXXXX"_s);
    // The program's folder must hold an ordinary file for nothing; the log is created by the
    // first append.
    std::vector<std::unique_ptr<QProcess>> processes;
    QElapsedTimer timer;
    timer.start();
    for (int id = 0; id < writers; ++id) {
        auto process = std::make_unique<QProcess>();
        process->start(
            QCoreApplication::applicationFilePath(),
            {u"--writer"_s, mode, folder.path(), QString::number(count), QString::number(id)});
        processes.push_back(std::move(process));
    }
    for (auto& process : processes) {
        process->waitForFinished(-1);
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    int inUse = 0;
    for (auto& process : processes) {
        inUse += process->readAllStandardOutput().trimmed().toInt();
    }

    QFile log(folder.filePath(u"LOG"_s));
    log.open(QIODevice::ReadOnly);
    const QByteArray bytes = log.readAll();
    static const QRegularExpression record(
        uR"(^D\d{14}001R \^S01CVFFBRENLOWICK\^FcNONE\^FEMAIN\^NQW(\d+)-(\d{6})\^CF04/04/2001\^UO20000987654320\^OM\^\^O$)"_s);
    WriterRun run;
    std::vector<int> next(static_cast<std::size_t>(writers), 0);
    int whole = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        const auto match =
            record.match(QString::fromLatin1(line.endsWith('\r') ? line.chopped(1) : line));
        if (!line.endsWith('\r') || !match.hasMatch()) {
            ++run.torn;
            continue;
        }
        ++whole;
        const auto id = static_cast<std::size_t>(match.captured(1).toInt());
        const int seq = match.captured(2).toInt();
        if (id >= next.size() || seq != next[id]) {
            ++run.outOfOrder;
        } else {
            ++next[id];
        }
    }
    run.lost = writers * count - whole;
    run.inUse = inUse;
    run.linesPerSecond = whole / seconds;
    return run;
}

void fourWriters()
{
    constexpr int kWriters = 4;
    constexpr int kLines = 400;
    std::vector<double> app, bare;
    WriterRun worst;
    for (int round = 0; round < 3; ++round) {
        const WriterRun a = runWriters(u"app"_s, kWriters, kLines);
        const WriterRun b = runWriters(u"bare"_s, kWriters, kLines);
        app.push_back(a.linesPerSecond);
        bare.push_back(b.linesPerSecond);
        worst.lost = std::max({worst.lost, a.lost});
        worst.torn = std::max({worst.torn, a.torn});
        worst.outOfOrder = std::max({worst.outOfOrder, a.outOfOrder});
        worst.inUse = std::max({worst.inUse, a.inUse});
    }
    row("four writers, aggregate lines per second", median(app), median(bare), "lines/s", ">= 0.8x",
        median(app) >= 0.8 * median(bare));
    std::printf("  lines lost %d, torn %d, out of order %d, \"in use\" refusals %d (all must be "
                "0)\n",
                worst.lost, worst.torn, worst.outOfOrder, worst.inUse);
}

// --- start-up ------------------------------------------------------------------------------

int startup(int argc, char* argv[], const QString& mode, const QString& folder)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication application(argc, argv);
    if (mode == u"bare"_s) {
        QWidget window;
        window.resize(188, 116);
        window.show();
        QApplication::processEvents();
    } else {
        SystemClock clock;
        RecordingReceiptPrinter printer;
        Station station(folder, clock, printer);
        Answers answers;
        MessageBox::setPresenter(&answers);
        SingleInstance instance(folder);
        DeskApplication desk(station, instance);
        desk.start();
        QApplication::processEvents();
        if (!desk.libChooser() || !desk.libChooser()->isVisible()) {
            return 1;
        }
    }
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld\n", static_cast<long long>(sinceMain.nsecsElapsed()), usage.ru_maxrss);
    return 0;
}

void startupFigures()
{
    QTemporaryDir folder(QDir::currentPath() + u"/bench-startup-XXXXXX"_s);
    QFile settings(folder.filePath(u"brenlowk.ini"_s));
    settings.open(QIODevice::WriteOnly);
    settings.write("[Default]\r\nLogDrive=C:\\\r\nDisplayProperties=0\r\nLibraries=MAIN\r\n");
    settings.close();

    std::vector<double> app, bare;
    long appMemory = 0, bareMemory = 0;
    for (int round = 0; round < 9; ++round) {
        for (const QString& mode : {u"app"_s, u"bare"_s}) {
            QProcess process;
            QElapsedTimer timer;
            timer.start();
            process.start(QCoreApplication::applicationFilePath(),
                          {u"--startup"_s, mode, folder.path()});
            process.waitForFinished(-1);
            const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            const QList<QByteArray> out = process.readAllStandardOutput().trimmed().split(' ');
            const long memory = out.size() == 2 ? out[1].toLong() : 0;
            (mode == u"app"_s ? app : bare).push_back(ms);
            (mode == u"app"_s ? appMemory : bareMemory) = memory;
        }
    }
    row("start-up to the library chooser", median(app), median(bare), "ms", "< 300 ms",
        median(app) < 300);
    row("  peak memory at the library chooser", static_cast<double>(appMemory) / 1024.0,
        static_cast<double>(bareMemory) / 1024.0, "MiB", "-", true);
}

// --- log preparation with a large log ------------------------------------------------------

double preparation(const QString& folder, int rounds)
{
    SystemClock clock;
    RecordingReceiptPrinter printer;
    std::vector<double> times;
    Answers answers;
    MessageBox::setPresenter(&answers);
    for (int i = 0; i < rounds; ++i) {
        Station station(folder, clock, printer);
        prepareStation(station);
        QElapsedTimer timer;
        timer.start();
        // What the start-up does with the log: prepare it, then compare its newest stamp with
        // the clock.
        LogMessages::Questions questions;
        station.log().prepareLogFile(questions);
        const bool ahead =
            newestRecordAheadOfClock(station.log().logPath(), clock.now()).has_value();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
        if (ahead) {
            std::printf("  (warning: the clock guard found the log ahead of the clock)\n");
        }
    }
    MessageBox::setPresenter(nullptr);
    return median(times);
}

void largeLog()
{
    QTemporaryDir empty(QDir::currentPath() + u"/bench-empty-XXXXXX"_s);
    QTemporaryDir large(QDir::currentPath() + u"/bench-large-XXXXXX"_s);
    QFile log(large.filePath(u"LOG"_s));
    log.open(QIODevice::WriteOnly);
    // A sparse 1 GiB log whose last line is a record, which the clock guard reads (the line
    // end before it ends the zeros).
    const QByteArray record =
        "\r\nD20010314140533007R ^S01CVFFDESK2^FcNONE^FEMAIN^NQ30000123456786^CF04/04/2001^"
        "UO20000987654320^OM^^O\r\n";
    log.resize((Q_INT64_C(1) << 30) - record.size());
    log.seek(log.size());
    log.write(record);
    log.close();
    for (int n = 1; n <= 999; ++n) {
        QFile archive(large.filePath(u"LOG20260101.%1"_s.arg(n, 3, 10, QChar(u'0'))));
        archive.open(QIODevice::WriteOnly);
        archive.write("x\r\n");
    }
    // The same question about a log of one line: what the log's size and the archives add.
    QTemporaryDir small(QDir::currentPath() + u"/bench-small-XXXXXX"_s);
    QFile oneLine(small.filePath(u"LOG"_s));
    oneLine.open(QIODevice::WriteOnly);
    oneLine.write(record.mid(2));
    oneLine.close();

    // And against a log of no bytes at all, which is asked about just the same.
    QTemporaryDir emptyLog(QDir::currentPath() + u"/bench-emptylog-XXXXXX"_s);
    QFile noBytes(emptyLog.filePath(u"LOG"_s));
    noBytes.open(QIODevice::WriteOnly);
    noBytes.close();

    const double withLarge = preparation(large.path(), 51);
    const double withEmpty = preparation(empty.path(), 51);
    const double withEmptyLog = preparation(emptyLog.path(), 51);
    const double withSmall = preparation(small.path(), 51);
    row("log preparation + clock guard, 1 GiB log", withLarge, withEmptyLog, "us", "<= 1.2x",
        withLarge <= 1.2 * withEmptyLog);
    row("  the same against a one-line log", withLarge, withSmall, "us", "<= 1.2x",
        withLarge <= 1.2 * withSmall);
    // No log at all: no question and nothing for the clock guard to read.
    row("  the same against a folder with no log", withLarge, withEmpty, "us", "-", true);
}

// --- the log tool's check of a 1 GiB log ----------------------------------------------------

struct ChildRun {
    double seconds = 0;
    double cpuSeconds = 0; // user and system
    double peakMiB = 0;
    int status = -1;
};

// Runs a program with its output thrown away; its time and peak memory.
ChildRun runChild(const QStringList& command)
{
    std::vector<QByteArray> bytes;
    for (const QString& arg : command) {
        bytes.push_back(QFile::encodeName(arg));
    }
    std::vector<char*> argv;
    for (QByteArray& arg : bytes) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    ChildRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The child's own peak, from its VmHWM while it runs: the rusage of a process spawned
    // from this one counts this one's memory too (it is the floor its exec starts from).
    const QString statusPath = u"/proc/%1/status"_s.arg(pid);
    int status = 0;
    long peakKiB = 0;
    for (;;) {
        QFile file(statusPath);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (line.startsWith("VmHWM:")) {
                    peakKiB = std::max(peakKiB, line.mid(6).trimmed().split(' ').first().toLong());
                }
            }
        }
        struct rusage usage = {};
        const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            run.cpuSeconds =
                static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            break;
        }
        ::usleep(1000);
    }
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    run.peakMiB = static_cast<double>(peakKiB) / 1024.0;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The log the log tool's figures read, made once: records of every kind from twenty stations,
// varied barcodes, stamps moving on: 1 GiB. Also its two halves (every other line), the inputs
// of the merge figure.
struct BenchLog {
    QTemporaryDir folder{QDir::currentPath() + u"/bench-logtool-XXXXXX"_s};
    QString path = folder.filePath(u"LOG"_s);
    QString halfA = folder.filePath(u"A"_s);
    QString halfB = folder.filePath(u"B"_s);
};

const BenchLog& benchLog()
{
    static BenchLog bench;
    static bool made = false;
    if (!made) {
        made = true;
        const QString& path = bench.path;
        // Records of every kind from twenty stations, varied barcodes, stamps moving on: 1 GiB.
        {
            QFile log(path);
            log.open(QIODevice::WriteOnly);
            SystemClock clock;
            StationSettings settings;
            settings.setStartupDefaults();
            QByteArray block;
            qint64 written = 0;
            int n = 0;
            const qint64 target = Q_INT64_C(1) << 30;
            while (written < target) {
                block.clear();
                while (block.size() < (1 << 20)) {
                    ++n;
                    settings.setText(StationSettings::Key::StationNumber,
                                     QString::number(n % 20 + 1));
                    const QString item = u"3"_s + QString::number(n).rightJustified(13, u'0');
                    const QString patron =
                        u"2"_s + QString::number(n % 5000).rightJustified(13, u'0');
                    QString line;
                    switch (n % 5) {
                    case 0:
                        line = buildCheckoutRecord(settings, clock, u"MAIN"_s, patron, item,
                                                   u"04/04/2027"_s);
                        break;
                    case 1:
                        line = buildCheckinRecord(settings, clock, u"MAIN"_s, item, u"12/14/2026"_s,
                                                  n % 2 == 0);
                        break;
                    case 2:
                        line = buildRenewRecord(settings, clock, u"MAIN"_s, item, u"04/18/2027"_s);
                        break;
                    case 3:
                        line = buildReserveCheckoutRecord(settings, clock, u"MAIN"_s, patron, item);
                        break;
                    default:
                        line = buildAddPatronRecord(settings, clock, u"MAIN"_s, patron,
                                                    u"Doe, Jane Q."_s, u"PUBLIC"_s);
                        break;
                    }
                    block += line.toLatin1() + "\r\n";
                }
                const qint64 take = std::min<qint64>(block.size(), target - written);
                // Whole lines only: cut the last block at a line end.
                const qint64 cut =
                    take == block.size() ? take : block.lastIndexOf('\n', take - 1) + 1;
                log.write(block.constData(), cut);
                written += cut;
                if (cut < block.size()) {
                    break;
                }
            }
        }
    }
    return bench;
}

// Splits the bench log into its two halves, alternating lines, for the merge.
void splitBenchLog(const BenchLog& bench)
{
    QFile log(bench.path);
    QFile a(bench.halfA);
    QFile b(bench.halfB);
    if (QFileInfo::exists(bench.halfA) || !log.open(QIODevice::ReadOnly) ||
        !a.open(QIODevice::WriteOnly) || !b.open(QIODevice::WriteOnly)) {
        return;
    }
    bool toA = true;
    QByteArray outA;
    QByteArray outB;
    while (!log.atEnd()) {
        const QByteArray line = log.readLine();
        (toA ? outA : outB) += line;
        toA = !toA;
        if (outA.size() > (1 << 22)) {
            a.write(outA);
            b.write(outB);
            outA.clear();
            outB.clear();
        }
    }
    a.write(outA);
    b.write(outB);
}

void logCheck()
{
    const QString path = benchLog().path;
    const QString tool = QStringLiteral(BRENLOWICK_LOGTOOL);
    const QString wc = u"/usr/bin/wc"_s;
    // Both read the file from the page cache: one run of each first to warm it.
    runChild({wc, u"-l"_s, path});
    std::vector<double> toolTimes, wcTimes, toolCpu, wcCpu;
    double toolPeak = 0, wcPeak = 0;
    int status = 0;
    for (int round = 0; round < 5; ++round) {
        const ChildRun a = runChild({tool, u"check"_s, path});
        const ChildRun b = runChild({wc, u"-l"_s, path});
        toolTimes.push_back(a.seconds);
        wcTimes.push_back(b.seconds);
        toolCpu.push_back(a.cpuSeconds);
        wcCpu.push_back(b.cpuSeconds);
        toolPeak = std::max(toolPeak, a.peakMiB);
        wcPeak = std::max(wcPeak, b.peakMiB);
        status = std::max(status, a.status);
    }
    row("brenlowick-log check of a 1 GiB log", median(toolTimes) * 1000, median(wcTimes) * 1000,
        "ms", "<= 3x wc -l", median(toolTimes) <= 3 * median(wcTimes));
    // The processor time of each, which other work on a shared machine disturbs less.
    row("  processor time (user + system)", median(toolCpu) * 1000, median(wcCpu) * 1000, "ms", "-",
        true);
    row("  peak memory of check against wc -l", toolPeak, wcPeak, "MiB", "< 64 MiB", toolPeak < 64);
    std::printf("  check's exit status %d (0: every line a whole record)\n", status);
}

// --- the log tool's summary and merge of the same log -----------------------------------------

void logSummary()
{
    const QString tool = QStringLiteral(BRENLOWICK_LOGTOOL);
    const QString path = benchLog().path;
    runChild({tool, u"check"_s, path});
    std::vector<double> summaryTimes, checkTimes;
    double peak = 0;
    for (int round = 0; round < 3; ++round) {
        const ChildRun summary = runChild({tool, u"summary"_s, path});
        const ChildRun check = runChild({tool, u"check"_s, path});
        summaryTimes.push_back(summary.seconds);
        checkTimes.push_back(check.seconds);
        peak = std::max(peak, summary.peakMiB);
    }
    row("brenlowick-log summary of a 1 GiB log", median(summaryTimes) * 1000,
        median(checkTimes) * 1000, "ms", "<= 3x check",
        median(summaryTimes) <= 3 * median(checkTimes));
    row("  peak memory of summary", peak, 256, "MiB", "<= 256 MiB", peak <= 256);
}

void logMerge()
{
    const QString tool = QStringLiteral(BRENLOWICK_LOGTOOL);
    const BenchLog& bench = benchLog();
    splitBenchLog(bench);
    const QString out = bench.folder.filePath(u"merged"_s);
    std::vector<double> mergeTimes, baseTimes;
    double peak = 0;
    int status = 0;
    for (int round = 0; round < 3; ++round) {
        QFile::remove(out);
        const ChildRun merge = runChild({tool, u"merge"_s, u"-o"_s, out, bench.halfA, bench.halfB});
        QFile::remove(out);
        // The baseline: the inputs copied to a file, and a k-way pass over them that sorts
        // nothing (sort -m merges inputs already in order).
        const ChildRun copy = runChild({u"/bin/sh"_s, u"-c"_s, u"cat \"$0\" \"$1\" > \"$2\""_s,
                                        bench.halfA, bench.halfB, out});
        QFile::remove(out);
        const ChildRun kWay = runChild({u"/usr/bin/env"_s, u"LC_ALL=C"_s, u"sort"_s, u"-m"_s,
                                        u"-o"_s, out, bench.halfA, bench.halfB});
        QFile::remove(out);
        mergeTimes.push_back(merge.seconds);
        baseTimes.push_back(copy.seconds + kWay.seconds);
        peak = std::max(peak, merge.peakMiB);
        status = std::max(status, merge.status);
    }
    row("brenlowick-log merge of two 512 MiB logs", median(mergeTimes) * 1000,
        median(baseTimes) * 1000, "ms", "<= 2x cat+sort -m",
        median(mergeTimes) <= 2 * median(baseTimes));
    row("  peak memory of merge", peak, 128, "MiB", "<= 128 MiB", peak <= 128);
    std::printf("  merge's exit status %d (0: merged)\n", status);
}

// --- the list of blocked patrons ----------------------------------------------------------

// A valid patron barcode (type character 2) for a number.
QString patronBarcode(qint64 n)
{
    const QString body = u"2"_s + QString::number(n).rightJustified(12, u'0');
    return body + computeCheckDigit(body);
}

// A list as a central system's export gives it: a header, then one patron a line, every
// third with a reason.
void writeBlockList(const QString& path, int patrons)
{
    QByteArray bytes = "Barcode,Reason\r\n";
    bytes.reserve(patrons * 30);
    for (int n = 0; n < patrons; ++n) {
        bytes += patronBarcode(n * 7).toLatin1();
        if (n % 3 == 0) {
            bytes += ",Lost card";
        }
        bytes += "\r\n";
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The resident and peak memory of this process in KiB, from /proc/self/status.
std::pair<long, long> memoryKiB()
{
    QFile status(u"/proc/self/status"_s);
    status.open(QIODevice::ReadOnly);
    long rss = 0, peak = 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            rss = line.mid(6).trimmed().split(' ').first().toLong();
        } else if (line.startsWith("VmHWM:")) {
            peak = line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return {rss, peak};
}

// One read in a fresh process: "list" reads the list as the start-up does (check digits on),
// "bytes" only the file's bytes. Prints the nanoseconds, then the memory added while reading
// (peak) and still held after it, in KiB.
int blocksProcess(const QString& mode, const QString& folder)
{
    QElapsedTimer timer;
    qint64 ns = 0;
    qsizetype held = 0;
    SystemClock clock;
    RecordingReceiptPrinter printer;
    Station station(folder, clock, printer);
    prepareStation(station);
    station.settings().setText(StationSettings::Key::UseCheckDigits, u"1"_s);
    QByteArray bytes;
    const auto rssBefore = memoryKiB();
    const auto cpuNs = [] {
        struct rusage usage = {};
        ::getrusage(RUSAGE_SELF, &usage);
        return (static_cast<qint64>(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000000 +
               (static_cast<qint64>(usage.ru_utime.tv_usec) + usage.ru_stime.tv_usec) * 1000;
    };
    const qint64 cpuBefore = cpuNs();
    timer.start();
    if (mode == u"list"_s) {
        held = station.readBlockList().patrons;
    } else {
        QFile file(QDir(folder).filePath(u"BLOCKS"_s));
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
        held = bytes.size();
    }
    ns = timer.nsecsElapsed();
    const qint64 cpu = cpuNs() - cpuBefore;
    const auto after = memoryKiB();
    std::printf("%lld %lld %ld %ld %lld\n", static_cast<long long>(ns), static_cast<long long>(cpu),
                after.second - rssBefore.first, after.first - rssBefore.first,
                static_cast<long long>(held));
    return 0;
}

void blockFigures()
{
    constexpr int kPatrons = 1000000;
    QTemporaryDir folder(QDir::currentPath() + u"/bench-blocks-XXXXXX"_s);
    writeBlockList(folder.filePath(u"BLOCKS"_s), kPatrons);
    // The drive check needs an ordinary file, and the list is one.

    // Each read in a process of its own, so that its memory is its own; bytes and list in turn.
    std::vector<double> listMs, bytesMs, listCpuMs, bytesCpuMs;
    long listPeak = 0, listHeld = 0, bytesPeak = 0, bytesHeld = 0;
    long long patrons = 0;
    for (int round = 0; round < 7; ++round) {
        for (const QString& mode : {u"list"_s, u"bytes"_s}) {
            QProcess process;
            process.start(QCoreApplication::applicationFilePath(),
                          {u"--blocks"_s, mode, folder.path()});
            process.waitForFinished(-1);
            const QList<QByteArray> out = process.readAllStandardOutput().trimmed().split(' ');
            if (out.size() != 5) {
                std::printf("  (the %s read failed)\n", qPrintable(mode));
                return;
            }
            const double ms = out[0].toDouble() / 1e6;
            const double cpuMs = out[1].toDouble() / 1e6;
            if (mode == u"list"_s) {
                listMs.push_back(ms);
                listCpuMs.push_back(cpuMs);
                listPeak = std::max(listPeak, out[2].toLong());
                listHeld = std::max(listHeld, out[3].toLong());
                patrons = out[4].toLongLong();
            } else {
                bytesMs.push_back(ms);
                bytesCpuMs.push_back(cpuMs);
                bytesPeak = std::max(bytesPeak, out[2].toLong());
                bytesHeld = std::max(bytesHeld, out[3].toLong());
            }
        }
    }
    const double fileMiB =
        static_cast<double>(QFileInfo(folder.filePath(u"BLOCKS"_s)).size()) / (1024.0 * 1024.0);
    // On a shared machine the wall clock counts the time other processes had the cores; the
    // processor time of the read is what the read itself costs.
    row("blocked list, 1,000,000 lines, read (CPU)", median(listCpuMs), median(bytesCpuMs), "ms",
        "<= 1000 ms", median(listCpuMs) <= 1000);
    row("  the same, wall clock", median(listMs), median(bytesMs), "ms", "<= 1000 ms",
        median(listMs) <= 1000);
    row("  memory added while reading (peak)", listPeak / 1024.0, bytesPeak / 1024.0, "MiB",
        "<= 100 MiB", listPeak / 1024.0 <= 100);
    row("  memory held by the list afterwards", listHeld / 1024.0, bytesHeld / 1024.0, "MiB", "-",
        true);
    std::printf("  %lld patrons on the list (all %d must be), file %.1f MiB\n", patrons, kPatrons,
                fileMiB);

    // The patron step of the checkout screen, with the list beside the log and without one, in
    // turn: validation, the file check, the lookup, the controls.
    QTemporaryDir bare(QDir::currentPath() + u"/bench-noblocks-XXXXXX"_s);
    QFile(bare.filePath(u"README"_s)).open(QIODevice::WriteOnly);
    SystemClock clock;
    RecordingReceiptPrinter printer;
    Answers answers;
    MessageBox::setPresenter(&answers);
    struct Desk {
        std::unique_ptr<Station> station;
        std::unique_ptr<WindowSlot<DateChooser>> dates;
        std::unique_ptr<Checkout> checkout;
        QLineEdit* patronEnter = nullptr;
        QPushButton* nextPatron = nullptr;
    };
    const auto makeDesk = [&](const QString& path) {
        Desk desk;
        desk.station = std::make_unique<Station>(path, clock, printer);
        prepareStation(*desk.station);
        desk.station->settings().setText(StationSettings::Key::UseCheckDigits, u"1"_s);
        desk.station->readBlockList();
        Station& station = *desk.station;
        desk.dates = std::make_unique<WindowSlot<DateChooser>>(
            [&station] { return new DateChooser(station); });
        desk.dates->load();
        station.settings().setCheckoutReceiptOn(false);
        desk.checkout = std::make_unique<Checkout>(station, *desk.dates);
        desk.checkout->show();
        desk.patronEnter = control<QLineEdit>(desk.checkout.get(), u"PatronEnter"_s);
        desk.nextPatron = control<QPushButton>(desk.checkout.get(), u"NextPatron"_s);
        return desk;
    };
    Desk withList = makeDesk(folder.path());
    Desk without = makeDesk(bare.path());
    const qsizetype listed = withList.station->blocks().size();
    std::vector<double> with, plain;
    QElapsedTimer timer;
    constexpr int kPatronScans = 3000;
    for (int n = 0; n < kPatronScans; ++n) {
        // A patron not on the list (odd numbers are not on it): the step goes through.
        const QString patron = patronBarcode(n * 14 + 1);
        for (Desk* desk : {&withList, &without}) {
            desk->patronEnter->setText(patron);
            timer.start();
            QTest::keyClick(desk->patronEnter, Qt::Key_Return);
            (desk == &withList ? with : plain)
                .push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
            desk->nextPatron->click();
        }
    }
    MessageBox::setPresenter(nullptr);
    row("patron step, million-entry list present", median(with), median(plain), "us", "<= 1.2x",
        median(with) <= 1.2 * median(plain));
    std::printf("  %lld on the list at the desk; %d message boxes came up (0 expected)\n",
                static_cast<long long>(listed), answers.asked);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) {
            list.append(QString::fromLocal8Bit(argv[i]));
        }
        return list;
    }();
    if (args.size() == 5 && args[0] == u"--writer"_s) {
        QCoreApplication application(argc, argv);
        return writer(args[1], args[2], args[3].toInt(), args[4].toInt());
    }
    if (args.size() == 3 && args[0] == u"--blocks"_s) {
        QCoreApplication application(argc, argv);
        return blocksProcess(args[1], args[2]);
    }
    if (args.size() == 3 && args[0] == u"--startup"_s) {
        return startup(argc, argv, args[1], args[2]);
    }

    QApplication application(argc, argv);
    const auto wanted = [&](const QString& figure) {
        return args.isEmpty() || args.contains(figure);
    };
    std::printf("%-44s %12s %12s %-8s %9s  %-12s %s\n", "figure", "measured", "baseline", "unit",
                "ratio", "target", "");
    if (wanted(u"scan"_s)) {
        scanPath();
    }
    if (wanted(u"writers"_s)) {
        fourWriters();
    }
    if (wanted(u"startup"_s)) {
        startupFigures();
    }
    if (wanted(u"largelog"_s)) {
        largeLog();
    }
    if (wanted(u"blocks"_s)) {
        blockFigures();
    }
    if (wanted(u"logcheck"_s)) {
        logCheck();
    }
    if (wanted(u"logsummary"_s)) {
        logSummary();
    }
    if (wanted(u"logmerge"_s)) {
        logMerge();
    }
    return 0;
}
