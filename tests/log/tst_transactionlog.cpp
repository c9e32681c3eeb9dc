#include "LogHelperProcess.h"
#include "WatchedFileCalls.h"
#include "common/ManualClock.h"
#include "common/MessageScript.h"
#include "common/RecordingReceiptPrinter.h"
#include "common/TestFiles.h"
#include "core/log/TransactionLog.h"
#include "core/platform/Drives.h"
#include "core/platform/ExclusiveFile.h"
#include "core/platform/MessageTexts.h"
#include "core/settings/StationSettings.h"
#include "core/station/Station.h"
#include "gui/messages/LogMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using MessageBox::Answer;
using Preparation = TransactionLog::Preparation;

namespace {

const QString kInUseText = u"Transaction could not be completed: Logfile is in use by someone else."
                           u"\n\nPlease wait a few seconds then retry the transaction."_s;
const QDateTime kMarch14 = QDateTime(QDate(2001, 3, 14), QTime(14, 5, 33));

// One station: its program folder is drive C:, the log drive is "C:\", and its clock says a
// day long after the logs' dates, so that a name taken from today would show.
struct Desk {
    explicit Desk(const IniEntries& drivesSection = {})
        : drives(dir.path(), drivesSection)
    {
        settings.setLogDrive(u"C:\\"_s);
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString logPath() const { return path(u"LOG"_s); }

    QTemporaryDir dir;
    StationSettings settings;
    DriveMap drives;
    ManualClock clock{QDateTime(QDate(2010, 6, 1), QTime(9, 0))};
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
    return TestFiles::write(path, content) && TestFiles::touch(path, modified);
}

// What a window does with an append: the outcome worded by the windows' one function.
bool append(TransactionLog& log, const RecordBuilder& builder)
{
    return LogMessages::tell(log.appendLogRecord(builder));
}

// The start-up's log preparation, its questions asked in message boxes.
Preparation prepare(TransactionLog& log)
{
    LogMessages::Questions questions;
    return log.prepareLogFile(questions);
}

// Archiving as the preparation does it: a failure is told.
bool archive(TransactionLog& log)
{
    QString whyNot;
    if (log.archiveLogFile(&whyNot)) {
        return true;
    }
    LogMessages::Questions().notArchived(whyNot);
    return false;
}

void verifyInUseMessage(const MessageScript& script)
{
    QCOMPARE(script.asked.size(), 1);
    const MessageBox::Request& box = script.asked.first();
    QCOMPARE(box.title, u"Brenlowick)"_s);
    QCOMPARE(box.text, kInUseText);
    QCOMPARE(box.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(box.icon, MessageBox::Icon::Exclamation);
}

} // namespace

class TestTransactionLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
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

    const QString b = u"LOG20010314"_s;
    QTest::newRow("first archive of the day takes the base name")
        << QStringList() << kMarch14 << QStringList{b + u"=current log"_s};
    QTest::newRow("named by the log's last modification, not today")
        << QStringList() << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))
        << QStringList{u"LOG19991231=current log"_s};
    QTest::newRow("month and day keep their leading zero")
        << QStringList() << QDateTime(QDate(2001, 3, 4), QTime(8, 0))
        << QStringList{u"LOG20010304=current log"_s};
    QTest::newRow("another day's archives do not count")
        << QStringList{u"LOG20010313"_s, u"LOG20010313.000"_s} << kMarch14
        << QStringList{u"LOG20010313=LOG20010313"_s, u"LOG20010313.000=LOG20010313.000"_s,
                       b + u"=current log"_s};
    QTest::newRow("a longer name is no archive of the day")
        << QStringList{b + u"X"_s} << kMarch14
        << QStringList{b + u"=current log"_s, b + u"X="_s + b + u"X"_s};
    QTest::newRow("the unnumbered archive becomes 000")
        << QStringList{b} << kMarch14 << QStringList{b + u".000="_s + b, b + u".001=current log"_s};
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
    QTest::newRow("the unnumbered archive moves only when 001 is chosen")
        << QStringList{b, b + u".001"_s} << kMarch14
        << QStringList{b + u'=' + b, b + u".001="_s + b + u".001"_s, b + u".002=current log"_s};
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
    QTest::newRow("base name taken by a folder the search does not see")
        << QStringList() << QStringList{b} << false << u"File exists."_s;
    QStringList allNumbers;
    for (int n = 0; n <= 999; ++n) {
        allNumbers.append(b + u'.' + QString::number(n).rightJustified(3, u'0'));
    }
    QTest::newRow("every numbered name taken")
        << allNumbers << QStringList() << false
        << u"every archive name for C:\\LOG20010314 is taken."_s;
    QTest::newRow("another station holds the log")
        << QStringList() << QStringList() << true << u"Resource temporarily unavailable."_s;
}

