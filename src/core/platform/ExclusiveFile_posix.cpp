// The exclusive file on Linux, macOS and other POSIX systems: an open-file-description lock
// (F_OFD_SETLK) over the whole file where the system has one, flock() elsewhere.

#include "ExclusiveFile.h"

#include "FolderGroup.h"
#include "LockBackOff.h"
#include "MessageTexts.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

struct ExclusiveFile::Handle {
    int fd = -1;
    QString path;
    ~Handle()
    {
        if (fd >= 0) {
            ::close(fd); // also releases the lock
        }
    }
};

namespace {

QString reasonFor(int errorNumber)
{
    return qt_error_string(errorNumber);
}

// Takes the lock, trying again with growing pauses (LockBackOff) while another holder refuses
// it; never blocks in the system. False with errno set when it was not taken; *held tells
// whether another holder was the reason.
bool lockWithin(ExclusiveFile::Handle& file, ExclusiveFileCalls& calls,
                std::chrono::milliseconds patience, bool* held)
{
    leaveTimeForWaiters();
    LockBackOff backOff(patience);
    for (;;) {
        backOff.counting();
        if (calls.tryLock(file)) {
            return true;
        }
        const int failure = errno;
        *held = failure == EAGAIN || failure == EACCES || failure == EWOULDBLOCK;
        if (*held) {
            backOff.watchReleases(file.fd);
        }
        if (!*held || !backOff.pause()) {
            errno = failure;
            return false;
        }
    }
}

// Opens the file with the given flags; with create, a missing file is created (O_EXCL), and
// *created says so: a file this station makes in a folder shared with other stations' accounts
// is given to the folder's group (FolderGroup). -1 with errno set when it cannot be opened.
int openOrCreate(const QByteArray& name, int flags, bool create, bool* created)
{
    *created = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(name.constData(), flags);
        if (fd >= 0 || errno != ENOENT || !create) {
            return fd;
        }
        const int made = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0666);
        if (made >= 0) {
            *created = true;
            return made;
        }
        if (errno != EEXIST) {
            return -1;
        }
        // Another station created it between the two opens: open that one.
    }
    errno = EEXIST;
    return -1;
}

bool makeDurable(int fd)
{
#if defined(Q_OS_MACOS)
    return ::fcntl(fd, F_FULLFSYNC) == 0 || ::fsync(fd) == 0;
#else
    return ::fdatasync(fd) == 0;
#endif
}

} // namespace

bool ExclusiveFileCalls::tryLock(ExclusiveFile::Handle& file)
{
#if defined(F_OFD_SETLK)
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // the whole file, however long it grows
    return ::fcntl(file.fd, F_OFD_SETLK, &lock) == 0;
#else
    return ::flock(file.fd, LOCK_EX | LOCK_NB) == 0;
#endif
}

bool ExclusiveFileCalls::cutBack(ExclusiveFile::Handle& file, qint64 size, QString* error)
{
    if (::ftruncate(file.fd, size) != 0 || !makeDurable(file.fd)) {
        *error = reasonFor(errno);
        return false;
    }
    return true;
}

std::unique_ptr<ExclusiveFile> ExclusiveFile::open(const QString& path, Mode mode, OpenError* error,
                                                   std::chrono::milliseconds patience,
                                                   ExclusiveFileCalls& calls)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps a named pipe put in the log's place from hanging the open; it changes
    // nothing for a regular file. Read access is for the look at the file's last line.
    const int flags = O_RDWR | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    const auto fail = [error](int errorNumber) {
        error->heldByAnother = false;
        error->reason = reasonFor(errorNumber);
        return nullptr;
    };
    // A file archived by another station between our open and our lock is opened again; a
    // few rounds are plenty, since archiving happens once per start-up.
    for (int round = 0; round < 4; ++round) {
        auto handle = std::make_unique<Handle>();
        handle->path = path;
        bool created = false;
        handle->fd = openOrCreate(name, flags, mode == Mode::CreateIfMissing, &created);
        if (handle->fd < 0) {
            return fail(errno);
        }
        if (created) {
            FolderGroup::shareNewFile(handle->fd, QFileInfo(path).absolutePath());
        }
        ::fcntl(handle->fd, F_SETFL, ::fcntl(handle->fd, F_GETFL) & ~O_NONBLOCK);
        bool held = false;
        if (!lockWithin(*handle, calls, patience, &held)) {
            error->heldByAnother = held;
            error->reason = reasonFor(errno);
            return nullptr;
        }
        struct stat opened = {};
        struct stat atPath = {};
        if (::fstat(handle->fd, &opened) != 0) {
            return fail(errno);
        }
        if (!S_ISREG(opened.st_mode)) {
            error->heldByAnother = false;
            error->reason = MessageTexts::fileNotRegular();
            return nullptr;
        }
        if (::stat(name.constData(), &atPath) == 0 && atPath.st_dev == opened.st_dev &&
            atPath.st_ino == opened.st_ino) {
            return std::unique_ptr<ExclusiveFile>(new ExclusiveFile(std::move(handle), calls));
        }
    }
    error->heldByAnother = false;
    error->reason = MessageTexts::fileReplacedWhileOpening();
    return nullptr;
}

