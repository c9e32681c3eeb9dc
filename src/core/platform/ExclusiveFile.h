#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>

class ExclusiveFileCalls;

// A file held open with exclusive sharing, as every station that shares one log holds it:
// on Linux an open-file-description lock (F_OFD_SETLK) over the whole file; on macOS flock();
// on Windows a handle opened with no sharing. The lock is never waited for in a blocking call
// (a dead network server must not hang the desk): while another holder refuses it, it is tried
// again after a pause that starts at 100 microseconds and doubles up to 10 milliseconds (cut
// short on Linux when a holder on this machine lets go, see ReleaseWait), for at most the given
// patience and at most kMaxLockCalls calls; still refused after that it is a failed open. On a
// network share every call is a round trip to the file server, so waiting stations must not poll
// it hard. After the lock is held the open file is checked to still be the one at the path
// (another station may have archived it meanwhile); if not, it is opened again. The lock is
// released when the object is destroyed.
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

    // The open file as this system holds it; only ExclusiveFileCalls looks inside.
    struct Handle;

    // Nothing, and why in *error, when the file cannot be opened or locked. The file takes its
    // lock and is cut back through the given calls, the system's own unless a test gives others.
    static std::unique_ptr<ExclusiveFile> open(const QString& path, Mode mode, OpenError* error,
                                               std::chrono::milliseconds patience = {});
    static std::unique_ptr<ExclusiveFile> open(const QString& path, Mode mode, OpenError* error,
                                               std::chrono::milliseconds patience,
                                               ExclusiveFileCalls& calls);
    ~ExclusiveFile();

    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    // Appends the bytes in one write and makes them durable (fdatasync / FlushFileBuffers).
    // On any failure, a short write included, the file is cut back to its size before the call,
    // so no partial line is left behind, and the system's reason is put in *error; should that
    // cut-back fail too, the result says so.
    [[nodiscard]] Appended append(const QByteArray& bytes, QString* error);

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

private:
    ExclusiveFile(std::unique_ptr<Handle> handle, ExclusiveFileCalls& calls);
    std::unique_ptr<Handle> m_handle;
    ExclusiveFileCalls& m_calls;
};

// The two system calls of an exclusive file that decide whether another holder keeps it out
// and whether a failed write is taken back: one try at the lock, and the cut-back. The program
// uses the system's own (system()); a test derives its own to count the tries or to fail a
// cut-back as a failing disk would, and forwards to these for the rest.
class ExclusiveFileCalls {
public:
    virtual ~ExclusiveFileCalls() = default;

    static ExclusiveFileCalls& system();

    // One try at the lock of the open file (on Windows, the opening of the file without
    // sharing), never waiting. False when it was not taken, with the system's error (errno,
    // GetLastError) telling why.
    virtual bool tryLock(ExclusiveFile::Handle& file);
    // Cuts the file back to size bytes and makes that durable; false, with the reason.
    virtual bool cutBack(ExclusiveFile::Handle& file, qint64 size, QString* error);
};

// Renames a file that nobody holds; never replaces an existing file at the new path.
bool renameWithoutReplacing(const QString& from, const QString& to, QString* error);

// Makes the folder's entries durable (a file just created in it); false where that fails.
bool makeFolderDurable(const QString& folder);
