// A desk whose log drive stops answering: the append runs off the window thread, the window
// goes on repainting, a notice comes after two seconds, nothing is taken meanwhile and the
// record lands once when the drive answers again. The hangs are real: a LockHolder held while
// each of the station's waits takes real time, and a FUSE file system (support/hangfs.py) whose
// open, write or sync stops answering.

#include "common/LockHolder.h"
#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "core/platform/MountPoints.h"
#include "gui/messages/LogMessages.h"
#include "gui/platform/DriveWait.h"
#include "gui/screens/ScreenWindow.h"
#include "support/MessageBoxes.h"
#include "support/ScanningScreens.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace WindowTesting;

namespace {

// Whether a file system is mounted at the folder now, by the system's mount table.
bool isMounted(const QString& folder)
{
    QFile table(u"/proc/self/mountinfo"_s);
    if (!table.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QList<MountPoints::Mount> mounts = MountPoints::readMountTable(table.readAll());
    return std::any_of(mounts.cbegin(), mounts.cend(), [&folder](const MountPoints::Mount& mount) {
        return mount.point == folder;
    });
}

// What a test saw of the window at a moment during the wait.
struct Glance {
    bool taken = false;
    bool noticeShown = false;
    QString noticeText;
    bool scanBoxEnabled = true;
};

QLabel* notice(QWidget* window)
{
    return window->findChild<QLabel*>(QLatin1StringView(DriveWait::kNoticeName));
}

// Looks at the window after the given milliseconds of the wait.
void glanceAt(int ms, ScanningDesk& desk, Glance* seen)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, desk.window, [&desk, seen] {
        seen->taken = true;
        const QLabel* label = notice(desk.window);
        seen->noticeShown = label && label->isVisible();
        seen->noticeText = label ? label->text() : QString();
        seen->scanBoxEnabled = desk.scanBox()->isEnabled();
    });
}

// Counts the paint events of the window and of every control on it (the notice among them).
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window) {
            ++paints;
        }
        return false;
    }
    int paints = 0;

private:
    QWidget* m_window;
};

// The FUSE file system of support/hangfs.py mounted over a folder of its own, with the file
// that switches its hangs.
class HangingDrive {
public:
    HangingDrive()
    {
        QDir(folder.path()).mkdir(u"root"_s);
        QDir(folder.path()).mkdir(u"mnt"_s);
        fs.start(u"/usr/bin/python3"_s,
                 {QStringLiteral(HANGFS_SCRIPT), root(), mountPoint(), control()});
        QElapsedTimer started;
        started.start();
        while (!isMounted(mountPoint()) && started.elapsed() < 10000 &&
               fs.state() != QProcess::NotRunning) {
            QThread::msleep(50);
        }
        mounted = isMounted(mountPoint());
    }
    ~HangingDrive()
    {
        hang(u"ok"_s);
        QProcess::execute(u"fusermount"_s, {u"-u"_s, mountPoint()});
        fs.waitForFinished(5000);
    }
    QString root() const { return folder.filePath(u"root"_s); }
    QString mountPoint() const { return folder.filePath(u"mnt"_s); }
    QString control() const { return folder.filePath(u"control"_s); }
    void hang(const QString& mode) const { TestFiles::write(control(), mode.toLatin1()); }

    QTemporaryDir folder;
    QProcess fs;
    bool mounted = false;
};

// The notice that stands on its own (at start-up, before any window), when it is on the screen.
QLabel* noticeOnItsOwn()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1StringView(DriveWait::kNoticeName) &&
            widget->isVisible()) {
            return qobject_cast<QLabel*>(widget);
        }
    }
    return nullptr;
}

// The start-up's questions: an existing log is archived; notes where and how each was asked.
class ArchivingQuestions final : public LogPreparationQuestions {
public:
    bool useDriveCInstead(const QString&) override
    {
        ++asked;
        return false;
    }
    void stationLogHoldsRecords(const QString&, const QDateTime&) override { ++asked; }
    void clockBehindLog(const QDateTime&, const NewestRecord&) override { ++asked; }
    ExistingLog existingLog(const QDateTime&) override
    {
        ++asked;
        onWindowThread = QThread::currentThread() == qApp->thread();
        noticeDuringQuestion = noticeOnItsOwn() != nullptr;
        return ExistingLog::Archive;
    }
    void notArchived(const QString&) override { ++asked; }

    int asked = 0;
    bool onWindowThread = false;
    bool noticeDuringQuestion = true;
};

