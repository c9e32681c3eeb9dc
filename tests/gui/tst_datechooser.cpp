/*
 * Tests the due-date chooser dialog against a test station whose clock each case sets. Each case
 * builds a Desk, which holds the station, a message script and a slot that creates the dialog when
 * asked. Loading the dialog sets the station's special date without showing it, and showing it
 * modally runs an action on it. The confirmed option's span in days, listed in kSpans, is added to
 * the clock's day at the moment of confirmation to give the special date. Other cases check that
 * Escape is ignored, that the close box confirms and disposes of the dialog, that the selection
 * outlasts hiding, and that Tab and the arrow keys stay within the option group.
 */
#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/screens/DateChooser.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

namespace {

// Each option and its span in days.
const QList<QPair<const char*, int>> kSpans = {
    {"Day_1", 1},    {"Day_2", 2},     {"Day_3", 3},     {"Day_4", 4},     {"Day_5", 5},
    {"Day_6", 6},    {"Week_5", 35},   {"Week_6", 42},   {"Week_7", 49},   {"Month_2", 60},
    {"Month_3", 90}, {"Month_4", 120}, {"Month_5", 150}, {"Month_6", 180}, {"Year", 365},
};

struct Desk {
    // Shows the chooser modally and runs act on it; true when act ran in time.
    bool show(std::function<void(DateChooser*)> act) { return showModal(chooser, std::move(act)); }
    void setToday(const QDate& date) { ts.clock.set(QDateTime(date, QTime(10, 30))); }

    TestStation ts;
    MessageScript script;
    // Declared after ts, so the station handed to each new DateChooser is constructed before the
    // slot and destroyed after it.
    WindowSlot<DateChooser> chooser{[this] { return new DateChooser(ts.station); }};
};

} // namespace

class TestDateChooser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadSetsSpecialDate();
    void confirmedSpan_data();
    void confirmedSpan();
    void selectionStaysWhileHidden();
    void escapeDoesNothing();
    void closeBoxTakesSelection();
    void tabFromOkLandsOnSelected_data();
    void tabFromOkLandsOnSelected();
    void arrowKeysChooseAndEnterConfirms_data();
    void arrowKeysChooseAndEnterConfirms();
};

void TestDateChooser::loadSetsSpecialDate()
{
    Desk desk;
    desk.setToday(QDate(2001, 3, 1));
    DateChooser* dialog = desk.chooser.load();
    // Loading alone applies the 180-day "Month_6" default from 1 March 2001: 30 days reach 31
    // March, then 30, 31, 30, 31 and 28 more reach 28 August.
    QCOMPARE(desk.ts.station.specialDate(), QDate(2001, 8, 28));
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->windowTitle(), u"Brenlowick - Date Chooser"_s);
    QVERIFY(dateOption(dialog, u"Month_6"_s)->isChecked());
    QVERIFY(okButton(dialog)->isDefault());
}

void TestDateChooser::confirmedSpan_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QDate>("expected");

    // Spans are whole days: a month is 30, a year 365.
    QTest::newRow("6 Months on 1 March") << QDate(2001, 3, 1) << u"Month_6"_s << QDate(2001, 8, 28);
    // 31 January plus 60 days: 28 reach 28 February, 31 more reach 31 March, and one more gives 1
    // April, with no clamping to a month's last day.
    QTest::newRow("2 Months on 31 January, no leap day")
        << QDate(2001, 1, 31) << u"Month_2"_s << QDate(2001, 4, 1);
    // 2004 holds 29 February, so 365 days from 1 February 2004 end on 31 January 2005 rather than
    // 1 February.
    QTest::newRow("1 Year on 1 February of a leap year")
        << QDate(2004, 2, 1) << u"Year"_s << QDate(2005, 1, 31);

    const QDate march14(2001, 3, 14);
    for (const auto& [name, days] : kSpans) {
        // One row per option, counted from 14 March, with the expected day computed by
        // QDate::addDays from the table's span.
        QTest::newRow(name) << march14 << QString::fromLatin1(name) << march14.addDays(days);
    }
}

void TestDateChooser::confirmedSpan()
{
    QFETCH(QDate, today);
    QFETCH(QString, option);
    QFETCH(QDate, expected);

    Desk desk;
    // Loaded at start-up, some days before the dialog is confirmed.
    desk.setToday(today.addDays(-3));
    desk.chooser.load();
    // The clock moves on after load, so the expected date shows that the span counts from the day
    // of confirmation, not the day of load.
    desk.setToday(today);
    QVERIFY(desk.show([&option](DateChooser* dialog) { chooseDate<DateChooser>(dialog, option); }));
    QCOMPARE(desk.ts.station.specialDate(), expected);
    QVERIFY(desk.chooser.window());
    QVERIFY(desk.chooser.window()->isHidden());
}

void TestDateChooser::selectionStaysWhileHidden()
{
    Desk desk;
    QVERIFY(desk.show([](DateChooser* dialog) {
        dateOption(dialog, u"Week_5"_s)->click();
        pressEnter(dialog);
    }));
    // No date is set, so the station's clock starts at 14 March 2001; 35 days later is 18 April.
    QCOMPARE(desk.ts.station.specialDate(), QDate(2001, 4, 18));

    // Shown again days later and confirmed at once with Enter: the same span from the new day.
    desk.setToday(QDate(2001, 3, 20));
    bool weekFiveSelected = false;
    QVERIFY(desk.show([&weekFiveSelected](DateChooser* dialog) {
        weekFiveSelected = dateOption(dialog, u"Week_5"_s)->isChecked();
        pressEnter(dialog);
    }));
    QVERIFY(weekFiveSelected);
    // 20 March plus the same 35 days is 24 April.
    QCOMPARE(desk.ts.station.specialDate(), QDate(2001, 4, 24));
}

