#include "ScanList.h"

#include "core/platform/DateForms.h"
#include "gui/platform/Accessible.h"
#include "gui/platform/Forms.h"

#include <QDate>
#include <QEvent>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace {
const QString kSeparator = u" - "_s;
}

ScanList::ScanList(QListWidget* list, Lines lines, std::function<void()> handBackFocus)
    : QObject(list)
    , m_list(list)
    , m_lines(lines)
    , m_handBackFocus(std::move(handBackFocus))
{
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Lines as long as most: a 14-character barcode, and where the list shows dates, a date of
    // each month in the short form of the locale at hand (month names differ in width).
    const QString barcode = u"30000000000000"_s;
    QStringList samples;
    if (m_lines == Lines::BarcodeAndDate) {
        for (int month = 1; month <= 12; ++month) {
            samples.append(barcode + kSeparator + DateForms::shortDate(QDate(2026, month, 28)));
        }
    } else {
        samples.append(barcode);
    }
    Forms::fitSample(m_list, samples);
    m_list->installEventFilter(this);
}

void ScanList::add(const QString& barcode, const QString& date)
{
    m_list->addItem(m_lines == Lines::BarcodeAndDate ? barcode + kSeparator + date : barcode);
    // A screen reader hears each line as it comes.
    Accessible::announceAddedLine(m_list, m_list->count() - 1);
}

bool ScanList::holds(const QString& barcode) const
{
    for (int i = 0; i < m_list->count(); ++i) {
        const QString line = m_list->item(i)->text();
        const QString scanned =
            m_lines == Lines::BarcodeAndDate ? line.left(line.indexOf(kSeparator)) : line;
        if (scanned == barcode) {
            return true;
        }
    }
    return false;
}

int ScanList::count() const
{
    return m_list->count();
}

void ScanList::clear()
{
    m_list->clear();
}

bool ScanList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::FocusIn) {
        m_list->clearSelection();
        m_handBackFocus();
    }
    return QObject::eventFilter(watched, event);
}
