#include "TornEntry.h"

#include "core/platform/Cp1252.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace TornEntry {

QByteArray write(const QDateTime& movedAside, const QString& logName, qint64 offset,
                 QByteArrayView tail)
{
    return "# " + movedAside.toString(u"yyyy-MM-dd HH:mm:ss"_s).toLatin1() + ' ' +
           QFile::encodeName(logName) + ' ' + QByteArray::number(offset) + ' ' +
           QByteArray::number(tail.size()) + "\r\n" + tail.toByteArray() + "\r\n";
}

std::optional<Header> readHeader(QByteArrayView line)
{
    if (!line.startsWith("# ")) {
        return std::nullopt;
    }
    // The date and time are two words; the name of a log holds no blank.
    const QStringList words = Cp1252::decode(line.toByteArray()).split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 5) {
        return std::nullopt;
    }
    Header header;
    bool offsetOk = false;
    bool lengthOk = false;
    header.offset = words.at(words.size() - 2).toLongLong(&offsetOk);
    header.length = words.last().toLongLong(&lengthOk);
    if (!offsetOk || !lengthOk) {
        return std::nullopt;
    }
    header.logName = words.at(words.size() - 3);
    header.movedAside = words.mid(1, words.size() - 4).join(u' ');
    return header;
}

qint64 lastEntryReach(const QString& logName, qint64 tailLength)
{
    // "# ", the date and time (19), three blanks, two numbers of at most 19 digits, CR LF.
    constexpr qint64 kHeaderBesidesName = 2 + 19 + 3 + 2 * 19 + 2;
    // ... and the tail with its CR LF, and the LF that ends the entry before.
    return kHeaderBesidesName + QFile::encodeName(logName).size() + tailLength + 2 + 1;
}

bool endsWithEntry(QByteArrayView end, bool wholeFile, const QString& logName, qint64 offset,
                   QByteArrayView tail)
{
    const QByteArray lines = "\r\n" + tail.toByteArray() + "\r\n";
    if (!end.endsWith(lines)) {
        return false;
    }
    const QByteArrayView before = end.chopped(lines.size());
    const qsizetype lastLf = before.lastIndexOf('\n');
    if (lastLf < 0 && !wholeFile) {
        return false;
    }
    const auto header = readHeader(before.sliced(lastLf + 1));
    return header && header->logName == logName && header->offset == offset &&
           header->length == tail.size();
}

} // namespace TornEntry
