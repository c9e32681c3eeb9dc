/*
 * Describes each of the five scanning screens as data, and runs one of them on a test station.
 * scanningScreens builds the descriptions once, as function-local statics, and scanningScreen
 * looks one up by name. A ScanningDesk holds a reference to its description and uses it to build
 * the window and pick the date chooser. It also uses it to derive the records, list lines,
 * duplicate question and receipt header that tests expect. Receipt settings on the desk's station
 * are cleared at construction and may be changed before open() builds the window; controls are
 * then found by object name in that window.
 */
#include "ScanningScreens.h"

#include "support/MessageBoxes.h"
#include "support/WindowDriving.h"

#include "gui/screens/Checkin.h"
#include "gui/screens/CheckinReserve.h"
#include "gui/screens/Checkout.h"
#include "gui/screens/CheckoutReserve.h"
#include "gui/screens/Renew.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace WindowTesting {

namespace {

// Clicks the opener of a date chooser, and in the chooser the named option and Ok; true when
// the chooser was answered in time.
template <class Chooser>
bool answerChooser(QPushButton* opener, const QString& option)
{
    // The helper must exist before the click, because its zero-delay action runs only once an
    // event loop turns, and that loop is the chooser's modal loop, which the click enters; it acts
    // only when the modal widget is a Chooser.
    WhileModalDialog<Chooser> chooser([option](Chooser* shown) {
        control<QRadioButton>(shown, option)->click();
        control<QPushButton>(shown, u"Ok"_s)->click();
    });
    QTest::mouseClick(opener, Qt::LeftButton);
    // False when no Chooser became modal, or when the deadline had to reject it because the clicks
    // did not close it.
    return chooser.ran && !chooser.timedOut;
}

} // namespace

// Four lines, and only the barcode line takes CR LF; with the header they make the five documents
// kCheckout counts as patronDocuments.
QList<BodyLine> checkoutPatronLines(const QString& patron)
{
    return {
        {u" "_s, false}, {u"PATRON BARCODE: "_s + patron, true}, {u" "_s, false}, {u" "_s, false}};
}

// Three lines, each taking CR LF; with its header, check-in's first item therefore leaves four
// documents when printing immediately.
QList<BodyLine> checkinItemLines(const QString& item, const QString& date)
{
    return {{u"Copy barcode: "_s + item, true}, {u"Checkin Date: "_s + date, true}, {u" "_s, true}};
}

int ScanningScreen::firstItemDocuments() const
{
    // Screens without receipts stop here before itemLines is called; on those screens itemLines is
    // empty, and calling an empty std::function throws std::bad_function_call.
    if (!hasReceipts()) {
        return 0;
    }
    // Printing immediately, each body line is a document; the header is one more where the
    // first item prints it.
    const int headerDocuments = header == Header::AtFirstItem ? 1 : 0;
    // Example: check-in prints its header at the first item and has three item lines, so 1 + 3 =
    // 4; checkout prints its header at the patron step, so only its item lines count. Any barcode
    // gives the same count, because only the number of lines is used.
    return headerDocuments + static_cast<int>(itemLines(u"item"_s).size());
}

