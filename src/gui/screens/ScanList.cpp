#include "ScanList.h"

#include "gui/platform/Forms.h"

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
    // A line as long as most: a 14-character barcode and a date of ten characters.
    Forms::fitSample(m_list, m_lines == Lines::BarcodeAndDate ? u"30000000000000 - 12/28/2026"_s
                                                              : u"30000000000000"_s);
    m_list->installEventFilter(this);
}

void ScanList::add(const QString& barcode, const QString& date)
{
    m_list->addItem(m_lines == Lines::BarcodeAndDate ? barcode + kSeparator + date : barcode);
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