// Archiving that cannot be done tells the operator, leaves the log where it is, and the log
// takes the next record.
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
    const QStringList before = contents(desk.dir.path());

    std::unique_ptr<LogHelperProcess> holder;
    if (heldByAnotherStation) {
        QString why;
        holder = LogHelperProcess::holdLock(desk.logPath(), &why);
        QVERIFY2(holder, qPrintable(why));
    }

    MessageScript script;
    script.answerOk();
    bool lockFreeWhileTold = false;
    script.onAsked = [&](const MessageBox::Request&) {
        lockFreeWhileTold = logLockIsFree(desk.logPath());
    };
    QVERIFY(!archive(desk.log));
    QCOMPARE(script.asked.size(), 1);
    QCOMPARE(script.asked.first().title, u"Brenlowick"_s);
    QCOMPARE(script.asked.first().icon, MessageBox::Icon::Exclamation);
    QCOMPARE(script.asked.first().text,
             u"The log file could not be archived: "_s + reason +
                 u"\n\nNew records will be added to the existing log file."_s);
    QCOMPARE(contents(desk.dir.path()), before);
    if (holder) {
        QVERIFY2(holder->release(), qPrintable(holder->describe()));
    } else {
        // Another station must not wait on this one while the operator reads the box.
        QVERIFY(lockFreeWhileTold);
    }

    QVERIFY(append(desk.log, [] { return u"next"_s; }));
    QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("current log\r\nnext\r\n"));
}

void TestTransactionLog::existingLogQuestion_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QString>("when");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("month first, 12-hour time") << us << kMarch14 << u"3/14/2001 2:05:33 PM"_s;
    QTest::newRow("exactly midnight leaves the time out")
        << us << QDateTime(QDate(2001, 3, 14), QTime(0, 0)) << u"3/14/2001"_s;
    QTest::newRow("one second after midnight")
        << us << QDateTime(QDate(2001, 3, 14), QTime(0, 0, 1)) << u"3/14/2001 12:00:01 AM"_s;
    QTest::newRow("day first, 24-hour time") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                             << kMarch14 << u"14/03/2001 14:05:33"_s;
    QTest::newRow("two-digit year widened")
        << QLocale(QLocale::German, QLocale::Germany) << kMarch14 << u"14.03.2001 14:05:33"_s;
}

void TestTransactionLog::existingLogQuestion()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, modified);
    QFETCH(QString, when);

    QLocale::setDefault(locale);
    Desk desk;
    QVERIFY(makeFile(desk.logPath(), "line\r\n", modified));

    MessageScript script;
    script.answerYes();
    QCOMPARE(prepare(desk.log), Preparation::Continue);
    QCOMPARE(script.asked.size(), 1);
    const MessageBox::Request& box = script.asked.first();
    QCOMPARE(box.text,
             u"There is an existing log file from "_s + when + u".  Append to existing file?"_s);
    QCOMPARE(box.title, u"Brenlowick"_s);
    QCOMPARE(box.buttons, MessageBox::Buttons::YesNoCancel);
    QCOMPARE(box.icon, MessageBox::Icon::Exclamation);
}

void TestTransactionLog::existingLogAnswer_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<Preparation>("result");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Yes appends to the log")
        << Answer::Yes << Preparation::Continue << QStringList{u"LOG=old\r\n"_s};
    QTest::newRow("No archives it")
        << Answer::No << Preparation::Continue << QStringList{u"LOG20010314=old\r\n"_s};
    QTest::newRow("Cancel ends the program and keeps it")
        << Answer::Cancel << Preparation::EndProgram << QStringList{u"LOG=old\r\n"_s};
}

