// How the windows word what the log reports: the box of each outcome of an append, and the log
// preparation's questions with the answers they give back.

#include "common/MessageScript.h"
#include "gui/messages/LogMessages.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;
using MessageBox::Answer;
using MessageBox::Buttons;
using MessageBox::Icon;
using ExistingLog = LogPreparationQuestions::ExistingLog;
using Kind = LogOutcome::Kind;

namespace {

// An afternoon time with seconds, so the locale rows show the 12-hour and 24-hour forms of one
// moment.
const QDateTime kMarch14 = QDateTime(QDate(2001, 3, 14), QTime(14, 5, 33));
// Ending of the boxes for outcomes after which nothing reached the log and the drive is what the
// operator must check.
const QString kCheckDrive = u"\n\nNothing was written. Please check the log drive, then retry the "
                            u"transaction."_s;

// Every box checked through this helper must carry the Exclamation icon.
void compareBox(const MessageBox::Request& box, const QString& title, const QString& text,
                Buttons buttons)
{
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.buttons, buttons);
    QCOMPARE(box.icon, Icon::Exclamation);
}

} // namespace

class TestLogMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Resets the default locale after each test, because existingLogQuestion and
    // stationLogHoldsRecords change it and later tests compare dates as text.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void outcomeIsTold_data();
    void outcomeIsTold();
    void writtenIsNotTold();
    void driveQuestion_data();
    void driveQuestion();
    void existingLogQuestion_data();
    void existingLogQuestion();
    void existingLogAnswer_data();
    void existingLogAnswer();
    void notArchived();
    void stationLogHoldsRecords();
};

void TestLogMessages::outcomeIsTold_data()
{
    // Rows give the outcome kind, the path and reason passed with it, and the box title and text
    // expected.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString path = u"/desk/LOG"_s;
    // This reason does not appear in the text, and the ending asks to wait and retry rather than
    // to check the drive.
    QTest::newRow("held by another station")
        << Kind::InUse << path << u"Resource temporarily unavailable"_s << u"Brenlowick)"_s
        << u"Transaction could not be completed: Logfile is in use by someone else.\n\n"
           u"Please wait a few seconds then retry the transaction."_s;
    // The path and then the reason, in parentheses, are placed into the text.
    QTest::newRow("cannot be opened")
        << Kind::Unreachable << path << u"Is a directory"_s << u"Brenlowick"_s
        << u"Transaction could not be completed: the log file /desk/LOG could not be opened "
           u"(Is a directory)."_s +
               kCheckDrive;
    // The reason is inserted exactly as given, so a drive-letter path and a reason naming the
    // drive appear unchanged.
    QTest::newRow("drive not reachable, named as the settings name it")
        << Kind::Unreachable << u"Q:\\LOG"_s << u"the drive Q: cannot be reached"_s
        << u"Brenlowick"_s
        << u"Transaction could not be completed: the log file Q:\\LOG could not be opened (the "
           u"drive Q: cannot be reached)."_s +
               kCheckDrive;
    // DriveGone carries no reason and names its path as the log drive rather than as the log file.
    QTest::newRow("drive pulled") << Kind::DriveGone << u"/mnt/shared"_s << QString()
                                  << u"Brenlowick"_s
                                  << u"Transaction could not be completed: the log drive "
                                     u"/mnt/shared is no longer reachable."_s +
                                         kCheckDrive;
    QTest::newRow("not written") << Kind::NotWritten << path << u"No space left on device"_s
                                 << u"Brenlowick"_s
                                 << u"Transaction could not be completed: the log file /desk/LOG "
                                    u"could not be written (No space left on device)."_s +
                                        kCheckDrive;
    // The text ends at "Nothing was written" without asking to check the drive.
    QTest::newRow("record not writable")
        << Kind::RecordNotWritable << path << QString() << u"Brenlowick"_s
        << u"Transaction could not be completed: the record holds characters that cannot be "
           u"written to the log file.\n\nNothing was written."_s;
    // Part of a line may be left: never "Nothing was written".
    QTest::newRow("damaged by a failed cut-back")
        << Kind::Damaged << path << u"a failed write could not be taken back: Input/output error"_s
        << u"Brenlowick"_s
        << u"Transaction could not be completed: the log file /desk/LOG is damaged (a failed "
           u"write could not be taken back: Input/output error).\n\nThe record may not have been "
           u"written whole. Please check the log file before the next transaction."_s;
    // Nothing was written after an unfinished last line: never "may not have been written".
    const QString unfinished = u"\n\nNothing was written. The unfinished line needs the system "
                               u"librarian: please call the librarian before the next "
                               u"transaction."_s;
    QTest::newRow("unfinished line, no line end")
        << Kind::UnfinishedLine << path << u"no line end in its last 64 KiB"_s << u"Brenlowick"_s
        << u"Transaction could not be completed: the log file /desk/LOG ends in an unfinished "
           u"line (no line end in its last 64 KiB)."_s +
               unfinished;
    // Both unfinished-line rows share the ending that sends the operator to the librarian; only
    // the reason in parentheses differs.
    QTest::newRow("unfinished line, TORN not writable")
        << Kind::UnfinishedLine << path << u"it could not be moved to TORN: Is a directory"_s
        << u"Brenlowick"_s
        << u"Transaction could not be completed: the log file /desk/LOG ends in an unfinished "
           u"line (it could not be moved to TORN: Is a directory)."_s +
               unfinished;
}

void TestLogMessages::outcomeIsTold()
{
    QFETCH(Kind, kind);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(QString, title);
    QFETCH(QString, text);

    MessageScript script;
    script.answerOk();
    // tell returns false for each failed kind shown and asks exactly one box with only OK.
    QVERIFY(!LogMessages::tell(LogOutcome{kind, path, reason}));
    QCOMPARE(script.asked.size(), 1);
    compareBox(script.asked.first(), title, text, Buttons::Ok);
}

