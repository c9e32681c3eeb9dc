#include "SettingsStore.h"

#include "TextLists.h"
#include "core/platform/Cp1252.h"
#include "core/platform/DateForms.h"

#include <QDir>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Marks a key that an older-layout file does not hold (the byte 0xFC).
const QString kAbsent = u"\u00FC"_s;

using Key = StationSettings::Key;
using namespace SettingsLimits;

QString asQString(std::u16string_view view)
{
    return QStringView(view).toString();
}

QString keyName(const SettingsKeyRow& row)
{
    return asQString(row.name);
}

QString sectionName(const SettingsKeyRow& row)
{
    return asQString(row.section);
}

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
QString firstCharacter(const QString& value, const SettingsKeyRow& row)
{
    return value.isEmpty() ? asQString(row.readDefault) : value.left(1);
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

QString normalisedHeader(QString header, const SettingsKeyRow& row)
{
    if (header.isEmpty()) {
        header = asQString(row.readDefault);
    }
    if (!header.endsWith(u'|')) {
        header += u'|';
    }
    if (header.startsWith(u'|')) {
        header.remove(0, 1);
    }
    return header;
}

// The setting's text for the value the file gave, by the key's reading.
QString normalised(const SettingsKeyRow& row, const QString& value)
{
    switch (row.reading) {
    case SettingsReading::AsRead:
        return value;
    case SettingsReading::WholeStationNumber:
        return clampedNumber(wholeNumberText(value), 1, kMaxStationNumber);
    case SettingsReading::PolicyCode:
        return cleanPolicyCode(value);
    case SettingsReading::CodeList:
        return normalisedCodeList(value, asQString(row.readDefault));
    case SettingsReading::HeaderLines:
        return normalisedHeader(value, row);
    case SettingsReading::FirstCharacter:
        return firstCharacter(value, row);
    case SettingsReading::FeedLineCount:
        return clampedNumber(value.isEmpty() ? asQString(row.readDefault) : value, 1,
                             kMaxFeedLines);
    case SettingsReading::DriveRoot:
        return value.left(1) + u":\\"_s;
    case SettingsReading::DueOption:
        return clampedNumber(firstCharacter(value, row), 1, kSpecialDueOption);
    case SettingsReading::ListPosition:
        return normalisedIndex(value);
    case SettingsReading::DecidedFlag:
        return value == u"1"_s || value == u"0"_s ? value : QString();
    }
    Q_UNREACHABLE();
    return value;
}

} // namespace

QString SettingsStore::settingsFile() const
{
    return QDir(m_settings.appPath()).filePath(u"brenlowk.ini"_s);
}

IniFile SettingsStore::file() const
{
    return IniFile(settingsFile(), *m_fileCalls);
}

IniFile::Status SettingsStore::settingsFileStatus(const IniFile& file)
{
    IniFile::Status status = file.status();
    if (status.state == IniFile::State::Readable && !file.hasSection(asQString(kDefaultSection))) {
        status.state = IniFile::State::Unreadable;
        status.problem = IniFile::Problem::NoSettings;
    }
    return status;
}

bool SettingsStore::decideRecordOrder()
{
    if (m_settings.recordOrderDecided()) {
        return false;
    }
    m_settings.setRecordDayFirst(DateForms::recordDayFirstByLocale());
    return true;
}

