/*
 * Exercises TransactionLog on a temporary folder that is the station's drive C:, with a
 * ManualClock whose waits are counted and can trigger actions. prepareLogFile is checked at
 * start-up, where it puts questions about an unusable drive or an existing log to
 * ScriptedQuestions. archiveLogFile renames the log by its modification date. appendLogRecord
 * takes the file lock, checks the log's tail, calls the record builder and writes one Windows-1252
 * line ending in CRLF. The lock is contended by a helper process or by a second TransactionLog,
 * and TORN side-file entries are also checked through TornEntry directly.
 */
#include "LogLockProbe.h"
#include "ScriptedQuestions.h"
#include "WatchedFileCalls.h"
#include "common/LogHelperProcess.h"
#include "common/ManualClock.h"
#include "common/MessageScript.h"
#include "common/RecordingReceiptPrinter.h"
#include "common/TestFiles.h"
#include "core/log/TornEntry.h"
#include "core/log/TransactionLog.h"
#include "core/platform/Drives.h"
#include "core/platform/ExclusiveFile.h"
#include "core/settings/StationSettings.h"
#include "core/station/Station.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using ExistingLog = LogPreparationQuestions::ExistingLog;
using Preparation = TransactionLog::Preparation;

namespace {

// Default modification time for test logs; an archive of such a log is named LOG20010314.
const QDateTime kMarch14 = QDateTime(QDate(2001, 3, 14), QTime(14, 5, 33));

// One station: its program folder is drive C:, the log drive is "C:\", and its clock says a
// day long after the logs' dates, so that a name taken from today would show.
struct Desk {
    explicit Desk(const IniEntries& drivesSection = {})
        : drives(dir.path(), drivesSection)
    {
        // Every Desk starts with its log drive at C:\, so the log path is dir/LOG unless a test
        // changes the drive.
        settings.setLogDrive(u"C:\\"_s);
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString logPath() const { return path(u"LOG"_s); }

    // Declared first, because drives is initialised from dir.path() and members are initialised in
    // declaration order.
    QTemporaryDir dir;
    StationSettings settings;
    DriveMap drives;
    // TORN headers carry this time (2010-06-01 09:00:00), while archive names must not.
    ManualClock clock{QDateTime(QDate(2010, 6, 1), QTime(9, 0))};
    // Declared last and built from the members above. Tests later change settings and even
    // reassign drives, and the log sees those changes, so those members must outlive it.
    TransactionLog log{settings, drives, clock};
};

// The folder's regular files as "name=content", sorted; a folder shows as "name/".
QStringList contents(const QString& folder)
{
    QStringList result;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : entries) {
        result.append(info.isDir() ? info.fileName() + u'/'
                                   : info.fileName() + u'=' +
                                         QString::fromLatin1(TestFiles::read(info.filePath())));
    }
    return result;
}

// Writes a log (or an archive) with the given content and last-modification time.
bool makeFile(const QString& path, const QByteArray& content, const QDateTime& modified = kMarch14)
{
    // Fails if either the write or the time change fails; the modification time decides an
    // archive's date name.
    return TestFiles::write(path, content) && TestFiles::touch(path, modified);
}

// Whether an append wrote its line. The log only reports; how a window tells an outcome is
// tested with the windows' messages (tests/gui/tst_logmessages.cpp).
bool append(TransactionLog& log, const RecordBuilder& builder)
{
    // Only whether the line was written is kept; tests that need the kind, path or reason call
    // appendLogRecord themselves.
    return log.appendLogRecord(builder).written();
}

bool archive(TransactionLog& log)
{
    QString whyNot;
    const bool archived = log.archiveLogFile(&whyNot);
    // The reason is printed only on failure, so a failing QVERIFY(archive(...)) shows why in the
    // test output.
    if (!archived) {
        qWarning("not archived: %s", qPrintable(whyNot));
    }
    return archived;
}

} // namespace

class TestTransactionLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Some tests change the default locale; this restores it after each one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void archiveBaseName_data();
    void archiveBaseName();
    void archiveName_data();
    void archiveName();
    void threeArchivesOfOneDay();
    void archiveRefused_data();
    void archiveRefused();

    void existingLogQuestion_data();
    void existingLogQuestion();
    void existingLogAnswer_data();
    void existingLogAnswer();
    void noExistingLog_data();
    void noExistingLog();
    void driveQuestion_data();
    void driveQuestion();
    void driveFallbackThenFirstAppendCreatesLog();
    void fallbackHoldsForThisRunOnly();
    void stationLogTold_data();
    void stationLogTold();

    void linesEndWithCrLf_data();
    void linesEndWithCrLf();
    void windows1252_data();
    void windows1252();
    void unencodableRecordWritesNothing();
    void openRetries_data();
    void openRetries();
    void failedOpen_data();
    void failedOpen();
    void inUseOnlyWhenTheLastAttemptMetTheLock();
    void lockCallsPerAttempt();
    void tail_data();
    void tail();
    void tornTailsCollectInTorn();
    void tornNotWritable();
    void tornEntryAlreadyLast_data();
    void tornEntryAlreadyLast();
    void recordBuiltUnderTheLock();

    void stationLogFollowsDrivesSection();
};

void TestTransactionLog::archiveBaseName_data()
{
    QTest::addColumn<QString>("logDrive");
    QTest::addColumn<QDate>("modified");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two-digit month and day")
        << u"C:\\"_s << QDate(2001, 12, 24) << u"C:\\LOG20011224"_s;
    QTest::newRow("leading zeros") << u"C:\\"_s << QDate(2001, 3, 4) << u"C:\\LOG20010304"_s;
    QTest::newRow("other drive") << u"N:\\"_s << QDate(1999, 12, 31) << u"N:\\LOG19991231"_s;
}

void TestTransactionLog::archiveBaseName()
{
    QFETCH(QString, logDrive);
    QFETCH(QDate, modified);
    QFETCH(QString, expected);

    Desk desk;
    desk.settings.setLogDrive(logDrive);
    QCOMPARE(desk.log.archiveBaseName(modified), expected);
}

