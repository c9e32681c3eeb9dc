// The log on a drive that cannot take the line: full, limited in file size, or read-only.

#include "LogHelperProcess.h"
#include "ScriptedQuestions.h"
#include "WatchedFileCalls.h"
#include "common/DiskLimits.h"
#include "common/ManualClock.h"
#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "core/log/TransactionLog.h"
#include "core/platform/Drives.h"
#include "core/platform/ExclusiveFile.h"
#include "core/platform/MountPoints.h"
#include "core/settings/StationSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The line every test tries to append: 40 characters.
const QString kLine = u"0123456789012345678901234567890123456789"_s;

// A station whose drive C: is the given folder.
struct Desk {
    explicit Desk(const QString& folder)
        : drives(folder, {})
    {
        settings.setLogDrive(u"C:\\"_s);
    }
    StationSettings settings;
    DriveMap drives;
    ManualClock clock;
    TransactionLog log{settings, drives, clock};
};

// A log of exactly size bytes, in whole CR LF lines.
QByteArray logOfSize(qsizetype size)
{
    return QByteArray(size - 2, 'x') + "\r\n";
}

// Appends kLine, expecting it to fail as not written for the reason; checks the log is byte for
// byte as before and was closed before the outcome came back to be told.
void appendFailsWith(Desk& desk, const QString& logPath, const QString& reason)
{
    const QByteArray before = TestFiles::read(logPath);
    MessageScript script;

    const LogOutcome outcome = desk.log.appendLogRecord([] { return kLine; });

    QVERIFY(logLockIsFree(logPath));
    QCOMPARE(outcome.kind, LogOutcome::Kind::NotWritten);
    QCOMPARE(outcome.reason, reason);
    QCOMPARE(TestFiles::read(logPath), before);
    // A write failure is no busy log: no retries.
    QCOMPARE(desk.clock.waits, 0);
}

} // namespace

class TestTransactionLogDisk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fullDisk_data();
    void fullDisk();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void readOnlyDrive_data();
    void readOnlyDrive();
    void failedCutBack();
    void failedCutBackOfTornTail();
    void fileSystemTable_data();
    void fileSystemTable();
    void unmountedTableDriveAtStartup();
    void vanishedDrive();

private:
    void (*m_previousXfsz)(int) = SIG_DFL;
};

void TestTransactionLogDisk::initTestCase()
{
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the test; ignored, the write
    // fails with EFBIG instead.
    m_previousXfsz = std::signal(SIGXFSZ, SIG_IGN);
}

void TestTransactionLogDisk::cleanupTestCase()
{
    std::signal(SIGXFSZ, m_previousXfsz);
}

void TestTransactionLogDisk::fullDisk_data()
{
    QTest::addColumn<int>("spaceInLastPage");

    QTest::newRow("no byte of the line fits") << 0;
    QTest::newRow("part of the line fits") << 10;
}

void TestTransactionLogDisk::fullDisk()
{
    QFETCH(int, spaceInLastPage);

    QTemporaryDir dir;
    const QString drive = dir.filePath(u"drive"_s);
    QVERIFY(QDir().mkpath(drive));
    TmpfsMount mount(drive, "size=64k,mode=0755");
    if (!mount.mounted()) {
        QSKIP(mount.skipReason().constData());
    }

    // tmpfs hands out whole pages, so the free room in the log's last page decides how much
    // of the line can still be written.
    const qsizetype page = ::sysconf(_SC_PAGESIZE);
    const QString logPath = drive + u"/LOG"_s;
    QVERIFY(TestFiles::write(logPath, logOfSize(page - spaceInLastPage)));

    const QByteArray filler = QFile::encodeName(drive + u"/filler"_s);
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    const QByteArray chunk(static_cast<int>(page), 'f');
    ssize_t written = 0;
    do {
        written = ::write(fd, chunk.constData(), static_cast<size_t>(chunk.size()));
    } while (written == chunk.size());
    const int fillError = errno;
    ::close(fd);
    QCOMPARE(written, -1);
    QCOMPARE(fillError, ENOSPC);

    Desk desk(drive);
    appendFailsWith(desk, logPath, u"No space left on device"_s);

    // Room again: the same log takes the line.
    const QByteArray before = TestFiles::read(logPath);
    QVERIFY(QFile::remove(QFile::decodeName(filler)));
    MessageScript script;
    QVERIFY(desk.log.appendLogRecord([] { return kLine; }).written());
    QCOMPARE(TestFiles::read(logPath), before + kLine.toLatin1() + "\r\n");
}

