#include "ExclusiveFile.h"

#include "FolderGroup.h"
#include "MessageTexts.h"
#include "ReleaseWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <thread>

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

namespace {

// A station that let go of the lock a moment ago and comes straight back for it leaves it free
// for this long first. Stations that wait poll only now and then (see LockBackOff); without the
// pause a station writing line after line would take the lock again every time, and the waiting
// ones would run out of attempts. A station that scans at any human pace never pauses.
constexpr std::chrono::microseconds kHandOver{150};
std::atomic<std::chrono::steady_clock::rep> g_lastRelease{0};

void noteRelease()
{
    g_lastRelease = std::chrono::steady_clock::now().time_since_epoch().count();
}

void leaveTimeForWaiters()
{
    using namespace std::chrono;
    const steady_clock::time_point released{steady_clock::duration(g_lastRelease.load())};
    const auto since = steady_clock::now() - released;
    if (since >= steady_clock::duration::zero() && since < kHandOver) {
        std::this_thread::sleep_for(kHandOver - since);
    }
}

// The waits between lock calls while another holder refuses the lock: the first pause is
// 100 microseconds and each next one twice as long, up to 10 milliseconds. A line is written in
// well under a millisecond, so the first calls come soon; a station that waits longer polls the
// file server no more than a hundred times a second. Each pause is drawn between its half and
// its whole, so that stations that were refused together do not all come back together. A pause
// ends early when a holder on this machine lets go (ReleaseWait), so that the lock is not left
// free while its waiters sleep.
class LockBackOff {
public:
    explicit LockBackOff(std::chrono::milliseconds patience)
        : m_patience(patience)
    {
        m_waited.start();
    }

    // Counts one lock call; called before each.
    void counting() { ++m_calls; }

    // Ends the pauses early when the open file is let go; called before the next lock call.
    void watchReleases(int fd) { m_release.watch(fd); }

    // Waits before the next call; false when the patience or the allowed calls are used up.
    bool pause()
    {
        using namespace std::chrono;
        const auto left =
            duration_cast<microseconds>(m_patience) - microseconds(m_waited.nsecsElapsed() / 1000);
        if (m_calls >= ExclusiveFile::kMaxLockCalls || left <= microseconds::zero()) {
            return false;
        }
        const auto drawn = microseconds(m_next.count() / 2 +
                                        static_cast<qint64>(QRandomGenerator::global()->bounded(
                                            static_cast<quint32>(m_next.count() / 2 + 1))));
        m_release.wait(std::min(drawn, left));
        m_next = std::min(m_next * 2, duration_cast<microseconds>(kLongestPause));
        return true;
    }

private:
    static constexpr std::chrono::milliseconds kLongestPause{10};
    std::chrono::milliseconds m_patience;
    std::chrono::microseconds m_next{100};
    QElapsedTimer m_waited;
    int m_calls = 0;
    ReleaseWait m_release;
};

} // namespace

ExclusiveFileCalls& ExclusiveFileCalls::system()
{
    static ExclusiveFileCalls calls;
    return calls;
}

std::unique_ptr<ExclusiveFile> ExclusiveFile::open(const QString& path, Mode mode, OpenError* error,
                                                   std::chrono::milliseconds patience)
{
    return open(path, mode, error, patience, ExclusiveFileCalls::system());
}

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

struct ExclusiveFile::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;
    QString path;
    Mode mode = Mode::CreateIfMissing;
    ~Handle()
    {
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
    }
};