ExclusiveFile::Appended ExclusiveFile::append(const QByteArray& bytes, QString* error)
{
    struct stat before = {};
    if (::fstat(m_handle->fd, &before) != 0) {
        *error = reasonFor(errno);
        return Appended::NothingWritten;
    }
    // One write() carries the whole line. Should the system take only part of it (a full
    // disk), the rest is offered again, which either completes the line or tells the reason;
    // the lock keeps every other station out meanwhile, so a line completed this way is whole.
    qsizetype done = 0;
    int failure = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(m_handle->fd, bytes.constData() + done,
                                        static_cast<size_t>(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            failure = errno;
            break;
        }
        if (written == 0) {
            failure = EIO;
            break;
        }
        done += written;
    }
    if (failure == 0 && !makeDurable(m_handle->fd)) {
        failure = errno;
    }
    if (failure == 0) {
        return Appended::Written;
    }
    *error = reasonFor(failure);
    // Leave the file exactly as it was before the call.
    QString cutError;
    if (!cutBack(before.st_size, &cutError)) {
        *error = cutError;
        return Appended::PartLeft;
    }
    return Appended::NothingWritten;
}

qint64 ExclusiveFile::size(QString* error) const
{
    struct stat info = {};
    if (::fstat(m_handle->fd, &info) != 0) {
        *error = reasonFor(errno);
        return -1;
    }
    return info.st_size;
}

bool ExclusiveFile::readAt(qint64 offset, qint64 length, QByteArray* bytes, QString* error) const
{
    bytes->resize(length);
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(m_handle->fd, bytes->data() + done,
                                    static_cast<size_t>(length - done), offset + done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            *error = reasonFor(errno);
            return false;
        }
        if (got == 0) {
            *error = MessageTexts::fileEndedEarly();
            return false;
        }
        done += got;
    }
    return true;
}

QDateTime ExclusiveFile::lastModified() const
{
    struct stat info = {};
    if (::fstat(m_handle->fd, &info) != 0) {
        return QDateTime();
    }
#if defined(Q_OS_MACOS)
    const auto& modified = info.st_mtimespec;
#else
    const auto& modified = info.st_mtim;
#endif
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(modified.tv_sec) * 1000 +
                                          modified.tv_nsec / 1000000)
        .toLocalTime();
}

bool ExclusiveFile::renameTo(const QString& newPath, QString* error)
{
    if (!renameWithoutReplacing(m_handle->path, newPath, error)) {
        return false;
    }
    m_handle->path = newPath;
    return true;
}

bool renameWithoutReplacing(const QString& from, const QString& to, QString* error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#if defined(Q_OS_LINUX)
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        *error = reasonFor(errno);
        return false;
    }
#elif defined(Q_OS_MACOS)
    if (::renamex_np(source.constData(), target.constData(), RENAME_EXCL) == 0) {
        return true;
    }
    if (errno != ENOTSUP) {
        *error = reasonFor(errno);
        return false;
    }
#endif
    // File systems without an atomic no-replace rename: a hard link refuses an existing name.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno == EEXIST) {
        *error = reasonFor(EEXIST);
        return false;
    }
    if (QFileInfo::exists(to)) {
        *error = reasonFor(EEXIST);
        return false;
    }
    if (::rename(source.constData(), target.constData()) != 0) {
        *error = reasonFor(errno);
        return false;
    }
    return true;
}

bool makeFolderDurable(const QString& folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

ExclusiveFile::ExclusiveFile(std::unique_ptr<Handle> handle, ExclusiveFileCalls& calls)
    : m_handle(std::move(handle))
    , m_calls(calls)
{
}

ExclusiveFile::~ExclusiveFile()
{
    m_handle.reset();
    // Another holder on this machine may be waiting for it (LockBackOff).
    noteRelease();
}
