#pragma once

#include "gui/screens/ScreenWindow.h"

#include <memory>

namespace Ui {
class CreateUser;
}

class ListEditorRunner;
class QLineEdit;
class Station;

// The add-patron screen: registers a new patron (name, new card barcode, user profile) as one
// new-patron record in the log.
class CreateUser final : public ScreenWindow {
    Q_OBJECT
public:
    CreateUser(Station& station, ListEditorRunner& listEditorRunner, QWidget* parent = nullptr);
    ~CreateUser() override;

    // "Last, First M." from the three name boxes' texts: each name with its first character in
    // capitals and the rest in small letters, the middle name's first character as the initial.
    static QString composeName(const QString& last, const QString& first, const QString& middle);

protected:
    void done() override;
    QWidget* openingFocus() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPatron();
    void selectRememberedProfile();
    // Refuses a box holding a character that cannot stand in a record line; true when all
    // boxes are fine.
    bool entriesCanBeRecorded();
    void clearEntries();

    std::unique_ptr<Ui::CreateUser> m_ui;
};
