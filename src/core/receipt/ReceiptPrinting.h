#pragma once

#include "core/log/RecordKind.h"

#include <QString>
#include <QStringList>

class Clock;
class ReceiptPrinter;
class StationSettings;

// Receipts for the patron, 40 characters wide, printed in one of two modes: in batch mode a
// whole receipt is one document; in immediate mode (ImmediatePrint on) the header, every body
// line and the footer are documents of their own. A printing failure never undoes a
// transaction: the first one of the run is kept for the windows to tell the operator, once, and
// the program goes on.
class ReceiptPrinting {
public:
    ReceiptPrinting(StationSettings& settings, ReceiptPrinter& printer, const Clock& clock,
                    const QString& library);

    // The header lines, the title of the kind's receipt (checkout, check-in or renewal), the
    // date line. An empty header (or a lone bar) is first replaced by the library's name, in the
    // settings too.
    void printReceiptHeader(RecordKind kind);
    void printReceiptLine(const QString& text);
    // The same for every kind; always ends the document.
    void printReceiptFooter();

    bool immediate() const;
    // Prints body lines one by one; in immediate mode a line in crlfWhenImmediate (by index)
    // has CR LF appended, as the receipt layout asks for that line.
    void printReceiptLines(const QStringList& lines, const QList<bool>& crlfWhenImmediate);
    // Body lines that all take CR LF in immediate mode.
    void printReceiptLines(const QStringList& lines);
    // Drops a receipt that was begun but is left without items (the screen was left before any
    // item was written). In batch mode its header never reaches the printer, so the next
    // receipt does not start with it; in immediate mode what was printed is out already.
    void abandonReceipt();
    // Closes a checkout or renewal receipt: "TOTAL ITEMS: " with the count, a blank line, the
    // footer.
    void printReceiptTotal(int items);

    // The body lines of one item: checkout and renewal receipts show its due date, check-in
    // receipts its check-in date.
    static QStringList dueDateLines(const QString& barcode, const QString& dueDate);
    static QStringList checkinLines(const QString& barcode, const QString& checkinDate);

    // The reason the first document of the run that failed could not be printed, once: empty
    // when none failed, and after it was taken.
    QString takePrintFailure();

    // A text with 20 - floor(n / 2) blanks in front, so that it centres on 40 columns.
    static QString centred(const QString& text);

private:
    void endDocument();

    StationSettings& m_settings;
    ReceiptPrinter& m_printer;
    const Clock& m_clock;
    const QString& m_library;
    bool m_failureNoted = false;
    QString m_untoldFailure;
};
