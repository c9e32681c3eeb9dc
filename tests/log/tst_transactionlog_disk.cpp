// The log on a drive that cannot take the line: full, limited in file size, or read-only.

#include "LogLockProbe.h"
#include "ScriptedQuestions.h"
#include "WatchedFileCalls.h"
#include "common/DiskLimits.h"
#include "common/ManualClock.h"
#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "core/log/TransactionLog.h"
#include "core/platform/DriveWatch.h"
#include "core/platform/Drives.h"
#include "core/platform/ExclusiveFile.h"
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
    void unmountedTableDriveAtStartup_data();
    void unmountedTableDriveAtStartup();
    void vanishedDrive_data();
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

namespace {

// A drive mounted at a folder for the life of the object (root only): a small tmpfs, or a bind
// mount of another folder.
class TestDrive {
public:
    TestDrive(const QString& kind, const QString& at, const QString& boundFolder)
    {
        if (kind == u"tmpfs"_s) {
            m_tmpfs = std::make_unique<TmpfsMount>(at, "size=64k,mode=0755");
        } else {
            m_bind = std::make_unique<BindMount>(boundFolder, at);
        }
    }
    bool mounted() const { return m_tmpfs ? m_tmpfs->mounted() : m_bind->mounted(); }
    QByteArray skipReason() const { return m_tmpfs ? m_tmpfs->skipReason() : m_bind->skipReason(); }

private:
    std::unique_ptr<TmpfsMount> m_tmpfs;
    std::unique_ptr<BindMount> m_bind;
};

// The start-up's tables: a file-system table of the test's own, the system's mount table.
DriveWatch::Tables withFileSystemTable(const QString& fstab)
{
    return {fstab, DriveWatch::systemTables().mounts};
}

} // namespace

void TestTransactionLogDisk::unmountedTableDriveAtStartup_data()
{
    // Folders below the test's folder: the one the file-system table lists and the log drive.
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("logFolder");
    // What is mounted at the listed folder: "none", "tmpfs" or "bind".
    QTest::addColumn<QString>("mounted");
    QTest::addColumn<bool>("asked");

    QTest::newRow("listed, not mounted") << u"share"_s << u"share"_s << u"none"_s << true;
    QTest::newRow("a parent listed (noauto), not mounted")
        << u"share"_s << u"share/circ"_s << u"none"_s << true;
    QTest::newRow("listed, mounted") << u"share"_s << u"share"_s << u"tmpfs"_s << false;
    QTest::newRow("a parent listed, mounted")
        << u"share"_s << u"share/circ"_s << u"tmpfs"_s << false;
    QTest::newRow("a bind mount listed, mounted") << u"share"_s << u"share"_s << u"bind"_s << false;
    QTest::newRow("only a folder below the log folder listed")
        << u"share/circ/old"_s << u"share/circ"_s << u"none"_s << false;
}

// A log folder whose nearest mount point in the file-system table is not mounted is a drive
// that cannot be accessed, even with a log in the bare folder; mounted (a bind mount too), it is
// not asked about.
void TestTransactionLogDisk::unmountedTableDriveAtStartup()
{
    QFETCH(QString, listed);
    QFETCH(QString, logFolder);
    QFETCH(QString, mounted);
    QFETCH(bool, asked);

    QTemporaryDir dir;
    const QString listedPath = dir.filePath(listed);
    const QString logPath = dir.filePath(logFolder);
    const QString bound = dir.filePath(u"bound"_s);
    QVERIFY(QDir().mkpath(logPath));
    QVERIFY(QDir().mkpath(listedPath));
    QVERIFY(QDir().mkpath(bound));
    QVERIFY(TestFiles::write(logPath + u"/LOG"_s, "left on the local disk\r\n"));
    const QString table = dir.filePath(u"fstab"_s);
    QVERIFY(TestFiles::write(table, "server:/desk " + QFile::encodeName(listedPath) +
                                        " nfs4 noauto,user 0 0\n"));

    std::unique_ptr<TestDrive> drive;
    if (mounted != u"none"_s) {
        drive = std::make_unique<TestDrive>(mounted, listedPath, bound);
        if (!drive->mounted()) {
            QSKIP(drive->skipReason().constData());
        }
        QVERIFY(QDir().mkpath(logPath));
        QVERIFY(TestFiles::write(logPath + u"/notes.txt"_s, "x"));
    }

    StationSettings settings;
    settings.setLogDrive(u"N:\\"_s);
    const DriveMap drives(dir.path(), {{u"N"_s, logPath}});
    ManualClock clock;
    TransactionLog log(settings, drives, clock);
    log.setMountTables(withFileSystemTable(table));
    ScriptedQuestions questions;
    questions.useDriveC = false;
    questions.existingLogAnswer = LogPreparationQuestions::ExistingLog::Append;
    QCOMPARE(log.prepareLogFile(questions), asked ? TransactionLog::Preparation::EndProgram
                                                  : TransactionLog::Preparation::Continue);
    QCOMPARE(questions.drivesAsked, asked ? QStringList{u"N:\\"_s} : QStringList());
}

