#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class QTimer;
class QWidget;

// Waits, without freezing, for file work on the log drive that may block for as long as a
// network share does not answer. The work runs off the window thread (BackgroundCall); once it
// has taken 50 ms, run() goes back to the window thread's events: the window repaints, and
// after two seconds a notice over the window says which drive is waited for and for how long.
// Meanwhile the window
// takes no input: the keys typed into it, the buttons pressed and its close box are held back,
// in their order, and act once the caller has told the outcome (replayRequests()), as they
// did when the window thread itself was blocked.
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

    // Hands on what the operator did during the wait, in its order, once the window thread is
    // back in its own loop: each key to the control that then has the focus, each button
    // pressed to its button, the close box to the window.
    void replayRequests();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the notice, with the seconds waited, once the work has taken two seconds.
    void beat();
    bool inWindow(QObject* object) const;
    void holdBackClick(QAbstractButton* button);

    QPointer<QWidget> m_window;
    QString m_drive;
    QElapsedTimer m_elapsed;
    QLabel* m_notice = nullptr;
    QTimer* m_beat = nullptr;
    bool m_waiting = false;
    bool m_paused = false;
    QList<std::function<void()>> m_heldBack;
    QPointer<QAbstractButton> m_pressStarted;
};
