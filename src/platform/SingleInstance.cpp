#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

SingleInstance::SingleInstance(const QString& folder)
{
    QString where = folder;
    if (where.isEmpty()) {
        where = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
    if (where.isEmpty()) {
        where = QDir::tempPath();
    }
    m_path = QDir(where).filePath(u"brenlowick.lock"_s);
}

SingleInstance::Result SingleInstance::acquire()
{
    m_reason.clear();
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock whose process is gone is stale at once; a live one is never stale, however old.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        return Result::Acquired;
    }
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    if (error == QLockFile::LockFailedError) {
        return Result::AnotherCopyRuns;
    }
    // QLockFile keeps no reason of its own; a file made beside the lock tells the system's.
    QTemporaryFile probe(QFileInfo(m_path).absolutePath() + u"/brenlowick-XXXXXX"_s);
    m_reason = probe.open() ? u"unknown reason"_s : probe.errorString();
    return Result::CannotCheck;
}
