#include "LogMessages.h"

#include "core/log/ClockGuard.h"
#include "core/platform/DateForms.h"
#include "core/platform/MessageTexts.h"
#include "core/receipt/ReceiptPrinting.h"

#include <QDir>

namespace LogMessages {

using MessageBox::Answer;
using MessageBox::Buttons;
using MessageBox::Icon;

MessageBox::Request request(const LogOutcome& outcome)
{
    QString text;
    switch (outcome.kind) {
    case LogOutcome::Kind::Written:
        break;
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
    MessageBox::show(request(outcome));
    return false;
}

void tellPrintFailure(ReceiptPrinting& receipts)
{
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
