#pragma once

#include "common/MessageScript.h"
#include "common/TestStation.h"
#include "gui/platform/WindowSlot.h"
#include "gui/screens/CheckinDateChooser.h"
#include "gui/screens/DateChooser.h"
#include "support/Receipts.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <functional>
#include <optional>

class ScreenWindow;

// The five scanning screens (checkout, renew, check-in and the two reserve screens) as the
// window tests they share see them: what sets each one apart, and a station with one of them.
namespace WindowTesting {

// The patron a desk accepts when a test names none.
inline const QString kDeskPatron = QStringLiteral("20000987654320");
// Item barcodes with valid check digits, and another patron's barcode.
inline const QString kItemA = QStringLiteral("30000123456786");
inline const QString kItemB = QStringLiteral("30000123456794");
inline const QString kItemC = QStringLiteral("30000123456802");
inline const QString kPatron2 = QStringLiteral("20000987654338");
// The record stamp of a record written at 14:05:33 on 14 March 2001 by station 1.
inline const QString kDeskStamp = QStringLiteral("D20010314140533001R");

// The lines a checkout receipt has for its patron, right after the header.
QList<BodyLine> checkoutPatronLines(const QString& patron);
// The lines a check-in receipt has for one item checked in on the given date.
QList<BodyLine> checkinItemLines(const QString& item, const QString& date);

class ScanningDesk;

// What sets one scanning screen apart.
struct ScanningScreen {
    // Where the screen's receipt header is printed: at the patron step, at the first item, or
    // the screen prints no receipt.
    enum class Header { None, AtPatron, AtFirstItem };

    // The screen as the name of a test row.
    const char* name;
    // Builds the screen for a desk (not shown yet).
    std::function<ScreenWindow*(ScanningDesk&)> build;
    // A patron barcode is accepted (PatronEnter) before items are scanned.
    bool patronStep = false;
    // The setting that remembers the selected due-date option (DateDue_1 to DateDue_4,
    // DateSpecial, with ChangeSpecialDate); none on screens without due dates.
    std::optional<StationSettings::Key> dueDateSetting;
    // On screens with due dates, the Tab chain from the opening focus round to it: the
    // controls in the order Tab visits them, every due-date option among them as if each were a
    // tab stop, and the list (CopyDisp), which hands the focus back, where it stands.
    QStringList tabChain;
    // The label of the check-in date, changed with the Change button; empty when none.
    QString dateLabel;
    // The record: transaction code, the tag of its date field (none when it has no date) and
    // that field on 14 March 2001 with the options the station starts with.
    QString transaction;
    QString dateTag;
    QString recordDate;
    // The date the list shows after each barcode on 14 March 2001; empty when the list shows
    // barcodes alone.
    QString listDate;
    // The question a barcode already in the list asks.
    QString duplicateQuestion;
    // Receipts: where the header is printed, its title line, the body lines of one item
    // scanned on 14 March 2001, whether a total line ends it and the button that ends a
    // receipt while the screen stays open (Next Patron) or leaves it (Done).
    Header header = Header::None;
    QString receiptTitle;
    std::function<QList<BodyLine>(const QString& item)> itemLines;
    bool receiptTotal = false;
    QString receiptEnd;
    // The documents an accepted patron leaves the printer with, printing immediately.
    int patronDocuments = 0;

    bool hasDueDates() const { return dueDateSetting.has_value(); }
    bool hasReceipts() const { return header != Header::None; }
    // The documents the first item scanned leaves the printer with, printing immediately.
    int firstItemDocuments() const;
};

// The five screens, in menu order.
const QList<const ScanningScreen*>& scanningScreens();
// The screen of that name ("checkout", "renew", "check-in", "reserve checkout",
// "reserve check-in"); a name of none ends the test run at once.
const ScanningScreen& scanningScreen(const char* name);

// The fields of a record that tests vary; the rest is the screen's.
struct RecordFields {
    // The date field; empty for the screen's own on 14 March 2001.
    QString date = QString();
    QString patron = kDeskPatron;
    QString stamp = kDeskStamp;
    QString library = QStringLiteral("MAIN");
};

// A station with one scanning screen: settings may be changed before the window is built with
// open(). Controls are found by their object names.
class ScanningDesk {
public:
    explicit ScanningDesk(const ScanningScreen& kind);
    ~ScanningDesk();
    ScanningDesk(const ScanningDesk&) = delete;
    ScanningDesk& operator=(const ScanningDesk&) = delete;

    // Builds the screen afresh and opens it.
    ScreenWindow* open();

    // The item scan box (CopyEnter) and the list of what was scanned (CopyDisp).
    QLineEdit* scanBox() const;
    QListWidget* list() const;
    // The patron step's box (PatronEnter) and the accepted patron's barcode (PatronDisp).
    QLineEdit* patronBox() const;
    QLabel* patronShown() const;
    // The check-in date label.
    QLabel* dateLabel() const;
    QPushButton* button(const QString& name) const;
    // A due-date option (DateDue_1 to DateDue_4, DateSpecial).
    QRadioButton* option(const QString& name) const;
    // Where the focus is when the screen opens: the patron box, else the scan box.
    QWidget* openingFocus() const;

    // Scans a patron into the patron box.
    void acceptPatron(const QString& patron = kDeskPatron);
    // Gets the screen to where items are scanned: accepts a patron where it asks for one.
    void startItems();
    // Picks the option of the screen's date chooser (the special due date, or the check-in
    // date) and confirms it; true when the chooser was answered.
    bool changeDate(const QString& option);

    // The record the screen writes for the item.
    QString record(const QString& item, const RecordFields& fields = {}) const;
    // The same with its date field and stamp given, for the patron the desk accepts.
    QString record(const QString& item, const QString& date,
                   const QString& stamp = kDeskStamp) const;
    // The list line of the item; an empty date stands for the screen's on 14 March 2001.
    QString listLine(const QString& item, const QString& date = {}) const;
    // The box a barcode already in the list asks, as boxesAsked() shows it.
    QString duplicateBox() const;
    // The receipt header printed at 14:05:33 on 14 March 2001, or at the given time.
    QStringList receiptHeader(const QString& time = QStringLiteral("14:05:33")) const;
    // Ticks or clears the main menu's three receipt boxes (all clear when the desk is built).
    void setReceipts(bool on);

    const ScanningScreen& screen;
    TestStation ts;
    MessageScript script;
    WindowSlot<DateChooser> dueDateChooser{[this] { return new DateChooser(ts.station); }};
    QDate chosenCheckinDate;
    WindowSlot<CheckinDateChooser> checkinDateChooser{
        [this] { return new CheckinDateChooser(ts.clock, chosenCheckinDate); }};
    QPointer<ScreenWindow> window;
};

} // namespace WindowTesting

Q_DECLARE_METATYPE(const WindowTesting::ScanningScreen*)
