#pragma once

#include "core/log/TransactionLog.h"
#include "core/platform/MessageBox.h"

class ReceiptPrinting;

// How the windows word what the log and the receipts report: the one place that turns an
// append's outcome, the log preparation's questions and a printer failure into message boxes.
namespace LogMessages {

// The box that tells the operator about an outcome that wrote nothing (or not whole).
MessageBox::Request request(const LogOutcome& outcome);

// Tells the operator why the record was not written; nothing when it was. True when written.
bool tell(const LogOutcome& outcome);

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
