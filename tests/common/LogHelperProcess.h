#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// Runs the loghelper program (tests/common/loghelper.cpp): another station that holds the log's
// lock or appends to the log from a process of its own.
class LogHelperProcess {
public:
    // A process that holds the lock on path; empty, with the reason in *why, when it could not
    // take it.
    static std::unique_ptr<LogHelperProcess> holdLock(const QString& path, QString* why)
    {
        auto helper = std::make_unique<LogHelperProcess>(QStringList{QStringLiteral("hold"), path});
        if (!helper->waitForOutput("locked\n")) {
            *why = helper->describe();
            return nullptr;
        }
        return helper;
    }

    // A writer of count lines "writer-<id>-<seq>" to folder/LOG, which starts on go().
    static std::unique_ptr<LogHelperProcess> writer(const QString& folder, int id, int count)
    {
        return std::make_unique<LogHelperProcess>(QStringList{
            QStringLiteral("append"), folder, QString::number(id), QString::number(count)});
    }

    // A writer of the long lines longLine(id, first) ... to folder/LOG, count of them (0: until
    // killed), which starts at once and prints "ack <seq>" after each line written.
    static std::unique_ptr<LogHelperProcess> longWriter(const QString& folder, int id, int first,
                                                        int count)
    {
        return std::make_unique<LogHelperProcess>(
            QStringList{QStringLiteral("long"), folder, QString::number(id), QString::number(first),
                        QString::number(count)});
    }

    explicit LogHelperProcess(const QStringList& arguments)
    {
        m_process.setProgram(QStringLiteral(BRENLOWICK_LOGHELPER));
        m_process.setArguments(arguments);
        // Text mode: the helper's lines end in CR LF on Windows, read here as LF.
        m_process.start(QIODevice::ReadWrite | QIODevice::Text);
    }

    ~LogHelperProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kDeadlineMs);
        }
    }

    LogHelperProcess(const LogHelperProcess&) = delete;
    LogHelperProcess& operator=(const LogHelperProcess&) = delete;

    // Waits until the helper has printed text (or has ended, or the deadline has passed).
    bool waitForOutput(const QByteArray& text)
    {
        const QDeadlineTimer deadline(kDeadlineMs);
        while (true) {
            m_output += m_process.readAllStandardOutput();
            if (m_output.contains(text)) {
                return true;
            }
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
                return false;
            }
            m_process.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        }
    }

    // Lets a writer start.
    void go()
    {
        m_process.write("go\n");
        m_process.waitForBytesWritten(kDeadlineMs);
    }

    // Tells a holder to let go and waits until the process, and so its lock, is gone.
    bool release()
    {
        m_process.closeWriteChannel();
        return finish();
    }

    // Ends the process at once (SIGKILL, TerminateProcess): the lock goes with it, whatever
    // state it leaves behind.
    bool killHard()
    {
        if (m_process.state() != QProcess::Running) {
            return false;
        }
        m_process.kill();
        m_process.waitForFinished(kDeadlineMs);
        return m_process.state() == QProcess::NotRunning;
    }

    // Waits for the end; true when the helper ended normally with exit code 0.
    bool finish(int deadlineMs = kDeadlineMs)
    {
        m_process.waitForFinished(deadlineMs);
        m_output += m_process.readAllStandardOutput();
        return m_process.state() == QProcess::NotRunning &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    // Reads what the helper has printed so far, without waiting.
    void readOutput() { m_output += m_process.readAllStandardOutput(); }

    QProcess& process() { return m_process; }
    const QByteArray& output() const { return m_output; }

    QString describe()
    {
        m_output += m_process.readAllStandardOutput();
        return QStringLiteral("loghelper %1: state %2, exit code %3, output \"%4\", errors \"%5\"")
            .arg(m_process.arguments().join(u' '))
            .arg(static_cast<int>(m_process.state()))
            .arg(m_process.exitCode())
            .arg(QString::fromLocal8Bit(m_output).trimmed(),
                 QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed());
    }

    static constexpr int kDeadlineMs = 60000;

private:
    QProcess m_process;
    QByteArray m_output;
};
