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

// How many bytes from the end of the side file hold its last entry, should that be the entry
// of a tail of this length cut off the named log, together with the line end before it.
qint64 lastEntryReach(const QString& logName, qint64 tailLength);
// Whether the side file's end (its last lastEntryReach bytes; all of it, wholeFile, when it is
// shorter) is already the entry of these bytes cut off the named log at offset, whenever they
// were moved aside. A cut-back that fails leaves the tail in the log, and the next try must not
// add it again.
bool endsWithEntry(QByteArrayView end, bool wholeFile, const QString& logName, qint64 offset,
                   QByteArrayView tail);

} // namespace TornEntry
