/*
 * Settings form for the station. fill loads the drop-downs and shows each setting from
 * StationSettings, remembering the library and profile list texts as loaded. accept checks the
 * receipt header, corrects the station number, writes every field back as text, then emits
 * accepted. The list buttons go to the shared ListEditorRunner, which writes to the settings at
 * once. restore therefore puts the loaded list texts back, and only reshows the other fields. The
 * close box asks before discarding; closeFromCode skips the question.
 */
#include "SettingEdit.h"

#include "CharacterFilter.h"
#include "ListEditorRunner.h"
#include "core/platform/Cp1252.h"
#include "core/platform/Drives.h"
#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/StationSettings.h"
#include "core/settings/TextLists.h"
#include "gui/platform/Forms.h"
#include "ui_SettingEdit.h"

#include <QCloseEvent>
#include <QTextCursor>
#include <QTextOption>

using namespace Qt::StringLiterals;

namespace {

using Key = StationSettings::Key;

const QString kLastLineMark = u"\u00B6"_s; // ¶, byte 182 in Windows-1252

void selectIndex(QComboBox* list, int index)
{
    // A stored value out of range lands on the nearest entry, e.g. 12 in a list of 0 to 9 selects
    // 9, and a negative one selects 0.
    list->setCurrentIndex(std::clamp(index, 0, list->count() - 1));
}

QString flag(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

} // namespace

SettingEdit::SettingEdit(StationSettings& settings, const DriveMap& drives,
                         ListEditorRunner& listEditorRunner, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SettingEdit>())
    , m_settings(settings)
    , m_drives(drives)
    , m_listEditorRunner(listEditorRunner)
{
    m_ui->setupUi(this);
    Forms::prepare(this, Forms::Frame::FixedSingle);

    // Each filter takes over the box's maximum length from the form.
    CharacterFilter::attach(m_ui->edStationNumber, CharacterFilter::Kind::Digits);
    CharacterFilter::attach(m_ui->edStationUser, CharacterFilter::Kind::PolicyCode);
    // Lets eventFilter correct the station number when the box loses the focus.
    m_ui->edStationNumber->installEventFilter(this);
    QTextOption centred = m_ui->edReceiptHeader->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_ui->edReceiptHeader->document()->setDefaultTextOption(centred);

    connect(m_ui->edUseCheckDigits, &QCheckBox::toggled, this, &SettingEdit::showCodeListsEnabled);
    connect(m_ui->edReceiptHeader, &QPlainTextEdit::textChanged, this,
            &SettingEdit::keepHeaderEncodable);
    connect(m_ui->Accept, &QPushButton::clicked, this, &SettingEdit::accept);
    connect(m_ui->Restore, &QPushButton::clicked, this, &SettingEdit::restore);
    connect(m_ui->EditLibs, &QPushButton::clicked, this,
            [this] { m_listEditorRunner.editCodeList(m_settings, Key::Libraries); });
    connect(m_ui->EditProfs, &QPushButton::clicked, this,
            [this] { m_listEditorRunner.editCodeList(m_settings, Key::Profiles); });

    fill();
}

SettingEdit::~SettingEdit() = default;

void SettingEdit::fill()
{
    const StationSettings& s = m_settings;
    // Kept for restore, as list edits reach the settings before Accept.
    m_loadedLibraries = s.text(Key::Libraries);
    m_loadedProfiles = s.text(Key::Profiles);

    // Items run from 0, so a drop-down's index is its digit; accept writes currentIndex as the
    // value.
    for (int code = 0; code <= SettingsLimits::kMaxCodeDigit; ++code) {
        m_ui->edPatronCode->addItem(QString::number(code));
        m_ui->edItemCode->addItem(QString::number(code));
    }
    // Same rule: the index is the number of feed lines.
    for (int lines = 0; lines <= SettingsLimits::kMaxFeedLines; ++lines) {
        m_ui->edFeedLines->addItem(QString::number(lines));
    }
    m_ui->edLogDrive->addItems(m_drives.driveList());

    showNamesAndCodes();
    showReceiptHeader();
    showFeedAndPrinting();
    // true: a stored drive not in the list falls back to C:, then to the first entry.
    selectLogDrive(true);
    m_ui->edDisplayProperties->setChecked(s.displayPropertiesOn());
    showCodeListsEnabled();
}

void SettingEdit::showNamesAndCodes()
{
    const StationSettings& s = m_settings;
    m_ui->edStationNumber->setText(s.stationNumber());
    m_ui->edStationUser->setText(s.stationUser());
    selectIndex(m_ui->edPatronCode, s.patronCodeDigit());
    selectIndex(m_ui->edItemCode, s.itemCodeDigit());
    // Each box shows what its setting does: check digits are on for 1 only, list editing is
    // off for 0 only.
    m_ui->edUseCheckDigits->setChecked(s.checkDigitsOn());
    m_ui->edEnableListEdit->setChecked(s.listEditEnabled());
}

void SettingEdit::showReceiptHeader()
{
    // One line per piece closed by "|", then the ¶ line; text after the last bar is not shown.
    const QString& header = m_settings.receiptHeader();
    QString text;
    qsizetype start = 0;
    // Example: "A|B|" shows as "A\nB\n¶\n", and a header with no bar shows as the ¶ line alone.
    for (qsizetype bar = header.indexOf(u'|'); bar >= 0; bar = header.indexOf(u'|', start)) {
        text += header.mid(start, bar - start) + u'\n';
        start = bar + 1;
    }
    text += kLastLineMark + u'\n';
    m_ui->edReceiptHeader->setPlainText(text);
}

void SettingEdit::showFeedAndPrinting()
{
    const StationSettings& s = m_settings;
    selectIndex(m_ui->edFeedLines, s.feedLines());
    m_ui->edImmediatePrint->setChecked(s.immediatePrint());
}

void SettingEdit::selectLogDrive(bool fallBackToC)
{
    // Compares only the first two characters, ignoring case, so a stored "d:\" matches an entry
    // starting "D:".
    const auto matching = [this](const QString& drive) {
        for (int i = 0; i < m_ui->edLogDrive->count(); ++i) {
            if (m_ui->edLogDrive->itemText(i).left(2).toUpper() == drive.left(2).toUpper()) {
                return i;
            }
        }
        return -1;
    };
    int index = matching(m_settings.logDrive());
    // restore passes false: an unmatched drive then leaves the selection as it is.
    if (index < 0 && fallBackToC) {
        index = matching(u"C:"_s);
        if (index < 0) {
            index = 0;
        }
    }
    if (index >= 0) {
        m_ui->edLogDrive->setCurrentIndex(index);
    }
}

void SettingEdit::showCodeListsEnabled()
{
    const bool on = m_ui->edUseCheckDigits->isChecked();
    m_ui->edPatronCode->setEnabled(on);
    m_ui->edItemCode->setEnabled(on);
    // Labels and drop-downs are recoloured by hand as well as disabled, so the labels grey out
    // with the drop-downs.
    const QColor colour = on ? palette().color(QPalette::Active, QPalette::ButtonText)
                             : palette().color(QPalette::Disabled, QPalette::Text);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->lPatronCode), static_cast<QWidget*>(m_ui->lItemCode),
          static_cast<QWidget*>(m_ui->edPatronCode), static_cast<QWidget*>(m_ui->edItemCode)}) {
        QPalette colours = widget->palette();
        colours.setColor(QPalette::WindowText, colour);
        colours.setColor(QPalette::ButtonText, colour);
        colours.setColor(QPalette::Text, colour);
        widget->setPalette(colours);
    }
}

