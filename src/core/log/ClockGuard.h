#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The newest record of the log and the station's clock. A station whose clock was set back
// (a flat battery, a wrong time zone) would write records dated before the ones already in the
// log; at start-up the program compares its clock with the log's newest stamp so that the
// operator can put the date right before the first transaction.

struct NewestRecord {
    // The stamp's date and time, as the station that wrote it had them.
    QDateTime stamp;
    // The stamp's three station characters.
    QString station;
};

// The newest whole record of the log: the last line ended by a line feed that reads as a
// record (a torn tail after the last line feed is skipped, and so is a line that is not a
// record). Reads backwards from the end in small steps and never more than the last
// kNewestRecordSearch bytes, so that a log of any size costs the same. Nothing when the log is
// missing, cannot be read or holds no record there.
std::optional<NewestRecord> readNewestRecord(const QString& logPath);
inline constexpr qint64 kNewestRecordSearch = 1024 * 1024;

// How far the log's newest stamp may be ahead of the station's clock before the operator is
// told: a daylight-saving change alone moves local stamps back by an hour.
inline constexpr qint64 kClockToleranceSeconds = 90 * 60;

// The newest record when its stamp is later than `now` by more than the tolerance. Both are
// compared as wall-clock readings, the way the stamps are written.
std::optional<NewestRecord> newestRecordAheadOfClock(const QString& logPath, const QDateTime& now);
