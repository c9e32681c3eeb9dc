/*
 * Refuses each document with failWith's reason when that is set; otherwise keeps it in documents.
 */
#include "RecordingReceiptPrinter.h"

bool RecordingReceiptPrinter::submit(const ReceiptDocument& document, QString* error)
{
    if (!failWith.isEmpty()) {
        *error = failWith;
        return false;
    }
    documents.append(document);
    return true;
}