void SettingEdit::correctStationNumber()
{
    QString number = m_ui->edStationNumber->text();
    // Examples: "007" becomes "7", "05" becomes "5", and "0" or "00" becomes "1". A number whose
    // leading value is above kMaxStationNumber becomes that limit, and an empty box stays empty.
    if (number.startsWith(u"00"_s)) {
        number = number.right(1);
    }
    if (number.size() > 1 && number.startsWith(u'0')) {
        number.remove(0, 1);
    }
    if (number == u"0"_s) {
        number = u"1"_s;
    }
    if (leadingNumber(number) > SettingsLimits::kMaxStationNumber) {
        number = QString::number(SettingsLimits::kMaxStationNumber);
    }
    // Rewrites the box only when a correction was made.
    if (number != m_ui->edStationNumber->text()) {
        m_ui->edStationNumber->setText(number);
    }
}

void SettingEdit::keepHeaderEncodable()
{
    // The header is saved in Windows-1252: a character it cannot hold is dropped as it is
    // typed or pasted, like any key a text box refuses.
    QPlainTextEdit* box = m_ui->edReceiptHeader;
    const QString text = box->toPlainText();
    if (Cp1252::canEncode(text)) {
        return;
    }
    // The cursor is mapped over kept characters, as in CharacterFilter, so it stays after the same
    // text.
    const int cursor = box->textCursor().position();
    QString kept;
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Line breaks are kept whatever canEncode says of them, as they separate the header's
        // pieces.
        if (text.at(i) == u'\n' || Cp1252::canEncode(text.at(i))) {
            kept += text.at(i);
            if (i < cursor) {
                ++keptBeforeCursor;
            }
        }
    }
    // Blocks textChanged so that setPlainText does not run this slot again.
    const QSignalBlocker blocker(box);
    box->setPlainText(kept);
    QTextCursor moved = box->textCursor();
    moved.setPosition(keptBeforeCursor);
    box->setTextCursor(moved);
}

