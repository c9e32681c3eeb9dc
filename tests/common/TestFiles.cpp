/*
 * Whole-file helpers over QFile that report any failure as an empty array or as false, never as an
 * error value.
 */
#include "TestFiles.h"

#include <QDateTime>
#include <QFile>

namespace TestFiles {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure, not only a failed open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool touch(const QString& path, const QDateTime& modified)
{
    QFile file(path);
    // Fails when the file cannot be opened or its modification time cannot be set.
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(modified, QFileDevice::FileModificationTime);
}

} // namespace TestFiles
