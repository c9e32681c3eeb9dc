#include "SingleInstance.h"

#include <QDir>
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

bool SingleInstance::acquire()
{
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock whose process is gone is stale at once; a live one is never stale, however old.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        return true;
    }
    m_lock.reset();
    return false;
}
