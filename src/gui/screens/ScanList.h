#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QListWidget;

// A screen's list of what was scanned since it was opened or since the last patron (CopyDisp):
// one line per written record, in scan order, either "barcode - date" or the barcode alone.
// The list is for display only: when it gets the focus it hands it back to the entry box.
class ScanList final : public QObject {
public:
    enum class Lines { BarcodeAndDate, BarcodeOnly };

    ScanList(QListWidget* list, Lines lines, std::function<void()> handBackFocus);

    void add(const QString& barcode, const QString& date);
    // The duplicate test: a line whose barcode part (before its first " - ", or the whole line)
    // equals the barcode exactly.
    bool holds(const QString& barcode) const;
    int count() const;
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_list;
    Lines m_lines;
    std::function<void()> m_handBackFocus;
};
