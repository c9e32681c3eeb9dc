/*
 * Runs the add-patron screen: addPatron checks the typed names, card barcode and chosen profile,
 * then appends one new-patron record to the log through DriveWait. The checks run in a fixed
 * order: characters a record line cannot carry, a name that passes as a barcode, barcode validity,
 * both names present, then the list of blocked patrons; each refusal puts focus where the operator
 * must act. An event filter on the five entry controls turns Enter into the next step and stores
 * the profile when its box loses focus, and done clears the boxes for the next opening.
 */
#include "CreateUser.h"

#include "core/barcode/Barcode.h"
#include "core/log/Records.h"
#include "core/platform/Cp1252.h"
#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"
#include "core/station/Station.h"
#include "gui/messages/BlockedPatron.h"
#include "gui/messages/LogMessages.h"
#include "gui/platform/DriveWait.h"
#include "gui/platform/Forms.h"
#include "gui/settings/ListEditorRunner.h"
#include "ui_CreateUser.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

// First character upper-cased, the rest lower-cased, by Cp1252's rules: "mcDONALD" becomes
// "Mcdonald"; an empty name stays empty.
QString capitalised(const QString& name)
{
    QString result;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        result += i == 0 ? Cp1252::toUpper(c) : Cp1252::toLower(c);
    }
    return result;
}

// The first character that cannot be written into a record line, or nothing.
std::optional<QChar> unrecordableCharacter(const QString& text)
{
    for (const QChar c : text) {
        // Each character is tested alone, as a one-character value.
        if (!isRecordValue(QString(c))) {
            return c;
        }
    }
    return std::nullopt;
}

// What the operator is told of a box holding a character no record line can carry.
QString unrecordableMessage(const QString& box, QChar c)
{
    const char16_t u = c.unicode();
    // Codes below 32, DEL (127) and 128 to 159 are control characters, told without showing the
    // character itself.
    if (u < 32 || (u >= 127 && u <= 0x9F)) {
        return MessageTexts::patronEntryHoldsControl().arg(box);
    }
    return MessageTexts::patronEntryHoldsCharacter().arg(box, QString(c));
}

} // namespace

CreateUser::CreateUser(Station& station, ListEditorRunner& listEditorRunner, QWidget* parent)
    : ScreenWindow(station, parent)
    , m_ui(std::make_unique<Ui::CreateUser>())
{
    m_ui->setupUi(this);
    Forms::prepare(this, Forms::Frame::Sizable);

    StationSettings& s = m_station.settings();
    // Profiles are cleaned, added and sorted before the remembered index is applied, so that index
    // refers to the sorted order.
    s.cleanProfileList();
    m_ui->Profile->addItems(s.profileList());
    m_ui->Profile->model()->sort(0);
    selectRememberedProfile();
    listEditorRunner.attachButton(m_ui->EditProfiles, s, StationSettings::Key::Profiles,
                                  m_ui->Profile);

    for (QWidget* box :
         {static_cast<QWidget*>(m_ui->NameLast), static_cast<QWidget*>(m_ui->NameFirst),
          static_cast<QWidget*>(m_ui->NameMid), static_cast<QWidget*>(m_ui->UserBarcode),
          static_cast<QWidget*>(m_ui->Profile)}) {
        box->installEventFilter(this);
    }
    connect(m_ui->AddPatron, &QPushButton::clicked, this, &CreateUser::addPatron);
    connect(m_ui->Done, &QPushButton::clicked, this, &CreateUser::leave);
}

CreateUser::~CreateUser() = default;

QWidget* CreateUser::openingFocus() const
{
    // A newly built window starts in the last-name box; one opened again after Done keeps its
    // focus where it was.
    return focusWidget() ? nullptr : m_ui->NameLast;
}

void CreateUser::selectRememberedProfile()
{
    m_ui->Profile->setCurrentIndex(m_station.settings().lowerSelectedProfile());
}

bool CreateUser::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the profile box stores its index as the one selectRememberedProfile puts back.
    if (event->type() == QEvent::FocusOut && watched == m_ui->Profile) {
        m_station.settings().setSelectedProfile(m_ui->Profile->currentIndex());
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the barcode box moves to the profile box; Enter in any name box or the profile
        // box adds the patron. Returning true keeps the key from reaching the box.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_ui->UserBarcode) {
                m_ui->Profile->setFocus();
            } else {
                addPatron();
            }
            return true;
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}

QString CreateUser::composeName(const QString& last, const QString& first, const QString& middle)
{
    // Example: "smith", "JOHN", "quincy" gives "Smith, John Q."; an empty middle name gives
    // "Smith, John" with nothing after it.
    QString name = capitalised(last) + u", "_s + capitalised(first);
    if (!middle.isEmpty()) {
        name += u' ' + Cp1252::toUpper(middle.at(0)) + u'.';
    }
    return name;
}

