// Every window lays out whole under the locales a desk may run in: each caption fits its
// control at 8 points or more, like controls of one window share one font size, every control
// lies inside its window, drop-down lists show their entries whole, and the scan lists take
// their longest lines without a horizontal scroll bar. The dates on the windows (captions of the
// due dates and of the check-in dates, the check-in date, the menu's date) are the texts that
// change with the locale and the day, so each locale is tried on days whose dates are wide.
// The same for each of the desk's translations, under its own locale.

#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "core/platform/DateForms.h"
#include "core/settings/TextLists.h"
#include "gui/app/Chooser.h"
#include "gui/app/LibChooser.h"
#include "gui/app/Screens.h"
#include "gui/patrons/CreateUser.h"
#include "gui/platform/DeskDisplay.h"
#include "gui/platform/Forms.h"
#include "gui/screens/Checkin.h"
#include "gui/screens/CheckinDateChooser.h"
#include "gui/screens/CheckinReserve.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/CheckoutReserve.h"
#include "gui/screens/DateChooser.h"
#include "gui/screens/Renew.h"
#include "gui/settings/EditList.h"
#include "gui/settings/ListEditorRunner.h"
#include "gui/settings/SettingEdit.h"
#include "support/WindowDriving.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

namespace {

constexpr double kSmallestPointSize = 8;

// The caption a label or button shows: "&&" is one "&", a single "&" marks the access key.
QString shown(QString caption)
{
    caption.replace(u"&&"_s, u"\x01"_s);
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption;
}

// What a caption control shows and the width the style gives its text, or nothing for a
// control that shows no caption on one line.
struct Caption {
    QString text;
    int room = 0;
};

std::optional<Caption> captionOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap()) {
            return std::nullopt;
        }
        return Caption{label->text(), label->contentsRect().width()};
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button) {
        return std::nullopt;
    }
    return Caption{shown(button->text()), Forms::buttonContentsWidth(button)};
}

// Every window of the program on one station, filled as the desk fills it: the library
// chooser and the menu with three libraries, the screens after a scan, the list editor with
// the profiles.
struct AllWindows {
    TestStation t;
    MessageScript script;
    ListEditorRunner lists;
    Screens screens;
    QDate checkinDate;
    WindowSlot<DateChooser> dateChooser{[this] { return new DateChooser(t.station); }};
    WindowSlot<CheckinDateChooser> checkinDates{
        [this] { return new CheckinDateChooser(t.clock, checkinDate); }};
    std::vector<std::unique_ptr<QWidget>> windows;

    explicit AllWindows(const QDate& today)
    {
        t.clock.set(QDateTime(today, QTime(14, 5, 33)));
        StationSettings& s = t.station.settings();
        s.setText(StationSettings::Key::Libraries, u"MAIN,NORTH,SOUTH"_s);
        s.setText(StationSettings::Key::Profiles, u"ADULT,CHILD,PUBLIC"_s);
        s.setLibraryList(splitList(s.text(StationSettings::Key::Libraries), u","_s));
        s.setProfileList(splitList(s.text(StationSettings::Key::Profiles), u","_s));
        // Any item barcode will do for the lists.
        s.setText(StationSettings::Key::UseCheckDigits, u"0"_s);
        s.setCheckoutReceiptOn(false);
        s.setCheckinReceiptOn(false);
        s.setRenewReceiptOn(false);

        add(new SettingEdit(s, t.station.drives(), lists));
        add(new LibChooser(t.station, lists));
        add(new Chooser(t.station, screens));
        auto* editList = new EditList;
        editList->setEntries(s.profileList());
        add(editList);
        dateChooser.load();
        auto* checkinDateChooser = new CheckinDateChooser(t.clock, checkinDate);
        add(checkinDateChooser);

        auto* checkout = new Checkout(t.station, dateChooser);
        scan(control<QLineEdit>(checkout, u"PatronEnter"_s), u"20000987654320"_s);
        scanItems(checkout);
        add(checkout);
        auto* renew = new Renew(t.station, dateChooser);
        scanItems(renew);
        add(renew);
        auto* checkin = new Checkin(t.station, checkinDates, checkinDate);
        scanItems(checkin);
        add(checkin);
        auto* checkoutReserve = new CheckoutReserve(t.station);
        scan(control<QLineEdit>(checkoutReserve, u"PatronEnter"_s), u"20000987654320"_s);
        scanItems(checkoutReserve);
        add(checkoutReserve);
        auto* checkinReserve = new CheckinReserve(t.station);
        scanItems(checkinReserve);
        add(checkinReserve);
        add(new CreateUser(t.station, lists));
    }

    ~AllWindows()
    {
        windows.clear();
        screens.checkin.unload();
    }