void TestTransactionLog::archiveName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QStringList>("expected");

    // Each existing file holds its own name as content and the log holds "current log", so the
    // listing after archiving shows which file ended up under which name.
    const QString b = u"LOG20010314"_s;
    QTest::newRow("first archive of the day takes the base name")
        << QStringList() << kMarch14 << QStringList{b + u"=current log"_s};
    QTest::newRow("named by the log's last modification, not today")
        << QStringList() << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))
        << QStringList{u"LOG19991231=current log"_s};
    QTest::newRow("month and day keep their leading zero")
        << QStringList() << QDateTime(QDate(2001, 3, 4), QTime(8, 0))
        << QStringList{u"LOG20010304=current log"_s};
    // Only names for the log's own date count; the LOG20010313 files stay untouched and the new
    // archive takes the plain base name.
    QTest::newRow("another day's archives do not count")
        << QStringList{u"LOG20010313"_s, u"LOG20010313.000"_s} << kMarch14
        << QStringList{u"LOG20010313=LOG20010313"_s, u"LOG20010313.000=LOG20010313.000"_s,
                       b + u"=current log"_s};
    // LOG20010314X is neither the base name nor the base name plus three digits, so the base name
    // counts as free.
    QTest::newRow("a longer name is no archive of the day")
        << QStringList{b + u"X"_s} << kMarch14
        << QStringList{b + u"=current log"_s, b + u"X="_s + b + u"X"_s};
    // When the base name is taken, the unnumbered archive is renamed to .000 and the log takes the
    // next free number counted from .001, here .001 itself.
    QTest::newRow("the unnumbered archive becomes 000")
        << QStringList{b} << kMarch14 << QStringList{b + u".000="_s + b, b + u".001=current log"_s};
    // With .000, .001 and .003 present, the search starts at .001 and takes the first gap, .002;
    // nothing is renamed.
    QTest::newRow("lowest free number counted from 001")
        << QStringList{b + u".000"_s, b + u".001"_s, b + u".003"_s} << kMarch14
        << QStringList{b + u".000="_s + b + u".000"_s, b + u".001="_s + b + u".001"_s,
                       b + u".002=current log"_s, b + u".003="_s + b + u".003"_s};
    QTest::newRow("a gap at 001 is filled and nothing is moved to 000")
        << QStringList{b + u".000"_s, b + u".002"_s} << kMarch14
        << QStringList{b + u".000="_s + b + u".000"_s, b + u".001=current log"_s,
                       b + u".002="_s + b + u".002"_s};
    QTest::newRow("numbering never starts at 000")
        << QStringList{b + u".001"_s} << kMarch14
        << QStringList{b + u".001="_s + b + u".001"_s, b + u".002=current log"_s};
    // The base name moves to .000 only when .001 is the number chosen; here .001 is taken, so the
    // log goes to .002 and LOG20010314 stays.
    QTest::newRow("the unnumbered archive moves only when 001 is chosen")
        << QStringList{b, b + u".001"_s} << kMarch14
        << QStringList{b + u'=' + b, b + u".001="_s + b + u".001"_s, b + u".002=current log"_s};
    // .001 is chosen here, but .000 already exists, so the unnumbered archive is left where it is.
    QTest::newRow("an unnumbered archive whose 000 is taken stays where it is")
        << QStringList{b, b + u".000"_s} << kMarch14
        << QStringList{b + u'=' + b, b + u".000="_s + b + u".000"_s, b + u".001=current log"_s};
}

void TestTransactionLog::archiveName()
{
    QFETCH(QStringList, existing);
    QFETCH(QDateTime, modified);
    QFETCH(QStringList, expected);

    Desk desk;
    for (const QString& name : existing) {
        QVERIFY(makeFile(desk.path(name), name.toLatin1()));
    }
    QVERIFY(makeFile(desk.logPath(), "current log", modified));

    MessageScript script;
    QVERIFY(archive(desk.log));
    QCOMPARE(contents(desk.dir.path()), expected);
    QVERIFY(script.asked.isEmpty());
}

void TestTransactionLog::threeArchivesOfOneDay()
{
    Desk desk;
    MessageScript script;
    const QList<QByteArray> logs{"first", "second", "third"};
    for (int i = 0; i < logs.size(); ++i) {
        // Each pass writes a fresh log an hour later on the same day and archives it: the first
        // takes the base name, the second moves it to .000 and takes .001, and the third takes
        // .002.
        QVERIFY(makeFile(desk.logPath(), logs.at(i), kMarch14.addSecs(3600 * i)));
        QVERIFY(archive(desk.log));
    }
    QCOMPARE(contents(desk.dir.path()),
             (QStringList{u"LOG20010314.000=first"_s, u"LOG20010314.001=second"_s,
                          u"LOG20010314.002=third"_s}));
    QVERIFY(script.asked.isEmpty());
}

void TestTransactionLog::archiveRefused_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("heldByAnotherStation");
    QTest::addColumn<QString>("reason");

    const QString b = u"LOG20010314"_s;
    // A folder carries the archive's base name; the search does not see it, so the rename fails
    // with the system's "File exists" text.
    QTest::newRow("base name taken by a folder the search does not see")
        << QStringList() << QStringList{b} << false << u"File exists"_s;
    QStringList allNumbers;
    // Fills .000 through .999, all 1000 numbered names, so no archive name is left.
    for (int n = 0; n <= 999; ++n) {
        allNumbers.append(b + u'.' + QString::number(n).rightJustified(3, u'0'));
    }
    QTest::newRow("every numbered name taken")
        << allNumbers << QStringList() << false
        << u"every archive name for C:\\LOG20010314 is taken"_s;
    // A helper process holds the log's lock, so archiving fails with the system's "Resource
    // temporarily unavailable" text.
    QTest::newRow("another station holds the log")
        << QStringList() << QStringList() << true << u"Resource temporarily unavailable"_s;
}

