/*
 * Drives the check-in date chooser, a dialog of eleven radio options, each a number of days before
 * the clock's day, confirmed with Ok. Desk pairs a hand-set clock with the date variable the
 * chooser writes when an option is confirmed, and builds the chooser through a slot so each check
 * can show it modally and run a callback on it while it is open. The checks cover the captions the
 * dialog computes from the clock, the date it writes, when the captions are recomputed, and its
 * keyboard and close-box behaviour. With the clock left untouched, the captions count from 14 Mar
 * 2001.
 */
#include "common/ManualClock.h"
#include "gui/screens/CheckinDateChooser.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace WindowTesting;

namespace {

// Chooses an option and confirms it with Ok.
std::function<void(CheckinDateChooser*)> choose(const QString& name)
{
    // Wraps the shared chooseDate helper so it can be passed straight to Desk::show.
    return [name](CheckinDateChooser* dialog) { chooseDate<CheckinDateChooser>(dialog, name); };
}

// Option object names in the order the day tables below follow: index i goes back 0 to 6 days,
// then 7, 14, 21 and 30.
const QStringList kOptions = {u"Day_0"_s,  u"Day_1"_s,  u"Day_2"_s, u"Day_3"_s,
                              u"Day_4"_s,  u"Day_5"_s,  u"Day_6"_s, u"Week_1"_s,
                              u"Week_2"_s, u"Week_3"_s, u"Month"_s};

// Captions in kOptions order, so index 0 is Today and index 10 is the month option.
QStringList captions(CheckinDateChooser* dialog)
{
    QStringList result;
    for (const QString& name : kOptions) {
        result.append(dateOption(dialog, name)->text());
    }
    return result;
}

struct Desk {
    // Shows the chooser modally and runs act on it; true when act ran in time.
    bool show(std::function<void(CheckinDateChooser*)> act)
    {
        return showModal(chooser, std::move(act));
    }

    // Declared before chooser, whose factory hands both to the dialog; the dialog writes the
    // confirmed date into cSpecialDate, which is read after show returns.
    ManualClock clock;
    QDate cSpecialDate;
    WindowSlot<CheckinDateChooser> chooser{
        [this] { return new CheckinDateChooser(clock, cSpecialDate); }};
};

} // namespace

class TestCheckinDateChooser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captionsAtLoad();
    void optionDays_data();
    void optionDays();
    void monthAgo_data();
    void monthAgo();
    void enterTakesSelectedOption();
    void captionsFollowTheCalendarDay();
    void tabFromOkLandsOnSelected_data();
    void tabFromOkLandsOnSelected();
    void arrowKeysChooseAndEnterConfirms_data();
    void arrowKeysChooseAndEnterConfirms();
    void escapeDoesNothing();
    void closeBoxTakesSelection();
};

void TestCheckinDateChooser::captionsAtLoad()
{
    Desk desk;
    CheckinDateChooser* dialog = desk.chooser.load();
    QCOMPARE(dialog->windowTitle(), u"Brenlowick - Date Chooser"_s);
    QVERIFY(dateOption(dialog, u"Day_0"_s)->isChecked());
    QVERIFY(okButton(dialog)->isDefault());
    // The month caption is 30 days back: from 14 Mar 2001, 14 days reach 28 Feb and 16 more reach
    // 12 Feb.
    QCOMPARE(captions(dialog), QStringList({
                                   u"Today (14 Mar 2001)"_s,
                                   u"1 Day Ago (13 Mar 2001)"_s,
                                   u"2 Days Ago (12 Mar 2001)"_s,
                                   u"3 Days Ago (11 Mar 2001)"_s,
                                   u"4 Days Ago (10 Mar 2001)"_s,
                                   u"5 Days Ago (9 Mar 2001)"_s,
                                   u"6 Days Ago (8 Mar 2001)"_s,
                                   u"1 Week Ago (7 Mar 2001)"_s,
                                   u"2 Weeks Ago (28 Feb 2001)"_s,
                                   u"3 Weeks Ago (21 Feb 2001)"_s,
                                   u"1 Month Ago (12 Feb 2001)"_s,
                               }));
}

