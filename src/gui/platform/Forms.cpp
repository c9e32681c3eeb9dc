#include "Forms.h"

#include <QAbstractButton>
#include <QAbstractItemView>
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
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFormFontSize = 8.25;
// No caption shrinks below this: smaller text is hard to read at a desk.
constexpr double kSmallestFontSize = 8;
const char* const kFontProperty = "fontPointSize";
// The room a control that grows to show its text whole leaves at the window's edge.
constexpr int kWindowMargin = 7;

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

// The largest size, from the declared one down in quarter points but not below the smallest,
// at which every text fits the room.
double fittingSize(double declared, const QStringList& texts, double room)
{
    QFont font = formFont(declared);
    const auto fits = [&] {
        const QFontMetricsF metrics(font);
        return std::all_of(texts.cbegin(), texts.cend(), [&](const QString& text) {
            return metrics.horizontalAdvance(text) <= room;
        });
    };
    while (!fits() && font.pointSizeF() - 0.25 >= kSmallestFontSize) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    return font.pointSizeF();
}

// Whether the control shows a caption that Forms fits: a label on one line, or a button's
// caption.
bool showsCaption(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return !label->wordWrap();
    }
    return qobject_cast<const QAbstractButton*>(control) != nullptr;
}

// The controls whose captions share one font size with this one: those of its window of the
// same kind (labels, push buttons, option buttons, check boxes) and declared size.
QList<QWidget*> fontGroup(QWidget* control)
{
    QList<QWidget*> group;
    const double declared = declaredSize(control);
    const char* kind = control->metaObject()->className();
    for (QWidget* member : control->window()->findChildren<QWidget*>()) {
        if (std::strcmp(member->metaObject()->className(), kind) == 0 && showsCaption(member) &&
            declaredSize(member) == declared) {
            group.append(member);
        }
    }
    return group;
}

// Where a caption does not fit its control even at the smallest size, the control grows: away
// from the side its text keeps to (a right-aligned label to the left, anything else to the
// right), as far as its neighbours on that row and a margin at the window's edge allow.
void widenToFit(QWidget* control)
{
    const QFontMetricsF metrics(control->font());
    const int missing = static_cast<int>(
        std::ceil(metrics.horizontalAdvance(caption(control)) - captionRoom(control)));
    const QWidget* parent = control->parentWidget();
    if (missing <= 0 || !parent) {
        return;
    }
    const auto* label = qobject_cast<const QLabel*>(control);
    const bool leftwards = label && label->alignment().testFlag(Qt::AlignRight);
    const QRect place = control->geometry();
    int limit = leftwards ? kWindowMargin : parent->width() - kWindowMargin;
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        if (sibling == control || other.bottom() < place.top() || other.top() > place.bottom()) {
            continue;
        }
        if (leftwards && other.right() < place.left()) {
            limit = std::max(limit, other.right() + 1);
        } else if (!leftwards && other.left() > place.right()) {
            limit = std::min(limit, other.left());
        }
    }
    QRect wider = place;
    if (leftwards) {
        wider.setLeft(std::max(limit, place.left() - missing));
    } else {
        wider.setRight(std::min(limit - 1, place.right() + missing));
    }
    if (wider.width() > place.width()) {
        control->setGeometry(wider);
    }
}

void setFormFont(QWidget* control, double pointSize)
{
    if (control->font().pointSizeF() != pointSize ||
        control->font().family() != formFont(pointSize).family()) {
        control->setFont(formFont(pointSize));
    }
}

} // namespace

QString caption(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return shownCaption(button->text());
    }
    return {};
}

double captionRoom(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->contentsRect().width() - 2 * label->margin();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button) {
        return 0;
    }
    double room = buttonContentsWidth(button);
    if (!qobject_cast<const QRadioButton*>(button) && !qobject_cast<const QCheckBox*>(button)) {
        // A little air between the caption and the button's frame.
        room -= 4;
    }
    return room;
}

int buttonContentsWidth(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    }
    return button->style()->subElementRect(contents, &option, button).width();
}

void fitSample(QAbstractItemView* list, const QStringList& samples)
{
    // A line has the viewport beside a vertical scroll bar, less the margin the view keeps on
    // either side of an item's text.
    QStyle* style = list->style();
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int overhead = 2 * list->frameWidth() + scrollBar + 2 * textMargin;
    setFormFont(list, fittingSize(declaredSize(list), samples, list->width() - overhead));

    // Still too wide at the smallest size: the list grows on both sides alike, as far as its
    // window's margins allow.
    const QFontMetricsF metrics(list->font());
    double widest = 0;
    for (const QString& sample : samples) {
        widest = std::max(widest, metrics.horizontalAdvance(sample));
    }
    const int missing = static_cast<int>(std::ceil(widest)) + overhead - list->width();
    const QWidget* parent = list->parentWidget();
    if (missing <= 0 || !parent) {
        return;
    }
    QRect wider = list->geometry().adjusted(-(missing + 1) / 2, 0, (missing + 1) / 2, 0);
    wider.setLeft(std::max(wider.left(), kWindowMargin));
    wider.setRight(std::min(wider.right(), parent->width() - kWindowMargin - 1));
    list->setGeometry(wider);
}

void fitText(QWidget* control)
{
    if (!showsCaption(control)) {
        return;
    }
    const QList<QWidget*> group = fontGroup(control);
    double size = declaredSize(control);
    for (const QWidget* member : group) {
        size = std::min(size,
                        fittingSize(declaredSize(member), {caption(member)}, captionRoom(member)));
    }
    for (QWidget* member : group) {
        setFormFont(member, size);
        widenToFit(member);
    }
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
        width = std::min(width, parent->width() - std::max(box->x(), 0) - kWindowMargin);
    }
    if (width > box->width()) {
        box->resize(width, box->height());
    }
    // What still does not fit takes a smaller font.
    const auto [widest, widestWidth] = widestEntry();
    if (widestWidth > dropDownRoom(box)) {
        setFormFont(box, fittingSize(declaredSize(box), {widest}, dropDownRoom(box)));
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
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children) {
        const QVariant size = child->property(kFontProperty);
        if (size.isValid()) {
            child->setFont(formFont(size.toDouble()));
        }
    }
    // Each group of captions once.
    QSet<QWidget*> fitted;
    for (QWidget* child : children) {
        if (!fitted.contains(child) && showsCaption(child)) {
            fitText(child);
            for (QWidget* member : fontGroup(child)) {
                fitted.insert(member);
            }
        }
    }
    for (QWidget* child : children) {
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