void TestTransactionLog::existingLogAnswer()
{
    QFETCH(Answer, answer);
    QFETCH(Preparation, result);
    QFETCH(QStringList, expected);

    Desk desk;
    QVERIFY(makeFile(desk.logPath(), "old\r\n"));
    MessageScript script;
    script.answer(answer);
    QCOMPARE(prepare(desk.log), result);
    QCOMPARE(script.asked.size(), 1);
    QCOMPARE(contents(desk.dir.path()), expected);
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
    QVERIFY(TestFiles::write(desk.path(u"brenlowk.ini"_s), "[Default]\r\n"));
    if (logIsFolder) {
        QVERIFY(QDir(desk.dir.path()).mkdir(u"LOG"_s));
    }
    MessageScript script;
    QCOMPARE(prepare(desk.log), Preparation::Continue);
    QVERIFY(script.asked.isEmpty());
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
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<Preparation>("result");
    QTest::addColumn<QString>("logDriveAfter");

    const QString askC = u"Specified drive ( C:\\ ) could not be accessed.\r\r"
                         u"Use C:\\ instead? (No will end the program.)"_s;
    const QString askN = u"Specified drive ( N:\\ ) could not be accessed.\r\r"
                         u"Use C:\\ instead? (No will end the program.)"_s;
    QTest::newRow("C: with only folders and dot-files, Yes keeps C:")
        << u"C:\\"_s << u"none"_s << Answer::Yes << askC << Preparation::Continue << u"C:\\"_s;
    QTest::newRow("C: with only folders and dot-files, No ends")
        << u"C:\\"_s << u"none"_s << Answer::No << askC << Preparation::EndProgram << u"C:\\"_s;
    QTest::newRow("unmapped letter, Yes falls back to C:")
        << u"N:\\"_s << u"none"_s << Answer::Yes << askN << Preparation::Continue << u"C:\\"_s;
    QTest::newRow("unmapped letter, No ends and keeps the setting")
        << u"N:\\"_s << u"none"_s << Answer::No << askN << Preparation::EndProgram << u"N:\\"_s;
    QTest::newRow("mapped to a missing folder")
        << u"N:\\"_s << u"missing"_s << Answer::Yes << askN << Preparation::Continue << u"C:\\"_s;
    QTest::newRow("mapped to an empty folder")
        << u"N:\\"_s << u"empty"_s << Answer::Yes << askN << Preparation::Continue << u"C:\\"_s;
    QTest::newRow("a drive with an ordinary file is not asked about")
        << u"N:\\"_s << u"file"_s << Answer::Yes << QString() << Preparation::Continue << u"N:\\"_s;
}

void TestTransactionLog::driveQuestion()
{
    QFETCH(QString, logDrive);
    QFETCH(QString, driveN);
    QFETCH(Answer, answer);
    QFETCH(QString, question);
    QFETCH(Preparation, result);
    QFETCH(QString, logDriveAfter);

    QTemporaryDir other;
    IniEntries drivesSection;
    if (driveN == u"missing"_s) {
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
    if (!question.isEmpty()) {
        script.answer(answer);
    }
    QCOMPARE(prepare(desk.log), result);
    QCOMPARE(script.texts(), question.isEmpty() ? QStringList() : QStringList{question});
    if (!question.isEmpty()) {
        const MessageBox::Request& box = script.asked.first();
        QCOMPARE(box.title, u"Brenlowick"_s);
        QCOMPARE(box.buttons, MessageBox::Buttons::YesNo);
        QCOMPARE(box.icon, MessageBox::Icon::Exclamation);
    }
    QCOMPARE(desk.settings.logDrive(), logDriveAfter);
}

void TestTransactionLog::driveFallbackThenFirstAppendCreatesLog()
{
    Desk desk;
    QVERIFY(QDir(desk.dir.path()).mkdir(u"sub"_s));
    QVERIFY(TestFiles::write(desk.path(u".config"_s), "x"));

    {
        MessageScript script;
        script.answerYes();
        QCOMPARE(prepare(desk.log), Preparation::Continue);
        QCOMPARE(script.asked.size(), 1);
        QVERIFY(script.asked.first().text.startsWith(u"Specified drive ( C:\\ )"_s));
    }
    QCOMPARE(desk.settings.logDrive(), u"C:\\"_s);
    QVERIFY(!QFileInfo::exists(desk.logPath()));

    MessageScript script;
    QVERIFY(append(desk.log, [] { return u"first"_s; }));
    QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("first\r\n"));

    // Next start: the drive now holds the log, so only the existing log is asked about.
    script.answerYes();
    QCOMPARE(prepare(desk.log), Preparation::Continue);
    QCOMPARE(script.asked.size(), 1);
    QVERIFY(script.asked.first().text.startsWith(u"There is an existing log file from "_s));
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
    if (!before.isEmpty()) {
        QVERIFY(TestFiles::write(desk.logPath(), before));
    }
    MessageScript script;
    for (const QString& line : {u"one"_s, u"two"_s, u"three"_s}) {
        QVERIFY(append(desk.log, [&line] { return line; }));
    }
    QCOMPARE(TestFiles::read(desk.logPath()), before + "one\r\ntwo\r\nthree\r\n");
    QCOMPARE(desk.clock.waits, 0);
    QVERIFY(script.asked.isEmpty());
}

