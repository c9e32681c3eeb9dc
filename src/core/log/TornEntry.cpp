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

} // namespace TornEntry
