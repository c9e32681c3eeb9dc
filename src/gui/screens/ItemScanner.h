#pragma once

#include "core/log/RecordKind.h"
#include "core/log/TransactionLog.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLineEdit;

class ScanList;
class Station;

// The processing of one item barcode, the same on all five scanning screens: validation,
// the receipt header where the screen prints it at the first item, the duplicate question, the
// date (taken last, right before the record is built), the log append, then the list line, the
// receipt lines and the emptied box. Once the record is written, a step that fails is skipped and
// the next one runs: the written record stands. When the append fails the barcode stays in the box
// for a retry, selected (ScanBox), so that a new scan takes its place.
class ItemScanner {
public:
    struct Setup {
        QLineEdit* entry = nullptr;
        ScanList* list = nullptr;
        QString duplicateQuestion;
        // The date of the scan (due date or check-in date), brought up to the current day
        // where it counts from today; none on the reserve screens, which form no record date.
        // The list and receipt show it in the short date form, the record in record form.
        std::function<QDate()> date;
        // The record for the barcode and the record-form date.
        std::function<RecordBuilder(const QString& barcode, const QString& recordDate)> record;
        // Whether the screen prints receipts now; none for the reserve screens.
        std::function<bool()> receipt;
        // The receipt kind whose header this screen prints before its first item; none when
        // the header is printed elsewhere (at the patron step).
        std::optional<RecordKind> headerKind;
        // The receipt lines of one item.
        std::function<QStringList(const QString& barcode, const QString& date)> receiptLines;
    };

    ItemScanner(Station& station, Setup setup);

    // Processes the text of the entry box; true when a record was written.
    bool process();

private:
    Station& m_station;
    Setup m_setup;
};
