#include "ScanBox.h"

#include <QEvent>
#include <QLineEdit>

namespace {

class LeftOverSelector final : public QObject {
public:
    explicit LeftOverSelector(QLineEdit* box)
        : QObject(box)
        , m_box(box)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the box's own handling: a click that gives it the focus still places the
        // cursor where the operator clicked.
        if (watched == m_box && (event->type() == QEvent::FocusIn ||
                                 (event->type() == QEvent::EnabledChange && m_box->isEnabled()))) {
            ScanBox::selectAll(m_box);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* m_box;
};

} // namespace

namespace ScanBox {

void selectLeftOver(QLineEdit* box)
{
    new LeftOverSelector(box);
}

void selectAll(QLineEdit* box)
{
    if (!box->text().isEmpty()) {
        box->selectAll();
    }
}

} // namespace ScanBox