// Archiving that cannot be done gives the reason, leaves the log where it is, and the log takes
// the next record.
void TestTransactionLog::archiveRefused()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, folders);
    QFETCH(bool, heldByAnotherStation);
    QFETCH(QString, reason);

    Desk desk;
    for (const QString& name : existing) {
        QVERIFY(makeFile(desk.path(name), name.toLatin1()));
    }
    for (const QString& name : folders) {
        QVERIFY(QDir(desk.dir.path()).mkdir(name));
    }
    QVERIFY(makeFile(desk.logPath(), "current log\r\n"));
    // Snapshot showing that a refused archive neither renames nor creates anything.
    const QStringList before = contents(desk.dir.path());

    std::unique_ptr<LogHelperProcess> holder;
    if (heldByAnotherStation) {
        QString why;
        holder = LogHelperProcess::holdLock(desk.logPath(), &why);
        QVERIFY2(holder, qPrintable(why));
    }

    MessageScript script;
    QString whyNot;
    QVERIFY(!desk.log.archiveLogFile(&whyNot));
    // The lock is let go before the reason comes back: no other station waits on this one while
    // the operator reads it.
    const bool lockFreeWhenToldWhy = logLockIsFree(desk.logPath());
    QCOMPARE(whyNot, reason);
    QVERIFY(script.asked.isEmpty());
    QCOMPARE(contents(desk.dir.path()), before);
    // The free-lock check applies only without a holder, since the helper's own lock keeps the log
    // busy until it is released.
    if (holder) {
        QVERIFY2(holder->release(), qPrintable(holder->describe()));
    } else {
        QVERIFY(lockFreeWhenToldWhy);
    }

    // The log, still in place, takes the next line right after its old content.
    QVERIFY(append(desk.log, [] { return u"next"_s; }));
    QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("current log\r\nnext\r\n"));
}

// The existing-log question is asked about the log's last modification (the windows word it
// in the station's date forms).
void TestTransactionLog::existingLogQuestion_data()
{
    QTest::addColumn<QDateTime>("modified");

    QTest::newRow("afternoon") << kMarch14;
    // Midnight and one second past it show that the question receives the exact modification time,
    // not a rounded or date-only value.
    QTest::newRow("exactly midnight") << QDateTime(QDate(2001, 3, 14), QTime(0, 0));
    QTest::newRow("one second after midnight") << QDateTime(QDate(2001, 3, 14), QTime(0, 0, 1));
}

void TestTransactionLog::existingLogQuestion()
{
    QFETCH(QDateTime, modified);

    Desk desk;
    QVERIFY(makeFile(desk.logPath(), "line\r\n", modified));

    MessageScript script;
    ScriptedQuestions questions;
    QCOMPARE(desk.log.prepareLogFile(questions), Preparation::Continue);
    QCOMPARE(questions.existingLogsAsked, QList<QDateTime>{modified});
    QCOMPARE(questions.asked(), 1);
}

void TestTransactionLog::existingLogAnswer_data()
{
    QTest::addColumn<ExistingLog>("answer");
    QTest::addColumn<Preparation>("result");
    QTest::addColumn<QStringList>("expected");

    // Append leaves LOG as it is, Archive renames it to the kMarch14 base name, and EndProgram
    // keeps LOG but ends start-up.
    QTest::newRow("append to the log")
        << ExistingLog::Append << Preparation::Continue << QStringList{u"LOG=old\r\n"_s};
    QTest::newRow("archive it") << ExistingLog::Archive << Preparation::Continue
                                << QStringList{u"LOG20010314=old\r\n"_s};
    QTest::newRow("end the program and keep it")
        << ExistingLog::EndProgram << Preparation::EndProgram << QStringList{u"LOG=old\r\n"_s};
}

void TestTransactionLog::existingLogAnswer()
{
    QFETCH(ExistingLog, answer);
    QFETCH(Preparation, result);
    QFETCH(QStringList, expected);

    Desk desk;
    QVERIFY(makeFile(desk.logPath(), "old\r\n"));
    MessageScript script;
    ScriptedQuestions questions;
    questions.existingLogAnswer = answer;
    QCOMPARE(desk.log.prepareLogFile(questions), result);
    QCOMPARE(questions.asked(), 1);
    QCOMPARE(contents(desk.dir.path()), expected);
    // None of the answers changes the log-drive setting.
    QCOMPARE(desk.settings.logDrive(), u"C:\\"_s);
}

void TestTransactionLog::noExistingLog_data()
{
    QTest::addColumn<bool>("logIsFolder");
    QTest::newRow("no log") << false;
    QTest::newRow("a folder named LOG is no log") << true;
}

// With a reachable drive and no log file there is nothing to ask; the first append makes the log.
void TestTransactionLog::noExistingLog()
{
    QFETCH(bool, logIsFolder);

    Desk desk;
    // An ordinary file on C: lets the drive pass the drive check, so no drive question comes first
    // (see driveQuestion).
    QVERIFY(TestFiles::write(desk.path(u"brenlowk.ini"_s), "[Default]\r\n"));
    if (logIsFolder) {
        // A folder named LOG is not taken as an existing log, so it raises no question either.
        QVERIFY(QDir(desk.dir.path()).mkdir(u"LOG"_s));
    }
    MessageScript script;
    ScriptedQuestions questions;
    QCOMPARE(desk.log.prepareLogFile(questions), Preparation::Continue);
    QCOMPARE(questions.asked(), 0);
    // No append is tried with the folder in place; failedOpen covers a folder at the log path.
    if (!logIsFolder) {
        QVERIFY(append(desk.log, [] { return u"first"_s; }));
        QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("first\r\n"));
    }
}

void TestTransactionLog::driveQuestion_data()
{
    QTest::addColumn<QString>("logDrive");
    // What drive N: is: "none" (not in [Drives]), "missing" (a folder that does not exist),
    // "empty", or "file" (holds an ordinary file).
    QTest::addColumn<QString>("driveN");
    QTest::addColumn<bool>("useDriveC");
    // The drive the question is about; empty when none is asked.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<Preparation>("result");
    QTest::addColumn<QString>("logDriveAfter");

    const QString c = u"C:\\"_s;
    const QString n = u"N:\\"_s;
    // C: itself, holding only a subfolder and a dot-file, is asked about: Yes continues on it and
    // No ends the program.
    QTest::newRow("C: with only folders and dot-files, Yes keeps C:")
        << c << u"none"_s << true << c << Preparation::Continue << c;
    QTest::newRow("C: with only folders and dot-files, No ends")
        << c << u"none"_s << false << c << Preparation::EndProgram << c;
    // An N: that is missing from [Drives], mapped to a missing folder, or mapped to an empty one
    // is asked about. Yes moves this run to C: while the setting keeps N:.
    QTest::newRow("unmapped letter, Yes falls back to C:")
        << n << u"none"_s << true << n << Preparation::Continue << c;
    QTest::newRow("unmapped letter, No ends and keeps the setting")
        << n << u"none"_s << false << n << Preparation::EndProgram << n;
    QTest::newRow("mapped to a missing folder")
        << n << u"missing"_s << true << n << Preparation::Continue << c;
    QTest::newRow("mapped to an empty folder")
        << n << u"empty"_s << true << n << Preparation::Continue << c;
    // One ordinary file is enough for N: to pass without a question.
    QTest::newRow("a drive with an ordinary file is not asked about")
        << n << u"file"_s << true << QString() << Preparation::Continue << n;
}

