#pragma once

// Disks that cannot take what is written, for tests of writes that must fail cleanly: a small
// tmpfs (root only) and a lowered limit on the size of a file this process writes. And drives
// that come and go: the tmpfs, and a folder bind-mounted over another (root only).

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

// A small tmpfs mounted over a folder for the life of the object (root only).
class TmpfsMount {
public:
    TmpfsMount(const QString& folder, const QByteArray& options)
        : m_folder(QFile::encodeName(folder))
        , m_options(options)
    {
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            m_options.constData()) == 0;
        m_error = m_mounted ? 0 : errno;
    }
    ~TmpfsMount()
    {
        if (m_mounted) {
            ::umount2(m_folder.constData(), MNT_DETACH);
        }
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    QByteArray skipReason() const
    {
        return "this case mounts a small tmpfs, which needs root (mount failed: " +
               QByteArray(std::strerror(m_error)) + ")";
    }
    bool remountReadOnly()
    {
        return ::mount("tmpfs", m_folder.constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, m_options.constData()) == 0;
    }

private:
    QByteArray m_folder;
    QByteArray m_options;
    bool m_mounted = false;
    int m_error = 0;
};

// A folder mounted over another with a bind mount, for the life of the object (root only): the
// same device as the folder beneath, so only the mount table tells it is a drive of its own.
class BindMount {
public:
    BindMount(const QString& from, const QString& onto)
        : m_onto(QFile::encodeName(onto))
    {
        m_mounted = ::mount(QFile::encodeName(from).constData(), m_onto.constData(), nullptr,
                            MS_BIND, nullptr) == 0;
        m_error = m_mounted ? 0 : errno;
    }
    ~BindMount()
    {
        if (m_mounted) {
            ::umount2(m_onto.constData(), MNT_DETACH);
        }
    }
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    bool mounted() const { return m_mounted; }
    QByteArray skipReason() const
    {
        return "this case makes a bind mount, which needs root (mount failed: " +
               QByteArray(std::strerror(m_error)) + ")";
    }

private:
    QByteArray m_onto;
    bool m_mounted = false;
    int m_error = 0;
};

// Lowers the largest file this process may write, for as long as the object lives. A write past
// it fails with EFBIG (SIGXFSZ, which would end the process, is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        struct rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return m_set; }

private:
    struct rlimit m_previous = {};
    void (*m_previousSignal)(int) = nullptr;
    bool m_set = false;
};
