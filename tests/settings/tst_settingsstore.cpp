/*
 * Runs SettingsStore against real files in a fresh temporary folder. Each test writes the settings
 * file's bytes, builds a store with start-up defaults through newStore, and calls loadSettings. It
 * then saves or uses writeIni or readIni, and compares both the StationSettings in memory and the
 * exact bytes on disk. The helpers keyFor, valueOf and setValueOf let tables of name and value
 * pairs drive the key enum, with FcValue handled apart because it has no line in the file. init
 * gives every test a new folder and sets the default locale to en_US, because the record-date
 * order chosen for a file that lacks one follows that locale; cleanup resets it.
 */
#include "common/FailingFileCalls.h"
#include "common/TestFiles.h"
#include "core/log/Records.h"
#include "core/platform/Cp1252.h"
#include "core/platform/MessageTexts.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/TextLists.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registers LoadOutcome with the meta-type system, so that it can be a QTest data column and be
// read back with QFETCH in the data-driven tests.
Q_DECLARE_METATYPE(SettingsStore::LoadOutcome)

namespace {

using KeyValues = QList<QPair<QString, QString>>;

// The key of a name; FcValue, which is no key of the file, is handled by the two helpers below.
StationSettings::Key keyFor(const QString& name)
{
    // Built once, on the first call. The names are the exact spellings the tables below use, and
    // the lookup is case-sensitive, whereas the store matches the file's keys regardless of case.
    static const QHash<QString, StationSettings::Key> keys = {
        {u"StationNumber"_s, StationSettings::Key::StationNumber},
        {u"StationUser"_s, StationSettings::Key::StationUser},
        {u"Libraries"_s, StationSettings::Key::Libraries},
        {u"Profiles"_s, StationSettings::Key::Profiles},
        {u"PatronCode"_s, StationSettings::Key::PatronCode},
        {u"ItemCode"_s, StationSettings::Key::ItemCode},
        {u"UseCheckDigits"_s, StationSettings::Key::UseCheckDigits},
        {u"EnableListEdit"_s, StationSettings::Key::EnableListEdit},
        {u"ReceiptHeader"_s, StationSettings::Key::ReceiptHeader},
        {u"FeedLines"_s, StationSettings::Key::FeedLines},
        {u"ImmediatePrint"_s, StationSettings::Key::ImmediatePrint},
        {u"LogDrive"_s, StationSettings::Key::LogDrive},
        {u"DisplayProperties"_s, StationSettings::Key::DisplayProperties},
        {u"CheckinReceipt"_s, StationSettings::Key::CheckinReceipt},
        {u"CheckoutReceipt"_s, StationSettings::Key::CheckoutReceipt},
        {u"RenewReceipt"_s, StationSettings::Key::RenewReceipt},
        {u"SelectedLibrary"_s, StationSettings::Key::SelectedLibrary},
        {u"SelectedProfile"_s, StationSettings::Key::SelectedProfile},
        {u"CheckoutDate"_s, StationSettings::Key::CheckoutDate},
        {u"RenewDate"_s, StationSettings::Key::RenewDate},
        {u"RecordDayFirst"_s, StationSettings::Key::RecordDayFirst},
    };
    const auto key = keys.constFind(name);
    if (key == keys.constEnd()) {
        // A misspelled name in a test table stops the whole run here instead of comparing against
        // a wrong key.
        qFatal("unknown settings key %s", qPrintable(name));
    }
    return *key;
}

// Reads a named value as text. FcValue comes from its own accessor and every other name goes
// through text() with the mapped key, so a name missing from keyFor aborts the run.
QString valueOf(const StationSettings& settings, const QString& name)
{
    return name == u"FcValue"_s ? settings.fcValue() : settings.text(keyFor(name));
}

// Writes a named value the same way valueOf reads it, so one table of pairs can both set the
// values and check them.
void setValueOf(StationSettings& settings, const QString& name, const QString& value)
{
    if (name == u"FcValue"_s) {
        settings.setFcValue(value);
    } else {
        settings.setText(keyFor(name), value);
    }
}

// Every key with its start-up default, and FcValue, as a start leaves them: the record-date
// order decided by the tests' locale, en_US (month first).
const KeyValues kStartupValues = {
    {u"StationNumber"_s, u"1"_s},
    {u"StationUser"_s, u"BRENLOWICK"_s},
    {u"Libraries"_s, u"ORMIK"_s},
    {u"Profiles"_s, u"PUBLIC"_s},
    {u"PatronCode"_s, u"2"_s},
    {u"ItemCode"_s, u"3"_s},
    {u"UseCheckDigits"_s, u"1"_s},
    {u"EnableListEdit"_s, u"1"_s},
    {u"ReceiptHeader"_s, u"ORMIK LIBRARY|"_s},
    {u"FeedLines"_s, u"8"_s},
    {u"ImmediatePrint"_s, u"1"_s},
    {u"LogDrive"_s, u"C:\\"_s},
    {u"DisplayProperties"_s, u"1"_s},
    {u"CheckinReceipt"_s, u"1"_s},
    {u"CheckoutReceipt"_s, u"1"_s},
    {u"RenewReceipt"_s, u"1"_s},
    {u"SelectedLibrary"_s, u"0"_s},
    {u"SelectedProfile"_s, u"1"_s},
    {u"CheckoutDate"_s, u"4"_s},
    {u"RenewDate"_s, u"4"_s},
    {u"RecordDayFirst"_s, u"0"_s},
    {u"FcValue"_s, u"NONE"_s},
};

// The file a first start writes.
const QByteArray kFirstStartFile = "[Default]\r\n"
                                   "StationNumber=1\r\n"
                                   "StationUser=BRENLOWICK\r\n"
                                   "Libraries=ORMIK\r\n"
                                   "Profiles=PUBLIC\r\n"
                                   "PatronCode=2\r\n"
                                   "ItemCode=3\r\n"
                                   "UseCheckDigits=1\r\n"
                                   "EnableListEdit=1\r\n"
                                   "ReceiptHeader=ORMIK LIBRARY|\r\n"
                                   "FeedLines=8\r\n"
                                   "ImmediatePrint=1\r\n"
                                   "LogDrive=C:\\\r\n"
                                   "DisplayProperties=1\r\n"
                                   "[Internal]\r\n"
                                   "CheckinReceipt=1\r\n"
                                   "CheckoutReceipt=1\r\n"
                                   "RenewReceipt=1\r\n"
                                   "SelectedLibrary=0\r\n"
                                   "SelectedProfile=1\r\n"
                                   "CheckoutDate=4\r\n"
                                   "RenewDate=4\r\n"
                                   "RecordDayFirst=0\r\n";

// The section names passed to readIni and writeIni and used by the normalisation rows. A row's
// section decides which header its line is placed under.
const QString kDefault = u"Default"_s;
const QString kInternal = u"Internal"_s;

// Repeats the ten digits until the length is reached, then cuts: 12 gives 012345678901, and 0
// gives an empty string. Because the digits are distinct, a comparison shows exactly where a value
// was cut.
QString digitPattern(qsizetype length)
{
    QString text;
    while (text.size() < length) {
        text += u"0123456789"_s;
    }
    return text.left(length);
}

} // namespace

// QTest runs each private slot as a test in declaration order, calling init before each one and
// cleanup after it. A slot with a _data twin runs once for every row the twin adds.
class TestSettingsStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // First start, plain read-back of the twenty-one file keys, and the [Display] section the
    // store reads but does not write.
    void firstStartWritesTwentyOneKeys();
    void firstStartValuesReadBack();
    void savedValuesReadBack();
    void displaySectionIsReadNeverWritten_data();
    void displaySectionIsReadNeverWritten();
    void noDisplaySectionIsWritten();

    // Recognising and converting the older layout, and files that hold no settings at all.
    void recognisesOlderLayout_data();
    void recognisesOlderLayout();
    void convertsOlderLayout();
    void conversionGivesMissingKeysTheirReadDefaults();
    void convertsCurrentLayoutWhoseDriveBeginsWithUmlaut();
    void convertedFileIsReadNextStart();
    void fileWithoutDefaultSectionHoldsNoSettings_data();
    void fileWithoutDefaultSectionHoldsNoSettings();

    // Normalisation applied to values as they are read.
    void readSettingsNormalises_data();
    void readSettingsNormalises();
    void absentKeysTakeReadDefaults();
    void fcValueIsCleanedNotRead_data();
    void fcValueIsCleanedNotRead();
    void longValuesAreCut();

    // Saving, and the raw readIni and writeIni access.
    void saveWritesStationNumberAsWholeNumber_data();
    void saveWritesStationNumberAsWholeNumber();
    void saveKeepsOtherLines();
    void saveAllSettingsJoinsLists_data();
    void saveAllSettingsJoinsLists();
    void readIniAndWriteIni();

    // Files the store leaves alone, folders it cannot write to, and Windows-1252 handling of
    // values and code lists.
    void unreadableFileIsNeverOverwritten_data();
    void unreadableFileIsNeverOverwritten();
    void unwritableFolderKeepsMemory();
    void utf8MarkedFileIsReadAndSavedAsWindows1252();
    void codeListsRoundTrip_data();
    void codeListsRoundTrip();
    void editedLongListIsSavedAsEdited();

    // Record-date order, and how a write made during loading reports its failure.
    void recordOrderIsDecidedOnceAndKept_data();
    void recordOrderIsDecidedOnceAndKept();
    void recordOrderHoldsForEveryLocaleOfTheStation_data();
    void recordOrderHoldsForEveryLocaleOfTheStation();
    void conversionKeepsTheFilesRecordOrder();
    void failedLoadWritesAreReported_data();
    void failedLoadWritesAreReported();

private:
    // The file name the store is expected to use. newStore without an argument points the store at
    // this same folder.
    QString settingsPath() const { return m_dir->filePath(u"brenlowk.ini"_s); }
    // A store for the test's folder with the start-up defaults, as the start-up sequence
    // leaves it before loading.
    std::unique_ptr<SettingsStore> newStore(const QString& appPath = QString()) const;
    // Checks only the names listed, so a test can check a subset of the settings. A mismatch names
    // the key and both values.
    static void compareValues(const StationSettings& settings, const KeyValues& expected);

    // Replaced in each init. The previous QTemporaryDir removes its folder when the pointer lets
    // it go, so no file carries over from one test to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The record-date order for a file without one follows the default locale. Tests therefore fix
    // it at en_US, which gives month first, unless a row sets another locale.
    QLocale::setDefault(QLocale(u"en_US"_s));
}