bool CreateUser::entriesCanBeRecorded()
{
    const struct {
        QLineEdit* box;
        QString name;
    } boxes[] = {
        {m_ui->NameLast, MessageTexts::patronLastNameEntry()},
        {m_ui->NameFirst, MessageTexts::patronFirstNameEntry()},
        {m_ui->NameMid, MessageTexts::patronMiddleInitialEntry()},
        {m_ui->UserBarcode, MessageTexts::patronBarcodeEntry()},
    };
    for (const auto& [box, name] : boxes) {
        if (const auto bad = unrecordableCharacter(box->text())) {
            MessageBox::inform(unrecordableMessage(name, *bad));
            box->setFocus();
            return false;
        }
    }
    return true;
}

void CreateUser::clearEntries()
{
    m_ui->NameLast->clear();
    m_ui->NameFirst->clear();
    m_ui->NameMid->clear();
    m_ui->UserBarcode->clear();
}

void CreateUser::addPatron()
{
    // Names are trimmed for the checks and the record; the character check below looks at the
    // untrimmed texts, and the barcode is used as typed.
    const QString last = m_ui->NameLast->text().trimmed();
    const QString first = m_ui->NameFirst->text().trimmed();
    const QString middle = m_ui->NameMid->text().trimmed();

    if (!entriesCanBeRecorded()) {
        return;
    }

    const struct {
        const QString& text;
        QLineEdit* box;
    } names[] = {{last, m_ui->NameLast}, {first, m_ui->NameFirst}, {middle, m_ui->NameMid}};
    const auto looksLikeBarcode = [](const auto& name) { return hasValidCheckDigit(name.text); };
    // Yes, the default, keeps the names; any other answer empties the first name box that passes
    // the check-digit test and puts focus there.
    if (std::any_of(std::begin(names), std::end(names), looksLikeBarcode) &&
        MessageBox::show({MessageBox::kTitle, MessageTexts::nameLooksLikeBarcode(),
                          MessageBox::Buttons::YesNo, MessageBox::Answer::Yes,
                          MessageBox::Icon::None}) != MessageBox::Answer::Yes) {
        const auto* firstBarcode =
            std::find_if(std::begin(names), std::end(names), looksLikeBarcode);
        firstBarcode->box->clear();
        firstBarcode->box->setFocus();
        return;
    }

    const QString barcode = m_ui->UserBarcode->text();
    const StationSettings& settings = m_station.settings();
    if (!isValidBarcode(barcode, settings.patronCode(), settings)) {
        // With a name missing, the invalid-barcode text also asks for the names, and focus goes to
        // the first empty name box instead of the barcode box.
        MessageBox::inform((last.isEmpty() || first.isEmpty()
                                ? MessageTexts::invalidUserBarcodeNamesRequired()
                                : MessageTexts::invalidUserBarcode())
                               .arg(barcode));
        m_ui->UserBarcode->clear();
        if (last.isEmpty()) {
            m_ui->NameLast->setFocus();
        } else if (first.isEmpty()) {
            m_ui->NameFirst->setFocus();
        } else {
            m_ui->UserBarcode->setFocus();
        }
        return;
    }

    if (last.isEmpty() || first.isEmpty()) {
        MessageBox::inform(MessageTexts::namesRequired());
        (last.isEmpty() ? m_ui->NameLast : m_ui->NameFirst)->setFocus();
        return;
    }

    // Registering a barcode on the list of blocked patrons goes on only on Yes; No empties
    // the barcode box for another card.
    if (!BlockedPatron::confirm(m_station, barcode, BlockedPatron::Step::Registration)) {
        m_ui->UserBarcode->clear();
        m_ui->UserBarcode->setFocus();
        return;
    }

    const QString name = composeName(last, first, middle);
    const QString profile = m_ui->Profile->currentText();
    // Captures copies of the barcode, name and profile, so the builder does not read the boxes at
    // the moment it builds the record.
    const RecordBuilder record = [this, barcode, name, profile] {
        return buildAddPatronRecord(m_station.settings(), m_station.clock(), m_library, barcode,
                                    name, profile);
    };
    // The window takes no input while the append is under way (DriveWait).
    DriveWait wait(this, settings.logDrive());
    const bool written =
        LogMessages::tell(LogMessages::appendWaiting(wait, m_station.log(), record));
    if (written) {
        MessageBox::inform(MessageTexts::patronAdded());
        clearEntries();
        // After a written record, a profile list with more than one entry moves to its second
        // entry, index 1, not the remembered one.
        if (m_ui->Profile->count() > 1) {
            m_ui->Profile->setCurrentIndex(1);
        }
    }
    // Called whether or not the record was written, and after the added notice and the clearing,
    // so input typed during the wait lands in the emptied boxes.
    LogMessages::finishWaiting(wait);
}

void CreateUser::done()
{
    // Done empties the boxes and puts back the remembered profile, so a window shown again starts
    // clean.
    clearEntries();
    selectRememberedProfile();
}
