#include "SettingsStore.h"

#include "TextLists.h"
#include "core/platform/Cp1252.h"

#include <QDir>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString kDefault = u"Default"_s;
const QString kInternal = u"Internal"_s;
// Marks a key that an older-layout file does not hold (the byte 0xFC).
const QString kAbsent = u"\u00FC"_s;

struct KeyEntry {
    const char16_t* key;
    const QString* section;
    QString StationSettings::*field;
    const char16_t* startupDefault;
    const char16_t* readDefault;
};

// The twenty keys, in the order in which they are saved.
const std::array<KeyEntry, 20> kKeys = {{
    {u"StationNumber", &kDefault, &StationSettings::StationNumber, u"1", u"1"},
    {u"StationUser", &kDefault, &StationSettings::StationUser, u"BRENLOWICK", u"BRENLOWICK"},
    {u"Libraries", &kDefault, &StationSettings::Libraries, u"ORMIK", u"ORMIK"},
    {u"Profiles", &kDefault, &StationSettings::Profiles, u"PUBLIC", u"PUBLIC"},
    {u"PatronCode", &kDefault, &StationSettings::PatronCode, u"2", u"2"},
    {u"ItemCode", &kDefault, &StationSettings::ItemCode, u"3", u"3"},
    {u"UseCheckDigits", &kDefault, &StationSettings::UseCheckDigits, u"1", u"0"},
    {u"EnableListEdit", &kDefault, &StationSettings::EnableListEdit, u"1", u"1"},
    {u"ReceiptHeader", &kDefault, &StationSettings::ReceiptHeader, u"ORMIK LIBRARY|",
     u"ORMIK LIBRARY|"},
    {u"FeedLines", &kDefault, &StationSettings::FeedLines, u"8", u"8"},
    {u"ImmediatePrint", &kDefault, &StationSettings::ImmediatePrint, u"1", u"1"},
    {u"LogDrive", &kDefault, &StationSettings::LogDrive, u"C:\\", u"C:\\"},
    {u"DisplayProperties", &kDefault, &StationSettings::DisplayProperties, u"1", u"0"},
    {u"CheckinReceipt", &kInternal, &StationSettings::CheckinReceipt, u"1", u"0"},
    {u"CheckoutReceipt", &kInternal, &StationSettings::CheckoutReceipt, u"1", u"0"},
    {u"RenewReceipt", &kInternal, &StationSettings::RenewReceipt, u"1", u"0"},
    {u"SelectedLibrary", &kInternal, &StationSettings::SelectedLibrary, u"0", u"0"},
    {u"SelectedProfile", &kInternal, &StationSettings::SelectedProfile, u"1", u"0"},
    {u"CheckoutDate", &kInternal, &StationSettings::CheckoutDate, u"4", u"4"},
    {u"RenewDate", &kInternal, &StationSettings::RenewDate, u"4", u"4"},
}};

const KeyEntry& keyEntry(QString StationSettings::*field)
{
    for (const KeyEntry& entry : kKeys) {
        if (entry.field == field) {
            return entry;
        }
    }
    Q_UNREACHABLE();
}

QString keyName(const KeyEntry& entry)
{
    return QString::fromUtf16(entry.key);
}

// The settings that an older-layout file kept, in the order in which they are converted.
const std::array<QString StationSettings::*, 13> kConvertedKeys = {
    &StationSettings::Libraries,      &StationSettings::Profiles,
    &StationSettings::PatronCode,     &StationSettings::ItemCode,
    &StationSettings::CheckinReceipt, &StationSettings::CheckoutReceipt,
    &StationSettings::RenewReceipt,   &StationSettings::SelectedLibrary,
    &StationSettings::SelectedProfile, &StationSettings::CheckoutDate,
    &StationSettings::RenewDate,      &StationSettings::UseCheckDigits,
    &StationSettings::EnableListEdit,
};

QString wholeNumberText(const QString& text)
{
    return QString::number(leadingWholeNumber(text));
}

QString clampedNumber(const QString& text, int low, int high)
{
    const double number = leadingNumber(text);
    if (number < low) {
        return QString::number(low);
    }
    if (number > high) {
        return QString::number(high);
    }
    return text;
}

