#pragma once

#include "core/log/TransactionLog.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>

// The log preparation's questions as a test answers them: each one asked is noted with what it
// was asked about and answered as the test set beforehand. How the windows word them is tested
// with the windows' messages (tests/gui/tst_logmessages.cpp).
class ScriptedQuestions final : public LogPreparationQuestions {
public:
    // The answers.
    bool useDriveC = true;
    ExistingLog existingLogAnswer = ExistingLog::Append;

    // What was asked: the log drive of each drive question, the station's clock at each
    // warning that the log is dated ahead of it, the last modification of each existing log,
    // the reason of each archiving that could not be done.
    QStringList drivesAsked;
    QList<QDateTime> clockWarnings;
    QList<QDateTime> existingLogsAsked;
    QStringList notArchivedReasons;
    // The station's own log on C: each time it was told to hold records.
    QStringList stationLogsTold;
    // Runs at each question, before it is noted and answered.
    std::function<void()> onAsked;

    int asked() const
    {
        return static_cast<int>(drivesAsked.size() + clockWarnings.size() +
                                existingLogsAsked.size() + notArchivedReasons.size() +
                                stationLogsTold.size());
    }

    bool useDriveCInstead(const QString& logDrive) override
    {
        noteAsked();
        drivesAsked.append(logDrive);
        return useDriveC;
    }
    void stationLogHoldsRecords(const QString& stationLog, const QDateTime&) override
    {
        noteAsked();
        stationLogsTold.append(stationLog);
    }
    void clockBehindLog(const QDateTime& now, const NewestRecord&) override
    {
        noteAsked();
        clockWarnings.append(now);
    }
    ExistingLog existingLog(const QDateTime& lastModified) override
    {
        noteAsked();
        existingLogsAsked.append(lastModified);
        return existingLogAnswer;
    }
    void notArchived(const QString& reason) override
    {
        noteAsked();
        notArchivedReasons.append(reason);
    }

private:
    void noteAsked()
    {
        if (onAsked) {
            onAsked();
        }
    }
};
