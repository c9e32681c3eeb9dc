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

using Key = StationSettings::Key;

struct KeyEntry {
    const char16_t* name;
    const QString* section;
    Key key;
    const char16_t* startupDefault;
    const char16_t* readDefault;
};

// The twenty keys, in the order in which they are saved.
const std::array<KeyEntry, 20> kKeys = {{
    {u"StationNumber", &kDefault, Key::StationNumber, u"1", u"1"},
    {u"StationUser", &kDefault, Key::StationUser, u"BRENLOWICK", u"BRENLOWICK"},
    {u"Libraries", &kDefault, Key::Libraries, u"ORMIK", u"ORMIK"},
    {u"Profiles", &kDefault, Key::Profiles, u"PUBLIC", u"PUBLIC"},
    {u"PatronCode", &kDefault, Key::PatronCode, u"2", u"2"},
    {u"ItemCode", &kDefault, Key::ItemCode, u"3", u"3"},
    {u"UseCheckDigits", &kDefault, Key::UseCheckDigits, u"1", u"0"},
    {u"EnableListEdit", &kDefault, Key::EnableListEdit, u"1", u"1"},
    {u"ReceiptHeader", &kDefault, Key::ReceiptHeader, u"ORMIK LIBRARY|", u"ORMIK LIBRARY|"},
    {u"FeedLines", &kDefault, Key::FeedLines, u"8", u"8"},
    {u"ImmediatePrint", &kDefault, Key::ImmediatePrint, u"1", u"1"},
    {u"LogDrive", &kDefault, Key::LogDrive, u"C:\\", u"C:\\"},
    {u"DisplayProperties", &kDefault, Key::DisplayProperties, u"1", u"0"},
    {u"CheckinReceipt", &kInternal, Key::CheckinReceipt, u"1", u"0"},
    {u"CheckoutReceipt", &kInternal, Key::CheckoutReceipt, u"1", u"0"},
    {u"RenewReceipt", &kInternal, Key::RenewReceipt, u"1", u"0"},
    {u"SelectedLibrary", &kInternal, Key::SelectedLibrary, u"0", u"0"},
    {u"SelectedProfile", &kInternal, Key::SelectedProfile, u"1", u"0"},
    {u"CheckoutDate", &kInternal, Key::CheckoutDate, u"4", u"4"},
    {u"RenewDate", &kInternal, Key::RenewDate, u"4", u"4"},
}};

const KeyEntry& keyEntry(Key key)
{
    for (const KeyEntry& entry : kKeys) {
        if (entry.key == key) {
            return entry;
        }
    }
    Q_UNREACHABLE();
}

QString keyName(const KeyEntry& entry)
{
    return QString::fromUtf16(entry.name);
}

// The settings that an older-layout file kept, in the order in which they are converted.
const std::array<Key, 13> kConvertedKeys = {
    Key::Libraries,       Key::Profiles,        Key::PatronCode,   Key::ItemCode,
    Key::CheckinReceipt,  Key::CheckoutReceipt, Key::RenewReceipt, Key::SelectedLibrary,
    Key::SelectedProfile, Key::CheckoutDate,    Key::RenewDate,    Key::UseCheckDigits,
    Key::EnableListEdit,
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
        setText(entry.key, QString::fromUtf16(entry.startupDefault));
    }
    m_fcValue = u"NONE"_s;
}

QString SettingsStore::settingsFile() const
{
    return QDir(m_settings.appPath()).filePath(u"brenlowk.ini"_s);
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

QString SettingsStore::readCodeList(Key key, const QString& defaultValue)
{
    std::optional<LongList>& longList = key == Key::Libraries ? m_longLibraries : m_longProfiles;
    const QString whole =
        file().read(kDefault, keyName(keyEntry(key)), defaultValue, IniFile::kMaxSize + 1);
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
        m_longLibraries->keptValue = m_settings.text(Key::Libraries);
    }
    if (m_longProfiles) {
        m_longProfiles->keptValue = m_settings.text(Key::Profiles);
    }
}

QString SettingsStore::valueToSave(Key key) const
{
    const QString& value = m_settings.text(key);
    if (key == Key::StationNumber) {
        return wholeNumberText(value);
    }
    const std::optional<LongList>* longList = key == Key::Libraries  ? &m_longLibraries
                                              : key == Key::Profiles ? &m_longProfiles
                                                                     : nullptr;
    if (longList && *longList && sameCodes(value, (*longList)->keptValue)) {
        return (*longList)->fileValue;
    }
    return value;
}