// A one-character setting: its first character, or the read default when empty.
QString firstCharacter(const QString& text, const char16_t* readDefault)
{
    return text.isEmpty() ? QString::fromUtf16(readDefault) : text.left(1);
}

QString normalisedCodeList(QString text, const QString& whenEmpty)
{
    text = Cp1252::toUpper(text);
    if (text.isEmpty()) {
        text = whenEmpty;
    }
    if (text.endsWith(u',')) {
        text.chop(1);
    }
    if (text.startsWith(u',')) {
        text.remove(0, 1);
    }
    return text;
}

// The whole codes among the first characters of a code list that a read keeps: a code cut in
// the middle is dropped with its comma.
QString wholeCodes(const QString& list)
{
    const qsizetype kept = SettingsStore::kMaxValueLength;
    if (list.size() <= kept || list.at(kept) == u',') {
        return list.left(kept);
    }
    return list.left(std::max<qsizetype>(0, list.lastIndexOf(u',', kept - 1)));
}

// Whether two code lists hold the same codes, in any order.
bool sameCodes(const QString& a, const QString& b)
{
    QStringList left = a.split(u',');
    QStringList right = b.split(u',');
    left.sort();
    right.sort();
    return left == right;
}

// A list index: the whole number it holds, 0 when it is negative or not a number.
QString normalisedIndex(const QString& text)
{
    return QString::number(std::max(0, leadingWholeNumber(text)));
}

} // namespace

void StationSettings::setStartupDefaults()
{
    for (const KeyEntry& entry : kKeys) {
        this->*entry.field = QString::fromUtf16(entry.startupDefault);
    }
    FcValue = u"NONE"_s;
}

QString SettingsStore::settingsFile() const
{
    return QDir(m_settings.AppPath).filePath(u"brenlowk.ini"_s);
}

IniFile SettingsStore::file() const
{
    return IniFile(settingsFile());
}

QString SettingsStore::readIni(const QString& section, const QString& key,
                               const QString& defaultValue) const
{
    return file().read(section, key, defaultValue, 255);
}

SettingsStore::SaveResult SettingsStore::writeIni(const QString& section, const QString& key,
                                                  const QString& value)
{
    if (leavesFileUntouched()) {
        return SaveResult{SaveResult::Failure::LeftUntouched, {}, m_fileStatus};
    }
    IniFile settingsFile = file();
    return settingsFile.write(section, key, value);
}

QString SettingsStore::readCodeList(QString StationSettings::*field, const QString& defaultValue)
{
    std::optional<LongList>& longList =
        field == &StationSettings::Libraries ? m_longLibraries : m_longProfiles;
    const QString whole =
        file().read(kDefault, keyName(keyEntry(field)), defaultValue, IniFile::kMaxSize + 1);
    if (whole.size() <= kMaxValueLength) {
        longList.reset();
        return whole;
    }
    longList = LongList{whole, QString()};
    return wholeCodes(whole);
}

void SettingsStore::rememberKeptCodes()
{
    if (m_longLibraries) {
        m_longLibraries->keptValue = m_settings.Libraries;
    }
    if (m_longProfiles) {
        m_longProfiles->keptValue = m_settings.Profiles;
    }
}

QString SettingsStore::valueToSave(QString StationSettings::*field) const
{
    const QString& value = m_settings.*field;
    if (field == &StationSettings::StationNumber) {
        return wholeNumberText(value);
    }
    const std::optional<LongList>* longList =
        field == &StationSettings::Libraries  ? &m_longLibraries
        : field == &StationSettings::Profiles ? &m_longProfiles
                                              : nullptr;
    if (longList && *longList && sameCodes(value, (*longList)->keptValue)) {
        return (*longList)->fileValue;
    }
    return value;
}

SettingsStore::LoadOutcome SettingsStore::loadSettings()
{
    m_fileStatus = file().status();
    if (m_fileStatus.state == IniFile::State::Unreadable) {
        return LoadOutcome::Unreadable;
    }
    if (m_fileStatus.state == IniFile::State::Missing) {
        saveSettings();
        return LoadOutcome::Created;
    }
    const QString logDrive = readIni(kDefault, u"LogDrive"_s, kAbsent);
    if (logDrive.startsWith(kAbsent)) {
        migrateSettings();
        return LoadOutcome::Converted;
    }
    readSettings();
    return LoadOutcome::Read;
}