void TestTransactionLogDisk::fileSizeLimit_data()
{
    QTest::addColumn<int>("room");

    QTest::newRow("no byte of the line fits") << 0;
    QTest::newRow("part of the line fits (short write)") << 5;
    QTest::newRow("all but the line end fits") << 40;
}

// RLIMIT_FSIZE gives a short write without root: the bytes up to the limit are taken, the
// rest refused.
void TestTransactionLogDisk::fileSizeLimit()
{
    QFETCH(int, room);

    QTemporaryDir dir;
    const QString logPath = dir.filePath(u"LOG"_s);
    QVERIFY(TestFiles::write(logPath, "earlier line\r\n"));
    Desk desk(dir.path());
    {
        const FileSizeLimit limit(static_cast<rlim_t>(QFileInfo(logPath).size() + room));
        QVERIFY(limit.set());
        appendFailsWith(desk, logPath, u"File too large"_s);
    }
    MessageScript script;
    QVERIFY(desk.log.appendLogRecord([] { return kLine; }).written());
    QCOMPARE(TestFiles::read(logPath), "earlier line\r\n" + kLine.toLatin1() + "\r\n");
}

void TestTransactionLogDisk::readOnlyDrive_data()
{
    QTest::addColumn<bool>("logPresent");

    QTest::newRow("log present") << true;
    QTest::newRow("no log yet") << false;
}

// A drive that cannot be written fails the open: the retries, then the system's reason.
void TestTransactionLogDisk::readOnlyDrive()
{
    QFETCH(bool, logPresent);

    QTemporaryDir dir;
    const QString drive = dir.filePath(u"drive"_s);
    QVERIFY(QDir().mkpath(drive));
    const QString logPath = drive + u"/LOG"_s;
    const QByteArray before = logPresent ? QByteArray("earlier line\r\n") : QByteArray();

    std::unique_ptr<TmpfsMount> mount;
    const QByteArray folderName = QFile::encodeName(drive);
    const QByteArray logName = QFile::encodeName(logPath);
    if (::geteuid() == 0) {
        // Root writes through file modes; only a read-only file system stops it.
        mount = std::make_unique<TmpfsMount>(drive, "size=64k,mode=0755");
        if (!mount->mounted()) {
            QSKIP(mount->skipReason().constData());
        }
        if (logPresent) {
            QVERIFY(TestFiles::write(logPath, before));
        }
        QVERIFY(mount->remountReadOnly());
    } else {
        if (logPresent) {
            QVERIFY(TestFiles::write(logPath, before));
            QCOMPARE(::chmod(logName.constData(), 0444), 0);
        }
        QCOMPARE(::chmod(folderName.constData(), 0555), 0);
    }
    const auto restoreModes = qScopeGuard([&] { ::chmod(folderName.constData(), 0755); });

    Desk desk(drive);
    int builderCalls = 0;
    MessageScript script;
    const LogOutcome outcome = desk.log.appendLogRecord([&] {
        ++builderCalls;
        return kLine;
    });
    QCOMPARE(builderCalls, 0);
    QCOMPARE(desk.clock.waits, 5);
    const QString reason = ::geteuid() == 0 ? u"Read-only file system"_s : u"Permission denied"_s;
    QCOMPARE(outcome.kind, LogOutcome::Kind::Unreachable);
    QCOMPARE(outcome.path, logPath);
    QCOMPARE(outcome.reason, reason);
    QCOMPARE(QFileInfo::exists(logPath), logPresent);
    QCOMPARE(TestFiles::read(logPath), before);
}