void TestSettingsStore::cleanup()
{
    // Resets the process-wide default, so that a locale set by one row does not leak into later
    // tests.
    QLocale::setDefault(QLocale::c());
}

std::unique_ptr<SettingsStore> TestSettingsStore::newStore(const QString& appPath) const
{
    auto store = std::make_unique<SettingsStore>();
    // An empty appPath means the test folder. unwritableFolderKeepsMemory passes a path whose
    // parent is a regular file.
    store->settings().setAppPath(appPath.isEmpty() ? m_dir->path() : appPath);
    // Defaults are applied before any load, as at start-up. loadSettings then replaces only what
    // it reads or converts.
    store->settings().setStartupDefaults();
    return store;
}

void TestSettingsStore::compareValues(const StationSettings& settings, const KeyValues& expected)
{
    // A failing QVERIFY2 returns from this helper at the first mismatch and marks the test failed.
    // The keys after it are not reported, and the calling test continues.
    for (const auto& [key, value] : expected) {
        const QString actual = valueOf(settings, key);
        QVERIFY2(actual == value,
                 qPrintable(u"%1 is \"%2\", expected \"%3\""_s.arg(key, actual, value)));
    }
}

void TestSettingsStore::firstStartWritesTwentyOneKeys()
{
    auto store = newStore();
    // The settings file is the app path joined with brenlowk.ini.
    QCOMPARE(store->settingsFile(), QDir(m_dir->path()).filePath(u"brenlowk.ini"_s));
    // No file exists yet, so the load writes one and reports Created.
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Created);
    // Compared byte for byte: CRLF line ends, thirteen keys under [Default] and then eight under
    // [Internal], in this exact order.
    QCOMPARE(TestFiles::read(settingsPath()), kFirstStartFile);
    compareValues(store->settings(), kStartupValues);
    // Loading leaves the app path set by newStore as it was.
    QCOMPARE(store->settings().appPath(), m_dir->path());
}

void TestSettingsStore::firstStartValuesReadBack()
{
    // The first store only creates the file. A second store then finds an existing current-layout
    // file.
    QCOMPARE(newStore()->loadSettings(), SettingsStore::LoadOutcome::Created);

    // Every value a first start writes survives the normalisation of the next start.
    auto store = newStore();
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
    compareValues(store->settings(), kStartupValues);
    // Every start-up value is already in normal form and RecordDayFirst is present, so the read
    // writes nothing.
    QCOMPARE(TestFiles::read(settingsPath()), kFirstStartFile);
}

void TestSettingsStore::savedValuesReadBack()
{
    // These values differ from the start-up defaults, pass read normalisation unchanged, and
    // include non-ASCII characters in the header. RecordDayFirst and FcValue are left out of the
    // table.
    const KeyValues values = {
        {u"StationNumber"_s, u"123"_s},
        {u"StationUser"_s, u"DESK_2-B"_s},
        {u"Libraries"_s, u"MAIN,B,,C"_s},
        {u"Profiles"_s, u"ADULT,CHILD"_s},
        {u"PatronCode"_s, u"4"_s},
        {u"ItemCode"_s, u"5"_s},
        {u"UseCheckDigits"_s, u"0"_s},
        {u"EnableListEdit"_s, u"0"_s},
        {u"ReceiptHeader"_s, u"BÜCHEREI € MITTE|Open 9-5|"_s},
        {u"FeedLines"_s, u"66"_s},
        {u"ImmediatePrint"_s, u"0"_s},
        {u"LogDrive"_s, u"N:\\"_s},
        {u"DisplayProperties"_s, u"0"_s},
        {u"CheckinReceipt"_s, u"0"_s},
        {u"CheckoutReceipt"_s, u"0"_s},
        {u"RenewReceipt"_s, u"0"_s},
        {u"SelectedLibrary"_s, u"12"_s},
        {u"SelectedProfile"_s, u"3"_s},
        {u"CheckoutDate"_s, u"5"_s},
        {u"RenewDate"_s, u"1"_s},
    };
    auto writer = newStore();
    for (const auto& [key, value] : values) {
        setValueOf(writer->settings(), key, value);
    }
    // No file exists yet, and saveSettings writes one from memory without any load before it.
    QVERIFY(writer->saveSettings());
    // The header goes to the file one byte per character in Windows-1252, not as multi-byte UTF-8.
    QVERIFY(TestFiles::read(settingsPath())
                .contains("ReceiptHeader=B\xDC"
                          "CHEREI \x80 MITTE|"));

    auto reader = newStore();
    // The file now has RecordDayFirst under [Internal], so this is an ordinary read.
    QCOMPARE(reader->loadSettings(), SettingsStore::LoadOutcome::Read);
    compareValues(reader->settings(), values);
}

void TestSettingsStore::recognisesOlderLayout_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<SettingsStore::LoadOutcome>("expected");

    using Outcome = SettingsStore::LoadOutcome;
    // The older layout is recognised from LogDrive in [Default]. It is older when LogDrive is
    // missing there, even if [Internal] has one, or when the value is the lower-case umlaut byte
    // or starts with it.
    QTest::newRow("no LogDrive") << QByteArray("[Default]\r\nStationNumber=2\r\n")
                                 << Outcome::Converted;
    QTest::newRow("LogDrive in Internal only")
        << QByteArray("[Default]\r\nStationNumber=2\r\n[Internal]\r\nLogDrive=C:\\\r\n")
        << Outcome::Converted;
    QTest::newRow("LogDrive is the umlaut")
        << QByteArray("[Default]\r\nLogDrive=\xFC\r\n") << Outcome::Converted;
    QTest::newRow("LogDrive begins with the umlaut")
        << QByteArray("[Default]\r\nLogDrive=\xFC:\\\r\n") << Outcome::Converted;
    // Only the first character counts, and only the lower-case byte. This row, the capital byte
    // and an empty value are all current layout.
    QTest::newRow("umlaut later in LogDrive")
        << QByteArray("[Default]\r\nLogDrive=D\xFC\r\n") << Outcome::Read;
    QTest::newRow("capital umlaut")
        << QByteArray("[Default]\r\nLogDrive=\xDC:\\\r\n") << Outcome::Read;
    QTest::newRow("LogDrive empty") << QByteArray("[Default]\r\nLogDrive=\r\n") << Outcome::Read;
    // Section and key names match regardless of case, so LogDrive is found here and the file
    // counts as current.
    QTest::newRow("LogDrive in other case")
        << QByteArray("[DEFAULT]\r\nlogdrive=D:\\\r\n") << Outcome::Read;
}

void TestSettingsStore::recognisesOlderLayout()
{
    QFETCH(QByteArray, content);
    QFETCH(SettingsStore::LoadOutcome, expected);

    QVERIFY(TestFiles::write(settingsPath(), content));
    auto store = newStore();
    QCOMPARE(store->loadSettings(), expected);
    // Reading writes only the record-date order the file lacks; converting always leaves the
    // two sections in place.
    const QByteArray after = TestFiles::read(settingsPath());
    // A current file without [Internal] gains exactly that section, holding the order decided
    // under en_US, at its end. Nothing else changes.
    if (expected == SettingsStore::LoadOutcome::Read) {
        QCOMPARE(after, content + "[Internal]\r\nRecordDayFirst=0\r\n");
    } else {
        // A conversion rewrites [Default], setting StationNumber back to its start-up 1, and adds
        // [Internal] starting with the receipt keys.
        QVERIFY(after.contains("[Default]\r\nStationNumber=1\r\n"));
        QVERIFY(after.contains("[Internal]\r\nCheckinReceipt="));
    }
}

void TestSettingsStore::convertsOlderLayout()
{
    // An older file holding a comment, a lower-case key, a key the store does not know, a blank
    // line and a foreign [Drives] section. Together they show which lines survive a conversion.
    QVERIFY(TestFiles::write(settingsPath(), "; written by an older version\r\n"
                                             "[Default]\r\n"
                                             "StationNumber=5\r\n"
                                             "StationUser=OLDUSER\r\n"
                                             "libraries=main,b,\r\n"
                                             "Profiles=adult\r\n"
                                             "PatronCode=27\r\n"
                                             "ItemCode=3\r\n"
                                             "CheckinReceipt=1\r\n"
                                             "CheckoutReceipt=0\r\n"
                                             "RenewReceipt=1\r\n"
                                             "SelectedLibrary=2\r\n"
                                             "SelectedProfile=-1\r\n"
                                             "CheckoutDate=9\r\n"
                                             "RenewDate=3\r\n"
                                             "UseCheckDigits=1\r\n"
                                             "EnableListEdit=0\r\n"
                                             "ReceiptHeader=OLD HEADER|\r\n"
                                             "FeedLines=12\r\n"
                                             "Retired=x\r\n"
                                             "\r\n"
                                             "[Drives]\r\n"
                                             "N=/mnt/circ\r\n"
                                             "; end\r\n"));
    auto store = newStore();
    // The leading comment, the blank line and [Drives] stay in place, and Retired is dropped. The
    // lower-case libraries line comes back spelled Libraries. [Internal] is appended after
    // everything else and ends with the order decided under en_US.
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Converted);

    // The thirteen read values go back as read, without normalising; the seven that are not
    // read keep their start-up defaults (the older StationNumber 5 among them).
    QCOMPARE(TestFiles::read(settingsPath()), QByteArray("; written by an older version\r\n"
                                                         "[Default]\r\n"
                                                         "StationNumber=1\r\n"
                                                         "StationUser=BRENLOWICK\r\n"
                                                         "Libraries=main,b,\r\n"
                                                         "Profiles=adult\r\n"
                                                         "PatronCode=27\r\n"
                                                         "ItemCode=3\r\n"
                                                         "UseCheckDigits=1\r\n"
                                                         "EnableListEdit=0\r\n"
                                                         "ReceiptHeader=ORMIK LIBRARY|\r\n"
                                                         "FeedLines=8\r\n"
                                                         "ImmediatePrint=1\r\n"
                                                         "LogDrive=C:\\\r\n"
                                                         "DisplayProperties=1\r\n"
                                                         "\r\n"
                                                         "[Drives]\r\n"
                                                         "N=/mnt/circ\r\n"
                                                         "; end\r\n"
                                                         "[Internal]\r\n"
                                                         "CheckinReceipt=1\r\n"
                                                         "CheckoutReceipt=0\r\n"
                                                         "RenewReceipt=1\r\n"
                                                         "SelectedLibrary=2\r\n"
                                                         "SelectedProfile=-1\r\n"
                                                         "CheckoutDate=9\r\n"
                                                         "RenewDate=3\r\n"
                                                         "RecordDayFirst=0\r\n"));
    // Memory holds the same un-normalised values the file got. A plain read would turn
    // CheckoutDate 9 into 5 and SelectedProfile -1 into 0.
    compareValues(store->settings(), {{u"StationNumber"_s, u"1"_s},
                                      {u"StationUser"_s, u"BRENLOWICK"_s},
                                      {u"Libraries"_s, u"main,b,"_s},
                                      {u"Profiles"_s, u"adult"_s},
                                      {u"PatronCode"_s, u"27"_s},
                                      {u"ReceiptHeader"_s, u"ORMIK LIBRARY|"_s},
                                      {u"FeedLines"_s, u"8"_s},
                                      {u"LogDrive"_s, u"C:\\"_s},
                                      {u"DisplayProperties"_s, u"1"_s},
                                      {u"CheckoutReceipt"_s, u"0"_s},
                                      {u"SelectedProfile"_s, u"-1"_s},
                                      {u"CheckoutDate"_s, u"9"_s},
                                      {u"EnableListEdit"_s, u"0"_s},
                                      {u"FcValue"_s, u"NONE"_s}});
    // After a conversion, the [Drives] entries can be read through drivesSection.
    QCOMPARE(store->drivesSection(), (IniEntries{{u"N"_s, u"/mnt/circ"_s}}));
}

