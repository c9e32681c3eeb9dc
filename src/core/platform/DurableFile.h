#pragma once

#include "FileCalls.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

class QTemporaryFile;

// A file written whole or not at all: the bytes go to a temporary file beside the target, which
// is flushed and synced to the disk, then takes the target's name in one step, and the folder's
// entry is synced. Every step is checked, the flush included (a buffered write that fails on a
// full disk is reported, never renamed into place: the bytes go to the system in large pieces
// past any library buffer, and each write's result is looked at). Until publish() succeeds the
// target holds what it held before (or is absent); a failure or a destroyed object removes the
// temporary file.
//
// Two ways of taking the name:
// - NewOnly: the target must not exist; a file that appears there meanwhile is never replaced.
// - Replace: an existing target is replaced, old or new and nothing between; the new file keeps
//   the old one's permissions.
//
// Where no temporary file can be made beside the target (a folder that cannot be written, a file
// that can), rewriteInPlace() writes the target itself, as carefully as that allows.
//
// Every system call goes through the given FileCalls, the system's own unless a test gives
// others.
class DurableFile {
public:
    enum class Mode { NewOnly, Replace };

    // Which step failed: the caller words "exists already" apart from the system's reasons.
    enum class Failure { None, TargetExists, Open, Read, Write, Sync, Rename, Resize };
    struct Outcome {
        Failure failure = Failure::None;
        QString reason; // the system's words; empty for TargetExists
        // After a failure: whether the target may hold other bytes than before. Only a rewrite
        // in place can leave it so, when its old bytes could not be put back and read back.
        bool targetMayBeDamaged = false;
        explicit operator bool() const { return failure == Failure::None; }
    };

    DurableFile(QString path, Mode mode, FileCalls& calls = FileCalls::system());
    ~DurableFile();
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    // Creates the temporary file. With NewOnly an existing target is refused here already, so
    // that nothing is written for a name that cannot be taken.
    [[nodiscard]] Outcome open();
    // Adds bytes; they reach the disk in large pieces. After the first failure nothing more is
    // written and publish() reports it, so a caller may leave the result to publish().
    bool write(QByteArrayView bytes);
    // Flushes, syncs, takes the target's name and syncs the folder.
    [[nodiscard]] Outcome publish();

    // Replaces the bytes of the existing regular file at path by the given ones, writing the
    // file itself. It first grows to the new length by writing the new bytes past its old end,
    // so that a full disk fails before any old byte changes; then the new bytes go over the old
    // ones, the rest is cut off and the file is synced. After a failure the old bytes are put
    // back, and read back: targetMayBeDamaged unless they are found whole.
    [[nodiscard]] static Outcome rewriteInPlace(const QString& path, QByteArrayView bytes,
                                                FileCalls& calls = FileCalls::system());

    const QString& path() const { return m_path; }

private:
    bool flushBuffer();
    // Closes and removes the temporary file, if any.
    void discardTemporary();

    // What differs from system to system (DurableFile_posix.cpp, DurableFile_win.cpp):
    // a new file's rights as the process's defaults give them;
    void giveNewFileDefaultRights();
    // the descriptor the temporary file is written through, -1 with the reason when none;
    int takeDescriptor(QString* reason);
    // closing it before the file takes the target's name;
    void closeDescriptor();
    // and letting go of the descriptor and the temporary file when the write is given up.
    void letGoOfDescriptor();

    QString m_path;
    Mode m_mode;
    FileCalls& m_calls;
    std::unique_ptr<QTemporaryFile> m_temporary;
    // The temporary file's name and descriptor, written and synced through the file calls.
    QString m_temporaryPath;
    int m_fd = -1;
    std::vector<char> m_buffer;
    Outcome m_failure;
};
