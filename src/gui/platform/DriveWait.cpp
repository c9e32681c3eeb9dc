#include "DriveWait.h"

#include "Forms.h"
#include "core/platform/BackgroundCall.h"
#include "core/platform/MessageTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

namespace {

// Often enough that the seconds shown are never more than a fifth of a second behind.
constexpr int kBeatMs = 200;
// How long the window thread simply waits before it goes back to its events: short enough to
// pass unnoticed, long enough for nearly every append on a drive that answers.
constexpr int kQuickMs = 50;

} // namespace

DriveWait::DriveWait(QWidget* window, QString drive)
    : m_window(window)
    , m_drive(std::move(drive))
{
}

DriveWait::~DriveWait()
{
    delete m_notice;
}

void DriveWait::run(std::function<void()> work)
{
    BackgroundCall call;
    QEventLoop loop;
    connect(&call, &BackgroundCall::finished, &loop, &QEventLoop::quit);

    m_beat = new QTimer(this);
    m_beat->setInterval(kBeatMs);
    connect(m_beat, &QTimer::timeout, this, &DriveWait::beat);

    m_elapsed.start();
    call.start(std::move(work));
    if (call.waitFor(kQuickMs)) {
        delete m_beat;
        m_beat = nullptr;
        return;
    }

    m_waiting = true;
    m_paused = false;
    qApp->installEventFilter(this);
    m_beat->start();
    loop.exec();
    qApp->removeEventFilter(this);
    m_waiting = false;

    delete m_beat;
    m_beat = nullptr;
    if (m_notice) {
        m_notice->hide();
    }
}

void DriveWait::pause()
{
    m_paused = true;
    if (m_notice) {
        m_notice->hide();
    }
}

void DriveWait::resume()
{
    m_paused = false;
    m_elapsed.start();
}

void DriveWait::beat()
{
    if (m_paused || m_elapsed.elapsed() < kNoticeAfterMs) {
        return;
    }
    if (!m_notice) {
        // Over the whole window, so that nothing under it looks as if it could be used.
        m_notice = new QLabel(m_window);
        m_notice->setObjectName(QLatin1StringView(kNoticeName));
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setWordWrap(true);
        m_notice->setTextFormat(Qt::PlainText);
        m_notice->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_notice->setAutoFillBackground(true);
        m_notice->setMargin(12);
        if (m_window) {
            m_notice->setGeometry(m_window->rect());
        } else {
            m_notice->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
            m_notice->setWindowTitle(MessageTexts::messageTitle());
            m_notice->resize(360, 90);
            Forms::centreOnScreen(m_notice);
        }
    }
    const auto seconds = static_cast<int>(m_elapsed.elapsed() / 1000);
    const QString text = MessageTexts::logDriveWaiting().arg(m_drive, QString::number(seconds));
    if (m_notice->text() != text) {
        m_notice->setText(text);
    }
    if (!m_notice->isVisible()) {
        m_notice->show();
        m_notice->raise();
    }
}

bool DriveWait::inWindow(QObject* object) const
{
    if (!m_window) {
        return false;
    }
    if (auto* shortcut = qobject_cast<QShortcut*>(object)) {
        object = shortcut->parent();
    }
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->window() == m_window;
}

bool DriveWait::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_waiting || !inWindow(watched)) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // An access key (Alt+D) goes on to its button, which takes it below; every other key
        // is kept from starting a shortcut and comes back as a key press.
        if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier) {
            return false;
        }
        event->accept();
        return true;
    }
    case QEvent::Shortcut:
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            holdBackClick(button);
        }
        return true;
    case QEvent::KeyPress: {
        std::shared_ptr<QKeyEvent> key(static_cast<QKeyEvent*>(event)->clone());
        m_heldBack.append([this, key] {
            QWidget* target = QApplication::focusWidget();
            if (!target || target->window() != m_window) {
                target = m_window;
            }
            if (target) {
                QCoreApplication::postEvent(target, key->clone());
            }
        });
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_pressStarted = qobject_cast<QAbstractButton*>(watched);
        return true;
    case QEvent::MouseButtonRelease:
        // A click is a press and a release on the same button.
        if (m_pressStarted && m_pressStarted == watched) {
            holdBackClick(m_pressStarted);
        }
        m_pressStarted = nullptr;
        return true;
    case QEvent::Close:
        if (watched == m_window) {
            m_heldBack.append([this] {
                if (m_window) {
                    QMetaObject::invokeMethod(m_window, &QWidget::close, Qt::QueuedConnection);
                }
            });
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DriveWait::holdBackClick(QAbstractButton* button)
{
    m_heldBack.append([button = QPointer<QAbstractButton>(button)] {
        if (button) {
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        }
    });
}

void DriveWait::replayRequests()
{
    // Posted, so that each acts in its turn after the caller is done, as the window system's
    // own events would.
    const auto heldBack = std::exchange(m_heldBack, {});
    for (const auto& replay : heldBack) {
        replay();
    }
}
