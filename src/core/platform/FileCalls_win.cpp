// The file calls on Windows: the C runtime's descriptors, the Windows calls beneath them where
// the runtime has nothing of its own (the flush to the disk, the rename that replaces).

#include "FileCalls.h"

#include "ExclusiveFile.h"
#include "MessageTexts.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

QString lastErrorText()
{
    return qt_error_string(static_cast<int>(GetLastError()));
}

// Gives the string's own UTF-16 data without converting separators. The pointer is valid only
// while that QString lives, so callers keep the converted path in a named local.
const wchar_t* nativePath(const QString& path)
{
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

// The C runtime takes at most this much in one call.
unsigned piece(qint64 size)
{
    // Caps a request at 1073741824 bytes. For example, a 3 GiB write takes at most that much, and
    // write's count tells the caller what is left.
    return static_cast<unsigned>(std::min<qint64>(size, 1 << 30));
}

// Unlike pread and pwrite, this moves the descriptor's own position, so a later write() continues
// where readAt or writeAt ended.
bool seekTo(int fd, qint64 offset, QString* error)
{
    if (_lseeki64(fd, offset, SEEK_SET) < 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
}

} // namespace

qint64 FileCalls::write(int fd, const char* bytes, qint64 size, QString* error)
{
    // A zero count is reported as ENOSPC, as on POSIX.
    const int wrote = _write(fd, bytes, piece(size));
    if (wrote <= 0) {
        *error = qt_error_string(wrote < 0 ? errno : ENOSPC);
        return -1;
    }
    return wrote;
}

bool FileCalls::sync(int fd, QString* error)
{
    // The flush needs the Windows handle beneath the C runtime descriptor.
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd)))) {
        *error = lastErrorText();
        return false;
    }
    return true;
}

bool FileCalls::rename(const QString& from, const QString& to, bool replace, QString* error)
{
    if (!replace) {
        return renameWithoutReplacing(from, to, error);
    }
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    // MOVEFILE_WRITE_THROUGH returns only once the move has reached the disk.
    if (!MoveFileExW(nativePath(source), nativePath(target),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        *error = lastErrorText();
        return false;
    }
    return true;
}

int FileCalls::openExisting(const QString& path, Access access, QString* error,
                            OpenFailure* failure)
{
    OpenFailure ignored;
    failure = failure ? failure : &ignored;
    const QString native = QDir::toNativeSeparators(path);
    // _O_BINARY stops newline translation, and _O_NOINHERIT keeps child processes from inheriting
    // the descriptor.
    const int flags = (access == Access::Read ? _O_RDONLY : _O_RDWR) | _O_BINARY | _O_NOINHERIT;
    const int fd = _wopen(nativePath(native), flags);
    if (fd < 0) {
        *failure = errno == ENOENT ? OpenFailure::Missing : OpenFailure::System;
        *error = qt_error_string(errno);
        return -1;
    }
    // Only disk files pass; pipes and character devices are closed and refused as not regular.
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != FILE_TYPE_DISK) {
        _close(fd);
        *failure = OpenFailure::NotRegular;
        *error = MessageTexts::fileNotRegular();
        return -1;
    }
    return fd;
}

qint64 FileCalls::readAt(int fd, qint64 offset, char* bytes, qint64 size, QString* error)
{
    if (!seekTo(fd, offset, error)) {
        return -1;
    }
    const int read = _read(fd, bytes, piece(size));
    if (read < 0) {
        *error = qt_error_string(errno);
        return -1;
    }
    return read;
}

qint64 FileCalls::writeAt(int fd, qint64 offset, const char* bytes, qint64 size, QString* error)
{
    if (!seekTo(fd, offset, error)) {
        return -1;
    }
    // Reuses write, so the 1 GiB cap and the zero-count-as-ENOSPC rule apply here too.
    return write(fd, bytes, size, error);
}

bool FileCalls::resize(int fd, qint64 size, QString* error)
{
    // _chsize_s returns its error instead of setting errno, and fills a longer file with zero
    // bytes.
    const errno_t failure = _chsize_s(fd, size);
    if (failure != 0) {
        *error = qt_error_string(failure);
        return false;
    }
    return true;
}

void FileCalls::close(int fd)
{
    _close(fd);
}
