#include "DurableFile.h"

#include "ExclusiveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Written to the temporary file in pieces of this size.
constexpr std::size_t kPiece = 1 << 20;

bool pathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Every byte of the open file, read from its start.
bool readWhole(FileCalls& calls, int fd, QByteArray* bytes, QString* reason)
{
    bytes->clear();
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = calls.readAt(fd, bytes->size(), buffer, sizeof buffer, reason);
        if (read < 0) {
            return false;
        }
        if (read == 0) {
            return true;
        }
        bytes->append(buffer, read);
    }
}

// All of the bytes at offset; a write that takes only part goes on with the rest.
bool writeWhole(FileCalls& calls, int fd, qint64 offset, QByteArrayView bytes, QString* reason)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 wrote =
            calls.writeAt(fd, offset + done, bytes.data() + done, bytes.size() - done, reason);
        if (wrote <= 0) {
            return false;
        }
        done += wrote;
    }
    return true;
}

} // namespace

DurableFile::DurableFile(QString path, Mode mode, FileCalls& calls)
    : m_path(std::move(path))
    , m_mode(mode)
    , m_calls(calls)
{
}

DurableFile::~DurableFile()
{
    discardTemporary();
}

void DurableFile::discardTemporary()
{
    letGoOfDescriptor();
    m_fd = -1;
    m_temporaryPath.clear();
    m_temporary.reset();
}

DurableFile::Outcome DurableFile::open()
{
    if (m_mode == Mode::NewOnly && pathTaken(m_path)) {
        return m_failure = {Failure::TargetExists, QString()};
    }
    // Beside the target, so that taking its name is one step on one disk.
    const QFileInfo target(m_path);
    m_temporary = std::make_unique<QTemporaryFile>(
        target.absoluteDir().filePath(u"."_s + target.fileName() + u".XXXXXX"_s));
    QString reason;
    if (!m_calls.createTemporary(*m_temporary, &reason)) {
        m_failure = {Failure::Open, reason};
        discardTemporary();
        return m_failure;
    }
    // The temporary file is private to its owner; the published one is not.
    if (m_mode == Mode::Replace && QFileInfo::exists(m_path)) {
        m_temporary->setPermissions(QFile::permissions(m_path));
    } else {
        giveNewFileDefaultRights();
    }
    m_temporaryPath = m_temporary->fileName();
    m_fd = takeDescriptor(&reason);
    if (m_fd < 0) {
        m_failure = {Failure::Open, reason};
        discardTemporary();
        return m_failure;
    }
    m_buffer.reserve(kPiece);
    return {};
}

bool DurableFile::flushBuffer()
{
    if (m_failure.failure != Failure::None) {
        return false;
    }
    if (m_fd < 0) {
        m_failure = {Failure::Open, QString()};
        return false;
    }
    // Straight to the system, past Qt's own buffer: a full disk shows at once, with its reason.
    const auto size = static_cast<qint64>(m_buffer.size());
    qint64 done = 0;
    while (done < size) {
        QString reason;
        const qint64 wrote = m_calls.write(m_fd, m_buffer.data() + done, size - done, &reason);
        if (wrote <= 0) {
            m_failure = {Failure::Write, reason};
            return false;
        }
        done += wrote;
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
        discardTemporary();
        return m_failure;
    }
    QString reason;
    if (!m_calls.sync(m_fd, &reason)) {
        discardTemporary();
        return m_failure = {Failure::Sync, reason};
    }
    closeDescriptor();
    m_fd = -1;
    const bool renamed = m_calls.rename(m_temporaryPath, m_path, m_mode == Mode::Replace, &reason);
    if (!renamed) {
        // Another writer took the name meanwhile: that file is theirs and stays.
        const bool taken = m_mode == Mode::NewOnly && pathTaken(m_path);
        discardTemporary();
        return m_failure = taken ? Outcome{Failure::TargetExists, QString()}
                                 : Outcome{Failure::Rename, reason};
    }
    if (m_temporary) {
        m_temporary->setAutoRemove(false);
        m_temporary.reset();
    }
    m_temporaryPath.clear();
    // The name itself durable. A file system that cannot sync a folder (some network shares)
    // journals its entries by itself.
    makeFolderDurable(QFileInfo(m_path).absolutePath());
    return {};
}

DurableFile::Outcome DurableFile::rewriteInPlace(const QString& path, QByteArrayView bytes,
                                                 FileCalls& calls)
{
    QString reason;
    const int fd = calls.openExisting(path, FileCalls::Access::ReadWrite, &reason);
    if (fd < 0) {
        return {Failure::Open, reason};
    }
    const auto closeFile = qScopeGuard([&] { calls.close(fd); });
    QByteArray old;
    if (!readWhole(calls, fd, &old, &reason)) {
        return {Failure::Read, reason};
    }

    const qint64 oldSize = old.size();
    const qint64 newSize = bytes.size();
    Outcome failed;
    bool oldBytesWritten = false;
    // Grown first: the new bytes past the old end take the room the file needs, and are made
    // durable, before any old byte changes.
    if (newSize > oldSize) {
        if (!writeWhole(calls, fd, oldSize, bytes.sliced(oldSize), &reason)) {
            failed = {Failure::Write, reason};
        } else if (!calls.sync(fd, &reason)) {
            failed = {Failure::Sync, reason};
        }
    }
    if (failed.failure == Failure::None) {
        oldBytesWritten = true;
        if (!writeWhole(calls, fd, 0, bytes.first(std::min(oldSize, newSize)), &reason)) {
            failed = {Failure::Write, reason};
        } else if (newSize < oldSize && !calls.resize(fd, newSize, &reason)) {
            failed = {Failure::Resize, reason};
        } else if (!calls.sync(fd, &reason)) {
            failed = {Failure::Sync, reason};
        }
    }
    if (failed.failure == Failure::None) {
        return {};
    }

    // The old bytes back, as far as the disk lets them; what the file holds then is read back.
    // It is whole only when that is the old bytes and the disk has made it durable.
    QString ignored;
    if (oldBytesWritten) {
        writeWhole(calls, fd, 0, old, &ignored);
    }
    calls.resize(fd, oldSize, &ignored);
    const bool synced = calls.sync(fd, &ignored);
    QByteArray now;
    failed.targetMayBeDamaged = !synced || !readWhole(calls, fd, &now, &ignored) || now != old;
    return failed;
}
