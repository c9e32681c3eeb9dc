#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SettingEdit;
}

class ListEditorRunner;
class DriveMap;
class StationSettings;

// The settings editor, the program's first window. It is filled from the settings at start-up,
// shown when DisplayProperties asks for it, and changes the settings in memory only: Accept
// takes the edited values and start-up goes on; the close box may end the program without
// saving anything.
class SettingEdit final : public QWidget {
    Q_OBJECT
public:
    SettingEdit(StationSettings& settings, const DriveMap& drives,
                ListEditorRunner& listEditorRunner, QWidget* parent = nullptr);
    ~SettingEdit() override;

    // Closes the window for good without the closing question (the library chooser does this).
    void closeFromCode();

Q_SIGNALS:
    // Accept took the edited values: start-up goes on.
    void accepted();
    // The operator closed the window and chose to leave without saving.
    void exitWithoutSaving();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void showNamesAndCodes();
    void showReceiptHeader();
    void showFeedAndPrinting();
    void selectLogDrive(bool fallBackToC);
    void showCodeListsEnabled();
    void correctStationNumber();
    void keepHeaderEncodable();
    void accept();
    void restore();

    std::unique_ptr<Ui::SettingEdit> m_ui;
    StationSettings& m_settings;
    const DriveMap& m_drives;
    ListEditorRunner& m_listEditorRunner;
    QString m_loadedLibraries;
    QString m_loadedProfiles;
    bool m_closingFromCode = false;
};
