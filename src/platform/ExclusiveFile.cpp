/*
 * Gives a file to one holder at a time, so that stations sharing the log never interleave, and
 * appends whole lines or nothing. open waits up to the given patience while another holder has the
 * file, then returns an object whose Handle owns the system resource; destroying it closes the
 * file and lets the next holder in. append, lastModified and renameTo all work on that held file,
 * while renameWithoutReplacing renames by path and never overwrites an existing name. On Windows
 * the exclusion comes from opening with no sharing; elsewhere it comes from a whole-file lock
 * taken after the open.
 */
#include "ExclusiveFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <algorithm>
#include <vector>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

#ifdef Q_OS_WIN

namespace {

std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString lastErrorText()
{
    return qt_error_string(static_cast<int>(GetLastError()));
}

} // namespace

// Closing the handle ends the exclusive hold.
struct ExclusiveFile::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;
    QString path;
    ~Handle()
    {
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
    }
};

std::unique_ptr<ExclusiveFile> ExclusiveFile::open(const QString& path, Mode mode, QString* error,
                                                   std::chrono::milliseconds patience)
{
    // Sharing mode 0: no other process may open the file while this handle is held.
    auto handle = std::make_unique<Handle>();
    handle->path = path;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // DELETE access lets renameTo rename through this same handle; OPEN_ALWAYS creates a
        // missing file, while OPEN_EXISTING fails on one.
        handle->file = CreateFileW(nativePath(path).c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                   mode == Mode::CreateIfMissing ? OPEN_ALWAYS : OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle->file != INVALID_HANDLE_VALUE) {
            return std::unique_ptr<ExclusiveFile>(new ExclusiveFile(std::move(handle)));
        }
        // Only another holder is waited for, polling about every millisecond; any other failure,
        // or a wait past patience, returns nullptr with the system's reason.
        if (GetLastError() != ERROR_SHARING_VIOLATION ||
            waited.elapsed() >= patience.count()) {
            *error = lastErrorText();
            return nullptr;
        }
        Sleep(1);
    }
}

bool ExclusiveFile::append(const QByteArray& bytes, QString* error)
{
    LARGE_INTEGER before{};
    // The size before writing is where the file is cut back to if the write fails.
    if (!GetFileSizeEx(m_handle->file, &before)) {
        *error = lastErrorText();
        return false;
    }
    LARGE_INTEGER zero{};
    DWORD written = 0;
    // Success needs the write at the end, every byte written and the flush to disk.
    const bool wrote = SetFilePointerEx(m_handle->file, zero, nullptr, FILE_END) &&
                       WriteFile(m_handle->file, bytes.constData(),
                                 static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == static_cast<DWORD>(bytes.size()) &&
                       FlushFileBuffers(m_handle->file);
    if (wrote) {
        return true;
    }
    *error = GetLastError() != ERROR_SUCCESS ? lastErrorText()
                                             : u"only part of the line could be written"_s;
    // Cuts off whatever part of the line reached the file.
    SetFilePointerEx(m_handle->file, before, nullptr, FILE_BEGIN);
    SetEndOfFile(m_handle->file);
    FlushFileBuffers(m_handle->file);
    return false;
}

QDateTime ExclusiveFile::lastModified() const
{
    FILETIME written{};
    // An invalid QDateTime when the time cannot be read.
    if (!GetFileTime(m_handle->file, nullptr, nullptr, &written)) {
        return QDateTime();
    }
    ULARGE_INTEGER ticks{};
    ticks.LowPart = written.dwLowDateTime;
    ticks.HighPart = written.dwHighDateTime;
    // FILETIME counts 100 ns ticks since 1601-01-01 UTC.
    const qint64 msSinceEpoch =
        static_cast<qint64>(ticks.QuadPart / 10000) - Q_INT64_C(11644473600000);
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch).toLocalTime();
}

bool ExclusiveFile::renameTo(const QString& newPath, QString* error)
{
    const std::wstring target = nativePath(newPath);
    const std::size_t size = sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t);
    std::vector<char> buffer(size, 0);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    // An existing target makes the rename fail instead of being replaced.
    info->ReplaceIfExists = FALSE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::copy(target.begin(), target.end(), info->FileName);
    if (!SetFileInformationByHandle(m_handle->file, FileRenameInfo, info,
                                    static_cast<DWORD>(size))) {
        *error = lastErrorText();
        return false;
    }
    // The stored path follows the file only after a successful rename.
    m_handle->path = newPath;
    return true;
}

bool renameWithoutReplacing(const QString& from, const QString& to, QString* error)
{
    // Flags 0 leave out MOVEFILE_REPLACE_EXISTING, so an existing target fails the move.
    if (!MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), 0)) {
        *error = lastErrorText();
        return false;
    }
    return true;
}

#else // POSIX

