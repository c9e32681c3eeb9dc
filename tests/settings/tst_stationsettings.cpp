/*
 * Tests StationSettings as a store of raw text per key, with typed readers and writers on top.
 * Whatever text is set for a key is kept as given. Flag, number and record-order readers interpret
 * that text under their own rules without rewriting it. Typed setters write plain text such as
 * "1", "0" or a decimal, and only the lower-selected readers rewrite a position they had to lower.
 * Each data-driven test pairs a _data slot that builds rows with a slot that sets the text, reads
 * it back through an accessor and checks the stored text afterwards.
 */
#include "core/settings/StationSettings.h"

#include <QTest>

#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

using Key = StationSettings::Key;
// Registers Key as a metatype so QTest can use it as a data column type in addColumn<Key> and read
// it back with QFETCH.
Q_DECLARE_METATYPE(StationSettings::Key)

namespace {

// How a flag text reads under each of the three flag rules.
struct FlagCase {
    // The stored text for one row; a null QString stands for an empty value.
    QString text;
    bool numberOne; // the number 1
    bool notZero;   // any number but 0
    bool textOne;   // exactly the text "1"
};

// The rows show how the number rules read text: a leading blank is skipped, trailing text is
// ignored, a sign is accepted and a fraction is kept. So " 1", "1x", "+1" and "1.0" all read as
// the number 1. "0.5" is not 1 but is not 0 either, and "00" reads as 0. Only the exact text "1"
// passes the text rule.
const QList<FlagCase> kFlagCases = {
    {u"0"_s, false, false, false},    {u"1"_s, true, true, true},
    {u"2"_s, false, true, false},     {QString(), false, false, false},
    {u"x"_s, false, false, false},    {u" 3"_s, false, true, false},
    {u"12abc"_s, false, true, false}, {u" 1"_s, true, true, false},
    {u"1.0"_s, true, true, false},    {u"1x"_s, true, true, false},
    {u"+1"_s, true, true, false},     {u"0.5"_s, false, true, false},
    {u"-1"_s, false, true, false},    {u"00"_s, false, false, false},
};

// Maps a flag key to its bool accessor so that one test body covers all seven flag keys. Any other
// key ends the run through qFatal, so the data rows may use only these keys.
bool flagOf(const StationSettings& s, Key key)
{
    switch (key) {
    case Key::UseCheckDigits:
        return s.checkDigitsOn();
    case Key::EnableListEdit:
        return s.listEditEnabled();
    case Key::ImmediatePrint:
        return s.immediatePrint();
    case Key::DisplayProperties:
        return s.displayPropertiesOn();
    case Key::CheckinReceipt:
        return s.checkinReceiptOn();
    case Key::CheckoutReceipt:
        return s.checkoutReceiptOn();
    case Key::RenewReceipt:
        return s.renewReceiptOn();
    default:
        qFatal("no flag accessor for this key");
    }
}

// Maps a number key to its int accessor in the same way, for five keys; any other key is fatal.
int numberOf(const StationSettings& s, Key key)
{
    switch (key) {
    case Key::PatronCode:
        return s.patronCodeDigit();
    case Key::ItemCode:
        return s.itemCodeDigit();
    case Key::FeedLines:
        return s.feedLines();
    case Key::CheckoutDate:
        return s.checkoutDueOption();
    case Key::RenewDate:
        return s.renewDueOption();
    default:
        qFatal("no number accessor for this key");
    }
}

// Uses the key's enum value, not its name, to give every key distinct text and distinct row names.
QString keyName(Key key)
{
    return QString::number(static_cast<int>(key));
}

// Must list every key exactly once. The test below checks only the count against kKeyCount, so a
// key that is added but not listed makes it fail.
const QList<Key> kAllKeys = {
    Key::StationNumber,     Key::StationUser,     Key::Libraries,       Key::Profiles,
    Key::PatronCode,        Key::ItemCode,        Key::UseCheckDigits,  Key::EnableListEdit,
    Key::ReceiptHeader,     Key::FeedLines,       Key::ImmediatePrint,  Key::LogDrive,
    Key::DisplayProperties, Key::CheckinReceipt,  Key::CheckoutReceipt, Key::RenewReceipt,
    Key::SelectedLibrary,   Key::SelectedProfile, Key::CheckoutDate,    Key::RenewDate,
    Key::RecordDayFirst,    Key::Language,        Key::HighContrast,
};

} // namespace

class TestStationSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyKeyKeepsItsOwnText();

    void flags_data();
    void flags();
    void receiptFlagsAreStoredAsOneOrZero_data();
    void receiptFlagsAreStoredAsOneOrZero();

    void numbers_data();
    void numbers();
    void dueOptionsAreStoredAsDecimalText();

    void rememberedPositions_data();
    void rememberedPositions();
    void selectedProfileIsStoredAsDecimalText();

    void recordOrder_data();
    void recordOrder();
    void codeListsAreCleanedForOffering();
};

// Writes text that is different for each key and reads all of it back, which shows that no two
// keys share storage. The blanks around the text also show that setText and text do not trim. Then
// each named getter must equal the generic text, and each named setter must land in its own key.
void TestStationSettings::everyKeyKeepsItsOwnText()
{
    QCOMPARE(kAllKeys.size(), StationSettings::kKeyCount);
    StationSettings s;
    for (const Key key : kAllKeys) {
        s.setText(key, u" text of "_s + keyName(key) + u' ');
    }
    for (const Key key : kAllKeys) {
        QCOMPARE(s.text(key), u" text of "_s + keyName(key) + u' ');
    }
    QCOMPARE(s.stationNumber(), s.text(Key::StationNumber));
    QCOMPARE(s.stationUser(), s.text(Key::StationUser));
    QCOMPARE(s.patronCode(), s.text(Key::PatronCode));
    QCOMPARE(s.itemCode(), s.text(Key::ItemCode));
    QCOMPARE(s.receiptHeader(), s.text(Key::ReceiptHeader));
    QCOMPARE(s.logDrive(), s.text(Key::LogDrive));

    // The "|" and the backslash are stored as given, with no escaping.
    s.setReceiptHeader(u"MAIN|"_s);
    s.setLogDrive(u"D:\\"_s);
    QCOMPARE(s.text(Key::ReceiptHeader), u"MAIN|"_s);
    QCOMPARE(s.text(Key::LogDrive), u"D:\\"_s);
}

// Builds one row per flag key and per FlagCase, so every key is tried against the same fourteen
// texts.
void TestStationSettings::flags_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on");

    // rule points at one of FlagCase's three bools, and c.*rule picks that rule's verdict. For
    // example, EnableListEdit with "2" reads notZero, which is true, while UseCheckDigits with "2"
    // reads numberOne, which is false.
    const auto addRows = [](const char* name, Key key, bool FlagCase::*rule) {
        for (const FlagCase& c : kFlagCases) {
            QTest::addRow("%s \"%s\"", name, qPrintable(c.text)) << key << c.text << c.*rule;
        }
    };
    addRows("UseCheckDigits", Key::UseCheckDigits, &FlagCase::numberOne);
    addRows("EnableListEdit", Key::EnableListEdit, &FlagCase::notZero);
    addRows("ImmediatePrint", Key::ImmediatePrint, &FlagCase::notZero);
    addRows("DisplayProperties", Key::DisplayProperties, &FlagCase::notZero);
    addRows("CheckinReceipt", Key::CheckinReceipt, &FlagCase::textOne);
    addRows("CheckoutReceipt", Key::CheckoutReceipt, &FlagCase::textOne);
    addRows("RenewReceipt", Key::RenewReceipt, &FlagCase::textOne);
}

// The second check matters: reading a flag must leave the stored text as it was, even text such as
// "12abc".
void TestStationSettings::flags()
{
    QFETCH(Key, key);
    QFETCH(QString, text);
    QFETCH(bool, on);

    StationSettings s;
    s.setText(key, text);
    QCOMPARE(flagOf(s, key), on);
    QCOMPARE(s.text(key), text);
}

void TestStationSettings::receiptFlagsAreStoredAsOneOrZero_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("text");

    QTest::newRow("check-in on") << Key::CheckinReceipt << true << u"1"_s;
    QTest::newRow("check-in off") << Key::CheckinReceipt << false << u"0"_s;
    QTest::newRow("checkout on") << Key::CheckoutReceipt << true << u"1"_s;
    QTest::newRow("checkout off") << Key::CheckoutReceipt << false << u"0"_s;
    QTest::newRow("renew on") << Key::RenewReceipt << true << u"1"_s;
    QTest::newRow("renew off") << Key::RenewReceipt << false << u"0"_s;
}