void TestTransactionLog::driveQuestion()
{
    QFETCH(QString, logDrive);
    QFETCH(QString, driveN);
    QFETCH(bool, useDriveC);
    QFETCH(QString, asked);
    QFETCH(Preparation, result);
    QFETCH(QString, logDriveAfter);

    QTemporaryDir other;
    IniEntries drivesSection;
    if (driveN == u"missing"_s) {
        // gone is never created, so N: points at a path that does not exist.
        drivesSection.append({u"N"_s, other.filePath(u"gone"_s)});
    } else if (driveN != u"none"_s) {
        drivesSection.append({u"N"_s, other.path()});
    }
    if (driveN == u"file"_s) {
        QVERIFY(TestFiles::write(other.filePath(u"notes.txt"_s), "x"));
    }

    Desk desk(drivesSection);
    desk.settings.setLogDrive(logDrive);
    // C: itself holds nothing the drive check counts.
    QVERIFY(QDir(desk.dir.path()).mkdir(u"sub"_s));
    QVERIFY(TestFiles::write(desk.path(u"sub/inside.txt"_s), "x"));
    QVERIFY(TestFiles::write(desk.path(u".hidden"_s), "x"));

    MessageScript script;
    ScriptedQuestions questions;
    questions.useDriveC = useDriveC;
    QCOMPARE(desk.log.prepareLogFile(questions), result);
    // Exactly the expected drive is asked about, and no row goes on to ask about an existing log.
    QCOMPARE(questions.drivesAsked, asked.isEmpty() ? QStringList() : QStringList{asked});
    QVERIFY(questions.existingLogsAsked.isEmpty());
    QCOMPARE(desk.log.logDrive(), logDriveAfter);
    // This is true only when a drive was asked about and Yes was given. That includes the first
    // row, where the drive stays C:.
    QCOMPARE(desk.log.fellBackToDriveC(), !asked.isEmpty() && useDriveC);
    // logFile is the drive in effect plus LOG, so C:\LOG after a fallback from N:.
    QCOMPARE(desk.log.logFile(), logDriveAfter + u"LOG"_s);
    // The fallback holds for this run only: the setting, saved at the end, keeps the drive the
    // librarian chose, so that the next start asks again.
    QCOMPARE(desk.settings.logDrive(), logDrive);
}

void TestTransactionLog::fallbackHoldsForThisRunOnly()
{
    QTemporaryDir share;
    // N: is mapped to share/mnt, which does not exist yet, so the first start asks about N:.
    Desk desk({{u"N"_s, share.filePath(u"mnt"_s)}});
    desk.settings.setLogDrive(u"N:\\"_s);
    MessageScript script;
    ScriptedQuestions questions;
    // The default ScriptedQuestions answer to the drive question continues on C:, as the append
    // below shows.
    QCOMPARE(desk.log.prepareLogFile(questions), Preparation::Continue);
    QCOMPARE(questions.drivesAsked, QStringList{u"N:\\"_s});
    QVERIFY(append(desk.log, [] { return u"on C:"_s; }));
    QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("on C:\r\n"));

    // The share is back at the next start: no question, the log goes there again, and the
    // records left on C: are told.
    QVERIFY(QDir(share.path()).mkdir(u"mnt"_s));
    // BLOCKS is an ordinary file, so N: now passes the drive check.
    QVERIFY(TestFiles::write(share.filePath(u"mnt/BLOCKS"_s), "20000987654320\r\n"));
    ScriptedQuestions next;
    QCOMPARE(desk.log.prepareLogFile(next), Preparation::Continue);
    QVERIFY(next.drivesAsked.isEmpty());
    QVERIFY(!desk.log.fellBackToDriveC());
    QCOMPARE(next.stationLogsTold, QStringList{desk.logPath()});
    // The one question counted is the report of C:'s leftover log; N: has no LOG yet, so no
    // existing log is asked about.
    QCOMPARE(next.asked(), 1);
    QVERIFY(append(desk.log, [] { return u"on N:"_s; }));
    QCOMPARE(TestFiles::read(share.filePath(u"mnt/LOG"_s)), QByteArray("on N:\r\n"));
    // The record written during the fallback stays on C:, and nothing is copied to N:.
    QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("on C:\r\n"));
}

void TestTransactionLog::stationLogTold_data()
{
    QTest::addColumn<QString>("logDrive");
    QTest::addColumn<QByteArray>("stationLog"); // C:'s LOG; none when null
    QTest::addColumn<bool>("told");

    // C:'s LOG is reported only when the log lives elsewhere and C:'s LOG holds bytes. An empty or
    // absent C: log, a log on C: itself, or S: mapped to C:'s own folder gives no report.
    QTest::newRow("log on N:, C: log with records") << u"N:\\"_s << QByteArray("x\r\n") << true;
    QTest::newRow("log on N:, C: log empty") << u"N:\\"_s << QByteArray("") << false;
    QTest::newRow("log on N:, no C: log") << u"N:\\"_s << QByteArray() << false;
    QTest::newRow("log on C: itself") << u"C:\\"_s << QByteArray("x\r\n") << false;
    QTest::newRow("N: is C:'s folder") << u"S:\\"_s << QByteArray("x\r\n") << false;
}