    void add(QWidget* window)
    {
        windows.emplace_back(window);
        window->show();
    }

    // Enough items that the list needs its vertical scroll bar; barcodes of 14 digits.
    static void scanItems(QWidget* screen)
    {
        auto* box = control<QLineEdit>(screen, u"CopyEnter"_s);
        for (int i = 0; i < 20; ++i) {
            scan(box, u"300001234%1"_s.arg(56786 + i));
        }
    }

    QList<QWidget*> all()
    {
        QList<QWidget*> list;
        for (const auto& window : windows) {
            list.append(window.get());
        }
        list.append(dateChooser.window());
        return list;
    }
};

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The fonts the program asks for, as main() sets them up.
    void initTestCase() { Forms::installFontSubstitutes(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void everyWindowLaysOutWhole_data();
    void everyWindowLaysOutWhole();
};

void TestWindowLayout::everyWindowLaysOutWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QDate>("today");

    // Days with two-digit days and months before and after them, and month names of every
    // width where the locale writes them; the English desk under every locale, and each
    // translation under its own.
    const QList<QDate> days = {QDate(2026, 12, 12), QDate(2026, 5, 28), QDate(2026, 9, 28)};
    QList<std::pair<QString, QString>> desks;
    for (const QString& locale :
         {u"C"_s, u"en_US"_s, u"en_GB"_s, u"de_DE"_s, u"fr_FR"_s, u"es_ES"_s}) {
        desks.append({locale, u"en"_s});
    }
    for (const QString& language : DeskDisplay::translatedLanguages()) {
        desks.append({QLocale(language).name(), language});
    }
    for (const auto& [locale, language] : desks) {
        for (const QDate& day : days) {
            QTest::addRow("%s, %s, %s", qPrintable(locale), qPrintable(language),
                          qPrintable(day.toString(Qt::ISODate)))
                << locale << language << day;
        }
    }
}

void TestWindowLayout::everyWindowLaysOutWhole()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QDate, today);

    QLocale::setDefault(QLocale(locale));
    DeskDisplay display({});
    QVERIFY(display.useLanguage(language));
    AllWindows windows(today);
    // The lists lay out their lines once the event loop runs.
    QCoreApplication::processEvents();
    for (QWidget* window : windows.all()) {
        const QString name = window->objectName();
        // The size each kind of caption control has at each declared size in this window.
        QMap<QString, double> groupSizes;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // The window's own controls, by their names (not the parts Qt builds them of).
            if (control->isHidden() || control->objectName().isEmpty() ||
                control->objectName().startsWith(u"qt_"_s)) {
                continue;
            }
            const QString where = name + u'.' + control->objectName();
            QVERIFY2(
                window->rect().contains(QRect(control->mapTo(window, QPoint()), control->size())),
                qPrintable(where + u" lies outside its window"_s));

            if (const std::optional<Caption> caption = captionOf(control)) {
                const double size = control->font().pointSizeF();
                const double width =
                    QFontMetricsF(control->font()).horizontalAdvance(caption->text);
                QVERIFY2(width <= caption->room,
                         qPrintable(u"%1: \"%2\" is %3 pixels wide at %4 points, its control "
                                    u"has room for %5"_s.arg(where, caption->text)
                                        .arg(width)
                                        .arg(size)
                                        .arg(caption->room)));
                QVERIFY2(size >= kSmallestPointSize,
                         qPrintable(u"%1 is shown at %2 points"_s.arg(where).arg(size)));
                const QString group = QString::fromLatin1(control->metaObject()->className()) +
                                      u' ' + control->property("fontPointSize").toString();
                if (groupSizes.contains(group)) {
                    QVERIFY2(groupSizes.value(group) == size,
                             qPrintable(u"%1 is at %2 points, its like controls at %3"_s.arg(where)
                                            .arg(size)
                                            .arg(groupSizes.value(group))));
                } else {
                    groupSizes.insert(group, size);
                }
            }
            if (auto* box = qobject_cast<QComboBox*>(control)) {
                for (const QString& entry : comboEntries(box)) {
                    QVERIFY2(box->fontMetrics().horizontalAdvance(entry) <=
                                 Forms::dropDownRoom(box),
                             qPrintable(where + u": "_s + entry));
                }
            }
            if (auto* list = qobject_cast<QListWidget*>(control)) {
                QVERIFY2(list->horizontalScrollBar()->maximum() == 0,
                         qPrintable(u"%1 (%2 points, %3 pixels for lines) scrolls sideways for "
                                    u"its lines: %4"_s.arg(where)
                                        .arg(list->font().pointSizeF())
                                        .arg(list->viewport()->width())
                                        .arg(listLines(list).join(u" | "_s))));
            }
        }
    }
}

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