void TestTransactionLogDisk::vanishedDrive_data()
{
    // How the drive is mounted at "shared": "tmpfs" or "bind" (of the folder "bound").
    QTest::addColumn<QString>("kind");
    // The log drive's letter N: maps to "shared"; the log lies there or in a folder inside it.
    QTest::addColumn<QString>("logDrive");
    // What comes back at "shared" after it was pulled: the same drive, or "other": a bind mount
    // of another folder.
    QTest::addColumn<QString>("after");

    QTest::newRow("tmpfs pulled, mounted again") << u"tmpfs"_s << u"N:\\"_s << u"same"_s;
    QTest::newRow("a folder inside a tmpfs, pulled and mounted again")
        << u"tmpfs"_s << u"N:\\circ\\"_s << u"same"_s;
    QTest::newRow("bind mount pulled, bound again") << u"bind"_s << u"N:\\"_s << u"same"_s;
    QTest::newRow("a folder inside a bind mount, pulled and bound again")
        << u"bind"_s << u"N:\\circ\\"_s << u"same"_s;
    QTest::newRow("tmpfs pulled, another folder bound in its place")
        << u"tmpfs"_s << u"N:\\circ\\"_s << u"other"_s;
    QTest::newRow("bind mount pulled, another folder bound in its place")
        << u"bind"_s << u"N:\\"_s << u"other"_s;
}

// A log drive that was mounted at start-up and is pulled: the bare folder beneath is refused
// (it has the log's folder too, as a folder left under a share would), the barcode stays; the
// same drive mounted again (with new mount numbers) takes the retry, another drive in its place
// does not.
void TestTransactionLogDisk::vanishedDrive()
{
    QFETCH(QString, kind);
    QFETCH(QString, logDrive);
    QFETCH(QString, after);

    QTemporaryDir dir;
    const QString shared = dir.filePath(u"shared"_s);
    const QString inside = logDrive == u"N:\\"_s ? QString() : u"/circ"_s;
    const QString bound = dir.filePath(u"bound"_s);
    const QString other = dir.filePath(u"other"_s);
    for (const QString& folder : {shared + inside, bound + inside, other + inside}) {
        QVERIFY(QDir().mkpath(folder));
    }
    const QString logFolder = shared + inside;
    const QString logPath = logFolder + u"/LOG"_s;

    auto drive = std::make_unique<TestDrive>(kind, shared, bound);
    if (!drive->mounted()) {
        QSKIP(drive->skipReason().constData());
    }
    QVERIFY(QDir().mkpath(logFolder));
    QVERIFY(TestFiles::write(logFolder + u"/notes.txt"_s, "x"));

    StationSettings settings;
    settings.setLogDrive(logDrive);
    const DriveMap drives(dir.path(), {{u"N"_s, shared}});
    ManualClock clock;
    TransactionLog log(settings, drives, clock);
    log.setMountTables(withFileSystemTable(QString()));
    {
        ScriptedQuestions questions;
        QCOMPARE(log.prepareLogFile(questions), TransactionLog::Preparation::Continue);
        QCOMPARE(questions.asked(), 0);
    }
    QCOMPARE(log.logPath(), logPath);
    QVERIFY(log.appendLogRecord([] { return u"first"_s; }).written());
    QCOMPARE(TestFiles::read(logPath), QByteArray("first\r\n"));

    drive.reset();
    QVERIFY(QFileInfo(logFolder).isDir());
    int builderCalls = 0;
    LogOutcome outcome = log.appendLogRecord([&] {
        ++builderCalls;
        return u"second"_s;
    });
    QCOMPARE(outcome.kind, LogOutcome::Kind::DriveGone);
    QCOMPARE(outcome.path, shared);
    QCOMPARE(builderCalls, 0);
    QCOMPARE(clock.waits, 5);
    QVERIFY(!QFileInfo::exists(logPath));

    drive = std::make_unique<TestDrive>(after == u"same"_s ? kind : u"bind"_s, shared,
                                        after == u"same"_s ? bound : other);
    QVERIFY(drive->mounted());
    QVERIFY(QDir().mkpath(logFolder));
    outcome = log.appendLogRecord([] { return u"second"_s; });
    if (after == u"other"_s) {
        QCOMPARE(outcome.kind, LogOutcome::Kind::DriveGone);
        QVERIFY(!QFileInfo::exists(logPath));
        return;
    }
    QVERIFY(outcome.written());
    // A tmpfs comes back empty; a bound folder keeps what was written to it.
    QCOMPARE(TestFiles::read(logPath),
             QByteArray(kind == u"bind"_s ? "first\r\nsecond\r\n" : "second\r\n"));
}

QTEST_GUILESS_MAIN(TestTransactionLogDisk)
#include "tst_transactionlog_disk.moc"