void TestTransactionLog::stationLogTold()
{
    QFETCH(QString, logDrive);
    QFETCH(QByteArray, stationLog);
    QFETCH(bool, told);

    QTemporaryDir share;
    // The note makes N: a drive with an ordinary file, so no drive question is asked.
    QVERIFY(TestFiles::write(share.filePath(u"note.txt"_s), "the shared log's folder"));
    Desk desk;
    // Replaces the map after the log was built, and the log uses the new map; S: resolves to the
    // same folder as C:.
    desk.drives = DriveMap(desk.dir.path(), {{u"N"_s, share.path()}, {u"S"_s, desk.dir.path()}});
    desk.settings.setLogDrive(logDrive);
    if (!stationLog.isNull()) {
        QVERIFY(makeFile(desk.logPath(), stationLog));
    }
    MessageScript script;
    ScriptedQuestions questions;
    // Append answers the existing-log question raised when the log is on C: or S: and a LOG exists
    // there.
    questions.existingLogAnswer = ExistingLog::Append;
    QCOMPARE(desk.log.prepareLogFile(questions), Preparation::Continue);
    QVERIFY(questions.drivesAsked.isEmpty());
    QCOMPARE(questions.stationLogsTold, told ? QStringList{desk.logPath()} : QStringList());
}

void TestTransactionLog::driveFallbackThenFirstAppendCreatesLog()
{
    Desk desk;
    QVERIFY(QDir(desk.dir.path()).mkdir(u"sub"_s));
    // C: holds only a folder and a dot-file, which the drive check does not count, so the first
    // start asks about C:.
    QVERIFY(TestFiles::write(desk.path(u".config"_s), "x"));

    MessageScript script;
    {
        ScriptedQuestions questions;
        QCOMPARE(desk.log.prepareLogFile(questions), Preparation::Continue);
        QCOMPARE(questions.drivesAsked, QStringList{u"C:\\"_s});
        QCOMPARE(questions.asked(), 1);
    }
    // Answering Yes neither changes the setting nor creates the log; the file appears only with
    // the first append.
    QCOMPARE(desk.settings.logDrive(), u"C:\\"_s);
    QVERIFY(!QFileInfo::exists(desk.logPath()));

    QVERIFY(append(desk.log, [] { return u"first"_s; }));
    QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("first\r\n"));

    // Next start: the drive now holds the log, so only the existing log is asked about.
    ScriptedQuestions questions;
    QCOMPARE(desk.log.prepareLogFile(questions), Preparation::Continue);
    QCOMPARE(questions.existingLogsAsked.size(), 1);
    QCOMPARE(questions.asked(), 1);
}

void TestTransactionLog::linesEndWithCrLf_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("new log") << QByteArray();
    QTest::newRow("existing log") << QByteArray("earlier\r\n");
}

void TestTransactionLog::linesEndWithCrLf()
{
    QFETCH(QByteArray, before);

    Desk desk;
    // Without a previous log, the first append creates the file.
    if (!before.isEmpty()) {
        QVERIFY(TestFiles::write(desk.logPath(), before));
    }
    MessageScript script;
    for (const QString& line : {u"one"_s, u"two"_s, u"three"_s}) {
        QVERIFY(append(desk.log, [&line] { return line; }));
    }
    QCOMPARE(TestFiles::read(desk.logPath()), before + "one\r\ntwo\r\nthree\r\n");
    // There is no contention, so the clock never waited between attempts.
    QCOMPARE(desk.clock.waits, 0);
    QVERIFY(script.asked.isEmpty());
}

void TestTransactionLog::windows1252_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("bytes");

    // Windows-1252 gives ü as 0xFC, é as 0xE9 and € as 0x80, each a single byte, followed by CRLF.
    QTest::newRow("u umlaut") << u"ü"_s << QByteArray("\xFC\r\n");
    QTest::newRow("euro and accents")
        << u"Müller € café"_s << QByteArray("M\xFCller \x80 caf\xE9\r\n");
}

void TestTransactionLog::windows1252()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, bytes);

    Desk desk;
    MessageScript script;
    QVERIFY(append(desk.log, [&record] { return record; }));
    QCOMPARE(TestFiles::read(desk.logPath()), bytes);
}

void TestTransactionLog::unencodableRecordWritesNothing()
{
    Desk desk;
    QVERIFY(TestFiles::write(desk.logPath(), "earlier\r\n"));
    MessageScript script;
    // Ω has no Windows-1252 byte, so the record is refused as a whole rather than written in part.
    const LogOutcome outcome = desk.log.appendLogRecord([] { return u"Ωmega"_s; });
    // The log is closed before the outcome comes back to be told, so no other station waits on
    // the operator.
    QVERIFY(logLockIsFree(desk.logPath()));
    QCOMPARE(outcome.kind, LogOutcome::Kind::RecordNotWritable);
    // The earlier line is untouched; not even a line end was added.
    QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("earlier\r\n"));
}

void TestTransactionLog::openRetries_data()
{
    QTest::addColumn<int>("releaseAfterWaits"); // 0: the other station never lets go

    // With 1 the lock is released in the first wait, so the second attempt writes. With 5 it is
    // released in the last wait, so the sixth attempt writes. With 0 no wait count matches, so all
    // six attempts meet the lock.
    QTest::newRow("free again after one wait") << 1;
    QTest::newRow("free on the sixth attempt") << 5;
    QTest::newRow("held through all six attempts") << 0;
}

// Another station holds the log's lock; this one retries once a second and gives up after the
// sixth attempt.
void TestTransactionLog::openRetries()
{
    QFETCH(int, releaseAfterWaits);

    Desk desk;
    QVERIFY(TestFiles::write(desk.logPath(), "earlier\r\n"));
    QString why;
    auto holder = LogHelperProcess::holdLock(desk.logPath(), &why);
    QVERIFY2(holder, qPrintable(why));
    QVERIFY(!logLockIsFree(desk.logPath()));

    int builderCalls = 0;
    int builderCallsWhileHeld = 0;
    bool released = false;
    // onWait runs at each wait with the count so far; adding builderCalls there shows whether the
    // builder ran before any wait, while the lock was still held elsewhere.
    desk.clock.onWait = [&](int waits) {
        builderCallsWhileHeld += builderCalls;
        if (waits == releaseAfterWaits) {
            released = holder->release();
        }
    };
    MessageScript script;
    // The line is written exactly when the lock is released at one of the waits.
    const bool written = releaseAfterWaits > 0;

    const LogOutcome outcome = desk.log.appendLogRecord([&] {
        ++builderCalls;
        return u"record"_s;
    });

    QCOMPARE(outcome.kind, written ? LogOutcome::Kind::Written : LogOutcome::Kind::InUse);
    QCOMPARE(builderCallsWhileHeld, 0);
    if (written) {
        QVERIFY2(released, qPrintable(holder->describe()));
        QCOMPARE(desk.clock.waits, releaseAfterWaits);
        QCOMPARE(builderCalls, 1);
        QVERIFY(script.asked.isEmpty());
        QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("earlier\r\nrecord\r\n"));
        QVERIFY(logLockIsFree(desk.logPath()));
    } else {
        // Six attempts with a wait between each make five waits; the builder is never called and
        // the outcome names the log.
        QCOMPARE(desk.clock.waits, 5);
        QCOMPARE(builderCalls, 0);
        QCOMPARE(outcome.path, desk.logPath());
        QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("earlier\r\n"));
    }
}

