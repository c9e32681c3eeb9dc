#pragma once

#include "core/receipt/ReceiptPrinter.h"

#include <QFont>

// Receipts on the system's default printer through Qt Print Support (CUPS on Linux, the
// spooler on Windows). Each ended document is one print job, on the queue's own paper. The
// default printer is looked up again right before each job, so a printer that went away is
// noticed instead of the job vanishing. A fixed-pitch font, shrunk where the page is narrow,
// keeps 40 columns in line. On a receipt printer's roll each job's page is as long as what it
// prints (at least as long as the roll is wide), not the queue's page length.
class QtReceiptPrinter final : public BufferedReceiptPrinter {
public:
    QtReceiptPrinter();

protected:
    // In points: the layout runs in points and is scaled to the printer's resolution.
    double lineHeight() const override;
    bool submit(const ReceiptDocument& document, QString* error) override;

private:
    QFont m_font;
};
