#include "ClockGuard.h"

#include "RecordParser.h"
#include "core/platform/Cp1252.h"

#include <QFile>

#include <algorithm>

namespace {

// The record with the latest stamp among the lines ended by a line feed in `bytes` (which
// begin at a line start or are all that is searched), or nothing; of equal stamps the last.
std::optional<NewestRecord> latestRecord(QByteArrayView bytes)
{
    std::optional<NewestRecord> latest;
    qint64 latestKey = 0;
    qsizetype start = 0;
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', start)) {
        QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        RecordParser::Record record;
        if (RecordParser::parse(line, record).problem != RecordParser::Problem::None) {
            continue;
        }
        // Compared as the stamps read, free of any zone's gaps and repeats.
        if (!latest || record.stamp.key() >= latestKey) {
            latestKey = record.stamp.key();
            latest = NewestRecord{record.stamp.dateTime(),
                                  Cp1252::decode(record.stamp.station.toByteArray())};
        }
    }
    return latest;
}

} // namespace

std::optional<NewestRecord> readNewestRecord(const QString& logPath)
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return std::nullopt;
    }
    const qint64 size = log.size();
    // Read the tail; should it hold no record line whose start is inside it, a growing window
    // from the end, until the window covers the whole file or the search bound.
    for (qint64 window = kNewestRecordTail;; window *= 2) {
        const qint64 length = std::min({window, size, kNewestRecordSearch});
        if (!log.seek(size - length)) {
            return std::nullopt;
        }
        const QByteArray bytes = log.read(length);
        if (bytes.size() != length) {
            return std::nullopt;
        }
        const bool wholeFile = length == size;
        // Unless the window starts the file, its first line may be cut: search after it.
        const qsizetype firstStart = wholeFile ? 0 : bytes.indexOf('\n') + 1;
        if (firstStart > 0 || wholeFile) {
            if (auto found = latestRecord(QByteArrayView(bytes).sliced(firstStart))) {
                return found;
            }
        }
        if (wholeFile || length == kNewestRecordSearch) {
            return std::nullopt;
        }
    }
}

std::optional<NewestRecord> newestRecordAheadOfClock(const QString& logPath, const QDateTime& now)
{
    auto newest = readNewestRecord(logPath);
    if (!newest) {
        return std::nullopt;
    }
    // Wall-clock readings, free of any zone: a stamp is what the station's clock showed.
    const QDateTime stampWall(newest->stamp.date(), newest->stamp.time(), Qt::UTC);
    const QDateTime nowWall(now.date(), now.time(), Qt::UTC);
    if (nowWall.secsTo(stampWall) > kClockToleranceSeconds) {
        return newest;
    }
    return std::nullopt;
}