void TestTransactionLog::windows1252_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("bytes");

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
    script.answerOk();
    bool lockFreeWhileTold = false;
    script.onAsked = [&](const MessageBox::Request&) {
        lockFreeWhileTold = logLockIsFree(desk.logPath());
    };
    QVERIFY(!append(desk.log, [] { return u"Ωmega"_s; }));
    QCOMPARE(script.asked.size(), 1);
    QVERIFY(script.asked.first().text.startsWith(u"Transaction could not be completed: "_s));
    QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("earlier\r\n"));
    // The log is closed before the operator is told, so no other station waits on the box.
    QVERIFY(lockFreeWhileTold);
}

void TestTransactionLog::openRetries_data()
{
    QTest::addColumn<int>("releaseAfterWaits"); // 0: the other station never lets go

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
    desk.clock.onWait = [&](int waits) {
        builderCallsWhileHeld += builderCalls;
        if (waits == releaseAfterWaits) {
            released = holder->release();
        }
    };
    MessageScript script;
    const bool written = releaseAfterWaits > 0;
    if (!written) {
        script.answerOk();
    }

    const bool result = append(desk.log, [&] {
        ++builderCalls;
        return u"record"_s;
    });

    QCOMPARE(result, written);
    QCOMPARE(builderCallsWhileHeld, 0);
    if (written) {
        QVERIFY2(released, qPrintable(holder->describe()));
        QCOMPARE(desk.clock.waits, releaseAfterWaits);
        QCOMPARE(builderCalls, 1);
        QVERIFY(script.asked.isEmpty());
        QCOMPARE(TestFiles::read(desk.logPath()), QByteArray("earlier\r\nrecord\r\n"));
        QVERIFY(logLockIsFree(desk.logPath()));
    } else {
        QCOMPARE(desk.clock.waits, 5);
        QCOMPARE(builderCalls, 0);
        verifyInUseMessage(script);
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
    const QString path = named.contains(u':') ? named : desk.path(named);
    QCOMPARE(outcome.path, path);

    script.answerOk();
    QVERIFY(!LogMessages::tell(outcome));
    QCOMPARE(script.asked.size(), 1);
    const MessageBox::Request& box = script.asked.first();
    QCOMPARE(box.title, u"Brenlowick"_s);
    QCOMPARE(box.icon, MessageBox::Icon::Exclamation);
    QCOMPARE(box.text, u"Transaction could not be completed: the log file "_s + path +
                           u" could not be opened ("_s + reason +
                           u").\n\nNothing was written. Please check the log drive, then retry "
                           u"the transaction."_s);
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
    TransactionLog other(otherSettings, desk.drives, otherClock);

    MessageScript script;
    script.answerOk();
    bool heldWhileBuilding = false;
    bool otherWrote = true;
    QVERIFY(append(desk.log, [&] {
        heldWhileBuilding = !logLockIsFree(desk.logPath());
        otherWrote = append(other, [] { return u"other"_s; });
        return u"mine"_s;
    }));
    QVERIFY(heldWhileBuilding);
    QVERIFY(!otherWrote);
    QCOMPARE(otherClock.waits, 5);
    verifyInUseMessage(script);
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

    QList<int> callsAtWait{fileCalls.lockCalls};
    desk.clock.onWait = [&](int) { callsAtWait.append(fileCalls.lockCalls); };
    const LogOutcome outcome = desk.log.appendLogRecord([] { return u"record"_s; });
    callsAtWait.append(fileCalls.lockCalls);

    QCOMPARE(outcome.kind, LogOutcome::Kind::InUse);
    QCOMPARE(callsAtWait.size(), 7);
    for (qsizetype attempt = 1; attempt < callsAtWait.size(); ++attempt) {
        const int calls = callsAtWait.at(attempt) - callsAtWait.at(attempt - 1);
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
    const QByteArray stamp = "# 2010-06-01 09:00:00 LOG ";
    using Kind = LogOutcome::Kind;
    QTest::newRow("empty log") << QByteArray() << n << QByteArray() << Kind::Written;
    QTest::newRow("whole lines") << a << a + n << QByteArray() << Kind::Written;
    QTest::newRow("torn tail moved to TORN")
        << a + "D20100601 ^S01CVFF" << a + n << stamp + "6 18\r\nD20100601 ^S01CVFF\r\n"
        << Kind::Written;
    QTest::newRow("torn right after a field's ^O")
        << a + "D1 ^UO2000^O" << a + n << stamp + "6 12\r\nD1 ^UO2000^O\r\n"
        << Kind::Written;
    QTest::newRow("whole last record without line end")
        << a + "B^^O" << a + "B^^O\r\n" + n << QByteArray() << Kind::Written;
    QTest::newRow("whole last record with only its CR")
        << a + "B^^O\r" << a + "B^^O\r\n" + n << QByteArray() << Kind::Written;
    QTest::newRow("LF-only line ends: nothing moved")
        << QByteArray("A^^O\nB^^O\n") << "A^^O\nB^^O\n" + n << QByteArray() << Kind::Written;
    QTest::newRow("LF-only line ends with a torn tail")
        << QByteArray("A^^O\nB") << "A^^O\n" + n << stamp + "5 1\r\nB\r\n"
        << Kind::Written;
    QTest::newRow("a log of one torn line")
        << QByteArray("B-part") << n << stamp + "0 6\r\nB-part\r\n"
        << Kind::Written;
    const QByteArray longest(64 * 1024 - 1, 'x');
    QTest::newRow("line end exactly 64 KiB from the end")
        << a + longest << a + n << stamp + "6 65535\r\n" + longest + "\r\n"
        << Kind::Written;
    QTest::newRow("no line end in the last 64 KiB")
        << a + longest + 'x' << a + longest + 'x' << QByteArray() << Kind::Damaged;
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
    QCOMPARE(QFileInfo::exists(tornPath), !torn.isEmpty());
    QCOMPARE(TestFiles::read(tornPath), torn);
    QCOMPARE(desk.clock.waits, 0);
    if (kind == LogOutcome::Kind::Damaged) {
        QCOMPARE(builderCalls, 0);
        QCOMPARE(LogMessages::request(outcome).text,
                 u"Transaction could not be completed: the log file "_s + desk.logPath() +
                     u" is damaged (no line end in its last 64 KiB).\n\nThe record may not have "
                     u"been written whole. Please check the log file before the next "
                     u"transaction."_s);
    }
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
    QVERIFY(TestFiles::write(logPath, TestFiles::read(logPath) + "second"));
    desk.clock.set(desk.clock.now().addSecs(61));
    QVERIFY(desk.log.appendLogRecord([] { return u"C^^O"_s; }).written());

    QCOMPARE(TestFiles::read(logPath), QByteArray("A^^O\r\nB^^O\r\nC^^O\r\n"));
    QCOMPARE(TestFiles::read(desk.path(u"logs/TORN"_s)),
             QByteArray("# 2010-06-01 09:00:00 LOG 6 9\r\nfirst tor\r\n"
                        "# 2010-06-01 09:01:01 LOG 12 6\r\nsecond\r\n"));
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
    QCOMPARE(station.log().logPath(), QString());

    station.loadDrives();
    QCOMPARE(station.log().logPath(), shared.filePath(u"LOG"_s));
    MessageScript script;
    QVERIFY(append(station.log(), [] { return u"shared"_s; }));
    QCOMPARE(TestFiles::read(shared.filePath(u"LOG"_s)), QByteArray("shared\r\n"));
}

QTEST_GUILESS_MAIN(TestTransactionLog)
#include "tst_transactionlog.moc"
