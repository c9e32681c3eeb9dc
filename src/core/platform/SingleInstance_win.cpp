// The single-copy check on Windows: a mutex in the machine's global namespace, named after the
// station's folder, and the lock file in that folder opened without sharing.
//
// Named objects live in one namespace per session unless their name starts with "Global\", so a
// mutex without that prefix would let a copy in another user's session (fast user switching, a
// terminal server) start beside this one. Creating a mutex there needs no privilege (file
// mappings do). The name holds a hash of the folder, so that copies in two folders of one
// machine stay two stations, as they are on every system. The lock file covers what the mutex
// cannot see: a copy on another machine using the same station folder on a network drive.

#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

// The mutex's name for the station's folder: the same for every spelling of the folder's path
// (Windows compares paths without regard to case).
std::wstring mutexName(const QString& folder)
{
    const QString canonical = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()).toLower();
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return (u"Global\\Brenlowick-"_s + QString::fromLatin1(hash)).toStdWString();
}

} // namespace

// The mutex and the lock file's handle; the system closes both when the process ends, however
// it ends.
struct SingleInstance::Held {
    HANDLE mutex = nullptr;
    HANDLE file = INVALID_HANDLE_VALUE;
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held()
    {
        if (file != INVALID_HANDLE_VALUE) {
            ::CloseHandle(file);
        }
        if (mutex) {
            ::CloseHandle(mutex);
        }
    }
};

SingleInstance::SingleInstance(const QString& folder)
    : m_path(QDir(folder).filePath(fileName()))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::acquire()
{
    m_held.reset();
    auto held = std::make_unique<Held>();

    // Only the name's existence counts: a copy that holds a handle to it runs. A copy of another
    // account may have made it with rights that keep this one out: it exists all the same.
    const std::wstring name = mutexName(QFileInfo(m_path).absolutePath());
    held->mutex = ::CreateMutexExW(nullptr, name.c_str(), 0, SYNCHRONIZE);
    const DWORD mutexCode = ::GetLastError();
    if (!held->mutex) {
        if (mutexCode == ERROR_ACCESS_DENIED) {
            return Outcome::HeldByAnother;
        }
        m_error = qt_error_string(static_cast<int>(mutexCode));
        return Outcome::Failed;
    }
    if (mutexCode == ERROR_ALREADY_EXISTS) {
        return Outcome::HeldByAnother;
    }

    // Sharing mode 0: while this handle is open no other process can open the file.
    const std::wstring path = QDir::toNativeSeparators(m_path).toStdWString();
    held->file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (held->file == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION) {
            return Outcome::HeldByAnother;
        }
        m_error = qt_error_string(static_cast<int>(code));
        return Outcome::Failed;
    }
    m_held = std::move(held);
    return Outcome::Acquired;
}
