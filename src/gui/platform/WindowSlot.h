#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// Keeps one window of a kind for the whole run: built on first use, kept (hidden) between uses,
// rebuilt after its close box destroyed it, destroyed at the end of the program. The screens of
// the main menu and the two date choosers live in such slots.
template <typename Window>
class WindowSlot {
public:
    using Builder = std::function<Window*()>;

    explicit WindowSlot(Builder build = {})
        : m_build(std::move(build))
    {
    }
    ~WindowSlot() { unload(); }

    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    void setBuilder(Builder build) { m_build = std::move(build); }

    // The window, built first when there is none.
    Window* load()
    {
        if (!m_window) {
            m_window = m_build();
        }
        return m_window;
    }
    // The window, or none when it was never built or has been destroyed since.
    Window* window() const { return m_window; }

    // Destroys the window without running anything of its own (the end of the program).
    void unload()
    {
        if (m_window) {
            m_window->hide();
            delete m_window.data();
        }
    }

private:
    Builder m_build;
    QPointer<Window> m_window;
};