void TestTransactionLog::failedOpen_data()
{
    QTest::addColumn<QString>("logDrive");
    // What stands at the log's path: "nothing", "folder" or "pipe".
    QTest::addColumn<QString>("atLogPath");
    // The path the message names, relative to the program's folder unless it names a drive.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("reason");

    // A folder or an absent folder gives the system's error text, the pipe gives the log's own
    // text, and an unmapped letter gives a drive message naming the path as configured.
    QTest::newRow("log path is a folder")
        << u"C:\\"_s << u"folder"_s << u"LOG"_s << u"Is a directory"_s;
    QTest::newRow("log path is a named pipe")
        << u"C:\\"_s << u"pipe"_s << u"LOG"_s << u"not a regular file"_s;
    QTest::newRow("unmapped drive letter")
        << u"Q:\\"_s << u"nothing"_s << u"Q:\\LOG"_s << u"the drive Q: cannot be reached"_s;
    QTest::newRow("folder of the drive missing")
        << u"C:\\gone\\"_s << u"nothing"_s << u"gone/LOG"_s << u"No such file or directory"_s;
}

// A log that cannot be opened for any reason but another station's lock: the six attempts, then
// the reason, never "in use".
void TestTransactionLog::failedOpen()
{
    QFETCH(QString, logDrive);
    QFETCH(QString, atLogPath);
    QFETCH(QString, named);
    QFETCH(QString, reason);

    Desk desk;
    desk.settings.setLogDrive(logDrive);
    if (atLogPath == u"folder"_s) {
        QVERIFY(QDir(desk.dir.path()).mkdir(u"LOG"_s));
    } else if (atLogPath == u"pipe"_s) {
        // mkfifo puts a named pipe at the log path, which the log refuses as not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(desk.logPath()).constData(), 0644), 0);
    }
    int builderCalls = 0;
    MessageScript script;
    const LogOutcome outcome = desk.log.appendLogRecord([&] {
        ++builderCalls;
        return u"record"_s;
    });
    // The log only reports; the window tells.
    QVERIFY(script.asked.isEmpty());
    QCOMPARE(builderCalls, 0);
    QCOMPARE(desk.clock.waits, 5);
    QCOMPARE(outcome.kind, LogOutcome::Kind::Unreachable);
    QCOMPARE(outcome.reason, reason);
    // A named path containing a colon is compared as it is; others are joined to the program
    // folder, so gone/LOG becomes dir/gone/LOG.
    const QString path = named.contains(u':') ? named : desk.path(named);
    QCOMPARE(outcome.path, path);
    // A failed open leaves no regular file at the log path.
    QCOMPARE(QFileInfo(desk.logPath()).isFile(), false);
}

// Where the last of the six attempts met another station's lock and where it met something
// else, the message says which: "in use" only for the lock.
void TestTransactionLog::inUseOnlyWhenTheLastAttemptMetTheLock()
{
    Desk desk;
    QVERIFY(TestFiles::write(desk.logPath(), "earlier\r\n"));
    QString why;
    auto holder = LogHelperProcess::holdLock(desk.logPath(), &why);
    QVERIFY2(holder, qPrintable(why));
    // Held through five attempts, then the log is replaced by a folder.
    desk.clock.onWait = [&](int waits) {
        // At the fifth wait, just before the sixth attempt, the lock is released and LOG becomes a
        // folder, so the last attempt meets the folder.
        if (waits == 5) {
            QVERIFY(holder->release());
            QVERIFY(QFile::remove(desk.logPath()));
            QVERIFY(QDir(desk.dir.path()).mkdir(u"LOG"_s));
        }
    };
    const LogOutcome outcome = desk.log.appendLogRecord([] { return u"record"_s; });
    QCOMPARE(outcome.kind, LogOutcome::Kind::Unreachable);
    QCOMPARE(outcome.reason, u"Is a directory"_s);
}

// The record is built while the log is held, so its stamp is the moment of writing: meanwhile
// another station, in this very process too, cannot get in.
void TestTransactionLog::recordBuiltUnderTheLock()
{
    Desk desk;
    StationSettings otherSettings;
    otherSettings.setLogDrive(u"C:\\"_s);
    ManualClock otherClock;
    // A second log in this process, on the same drive map and folder, with its own clock so that
    // its waits are counted apart from the desk's.
    TransactionLog other(otherSettings, desk.drives, otherClock);

    MessageScript script;
    bool heldWhileBuilding = false;
    LogOutcome otherOutcome;
    QVERIFY(append(desk.log, [&] {
        heldWhileBuilding = !logLockIsFree(desk.logPath());
        // Called from inside the desk's builder while the desk holds the lock, so the other log
        // retries six times and reports InUse.
        otherOutcome = other.appendLogRecord([] { return u"other"_s; });
        return u"mine"_s;
    }));
    QVERIFY(heldWhileBuilding);
    QCOMPARE(otherOutcome.kind, LogOutcome::Kind::InUse);
    QCOMPARE(otherClock.waits, 5);
    // Only the desk's line reaches the file.
    QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("mine\r\n"));
}