void TestSettingsStore::conversionGivesMissingKeysTheirReadDefaults()
{
    // Only StationNumber is given, and it is not one of the values a conversion reads. Retired is
    // a key the store does not know.
    QVERIFY(
        TestFiles::write(settingsPath(), "[Default]\r\nStationNumber=3\r\nRetired=old key\r\n"));
    auto store = newStore();
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Converted);

    const QByteArray converted = TestFiles::read(settingsPath());
    // Read values missing from the older file take their read defaults, not the start-up ones.
    // UseCheckDigits, the three receipt flags and SelectedProfile become 0, where a first start
    // writes 1 for each.
    QCOMPARE(converted, QByteArray("[Default]\r\n"
                                   "StationNumber=1\r\n"
                                   "StationUser=BRENLOWICK\r\n"
                                   "Libraries=ORMIK\r\n"
                                   "Profiles=PUBLIC\r\n"
                                   "PatronCode=2\r\n"
                                   "ItemCode=3\r\n"
                                   "UseCheckDigits=0\r\n"
                                   "EnableListEdit=1\r\n"
                                   "ReceiptHeader=ORMIK LIBRARY|\r\n"
                                   "FeedLines=8\r\n"
                                   "ImmediatePrint=1\r\n"
                                   "LogDrive=C:\\\r\n"
                                   "DisplayProperties=1\r\n"
                                   "[Internal]\r\n"
                                   "CheckinReceipt=0\r\n"
                                   "CheckoutReceipt=0\r\n"
                                   "RenewReceipt=0\r\n"
                                   "SelectedLibrary=0\r\n"
                                   "SelectedProfile=0\r\n"
                                   "CheckoutDate=4\r\n"
                                   "RenewDate=4\r\n"
                                   "RecordDayFirst=0\r\n"));
    // LogDrive is written as the start-up C:\, so the converted file holds no umlaut byte and the
    // next start reads it as current.
    QVERIFY(!converted.contains('\xFC'));
    compareValues(store->settings(), {{u"Libraries"_s, u"ORMIK"_s},
                                      {u"Profiles"_s, u"PUBLIC"_s},
                                      {u"PatronCode"_s, u"2"_s},
                                      {u"ItemCode"_s, u"3"_s},
                                      {u"CheckinReceipt"_s, u"0"_s},
                                      {u"CheckoutReceipt"_s, u"0"_s},
                                      {u"RenewReceipt"_s, u"0"_s},
                                      {u"SelectedLibrary"_s, u"0"_s},
                                      {u"SelectedProfile"_s, u"0"_s},
                                      {u"CheckoutDate"_s, u"4"_s},
                                      {u"RenewDate"_s, u"4"_s},
                                      {u"UseCheckDigits"_s, u"0"_s},
                                      {u"EnableListEdit"_s, u"1"_s}});
}

void TestSettingsStore::convertsCurrentLayoutWhoseDriveBeginsWithUmlaut()
{
    // Every key is present and [Internal] is filled, yet the LogDrive beginning with the umlaut
    // byte alone makes this file count as older.
    QVERIFY(TestFiles::write(settingsPath(), "[Default]\r\n"
                                             "StationNumber=42\r\n"
                                             "StationUser=DESK\r\n"
                                             "Libraries=MAIN\r\n"
                                             "Profiles=ADULT\r\n"
                                             "PatronCode=2\r\n"
                                             "ItemCode=3\r\n"
                                             "UseCheckDigits=1\r\n"
                                             "EnableListEdit=1\r\n"
                                             "ReceiptHeader=MAIN|\r\n"
                                             "FeedLines=10\r\n"
                                             "ImmediatePrint=0\r\n"
                                             "LogDrive=\xFC:\\\r\n"
                                             "DisplayProperties=0\r\n"
                                             "[Internal]\r\n"
                                             "CheckinReceipt=1\r\n"
                                             "CheckoutReceipt=1\r\n"
                                             "RenewReceipt=1\r\n"
                                             "SelectedLibrary=7\r\n"
                                             "SelectedProfile=2\r\n"
                                             "CheckoutDate=2\r\n"
                                             "RenewDate=2\r\n"
                                             "[Drives]\r\n"
                                             "N=/mnt/circ\r\n"));
    auto store = newStore();
    // The values in [Internal] are discarded and replaced by read defaults, because the conversion
    // looks for them only in [Default]. The [Drives] section after them is kept.
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Converted);

    // The seven remembered settings are read from [Default], where this file has none of them.
    QCOMPARE(TestFiles::read(settingsPath()), QByteArray("[Default]\r\n"
                                                         "StationNumber=1\r\n"
                                                         "StationUser=BRENLOWICK\r\n"
                                                         "Libraries=MAIN\r\n"
                                                         "Profiles=ADULT\r\n"
                                                         "PatronCode=2\r\n"
                                                         "ItemCode=3\r\n"
                                                         "UseCheckDigits=1\r\n"
                                                         "EnableListEdit=1\r\n"
                                                         "ReceiptHeader=ORMIK LIBRARY|\r\n"
                                                         "FeedLines=8\r\n"
                                                         "ImmediatePrint=1\r\n"
                                                         "LogDrive=C:\\\r\n"
                                                         "DisplayProperties=1\r\n"
                                                         "[Internal]\r\n"
                                                         "CheckinReceipt=0\r\n"
                                                         "CheckoutReceipt=0\r\n"
                                                         "RenewReceipt=0\r\n"
                                                         "SelectedLibrary=0\r\n"
                                                         "SelectedProfile=0\r\n"
                                                         "CheckoutDate=4\r\n"
                                                         "RenewDate=4\r\n"
                                                         "RecordDayFirst=0\r\n"
                                                         "[Drives]\r\n"
                                                         "N=/mnt/circ\r\n"));
    // Memory matches the file. The drive is the start-up default, not anything taken from the old
    // value.
    QCOMPARE(store->settings().logDrive(), u"C:\\"_s);
    QCOMPARE(store->settings().text(StationSettings::Key::DisplayProperties), u"1"_s);
}

void TestSettingsStore::convertedFileIsReadNextStart()
{
    // A conversion keeps these values as written, but an ordinary read would change them.
    QVERIFY(TestFiles::write(settingsPath(), "[Default]\r\nLibraries=main,b,\r\nCheckoutDate=9\r\n"
                                             "SelectedProfile=-1\r\n"));
    QCOMPARE(newStore()->loadSettings(), SettingsStore::LoadOutcome::Converted);
    const QByteArray converted = TestFiles::read(settingsPath());

    auto store = newStore();
    // The converted file has a LogDrive and [Internal] with RecordDayFirst, so the second start is
    // an ordinary read.
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
    // Normalising in memory does not rewrite the file.
    QCOMPARE(TestFiles::read(settingsPath()), converted);
    // main,b, loses its trailing comma and is upper-cased, CheckoutDate 9 is clamped to 5, and
    // SelectedProfile -1 becomes 0.
    compareValues(store->settings(), {{u"Libraries"_s, u"MAIN,B"_s},
                                      {u"CheckoutDate"_s, u"5"_s},
                                      {u"SelectedProfile"_s, u"0"_s},
                                      {u"DisplayProperties"_s, u"1"_s}});
}

// A file without a [Default] section holds no settings: it is told as an unreadable file, never
// converted as an older layout, and never written.
void TestSettingsStore::fileWithoutDefaultSectionHoldsNoSettings_data()
{
    QTest::addColumn<QByteArray>("content");

    // Neither a UTF-8 byte-order mark with nothing after it nor a commented-out section header
    // counts as a section.
    QTest::newRow("no bytes") << QByteArray();
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("only comments") << QByteArray("; station 3\r\n\r\n; [Default]\r\n");
    QTest::newRow("only [Internal]") << QByteArray("[Internal]\r\nRenewDate=4\r\n");
    // Keys before the first header belong to no section, so this LogDrive does not make the file
    // current.
    QTest::newRow("keys before any section") << QByteArray("LogDrive=C:\\\r\nStationNumber=4\r\n");
}

