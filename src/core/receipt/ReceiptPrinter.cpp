/*
 * Buffers each text with the position it starts at and moves the position on by the text's height,
 * until ending a document passes the buffer to submit.
 */
#include "ReceiptPrinter.h"

#include <QRegularExpression>

QStringList BufferedReceiptPrinter::splitLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

void BufferedReceiptPrinter::print(const QString& text)
{
    m_document.append({m_y, text});
    m_y += textHeight(text);
}

double BufferedReceiptPrinter::textHeight(const QString& text) const
{
    // Split pieces are counted, so a trailing break adds a line: "x\r\n" is two lines high.
    return lineHeight() * static_cast<double>(splitLines(text).size());
}

bool BufferedReceiptPrinter::endDocument(QString* error)
{
    // Reset before submit, so even a failed submit leaves the next document empty and at the top.
    const ReceiptDocument document = std::exchange(m_document, {});
    m_y = 0;
    return submit(document, error);
}

void BufferedReceiptPrinter::discardDocument()
{
    m_document.clear();
    m_y = 0;
}
