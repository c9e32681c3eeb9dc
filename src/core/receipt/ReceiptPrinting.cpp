/*
 * Lays out patron receipts by printing texts and moving the printer's vertical position: a header,
 * body lines, then the footer or total. In immediate mode each of these calls ends its own
 * document, while in batch mode the printer holds everything until the footer ends it. Every end
 * goes through endDocument, which keeps only the run's first failure.
 */
#include "ReceiptPrinting.h"

#include "ReceiptPrinter.h"
#include "core/platform/Clock.h"
#include "core/platform/DateForms.h"
#include "core/platform/MessageTexts.h"
#include "core/settings/StationSettings.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {
constexpr qsizetype kReceiptWidth = 40;
}

// Holds references to all four arguments, the library name too, so each must outlive this object.
ReceiptPrinting::ReceiptPrinting(StationSettings& settings, ReceiptPrinter& printer,
                                 const Clock& clock, const QString& library)
    : m_settings(settings)
    , m_printer(printer)
    , m_clock(clock)
    , m_library(library)
{
}

QString ReceiptPrinting::centred(const QString& text)
{
    // A text too long gets no blanks instead of a negative count: 50 characters give 20 - 25, held
    // at 0, while "Have a great day!" (17) gets 12.
    const qsizetype blanks = kReceiptWidth / 2 - text.size() / 2;
    return QString(std::max<qsizetype>(0, blanks), u' ') + text;
}

QStringList ReceiptPrinting::dueDateLines(const QString& barcode, const QString& dueDate)
{
    return {u"Item barcode: "_s + barcode, u"DUE DATE: "_s + dueDate, u" "_s};
}

QStringList ReceiptPrinting::checkinLines(const QString& barcode, const QString& checkinDate)
{
    return {u"Copy barcode: "_s + barcode, u"Checkin Date: "_s + checkinDate, u" "_s};
}

bool ReceiptPrinting::immediate() const
{
    return m_settings.immediatePrint();
}

void ReceiptPrinting::endDocument()
{
    QString error;
    // m_failureNoted stays set after the reason is taken, so later failures are never reported
    // again; an empty reason becomes the generic text.
    if (m_printer.endDocument(&error) || m_failureNoted) {
        return;
    }
    m_failureNoted = true;
    m_untoldFailure = error.isEmpty() ? MessageTexts::printReasonUnknown() : error;
}

QString ReceiptPrinting::takePrintFailure()
{
    return std::exchange(m_untoldFailure, QString());
}

void ReceiptPrinting::printReceiptHeader(RecordKind kind)
{
    m_printer.print(u"\r"_s);

    if (m_settings.receiptHeader().isEmpty() || m_settings.receiptHeader() == u"|"_s) {
        m_settings.setReceiptHeader(m_library + u" LIBRARY|"_s);
    }

    QString block;
    const QString& header = m_settings.receiptHeader();
    qsizetype start = 0;
    // Each bar closes one header line, cut to 40 characters and centred, and text after the last
    // bar is not printed: "ORMIK LIBRARY|" gives one line with 14 blanks.
    for (qsizetype bar = header.indexOf(u'|'); bar >= 0; bar = header.indexOf(u'|', start)) {
        block += centred(header.mid(start, bar - start).left(kReceiptWidth)) + u"\r\n"_s;
        start = bar + 1;
    }
    m_printer.print(u'\r' + block);

    const QStringView title = receiptTitle(kind);
    Q_ASSERT(!title.isEmpty());
    m_printer.print(centred(title.toString()) + u"\r\n"_s);

    const QDateTime now = m_clock.now();
    m_printer.print(centred(u"DATE: "_s + DateForms::shortDate(now.date()) + u' ' +
                            DateForms::longTime(now.time())) +
                    u'\n');
    m_printer.print(u" \r"_s);

    // In batch mode the header stays with the printer until the footer ends the receipt or
    // abandonReceipt drops it.
    if (immediate()) {
        endDocument();
    }
}

void ReceiptPrinting::printReceiptLine(const QString& text)
{
    if (immediate()) {
        // An immediate line is a document of its own, which starts at the top, so it prints half
        // its own height down.
        m_printer.setCurrentY(m_printer.currentY() + m_printer.textHeight(text) / 2);
    }
    m_printer.print(text);
    if (immediate()) {
        endDocument();
    }
}

void ReceiptPrinting::printReceiptFooter()
{
    const QString retain = u"Please retain this receipt."_s;
    m_printer.setCurrentY(m_printer.currentY() + m_printer.textHeight(retain));
    m_printer.print(retain + u"\r\n\r\n"_s);

    m_printer.print(u"\r\n"_s + centred(u"Thank you for visiting."_s));

    const QString greatDay = centred(u"Have a great day!"_s);
    m_printer.setCurrentY(m_printer.currentY() - m_printer.textHeight(greatDay) / 2);
    m_printer.print(u"\r\n"_s + greatDay);

    const int feedLines = m_settings.feedLines();
    for (int i = 0; i < feedLines; ++i) {
        // With the buffered printer each feed moves up half a line and prints one line, so it
        // advances half a line: eight feeds add four lines.
        m_printer.setCurrentY(m_printer.currentY() - m_printer.textHeight(u"  "_s) / 2);
        m_printer.print(u"  "_s);
    }
    // This end sends a batch receipt whole; in immediate mode it sends the footer alone.
    endDocument();
}

void ReceiptPrinting::printReceiptLines(const QStringList& lines,
                                        const QList<bool>& crlfWhenImmediate)
{
    const bool addLineEnd = immediate();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Indices past the end of crlfWhenImmediate get no CR LF.
        const bool crlf = addLineEnd && i < crlfWhenImmediate.size() && crlfWhenImmediate.at(i);
        printReceiptLine(crlf ? lines.at(i) + u"\r\n"_s : lines.at(i));
    }
}

void ReceiptPrinting::printReceiptLines(const QStringList& lines)
{
    printReceiptLines(lines, QList<bool>(lines.size(), true));
}

void ReceiptPrinting::abandonReceipt()
{
    m_printer.discardDocument();
}

void ReceiptPrinting::printReceiptTotal(int items)
{
    printReceiptLines({u"TOTAL ITEMS: "_s + QString::number(items), u" "_s});
    printReceiptFooter();
}