void TestSettingsStore::fileWithoutDefaultSectionHoldsNoSettings()
{
    QFETCH(QByteArray, content);

    QVERIFY(TestFiles::write(settingsPath(), content));
    auto store = newStore();
    // The problem is NoSettings, and describe() maps it to the shared message text shown to the
    // user.
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Unreadable);
    QCOMPARE(store->fileStatus().problem, IniFile::Problem::NoSettings);
    QCOMPARE(IniFile::describe(store->fileStatus()), MessageTexts::settingsFileNoSettings());
    // Memory keeps the start-up values untouched by the failed load.
    compareValues(store->settings(), kStartupValues);
    using Failure = SettingsStore::SaveResult::Failure;
    // Both write paths refuse with LeftUntouched, so the file keeps its bytes, as the last
    // comparison confirms.
    QCOMPARE(store->saveAllSettings().failure, Failure::LeftUntouched);
    QCOMPARE(store->writeIni(kDefault, u"ReceiptHeader"_s, u"MAIN LIBRARY|"_s).failure,
             Failure::LeftUntouched);
    QCOMPARE(TestFiles::read(settingsPath()), content);
}

void TestSettingsStore::readSettingsNormalises_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");

    // Each row gives the section the line goes under, the key, the raw stored bytes and the value
    // expected in memory after a read.
    const auto row = [](const char* name, const QString& section, const QString& key,
                        const QByteArray& stored, const QString& expected) {
        QTest::newRow(name) << section << key << stored << expected;
    };

    // StationNumber takes the leading whole number and clamps it to 1..999. 007 gives 7 and 12abc
    // gives 12; 0.5 reads as 0 and so becomes 1. A twenty-digit number still gives 999.
    row("StationNumber 0", kDefault, u"StationNumber"_s, "0", u"1"_s);
    row("StationNumber abc", kDefault, u"StationNumber"_s, "abc", u"1"_s);
    row("StationNumber empty", kDefault, u"StationNumber"_s, "", u"1"_s);
    row("StationNumber negative", kDefault, u"StationNumber"_s, "-5", u"1"_s);
    row("StationNumber 007", kDefault, u"StationNumber"_s, "007", u"7"_s);
    row("StationNumber 12abc", kDefault, u"StationNumber"_s, "12abc", u"12"_s);
    row("StationNumber 1.5", kDefault, u"StationNumber"_s, "1.5", u"1"_s);
    row("StationNumber 0.5", kDefault, u"StationNumber"_s, "0.5", u"1"_s);
    row("StationNumber 999", kDefault, u"StationNumber"_s, "999", u"999"_s);
    row("StationNumber 1000", kDefault, u"StationNumber"_s, "1000", u"999"_s);
    row("StationNumber huge", kDefault, u"StationNumber"_s, "99999999999999999999", u"999"_s);

    // StationUser is upper-cased, loses blanks and dots, and is cut to ten characters. my station
    // 01 becomes MYSTATION01, which is eleven characters, and then MYSTATION0. An empty value
    // takes no default.
    row("StationUser cleaned", kDefault, u"StationUser"_s, "my station 01", u"MYSTATION0"_s);
    row("StationUser dash and underscore", kDefault, u"StationUser"_s, "a-b_c.d", u"A-B_CD"_s);
    row("StationUser empty stays empty", kDefault, u"StationUser"_s, "", QString());

    // Code lists lose at most one leading and one trailing comma and are upper-cased. An empty
    // stored value takes the default, but a value emptied by trimming, such as a lone comma, stays
    // empty.
    row("Libraries trimmed commas", kDefault, u"Libraries"_s, ",main,b,", u"MAIN,B"_s);
    row("Libraries two leading commas", kDefault, u"Libraries"_s, ",,A", u",A"_s);
    row("Libraries lone comma", kDefault, u"Libraries"_s, ",", QString());
    row("Libraries empty", kDefault, u"Libraries"_s, "", u"ORMIK"_s);
    row("Libraries two trailing commas", kDefault, u"Libraries"_s, "a,,", u"A,"_s);
    row("Libraries inner empty kept", kDefault, u"Libraries"_s, "a,,b", u"A,,B"_s);
    row("Profiles upper-cased", kDefault, u"Profiles"_s, "adult,child", u"ADULT,CHILD"_s);
    row("Profiles empty", kDefault, u"Profiles"_s, "", u"PUBLIC"_s);
    row("Profiles lone comma", kDefault, u"Profiles"_s, ",", QString());

    // ReceiptHeader drops one leading bar and appends a bar when the value does not end in one.
    // |A| gives A|, || gives |, and a lone bar gives an empty header. Only an empty stored value
    // takes the default.
    row("ReceiptHeader bar appended", kDefault, u"ReceiptHeader"_s, "MAIN", u"MAIN|"_s);
    row("ReceiptHeader leading bar dropped", kDefault, u"ReceiptHeader"_s, "|A|", u"A|"_s);
    row("ReceiptHeader lone bar", kDefault, u"ReceiptHeader"_s, "|", QString());
    row("ReceiptHeader two bars", kDefault, u"ReceiptHeader"_s, "||", u"|"_s);
    row("ReceiptHeader empty", kDefault, u"ReceiptHeader"_s, "", u"ORMIK LIBRARY|"_s);
    row("ReceiptHeader two lines", kDefault, u"ReceiptHeader"_s, "A|B", u"A|B|"_s);

    // Single-character settings keep only the first character, so 45 gives 4 and 01 gives 0. An
    // empty value takes that key's read default: 0 for UseCheckDigits and the receipt flags, 1 for
    // EnableListEdit and ImmediatePrint.
    row("PatronCode cut", kDefault, u"PatronCode"_s, "45", u"4"_s);
    row("PatronCode empty", kDefault, u"PatronCode"_s, "", u"2"_s);
    row("ItemCode cut", kDefault, u"ItemCode"_s, "39", u"3"_s);
    row("ItemCode empty", kDefault, u"ItemCode"_s, "", u"3"_s);
    row("UseCheckDigits cut", kDefault, u"UseCheckDigits"_s, "10", u"1"_s);
    row("UseCheckDigits empty", kDefault, u"UseCheckDigits"_s, "", u"0"_s);
    row("EnableListEdit empty", kDefault, u"EnableListEdit"_s, "", u"1"_s);
    row("EnableListEdit cut", kDefault, u"EnableListEdit"_s, "0x", u"0"_s);
    row("ImmediatePrint empty", kDefault, u"ImmediatePrint"_s, "", u"1"_s);
    row("ImmediatePrint cut", kDefault, u"ImmediatePrint"_s, "01", u"0"_s);
    row("CheckinReceipt empty", kInternal, u"CheckinReceipt"_s, "", u"0"_s);
    row("CheckinReceipt cut", kInternal, u"CheckinReceipt"_s, "1yes", u"1"_s);
    row("CheckoutReceipt empty", kInternal, u"CheckoutReceipt"_s, "", u"0"_s);
    row("RenewReceipt empty", kInternal, u"RenewReceipt"_s, "", u"0"_s);

    // FeedLines is clamped to 1..66, and text or a negative number gives 1. 12abc is kept exactly
    // as stored rather than reduced to 12 as StationNumber would be.
    row("FeedLines 0", kDefault, u"FeedLines"_s, "0", u"1"_s);
    row("FeedLines 70", kDefault, u"FeedLines"_s, "70", u"66"_s);
    row("FeedLines empty", kDefault, u"FeedLines"_s, "", u"8"_s);
    row("FeedLines 12", kDefault, u"FeedLines"_s, "12", u"12"_s);
    row("FeedLines 66", kDefault, u"FeedLines"_s, "66", u"66"_s);
    row("FeedLines 1", kDefault, u"FeedLines"_s, "1", u"1"_s);
    row("FeedLines text", kDefault, u"FeedLines"_s, "abc", u"1"_s);
    row("FeedLines negative", kDefault, u"FeedLines"_s, "-3", u"1"_s);
    row("FeedLines stays whole", kDefault, u"FeedLines"_s, "12abc", u"12abc"_s);

    // LogDrive keeps its first character with its case unchanged and appends a colon and a
    // backslash. An empty value gives only the colon and backslash.
    row("LogDrive folder dropped", kDefault, u"LogDrive"_s, "D:\\LOGS", u"D:\\"_s);
    row("LogDrive letter case stays", kDefault, u"LogDrive"_s, "d", u"d:\\"_s);
    row("LogDrive empty", kDefault, u"LogDrive"_s, "", u":\\"_s);

    // The two date settings take the first character and clamp it to 1..5. 45 and 19 keep 4 and 1,
    // 9 and 7 become 5, text or a minus sign gives 1, and empty gives 4.
    row("CheckoutDate 0", kInternal, u"CheckoutDate"_s, "0", u"1"_s);
    row("CheckoutDate 9", kInternal, u"CheckoutDate"_s, "9", u"5"_s);
    row("CheckoutDate empty", kInternal, u"CheckoutDate"_s, "", u"4"_s);
    row("CheckoutDate 45", kInternal, u"CheckoutDate"_s, "45", u"4"_s);
    row("CheckoutDate 5", kInternal, u"CheckoutDate"_s, "5", u"5"_s);
    row("CheckoutDate text", kInternal, u"CheckoutDate"_s, "x", u"1"_s);
    row("CheckoutDate minus", kInternal, u"CheckoutDate"_s, "-2", u"1"_s);
    row("RenewDate 0", kInternal, u"RenewDate"_s, "0", u"1"_s);
    row("RenewDate 7", kInternal, u"RenewDate"_s, "7", u"5"_s);
    row("RenewDate empty", kInternal, u"RenewDate"_s, "", u"4"_s);
    row("RenewDate 19", kInternal, u"RenewDate"_s, "19", u"1"_s);

    // The selected indexes take the leading whole number: 2.7 gives 2 and 3x gives 3. Negatives,
    // text and empty give 0.
    row("SelectedLibrary empty", kInternal, u"SelectedLibrary"_s, "", u"0"_s);
    row("SelectedLibrary 12 whole", kInternal, u"SelectedLibrary"_s, "12", u"12"_s);
    row("SelectedLibrary negative", kInternal, u"SelectedLibrary"_s, "-1", u"0"_s);
    row("SelectedLibrary text", kInternal, u"SelectedLibrary"_s, "abc", u"0"_s);
    row("SelectedLibrary fraction", kInternal, u"SelectedLibrary"_s, "2.7", u"2"_s);
    row("SelectedProfile empty", kInternal, u"SelectedProfile"_s, "", u"0"_s);
    row("SelectedProfile 12 whole", kInternal, u"SelectedProfile"_s, "12", u"12"_s);
    row("SelectedProfile negative", kInternal, u"SelectedProfile"_s, "-1", u"0"_s);
    row("SelectedProfile 3x", kInternal, u"SelectedProfile"_s, "3x", u"3"_s);

    // DisplayProperties is taken as stored, with no check and no default on read.
    row("DisplayProperties text unchanged", kDefault, u"DisplayProperties"_s, "abc", u"abc"_s);
    row("DisplayProperties empty unchanged", kDefault, u"DisplayProperties"_s, "", QString());
    row("DisplayProperties 2 unchanged", kDefault, u"DisplayProperties"_s, "2", u"2"_s);

    // Each key is read from its own section only.
    row("Internal key in Default", kDefault, u"CheckinReceipt"_s, "1", u"0"_s);
    // The line is under the wrong section, so the key counts as absent and takes its read default.
    row("Default key in Internal", kInternal, u"FeedLines"_s, "12", u"8"_s);
}