namespace {

QString reasonFor(int errorNumber)
{
    return qt_error_string(errorNumber);
}

// Locks the whole file without waiting: an open-file-description lock where the system has one,
// flock otherwise; either goes when the descriptor is closed.
bool tryLock(int fd)
{
#if defined(F_OFD_SETLK)
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // the whole file, however long it grows
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
#else
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
#endif
}

// Tries the lock again every 100 microseconds while another holder refuses it, for at most the
// patience; never blocks in the system. A line is written in well under a millisecond, so a
// coarser step would leave the log idle while stations wait.
bool lockWithin(int fd, std::chrono::milliseconds patience)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (tryLock(fd)) {
            return true;
        }
        // These errno values mean another holder has the lock; any other failure ends the wait at
        // once.
        const bool held = errno == EAGAIN || errno == EACCES || errno == EWOULDBLOCK;
        if (!held || waited.elapsed() >= patience.count()) {
            return false;
        }
        ::usleep(100);
    }
}

bool makeDurable(int fd)
{
#if defined(Q_OS_MACOS)
    // F_FULLFSYNC asks the drive itself to flush; plain fsync is used when that call fails.
    return ::fcntl(fd, F_FULLFSYNC) == 0 || ::fsync(fd) == 0;
#else
    return ::fdatasync(fd) == 0;
#endif
}

} // namespace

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

std::unique_ptr<ExclusiveFile> ExclusiveFile::open(const QString& path, Mode mode, QString* error,
                                                   std::chrono::milliseconds patience)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps a named pipe put in the log's place from hanging the open; it changes
    // nothing for a regular file.
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK |
                      (mode == Mode::CreateIfMissing ? O_CREAT : 0);
    // A file archived by another station between our open and our lock is opened again; a
    // few rounds are plenty, since archiving happens once per start-up.
    for (int round = 0; round < 4; ++round) {
        auto handle = std::make_unique<Handle>();
        handle->path = path;
        handle->fd = ::open(name.constData(), flags, 0666);
        if (handle->fd < 0) {
            *error = reasonFor(errno);
            return nullptr;
        }
        ::fcntl(handle->fd, F_SETFL, ::fcntl(handle->fd, F_GETFL) & ~O_NONBLOCK);
        // On timeout errno still holds the lock's refusal, which becomes the reason.
        if (!lockWithin(handle->fd, patience)) {
            *error = reasonFor(errno);
            return nullptr;
        }
        struct stat held = {};
        struct stat atPath = {};
        if (::fstat(handle->fd, &held) != 0) {
            *error = reasonFor(errno);
            return nullptr;
        }
        // Refuses a directory, pipe or device found at the path.
        if (!S_ISREG(held.st_mode)) {
            *error = u"not a regular file"_s;
            return nullptr;
        }
        // Same device and inode means the locked file is still the one at the path; otherwise this
        // round's handle is destroyed, closing it and its lock, and the path is opened again.
        if (::stat(name.constData(), &atPath) == 0 && atPath.st_dev == held.st_dev &&
            atPath.st_ino == held.st_ino) {
            return std::unique_ptr<ExclusiveFile>(new ExclusiveFile(std::move(handle)));
        }
    }
    *error = u"the file was replaced while it was being opened"_s;
    return nullptr;
}

bool ExclusiveFile::append(const QByteArray& bytes, QString* error)
{
    struct stat before = {};
    if (::fstat(m_handle->fd, &before) != 0) {
        *error = reasonFor(errno);
        return false;
    }
    // One write() carries the whole line. Should the system take only part of it (a full
    // disk), the rest is offered again, which either completes the line or tells the reason;
    // the lock keeps every other station out meanwhile, so a line completed this way is whole.
    qsizetype done = 0;
    int failure = 0;
    // O_APPEND places each write at the current end of the file.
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
        // A write that takes nothing is treated as an input/output error, so the loop cannot spin.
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
        return true;
    }
    *error = reasonFor(failure);
    // Leave the file exactly as it was before the call.
    if (::ftruncate(m_handle->fd, before.st_size) == 0) {
        makeDurable(m_handle->fd);
    }
    return false;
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
    // Seconds and nanoseconds combined into milliseconds: 5 s and 250000000 ns give 5250.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(modified.tv_sec) * 1000 +
                                          modified.tv_nsec / 1000000)
        .toLocalTime();
}

bool ExclusiveFile::renameTo(const QString& newPath, QString* error)
{
    // Renames by the stored path; the descriptor and its lock stay with the file under its new
    // name.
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
    // RENAME_NOREPLACE fails on an existing target; EINVAL or ENOSYS means the kernel or file
    // system cannot do this, which falls through to the hard link.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(),
                    RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        *error = reasonFor(errno);
        return false;
    }
#elif defined(Q_OS_MACOS)
    // RENAME_EXCL likewise refuses an existing target; ENOTSUP falls through.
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
    // When the link failed for another reason, the target is checked and then renamed plainly.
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

#endif

// Takes ownership of the handle that open has already filled.
ExclusiveFile::ExclusiveFile(std::unique_ptr<Handle> handle)
    : m_handle(std::move(handle))
{
}

// Defined here, where Handle is complete, since std::unique_ptr must see the full type to destroy
// it.
ExclusiveFile::~ExclusiveFile() = default;