// Starts from "7", which reads as off under the exact-"1" rule. Setting the flag off must still
// write "0", so the setter replaces the earlier text even when the flag's reading would not
// change.
void TestStationSettings::receiptFlagsAreStoredAsOneOrZero()
{
    QFETCH(Key, key);
    QFETCH(bool, on);
    QFETCH(QString, text);

    StationSettings s;
    s.setText(key, u"7"_s);
    switch (key) {
    case Key::CheckinReceipt:
        s.setCheckinReceiptOn(on);
        break;
    case Key::CheckoutReceipt:
        s.setCheckoutReceiptOn(on);
        break;
    // Covers RenewReceipt, because the data holds only the three receipt keys.
    default:
        s.setRenewReceiptOn(on);
        break;
    }
    QCOMPARE(s.text(key), text);
    QCOMPARE(flagOf(s, key), on);
}

// The expected values show a clamp and a cut for each kind. Codes lie in 0 to 9, so "12abc" reads
// 12 and is lowered to 9, "-3" is raised to 0 and "7.9" is cut to 7. Feed lines lie in 0 to 66,
// and due-date options in 1 to 5.
void TestStationSettings::numbers_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    // The codes as the digits 0 to 9 of the settings editor's lists.
    for (const auto& [name, key] :
         {std::pair{"PatronCode", Key::PatronCode}, std::pair{"ItemCode", Key::ItemCode}}) {
        const QList<std::pair<QString, int>> cases = {
            {u"0"_s, 0},  {u"1"_s, 1},     {u"2"_s, 2}, {QString(), 0}, {u"x"_s, 0},
            {u" 3"_s, 3}, {u"12abc"_s, 9}, {u"9"_s, 9}, {u"-3"_s, 0},   {u"7.9"_s, 7},
        };
        for (const auto& [text, expected] : cases) {
            QTest::addRow("%s \"%s\"", name, qPrintable(text)) << key << text << expected;
        }
    }

    // Feed lines, 0 to 66.
    const QList<std::pair<QString, int>> feedCases = {
        {u"0"_s, 0},   {u"1"_s, 1},  {u"2"_s, 2},      {QString(), 0},
        {u"x"_s, 0},   {u" 3"_s, 3}, {u"12abc"_s, 12}, {u"66"_s, 66},
        {u"67"_s, 66}, {u"-5"_s, 0}, {u"8.9"_s, 8},    {u"99999999999"_s, 66},
    };
    // "99999999999" is beyond int range but still reads as 66, the top of the range, and does not
    // wrap.
    for (const auto& [text, expected] : feedCases) {
        QTest::addRow("FeedLines \"%s\"", qPrintable(text)) << Key::FeedLines << text << expected;
    }

    // Due-date options, 1 to 5.
    for (const auto& [name, key] :
         {std::pair{"CheckoutDate", Key::CheckoutDate}, std::pair{"RenewDate", Key::RenewDate}}) {
        // With a lower bound of 1, the texts "0", empty, "x" and "-1" all read as option 1.
        const QList<std::pair<QString, int>> cases = {
            {u"0"_s, 1},     {u"1"_s, 1}, {u"2"_s, 2}, {QString(), 1}, {u"x"_s, 1},   {u" 3"_s, 3},
            {u"12abc"_s, 5}, {u"5"_s, 5}, {u"6"_s, 5}, {u"-1"_s, 1},   {u"4.7"_s, 4},
        };
        for (const auto& [text, expected] : cases) {
            QTest::addRow("%s \"%s\"", name, qPrintable(text)) << key << text << expected;
        }
    }
}

// As with the flags, reading a number must not rewrite the stored text.
void TestStationSettings::numbers()
{
    QFETCH(Key, key);
    QFETCH(QString, text);
    QFETCH(int, expected);

    StationSettings s;
    s.setText(key, text);
    QCOMPARE(numberOf(s, key), expected);
    QCOMPARE(s.text(key), text);
}

// The setters write plain decimal text, and the readers read that text back as the same option.
void TestStationSettings::dueOptionsAreStoredAsDecimalText()
{
    StationSettings s;
    s.setCheckoutDueOption(5);
    s.setRenewDueOption(2);
    QCOMPARE(s.text(Key::CheckoutDate), u"5"_s);
    QCOMPARE(s.text(Key::RenewDate), u"2"_s);
    QCOMPARE(s.checkoutDueOption(), 5);
    QCOMPARE(s.renewDueOption(), 2);
}

