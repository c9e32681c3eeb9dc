/*
 * Builds the expected receipt output that window tests compare with RecordingReceiptPrinter's
 * documents. Each document becomes one line: its texts joined by " ¦ ", with CR and LF escaped as
 * \r and \n. The header, body-line and footer builders give the texts, and receiptDocuments
 * arranges them either as separate documents or as one batch.
 */
#include "Receipts.h"

#include "common/RecordingReceiptPrinter.h"

using namespace Qt::StringLiterals;

namespace WindowTesting {

QString documentLine(const QStringList& texts)
{
    QString line = texts.join(u" ¦ "_s);
    // Escaping keeps each document on one line, so a text "A\r\n" appears as the characters A\r\n.
    line.replace(u"\r"_s, u"\\r"_s);
    line.replace(u"\n"_s, u"\\n"_s);
    return line;
}

QStringList printed(const RecordingReceiptPrinter& printer)
{
    QStringList result;
    for (const ReceiptDocument& document : printer.documents) {
        QStringList texts;
        for (const PrintedText& text : document) {
            texts.append(text.text);
        }
        result.append(documentLine(texts));
    }
    return result;
}

void flush(RecordingReceiptPrinter& printer)
{
    QString error;
    // Ends the open document so its buffered texts land in documents; any error is ignored.
    printer.endDocument(&error);
}

QStringList receiptHeader(const QString& titleLine, const QString& dateLine,
                          const QString& libraryLine)
{
    return {
        u"\r"_s,  u"\r"_s + libraryLine + u"\r\n"_s, titleLine + u"\r\n"_s, dateLine + u"\n"_s,
        u" \r"_s,
    };
}

QStringList receiptFooter(int feedLines)
{
    QStringList texts = {
        u"Please retain this receipt.\r\n\r\n"_s,
        u"\r\n         Thank you for visiting."_s,
        u"\r\n            Have a great day!"_s,
    };
    // Each feed line is a separate text of two blanks.
    for (int i = 0; i < feedLines; ++i) {
        texts.append(u"  "_s);
    }
    return texts;
}

QList<BodyLine> dueDateLines(const QString& item, const QString& due)
{
    return {{u"Item barcode: "_s + item, true}, {u"DUE DATE: "_s + due, true}, {u" "_s, true}};
}

QList<BodyLine> totalLines(int items)
{
    return {{u"TOTAL ITEMS: "_s + QString::number(items), true}, {u" "_s, true}};
}

QStringList bodyDocuments(const QList<BodyLine>& body)
{
    QStringList documents;
    for (const BodyLine& line : body) {
        // A body line becomes a document of its own, with CR LF appended only when its flag is
        // set.
        documents.append(documentLine({line.text + (line.crlf ? u"\r\n"_s : QString())}));
    }
    return documents;
}

QStringList receiptDocuments(bool immediate, const QStringList& header, const QList<BodyLine>& body)
{
    // Immediate: the header as one document, one document per body line, then the footer; an empty
    // header gives no document at all.
    if (immediate) {
        QStringList documents;
        if (!header.isEmpty()) {
            documents.append(documentLine(header));
        }
        return documents + bodyDocuments(body) + QStringList{documentLine(receiptFooter())};
    }
    // Batch: the header, the body texts and the footer all go into one document, and the body
    // lines' CR LF flags are not used.
    QStringList batch = header;
    for (const BodyLine& line : body) {
        batch.append(line.text);
    }
    return {documentLine(batch + receiptFooter())};
}

} // namespace WindowTesting
