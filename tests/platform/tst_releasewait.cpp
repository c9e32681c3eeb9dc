// The pause between two tries at a held lock: cut short when a holder on this machine closes the
// file it wrote, waited out otherwise. The pauses here are long (seconds) so that a loaded
// machine cannot blur the difference between a pause cut short and one waited out.

#include "core/platform/ReleaseWait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto kLongPause = std::chrono::seconds(4);

// Opens the file for writing and closes it, as a holder lets go after its line.
bool writeAndClose(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, "x\r\n", 3) == 3;
    return ::close(fd) == 0 && written;
}

} // namespace

class TestReleaseWait : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void closeEndsThePause();
    void closesSeenBeforeAreTakenOnce();
    void readersDoNotEndThePause();
    void unwatchedPauseIsWaitedOut();

private:
    QTemporaryDir* m_dir = nullptr;
    QByteArray m_path;
    int m_fd = -1;
};

void TestReleaseWait::init()
{
#ifndef Q_OS_LINUX
    QSKIP("a close of another holder is seen on Linux only");
#endif
    m_dir = new QTemporaryDir;
    m_path = QFile::encodeName(m_dir->filePath(u"LOG"_s));
    m_fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(m_fd >= 0);
}

void TestReleaseWait::cleanup()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    delete m_dir;
    m_dir = nullptr;
}

// A holder that lets go while the waiter sleeps wakes it long before its pause is over.
void TestReleaseWait::closeEndsThePause()
{
    ReleaseWait wait;
    wait.watch(m_fd);
    bool closed = false;
    std::thread holder([&] {
        std::this_thread::sleep_for(100ms);
        closed = writeAndClose(m_path);
    });
    QElapsedTimer waited;
    waited.start();
    wait.wait(kLongPause);
    const qint64 ms = waited.elapsed();
    holder.join();
    QVERIFY(closed);
    QVERIFY2(ms >= 90 && ms < 2000, QByteArray::number(ms).constData());
}

// Closes made before the pause end it at once, all of them together: the pause after that is
// waited out again.
void TestReleaseWait::closesSeenBeforeAreTakenOnce()
{
    ReleaseWait wait;
    wait.watch(m_fd);
    QVERIFY(writeAndClose(m_path));
    QVERIFY(writeAndClose(m_path));
    QElapsedTimer waited;
    waited.start();
    wait.wait(kLongPause);
    QVERIFY2(waited.elapsed() < 2000, QByteArray::number(waited.elapsed()).constData());
    waited.restart();
    wait.wait(300ms);
    QVERIFY2(waited.elapsed() >= 290, QByteArray::number(waited.elapsed()).constData());
}

// A file only read and closed (a log tool, a backup) lets go of no lock a station waits for.
void TestReleaseWait::readersDoNotEndThePause()
{
    ReleaseWait wait;
    wait.watch(m_fd);
    const int reader = ::open(m_path.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(reader >= 0);
    ::close(reader);
    QElapsedTimer waited;
    waited.start();
    wait.wait(300ms);
    QVERIFY2(waited.elapsed() >= 290, QByteArray::number(waited.elapsed()).constData());
}

// Before anything is watched the pause is simply waited out.
void TestReleaseWait::unwatchedPauseIsWaitedOut()
{
    ReleaseWait wait;
    QVERIFY(writeAndClose(m_path));
    QElapsedTimer waited;
    waited.start();
    wait.wait(300ms);
    QVERIFY2(waited.elapsed() >= 290, QByteArray::number(waited.elapsed()).constData());
}

QTEST_GUILESS_MAIN(TestReleaseWait)
#include "tst_releasewait.moc"