// textAfter is the stored text after the position has been read. " 3" reads 3, which is past the
// last index 2, so it is lowered to 2 and "2" is stored. "-1" reads as 0 but keeps its text, and "
// 1" is in range and keeps its blank.
void TestStationSettings::rememberedPositions_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("textAfter");

    // Three entries in the list: only a position beyond the last is lowered, and then stored.
    for (const auto& [name, key] : {std::pair{"SelectedLibrary", Key::SelectedLibrary},
                                    std::pair{"SelectedProfile", Key::SelectedProfile}}) {
        const QList<std::tuple<QString, int, QString>> cases = {
            {u"0"_s, 0, u"0"_s},       {u"1"_s, 1, u"1"_s},   {u"2"_s, 2, u"2"_s},
            {QString(), 0, QString()}, {u"x"_s, 0, u"x"_s},   {u" 3"_s, 2, u"2"_s},
            {u"12abc"_s, 2, u"2"_s},   {u"-1"_s, 0, u"-1"_s}, {u" 1"_s, 1, u" 1"_s},
        };
        for (const auto& [text, selected, textAfter] : cases) {
            QTest::addRow("%s \"%s\"", name, qPrintable(text))
                << key << text << selected << textAfter;
        }
    }
}

void TestStationSettings::rememberedPositions()
{
    QFETCH(Key, key);
    QFETCH(QString, text);
    QFETCH(int, selected);
    QFETCH(QString, textAfter);

    const QStringList three = {u"A"_s, u"B"_s, u"C"_s};
    StationSettings s;
    // The other list is shorter, so that a position checked against it would come out wrong.
    const bool library = key == Key::SelectedLibrary;
    s.setLibraryList(library ? three : QStringList{u"A"_s});
    s.setProfileList(library ? QStringList{u"A"_s} : three);
    s.setText(key, text);

    // Each lower-selected method returns the position it settled on and stores it only when it had
    // to lower it.
    QCOMPARE(library ? s.lowerSelectedLibrary() : s.lowerSelectedProfile(), selected);
    QCOMPARE(s.text(key), textAfter);
}

// Position 2 lies within three entries, so it is stored as "2" and read back unchanged.
void TestStationSettings::selectedProfileIsStoredAsDecimalText()
{
    StationSettings s;
    s.setProfileList({u"A"_s, u"B"_s, u"C"_s});
    s.setSelectedProfile(2);
    QCOMPARE(s.text(Key::SelectedProfile), u"2"_s);
    QCOMPARE(s.lowerSelectedProfile(), 2);
}

// Only the exact texts "1" and "0" decide the order. "2", "1 " and empty leave it undecided and
// read as not day first.
void TestStationSettings::recordOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dayFirst");
    QTest::addColumn<bool>("decided");

    QTest::newRow("1") << u"1"_s << true << true;
    QTest::newRow("0") << u"0"_s << false << true;
    QTest::newRow("empty: not decided") << QString() << false << false;
    QTest::newRow("2") << u"2"_s << false << false;
    QTest::newRow("1 with a blank") << u"1 "_s << false << false;
}

void TestStationSettings::recordOrder()
{
    QFETCH(QString, text);
    QFETCH(bool, dayFirst);
    QFETCH(bool, decided);

    StationSettings s;
    s.setText(Key::RecordDayFirst, text);
    QCOMPARE(s.recordDayFirst(), dayFirst);
    QCOMPARE(s.recordOrderDecided(), decided);
    // Whatever the starting text, either call writes "1" or "0" and marks the order decided.
    // Writing false decides it too.
    for (const bool order : {true, false}) {
        s.setRecordDayFirst(order);
        QCOMPARE(s.text(Key::RecordDayFirst), order ? u"1"_s : u"0"_s);
        QVERIFY(s.recordOrderDecided());
    }
}

// "main" cleans to "MAIN", while "ßß" and the empty entry clean to nothing and are dropped. A list
// left with nothing falls back to a value of its own key.
void TestStationSettings::codeListsAreCleanedForOffering()
{
    StationSettings s;
    s.setLibraryList({u"main"_s, u"ßß"_s});
    s.setProfileList({u"ßß"_s, QString()});
    s.cleanLibraryList();
    s.cleanProfileList();
    QCOMPARE(s.libraryList(), QStringList{u"MAIN"_s});
    // Nothing left: the key's read default, as for an empty value.
    QCOMPARE(s.profileList(), QStringList{u"PUBLIC"_s});
    // The library list's fallback, "ORMIK", differs from the profile list's "PUBLIC".
    s.setLibraryList({u"ßß"_s});
    s.cleanLibraryList();
    QCOMPARE(s.libraryList(), QStringList{u"ORMIK"_s});
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestStationSettings)
#include "tst_stationsettings.moc"
