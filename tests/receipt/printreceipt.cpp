// Prints one checkout receipt of two items on the system's default printer through
// QtReceiptPrinter, as the checkout screen prints it: in batch mode (one document), or with
// the argument "immediate" printing as data is entered (a document for the header, each line
// and the footer). Its header has a second line of 40 characters, the widest a receipt line
// is. Used by cups_print_test.sh, which reads the printed pages back. Exit code 0 when the
// receipt went to the printer; 1, with the reason, when the operator would have been told that
// it could not be printed.

#include "core/platform/Clock.h"
#include "core/receipt/ReceiptPrinting.h"
#include "core/settings/StationSettings.h"
#include "gui/platform/QtReceiptPrinter.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

class FixedClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2001, 3, 14), QTime(14, 5, 33)); }
    void waitOneSecond() override {}
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    const bool immediate = argc > 1 && qstrcmp(argv[1], "immediate") == 0;
    StationSettings settings;
    settings.setReceiptHeader(u"ORMIK LIBRARY|0123456789012345678901234567890123456789|"_s);
    settings.setText(StationSettings::Key::ImmediatePrint, immediate ? u"1"_s : u"0"_s);
    settings.setText(StationSettings::Key::FeedLines, u"2"_s);
    const QString library = u"ORMIK"_s;
    FixedClock clock;
    QtReceiptPrinter printer;
    ReceiptPrinting receipts(settings, printer, clock, library);

    receipts.printReceiptHeader(RecordKind::Checkout);
    receipts.printReceiptLines({u" "_s, u"PATRON BARCODE: 21234000012345"_s, u" "_s, u" "_s});
    receipts.printReceiptLines(
        {u"Item barcode: 31234000012345"_s, u"DUE DATE: 28 Mar 2001"_s, u" "_s});
    receipts.printReceiptLines(
        {u"Item barcode: 31234000012352"_s, u"DUE DATE: 4 Apr 2001"_s, u" "_s});
    receipts.printReceiptLines({u"TOTAL ITEMS: 2"_s, u" "_s});
    receipts.printReceiptFooter();

    const QString failure = receipts.takePrintFailure();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "printreceipt: the receipt could not be printed: %s\n",
                     qPrintable(failure));
        return 1;
    }
    return 0;
}