// While another station holds the lock, one attempt backs off instead of polling: at most 30
// lock calls, and more than one, so that a lock let go soon is still taken within the attempt.
void TestTransactionLog::lockCallsPerAttempt()
{
    Desk desk;
    WatchedFileCalls fileCalls;
    desk.log.setFileCalls(fileCalls);
    QString why;
    auto holder = LogHelperProcess::holdLock(desk.logPath(), &why);
    QVERIFY2(holder, qPrintable(why));

    // Starts with the count before the append. One entry is added at each of the five waits and
    // one after, giving 7 entries and 6 per-attempt differences.
    QList<int> callsAtWait{fileCalls.lockCalls};
    desk.clock.onWait = [&](int) { callsAtWait.append(fileCalls.lockCalls); };
    const LogOutcome outcome = desk.log.appendLogRecord([] { return u"record"_s; });
    callsAtWait.append(fileCalls.lockCalls);

    QCOMPARE(outcome.kind, LogOutcome::Kind::InUse);
    QCOMPARE(callsAtWait.size(), 7);
    for (qsizetype attempt = 1; attempt < callsAtWait.size(); ++attempt) {
        const int calls = callsAtWait.at(attempt) - callsAtWait.at(attempt - 1);
        // Each attempt calls lock at least twice and at most kMaxLockCalls times.
        QVERIFY2(calls >= 2 && calls <= ExclusiveFile::kMaxLockCalls,
                 qPrintable(u"attempt %1 made %2 lock calls"_s.arg(attempt).arg(calls)));
    }
}

void TestTransactionLog::tail_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QByteArray>("torn"); // empty: no side file
    QTest::addColumn<LogOutcome::Kind>("kind");

    const QByteArray a = "A^^O\r\n";
    const QByteArray n = "N^^O\r\n";
    // a is 6 bytes, so a tail after it starts at offset 6. A TORN header holds the desk clock's
    // time, the log's file name, the tail's offset and its length.
    const QByteArray stamp = "# 2010-06-01 09:00:00 LOG ";
    using Kind = LogOutcome::Kind;
    QTest::newRow("empty log") << QByteArray() << n << QByteArray() << Kind::Written;
    QTest::newRow("whole lines") << a << a + n << QByteArray() << Kind::Written;
    // D20100601 ^S01CVFF is 18 bytes starting at offset 6, giving header "6 18"; the log is cut
    // back to a before N is written.
    QTest::newRow("torn tail moved to TORN")
        << a + "D20100601 ^S01CVFF" << a + n << stamp + "6 18\r\nD20100601 ^S01CVFF\r\n"
        << Kind::Written;
    // A tail ending in a single ^O is torn, unlike one ending in ^^O; D1 ^UO2000^O is 12 bytes at
    // offset 6.
    QTest::newRow("torn right after a field's ^O")
        << a + "D1 ^UO2000^O" << a + n << stamp + "6 12\r\nD1 ^UO2000^O\r\n"
        << Kind::Written;
    // B^^O ends like a whole record, so it is kept and completed with CRLF, or with just LF after
    // its CR.
    QTest::newRow("whole last record without line end")
        << a + "B^^O" << a + "B^^O\r\n" + n << QByteArray() << Kind::Written;
    QTest::newRow("whole last record with only its CR")
        << a + "B^^O\r" << a + "B^^O\r\n" + n << QByteArray() << Kind::Written;
    // LF alone counts as a line end; old lines are not rewritten to CRLF, and only the new line
    // gets one.
    QTest::newRow("LF-only line ends: nothing moved")
        << QByteArray("A^^O\nB^^O\n") << "A^^O\nB^^O\n" + n << QByteArray() << Kind::Written;
    // Tail B starts after the LF at offset 5 and is 1 byte long.
    QTest::newRow("LF-only line ends with a torn tail")
        << QByteArray("A^^O\nB") << "A^^O\n" + n << stamp + "5 1\r\nB\r\n"
        << Kind::Written;
    // With no LF at all, the whole 6-byte log is torn from offset 0, and the log then holds only
    // the new line.
    QTest::newRow("a log of one torn line")
        << QByteArray("B-part") << n << stamp + "0 6\r\nB-part\r\n"
        << Kind::Written;
    // 65535 x's after a put the last LF 65536 bytes from the end, still within reach. One more x
    // puts it out of reach: the append stops with UnfinishedLine and leaves the log unchanged.
    const QByteArray longest(64 * 1024 - 1, 'x');
    QTest::newRow("line end exactly 64 KiB from the end")
        << a + longest << a + n << stamp + "6 65535\r\n" + longest + "\r\n"
        << Kind::Written;
    QTest::newRow("no line end in the last 64 KiB")
        << a + longest + 'x' << a + longest + 'x' << QByteArray() << Kind::UnfinishedLine;
}

// Before a line is written, what follows the log's last LF is looked at: a whole record gets
// its line end, anything else goes to TORN and is cut off, and without a line end in reach
// nothing is written.
void TestTransactionLog::tail()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, torn);
    QFETCH(LogOutcome::Kind, kind);

    Desk desk;
    QVERIFY(TestFiles::write(desk.logPath(), before));
    int builderCalls = 0;
    MessageScript script;
    const LogOutcome outcome = desk.log.appendLogRecord([&] {
        ++builderCalls;
        return u"N^^O"_s;
    });
    QVERIFY(script.asked.isEmpty());
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(TestFiles::read(desk.logPath()), after);
    const QString tornPath = desk.path(u"TORN"_s);
    // TORN exists only in rows where a tail was moved.
    QCOMPARE(QFileInfo::exists(tornPath), !torn.isEmpty());
    QCOMPARE(TestFiles::read(tornPath), torn);
    // Tail handling never waits.
    QCOMPARE(desk.clock.waits, 0);
    if (kind == LogOutcome::Kind::UnfinishedLine) {
        // On UnfinishedLine the builder is never called and the reason names the 64 KiB reach.
        QCOMPARE(builderCalls, 0);
        QCOMPARE(outcome.path, desk.logPath());
        QCOMPARE(outcome.reason, u"no line end in its last 64 KiB"_s);
    }
}

