#include "DurableFile.h"

#include "ExclusiveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Written to the temporary file in pieces of this size.
constexpr std::size_t kPiece = 1 << 20;

bool pathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The file's bytes on the disk, not only in the system's cache.
bool syncToDisk(QFile& file, QString* reason)
{
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (!FlushFileBuffers(handle)) {
        *reason = qt_error_string(static_cast<int>(GetLastError()));
        return false;
    }
#else
    if (::fsync(file.handle()) != 0) {
        *reason = qt_error_string(errno);
        return false;
    }
#endif
    return true;
}

// Writes what the system takes of the bytes; -1 with errno set on failure.
qint64 writeSome(int fd, const char* bytes, std::size_t size)
{
#ifdef Q_OS_WIN
    return _write(fd, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1 << 30)));
#else
    return ::write(fd, bytes, size);
#endif
}

bool replaceWith(const QString& from, const QString& to, QString* reason)
{
#ifdef Q_OS_WIN
    if (!MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                     reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        *reason = qt_error_string(static_cast<int>(GetLastError()));
        return false;
    }
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *reason = qt_error_string(errno);
        return false;
    }
#endif
    return true;
}

} // namespace

DurableFile::DurableFile(QString path, Mode mode)
    : m_path(std::move(path))
    , m_mode(mode)
{
}

DurableFile::~DurableFile() = default;

DurableFile::Outcome DurableFile::open()
{
    if (m_mode == Mode::NewOnly && pathTaken(m_path)) {
        return m_failure = {Failure::TargetExists, QString()};
    }
    // Beside the target, so that taking its name is one step on one disk.
    const QFileInfo target(m_path);
    m_temporary = std::make_unique<QTemporaryFile>(
        target.absoluteDir().filePath(u"."_s + target.fileName() + u".XXXXXX"_s));
    if (!m_temporary->open()) {
        m_failure = {Failure::Open, m_temporary->errorString()};
        m_temporary.reset();
        return m_failure;
    }
    // The temporary file is private to its owner; the published one is not.
    if (m_mode == Mode::Replace && QFileInfo::exists(m_path)) {
        m_temporary->setPermissions(QFile::permissions(m_path));
    } else {
#ifndef Q_OS_WIN
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(m_temporary->handle(), 0666 & ~mask);
#endif
    }
    m_buffer.reserve(kPiece);
    return {};
}

bool DurableFile::flushBuffer()
{
    if (m_failure.failure != Failure::None) {
        return false;
    }
    if (!m_temporary) {
        m_failure = {Failure::Open, QString()};
        return false;
    }
    // Straight to the system, past Qt's own buffer: a full disk shows at once, with its reason.
    std::size_t done = 0;
    while (done < m_buffer.size()) {
        const auto wrote =
            writeSome(m_temporary->handle(), m_buffer.data() + done, m_buffer.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            m_failure = {Failure::Write, qt_error_string(wrote < 0 ? errno : EIO)};
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    m_buffer.clear();
    return true;
}

bool DurableFile::write(QByteArrayView bytes)
{
    if (m_failure.failure != Failure::None) {
        return false;
    }
    if (m_buffer.size() + static_cast<std::size_t>(bytes.size()) > kPiece && !flushBuffer()) {
        return false;
    }
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
    return true;
}

DurableFile::Outcome DurableFile::publish()
{
    if (m_failure.failure != Failure::None || !flushBuffer()) {
        m_temporary.reset();
        return m_failure;
    }
    QString reason;
    if (!syncToDisk(*m_temporary, &reason)) {
        m_temporary.reset();
        return m_failure = {Failure::Sync, reason};
    }
    const QString temporaryPath = m_temporary->fileName();
    m_temporary->close();
    const bool renamed = m_mode == Mode::NewOnly
                             ? renameWithoutReplacing(temporaryPath, m_path, &reason)
                             : replaceWith(temporaryPath, m_path, &reason);
    if (!renamed) {
        // Another writer took the name meanwhile: that file is theirs and stays.
        const bool taken = m_mode == Mode::NewOnly && pathTaken(m_path);
        m_temporary.reset();
        return m_failure = taken ? Outcome{Failure::TargetExists, QString()}
                                 : Outcome{Failure::Rename, reason};
    }
    m_temporary->setAutoRemove(false);
    m_temporary.reset();
    // The name itself durable. A file system that cannot sync a folder (some network shares)
    // journals its entries by itself.
    makeFolderDurable(QFileInfo(m_path).absolutePath());
    return {};
}
