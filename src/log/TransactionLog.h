#pragma once

#include <QDate>
#include <QString>

#include <functional>

class Clock;
class DriveMap;
struct StationSettings;

// A record builder bound to its values: called once the log is open, so that the record's
// stamp carries the moment the line is written.
using RecordBuilder = std::function<QString()>;

// The log file "LOG" in the root of the log drive: checked and possibly archived at start-up,
// then appended to one line per transaction under an exclusive lock shared with every other
// station writing the same log. The program never reads the log's content.
class TransactionLog {
public:
    enum class Preparation { Continue, EndProgram };

    TransactionLog(StationSettings& settings, const DriveMap& drives, Clock& clock);

    // LogDrive followed by "LOG", as the settings name it ("C:\LOG").
    QString LogFile() const;
    // That file as a path of this machine; empty when its drive cannot be reached.
    QString logPath() const;

    // Run once per run, before the library chooser: the drive question (Yes falls back to
    // "C:\") and the existing-log question (Yes appends, No archives). EndProgram when the
    // operator chose to end the program; the caller then saves all settings and ends.
    Preparation PrepareLogFile();

    // Renames the log to its dated archive name under the log's lock. False, after telling the
    // operator, when that cannot be done; the log is then left as it was.
    bool ArchiveLogFile();

    // Appends one record line and CR LF. Up to six attempts to open the log, one second apart;
    // then the "in use" message. A line is written whole and made durable, or not at all.
    // False, after the operator has been told why, when nothing was written.
    bool AppendLogRecord(const RecordBuilder& builder);

    // The base archive name for a last-modification date: LogDrive + "LOG" + yyyyMMdd.
    QString archiveBaseName(const QDate& modified) const;

private:
    StationSettings& m_settings;
    const DriveMap& m_drives;
    Clock& m_clock;
};