void TestSettingsStore::readSettingsNormalises()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);

    // The row's line comes first, so that it wins over the LogDrive every current file has.
    const QByteArray line = key.toLatin1() + '=' + stored + "\r\n";
    // A Default row's line sits before LogDrive, and an Internal row's line follows the [Internal]
    // header. RecordDayFirst is present, so the load has nothing to write.
    const QByteArray content = "[Default]\r\n" + (section == kDefault ? line : QByteArray()) +
                               "LogDrive=C:\\\r\n[Internal]\r\n" +
                               (section == kInternal ? line : QByteArray()) +
                               "RecordDayFirst=0\r\n";
    QVERIFY(TestFiles::write(settingsPath(), content));

    auto store = newStore();
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
    QCOMPARE(valueOf(store->settings(), key), expected);
    // The normalised value lives in memory only, and the file keeps the stored bytes.
    QCOMPARE(TestFiles::read(settingsPath()), content);
}

void TestSettingsStore::absentKeysTakeReadDefaults()
{
    // A current file with only LogDrive, so every other key is absent.
    QVERIFY(TestFiles::write(settingsPath(), "[Default]\r\nLogDrive=E:\\\r\n"));
    auto store = newStore();
    // Values that differ from every read default, so that a key left untouched shows.
    for (const auto& [key, value] : kStartupValues) {
        setValueOf(store->settings(), key, u"9"_s);
    }
    // FcValue is set back to its start-up value, because the load does not read it from the file
    // and it would otherwise stay 9.
    store->settings().setFcValue(u"NONE"_s);
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
    // Absent keys take read defaults. These differ from the start-up defaults for UseCheckDigits,
    // DisplayProperties, the receipt flags and SelectedProfile, which are all 0 here.
    // RecordDayFirst 0 comes from en_US.
    compareValues(store->settings(), {
                                         {u"StationNumber"_s, u"1"_s},
                                         {u"StationUser"_s, u"BRENLOWICK"_s},
                                         {u"Libraries"_s, u"ORMIK"_s},
                                         {u"Profiles"_s, u"PUBLIC"_s},
                                         {u"PatronCode"_s, u"2"_s},
                                         {u"ItemCode"_s, u"3"_s},
                                         {u"UseCheckDigits"_s, u"0"_s},
                                         {u"EnableListEdit"_s, u"1"_s},
                                         {u"ReceiptHeader"_s, u"ORMIK LIBRARY|"_s},
                                         {u"FeedLines"_s, u"8"_s},
                                         {u"ImmediatePrint"_s, u"1"_s},
                                         {u"LogDrive"_s, u"E:\\"_s},
                                         {u"DisplayProperties"_s, u"0"_s},
                                         {u"CheckinReceipt"_s, u"0"_s},
                                         {u"CheckoutReceipt"_s, u"0"_s},
                                         {u"RenewReceipt"_s, u"0"_s},
                                         {u"SelectedLibrary"_s, u"0"_s},
                                         {u"SelectedProfile"_s, u"0"_s},
                                         {u"CheckoutDate"_s, u"4"_s},
                                         {u"RenewDate"_s, u"4"_s},
                                         {u"RecordDayFirst"_s, u"0"_s},
                                     });
}

void TestSettingsStore::fcValueIsCleanedNotRead_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("expected");

    // FcValue is cleaned like StationUser: blanks are removed, letters are upper-cased and the
    // value is cut to ten characters, so fc value-1 becomes FCVALUE-1.
    QTest::newRow("start-up value") << u"NONE"_s << u"NONE"_s;
    QTest::newRow("cleaned") << u"fc value-1"_s << u"FCVALUE-1"_s;
    QTest::newRow("cut to 10") << u"ABCDEFGHIJKL"_s << u"ABCDEFGHIJ"_s;
}

void TestSettingsStore::fcValueIsCleanedNotRead()
{
    QFETCH(QString, before);
    QFETCH(QString, expected);

    // FcValue is no key of the file: a line of that name changes nothing.
    const QByteArray content = "[Default]\r\nFcValue=OTHER\r\nLogDrive=C:\\\r\n[Internal]\r\n"
                               "FcValue=OTHER\r\n";
    QVERIFY(TestFiles::write(settingsPath(), content));
    auto store = newStore();
    store->settings().setFcValue(before);
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
    // The load cleans the value already in memory and ignores the file's FcValue lines.
    QCOMPARE(store->settings().fcValue(), expected);

    QVERIFY(store->saveSettings());
    // Saving neither writes FcValue nor removes the two foreign lines, so the count stays two.
    QCOMPARE(TestFiles::read(settingsPath()).count("FcValue"), 2);
}

void TestSettingsStore::longValuesAreCut()
{
    // Codes of five letters and a comma: the 254th character falls inside the 43rd code.
    const QString libraries = u"ABCDE,"_s.repeated(50);
    // All three values are longer than the 254-character limit seen below, and each is cut in its
    // own way on read.
    const QString header = digitPattern(300);
    const QString user = u"a"_s + digitPattern(299);
    QVERIFY(TestFiles::write(settingsPath(),
                             "[Default]\r\nLogDrive=C:\\\r\nLibraries=" + libraries.toLatin1() +
                                 "\r\nReceiptHeader=" + header.toLatin1() +
                                 "\r\nStationUser=" + user.toLatin1() + "\r\n"));
    auto store = newStore();
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
    // The code cut in the middle is dropped with its comma.
    QCOMPARE(store->settings().text(StationSettings::Key::Libraries),
             u"ABCDE,"_s.repeated(42).chopped(1));
    // The header is cut to 254 digits and then gets its closing bar, so it is 255 characters long.
    QCOMPARE(store->settings().receiptHeader(), digitPattern(254) + u'|');
    // The user name is upper-cased and then cut to ten characters.
    QCOMPARE(store->settings().stationUser(), u"A012345678"_s);
    // readIni cuts the raw value to 254 characters and keeps the partial code. Normalisation then
    // removes the last three characters, AB and the comma before them, leaving 251.
    QCOMPARE(store->readIni(kDefault, u"Libraries"_s, QString()).size(), 254);
}

void TestSettingsStore::saveWritesStationNumberAsWholeNumber_data()
{
    QTest::addColumn<QString>("stationNumber");
    QTest::addColumn<QByteArray>("written");

    // When saving, StationNumber is written as its leading whole number. Empty and text give 0,
    // not the 1 a read would give.
    QTest::newRow("leading zeros") << u"007"_s << QByteArray("7");
    QTest::newRow("empty") << QString() << QByteArray("0");
    QTest::newRow("fraction") << u"1.5"_s << QByteArray("1");
    QTest::newRow("text") << u"abc"_s << QByteArray("0");
    QTest::newRow("digits then text") << u"12abc"_s << QByteArray("12");
    QTest::newRow("plain") << u"123"_s << QByteArray("123");
}

void TestSettingsStore::saveWritesStationNumberAsWholeNumber()
{
    QFETCH(QString, stationNumber);
    QFETCH(QByteArray, written);

    auto store = newStore();
    store->settings().setText(StationSettings::Key::StationNumber, stationNumber);
    QVERIFY(store->saveSettings());
    // The store created the file with StationNumber as the first key, so the check looks at the
    // start of the file.
    QVERIFY(TestFiles::read(settingsPath())
                .startsWith("[Default]\r\nStationNumber=" + written + "\r\nStationUser="));
    // Only the file gets the number; memory keeps the text.
    QCOMPARE(store->settings().stationNumber(), stationNumber);
}

void TestSettingsStore::saveKeepsOtherLines()
{
    // Hand edits: a comment, an upper-case section name, a lower-case key with blanks around the
    // equals sign, and a key ending in a bare line feed. A blank line and [Drives] sit between the
    // two sections.
    QVERIFY(TestFiles::write(settingsPath(), "; desk 3\r\n"
                                             "[DEFAULT]\r\n"
                                             "stationnumber = 3\r\n"
                                             "LogDrive=N:\\\r\n"
                                             "Custom=kept\n"
                                             "\r\n"
                                             "[Drives]\r\n"
                                             "N=/mnt/circ\r\n"
                                             "[Internal]\r\n"
                                             "RenewDate=2\r\n"));
    auto store = newStore();
    // The load already appends RecordDayFirst right after RenewDate, before the save adds the
    // other keys.
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
    QVERIFY(store->saveSettings());
    QCOMPARE(TestFiles::read(settingsPath()), QByteArray("; desk 3\r\n"
                                                         "[DEFAULT]\r\n"
                                                         "stationnumber=3\r\n"
                                                         "LogDrive=N:\\\r\n"
                                                         "Custom=kept\n"
                                                         "StationUser=BRENLOWICK\r\n"
                                                         "Libraries=ORMIK\r\n"
                                                         "Profiles=PUBLIC\r\n"
                                                         "PatronCode=2\r\n"
                                                         "ItemCode=3\r\n"
                                                         "UseCheckDigits=0\r\n"
                                                         "EnableListEdit=1\r\n"
                                                         "ReceiptHeader=ORMIK LIBRARY|\r\n"
                                                         "FeedLines=8\r\n"
                                                         "ImmediatePrint=1\r\n"
                                                         "DisplayProperties=0\r\n"
                                                         "\r\n"
                                                         "[Drives]\r\n"
                                                         "N=/mnt/circ\r\n"
                                                         "[Internal]\r\n"
                                                         "RenewDate=2\r\n"
                                                         "RecordDayFirst=0\r\n"
                                                         "CheckinReceipt=0\r\n"
                                                         "CheckoutReceipt=0\r\n"
                                                         "RenewReceipt=0\r\n"
                                                         "SelectedLibrary=0\r\n"
                                                         "SelectedProfile=0\r\n"
                                                         "CheckoutDate=4\r\n"));
}

