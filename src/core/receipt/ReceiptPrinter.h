#pragma once

#include <QList>
#include <QString>

// The printer as receipts use it: print a text as a line at the current vertical position, read
// and move that position by a text's height, and end the document, which sends everything
// printed since the last end as one job and starts the next document at the top.
class ReceiptPrinter {
public:
    virtual ~ReceiptPrinter() = default;

    // Prints the text and a line break; CR, LF or CR LF inside the text start new lines.
    virtual void print(const QString& text) = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentY(double y) = 0;
    // The height of the text's lines in the printer's font.
    virtual double textHeight(const QString& text) const = 0;
    // False, with the reason, when the document could not be printed.
    virtual bool endDocument(QString* error) = 0;
    // Drops what was printed since the last end without sending it anywhere.
    virtual void discardDocument() = 0;
};

// One printed document: each text with the vertical position it was printed at.
struct PrintedText {
    double y = 0;
    QString text;
    bool operator==(const PrintedText&) const = default;
};
using ReceiptDocument = QList<PrintedText>;

// Keeps the texts of the open document and the running position; each backend decides what
// ending a document does with them.
class BufferedReceiptPrinter : public ReceiptPrinter {
public:
    void print(const QString& text) override;
    double currentY() const override { return m_y; }
    void setCurrentY(double y) override { m_y = y; }
    double textHeight(const QString& text) const override;
    bool endDocument(QString* error) override;
    void discardDocument() override;

    // The lines of a text: CR LF, CR and LF each end one.
    static QStringList splitLines(const QString& text);

protected:
    virtual double lineHeight() const = 0;
    virtual bool submit(const ReceiptDocument& document, QString* error) = 0;

private:
    ReceiptDocument m_document;
    double m_y = 0;
};
