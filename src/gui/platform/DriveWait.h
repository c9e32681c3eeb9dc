#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;
class QTimer;
class QWidget;

// Waits, without freezing, for file work on the log drive that may block for as long as a
// network share does not answer. The work runs off the window thread (BackgroundCall); once it
// has taken 50 ms, run() goes back to the window thread's events: the window repaints, and
// after two seconds a notice over the window says which drive is waited for and for how long.
// Meanwhile the window
// takes no input: keys typed into it are held back as text (typedMeanwhile(), for the caller to
// refuse with a message once it has told the outcome), and the buttons pressed and the close
// box wait for the outcome (replayRequests()).
class DriveWait final : public QObject {
public:
    static constexpr int kNoticeAfterMs = 2000;
    // The object name of the notice, by which a test finds it.
    static constexpr const char* kNoticeName = "DriveWaitNotice";

    // The window the operator waits at, or none at start-up (the notice then stands on its
    // own in the middle of the screen); the drive as the station names it ("N:\").
    DriveWait(QWidget* window, QString drive);
    ~DriveWait() override;

    // Runs the work and returns once it is done.
    void run(std::function<void()> work);

    // While the work waits for the operator (a question asked on the window thread), the
    // notice is not shown and its count starts again when the work goes on.
    void pause();
    void resume();
    // The drive the notice names, when the work turned to another one.
    void setDrive(const QString& drive) { m_drive = drive; }

    // The keys typed into the window during the wait, as text (Enter, and keys held with Ctrl
    // or Alt, left out); none of them was taken.
    const QString& typedMeanwhile() const { return m_typed; }
    // Presses again, once the window thread is back in its own loop, each button pressed
    // during the wait, then closes the window if its close box was pressed.
    void replayRequests();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the notice, with the seconds waited, once the work has taken two seconds.
    void beat();
    bool inWindow(QObject* object) const;

    QPointer<QWidget> m_window;
    QString m_drive;
    QElapsedTimer m_elapsed;
    QLabel* m_notice = nullptr;
    QTimer* m_beat = nullptr;
    bool m_waiting = false;
    bool m_paused = false;
    QString m_typed;
    QList<QPointer<QAbstractButton>> m_pressed;
    QPointer<QAbstractButton> m_pressStarted;
    bool m_closeAsked = false;
};
