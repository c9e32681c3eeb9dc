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

// The record with the latest stamp among the whole records of the log's tail: the last
// kNewestRecordTail bytes (a torn tail after the last line feed is skipped, and so is a line
// that is not a record). The latest, not the last: a station whose clock is behind keeps
// appending records dated before the one that shows it, and the warning must not go quiet with
// its first record. Should the tail hold no record at all, the read grows backwards up to the
// last kNewestRecordSearch bytes, so that a log of any size costs the same. Nothing when the
// log is missing, cannot be read or holds no record there.
std::optional<NewestRecord> readNewestRecord(const QString& logPath);
// Some seven hundred records of the usual length: hours of a busy desk.
inline constexpr qint64 kNewestRecordTail = 64 * 1024;
inline constexpr qint64 kNewestRecordSearch = 1024 * 1024;

// How far the log's newest stamp may be ahead of the station's clock before the operator is
// told: a daylight-saving change alone moves local stamps back by an hour.
inline constexpr qint64 kClockToleranceSeconds = 90 * 60;

// The newest record when its stamp is later than `now` by more than the tolerance. Both are
// compared as wall-clock readings, the way the stamps are written.
std::optional<NewestRecord> newestRecordAheadOfClock(const QString& logPath, const QDateTime& now);