void TestLogMessages::writtenIsNotTold()
{
    MessageScript script;
    // A default-built LogOutcome counts as written: tell returns true and asks nothing.
    QVERIFY(LogMessages::tell(LogOutcome{}));
    QVERIFY(script.asked.isEmpty());
}

void TestLogMessages::driveQuestion_data()
{
    QTest::addColumn<QString>("logDrive");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("useDriveC");

    // Yes gives true even when the drive named is already C:.
    QTest::newRow("C:, Yes") << u"C:\\"_s << Answer::Yes << true;
    QTest::newRow("N:, Yes") << u"N:\\"_s << Answer::Yes << true;
    // No gives false, which the box's text says ends the program.
    QTest::newRow("N:, No ends") << u"N:\\"_s << Answer::No << false;
}

void TestLogMessages::driveQuestion()
{
    QFETCH(QString, logDrive);
    QFETCH(Answer, answer);
    QFETCH(bool, useDriveC);

    MessageScript script;
    script.answer(answer);
    LogMessages::Questions questions;
    QCOMPARE(questions.useDriveCInstead(logDrive), useDriveC);
    QCOMPARE(script.asked.size(), 1);
    // This text separates its parts with two carriage returns where the other boxes use line
    // feeds, and puts blanks inside the parentheses; the comparison is exact.
    compareBox(script.asked.first(), u"Brenlowick"_s,
               u"Specified drive ( "_s + logDrive +
                   u" ) could not be accessed.\r\rUse C:\\ instead? (No will end the program.)"_s,
               Buttons::YesNo);
}

void TestLogMessages::existingLogQuestion_data()
{
    // Each row sets a default locale and checks how the log's modification time is worded in it.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QString>("when");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("month first, 12-hour time") << us << kMarch14 << u"3/14/2001 2:05:33 PM"_s;
    // A time of exactly 00:00:00 drops the time part; the next row, one second later, shows it
    // again as 12:00:01 AM.
    QTest::newRow("exactly midnight leaves the time out")
        << us << QDateTime(QDate(2001, 3, 14), QTime(0, 0)) << u"3/14/2001"_s;
    QTest::newRow("one second after midnight")
        << us << QDateTime(QDate(2001, 3, 14), QTime(0, 0, 1)) << u"3/14/2001 12:00:01 AM"_s;
    QTest::newRow("day first, 24-hour time") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                             << kMarch14 << u"14/03/2001 14:05:33"_s;
    // German's short date format has a two-digit year; the expected text shows the year written
    // out in four digits.
    QTest::newRow("two-digit year widened")
        << QLocale(QLocale::German, QLocale::Germany) << kMarch14 << u"14.03.2001 14:05:33"_s;
}

void TestLogMessages::existingLogQuestion()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, modified);
    QFETCH(QString, when);

    QLocale::setDefault(locale);
    MessageScript script;
    // The answer is Yes so that only the wording is checked here; how each answer maps to a result
    // is tested separately.
    script.answerYes();
    LogMessages::Questions questions;
    QCOMPARE(questions.existingLog(modified), ExistingLog::Append);
    QCOMPARE(script.asked.size(), 1);
    compareBox(script.asked.first(), u"Brenlowick"_s,
               u"There is an existing log file from "_s + when + u".  Append to existing file?"_s,
               Buttons::YesNoCancel);
}

void TestLogMessages::existingLogAnswer_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<ExistingLog>("result");

    // Yes keeps appending, No archives the old log and Cancel ends the program; each answer comes
    // from a single box.
    QTest::newRow("Yes appends to the log") << Answer::Yes << ExistingLog::Append;
    QTest::newRow("No archives it") << Answer::No << ExistingLog::Archive;
    QTest::newRow("Cancel ends the program") << Answer::Cancel << ExistingLog::EndProgram;
}

void TestLogMessages::existingLogAnswer()
{
    QFETCH(Answer, answer);
    QFETCH(ExistingLog, result);

    MessageScript script;
    script.answer(answer);
    LogMessages::Questions questions;
    QCOMPARE(questions.existingLog(kMarch14), result);
    QCOMPARE(script.asked.size(), 1);
}

void TestLogMessages::notArchived()
{
    MessageScript script;
    script.answerOk();
    // notArchived gives nothing back to check, so only its box is compared, with the reason placed
    // after the colon.
    LogMessages::Questions().notArchived(u"File exists"_s);
    QCOMPARE(script.asked.size(), 1);
    compareBox(script.asked.first(), u"Brenlowick"_s,
               u"The log file could not be archived: File exists.\n\nNew records will be added "
               u"to the existing log file."_s,
               Buttons::Ok);
}

void TestLogMessages::stationLogHoldsRecords()
{
    // A US locale fixes how the last-written time is worded in the expected text.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MessageScript script;
    script.answerOk();
    // Both the log's path and its last-written time are placed in the text.
    LogMessages::Questions().stationLogHoldsRecords(u"/home/desk/brenlowick/LOG"_s, kMarch14);
    QCOMPARE(script.asked.size(), 1);
    compareBox(script.asked.first(), u"Brenlowick"_s,
               u"This station's own log /home/desk/brenlowick/LOG on drive C: holds records, the "
               u"last written 3/14/2001 2:05:33 PM. This run writes to the log drive as set.\n\n"
               u"Tell the system librarian, so that the records on drive C: are collected at the "
               u"end of the outage."_s,
               Buttons::Ok);
}

QTEST_GUILESS_MAIN(TestLogMessages)
#include "tst_logmessages.moc"