void TestSettingsStore::saveAllSettingsJoinsLists_data()
{
    // Each row gives the lists in memory and the comma-joined text the save must produce. Empty
    // entries give leading or trailing commas.
    QTest::addColumn<QStringList>("libraryList");
    QTest::addColumn<QStringList>("profileList");
    QTest::addColumn<QString>("libraries");
    QTest::addColumn<QString>("profiles");

    QTest::newRow("two and one") << QStringList{u"MAIN"_s, u"B"_s} << QStringList{u"ADULT"_s}
                                 << u"MAIN,B"_s << u"ADULT"_s;
    // Lists that were never set give empty Libraries and Profiles, not the defaults.
    QTest::newRow("never filled") << QStringList() << QStringList() << QString() << QString();
    QTest::newRow("empty entries kept")
        << QStringList{QString(), u"A"_s} << QStringList{u"P"_s, QString()} << u",A"_s << u"P,"_s;
}

void TestSettingsStore::saveAllSettingsJoinsLists()
{
    QFETCH(QStringList, libraryList);
    QFETCH(QStringList, profileList);
    QFETCH(QString, libraries);
    QFETCH(QString, profiles);

    auto store = newStore();
    store->settings().setLibraryList(libraryList);
    store->settings().setProfileList(profileList);
    QVERIFY(store->saveAllSettings());
    // saveAllSettings writes the joined text into memory as well as into the file, and leaves the
    // list itself as it was.
    QCOMPARE(store->settings().text(StationSettings::Key::Libraries), libraries);
    QCOMPARE(store->settings().text(StationSettings::Key::Profiles), profiles);
    QCOMPARE(store->settings().libraryList(), libraryList);

    const QByteArray file = TestFiles::read(settingsPath());
    // The joined values appear as adjacent lines just before PatronCode, in their fixed place in
    // [Default].
    QVERIFY(file.contains("\r\nLibraries=" + libraries.toLatin1() +
                          "\r\nProfiles=" + profiles.toLatin1() + "\r\nPatronCode="));
}

void TestSettingsStore::readIniAndWriteIni()
{
    auto store = newStore();
    // No file exists, so writeIni creates one holding only this section and key, encoded in
    // Windows-1252.
    QVERIFY(store->writeIni(kDefault, u"ReceiptHeader"_s, u"Bücherei € Mitte|"_s));
    QCOMPARE(TestFiles::read(settingsPath()), QByteArray("[Default]\r\nReceiptHeader=B\xFC"
                                                         "cherei \x80 Mitte|\r\n"));
    // readIni matches the key regardless of case and decodes the Windows-1252 bytes back to the
    // text that was written.
    QCOMPARE(store->readIni(kDefault, u"receiptheader"_s, u"x"_s), u"Bücherei € Mitte|"_s);
    // An absent key returns the caller's default with its trailing blanks trimmed.
    QCOMPARE(store->readIni(kDefault, u"Missing"_s, u"dflt  "_s), u"dflt"_s);
    // A default is also cut to 254 characters, like a stored value.
    QCOMPARE(store->readIni(kDefault, u"Missing"_s, digitPattern(300)), digitPattern(254));

    // A value Windows-1252 cannot hold is refused, and the file stays as it was.
    const QByteArray before = TestFiles::read(settingsPath());
    const SettingsStore::SaveResult refused =
        store->writeIni(kDefault, u"ReceiptHeader"_s, u"Библиотека|"_s);
    QCOMPARE(refused.failure, SettingsStore::SaveResult::Failure::NotEncodable);
    // The reason names the first character that cannot be encoded.
    QCOMPARE(refused.reason, u"Б"_s);
    QCOMPARE(TestFiles::read(settingsPath()), before);
}

void TestSettingsStore::unreadableFileIsNeverOverwritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<IniFile::Problem>("problem");

    // The explicit length keeps the final NUL, where a plain C string would stop: 11 header bytes
    // and 14 LogDrive bytes, plus the NUL, make 26.
    QTest::newRow("NUL byte") << QByteArray("[Default]\r\nLogDrive=D:\\\r\n\0", 26) << false
                              << IniFile::Problem::NulByte;
    // kMaxSize dashes after a valid header make the file larger than IniFile::kMaxSize.
    QTest::newRow("over 1 MiB") << "[Default]\r\nLogDrive=D:\\\r\n;" +
                                       QByteArray(IniFile::kMaxSize, '-')
                                << false << IniFile::Problem::TooLarge;
    // The explicit length of eight keeps the zero bytes of the UTF-16 text after the little-endian
    // byte-order mark.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE[\0D\0]\0", 8) << false
                            << IniFile::Problem::Utf16;
    // A folder stands at the file's path. The content column is empty, and for this row it only
    // serves the final comparison.
    QTest::newRow("folder in its place") << QByteArray() << true << IniFile::Problem::Folder;
}

void TestSettingsStore::unreadableFileIsNeverOverwritten()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    QFETCH(IniFile::Problem, problem);

    if (folder) {
        QVERIFY(QDir(m_dir->path()).mkdir(u"brenlowk.ini"_s));
    } else {
        QVERIFY(TestFiles::write(settingsPath(), content));
    }

    auto store = newStore();
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Unreadable);
    QCOMPARE(store->fileStatus().problem, problem);
    // leavesFileUntouched reports the refusal state that the three write calls below also show.
    QVERIFY(store->leavesFileUntouched());
    compareValues(store->settings(), kStartupValues);
    using Failure = SettingsStore::SaveResult::Failure;
    QCOMPARE(store->saveSettings().failure, Failure::LeftUntouched);
    QCOMPARE(store->saveAllSettings().failure, Failure::LeftUntouched);
    QCOMPARE(store->writeIni(kDefault, u"LogDrive"_s, u"E:\\"_s).failure, Failure::LeftUntouched);
    // Reads leave the unreadable file alone too, and the caller's default comes back.
    QCOMPARE(store->readIni(kDefault, u"LogDrive"_s, u"none"_s), u"none"_s);

    // The folder is still a folder, and for the other rows the bytes are checked next.
    QCOMPARE(QFileInfo(settingsPath()).isDir(), folder);
    QCOMPARE(TestFiles::read(settingsPath()), content);
}

// A file an editor saved as UTF-8 keeps its first section and is saved as Windows-1252.
void TestSettingsStore::utf8MarkedFileIsReadAndSavedAsWindows1252()
{
    const QString text = u"[Default]\r\nLogDrive=C:\\\r\nStationNumber=7\r\n"
                         u"ReceiptHeader=Bücherei Mitte|\r\n"_s;
    // The mark is followed by UTF-8 text, so ü takes two bytes here and only one after the save.
    QVERIFY(TestFiles::write(settingsPath(), "\xEF\xBB\xBF" + text.toUtf8()));

    auto store = newStore();
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
    // The mark is skipped, so [Default] is found and its values are read.
    QCOMPARE(store->settings().stationNumber(), u"7"_s);
    QCOMPARE(store->settings().receiptHeader(), u"Bücherei Mitte|"_s);
    QVERIFY(store->saveSettings());

    const QByteArray saved = TestFiles::read(settingsPath());
    QVERIFY2(saved.startsWith("[Default]\r\nLogDrive=C:\\\r\nStationNumber=7\r\n"
                              "ReceiptHeader=B\xFC"
                              "cherei Mitte|\r\n"),
             saved.constData());
    // The mark is not written back and [Default] is not duplicated, so the saved file still starts
    // with its first section.
    QCOMPARE(saved.count("[Default]"), 1);
}

void TestSettingsStore::codeListsRoundTrip_data()
{
    QTest::addColumn<QString>("libraries");
    QTest::addColumn<QStringList>("keptCodes");

    // Codes of five characters and a comma, then one code that brings the list to its length.
    const auto list = [](int length) {
        // Takes (length - 1) / 6 whole codes and pads with Zs to the exact length. 250 gives 41
        // codes in 246 characters plus ZZZZ, 254 gives 42 codes in 252 characters plus ZZ, and 300
        // gives 49 codes plus six Zs.
        QString text = u"ABCDE,"_s.repeated((length - 1) / 6);
        return text + u"Z"_s.repeated(length - text.size());
    };
    // Splits on every comma, so the list of Zs becomes the last expected code.
    const auto codes = [](const QString& text) { return text.split(u','); };
    QTest::newRow("250 characters") << list(250) << codes(list(250));
    QTest::newRow("254 characters") << list(254) << codes(list(254));
    // The 254th character falls inside the 43rd code: the 42 codes before it are kept.
    QTest::newRow("300 characters") << list(300) << codes(u"ABCDE,"_s.repeated(42).chopped(1));
    // The 254th character ends a code: that code is whole.
    QTest::newRow("300, cut at a comma")
        << u"ABCD,"_s.repeated(50) + u"LAST,"_s + u"X"_s.repeated(45)
        << codes(u"ABCD,"_s.repeated(50) + u"LAST"_s);
}