// The capture-less lambdas below can use these strings because they have static storage; kStartDue
// is declared first so that it is built before the screens copy it into listDate.
const QList<const ScanningScreen*>& scanningScreens()
{
    // Built on first use, so that tests may use them while their own statics are built.

    // One month from 14 March 2001, the option the station starts with.
    static const QString kStartDue = u"13 Apr 2001"_s;

    static const QString kCheckedOut = u"You have already checked that item out to this patron.  "
                                       u"Check it out to this patron again?"_s;
    static const QString kRenewed =
        u"You have already renewed that item during this session.  Renew it again?"_s;
    static const QString kCheckedIn =
        u"You have already checked in that item during this session.  Check it in again?"_s;

    // Checkout asks for a patron first, so its header and patron lines print at the patron step
    // and a scanned item adds only its due-date lines; Next Patron ends a receipt and keeps the
    // screen open.
    static const ScanningScreen kCheckout{
        .name = "checkout",
        .build = [](ScanningDesk& desk) -> ScreenWindow* {
            return new Checkout(desk.ts.station, desk.dueDateChooser);
        },
        .patronStep = true,
        .dueDateSetting = StationSettings::Key::CheckoutDate,
        // The scan box, disabled until a patron is accepted, is no stop.
        .tabChain = {u"CopyDisp"_s, u"NextPatron"_s, u"Done"_s, u"DateDue_1"_s, u"DateDue_2"_s,
                     u"DateDue_3"_s, u"DateSpecial"_s, u"ChangeSpecialDate"_s, u"DateDue_4"_s},
        .dateLabel = {},
        .transaction = u"CV"_s,
        .dateTag = u"^CF"_s,
        .recordDate = u"04/13/2001"_s,
        .listDate = kStartDue,
        .duplicateQuestion = kCheckedOut,
        .header = ScanningScreen::Header::AtPatron,
        .receiptTitle = u"            Checkout Receipt"_s,
        .itemLines = [](const QString& item) { return dueDateLines(item, kStartDue); },
        .receiptTotal = true,
        .receiptEnd = u"NextPatron"_s,
        // The header and the four patron lines.
        .patronDocuments = 5,
    };

    // Renew skips the patron step, so its header waits for the first item and its records carry no
    // patron field.
    static const ScanningScreen kRenew{
        .name = "renew",
        .build = [](ScanningDesk& desk) -> ScreenWindow* {
            return new Renew(desk.ts.station, desk.dueDateChooser);
        },
        .patronStep = false,
        .dueDateSetting = StationSettings::Key::RenewDate,
        .tabChain = {u"DateDue_1"_s, u"DateDue_2"_s, u"DateDue_3"_s, u"DateSpecial"_s,
                     u"ChangeSpecialDate"_s, u"CopyDisp"_s, u"Done"_s, u"DateDue_4"_s},
        .dateLabel = {},
        .transaction = u"RV"_s,
        .dateTag = u"^CF"_s,
        .recordDate = u"04/13/2001"_s,
        .listDate = kStartDue,
        .duplicateQuestion = kRenewed,
        .header = ScanningScreen::Header::AtFirstItem,
        .receiptTitle = u"             Renewal Receipt"_s,
        .itemLines = [](const QString& item) { return dueDateLines(item, kStartDue); },
        .receiptTotal = true,
        .receiptEnd = u"Done"_s,
        .patronDocuments = 0,
    };

    // Check-in is the only screen with a date label, and that label makes changeDate use the
    // check-in chooser through Change. Its window is given the desk's chosenCheckinDate, the same
    // date the check-in chooser slot is built with.
    static const ScanningScreen kCheckin{
        .name = "check-in",
        .build = [](ScanningDesk& desk) -> ScreenWindow* {
            return new Checkin(desk.ts.station, desk.checkinDateChooser, desk.chosenCheckinDate);
        },
        .patronStep = false,
        .dueDateSetting = std::nullopt,
        .tabChain = {},
        .dateLabel = u"CheckinDate"_s,
        .transaction = u"EV"_s,
        .dateTag = u"^CO"_s,
        .recordDate = u"03/14/2001"_s,
        .listDate = u"14 Mar 2001"_s,
        .duplicateQuestion = kCheckedIn,
        .header = ScanningScreen::Header::AtFirstItem,
        .receiptTitle = u"        Checkin/Discharge Receipt"_s,
        .itemLines = [](const QString& item) { return checkinItemLines(item, u"14 Mar 2001"_s); },
        .receiptTotal = false,
        .receiptEnd = u"Done"_s,
        .patronDocuments = 0,
    };

    // The reserve screens print no receipt, and their empty dateTag and listDate leave the date
    // out of both the record and the list line.
    static const ScanningScreen kCheckoutReserve{
        .name = "reserve checkout",
        .build = [](ScanningDesk& desk) -> ScreenWindow* {
            return new CheckoutReserve(desk.ts.station);
        },
        .patronStep = true,
        .dueDateSetting = std::nullopt,
        .tabChain = {},
        .dateLabel = {},
        .transaction = u"CX"_s,
        .dateTag = {},
        .recordDate = {},
        .listDate = {},
        .duplicateQuestion = kCheckedOut,
        .header = ScanningScreen::Header::None,
        .receiptTitle = {},
        .itemLines = {},
        .receiptTotal = false,
        .receiptEnd = {},
        .patronDocuments = 0,
    };

    static const ScanningScreen kCheckinReserve{
        .name = "reserve check-in",
        .build = [](ScanningDesk& desk) -> ScreenWindow* {
            return new CheckinReserve(desk.ts.station);
        },
        .patronStep = false,
        .dueDateSetting = std::nullopt,
        .tabChain = {},
        .dateLabel = {},
        // A check-in record without its date field.
        .transaction = u"EV"_s,
        .dateTag = {},
        .recordDate = {},
        .listDate = {},
        .duplicateQuestion = kCheckedIn,
        .header = ScanningScreen::Header::None,
        .receiptTitle = {},
        .itemLines = {},
        .receiptTotal = false,
        .receiptEnd = {},
        .patronDocuments = 0,
    };

    // Menu order; scanningScreen searches this list front to back.
    static const QList<const ScanningScreen*> screens = {&kCheckout, &kRenew, &kCheckin,
                                                         &kCheckoutReserve, &kCheckinReserve};
    return screens;
}

