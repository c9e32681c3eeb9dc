#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class LibChooser;
}

class ListEditorRunner;
class Station;

// The library chooser: the operator confirms the station's library policy for the run. The
// window stays loaded, hidden, for the rest of the run.
class LibChooser final : public QDialog {
    Q_OBJECT
public:
    LibChooser(Station& station, ListEditorRunner& listEditorRunner, QWidget* parent = nullptr);
    ~LibChooser() override;

Q_SIGNALS:
    // Ok was confirmed with Yes: the main menu comes next.
    void libraryConfirmed();
    // Exit was confirmed with Yes: the program saves the settings and ends.
    void exitConfirmed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc (the cancel button) is Exit.
    void reject() override;

private:
    void ok();
    // True when the operator chose to leave.
    bool exitProgram();

    std::unique_ptr<Ui::LibChooser> m_ui;
    Station& m_station;
};