// A side file that cannot be written (a folder in its place): nothing is cut off the log and
// nothing written after the unfinished line; the outcome names the log.
void TestTransactionLog::tornNotWritable()
{
    Desk desk;
    QVERIFY(TestFiles::write(desk.logPath(), "A^^O\r\ntorn"));
    // A folder named TORN makes the side-file write fail.
    QVERIFY(QDir(desk.dir.path()).mkdir(u"TORN"_s));
    int builderCalls = 0;
    const LogOutcome outcome = desk.log.appendLogRecord([&] {
        ++builderCalls;
        return u"N^^O"_s;
    });
    QCOMPARE(outcome.kind, LogOutcome::Kind::UnfinishedLine);
    QCOMPARE(outcome.path, desk.logPath());
    // The reason is a fixed prefix followed by the side file's error text.
    QCOMPARE(outcome.reason, u"it could not be moved to TORN: Is a directory"_s);
    QCOMPARE(builderCalls, 0);
    // The torn tail stays in the log, and the lock is released before the outcome returns.
    QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("A^^O\r\ntorn"));
    QVERIFY(logLockIsFree(desk.logPath()));
}

void TestTransactionLog::tornEntryAlreadyLast_data()
{
    QTest::addColumn<QByteArray>("torn");
    QTest::addColumn<qint64>("offset"); // where the tail "D1 ^S01" was cut off the log
    QTest::addColumn<bool>("already");

    const QDateTime earlier(QDate(2010, 6, 1), QTime(9, 0));
    const QByteArray tail = "D1 ^S01";
    const QByteArray other = TornEntry::write(earlier, u"LOG"_s, 6, "other");
    // other is a 5-byte entry at offset 6; same records the tail D1 ^S01 cut from LOG at offset
    // 12, which is what the rows test against.
    const QByteArray same = TornEntry::write(earlier, u"LOG"_s, 12, tail);
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    QTest::newRow("the same entry, written an hour earlier") << other + same << qint64(12) << true;
    QTest::newRow("the whole file is the entry") << same << qint64(12) << true;
    // The largest qint64 offset shows that a long number in the header still matches.
    QTest::newRow("the largest offset, after another entry")
        << other + TornEntry::write(earlier, u"LOG"_s, largest, tail) << largest << true;
    // Changing just one of the offset, the bytes or the log name makes it a different entry.
    QTest::newRow("another offset") << other + same << qint64(13) << false;
    QTest::newRow("other bytes of that length")
        << other + TornEntry::write(earlier, u"LOG"_s, 12, "D1 ^S02") << qint64(12) << false;
    QTest::newRow("another log's")
        << other + TornEntry::write(earlier, u"LOG2"_s, 12, tail) << qint64(12) << false;
    // Only the last entry counts; an earlier match does not.
    QTest::newRow("not the last entry") << same + other << qint64(12) << false;
    // 200 x's with no line end come before the header, so the header does not start a line.
    QTest::newRow("a header that does not begin its line")
        << QByteArray(200, 'x') + same << qint64(12) << false;
    QTest::newRow("an empty side file") << QByteArray() << qint64(12) << false;
}

// Before a tail is added to TORN, its last entry is read, as far back as lastEntryReach: the
// same tail cut off the same log at the same offset is not added again, whenever it was moved
// aside.
void TestTransactionLog::tornEntryAlreadyLast()
{
    QFETCH(QByteArray, torn);
    QFETCH(qint64, offset);
    QFETCH(bool, already);

    const QByteArray tail = "D1 ^S01";
    // Only the last lastEntryReach bytes are passed on; the second argument tells endsWithEntry
    // whether they are the whole file or only its end.
    const QByteArray end = torn.right(TornEntry::lastEntryReach(u"LOG"_s, tail.size()));
    QCOMPARE(TornEntry::endsWithEntry(end, end.size() == torn.size(), u"LOG"_s, offset, tail),
             already);
}

// TORN lies in the log's own folder and keeps every entry.
void TestTransactionLog::tornTailsCollectInTorn()
{
    Desk desk;
    desk.settings.setLogDrive(u"C:\\logs\\"_s);
    QVERIFY(QDir(desk.dir.path()).mkdir(u"logs"_s));
    const QString logPath = desk.path(u"logs/LOG"_s);
    QVERIFY(TestFiles::write(logPath, "A^^O\r\nfirst tor"));
    QVERIFY(desk.log.appendLogRecord([] { return u"B^^O"_s; }).written());
    // After the first append the log is A^^O and B^^O with CRLFs, 12 bytes, so the second tail
    // starts at offset 12.
    QVERIFY(TestFiles::write(logPath, TestFiles::read(logPath) + "second"));
    // 61 seconds later, so the second header reads 09:01:01; each entry carries the time it was
    // moved aside.
    desk.clock.set(desk.clock.now().addSecs(61));
    QVERIFY(desk.log.appendLogRecord([] { return u"C^^O"_s; }).written());

    QCOMPARE(TestFiles::read(logPath), QByteArray("A^^O\r\nB^^O\r\nC^^O\r\n"));
    QCOMPARE(TestFiles::read(desk.path(u"logs/TORN"_s)),
             QByteArray("# 2010-06-01 09:00:00 LOG 6 9\r\nfirst tor\r\n"
                        "# 2010-06-01 09:01:01 LOG 12 6\r\nsecond\r\n"));
    // Nothing lands in the program folder's root.
    QVERIFY(!QFileInfo::exists(desk.path(u"TORN"_s)));
}

// The station reads its drive letters from the settings file's [Drives] section.
void TestTransactionLog::stationLogFollowsDrivesSection()
{
    QTemporaryDir program;
    QTemporaryDir shared;
    QVERIFY(TestFiles::write(program.filePath(u"brenlowk.ini"_s),
                             "[Drives]\r\nN=" + QFile::encodeName(shared.path()) + "\r\n"));
    ManualClock clock;
    RecordingReceiptPrinter printer;
    Station station(program.path(), clock, printer);
    station.settings().setLogDrive(u"N:\\"_s);
    // Before loadDrives, N: is unknown, so the log has no path.
    QCOMPARE(station.log().logPath(), QString());

    station.loadDrives();
    QCOMPARE(station.log().logPath(), shared.filePath(u"LOG"_s));
    MessageScript script;
    QVERIFY(append(station.log(), [] { return u"shared"_s; }));
    QCOMPARE(TestFiles::read(shared.filePath(u"LOG"_s)), QByteArray("shared\r\n"));
}

QTEST_GUILESS_MAIN(TestTransactionLog)
#include "tst_transactionlog.moc"
