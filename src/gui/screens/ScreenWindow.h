#pragma once

#include <QWidget>

class Station;

// What every screen the main menu opens has in common: Done hides it and shows the main menu
// again; its close box, while the screen is on view, runs Done and then destroys the window,
// so that the next opening builds it afresh.
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    // The window copies the station's library policy as it is built: its records carry that
    // copy for as long as the window lives.
    explicit ScreenWindow(Station& station, QWidget* parent = nullptr);

    const QString& library() const { return m_library; }

    // Shows the window in the middle of the screen with the focus where the screen wants it.
    void open();

Q_SIGNALS:
    // The operator left the screen: the main menu is to be shown.
    void returnedToMenu();

protected:
    // The screen's own Done steps, up to (not including) the return to the main menu.
    virtual void done() = 0;
    // Brings dates counted from today up to the current day, when the calendar day has
    // changed since they were; run each time the screen is shown and every half minute while it
    // is on the screen (DayWatch). Screens without such dates have nothing to do.
    virtual void followToday() {}
    // The control that takes the focus each time the screen is opened (its scan box, so that a
    // scan right after opening is not lost); none to leave the focus where it was.
    virtual QWidget* openingFocus() const = 0;

    // Done: the screen's steps, then the main menu is shown and this screen hidden.
    void leave();

    void closeEvent(QCloseEvent* event) override;

    Station& m_station;
    const QString m_library;

private:
    bool m_everShown = false;
};