void TestCheckinDateChooser::optionDays_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QDate>("expected");

    // Days back per option, parallel to kOptions; each row expects the untouched clock's day minus
    // that count.
    const QList<int> days = {0, 1, 2, 3, 4, 5, 6, 7, 14, 21, 30};
    for (qsizetype i = 0; i < kOptions.size(); ++i) {
        QTest::newRow(kOptions.at(i).toLatin1().constData())
            << kOptions.at(i) << QDate(2001, 3, 14).addDays(-days.at(i));
    }
}

void TestCheckinDateChooser::optionDays()
{
    QFETCH(QString, option);
    QFETCH(QDate, expected);

    Desk desk;
    QVERIFY(desk.show(choose(option)));
    QCOMPARE(desk.cSpecialDate, expected);
    // Confirming hides the window rather than deleting it.
    QVERIFY(desk.chooser.window()->isHidden());
}

void TestCheckinDateChooser::monthAgo_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<QString>("caption");

    // Every row is exactly 30 days back, not the same day of the previous month: from 31 May that
    // is 1 May, and from 1 Mar 2001 it is 30 Jan.
    QTest::newRow("across February, no leap day")
        << QDate(2001, 3, 15) << QDate(2001, 2, 13) << u"1 Month Ago (13 Feb 2001)"_s;
    QTest::newRow("across a leap day")
        << QDate(2004, 3, 15) << QDate(2004, 2, 14) << u"1 Month Ago (14 Feb 2004)"_s;
    QTest::newRow("onto a leap day")
        << QDate(2000, 3, 30) << QDate(2000, 2, 29) << u"1 Month Ago (29 Feb 2000)"_s;
    QTest::newRow("first of March")
        << QDate(2001, 3, 1) << QDate(2001, 1, 30) << u"1 Month Ago (30 Jan 2001)"_s;
    QTest::newRow("across the year end")
        << QDate(2001, 1, 15) << QDate(2000, 12, 16) << u"1 Month Ago (16 Dec 2000)"_s;
    QTest::newRow("from a 31st") << QDate(2001, 5, 31) << QDate(2001, 5, 1)
                                 << u"1 Month Ago (1 May 2001)"_s;
}

void TestCheckinDateChooser::monthAgo()
{
    QFETCH(QDate, today);
    QFETCH(QDate, expected);
    QFETCH(QString, caption);

    Desk desk;
    desk.clock.set(QDateTime(today, QTime(9, 0)));
    QString shown;
    // The caption is read inside the callback, while the dialog is shown under this clock, before
    // confirming.
    QVERIFY(desk.show([&shown](CheckinDateChooser* dialog) {
        shown = dateOption(dialog, u"Month"_s)->text();
        choose(u"Month"_s)(dialog);
    }));
    QCOMPARE(shown, caption);
    QCOMPARE(desk.cSpecialDate, expected);
}

void TestCheckinDateChooser::enterTakesSelectedOption()
{
    Desk desk;
    // With nothing clicked, Enter takes the default selection, Today.
    QVERIFY(desk.show(pressEnter));
    QCOMPARE(desk.cSpecialDate, QDate(2001, 3, 14));

    QVERIFY(desk.show(choose(u"Day_2"_s)));
    QCOMPARE(desk.cSpecialDate, QDate(2001, 3, 12));

    // The last choice stays selected while the window is only hidden.
    desk.cSpecialDate = QDate();
    QVERIFY(desk.show(pressEnter));
    QCOMPARE(desk.cSpecialDate, QDate(2001, 3, 12));
}