const ScanningScreen& scanningScreen(const char* name)
{
    for (const ScanningScreen* screen : scanningScreens()) {
        if (qstrcmp(screen->name, name) == 0) {
            return *screen;
        }
    }
    // qFatal does not return, so a misspelled row name stops the whole run instead of yielding a
    // reference to nothing.
    qFatal("There is no scanning screen %s", name);
}

ScanningDesk::ScanningDesk(const ScanningScreen& kind)
    : screen(kind)
{
    // Tests start with all three receipts off; ts is usable here because members are built before
    // the constructor body runs.
    setReceipts(false);
}

void ScanningDesk::setReceipts(bool on)
{
    StationSettings& s = ts.station.settings();
    s.setCheckinReceiptOn(on);
    s.setCheckoutReceiptOn(on);
    s.setRenewReceiptOn(on);
}

ScanningDesk::~ScanningDesk()
{
    // QPointer turns null if the window was already destroyed, and deleting a null pointer does
    // nothing.
    delete window.data();
}

ScreenWindow* ScanningDesk::open()
{
    // build receives the desk itself, so each screen can take the station, chooser slots or
    // chosenCheckinDate it needs.
    window = screen.build(*this);
    window->open();
    return window;
}

QLineEdit* ScanningDesk::scanBox() const
{
    return control<QLineEdit>(window, u"CopyEnter"_s);
}

QListWidget* ScanningDesk::list() const
{
    return control<QListWidget>(window, u"CopyDisp"_s);
}

QLineEdit* ScanningDesk::patronBox() const
{
    return control<QLineEdit>(window, u"PatronEnter"_s);
}

QLabel* ScanningDesk::patronShown() const
{
    return control<QLabel>(window, u"PatronDisp"_s);
}

QLabel* ScanningDesk::dateLabel() const
{
    return control<QLabel>(window, screen.dateLabel);
}

QPushButton* ScanningDesk::button(const QString& name) const
{
    return control<QPushButton>(window, name);
}

QRadioButton* ScanningDesk::option(const QString& name) const
{
    return control<QRadioButton>(window, name);
}

QWidget* ScanningDesk::openingFocus() const
{
    // Patron-step screens open in the patron box, since their scan box stays disabled until a
    // patron is accepted.
    return screen.patronStep ? static_cast<QWidget*>(patronBox()) : scanBox();
}

void ScanningDesk::acceptPatron(const QString& patron)
{
    scan(patronBox(), patron);
}

void ScanningDesk::startItems()
{
    if (screen.patronStep) {
        // Without an argument this accepts kDeskPatron, the same patron that record() writes by
        // default.
        acceptPatron();
    }
}

bool ScanningDesk::changeDate(const QString& option)
{
    // A nonempty dateLabel marks the check-in screen. Every other screen goes to the due-date
    // chooser, and on a screen without ChangeSpecialDate the control lookup ends the run.
    if (!screen.dateLabel.isEmpty()) {
        return answerChooser<CheckinDateChooser>(button(u"Change"_s), option);
    }
    return answerChooser<DateChooser>(button(u"ChangeSpecialDate"_s), option);
}

QString ScanningDesk::record(const QString& item, const RecordFields& fields) const
{
    // The record is put together from fixed parts around the screen's transaction code, the
    // library and the item; the optional fields follow in this order, before the fixed ending.
    QString record = fields.stamp + u" ^S01"_s + screen.transaction + u"FFBRENLOWICK^FcNONE^FE"_s +
                     fields.library + u"^NQ"_s + item;
    if (!screen.dateTag.isEmpty()) {
        // Only screens with a date tag get a date field, and an empty fields.date takes the
        // screen's recordDate.
        record += screen.dateTag + (fields.date.isEmpty() ? screen.recordDate : fields.date);
    }
    if (screen.patronStep) {
        // Only patron-step screens write the patron, so renew and check-in records have no patron
        // field even when fields.patron is set.
        record += u"^UO"_s + fields.patron;
    }
    return record + u"^OM^^O"_s;
}

QString ScanningDesk::record(const QString& item, const QString& date, const QString& stamp) const
{
    // Library and patron keep the defaults of RecordFields.
    return record(item, {.date = date, .stamp = stamp});
}

QString ScanningDesk::listLine(const QString& item, const QString& date) const
{
    // Reserve screens list bare barcodes. Elsewhere, item X with date D gives "X - D", and an
    // empty date takes listDate.
    if (screen.listDate.isEmpty()) {
        return item;
    }
    return item + u" - "_s + (date.isEmpty() ? screen.listDate : date);
}

QString ScanningDesk::duplicateBox() const
{
    return yesNoBox(screen.duplicateQuestion, u"exclamation"_s);
}

QStringList ScanningDesk::receiptHeader(const QString& time) const
{
    // Only the title and the time vary; the library line keeps the default of receiptHeader.
    return WindowTesting::receiptHeader(screen.receiptTitle, u"       DATE: 14 Mar 2001 "_s + time);
}

} // namespace WindowTesting
