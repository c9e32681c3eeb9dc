#include "QtReceiptPrinter.h"

#include "core/platform/MessageTexts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr double kPointSize = 10;
constexpr int kColumns = 40;

// A receipt printer's paper is a roll: a page no wider than this, at least twice as long as it
// is wide (58, 76, 80 and 112 mm rolls; no office paper is so narrow and long).
constexpr double kWidestRollMm = 120;

bool printsOnARoll(const QPrinterInfo& printer)
{
    const QSizeF page = printer.defaultPageSize().size(QPageSize::Millimeter);
    return printer.supportsCustomPageSizes() && page.width() > 0 && page.width() <= kWidestRollMm &&
           page.height() >= 2 * page.width();
}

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
    // The queue's own paper: a new printer object starts on the locale's office size instead.
    if (printerInfo.defaultPageSize().isValid()) {
        printer.setPageSize(printerInfo.defaultPageSize());
    }
    if (printsOnARoll(printerInfo)) {
        // On a roll the page is as long as the document: the queue's page length would feed a
        // whole page after every document, and printing as data is entered every line is one.
        double bottom = 0;
        for (const PrintedText& printed : document) {
            bottom = std::max(bottom, printed.y + textHeight(printed.text));
        }
        // Never shorter than the roll is wide: CUPS turns a page that is wider than long on its
        // side, and the receipt would come out across the roll.
        const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Point);
        const QSizeF roll = printerInfo.defaultPageSize().size(QPageSize::Point);
        const double length =
            std::max({bottom + margins.top() + margins.bottom(), roll.width(),
                      printerInfo.minimumPhysicalPageSize().size(QPageSize::Point).height()});
        printer.setPageSize(QPageSize(QSizeF(roll.width(), std::ceil(length)), QPageSize::Point,
                                      QString(), QPageSize::ExactMatch));
    }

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