void TestCheckinDateChooser::captionsFollowTheCalendarDay()
{
    Desk desk;
    desk.clock.set(QDateTime(QDate(2001, 3, 14), QTime(23, 59, 59)));
    QVERIFY(desk.show(pressEnter));
    QCOMPARE(desk.cSpecialDate, QDate(2001, 3, 14));

    // Shown again after midnight: the captions count from the new day, and Ok takes the date
    // the selected caption shows.
    desk.clock.set(QDateTime(QDate(2001, 3, 15), QTime(0, 0, 1)));
    QStringList shown;
    QVERIFY(desk.show([&shown](CheckinDateChooser* dialog) {
        shown = captions(dialog);
        choose(u"Day_2"_s)(dialog);
    }));
    QCOMPARE(shown.at(0), u"Today (15 Mar 2001)"_s);
    QCOMPARE(shown.at(2), u"2 Days Ago (13 Mar 2001)"_s);
    QCOMPARE(shown.at(10), u"1 Month Ago (13 Feb 2001)"_s);
    QCOMPARE(desk.cSpecialDate, QDate(2001, 3, 13));

    // Midnight passing while the window is open: the date picked is the one shown, until the
    // window's day watch beats; then the captions count from the new day.
    QVERIFY(desk.show([&desk](CheckinDateChooser* dialog) {
        desk.clock.set(QDateTime(QDate(2001, 3, 16), QTime(0, 0, 1)));
        dateOption(dialog, u"Day_1"_s)->click();
        okButton(dialog)->click();
    }));
    QCOMPARE(desk.cSpecialDate, QDate(2001, 3, 14));
    desk.clock.set(QDateTime(QDate(2001, 3, 16), QTime(23, 59, 50)));
    QVERIFY(desk.show([&desk, &shown](CheckinDateChooser* dialog) {
        desk.clock.set(QDateTime(QDate(2001, 3, 17), QTime(0, 0, 20)));
        // A forced tick recomputes the captions from the new clock before they are read.
        QVERIFY(tickDayWatch(dialog));
        shown = captions(dialog);
        dateOption(dialog, u"Day_1"_s)->click();
        okButton(dialog)->click();
    }));
    QCOMPARE(shown.at(0), u"Today (17 Mar 2001)"_s);
    QCOMPARE(shown.at(1), u"1 Day Ago (16 Mar 2001)"_s);
    QCOMPARE(desk.cSpecialDate, QDate(2001, 3, 16));
    // Hidden, its watch rests.
    QVERIFY(!tickDayWatch(desk.chooser.window()));
}