void SettingsStore::readSettings()
{
    StationSettings& s = m_settings;
    for (const KeyEntry& entry : kKeys) {
        s.*entry.field = readIni(*entry.section, keyName(entry), QString::fromUtf16(entry.readDefault));
    }
    // A code list longer than a read keeps would be cut in the middle of a code.
    for (QString StationSettings::*field :
         {&StationSettings::Libraries, &StationSettings::Profiles}) {
        s.*field = readCodeList(field, QString::fromUtf16(keyEntry(field).readDefault));
    }

    s.StationNumber = clampedNumber(wholeNumberText(s.StationNumber), 1, 999);
    s.StationUser = cleanPolicyCode(s.StationUser);
    s.FcValue = cleanPolicyCode(s.FcValue);
    s.Libraries = normalisedCodeList(s.Libraries, u"ORMIK"_s);
    s.Profiles = normalisedCodeList(s.Profiles, u"PUBLIC"_s);
    rememberKeptCodes();

    if (s.ReceiptHeader.isEmpty()) {
        s.ReceiptHeader = kDefaultReceiptHeader;
    }
    if (!s.ReceiptHeader.endsWith(u'|')) {
        s.ReceiptHeader += u'|';
    }
    if (s.ReceiptHeader.startsWith(u'|')) {
        s.ReceiptHeader.remove(0, 1);
    }

    for (QString StationSettings::*field :
         {&StationSettings::PatronCode, &StationSettings::ItemCode,
          &StationSettings::UseCheckDigits, &StationSettings::EnableListEdit,
          &StationSettings::ImmediatePrint, &StationSettings::CheckinReceipt,
          &StationSettings::CheckoutReceipt, &StationSettings::RenewReceipt,
          &StationSettings::CheckoutDate, &StationSettings::RenewDate}) {
        s.*field = firstCharacter(s.*field, keyEntry(field).readDefault);
    }

    if (s.FeedLines.isEmpty()) {
        s.FeedLines = u"8"_s;
    }
    s.FeedLines = clampedNumber(s.FeedLines, 1, 66);

    s.LogDrive = s.LogDrive.left(1) + u":\\"_s;

    s.CheckoutDate = clampedNumber(s.CheckoutDate, 1, 5);
    s.RenewDate = clampedNumber(s.RenewDate, 1, 5);

    s.SelectedLibrary = normalisedIndex(s.SelectedLibrary);
    s.SelectedProfile = normalisedIndex(s.SelectedProfile);
}

void SettingsStore::migrateSettings()
{
    StationSettings& s = m_settings;
    for (QString StationSettings::*field : kConvertedKeys) {
        const KeyEntry& entry = keyEntry(field);
        const bool codeList =
            field == &StationSettings::Libraries || field == &StationSettings::Profiles;
        s.*field =
            codeList ? readCodeList(field, kAbsent) : readIni(kDefault, keyName(entry), kAbsent);
        // A key the older file lacks takes its read default; an "ü" code would be cleaned to
        // an empty code that every record would then carry.
        if (s.*field == kAbsent) {
            s.*field = QString::fromUtf16(entry.readDefault);
        }
    }

    rememberKeptCodes();

    IniEntries defaultEntries;
    IniEntries internalEntries;
    for (const KeyEntry& entry : kKeys) {
        (*entry.section == kDefault ? defaultEntries : internalEntries)
            .append({keyName(entry), valueToSave(entry.field)});
    }
    file().replaceSection(kDefault, defaultEntries);
    file().replaceSection(kInternal, internalEntries);
}

SettingsStore::SaveResult SettingsStore::saveSettings()
{
    if (leavesFileUntouched()) {
        return SaveResult{SaveResult::Failure::LeftUntouched, {}, m_fileStatus};
    }
    return file().edit([this](IniDocument& document) {
        for (const KeyEntry& entry : kKeys) {
            document.setValue(*entry.section, keyName(entry), valueToSave(entry.field));
        }
    });
}

SettingsStore::SaveResult SettingsStore::saveAllSettings()
{
    m_settings.Libraries = joinList(m_settings.LibraryList, u","_s);
    m_settings.Profiles = joinList(m_settings.ProfileList, u","_s);
    return saveSettings();
}

IniEntries SettingsStore::drivesSection() const
{
    return file().entries(u"Drives"_s);
}