// Why the FUSE tests cannot run here, or nothing when they can.
QString fuseMissing()
{
#ifndef Q_OS_LINUX
    return u"the hanging drive is a FUSE file system, which only Linux mounts here"_s;
#else
    if (!QFile::exists(u"/dev/fuse"_s)) {
        return u"no /dev/fuse on this machine: the hanging drive cannot be mounted"_s;
    }
    if (geteuid() != 0) {
        return u"mounting the hanging drive needs root"_s;
    }
    if (QProcess::execute(u"/usr/bin/python3"_s, {u"-c"_s, u"import fusepy"_s}) != 0) {
        return u"Debian's python3-fusepy is missing (scripts/install-deps.sh test)"_s;
    }
    return QString();
#endif
}

} // namespace

class TestDriveWait : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inputDuringWaitWaitsForOutcome_data();
    void inputDuringWaitWaitsForOutcome();
    void hangingDriveKeepsWindowAlive_data();
    void hangingDriveKeepsWindowAlive();
    void startUpWaitsForHangingDrive();
};

void TestDriveWait::inputDuringWaitWaitsForOutcome_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("scan typed") << u"scan"_s;
    QTest::newRow("Done clicked") << u"done"_s;
    QTest::newRow("access key of Done") << u"alt+d"_s;
    QTest::newRow("close box") << u"close"_s;
}

// Another station holds the log and each of the six attempts' waits takes 700 ms: the append
// takes about three seconds and lands once the other station lets go. What the operator does
// meanwhile is not taken then but held back: a scan typed is taken after the outcome, and Done
// and the close box act once it is told.
void TestDriveWait::inputDuringWaitWaitsForOutcome()
{
    QFETCH(QString, action);
    ScanningDesk desk(scanningScreen("checkout"));
    desk.open();
    desk.acceptPatron();
    QSignalSpy leftScreen(desk.window.data(), &ScreenWindow::returnedToMenu);
    LockHolder otherStation(desk.ts.logPath());
    QVERIFY2(otherStation.holding(), qPrintable(otherStation.whyNot()));
    desk.ts.clock.onWait = [&otherStation](int waits) {
        QThread::msleep(700);
        if (waits == 4) {
            otherStation.release();
        }
    };

    Glance seen;
    glanceAt(2300, desk, &seen);
    bool closedDuringWait = false;
    QTimer::singleShot(2500, Qt::PreciseTimer, desk.window, [&] {
        if (action == u"scan"_s) {
            scanIntoFocus(kItemB);
        } else if (action == u"done"_s) {
            QTest::mouseClick(desk.button(u"Done"_s), Qt::LeftButton);
        } else if (action == u"alt+d"_s) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        } else {
            closedDuringWait = desk.window->close();
        }
    });
    scan(desk.scanBox(), kItemA);

    QVERIFY(seen.taken);
    QVERIFY(seen.noticeShown);
    QCOMPARE(seen.noticeText, u"Waiting for the log drive C:\\ ...\n\n2 seconds so far."_s);
    QVERIFY(!seen.scanBoxEnabled);
    // Written at the fifth attempt, four waits of the station's clock after 14:05:33.
    QCOMPARE(desk.ts.logLines(),
             QStringList{desk.record(kItemA, {.stamp = u"D20010314140537001R"_s})});
    QCOMPARE(leftScreen.count(), 0);
    QVERIFY(!notice(desk.window));

    if (action == u"scan"_s) {
        // The scan typed meanwhile was held back and goes to the box once the outcome is told.
        QTRY_COMPARE(desk.ts.logLines().size(), 2);
        QCOMPARE(desk.ts.logLines().at(1),
                 desk.record(kItemB, {.stamp = u"D20010314140537001R"_s}));
        QCOMPARE(desk.list()->count(), 2);
        QCOMPARE(desk.script.asked.size(), 0);
        QVERIFY(desk.scanBox()->isEnabled());
        QCOMPARE(desk.scanBox()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), desk.scanBox());
        return;
    }
    QVERIFY(!closedDuringWait);
    QVERIFY(desk.window->isVisible());
    QTRY_COMPARE(leftScreen.count(), 1);
    QVERIFY(!desk.window || !desk.window->isVisible());
    QCOMPARE(desk.ts.logLines().size(), 1);
}

void TestDriveWait::hangingDriveKeepsWindowAlive_data()
{
    QTest::addColumn<QString>("hang");
    QTest::addColumn<int>("seconds");
    QTest::newRow("write hangs 20 s") << u"hang_write"_s << 20;
    QTest::newRow("open hangs 4 s") << u"hang_open"_s << 4;
    QTest::newRow("sync hangs 4 s") << u"hang_fsync"_s << 4;
}

