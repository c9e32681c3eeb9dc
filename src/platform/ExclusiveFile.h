#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>

// A file held open with exclusive sharing, as every station that shares one log holds it:
// on Linux an open-file-description lock (F_OFD_SETLK) over the whole file; on macOS flock();
// on Windows a handle opened with no sharing. The lock is never waited for in a blocking call
// (a dead network server must not hang the desk): it is tried again every 100 microseconds for at
// most the given patience, and still refused after that it is a failed open. After the lock
// is held the open file is checked to still be the one at the path (another station may have
// archived it meanwhile); if not, it is opened again. The lock is released when the object is
// destroyed.
class ExclusiveFile {
public:
    enum class Mode { CreateIfMissing, ExistingOnly };

    // Nothing, and the system's reason in *error, when the file cannot be opened or locked.
    static std::unique_ptr<ExclusiveFile> open(const QString& path, Mode mode, QString* error,
                                               std::chrono::milliseconds patience = {});
    ~ExclusiveFile();

    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    // Appends the bytes in one write and makes them durable (fdatasync / FlushFileBuffers).
    // On any failure, a short write included, the file is cut back to its size before the call,
    // so no partial line is left behind, and the system's reason is put in *error.
    bool append(const QByteArray& bytes, QString* error);

    // The file's last-modification time (local time).
    QDateTime lastModified() const;

    // Renames the held file; never replaces an existing file at the new path.
    bool renameTo(const QString& newPath, QString* error);

private:
    struct Handle;
    explicit ExclusiveFile(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> m_handle;
};

// Renames a file that nobody holds; never replaces an existing file at the new path.
bool renameWithoutReplacing(const QString& from, const QString& to, QString* error);
