#include "Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFormFontSize = 8.25;
const char* const kFontProperty = "fontPointSize";

QFont formFont(double pointSize)
{
    QFont font(u"MS Sans Serif"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

double declaredSize(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const QVariant size = w->property(kFontProperty);
        if (size.isValid()) {
            return size.toDouble();
        }
        if (w->isWindow()) {
            break;
        }
    }
    return kFormFontSize;
}

// The caption as shown: "&&" is one "&", a single "&" marks the access key.
QString shownCaption(QString caption)
{
    caption.replace(u"&&"_s, u"\x01"_s);
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption;
}

} // namespace

namespace Forms {

namespace {

void shrinkToFit(QWidget* control, const QString& text, double room)
{
    QFont font = formFont(declaredSize(control));
    while (QFontMetricsF(font).horizontalAdvance(text) > room && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    control->setFont(font);
}

} // namespace

void fitSample(QWidget* control, const QString& sample)
{
    // Room inside the frame and a margin on either side of the text.
    shrinkToFit(control, sample, control->width() - 12);
}

void fitText(QWidget* control)
{
    QString caption;
    double room = control->width();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->wordWrap()) {
            return;
        }
        caption = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        caption = shownCaption(button->text());
        // Room left by the check mark or the button's frame.
        const bool indicator =
            qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
        room -= indicator ? 22 : 8;
    } else {
        return;
    }
    shrinkToFit(control, caption, room);
}

int dropDownRoom(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    // The label is drawn one pixel in from either side of the edit field.
    return box->style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
               .width() -
           2;
}

void fitDropDown(QComboBox* box)
{
    const auto widestEntry = [box] {
        QString widest;
        int width = 0;
        for (int i = 0; i < box->count(); ++i) {
            const int entryWidth = box->fontMetrics().horizontalAdvance(box->itemText(i));
            if (entryWidth > width) {
                width = entryWidth;
                widest = box->itemText(i);
            }
        }
        return std::pair{widest, width};
    };
    const int missing = widestEntry().second - dropDownRoom(box);
    if (missing <= 0) {
        return;
    }
    // Wider to the right, as far as the window's margin on the left allows.
    int width = box->width() + missing;
    if (const QWidget* parent = box->parentWidget()) {
        width = std::min(width, parent->width() - std::max(box->x(), 0) - 7);
    }
    if (width > box->width()) {
        box->resize(width, box->height());
    }
    // What still does not fit takes a smaller font.
    const auto [widest, widestWidth] = widestEntry();
    if (widestWidth > dropDownRoom(box)) {
        shrinkToFit(box, widest, dropDownRoom(box));
    }
}

void installProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(u":/icons/brenlowick-%1.png"_s.arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"Microsoft Sans Serif"_s, u"Liberation Sans"_s,
                                                    u"Arimo"_s, u"Arial"_s, u"DejaVu Sans"_s});
}

void prepare(QWidget* window, Frame frame)
{
    const QVariant formSize = window->property(kFontProperty);
    window->setFont(formFont(formSize.isValid() ? formSize.toDouble() : kFormFontSize));
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QVariant size = child->property(kFontProperty);
        if (size.isValid()) {
            child->setFont(formFont(size.toDouble()));
        }
        fitText(child);
        // Labels show scanned and typed text too: never as rich text.
        if (auto* label = qobject_cast<QLabel*>(child)) {
            label->setTextFormat(Qt::PlainText);
        }
        // Drop-down lists are filled after this: each fits its entries as they come.
        if (auto* box = qobject_cast<QComboBox*>(child)) {
            const auto fit = [box] { fitDropDown(box); };
            QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, fit);
            QObject::connect(box->model(), &QAbstractItemModel::dataChanged, box, fit);
            QObject::connect(box->model(), &QAbstractItemModel::modelReset, box, fit);
            fitDropDown(box);
        }
    }

    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint;
    if (window->windowFlags().testFlag(Qt::Dialog)) {
        flags |= Qt::Dialog;
    }
    if (frame == Frame::FixedSingle) {
        window->setFixedSize(window->size());
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    } else {
        flags |= Qt::WindowMinMaxButtonsHint;
    }
    window->setWindowFlags(flags);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect available = screen->availableGeometry();
    window->move(available.center() - window->rect().center());
}

} // namespace Forms
