/*
 * Copies an input that stat reports as neither a regular file nor a folder, such as a pipe, into a
 * temporary file a megabyte at a time, so that it can be read more than once; the copy lives as
 * long as the returned object.
 */
#include "OneTimeInput.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

std::unique_ptr<QTemporaryFile> copyOfOneTimeInput(const QString& path, QString& error)
{
    struct stat info = {};
    // A path that stat cannot look at also gives nothing and no error, so that the reader's own
    // open later tells why.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode) ||
        S_ISDIR(info.st_mode)) {
        return nullptr; // read as it is; the reader tells what is wrong with it
    }
    QFile source(path);
    auto copy = std::make_unique<QTemporaryFile>(QDir::temp().filePath(u"brenlowick-log.XXXXXX"_s));
    if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
        return nullptr;
    }
    if (!copy->open()) {
        error = copy->errorString();
        return nullptr;
    }
    QByteArray piece;
    while (!(piece = source.read(1 << 20)).isEmpty()) {
        if (copy->write(piece) != piece.size()) {
            error = copy->errorString();
            return nullptr;
        }
    }
    if (source.error() != QFileDevice::NoError || !copy->flush()) {
        error = source.error() != QFileDevice::NoError ? source.errorString() : copy->errorString();
        return nullptr;
    }
    return copy;
}