void TestDateChooser::escapeDoesNothing()
{
    Desk desk;
    bool stillShown = false;
    QDate afterEscape;
    QVERIFY(desk.show([&](DateChooser* dialog) {
        dateOption(dialog, u"Day_3"_s)->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
        stillShown = dialog->isVisible();
        // Read while the dialog is still up: still 10 September, the load's 180 days from 14
        // March, so clicking Day_3 changes nothing by itself.
        afterEscape = desk.ts.station.specialDate();
        okButton(dialog)->click();
    }));
    QVERIFY(stillShown);
    QCOMPARE(afterEscape, QDate(2001, 9, 10));
    // Ok then applies Day_3: 14 plus 3 gives 17 March.
    QCOMPARE(desk.ts.station.specialDate(), QDate(2001, 3, 17));
}

void TestDateChooser::closeBoxTakesSelection()
{
    Desk desk;
    QVERIFY(desk.show([](DateChooser* dialog) {
        dateOption(dialog, u"Day_2"_s)->click();
        dialog->close();
    }));
    QCOMPARE(desk.ts.station.specialDate(), QDate(2001, 3, 16));
    // The close deletes the dialog later; flushing deferred deletes lets the slot report it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!desk.chooser.window());

    // The next showing builds the dialog again: its load runs and "6 Months" is selected.
    desk.setToday(QDate(2001, 3, 15));
    bool sixMonthsSelected = false;
    QDate whileShown;
    QVERIFY(desk.show([&](DateChooser* dialog) {
        sixMonthsSelected = dateOption(dialog, u"Month_6"_s)->isChecked();
        whileShown = desk.ts.station.specialDate();
        pressEnter(dialog);
    }));
    QVERIFY(sixMonthsSelected);
    // 15 March plus 180 days is 11 September, set by the new dialog's load before Enter confirms
    // the same option.
    QCOMPARE(whileShown, QDate(2001, 9, 11));
    QCOMPARE(desk.ts.station.specialDate(), QDate(2001, 9, 11));
}

void TestDateChooser::tabFromOkLandsOnSelected_data()
{
    QTest::addColumn<QString>("selected");

    // "6 Months", selected when the dialog is built, first; then every other option.
    QTest::newRow("Month_6 as built") << QString();
    for (const char* name :
         {"Day_1", "Day_2", "Day_3", "Day_4", "Day_5", "Day_6", "Week_5", "Week_6", "Week_7",
          "Month_2", "Month_3", "Month_4", "Month_5", "Year"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void TestDateChooser::tabFromOkLandsOnSelected()
{
    QFETCH(QString, selected);

    // The options are one group: Tab and Shift+Tab from Ok land on the selected option and
    // back on Ok, never on another option.
    Desk desk;
    QStringList forward;
    QStringList backward;
    QVERIFY(desk.show([&](DateChooser* dialog) {
        if (!selected.isEmpty()) {
            dateOption(dialog, selected)->click();
        }
        // Both cycles start from Ok; every row expects the same two stops, whichever option is
        // selected.
        forward = tabCycle(okButton(dialog), true);
        backward = tabCycle(okButton(dialog), false);
        pressEnter(dialog);
    }));
    const QString expected = selected.isEmpty() ? u"Month_6"_s : selected;
    QCOMPARE(forward, QStringList({expected, u"Ok"_s}));
    QCOMPARE(backward, QStringList({expected, u"Ok"_s}));
}

void TestDateChooser::arrowKeysChooseAndEnterConfirms_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
}

// An arrow key on the focused option (six weeks, amid the others) selects a neighbour and
// leaves the focus on it, where a click on it would; one Enter then confirms that option.
void TestDateChooser::arrowKeysChooseAndEnterConfirms()
{
    QFETCH(int, key);

    Desk desk;
    QString selected;
    bool focusOnSelected = false;
    int hidden = 0;
    QVERIFY(desk.show([&](DateChooser* dialog) {
        QRadioButton* start = dateOption(dialog, u"Week_6"_s);
        // The window must be active so that the mouse click gives the option keyboard focus, which
        // the check after the click relies on.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(6, start->height() / 2));
        QCOMPARE(QApplication::focusWidget(), start);
        QTest::keyClick(start, Qt::Key(key));
        // Finds the option the arrow key checked; if several were checked, the last in kSpans
        // order would be kept.
        for (const auto& [name, days] : kSpans) {
            if (dateOption(dialog, QString::fromLatin1(name))->isChecked()) {
                selected = QString::fromLatin1(name);
            }
        }
        focusOnSelected = QApplication::focusWidget() == dateOption(dialog, selected);
        // Counts finished signals; the connection has the dialog as context, so it lasts only as
        // long as the dialog. A count of one shows Enter confirmed exactly once.
        connect(dialog, &QDialog::finished, dialog, [&hidden] { ++hidden; });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    QVERIFY(selected != u"Week_6"_s);
    QVERIFY(focusOnSelected);
    QCOMPARE(hidden, 1);
    int days = 0;
    for (const auto& [name, span] : kSpans) {
        if (QString::fromLatin1(name) == selected) {
            days = span;
        }
    }
    // The expected day is 14 March plus the span of whichever neighbour the arrow key selected.
    QCOMPARE(desk.ts.station.specialDate(), QDate(2001, 3, 14).addDays(days));
}

QTEST_MAIN(TestDateChooser)
#include "tst_datechooser.moc"
