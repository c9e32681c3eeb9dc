#pragma once

#include "core/log/TransactionLog.h"
#include "core/platform/MessageBox.h"

class DriveWait;
class ReceiptPrinting;

// How the windows word what the log and the receipts report: the one place that turns an
// append's outcome, the log preparation's questions and a printer failure into message boxes.
namespace LogMessages {

// The box that tells the operator about an outcome that wrote nothing (or not whole).
MessageBox::Request request(const LogOutcome& outcome);

// Tells the operator why the record was not written; nothing when it was. True when written.
bool tell(const LogOutcome& outcome);

// Appends the record off the window thread while the window waits without freezing: one
// append at a time, its outcome exactly the one appendLogRecord gives.
LogOutcome appendWaiting(DriveWait& wait, TransactionLog& log, const RecordBuilder& record);
// Once the outcome is told: what the operator typed and pressed during the wait acts, in its
// order (a scan typed meanwhile is taken then, as it was when the desk froze).
void finishWaiting(DriveWait& wait);

// The log preparation at start-up, run off the window thread (its drive check, its look at an
// existing log, the archiving and the clock check all touch the log drive), with the notice
// after two seconds of file work; its questions are asked on the window thread, and the notice
// does not count while one is on the screen.
TransactionLog::Preparation prepareWaiting(TransactionLog& log, const QString& logDrive,
                                           LogPreparationQuestions& questions);

// Tells, once per run, that a receipt could not be printed, if one could not since the last
// call.
void tellPrintFailure(ReceiptPrinting& receipts);

// The log preparation's questions, asked in message boxes.
class Questions final : public LogPreparationQuestions {
public:
    bool useDriveCInstead(const QString& logDrive) override;
    void stationLogHoldsRecords(const QString& stationLog, const QDateTime& lastModified) override;
    void clockBehindLog(const QDateTime& now, const NewestRecord& newest) override;
    ExistingLog existingLog(const QDateTime& lastModified) override;
    void notArchived(const QString& reason) override;
};

} // namespace LogMessages
