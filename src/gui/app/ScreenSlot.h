#pragma once

#include "gui/screens/ScreenWindow.h"

#include <QPointer>

#include <functional>

// One screen of the main menu as the run knows it: its public Receipt flag lives for the whole
// run, while its window is built at the first opening, hidden by Done, and destroyed by its
// close box (the next opening builds it again) or at the end of the program.
class ScreenSlot {
public:
    using Builder = std::function<ScreenWindow*()>;

    explicit ScreenSlot(Builder build = {})
        : m_build(std::move(build))
    {
    }

    void setBuilder(Builder build) { m_build = std::move(build); }

    // Whether the screen prints receipts; set by the main menu.
    bool Receipt = false;

    // Builds the window when there is none (running its load), then shows it. A newly built
    // window's return to the menu calls backToMenu.
    ScreenWindow* open(const std::function<void()>& backToMenu)
    {
        if (!m_window) {
            m_window = m_build();
            QObject::connect(m_window, &ScreenWindow::returnedToMenu, m_window, backToMenu);
        }
        m_window->open();
        return m_window;
    }

    ScreenWindow* window() const { return m_window; }

    // Destroys the window without running Done (the end of the program).
    void unload()
    {
        if (m_window) {
            m_window->hide();
            delete m_window;
        }
    }

private:
    Builder m_build;
    QPointer<ScreenWindow> m_window;
};
