/*
 * Words the log's outcomes, the start-up log preparation's questions and printer failures as
 * message boxes, and runs log work off the window thread through DriveWait. prepareWaiting wraps
 * the message-box Questions in QuestionsFromWork, so each question the preparation asks from its
 * thread is carried to the window thread and shown there with the wait paused, and its answer is
 * handed back. Callers bracket tell with appendWaiting and finishWaiting: append, tell the
 * outcome, then let the input held during the wait act.
 */
#include "LogMessages.h"

#include "core/log/ClockGuard.h"
#include "core/platform/DateForms.h"
#include "core/platform/MessageTexts.h"
#include "core/receipt/ReceiptPrinting.h"
#include "gui/platform/DriveWait.h"

#include <QCoreApplication>

#include <QDir>

namespace LogMessages {

namespace {

// The preparation's questions, asked from its thread: each is asked on the window thread,
// which waits meanwhile in DriveWait::run(), and the preparation waits for the answer.
class QuestionsFromWork final : public LogPreparationQuestions {
public:
    QuestionsFromWork(LogPreparationQuestions& questions, DriveWait& wait)
        : m_questions(questions)
        , m_wait(wait)
    {
    }

    bool useDriveCInstead(const QString& logDrive) override
    {
        bool useC = false;
        onWindowThread([&] {
            useC = m_questions.useDriveCInstead(logDrive);
            if (useC) {
                m_wait.setDrive(QStringLiteral("C:\\"));
            }
        });
        return useC;
    }
    void stationLogHoldsRecords(const QString& stationLog, const QDateTime& lastWritten) override
    {
        onWindowThread([&] { m_questions.stationLogHoldsRecords(stationLog, lastWritten); });
    }
    void clockBehindLog(const QDateTime& now, const NewestRecord& newest) override
    {
        onWindowThread([&] { m_questions.clockBehindLog(now, newest); });
    }
    ExistingLog existingLog(const QDateTime& lastModified) override
    {
        // The starting value is always replaced, since onWindowThread returns only after the box
        // has been answered.
        ExistingLog answer = ExistingLog::Append;
        onWindowThread([&] { answer = m_questions.existingLog(lastModified); });
        return answer;
    }
    void notArchived(const QString& reason) override
    {
        onWindowThread([&] { m_questions.notArchived(reason); });
    }

private:
    void onWindowThread(const std::function<void()>& ask)
    {
        // The blocking queued connection holds this thread until the lambda has run on the
        // application's thread, which is why capturing the caller's locals by reference holds;
        // called from the window thread itself it would deadlock, so only the preparation's thread
        // may use it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                // Pausing around the question keeps the time a box is on the screen out of the two
                // seconds before the notice.
                m_wait.pause();
                ask();
                m_wait.resume();
            },
            Qt::BlockingQueuedConnection);
    }

    LogPreparationQuestions& m_questions;
    DriveWait& m_wait;
};

} // namespace

using MessageBox::Answer;
using MessageBox::Buttons;
using MessageBox::Icon;

MessageBox::Request request(const LogOutcome& outcome)
{
    QString text;
    switch (outcome.kind) {
    case LogOutcome::Kind::Written:
        break;
    // A log in use gets its own title; every other outcome shares the program's title.
    case LogOutcome::Kind::InUse:
        return {MessageTexts::logInUseTitle(), MessageTexts::logInUse(), Buttons::Ok, Answer::Ok,
                Icon::Exclamation};
    case LogOutcome::Kind::Unreachable:
        text = MessageTexts::logNotOpened().arg(outcome.path, outcome.reason);
        break;
    case LogOutcome::Kind::DriveGone:
        text = MessageTexts::logDriveGone().arg(outcome.path);
        break;
    case LogOutcome::Kind::NotWritten:
        text = MessageTexts::logNotWritten().arg(outcome.path, outcome.reason);
        break;
    case LogOutcome::Kind::RecordNotWritable:
        text = MessageTexts::logRecordNotWritable();
        break;
    case LogOutcome::Kind::UnfinishedLine:
        text = MessageTexts::logUnfinishedLine().arg(outcome.path, outcome.reason);
        break;
    case LogOutcome::Kind::Damaged:
        text = MessageTexts::logDamaged().arg(outcome.path, outcome.reason);
        break;
    }
    return {MessageBox::kTitle, text, Buttons::Ok, Answer::Ok, Icon::Exclamation};
}

bool tell(const LogOutcome& outcome)
{
    if (outcome.written()) {
        return true;
    }
    // Only an outcome that wrote nothing (or not whole) reaches here, so the box carries one of
    // the failure texts.
    MessageBox::show(request(outcome));
    return false;
}

LogOutcome appendWaiting(DriveWait& wait, TransactionLog& log, const RecordBuilder& record)
{
    LogOutcome outcome;
    // run returns once the append has finished, so outcome holds its result by then.
    wait.run([&] { outcome = log.appendLogRecord(record); });
    return outcome;
}

TransactionLog::Preparation prepareWaiting(TransactionLog& log, const QString& logDrive,
                                           LogPreparationQuestions& questions)
{
    // The wait starts on the log drive; the fromWork wrapper moves it to C: when the operator
    // accepts that.
    DriveWait wait(nullptr, logDrive);
    QuestionsFromWork fromWork(questions, wait);
    auto preparation = TransactionLog::Preparation::Continue;
    wait.run([&] { preparation = log.prepareLogFile(fromWork); });
    return preparation;
}

void finishWaiting(DriveWait& wait)
{
    wait.replayRequests();
}

void tellPrintFailure(ReceiptPrinting& receipts)
{
    // Taking the failure hands it over for this call, so each failure is told once; an empty
    // reason means nothing failed since the last call.
    const QString reason = receipts.takePrintFailure();
    if (!reason.isEmpty()) {
        MessageBox::inform(MessageTexts::receiptNotPrinted().arg(reason), Icon::Exclamation);
    }
}

bool Questions::useDriveCInstead(const QString& logDrive)
{
    return MessageBox::show({MessageBox::kTitle, MessageTexts::logDriveQuestion().arg(logDrive),
                             Buttons::YesNo, Answer::Yes, Icon::Exclamation}) == Answer::Yes;
}

void Questions::stationLogHoldsRecords(const QString& stationLog, const QDateTime& lastModified)
{
    MessageBox::inform(
        MessageTexts::logStationLogHoldsRecords().arg(QDir::toNativeSeparators(stationLog),
                                                      DateForms::generalDate(lastModified)),
        Icon::Exclamation);
}

void Questions::clockBehindLog(const QDateTime& now, const NewestRecord& newest)
{
    MessageBox::inform(MessageTexts::clockBehindLog().arg(DateForms::generalDate(now),
                                                          DateForms::generalDate(newest.stamp),
                                                          newest.station),
                       Icon::Exclamation);
}

LogPreparationQuestions::ExistingLog Questions::existingLog(const QDateTime& lastModified)
{
    // Yes, the default, appends to the existing log; No archives it; Cancel ends the program; any
    // other answer falls to Append.
    switch (MessageBox::show(
        {MessageBox::kTitle,
         MessageTexts::logExistingQuestion().arg(DateForms::generalDate(lastModified)),
         Buttons::YesNoCancel, Answer::Yes, Icon::Exclamation})) {
    case Answer::Cancel:
        return ExistingLog::EndProgram;
    case Answer::No:
        return ExistingLog::Archive;
    default:
        return ExistingLog::Append;
    }
}

void Questions::notArchived(const QString& reason)
{
    MessageBox::inform(MessageTexts::logNotArchived().arg(reason), Icon::Exclamation);
}

} // namespace LogMessages