// A short write whose cut-back fails too (a file system returning EIO) leaves part of the line:
// that is damage, never "nothing was written". The next append sets the part aside.
void TestTransactionLogDisk::failedCutBack()
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath(u"LOG"_s);
    QVERIFY(TestFiles::write(logPath, "earlier line\r\n"));
    Desk desk(dir.path());
    WatchedFileCalls calls;
    desk.log.setFileCalls(calls);
    LogOutcome outcome;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(QFileInfo(logPath).size() + 5));
        QVERIFY(limit.set());
        calls.failCutBacks = true;
        outcome = desk.log.appendLogRecord([] { return kLine; });
        calls.failCutBacks = false;
    }
    QCOMPARE(outcome.kind, LogOutcome::Kind::Damaged);
    QCOMPARE(outcome.path, logPath);
    QCOMPARE(outcome.reason, u"a failed write could not be taken back: Input/output error"_s);
    QCOMPARE(TestFiles::read(logPath), "earlier line\r\n" + kLine.toLatin1().left(5));

    QVERIFY(desk.log.appendLogRecord([] { return kLine; }).written());
    QCOMPARE(TestFiles::read(logPath), "earlier line\r\n" + kLine.toLatin1() + "\r\n");
    QVERIFY(TestFiles::read(dir.filePath(u"TORN"_s)).endsWith("LOG 14 5\r\n01234\r\n"));
}

// A torn tail set aside in TORN whose cut-back fails: nothing is written after it, and the
// operator is told the log ends in an unfinished line. Retried while the cut-back keeps failing,
// TORN keeps one entry of it; once the cut-back works, the line is written.
void TestTransactionLogDisk::failedCutBackOfTornTail()
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath(u"LOG"_s);
    const QString tornPath = dir.filePath(u"TORN"_s);
    QVERIFY(TestFiles::write(tornPath, "# 2010-06-01 08:00:00 LOG 0 3\r\nold\r\n"));
    QVERIFY(TestFiles::write(logPath, "earlier line\r\ntorn"));
    Desk desk(dir.path());
    WatchedFileCalls calls;
    calls.failCutBacks = true;
    desk.log.setFileCalls(calls);
    int builderCalls = 0;
    for (int retry = 0; retry < 3; ++retry) {
        desk.clock.set(desk.clock.now().addSecs(60));
        const LogOutcome outcome = desk.log.appendLogRecord([&] {
            ++builderCalls;
            return kLine;
        });
        QCOMPARE(outcome.kind, LogOutcome::Kind::UnfinishedLine);
        QCOMPARE(outcome.path, logPath);
        QCOMPARE(outcome.reason,
                 u"it was copied to TORN but could not be cut off: Input/output error"_s);
    }
    QCOMPARE(builderCalls, 0);
    QCOMPARE(TestFiles::read(logPath), QByteArray("earlier line\r\ntorn"));
    const QByteArray torn = TestFiles::read(tornPath);
    QVERIFY(torn.startsWith("# 2010-06-01 08:00:00 LOG 0 3\r\nold\r\n# "));
    QVERIFY2(torn.endsWith(" LOG 14 4\r\ntorn\r\n") && torn.count("torn") == 1, torn.constData());

    calls.failCutBacks = false;
    QVERIFY(desk.log.appendLogRecord([] { return kLine; }).written());
    QCOMPARE(TestFiles::read(logPath), "earlier line\r\n" + kLine.toLatin1() + "\r\n");
    QCOMPARE(TestFiles::read(tornPath), torn);
}

void TestTransactionLogDisk::fileSystemTable_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("listed");

    QTest::newRow("listed") << QByteArray("server:/desk FOLDER nfs4 defaults 0 0\n") << true;
    QTest::newRow("listed with a trailing slash and tabs")
        << QByteArray("/dev/sdb1\tFOLDER/\text4\tdefaults\n") << true;
    QTest::newRow("commented out") << QByteArray("# /dev/sdb1 FOLDER ext4 defaults\n") << false;
    QTest::newRow("another folder")
        << QByteArray("/dev/sdb1 FOLDER-other ext4 defaults\n") << false;
    QTest::newRow("a folder below it")
        << QByteArray("/dev/sdb1 FOLDER/sub ext4 defaults\n") << false;
    QTest::newRow("no table") << QByteArray() << false;
}