void TestCheckinDateChooser::tabFromOkLandsOnSelected_data()
{
    QTest::addColumn<QString>("selected");
    for (const QString& name : kOptions) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestCheckinDateChooser::tabFromOkLandsOnSelected()
{
    QFETCH(QString, selected);

    Desk desk;
    QStringList forward;
    QStringList backward;
    QVERIFY(desk.show([&](CheckinDateChooser* dialog) {
        dateOption(dialog, selected)->click();
        // Both directions must visit only the selected option and Ok, so unselected options are
        // not tab stops.
        forward = tabCycle(okButton(dialog), true);
        backward = tabCycle(okButton(dialog), false);
        okButton(dialog)->click();
    }));
    QCOMPARE(forward, QStringList({selected, u"Ok"_s}));
    QCOMPARE(backward, QStringList({selected, u"Ok"_s}));
}

void TestCheckinDateChooser::escapeDoesNothing()
{
    Desk desk;
    desk.cSpecialDate = QDate(1999, 1, 1);
    bool stillShown = false;
    QDate afterEscape;
    QVERIFY(desk.show([&](CheckinDateChooser* dialog) {
        dateOption(dialog, u"Week_2"_s)->click();
        // Escape neither closes the dialog nor writes a date; Ok afterwards still writes the
        // Week_2 date, 14 days back.
        QTest::keyClick(dialog, Qt::Key_Escape);
        stillShown = dialog->isVisible();
        afterEscape = desk.cSpecialDate;
        okButton(dialog)->click();
    }));
    QVERIFY(stillShown);
    QCOMPARE(afterEscape, QDate(1999, 1, 1));
    QCOMPARE(desk.cSpecialDate, QDate(2001, 2, 28));
}

void TestCheckinDateChooser::closeBoxTakesSelection()
{
    Desk desk;
    QVERIFY(desk.show([](CheckinDateChooser* dialog) {
        dateOption(dialog, u"Week_1"_s)->click();
        // Closing with the close box confirms the selection: Week_1 gives 7 days back.
        dialog->close();
    }));
    QCOMPARE(desk.cSpecialDate, QDate(2001, 3, 7));
    // The close deletes the dialog later; flushing deferred deletes lets the slot report it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!desk.chooser.window());

    // The next opening loads afresh: "Today" selected, captions from the new day.
    desk.clock.set(QDateTime(QDate(2001, 3, 15), QTime(8, 0)));
    bool todaySelected = false;
    QString todayCaption;
    QVERIFY(desk.show([&](CheckinDateChooser* dialog) {
        todaySelected = dateOption(dialog, u"Day_0"_s)->isChecked();
        todayCaption = dateOption(dialog, u"Day_0"_s)->text();
        pressEnter(dialog);
    }));
    QVERIFY(todaySelected);
    QCOMPARE(todayCaption, u"Today (15 Mar 2001)"_s);
    QCOMPARE(desk.cSpecialDate, QDate(2001, 3, 15));
}

void TestCheckinDateChooser::arrowKeysChooseAndEnterConfirms_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    // Three days ago, amid the first column; two weeks ago, amid the second.
    for (const QString& start : {u"Day_3"_s, u"Week_2"_s}) {
        // Four arrows from each starting option, so each row names the start and the key.
        for (const auto& [name, key] :
             {std::pair{"Up", Qt::Key_Up}, std::pair{"Down", Qt::Key_Down},
              std::pair{"Left", Qt::Key_Left}, std::pair{"Right", Qt::Key_Right}}) {
            // The key is stored as an int and cast back to Qt::Key where it is pressed.
            QTest::addRow("%s, %s", qPrintable(start), name) << start << int(key);
        }
    }
}

// An arrow key on the focused option selects a neighbour (or, where none lies that way,
// nothing changes) and leaves the focus on the selected option, where a click would; one Enter
// then takes that option's date.
void TestCheckinDateChooser::arrowKeysChooseAndEnterConfirms()
{
    QFETCH(QString, start);
    QFETCH(int, key);

    const QList<int> daysBack = {0, 1, 2, 3, 4, 5, 6, 7, 14, 21, 30};
    Desk desk;
    qsizetype selected = -1;
    bool focusOnSelected = false;
    QVERIFY(desk.show([&](CheckinDateChooser* dialog) {
        QRadioButton* option = dateOption(dialog, start);
        // Waits for the dialog to be active so the click can give the option keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Clicked near its left edge at mid-height, inside the option's bounds, so the click
        // selects and focuses it.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        QCOMPARE(QApplication::focusWidget(), option);
        QTest::keyClick(option, Qt::Key(key));
        // Finds which option is now checked; which neighbour each key picks is not asserted, only
        // that focus follows the selection and the date matches it.
        for (qsizetype i = 0; i < kOptions.size(); ++i) {
            if (dateOption(dialog, kOptions.at(i))->isChecked()) {
                selected = i;
            }
        }
        focusOnSelected = QApplication::focusWidget() == dateOption(dialog, kOptions.at(selected));
        // Enter on the focused option confirms the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    QVERIFY(selected >= 0);
    QVERIFY(focusOnSelected);
    // The date written is the base day minus the days of the option found checked.
    QCOMPARE(desk.cSpecialDate, QDate(2001, 3, 14).addDays(-daysBack.at(selected)));
    QVERIFY(desk.chooser.window()->isHidden());
}

QTEST_MAIN(TestCheckinDateChooser)
#include "tst_checkindatechooser.moc"