QStringList SettingsStore::codesDroppedBy(Key key, const QString& newValue) const
{
    const std::optional<LongList>& longList =
        key == Key::Libraries ? m_longLibraries : m_longProfiles;
    if (!longList || !sameCodes(m_settings.text(key), longList->keptValue) ||
        sameCodes(newValue, longList->keptValue)) {
        return {};
    }
    const QStringList kept = longList->keptValue.split(u',');
    const QStringList edited = newValue.split(u',');
    QStringList dropped;
    for (const QString& code :
         Cp1252::toUpper(longList->fileValue).split(u',', Qt::SkipEmptyParts)) {
        if (!kept.contains(code) && !edited.contains(code) && !dropped.contains(code)) {
            dropped.append(code);
        }
    }
    return dropped;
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
        s.setText(entry.key,
                  readIni(*entry.section, keyName(entry), QString::fromUtf16(entry.readDefault)));
    }
    // A code list longer than a read keeps would be cut in the middle of a code.
    for (const Key key : {Key::Libraries, Key::Profiles}) {
        s.setText(key, readCodeList(key, QString::fromUtf16(keyEntry(key).readDefault)));
    }

    s.setText(Key::StationNumber,
              clampedNumber(wholeNumberText(s.text(Key::StationNumber)), 1, 999));
    s.setText(Key::StationUser, cleanPolicyCode(s.text(Key::StationUser)));
    s.setFcValue(cleanPolicyCode(s.fcValue()));
    s.setText(Key::Libraries, normalisedCodeList(s.text(Key::Libraries), u"ORMIK"_s));
    s.setText(Key::Profiles, normalisedCodeList(s.text(Key::Profiles), u"PUBLIC"_s));
    rememberKeptCodes();

    QString header = s.receiptHeader();
    if (header.isEmpty()) {
        header = kDefaultReceiptHeader;
    }
    if (!header.endsWith(u'|')) {
        header += u'|';
    }
    if (header.startsWith(u'|')) {
        header.remove(0, 1);
    }
    s.setReceiptHeader(header);

    for (const Key key : {Key::PatronCode, Key::ItemCode, Key::UseCheckDigits, Key::EnableListEdit,
                          Key::ImmediatePrint, Key::CheckinReceipt, Key::CheckoutReceipt,
                          Key::RenewReceipt, Key::CheckoutDate, Key::RenewDate}) {
        s.setText(key, firstCharacter(s.text(key), keyEntry(key).readDefault));
    }

    if (s.text(Key::FeedLines).isEmpty()) {
        s.setText(Key::FeedLines, u"8"_s);
    }
    s.setText(Key::FeedLines, clampedNumber(s.text(Key::FeedLines), 1, 66));

    s.setLogDrive(s.logDrive().left(1) + u":\\"_s);

    for (const Key key : {Key::CheckoutDate, Key::RenewDate}) {
        s.setText(key, clampedNumber(s.text(key), 1, 5));
    }
    for (const Key key : {Key::SelectedLibrary, Key::SelectedProfile}) {
        s.setText(key, normalisedIndex(s.text(key)));
    }
}

void SettingsStore::migrateSettings()
{
    StationSettings& s = m_settings;
    for (const Key key : kConvertedKeys) {
        const KeyEntry& entry = keyEntry(key);
        const bool codeList = key == Key::Libraries || key == Key::Profiles;
        s.setText(key, codeList ? readCodeList(key, kAbsent)
                                : readIni(kDefault, keyName(entry), kAbsent));
        // A key the older file lacks takes its read default; an "ü" code would be cleaned to
        // an empty code that every record would then carry.
        if (s.text(key) == kAbsent) {
            s.setText(key, QString::fromUtf16(entry.readDefault));
        }
    }

    rememberKeptCodes();

    IniEntries defaultEntries;
    IniEntries internalEntries;
    for (const KeyEntry& entry : kKeys) {
        (*entry.section == kDefault ? defaultEntries : internalEntries)
            .append({keyName(entry), valueToSave(entry.key)});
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
            document.setValue(*entry.section, keyName(entry), valueToSave(entry.key));
        }
    });
}

SettingsStore::SaveResult SettingsStore::saveAllSettings()
{
    m_settings.setText(Key::Libraries, joinList(m_settings.libraryList(), u","_s));
    m_settings.setText(Key::Profiles, joinList(m_settings.profileList(), u","_s));
    return saveSettings();
}

IniEntries SettingsStore::drivesSection() const
{
    return file().entries(u"Drives"_s);
}