bool ExclusiveFileCalls::tryLock(ExclusiveFile::Handle& file)
{
    // Sharing mode 0: no other process may open the file while this handle is held.
    file.file = CreateFileW(
        nativePath(file.path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
        file.mode == ExclusiveFile::Mode::CreateIfMissing ? OPEN_ALWAYS : OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    return file.file != INVALID_HANDLE_VALUE;
}

bool ExclusiveFileCalls::cutBack(ExclusiveFile::Handle& file, qint64 size, QString* error)
{
    LARGE_INTEGER at{};
    at.QuadPart = size;
    if (!SetFilePointerEx(file.file, at, nullptr, FILE_BEGIN) || !SetEndOfFile(file.file) ||
        !FlushFileBuffers(file.file)) {
        *error = lastErrorText();
        return false;
    }
    return true;
}

std::unique_ptr<ExclusiveFile> ExclusiveFile::open(const QString& path, Mode mode, OpenError* error,
                                                   std::chrono::milliseconds patience,
                                                   ExclusiveFileCalls& calls)
{
    auto handle = std::make_unique<Handle>();
    handle->path = path;
    handle->mode = mode;
    leaveTimeForWaiters();
    LockBackOff backOff(patience);
    for (;;) {
        backOff.counting();
        if (calls.tryLock(*handle)) {
            return std::unique_ptr<ExclusiveFile>(new ExclusiveFile(std::move(handle), calls));
        }
        const DWORD failure = GetLastError();
        const bool held = failure == ERROR_SHARING_VIOLATION || failure == ERROR_LOCK_VIOLATION;
        if (!held || !backOff.pause()) {
            error->heldByAnother = held;
            error->reason = qt_error_string(static_cast<int>(failure));
            return nullptr;
        }
    }
}

ExclusiveFile::Appended ExclusiveFile::append(const QByteArray& bytes, QString* error)
{
    LARGE_INTEGER before{};
    if (!GetFileSizeEx(m_handle->file, &before)) {
        *error = lastErrorText();
        return Appended::NothingWritten;
    }
    LARGE_INTEGER zero{};
    DWORD written = 0;
    const bool wrote = SetFilePointerEx(m_handle->file, zero, nullptr, FILE_END) &&
                       WriteFile(m_handle->file, bytes.constData(),
                                 static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == static_cast<DWORD>(bytes.size()) &&
                       FlushFileBuffers(m_handle->file);
    if (wrote) {
        return Appended::Written;
    }
    *error = GetLastError() != ERROR_SUCCESS ? lastErrorText() : MessageTexts::lineWrittenInPart();
    QString cutError;
    if (!cutBack(before.QuadPart, &cutError)) {
        *error = cutError;
        return Appended::PartLeft;
    }
    return Appended::NothingWritten;
}

qint64 ExclusiveFile::size(QString* error) const
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(m_handle->file, &size)) {
        *error = lastErrorText();
        return -1;
    }
    return size.QuadPart;
}

bool ExclusiveFile::readAt(qint64 offset, qint64 length, QByteArray* bytes, QString* error) const
{
    bytes->resize(length);
    qint64 done = 0;
    while (done < length) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(static_cast<quint64>(offset + done) & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(static_cast<quint64>(offset + done) >> 32);
        DWORD got = 0;
        if (!ReadFile(m_handle->file, bytes->data() + done, static_cast<DWORD>(length - done), &got,
                      &at)) {
            *error = lastErrorText();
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
    FILETIME written{};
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
    info->ReplaceIfExists = FALSE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::copy(target.begin(), target.end(), info->FileName);
    if (!SetFileInformationByHandle(m_handle->file, FileRenameInfo, info,
                                    static_cast<DWORD>(size))) {
        *error = lastErrorText();
        return false;
    }
    m_handle->path = newPath;
    return true;
}

bool renameWithoutReplacing(const QString& from, const QString& to, QString* error)
{
    if (!MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), 0)) {
        *error = lastErrorText();
        return false;
    }
    return true;
}

bool makeFolderDurable(const QString&)
{
    // NTFS journals its folder entries; a file's own flush is what makes its content durable.
    return true;
}

#else // POSIX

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

#endif

ExclusiveFile::ExclusiveFile(std::unique_ptr<Handle> handle, ExclusiveFileCalls& calls)
    : m_handle(std::move(handle))
    , m_calls(calls)
{
}

bool ExclusiveFile::cutBack(qint64 size, QString* error)
{
    return m_calls.cutBack(*m_handle, size, error);
}

ExclusiveFile::~ExclusiveFile()
{
    m_handle.reset();
    noteRelease();
}