void TestTransactionLogDisk::fileSystemTable()
{
    QFETCH(QByteArray, table);
    QFETCH(bool, listed);

    QTemporaryDir dir;
    const QString folder = dir.filePath(u"with blank"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString tablePath = dir.filePath(u"fstab"_s);
    // The table writes a blank as \040.
    const QByteArray escaped = QFile::encodeName(folder).replace(" ", "\\040");
    if (!table.isEmpty()) {
        QVERIFY(TestFiles::write(tablePath, QByteArray(table).replace("FOLDER", escaped)));
    }
    QCOMPARE(MountPoints::listedIn(tablePath, folder), listed);
}

// A log drive the file-system table lists, found unmounted at start-up, is a drive that cannot
// be accessed, even with files in the bare folder; mounted, it is not asked about.
void TestTransactionLogDisk::unmountedTableDriveAtStartup()
{
    QTemporaryDir dir;
    const QString shared = dir.filePath(u"shared"_s);
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(TestFiles::write(shared + u"/LOG"_s, "left on the local disk\r\n"));
    const QString table = dir.filePath(u"fstab"_s);
    QVERIFY(TestFiles::write(table,
                             "server:/desk " + QFile::encodeName(shared) + " nfs4 defaults 0 0\n"));

    StationSettings settings;
    settings.setLogDrive(u"N:\\"_s);
    const DriveMap drives(dir.path(), {{u"N"_s, shared}});
    ManualClock clock;
    TransactionLog log(settings, drives, clock);
    log.setFileSystemTable(table);
    {
        ScriptedQuestions questions;
        questions.useDriveC = false;
        QCOMPARE(log.prepareLogFile(questions), TransactionLog::Preparation::EndProgram);
        QCOMPARE(questions.drivesAsked, QStringList{u"N:\\"_s});
        QCOMPARE(questions.asked(), 1);
    }

    TmpfsMount mount(shared, "size=64k,mode=0755");
    if (!mount.mounted()) {
        QSKIP(mount.skipReason().constData());
    }
    QVERIFY(TestFiles::write(shared + u"/notes.txt"_s, "x"));
    ScriptedQuestions questions;
    QCOMPARE(log.prepareLogFile(questions), TransactionLog::Preparation::Continue);
    QCOMPARE(questions.asked(), 0);
}

// A log drive that was mounted at start-up and is pulled: the bare folder beneath is refused,
// the barcode stays; mounted again (with a new device number), the retry writes to it.
void TestTransactionLogDisk::vanishedDrive()
{
    QTemporaryDir dir;
    const QString shared = dir.filePath(u"shared"_s);
    QVERIFY(QDir().mkpath(shared));
    auto mount = std::make_unique<TmpfsMount>(shared, "size=64k,mode=0755");
    if (!mount->mounted()) {
        QSKIP(mount->skipReason().constData());
    }
    QVERIFY(TestFiles::write(shared + u"/notes.txt"_s, "x"));

    StationSettings settings;
    settings.setLogDrive(u"N:\\"_s);
    const DriveMap drives(dir.path(), {{u"N"_s, shared}});
    ManualClock clock;
    TransactionLog log(settings, drives, clock);
    log.setFileSystemTable(QString());
    {
        ScriptedQuestions questions;
        QCOMPARE(log.prepareLogFile(questions), TransactionLog::Preparation::Continue);
        QCOMPARE(questions.asked(), 0);
    }
    QVERIFY(log.appendLogRecord([] { return u"first"_s; }).written());
    QCOMPARE(TestFiles::read(shared + u"/LOG"_s), QByteArray("first\r\n"));

    mount.reset();
    int builderCalls = 0;
    const LogOutcome outcome = log.appendLogRecord([&] {
        ++builderCalls;
        return u"second"_s;
    });
    QCOMPARE(outcome.kind, LogOutcome::Kind::DriveGone);
    QCOMPARE(builderCalls, 0);
    QCOMPARE(clock.waits, 5);
    QVERIFY(!QFileInfo::exists(shared + u"/LOG"_s));
    QCOMPARE(outcome.path, shared);

    // The share comes back as a new file system: no false alarm.
    TmpfsMount again(shared, "size=64k,mode=0755");
    QVERIFY(again.mounted());
    QVERIFY(log.appendLogRecord([] { return u"second"_s; }).written());
    QCOMPARE(TestFiles::read(shared + u"/LOG"_s), QByteArray("second\r\n"));
}

QTEST_GUILESS_MAIN(TestTransactionLogDisk)
#include "tst_transactionlog_disk.moc"
