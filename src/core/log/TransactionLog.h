#pragma once

#include "TornEntry.h"
#include "core/platform/DriveWatch.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Clock;
class DriveMap;
class ExclusiveFile;
class ExclusiveFileCalls;
class StationSettings;
struct NewestRecord;

// A record builder bound to its values: called once the log is open, so that the record's
// stamp carries the moment the line is written.
using RecordBuilder = std::function<QString()>;

// What an append did. The log never tells the operator anything itself: the windows word each
// outcome.
struct LogOutcome {
    enum class Kind {
        Written,
        // The last attempt met the log's lock held by another station.
        InUse,
        // The log could not be opened, for the reason given.
        Unreachable,
        // The log's folder was a mounted drive at start-up and no longer is.
        DriveGone,
        // The log was open but the line could not be written; nothing of it is in the log.
        NotWritten,
        // The record holds characters the log's code page cannot write.
        RecordNotWritable,
        // The log ends in an unfinished line that could not be set aside and cut off, for the
        // reason given; nothing was written after it.
        UnfinishedLine,
        // A failed write could not be taken back: part of the line may be left in the log.
        Damaged,
    };

    Kind kind = Kind::Written;
    // The log file as this machine names it (as the settings name it when its drive cannot be
    // reached), and for DriveGone the folder that was the drive.
    QString path;
    // The system's reason, or what was found wrong.
    QString reason;

    bool written() const { return kind == Kind::Written; }
};

// The two questions of the log preparation and the two things it may have to tell; the windows
// ask and tell them.
class LogPreparationQuestions {
public:
    enum class ExistingLog { Append, Archive, EndProgram };

    virtual ~LogPreparationQuestions() = default;
    // The log drive cannot be accessed: true to use C:\ instead, for this run only; false to
    // end the program.
    virtual bool useDriveCInstead(const QString& logDrive) = 0;
    // The log is on another drive than C:, and the station's own log on C: (the given file,
    // last modified at the given time) holds records: written while the log drive could not be
    // reached, they wait to be collected at the end of the outage.
    virtual void stationLogHoldsRecords(const QString& stationLog,
                                        const QDateTime& lastModified) = 0;
    // The log's newest record is dated well after the station's clock (now).
    virtual void clockBehindLog(const QDateTime& now, const NewestRecord& newest) = 0;
    // A log exists, last modified at the given time: append to it, archive it, or end.
    virtual ExistingLog existingLog(const QDateTime& lastModified) = 0;
    // Archiving was asked for and could not be done; the log is left as it was.
    virtual void notArchived(const QString& reason) = 0;
};

// The log file "LOG" in the root of the log drive: checked and possibly archived at start-up,
// then appended to one line per transaction under an exclusive lock shared with every other
// station writing the same log. Before each line, the end of the log is looked at, so that a
// line left unfinished by a station that died while writing is never glued to.
class TransactionLog {
public:
    enum class Preparation { Continue, EndProgram };

    // The side file beside the log that takes unfinished last lines cut off the log.
    static inline const QString kTornName = QString::fromUtf16(TornEntry::kFileName);
    // How far back from its end the log is searched for its last line end.
    static constexpr qint64 kTailBound = 64 * 1024;

    TransactionLog(StationSettings& settings, const DriveMap& drives, Clock& clock);

    // The drive of the log in this run: the setting LogDrive, or "C:\" once the drive question
    // was answered Yes. The setting itself is never changed here, so the next start asks again.
    QString logDrive() const;
    // Whether this run writes to C: because the log drive could not be accessed at start-up.
    bool fellBackToDriveC() const { return m_fellBackToDriveC; }
    // The log drive followed by "LOG", as the settings name it ("C:\LOG").
    QString logFile() const;
    // That file as a path of this machine; empty when its drive cannot be reached.
    QString logPath() const;

    // Where the system lists the file systems it mounts and those mounted; tests give tables
    // of their own. Takes effect at the next preparation.
    void setMountTables(const DriveWatch::Tables& tables)
    {
        m_driveWatch = std::make_unique<DriveWatch>(tables);
    }
    // How the log and its side file take their locks and are cut back: the system's calls
    // unless a test gives its own.
    void setFileCalls(ExclusiveFileCalls& calls) { m_fileCalls = &calls; }

    // Run once per run, before the library chooser: the drive question (Yes falls back to
    // "C:\" for this run), the note that the station's own log on C: holds records when the
    // log is elsewhere, the clock warning when the log's newest record is dated well after the
    // station's clock (told before the log can be archived away), and the existing-log question
    // (Append, Archive). A log folder on a drive that the system's file-system table lists but
    // that is not mounted counts as a drive that cannot be accessed. Remembers the drive the
    // log's folders are on, so that an append refuses the bare folder left when it goes away.
    // EndProgram when the operator chose to end the program; the caller then saves all settings
    // and ends.
    Preparation prepareLogFile(LogPreparationQuestions& questions);

    // Renames the log to its dated archive name under the log's lock. False, with the reason
    // in *whyNot, when that cannot be done; the log is then left as it was.
    bool archiveLogFile(QString* whyNot);

    // Appends one record line and CR LF. Up to six attempts to open the log, one second apart.
    // A line is written whole and made durable, or not at all. An unfinished last line found in
    // the log is first moved to the side file TORN and cut off; a whole last record that only
    // lacks its line end gets it.
    [[nodiscard]] LogOutcome appendLogRecord(const RecordBuilder& builder);

    // The base archive name for a last-modification date: LogDrive + "LOG" + yyyyMMdd.
    QString archiveBaseName(const QDate& modified) const;

private:
    // The log's folder and the folder of its drive letter, when they can be named.
    QStringList logFolders() const;
    // Looks at the end of the held log; a failure outcome when the line must not be written.
    // *lineEnd gets the bytes that finish a whole last record lacking its line end.
    LogOutcome repairTail(ExclusiveFile& log, const QString& path, QByteArray* lineEnd);

    StationSettings& m_settings;
    const DriveMap& m_drives;
    Clock& m_clock;
    std::unique_ptr<DriveWatch> m_driveWatch;
    ExclusiveFileCalls* m_fileCalls;
    bool m_fellBackToDriveC = false;
};
