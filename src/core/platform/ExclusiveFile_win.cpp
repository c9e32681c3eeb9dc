// The exclusive file on Windows: a handle opened with sharing mode 0, which no other process can
// open while it is held.

#include "ExclusiveFile.h"

#include "LockBackOff.h"
#include "MessageTexts.h"

#include <QDir>

#include <algorithm>
#include <vector>
#include <windows.h>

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

// The Windows form of the held file. The handle is empty (INVALID_HANDLE_VALUE) until tryLock
// opens it, so the destructor closes only a handle that was really opened. The path and mode are
// kept because the open itself is the lock and needs both.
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

// Opening and locking are one call here, so a failed try leaves no handle behind. The next try
// opens the path afresh. DELETE access lets renameTo rename the file through this handle.
bool ExclusiveFileCalls::tryLock(ExclusiveFile::Handle& file)
{
    // Sharing mode 0: no other process may open the file while this handle is held.
    file.file = CreateFileW(
        nativePath(file.path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
        file.mode == ExclusiveFile::Mode::CreateIfMissing ? OPEN_ALWAYS : OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    return file.file != INVALID_HANDLE_VALUE;
}

// Truncates at the file position. For example, with a size of 1200 before an append that left 40
// bytes, the position is set to 1200 and SetEndOfFile makes the file 1200 bytes again. The flush
// then makes that durable.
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

// A refusal is told by ERROR_SHARING_VIOLATION or ERROR_LOCK_VIOLATION. The handle is opened by
// path at the moment it is locked, so, unlike on POSIX, there is no check that the file at the
// path is still the one held.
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
        // Read at once, before any other call can overwrite the thread's last error.
        const DWORD failure = GetLastError();
        const bool held = failure == ERROR_SHARING_VIOLATION || failure == ERROR_LOCK_VIOLATION;
        // When the failure is not a refusal, or backOff will not wait again (patience or tries
        // spent), the last reason is reported.
        if (!held || !backOff.pause()) {
            error->heldByAnother = held;
            error->reason = qt_error_string(static_cast<int>(failure));
            return nullptr;
        }
    }
}

// The handle is not opened for appending, so every append first moves to the current end. This
// matters after cutBack has moved the position. The size taken first is what a failed write is cut
// back to.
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
    // Written only when the seek, the write, the full byte count and the flush all succeeded.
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
        // The 64-bit offset is split into halves. For example, 5000000000 gives Offset 705032704
        // and OffsetHigh 1. ReadFile then reads there without using the handle's position.
        at.Offset = static_cast<DWORD>(static_cast<quint64>(offset + done) & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(static_cast<quint64>(offset + done) >> 32);
        DWORD got = 0;
        if (!ReadFile(m_handle->file, bytes->data() + done, static_cast<DWORD>(length - done), &got,
                      &at)) {
            *error = lastErrorText();
            return false;
        }
        // A read of 0 bytes before length is reached means the file is shorter than asked.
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
    // The division by 10000 below turns 100 ns ticks into milliseconds before the epoch shift.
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
    // FILE_RENAME_INFO already holds one wchar_t of FileName, and the buffer is zero-filled, so
    // the name ends with a zero. FileNameLength counts bytes without it: a 20-character path gives
    // 40.
    const std::size_t size = sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t);
    std::vector<char> buffer(size, 0);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    // With FALSE the rename fails when a file exists at the new path. Renaming through the held
    // handle keeps the lock across the rename.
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

// Flags 0 omit MOVEFILE_REPLACE_EXISTING, so an existing target makes the move fail.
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

// The calls are held by reference and must outlive the file.
ExclusiveFile::ExclusiveFile(std::unique_ptr<Handle> handle, ExclusiveFileCalls& calls)
    : m_handle(std::move(handle))
    , m_calls(calls)
{
}

ExclusiveFile::~ExclusiveFile()
{
    // Closing the handle first releases the file before waiters are told.
    m_handle.reset();
    // Another holder on this machine may be waiting for it (LockBackOff).
    noteRelease();
}
