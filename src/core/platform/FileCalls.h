#pragma once

#include <QString>

class QTemporaryFile;

// The system calls through which a file is written whole or not at all (DurableFile): the
// temporary file's creation, its writes, the sync, the rename, and the calls of a rewrite in
// place. The program uses the system's own (system()); a test derives its own to fail one step
// as a full or failing disk would, and forwards to these for the rest.
//
// A file is named by its descriptor, the C runtime's on Windows. Every call that fails puts the
// system's reason in *error.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    static FileCalls& system();

    // Creates and opens the temporary file (its name is set already).
    virtual bool createTemporary(QTemporaryFile& file, QString* error);
    // Writes from the file's current position what the system takes of the bytes: the count
    // written (above 0), or -1.
    virtual qint64 write(int fd, const char* bytes, qint64 size, QString* error);
    // Makes the file's bytes durable: on the disk, not only in the system's cache.
    virtual bool sync(int fd, QString* error);
    // Gives the file at from the name to: replacing a file there, or (replace false) never.
    virtual bool rename(const QString& from, const QString& to, bool replace, QString* error);

    enum class Access { Read, ReadWrite };
    // Why an open failed: nothing at the path (or a link to nothing), something there that is no
    // regular file (a pipe, a device, a socket), or another of the system's reasons.
    enum class OpenFailure { Missing, NotRegular, System };
    // Opens an existing regular file without waiting: a pipe in the file's place must not hold
    // the program up. The descriptor, or -1 (with the kind of failure in *failure when given).
    virtual int openExisting(const QString& path, Access access, QString* error,
                             OpenFailure* failure = nullptr);
    // Reads up to size bytes at offset: the count read (0 at the end of the file), or -1.
    virtual qint64 readAt(int fd, qint64 offset, char* bytes, qint64 size, QString* error);
    // Writes up to size bytes at offset: the count written (above 0), or -1.
    virtual qint64 writeAt(int fd, qint64 offset, const char* bytes, qint64 size, QString* error);
    // Cuts the file to size bytes, or makes it longer.
    virtual bool resize(int fd, qint64 size, QString* error);
    virtual void close(int fd);
};
