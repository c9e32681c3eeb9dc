#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class RecordingReceiptPrinter;

// Printed receipts as window tests compare them: each document the recording printer kept is
// one line of its texts.
namespace WindowTesting {

// A printed document as one line of its texts, with line breaks made visible.
QString documentLine(const QStringList& texts);
// The documents the printer kept, each as one line.
QStringList printed(const RecordingReceiptPrinter& printer);
// Ends the document the printer holds open, so that texts printed but not yet ended show up
// as one more document (an empty one when nothing is pending).
void flush(RecordingReceiptPrinter& printer);

// The texts of a receipt header in the C locale. Each line is given as centred on the
// receipt; the defaults are the library "ORMIK LIBRARY|" at 14:05:33 on 14 March 2001.
QStringList
receiptHeader(const QString& titleLine,
              const QString& dateLine = QStringLiteral("       DATE: 14 Mar 2001 14:05:33"),
              const QString& libraryLine = QStringLiteral("              ORMIK LIBRARY"));
// The receipt footer with the given number of feed lines (8 by default).
QStringList receiptFooter(int feedLines = 8);

// A body line of a receipt and whether it takes CR LF when printing immediately.
struct BodyLine {
    QString text;
    bool crlf;
};

// The body lines of an item with a due date (checkout, renew).
QList<BodyLine> dueDateLines(const QString& item, const QString& due);
// The total after the items.
QList<BodyLine> totalLines(int items);

// Printing immediately, every body line is a document of its own.
QStringList bodyDocuments(const QList<BodyLine>& body);
// The documents a receipt leaves the printer as: printing immediately, the header, every body
// line and the footer are documents of their own; in batch mode all of it is one. An empty
// header stands for none (the lines of a receipt whose header went out before).
QStringList receiptDocuments(bool immediate, const QStringList& header,
                             const QList<BodyLine>& body);

} // namespace WindowTesting
