#include "QtReceiptPrinter.h"

#include "core/platform/MessageTexts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace {
constexpr double kPointSize = 10;
constexpr int kColumns = 40;
} // namespace

QtReceiptPrinter::QtReceiptPrinter()
    : m_font(QFontDatabase::systemFont(QFontDatabase::FixedFont))
{
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
    m_font.setPointSizeF(kPointSize);
}

double QtReceiptPrinter::lineHeight() const
{
    return kPointSize * 1.2;
}

bool QtReceiptPrinter::submit(const ReceiptDocument& document, QString* error)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        *error = MessageTexts::printerNone();
        return false;
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(u"Brenlowick receipt"_s);

    QPainter painter;
    if (!painter.begin(&printer)) {
        *error = MessageTexts::printerNotOpened().arg(printerInfo.printerName());
        return false;
    }

    // Points to device units; the font shrinks until 40 columns fit the printable width.
    const double scale = printer.resolution() / 72.0;
    const double pageWidth = painter.device()->width();
    const double pageHeight = painter.device()->height();
    QFont font = m_font;
    for (QFontMetricsF metrics(font, &printer);
         metrics.horizontalAdvance(QString(kColumns, u'M')) > pageWidth && font.pointSizeF() > 4;
         metrics = QFontMetricsF(font, &printer)) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    painter.setFont(font);
    const double ascent = QFontMetricsF(font, &printer).ascent();
    const double line = lineHeight() * scale;

    double pageTop = 0;
    for (const PrintedText& printed : document) {
        const QStringList lines = splitLines(printed.text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const double y = printed.y * scale + static_cast<double>(i) * line;
            if (y - pageTop + line > pageHeight) {
                printer.newPage();
                pageTop = y;
            }
            painter.drawText(QPointF(0, y - pageTop + ascent), lines.at(i));
        }
    }
    if (!painter.end()) {
        *error = MessageTexts::printJobNotFinished();
        return false;
    }
    return true;
}
