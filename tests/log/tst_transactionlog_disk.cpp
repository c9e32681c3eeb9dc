// The log on a drive that cannot take the line: full, limited in file size, or read-only.

#include "LogHelperProcess.h"
#include "common/ManualClock.h"
#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "log/TransactionLog.h"
#include "platform/Drives.h"
#include "settings/StationSettings.h"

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

// A small tmpfs mounted over a folder for the life of the object (root only).
class TmpfsMount {
public:
    TmpfsMount(const QString& folder, const QByteArray& options)
        : m_folder(QFile::encodeName(folder))
        , m_options(options)
    {
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            m_options.constData()) == 0;
        m_error = m_mounted ? 0 : errno;
    }
    ~TmpfsMount()
    {
        if (m_mounted) {
            ::umount2(m_folder.constData(), MNT_DETACH);
        }
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    QByteArray skipReason() const
    {
        return "this case mounts a small tmpfs, which needs root (mount failed: " +
               QByteArray(std::strerror(m_error)) + ")";
    }
    bool remountReadOnly()
    {
        return ::mount("tmpfs", m_folder.constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, m_options.constData()) == 0;
    }

private:
    QByteArray m_folder;
    QByteArray m_options;
    bool m_mounted = false;
    int m_error = 0;
};

// Lowers the largest file this process may write, for as long as the object lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        struct rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_previous); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return m_set; }

private:
    struct rlimit m_previous = {};
    bool m_set = false;
};

// A station whose drive C: is the given folder.
struct Desk {
    explicit Desk(const QString& folder)
        : drives(folder, {})
    {
        settings.LogDrive = u"C:\\"_s;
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

// Appends kLine, expecting it to fail with the write-failure message naming reason; checks the
// log is byte for byte as before and was closed before the operator was told.
void appendFailsWith(Desk& desk, const QString& logPath, const QString& reason)
{
    const QByteArray before = TestFiles::read(logPath);
    MessageScript script;
    script.answerOk();
    bool lockFreeWhileTold = false;
    script.onAsked = [&](const MessageBox::Request&) {
        lockFreeWhileTold = logLockIsFree(logPath);
    };

    QVERIFY(!desk.log.AppendLogRecord([] { return kLine; }));

    QCOMPARE(TestFiles::read(logPath), before);
    QCOMPARE(script.asked.size(), 1);
    const MessageBox::Request& box = script.asked.first();
    QCOMPARE(box.title, u"Brenlowick"_s);
    QCOMPARE(box.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(box.icon, MessageBox::Icon::Exclamation);
    QVERIFY2(box.text.startsWith(u"Transaction could not be completed: the log file could not be "
                                 u"written ("_s + reason + u")."_s),
             qPrintable(box.text));
    // A write failure is no busy log: no retries.
    QCOMPARE(desk.clock.waits, 0);
    QVERIFY(lockFreeWhileTold);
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
    QVERIFY(desk.log.AppendLogRecord([] { return kLine; }));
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
    QVERIFY(desk.log.AppendLogRecord([] { return kLine; }));
    QCOMPARE(TestFiles::read(logPath), "earlier line\r\n" + kLine.toLatin1() + "\r\n");
}

void TestTransactionLogDisk::readOnlyDrive_data()
{
    QTest::addColumn<bool>("logPresent");

    QTest::newRow("log present") << true;
    QTest::newRow("no log yet") << false;
}

// A drive that cannot be written fails the open: the retries, then the "in use" message.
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
    script.answerOk();
    QVERIFY(!desk.log.AppendLogRecord([&] {
        ++builderCalls;
        return kLine;
    }));
    QCOMPARE(builderCalls, 0);
    QCOMPARE(desk.clock.waits, 5);
    QCOMPARE(script.asked.size(), 1);
    QCOMPARE(script.asked.first().title, u"Brenlowick)"_s);
    QVERIFY(script.asked.first().text.startsWith(
        u"Transaction could not be completed: Logfile is in use by someone else."_s));
    QCOMPARE(QFileInfo::exists(logPath), logPresent);
    QCOMPARE(TestFiles::read(logPath), before);
}

QTEST_GUILESS_MAIN(TestTransactionLogDisk)
#include "tst_transactionlog_disk.moc"
