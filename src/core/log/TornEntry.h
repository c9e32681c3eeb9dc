#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

// An entry of TORN, the side file in the log's folder that holds the unfinished last lines cut
// off a log: the header line "# <yyyy-MM-dd HH:mm:ss> <log file name> <offset> <length>", CR LF,
// the line's bytes as they were (no LF among them: they followed the log's last one), CR LF. The
// desk writes entries; the log tool reads them.
namespace TornEntry {

// The side file's name, beside the log.
inline constexpr char16_t kFileName[] = u"TORN";

// The whole entry for the bytes cut off the log at offset, moved aside at the given moment.
QByteArray write(const QDateTime& movedAside, const QString& logName, qint64 offset,
                 QByteArrayView tail);

struct Header {
    QString movedAside; // the date and time as written
    QString logName;
    qint64 offset = 0;
    qint64 length = 0;
};
// Reads a header line (without its line end); nothing when the line is not one.
std::optional<Header> readHeader(QByteArrayView line);

} // namespace TornEntry
