#pragma once

#include "core/receipt/ReceiptPrinter.h"

// A printer for tests: keeps every ended document; can be told to fail.
class RecordingReceiptPrinter final : public BufferedReceiptPrinter {
public:
    static constexpr double kLineHeight = 10;

    QList<ReceiptDocument> documents;
    // When set, every document fails with this reason and is not kept.
    QString failWith;

protected:
    double lineHeight() const override { return kLineHeight; }
    bool submit(const ReceiptDocument& document, QString* error) override;
};