// A code list is read back whole codes only, and saved back as the file held it as long as the
// station keeps its codes; profiles with letters whose capitals Windows-1252 lacks survive.
void TestSettingsStore::codeListsRoundTrip()
{
    QFETCH(QString, libraries);
    QFETCH(QStringList, keptCodes);

    // When upper-cased, µ, ƒ and ß stay as they are while ÿ becomes Ÿ, as the expected codes show.
    const QString profiles = u"PUBLIC,µg,ƒx,ßy,ÿ"_s;
    const QStringList profileCodes = {u"PUBLIC"_s, u"µG"_s, u"ƒX"_s, u"ßY"_s, u"Ÿ"_s};
    // The profiles go to the file as Windows-1252 bytes and the libraries as Latin-1, which is the
    // same for these ASCII codes.
    const QByteArray file = "[Default]\r\nLogDrive=C:\\\r\nLibraries=" + libraries.toLatin1() +
                            "\r\nProfiles=" + *Cp1252::encode(profiles) + "\r\n";
    QVERIFY(TestFiles::write(settingsPath(), file));

    // The first pass reads the test's file and saves it, and the second reads what the first
    // saved, so reading and saving are each run twice.
    for (int start = 1; start <= 2; ++start) {
        auto store = newStore();
        QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
        StationSettings& s = store->settings();
        // The lists are built from the normalised text with splitList.
        s.setLibraryList(splitList(s.text(StationSettings::Key::Libraries), u","_s));
        s.setProfileList(splitList(s.text(StationSettings::Key::Profiles), u","_s));
        // The second start reads the list in the order the first one saved it.
        QStringList libraryCodes = s.libraryList();
        QStringList expectedCodes = keptCodes;
        // Both sides are sorted, because the second pass reads the reversed order the first pass
        // saved.
        libraryCodes.sort();
        expectedCodes.sort();
        QCOMPARE(libraryCodes, expectedCodes);
        QCOMPARE(s.profileList(), profileCodes);
        // Whatever the stored length, the normalised text stays within kMaxValueLength.
        QVERIFY(s.text(StationSettings::Key::Libraries).size() <= SettingsStore::kMaxValueLength);

        // The same codes in another order (as the list editor sorts them) are no edit.
        QStringList reversed = s.libraryList();
        std::reverse(reversed.begin(), reversed.end());
        s.setLibraryList(reversed);
        QVERIFY(store->saveAllSettings());
        const QByteArray saved = TestFiles::read(settingsPath());
        // A list cut on read comes back as the file's full original line, since the codes are
        // unchanged. A list within the limit is saved as the reversed join.
        if (libraries.size() > SettingsStore::kMaxValueLength) {
            QVERIFY(saved.contains("\r\nLibraries=" + libraries.toLatin1() + "\r\n"));
        } else {
            QVERIFY(saved.contains("\r\nLibraries=" + joinList(s.libraryList(), u","_s).toLatin1() +
                                   "\r\n"));
        }
        QVERIFY(
            saved.contains("\r\nProfiles=" + *Cp1252::encode(profileCodes.join(u',')) + "\r\n"));
    }
}

void TestSettingsStore::editedLongListIsSavedAsEdited()
{
    // Fifty-nine ABCD, followed by a last ABCD, make 299 characters. Cut at 254, the read ends
    // just after the 51st code, so all 51 codes read are whole.
    const QString libraries = u"ABCD,"_s.repeated(60).chopped(1);
    QVERIFY(TestFiles::write(settingsPath(), "[Default]\r\nLogDrive=C:\\\r\nLibraries=" +
                                                 libraries.toLatin1() + "\r\n"));
    auto store = newStore();
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
    StationSettings& s = store->settings();
    s.setLibraryList(splitList(s.text(StationSettings::Key::Libraries), u","_s));
    QStringList edited = s.libraryList();
    // Replacing the last code is an edit. The save writes the edited list, fifty ABCD and then
    // NEW, 253 characters, rather than the long original line.
    edited.removeLast();
    edited.append(u"NEW"_s);
    s.setLibraryList(edited);
    QVERIFY(store->saveAllSettings());
    // The file and memory hold the same written list.
    QCOMPARE(store->readIni(kDefault, u"Libraries"_s, QString()),
             s.text(StationSettings::Key::Libraries));
    QVERIFY(s.text(StationSettings::Key::Libraries).endsWith(u",ABCD,NEW"_s));
}

// The record-date order: a valid one ("1" or "0", as the reader gives it back) is kept and
// never written again; any other is decided by the locale of this run and written at once.
void TestSettingsStore::recordOrderIsDecidedOnceAndKept_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("line"); // the file's line, if any
    QTest::addColumn<QString>("order");
    QTest::addColumn<QByteArray>("written"); // the line the file has afterwards

    const QByteArray none;
    // Without a line, es_ES decides day first while en_US and en_GB decide month first, and the
    // decided line is written.
    QTest::newRow("none, en_US") << u"en_US"_s << none << u"0"_s << QByteArray("RecordDayFirst=0");
    QTest::newRow("none, es_ES") << u"es_ES"_s << none << u"1"_s << QByteArray("RecordDayFirst=1");
    QTest::newRow("none, en_GB stays month first")
        << u"en_GB"_s << none << u"0"_s << QByteArray("RecordDayFirst=0");
    QTest::newRow("1 under en_US")
        << u"en_US"_s << QByteArray("RecordDayFirst=1") << u"1"_s << QByteArray("RecordDayFirst=1");
    QTest::newRow("0 under es_ES")
        << u"es_ES"_s << QByteArray("RecordDayFirst=0") << u"0"_s << QByteArray("RecordDayFirst=0");
    // The key matches regardless of case and the value is trimmed before it is checked. A valid
    // line stays exactly as it was in the file.
    QTest::newRow("other spelling and blanks") << u"es_ES"_s << QByteArray("recorddayfirst = 0 ")
                                               << u"0"_s << QByteArray("recorddayfirst = 0 ");
    // Invalid values, 01 among them, are replaced in place by the order the locale decides.
    QTest::newRow("2 under es_ES")
        << u"es_ES"_s << QByteArray("RecordDayFirst=2") << u"1"_s << QByteArray("RecordDayFirst=1");
    QTest::newRow("empty under es_ES")
        << u"es_ES"_s << QByteArray("RecordDayFirst=") << u"1"_s << QByteArray("RecordDayFirst=1");
    QTest::newRow("yes under en_US") << u"en_US"_s << QByteArray("RecordDayFirst=yes") << u"0"_s
                                     << QByteArray("RecordDayFirst=0");
    QTest::newRow("01 under es_ES") << u"es_ES"_s << QByteArray("RecordDayFirst=01") << u"1"_s
                                    << QByteArray("RecordDayFirst=1");
}

void TestSettingsStore::recordOrderIsDecidedOnceAndKept()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, line);
    QFETCH(QString, order);
    QFETCH(QByteArray, written);

    const QByteArray head = "[Default]\r\nLogDrive=C:\\\r\n[Internal]\r\nRenewDate=4\r\n";
    // The order line, when there is one, follows RenewDate, so a rewritten line keeps that
    // position.
    QVERIFY(TestFiles::write(settingsPath(), line.isEmpty() ? head : head + line + "\r\n"));
    // Set before newStore, since the locale at load time decides the order.
    QLocale::setDefault(QLocale(locale));
    auto store = newStore();
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Read);
    // loadWrite reports the load's own write. It counts as success both when a line was written
    // and when none was needed.
    QVERIFY(store->loadWrite());
    QCOMPARE(store->settings().text(StationSettings::Key::RecordDayFirst), order);
    const QByteArray after = head + written + "\r\n";
    QCOMPARE(TestFiles::read(settingsPath()), after);

    // Under the other order's locale the next start reads it and writes nothing.
    QLocale::setDefault(QLocale(order == u"1"_s ? u"en_US"_s : u"es_ES"_s));
    auto next = newStore();
    QCOMPARE(next->loadSettings(), SettingsStore::LoadOutcome::Read);
    QCOMPARE(next->settings().text(StationSettings::Key::RecordDayFirst), order);
    QCOMPARE(TestFiles::read(settingsPath()), after);
}

// One station folder, several operator accounts in several languages: the first start decides
// the order, and every later start under any locale writes its record dates in that order.
void TestSettingsStore::recordOrderHoldsForEveryLocaleOfTheStation_data()
{
    QTest::addColumn<QString>("firstLocale");
    QTest::addColumn<QString>("laterLocale");
    QTest::addColumn<QString>("recordDate"); // of 5 January 2027

    // es_ES and en_AU decide day first, and en_US and en_GB month first. Whatever the later
    // locale, the record date keeps the first start's order.
    QTest::newRow("es_ES, then en_US") << u"es_ES"_s << u"en_US"_s << u"05/01/2027"_s;
    QTest::newRow("en_US, then es_ES") << u"en_US"_s << u"es_ES"_s << u"01/05/2027"_s;
    QTest::newRow("en_AU, then de_DE") << u"en_AU"_s << u"de_DE"_s << u"05/01/2027"_s;
    QTest::newRow("en_GB, then en_AU") << u"en_GB"_s << u"en_AU"_s << u"01/05/2027"_s;
}

void TestSettingsStore::recordOrderHoldsForEveryLocaleOfTheStation()
{
    QFETCH(QString, firstLocale);
    QFETCH(QString, laterLocale);
    QFETCH(QString, recordDate);

    const QDate date(2027, 1, 5);
    QLocale::setDefault(QLocale(firstLocale));
    auto first = newStore();
    QCOMPARE(first->loadSettings(), SettingsStore::LoadOutcome::Created);
    // formatRecordDate follows the stored order, not the current locale.
    QCOMPARE(formatRecordDate(first->settings(), date), recordDate);
    const QByteArray created = TestFiles::read(settingsPath());
    // The first-start file ends with the decided order, written right after RenewDate.
    QVERIFY(created.endsWith(
        "\r\nRenewDate=4\r\nRecordDayFirst=" +
        first->settings().text(StationSettings::Key::RecordDayFirst).toLatin1() + "\r\n"));

    // Later starts switch locales back and forth. Each one reads, saves, and leaves the created
    // file byte for byte.
    for (const QString& locale : {laterLocale, firstLocale, laterLocale}) {
        QLocale::setDefault(QLocale(locale));
        auto later = newStore();
        QCOMPARE(later->loadSettings(), SettingsStore::LoadOutcome::Read);
        QCOMPARE(formatRecordDate(later->settings(), date), recordDate);
        QVERIFY(later->saveSettings());
        QCOMPARE(TestFiles::read(settingsPath()), created);
    }
}