void SettingEdit::accept()
{
    // The box without its ¶ line, every line break a bar: an unchanged box gives back exactly
    // the header it was filled from.
    QString header = m_ui->edReceiptHeader->toPlainText();
    // Breaks become "\r\n" first, so that chopping 3 removes the ¶ and its own break. Then every
    // remaining break becomes a bar: "A\nB\n¶\n" gives "A|B|".
    header.replace(u'\n', u"\r\n"_s);
    // min keeps a box emptied below three characters from being over-chopped.
    header.chop(std::min<qsizetype>(3, header.size()));
    header.replace(u"\r\n"_s, u"|"_s);
    // A header the settings file would not give back whole at the next start is refused, when
    // the operator changed it: one the file already held so (longer than a value is read
    // back, say) is kept as it was read, and must not hold up the start.
    const bool headerChanged = header != m_settings.receiptHeader();
    // An unchanged header counts as Whole without being checked.
    switch (headerChanged ? IniFile::fit(header) : IniFile::Fit::Whole) {
    case IniFile::Fit::Whole:
        break;
    case IniFile::Fit::TooLong:
        MessageBox::inform(
            MessageTexts::headerTooLong().arg(QString::number(header.size()),
                                              QString::number(SettingsStore::kMaxValueLength)),
            MessageBox::Icon::Exclamation);
        m_ui->edReceiptHeader->setFocus();
        return;
    case IniFile::Fit::LosesBlanks:
    case IniFile::Fit::LosesQuotes:
        MessageBox::inform(MessageTexts::headerLosesEdges(), MessageBox::Icon::Exclamation);
        m_ui->edReceiptHeader->setFocus();
        return;
    }

    // The station box may never have lost the focus, so its value may not yet be corrected.
    correctStationNumber();
    StationSettings& s = m_settings;
    s.setText(Key::StationNumber, m_ui->edStationNumber->text());
    s.setText(Key::StationUser, m_ui->edStationUser->text());
    // Drop-down indexes are the stored digits, as the lists start at 0.
    s.setText(Key::PatronCode, QString::number(m_ui->edPatronCode->currentIndex()));
    s.setText(Key::ItemCode, QString::number(m_ui->edItemCode->currentIndex()));
    s.setText(Key::UseCheckDigits, flag(m_ui->edUseCheckDigits->isChecked()));
    s.setText(Key::EnableListEdit, flag(m_ui->edEnableListEdit->isChecked()));

    s.setText(Key::ReceiptHeader, header);

    s.setText(Key::FeedLines, QString::number(m_ui->edFeedLines->currentIndex()));
    s.setText(Key::ImmediatePrint, flag(m_ui->edImmediatePrint->isChecked()));
    // Stored as drive letter, colon and backslash in capitals, e.g. an entry starting "d:" gives
    // "D:\".
    s.setText(Key::LogDrive, Cp1252::toUpper(m_ui->edLogDrive->currentText().left(2) + u'\\'));
    s.setText(Key::DisplayProperties, flag(m_ui->edDisplayProperties->isChecked()));
    Q_EMIT accepted();
}

void SettingEdit::restore()
{
    StationSettings& s = m_settings;
    showNamesAndCodes();
    // Both the list texts and the lists themselves are reset, undoing any list editor run since
    // fill.
    s.setText(Key::Libraries, m_loadedLibraries);
    s.setText(Key::Profiles, m_loadedProfiles);
    s.setLibraryList(splitList(m_loadedLibraries, u","_s));
    s.setProfileList(splitList(m_loadedProfiles, u","_s));
    showReceiptHeader();
    showFeedAndPrinting();
    selectLogDrive(false);
    m_ui->edDisplayProperties->setChecked(s.displayPropertiesOn());
}

void SettingEdit::closeFromCode()
{
    // Read by closeEvent, which then closes without asking.
    m_closingFromCode = true;
    close();
}

bool SettingEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->edStationNumber && event->type() == QEvent::FocusOut) {
        correctStationNumber();
    }
    return QWidget::eventFilter(watched, event);
}

void SettingEdit::closeEvent(QCloseEvent* event)
{
    // Closing an already hidden window is accepted without asking.
    if (m_closingFromCode || !isVisible()) {
        event->accept();
        return;
    }
    if (!MessageBox::askYesNo(MessageTexts::exitWithoutSavingQuestion(),
                              MessageBox::Icon::Exclamation)) {
        event->ignore();
        return;
    }
    // Hidden and accepted before exitWithoutSaving is emitted.
    hide();
    event->accept();
    Q_EMIT exitWithoutSaving();
}
