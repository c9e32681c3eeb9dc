/*
 * Reads and writes the station's setting texts as typed values. Each key's text sits in one array
 * slot, indexed by the key's enum value. Getters read the text by the number it starts with,
 * clamped into range, or by the exact flag "1". Setters store flags as "1" or "0" and numbers in
 * decimal, so the texts stay in the form a save writes back.
 */
#include "StationSettings.h"

#include "TextLists.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace SettingsLimits;

// Only the exact text "1" counts: " 1" or "01" are off, unlike the accessors that go by
// leadingNumber.
bool isOneFlag(const QString& text)
{
    return text == u"1"_s;
}

QString oneFlag(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

// Out-of-range options go to the nearer end: "7" gives kSpecialDueOption, and "0" or "x" gives 1.
int dueOption(const QString& text)
{
    return std::clamp(leadingWholeNumber(text), 1, kSpecialDueOption);
}

// A negative or non-numeric text gives 0; a number above kMaxCodeDigit gives kMaxCodeDigit.
int codeDigit(const QString& text)
{
    return std::clamp(leadingWholeNumber(text), 0, kMaxCodeDigit);
}

} // namespace

void StationSettings::setStartupDefaults()
{
    for (const SettingsKeyRow& row : kSettingsKeys) {
        setText(row.key, QStringView(row.startupDefault).toString());
    }
    // The Fc value is not a key of kSettingsKeys, so the loop above leaves it alone and it is set
    // here.
    m_fcValue = u"NONE"_s;
}

void StationSettings::cleanLibraryList()
{
    m_libraryList = cleanPolicyCodes(
        m_libraryList, QStringView(settingsKeyRow(Key::Libraries).readDefault).toString());
}

void StationSettings::cleanProfileList()
{
    m_profileList = cleanPolicyCodes(
        m_profileList, QStringView(settingsKeyRow(Key::Profiles).readDefault).toString());
}

int StationSettings::patronCodeDigit() const
{
    return codeDigit(text(Key::PatronCode));
}

int StationSettings::itemCodeDigit() const
{
    return codeDigit(text(Key::ItemCode));
}

bool StationSettings::checkDigitsOn() const
{
    // The leading number is compared with 1 exactly, so "2" is off here although listEditEnabled
    // would take it as on.
    return leadingNumber(text(Key::UseCheckDigits)) == 1;
}

bool StationSettings::listEditEnabled() const
{
    return leadingNumber(text(Key::EnableListEdit)) != 0;
}

int StationSettings::feedLines() const
{
    // The lower bound is 0, so "-3" or an empty text gives no feed lines.
    return std::clamp(leadingWholeNumber(text(Key::FeedLines)), 0, kMaxFeedLines);
}

bool StationSettings::immediatePrint() const
{
    return leadingNumber(text(Key::ImmediatePrint)) != 0;
}

bool StationSettings::displayPropertiesOn() const
{
    return leadingNumber(text(Key::DisplayProperties)) != 0;
}

QString StationSettings::language() const
{
    return text(Key::Language).trimmed();
}

bool StationSettings::highContrastOn() const
{
    return leadingNumber(text(Key::HighContrast)) == 1;
}

bool StationSettings::checkinReceiptOn() const
{
    return isOneFlag(text(Key::CheckinReceipt));
}

void StationSettings::setCheckinReceiptOn(bool on)
{
    setText(Key::CheckinReceipt, oneFlag(on));
}

bool StationSettings::checkoutReceiptOn() const
{
    return isOneFlag(text(Key::CheckoutReceipt));
}

void StationSettings::setCheckoutReceiptOn(bool on)
{
    setText(Key::CheckoutReceipt, oneFlag(on));
}

bool StationSettings::renewReceiptOn() const
{
    return isOneFlag(text(Key::RenewReceipt));
}

void StationSettings::setRenewReceiptOn(bool on)
{
    setText(Key::RenewReceipt, oneFlag(on));
}

int StationSettings::lowerSelectedLibrary()
{
    // This passes the stored text itself, not the const reference from text(), so that the lowered
    // index is kept in the setting.
    return lowerRememberedIndex(m_texts.at(index(Key::SelectedLibrary)), m_libraryList.size());
}

int StationSettings::lowerSelectedProfile()
{
    return lowerRememberedIndex(m_texts.at(index(Key::SelectedProfile)), m_profileList.size());
}

void StationSettings::setSelectedProfile(int position)
{
    setText(Key::SelectedProfile, QString::number(position));
}

int StationSettings::checkoutDueOption() const
{
    return dueOption(text(Key::CheckoutDate));
}

void StationSettings::setCheckoutDueOption(int option)
{
    setText(Key::CheckoutDate, QString::number(option));
}

int StationSettings::renewDueOption() const
{
    return dueOption(text(Key::RenewDate));
}

void StationSettings::setRenewDueOption(int option)
{
    setText(Key::RenewDate, QString::number(option));
}

bool StationSettings::recordDayFirst() const
{
    return isOneFlag(text(Key::RecordDayFirst));
}

void StationSettings::setRecordDayFirst(bool dayFirst)
{
    setText(Key::RecordDayFirst, oneFlag(dayFirst));
}

bool StationSettings::recordOrderDecided() const
{
    const QString& order = text(Key::RecordDayFirst);
    // Any other text, including the empty one, counts as undecided; loadSettings then decides the
    // order from the locale.
    return order == u"1"_s || order == u"0"_s;
}