// A conversion writes the order too: the one the file holds in [Internal], or one decided now.
void TestSettingsStore::conversionKeepsTheFilesRecordOrder()
{
    // LogDrive is only the umlaut byte, so this is an older file. The valid order in its
    // [Internal] is kept even under en_US.
    QVERIFY(TestFiles::write(settingsPath(), "[Default]\r\nLogDrive=\xFC\r\n"
                                             "[Internal]\r\nRecordDayFirst=1\r\n"));
    auto kept = newStore();
    QCOMPARE(kept->loadSettings(), SettingsStore::LoadOutcome::Converted);
    QVERIFY(kept->settings().recordDayFirst());
    QVERIFY(TestFiles::read(settingsPath()).endsWith("RenewDate=4\r\nRecordDayFirst=1\r\n"));

    // Without a LogDrive this file is converted, and since it holds no order, es_ES decides day
    // first.
    QLocale::setDefault(QLocale(u"es_ES"_s));
    QVERIFY(TestFiles::write(settingsPath(), "[Default]\r\nLibraries=MAIN\r\n"));
    auto decided = newStore();
    QCOMPARE(decided->loadSettings(), SettingsStore::LoadOutcome::Converted);
    QVERIFY(decided->settings().recordDayFirst());
    QVERIFY(TestFiles::read(settingsPath()).endsWith("RenewDate=4\r\nRecordDayFirst=1\r\n"));
}

// The writes of the start-up (the first-start file, the conversion, the order a file lacks)
// are each one write, whose failure is reported: nothing is said to be created or converted
// that was not, and the file keeps its old bytes.
void TestSettingsStore::failedLoadWritesAreReported_data()
{
    using Outcome = SettingsStore::LoadOutcome;
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<FailingFileCalls::Step>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<Outcome>("outcome");

    using Step = FailingFileCalls::Step;
    // An older file, with no LogDrive, whose values a conversion keeps without normalising.
    const QByteArray older = "[Default]\r\nLibraries=main,b\r\nCheckoutDate=2\r\n[Drives]\r\n"
                             "N=/mnt/circ\r\n";
    // A current file lacking only [Internal] and its order, so the load's one write appends
    // RecordDayFirst.
    const QByteArray noOrder = "[Default]\r\nLogDrive=C:\\\r\nLibraries=MAIN\r\n";
    // The step names the file call to fail, and the error is the errno it fails with. Creation and
    // conversion report NotCreated or NotConverted, while a read file still reports Read.
    QTest::newRow("first start, full disk")
        << QByteArray() << Step::Write << ENOSPC << Outcome::NotCreated;
    QTest::newRow("first start, rename")
        << QByteArray() << Step::Rename << EIO << Outcome::NotCreated;
    QTest::newRow("conversion, full disk")
        << older << Step::Write << ENOSPC << Outcome::NotConverted;
    QTest::newRow("conversion, sync") << older << Step::Sync << EIO << Outcome::NotConverted;
    QTest::newRow("order of a read file, full disk")
        << noOrder << Step::Write << ENOSPC << Outcome::Read;
    QTest::newRow("order of a read file, rename")
        << noOrder << Step::Rename << EIO << Outcome::Read;
}

void TestSettingsStore::failedLoadWritesAreReported()
{
    QFETCH(QByteArray, content);
    QFETCH(FailingFileCalls::Step, step);
    QFETCH(int, error);
    QFETCH(SettingsStore::LoadOutcome, outcome);

    if (!content.isEmpty()) {
        QVERIFY(TestFiles::write(settingsPath(), content));
    }
    // Listed before the load, hidden files included, so a leftover temporary file would show.
    const QStringList files = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    FailingFileCalls calls;
    calls.failing = step;
    calls.error = error;
    auto store = newStore();
    // The store is given the failing calls. calls is queried again below for how often a temporary
    // file was created.
    store->setFileCalls(calls);
    QCOMPARE(store->loadSettings(), outcome);
    // loadWrite keeps the failed write's result: failure System, and as reason the system's text
    // for that errno, as qt_error_string gives it.
    QCOMPARE(store->loadWrite().failure, SettingsStore::SaveResult::Failure::System);
    QCOMPARE(store->loadWrite().reason, qt_error_string(error));
    // One write was tried, and it left the folder as it was.
    QCOMPARE(calls.count(FailingFileCalls::Step::CreateTemporary), 1);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), files);
    if (!content.isEmpty()) {
        QCOMPARE(TestFiles::read(settingsPath()), content);
    }
    // The run goes on with what the load made of the settings.
    QCOMPARE(store->settings().text(StationSettings::Key::RecordDayFirst), u"0"_s);
    // A failed conversion still leaves memory with the values as the conversion read them,
    // un-normalised.
    if (outcome == SettingsStore::LoadOutcome::NotConverted) {
        QCOMPARE(store->settings().text(StationSettings::Key::Libraries), u"main,b"_s);
        QCOMPARE(store->settings().text(StationSettings::Key::CheckoutDate), u"2"_s);
    }

    // The same load on a disk that works again writes.
    auto again = newStore();
    // A new store without the failing calls repeats the load. The outcome is anything but the
    // failed one, except for the Read row, which stays Read and now writes its order.
    QVERIFY(again->loadSettings() != outcome || outcome == SettingsStore::LoadOutcome::Read);
    QVERIFY(again->loadWrite());
    QVERIFY(TestFiles::read(settingsPath()).contains("RecordDayFirst=0\r\n"));
}

void TestSettingsStore::unwritableFolderKeepsMemory()
{
    // A program folder below a regular file cannot be written, not even by root. The system's
    // reason is its own ("Not a directory" on Linux, "The system cannot find the path
    // specified." on Windows): the one it gives any file created there.
    QVERIFY(TestFiles::write(m_dir->filePath(u"plain"_s), "not a folder"));
    // The app path lies under the regular file, so no settings file can be created there.
    auto store = newStore(m_dir->filePath(u"plain/app"_s));
    // A probe file in the same folder that cannot exist gives the system's error text to compare
    // against.
    QFile probe(m_dir->filePath(u"plain/probe"_s));
    QVERIFY(!probe.open(QIODevice::WriteOnly));
    const QString systemReason = probe.errorString();
    QVERIFY(!systemReason.isEmpty());

    // Nothing was created, and the first start says why.
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::NotCreated);
    QCOMPARE(store->loadWrite().failure, SettingsStore::SaveResult::Failure::System);
    QVERIFY2(store->loadWrite().reason.contains(systemReason),
             qPrintable(store->loadWrite().reason));
    compareValues(store->settings(), kStartupValues);

    // Edits made after the failed first start stay in memory, although no save reaches the file.
    store->settings().setText(StationSettings::Key::StationNumber, u"12"_s);
    store->settings().setLibraryList({u"MAIN"_s});
    const SettingsStore::SaveResult result = store->saveAllSettings();
    QCOMPARE(result.failure, SettingsStore::SaveResult::Failure::System);
    QVERIFY2(result.reason.contains(systemReason), qPrintable(result.reason));
    // writeIni fails as well, and its result converts to false.
    QVERIFY(!store->writeIni(kDefault, u"StationNumber"_s, u"12"_s));
    QCOMPARE(store->settings().stationNumber(), u"12"_s);
    QCOMPARE(store->settings().text(StationSettings::Key::Libraries), u"MAIN"_s);
    QCOMPARE(store->settings().logDrive(), u"C:\\"_s);
    // No settings file appears, and the blocking file keeps its bytes.
    QVERIFY(!QFileInfo::exists(store->settingsFile()));
    QCOMPARE(TestFiles::read(m_dir->filePath(u"plain"_s)), QByteArray("not a folder"));
}

// [Display] is the librarian's: the program reads Language and HighContrast from it, in the
// present layout and in the older one alike, and a save leaves the section as it was.
void TestSettingsStore::displaySectionIsReadNeverWritten_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<SettingsStore::LoadOutcome>("outcome");

    // Language is stored with blanks around it and the section ends with a comment, so any rewrite
    // of the section would show.
    QTest::newRow("present layout")
        << QByteArray("[Default]\r\nLogDrive=C:\\\r\n[Internal]\r\nRenewDate=2\r\n") +
               "[Display]\r\nLanguage= de \r\nHighContrast=1\r\n; the librarian's\r\n"
        << SettingsStore::LoadOutcome::Read;
    // The same section follows an older [Default], which the load converts.
    QTest::newRow("older layout")
        << QByteArray("[Default]\r\nLibraries=MAIN\r\n") +
               "[Display]\r\nLanguage= de \r\nHighContrast=1\r\n; the librarian's\r\n"
        << SettingsStore::LoadOutcome::Converted;
}

void TestSettingsStore::displaySectionIsReadNeverWritten()
{
    QFETCH(QByteArray, settings);
    QFETCH(SettingsStore::LoadOutcome, outcome);
    QVERIFY(TestFiles::write(settingsPath(), settings));
    auto store = newStore();
    QCOMPARE(store->loadSettings(), outcome);
    // The value is trimmed when read.
    QCOMPARE(store->settings().language(), u"de"_s);
    QVERIFY(store->settings().highContrastOn());

    // Language is changed in memory, but saving does not write it back.
    store->settings().setText(StationSettings::Key::Language, u"fr"_s);
    QVERIFY(store->saveSettings());
    const QByteArray saved = TestFiles::read(settingsPath());
    // The section's bytes are unchanged, blanks and comment included.
    QVERIFY2(
        saved.contains("[Display]\r\nLanguage= de \r\nHighContrast=1\r\n; the librarian's\r\n"),
        saved.constData());
    // No second Language line is added anywhere in the file.
    QCOMPARE(saved.count("Language="), 1);
}

void TestSettingsStore::noDisplaySectionIsWritten()
{
    // A first start writes the twenty keys and no [Display]; a read without the section gives
    // the locale's language and the desktop's colours.
    auto store = newStore();
    QCOMPARE(store->loadSettings(), SettingsStore::LoadOutcome::Created);
    QVERIFY(store->saveSettings());
    // Neither the first start nor the save adds a Display section.
    QVERIFY(!TestFiles::read(settingsPath()).contains("Display]"));
    auto reader = newStore();
    QCOMPARE(reader->loadSettings(), SettingsStore::LoadOutcome::Read);
    // Without the section, the language is empty and high contrast is off.
    QCOMPARE(reader->settings().language(), QString());
    QVERIFY(!reader->settings().highContrastOn());
}

// Creates a QCoreApplication without a GUI and runs every slot. The moc include supplies the
// meta-object for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
