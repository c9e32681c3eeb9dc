#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>

// A file held open with exclusive sharing, as every station that shares one log holds it:
// on Linux an open-file-description lock (F_OFD_SETLK) over the whole file; on macOS flock();
// on Windows a handle opened with no sharing. The lock is never waited for in a blocking call
// (a dead network server must not hang the desk): while another holder refuses it, it is tried
// again after a pause that starts at 100 microseconds and doubles up to 10 milliseconds, for at
// most the given patience and at most kMaxLockCalls calls; still refused after that it is a
// failed open. On a network share every call is a round trip to the file server, so waiting
// stations must not poll it hard. After the lock is held the open file is checked to still be
// the one at the path (another station may have archived it meanwhile); if not, it is opened
// again. The lock is released when the object is destroyed.
class ExclusiveFile {
public:
    enum class Mode { CreateIfMissing, ExistingOnly };

    // Why an open failed: the lock held by another holder, or the system's reason.
    struct OpenError {
        bool heldByAnother = false;
        QString reason;
    };

    // What an append did.
    enum class Appended {
        Written,
        // Nothing of the bytes is left in the file.
        NothingWritten,
        // The write failed and the file could not be cut back: part of the bytes may be left.
        PartLeft,
    };

    static constexpr int kMaxLockCalls = 30;

    // Nothing, and why in *error, when the file cannot be opened or locked.
    static std::unique_ptr<ExclusiveFile> open(const QString& path, Mode mode, OpenError* error,
                                               std::chrono::milliseconds patience = {});
    ~ExclusiveFile();

    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    // Appends the bytes in one write and makes them durable (fdatasync / FlushFileBuffers).
    // On any failure, a short write included, the file is cut back to its size before the call,
    // so no partial line is left behind, and the system's reason is put in *error; should that
    // cut-back fail too, the result says so.
    Appended append(const QByteArray& bytes, QString* error);

    // The file's size in bytes; -1, with the reason, when it cannot be had.
    qint64 size(QString* error) const;
    // Reads length bytes from offset; false, with the reason, when they cannot all be read.
    bool readAt(qint64 offset, qint64 length, QByteArray* bytes, QString* error) const;
    // Cuts the file back to size bytes and makes that durable.
    bool cutBack(qint64 size, QString* error);

    // The file's last-modification time (local time).
    QDateTime lastModified() const;

    // Renames the held file; never replaces an existing file at the new path.
    bool renameTo(const QString& newPath, QString* error);

    // For tests: the calls made so far to take a lock, in this process; and a switch that makes
    // every cut-back fail as a file system returning EIO would.
    static int lockCallsSoFar();
    static void failCutBacksForTests(bool fail);

private:
    struct Handle;
    explicit ExclusiveFile(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> m_handle;
};

// Renames a file that nobody holds; never replaces an existing file at the new path.
bool renameWithoutReplacing(const QString& from, const QString& to, QString* error);

// Makes the folder's entries durable (a file just created in it); false where that fails.
bool makeFolderDurable(const QString& folder);
