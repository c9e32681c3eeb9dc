// The single-copy check on Linux, macOS and other POSIX systems: flock() on the lock file.

#include "SingleInstance.h"

#include "FolderGroup.h"
#include "MessageTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the lock file for reading (a lock needs no more, so a file another account created
// serves every account that can read it), creating it when it is missing. The file is opened
// without O_CREAT when it exists: a file of another account in a sticky folder may not be
// opened with O_CREAT where the system protects such folders. Never follows a symbolic link.
int openLockFile(const QByteArray& path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT) {
            return fd;
        }
        fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Another account of the folder's group may be the next to start here.
            FolderGroup::shareNewFile(fd, QFileInfo(QFile::decodeName(path)).absolutePath());
            return fd;
        }
        if (errno != EEXIST) {
            return fd;
        }
        // Another copy created it between the two opens: open the existing file.
    }
    errno = EEXIST;
    return -1;
}

} // namespace

// The locked file's descriptor; closing it lets go of the lock.
struct SingleInstance::Held {
    explicit Held(int descriptor)
        : fd(descriptor)
    {
    }
    ~Held() { ::close(fd); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    int fd;
};

SingleInstance::SingleInstance(const QString& folder)
    : m_path(QDir(folder).filePath(fileName()))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::acquire()
{
    m_held.reset();
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = openLockFile(path);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return Outcome::Failed;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        m_error = MessageTexts::lockFileNotOrdinary().arg(m_path);
        ::close(fd);
        return Outcome::Failed;
    }
    // flock locks belong to the open file description: released when the last descriptor of
    // it closes, which the system does for a process that ends however it ends.
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return Outcome::HeldByAnother;
        }
        m_error = QString::fromLocal8Bit(std::strerror(error));
        return Outcome::Failed;
    }
    m_held = std::make_unique<Held>(fd);
    return Outcome::Acquired;
}