QString SettingsStore::readIni(const QString& section, const QString& key,
                               const QString& defaultValue) const
{
    return file().read(section, key, defaultValue, kMaxValueLength + 1);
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

QString SettingsStore::readCodeList(const SettingsKeyRow& row, const QString& defaultValue)
{
    QString whole =
        file().read(sectionName(row), keyName(row), defaultValue, IniFile::kMaxSize + 1);
    if (whole.size() <= kMaxValueLength) {
        m_longLists.erase(row.key);
        return whole;
    }
    m_longLists[row.key] = LongList{whole, QString()};
    return wholeCodes(whole);
}

void SettingsStore::rememberKeptCodes()
{
    for (auto& [key, longList] : m_longLists) {
        longList.keptValue = m_settings.text(key);
    }
}

QString SettingsStore::valueToSave(const SettingsKeyRow& row) const
{
    const QString& value = m_settings.text(row.key);
    if (row.reading == SettingsReading::WholeStationNumber) {
        return wholeNumberText(value);
    }
    const auto longList = m_longLists.find(row.key);
    if (longList != m_longLists.end() && sameCodes(value, longList->second.keptValue)) {
        return longList->second.fileValue;
    }
    return value;
}

QStringList SettingsStore::codesDroppedBy(Key key, const QString& newValue) const
{
    const auto found = m_longLists.find(key);
    if (found == m_longLists.end()) {
        return {};
    }
    const LongList* longList = &found->second;
    if (!sameCodes(m_settings.text(key), longList->keptValue) ||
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
    m_loadWrite = SaveResult{};
    m_fileStatus = settingsFileStatus(file());
    if (m_fileStatus.state == IniFile::State::Unreadable) {
        decideRecordOrder();
        return LoadOutcome::Unreadable;
    }
    if (m_fileStatus.state == IniFile::State::Missing) {
        decideRecordOrder();
        m_loadWrite = saveSettings();
        return m_loadWrite ? LoadOutcome::Created : LoadOutcome::NotCreated;
    }
    // The older layout has no LogDrive.
    const SettingsKeyRow& logDrive = settingsKeyRow(Key::LogDrive);
    if (readIni(sectionName(logDrive), keyName(logDrive), kAbsent).startsWith(kAbsent)) {
        migrateSettings();
        return m_loadWrite ? LoadOutcome::Converted : LoadOutcome::NotConverted;
    }
    readSettings();
    // A file without an order gets the one decided now, so that every later run keeps it.
    if (decideRecordOrder()) {
        const SettingsKeyRow& order = settingsKeyRow(Key::RecordDayFirst);
        m_loadWrite = writeIni(sectionName(order), keyName(order), m_settings.text(order.key));
    }
    return LoadOutcome::Read;
}

void SettingsStore::readSettings()
{
    StationSettings& s = m_settings;
    for (const SettingsKeyRow& row : kSettingsKeys) {
        const QString fallback = asQString(row.readDefault);
        // A code list longer than a read keeps would be cut in the middle of a code.
        const QString value = row.reading == SettingsReading::CodeList
                                  ? readCodeList(row, fallback)
                                  : readIni(sectionName(row), keyName(row), fallback);
        s.setText(row.key, normalised(row, value));
    }
    s.setFcValue(cleanPolicyCode(s.fcValue()));
    rememberKeptCodes();
}

void SettingsStore::migrateSettings()
{
    StationSettings& s = m_settings;
    for (const SettingsKeyRow& row : kSettingsKeys) {
        // A section the program only reads is the librarian's, in either layout: read as is.
        if (!row.saved) {
            s.setText(row.key, normalised(row, readIni(sectionName(row), keyName(row),
                                                       asQString(row.readDefault))));
            continue;
        }
        if (!row.converted) {
            continue;
        }
        // The older layout kept every key in [Default].
        QString value = row.reading == SettingsReading::CodeList
                            ? readCodeList(row, kAbsent)
                            : readIni(asQString(kDefaultSection), keyName(row), kAbsent);
        // A key the older file lacks takes its read default; an "ü" code would be cleaned to
        // an empty code that every record would then carry.
        if (value == kAbsent) {
            value = asQString(row.readDefault);
        }
        s.setText(row.key, value);
    }
    // The record-date order is no key of the older layout: one that the file holds in its own
    // section is kept, as every save keeps it; otherwise it is decided now.
    const SettingsKeyRow& order = settingsKeyRow(Key::RecordDayFirst);
    s.setText(order.key, normalised(order, readIni(sectionName(order), keyName(order), {})));
    decideRecordOrder();

    rememberKeptCodes();

    // Each section of saved keys is written whole, in the order of the rows, in one write.
    QList<std::pair<QString, IniEntries>> sections;
    for (const SettingsKeyRow& row : kSettingsKeys) {
        if (!row.saved) {
            continue;
        }
        if (sections.isEmpty() || sections.last().first != sectionName(row)) {
            sections.append({sectionName(row), {}});
        }
        sections.last().second.append({keyName(row), valueToSave(row)});
    }
    m_loadWrite = file().edit([&sections](IniDocument& document) {
        for (const auto& [section, entries] : sections) {
            document.replaceSection(section, entries);
        }
    });
}

SettingsStore::SaveResult SettingsStore::saveSettings()
{
    if (leavesFileUntouched()) {
        return SaveResult{SaveResult::Failure::LeftUntouched, {}, m_fileStatus};
    }
    return file().edit([this](IniDocument& document) {
        for (const SettingsKeyRow& row : kSettingsKeys) {
            if (row.saved) {
                document.setValue(sectionName(row), keyName(row), valueToSave(row));
            }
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
