#include "ClockGuard.h"

#include "RecordParser.h"
#include "core/platform/Cp1252.h"

#include <QFile>

#include <algorithm>

namespace {

// The first read from the end: a few ordinary records.
constexpr qint64 kFirstRead = 4096;

// The last record-reading line in `bytes` (which begin at a line start or are all that is
// searched), or nothing.
std::optional<NewestRecord> lastRecord(const QByteArray& bytes)
{
    qsizetype end = bytes.lastIndexOf('\n');
    while (end >= 0) {
        const qsizetype start = bytes.lastIndexOf('\n', end - 1) + 1;
        QByteArrayView line(bytes.constData() + start, end - start);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        RecordParser::Record record;
        if (RecordParser::parse(line, record).problem == RecordParser::Problem::None) {
            return NewestRecord{record.stamp.dateTime(),
                                Cp1252::decode(record.stamp.station.toByteArray())};
        }
        end = start - 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<NewestRecord> readNewestRecord(const QString& logPath)
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return std::nullopt;
    }
    const qint64 size = log.size();
    // Read a growing window from the end until it holds a record line whose start is inside
    // the window, or the window covers the whole file or the search bound.
    for (qint64 window = kFirstRead;; window *= 2) {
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
            if (auto found = lastRecord(bytes.sliced(firstStart))) {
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
