#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class EditList;
}

// The list editor window: the codes of one list (library policies or user profiles), sorted,
// with Add, Remove and Done. It knows neither list; ListEditorRunner fills it and takes the result.
class EditList final : public QDialog {
    Q_OBJECT
public:
    explicit EditList(QWidget* parent = nullptr);
    ~EditList() override;

    void setEntries(const QStringList& entries);
    QStringList entries() const;

protected:
    // The close box acts as Done: with an empty list the window stays open.
    void closeEvent(QCloseEvent* event) override;
    // Esc does nothing: the list is left by Done or the close box only.
    void reject() override {}

private:
    void add();
    void remove();
    // Hides the window when the list has an entry; true when it did.
    bool finish();

    std::unique_ptr<Ui::EditList> m_ui;
};