// The log on a drive whose open, write or sync stops answering: the window repaints all along,
// the notice comes after two seconds and counts the seconds, and the record lands once, whole,
// when the drive answers again.
void TestDriveWait::hangingDriveKeepsWindowAlive()
{
    QFETCH(QString, hang);
    QFETCH(int, seconds);
    if (const QString missing = fuseMissing(); !missing.isEmpty()) {
        QSKIP(qPrintable(missing));
    }
    HangingDrive drive;
    QVERIFY2(drive.mounted, "the hanging drive did not come up");

    ScanningDesk desk(scanningScreen("checkout"));
    QVERIFY(TestFiles::write(desk.ts.path(kSettingsName),
                             "[Drives]\r\nN=" + drive.mountPoint().toLocal8Bit() + "\r\n"));
    desk.ts.station.loadDrives();
    desk.ts.station.settings().setLogDrive(u"N:\\"_s);
    desk.open();
    desk.acceptPatron();
    scan(desk.scanBox(), kItemA);
    QCOMPARE(desk.list()->count(), 1);

    QElapsedTimer took;
    took.start();
    PaintCounter painted(desk.window);
    Glance early;
    Glance late;
    glanceAt(1500, desk, &early);
    glanceAt(seconds * 1000 - 600, desk, &late);
    int paintsBeforeEnd = -1;
    // Something changes on the window every half second, as the operator's world does; each
    // change must be painted while the drive hangs.
    QTimer repaint;
    connect(&repaint, &QTimer::timeout, desk.window, [&] { desk.window->update(); });
    repaint.start(500);
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, desk.window, [&] {
        paintsBeforeEnd = painted.paints;
        drive.hang(u"ok"_s);
    });

    drive.hang(hang);
    scan(desk.scanBox(), kItemB);
    repaint.stop();

    QVERIFY2(took.elapsed() >= seconds * 1000, "the append did not wait for the drive");
    QVERIFY(early.taken && late.taken);
    QVERIFY(!early.noticeShown);
    QVERIFY(late.noticeShown);
    QCOMPARE(late.noticeText,
             u"Waiting for the log drive N:\\ ...\n\n%1 seconds so far."_s.arg(seconds - 1));
    QVERIFY2(paintsBeforeEnd >= seconds, qPrintable(u"%1 paints"_s.arg(paintsBeforeEnd)));
    QCOMPARE(desk.script.asked.size(), 0);
    QCOMPARE(desk.list()->count(), 2);
    const QByteArray log = TestFiles::read(drive.root() + u"/LOG"_s);
    QCOMPARE(log, (desk.record(kItemA) + u"\r\n"_s + desk.record(kItemB) + u"\r\n"_s).toLatin1());
}

// The start-up's file work on a drive that stops answering (here the clock guard's open of the
// existing log): the notice comes after two seconds on its own, the question is asked on the
// window thread with the notice put away, and the archiving is done once the drive answers.
void TestDriveWait::startUpWaitsForHangingDrive()
{
    if (const QString missing = fuseMissing(); !missing.isEmpty()) {
        QSKIP(qPrintable(missing));
    }
    HangingDrive drive;
    QVERIFY2(drive.mounted, "the hanging drive did not come up");
    const QString log = drive.root() + u"/LOG"_s;
    QVERIFY(TestFiles::write(log, "D20010314140533001R ^S01CVFFBRENLOWICK^^O\r\n"));

    TestStation ts;
    QVERIFY(TestFiles::write(ts.path(kSettingsName),
                             "[Drives]\r\nN=" + drive.mountPoint().toLocal8Bit() + "\r\n"));
    ts.station.loadDrives();
    ts.station.settings().setLogDrive(u"N:\\"_s);

    QString noticeText;
    QTimer::singleShot(2500, Qt::PreciseTimer, [&] {
        if (const QLabel* notice = noticeOnItsOwn()) {
            noticeText = notice->text();
        }
    });
    QTimer::singleShot(3000, Qt::PreciseTimer, [&] { drive.hang(u"ok"_s); });
    drive.hang(u"hang_open"_s);
    ArchivingQuestions questions;
    const auto preparation = LogMessages::prepareWaiting(ts.station.log(), u"N:\\"_s, questions);

    QCOMPARE(preparation, TransactionLog::Preparation::Continue);
    QCOMPARE(noticeText, u"Waiting for the log drive N:\\ ...\n\n2 seconds so far."_s);
    QCOMPARE(questions.asked, 1);
    QVERIFY(questions.onWindowThread);
    QVERIFY(!questions.noticeDuringQuestion);
    QVERIFY(!QFile::exists(log));
    QCOMPARE(QDir(drive.root()).entryList(QDir::Files).size(), 1);
    QVERIFY(!noticeOnItsOwn());
}

QTEST_MAIN(TestDriveWait)
#include "tst_drivewait.moc"
