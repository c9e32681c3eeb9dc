#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Small file helpers for tests: whole files as bytes.
namespace TestFiles {

QByteArray read(const QString& path);
bool write(const QString& path, const QByteArray& bytes);
// Sets a file's last-modification time.
bool touch(const QString& path, const QDateTime& modified);

} // namespace TestFiles
