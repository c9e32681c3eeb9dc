#pragma once

#include "core/platform/EnumRows.h"

#include <array>
#include <cstddef>
#include <string_view>

// The keys of the settings file: one row per key says everything the program knows about it.
// Start-up, the save, the conversion of the older layout and the reading of the file all run
// over these rows, so a new key is its enum value here, its row below and its typed accessor in
// StationSettings; nothing else lists keys. A key of a section the program reads and never
// writes (as [Drives]) is a row with saved = false.

// The keys, in the order of their rows (which is the order in which a save writes them).
enum class SettingsKey {
    StationNumber,
    StationUser,
    Libraries,
    Profiles,
    PatronCode,
    ItemCode,
    UseCheckDigits,
    EnableListEdit,
    ReceiptHeader,
    FeedLines,
    ImmediatePrint,
    LogDrive,
    DisplayProperties,
    CheckinReceipt,
    CheckoutReceipt,
    RenewReceipt,
    SelectedLibrary,
    SelectedProfile,
    CheckoutDate,
    RenewDate,
    RecordDayFirst,
    Language,
    HighContrast,
};

// The limits of the numeric settings, for the reading of the file, the typed accessors and the
// settings editor alike.
namespace SettingsLimits {
// The highest station number (the lowest is 1).
inline constexpr int kMaxStationNumber = 999;
// The first character of a barcode is compared with a digit from 0 to this.
inline constexpr int kMaxCodeDigit = 9;
// The most lines fed after a receipt.
inline constexpr int kMaxFeedLines = 66;
// The due-date options are 1 to 4 for one, two, three weeks and one month, and this one for
// the special date.
inline constexpr int kSpecialDueOption = 5;
} // namespace SettingsLimits

// How a value read from the file becomes the setting's text ("the read default" is the row's).
enum class SettingsReading {
    // Kept as the file holds it.
    AsRead,
    // Its whole number, held within 1 to kMaxStationNumber; a save writes the whole number too.
    WholeStationNumber,
    // Cleaned as a policy code (cleanPolicyCode).
    PolicyCode,
    // A comma-separated list of codes, read whole and cut to the whole codes a value keeps;
    // upper case, the read default when empty, one leading and one trailing comma dropped.
    CodeList,
    // Lines each closed by "|": the read default when empty, a "|" added after an unclosed
    // last line, one leading "|" dropped.
    HeaderLines,
    // Its first character; the read default when empty.
    FirstCharacter,
    // The read default when empty, then a number held within 1 to kMaxFeedLines.
    FeedLineCount,
    // Its first character followed by ":\".
    DriveRoot,
    // Its first character (the read default when empty), held within 1 to kSpecialDueOption.
    DueOption,
    // A position in a list: its whole number, 0 when negative.
    ListPosition,
    // "1" or "0" as read; any other value leaves the setting empty, for the loading of the file
    // to decide (the record-date order, SettingsStore::loadSettings).
    DecidedFlag,
};

// Sections of the settings file that hold keys.
inline constexpr std::u16string_view kDefaultSection = u"Default";
inline constexpr std::u16string_view kInternalSection = u"Internal";
// How the desk shows itself to its operator (language, contrast): set by the librarian for a
// station, read by the program and never written.
inline constexpr std::u16string_view kDisplaySection = u"Display";

struct SettingsKeyRow {
    SettingsKey key;
    std::u16string_view name;
    std::u16string_view section;
    // What the key holds before the file is read (a first start writes these).
    std::u16string_view startupDefault;
    // What a read gives when the file lacks the key.
    std::u16string_view readDefault;
    SettingsReading reading;
    // Whether the older one-section layout held the key, so that a conversion takes its value
    // from there; the others keep their start-up defaults.
    bool converted;
    // Whether a save writes the key; a key the program only reads keeps what the file holds.
    bool saved = true;
};

namespace SettingsKeyRows {
using enum SettingsKey;
using enum SettingsReading;
constexpr auto kDefault = kDefaultSection;
constexpr auto kInternal = kInternalSection;
constexpr auto kDisplay = kDisplaySection;
constexpr bool kConverted = true;
constexpr bool kNotConverted = false;
constexpr bool kNotSaved = false;

// Each row: key, name, section, start-up default, read default, reading, older layout, and
// kNotSaved for a key the program only reads.
inline constexpr auto kRows = std::to_array<SettingsKeyRow>({
    {StationNumber, u"StationNumber", kDefault, u"1", u"1", WholeStationNumber, kNotConverted},
    {StationUser, u"StationUser", kDefault, u"BRENLOWICK", u"BRENLOWICK", PolicyCode,
     kNotConverted},
    {Libraries, u"Libraries", kDefault, u"ORMIK", u"ORMIK", CodeList, kConverted},
    {Profiles, u"Profiles", kDefault, u"PUBLIC", u"PUBLIC", CodeList, kConverted},
    {PatronCode, u"PatronCode", kDefault, u"2", u"2", FirstCharacter, kConverted},
    {ItemCode, u"ItemCode", kDefault, u"3", u"3", FirstCharacter, kConverted},
    {UseCheckDigits, u"UseCheckDigits", kDefault, u"1", u"0", FirstCharacter, kConverted},
    {EnableListEdit, u"EnableListEdit", kDefault, u"1", u"1", FirstCharacter, kConverted},
    {ReceiptHeader, u"ReceiptHeader", kDefault, u"ORMIK LIBRARY|", u"ORMIK LIBRARY|", HeaderLines,
     kNotConverted},
    {FeedLines, u"FeedLines", kDefault, u"8", u"8", FeedLineCount, kNotConverted},
    {ImmediatePrint, u"ImmediatePrint", kDefault, u"1", u"1", FirstCharacter, kNotConverted},
    {LogDrive, u"LogDrive", kDefault, u"C:\\", u"C:\\", DriveRoot, kNotConverted},
    {DisplayProperties, u"DisplayProperties", kDefault, u"1", u"0", AsRead, kNotConverted},
    {CheckinReceipt, u"CheckinReceipt", kInternal, u"1", u"0", FirstCharacter, kConverted},
    {CheckoutReceipt, u"CheckoutReceipt", kInternal, u"1", u"0", FirstCharacter, kConverted},
    {RenewReceipt, u"RenewReceipt", kInternal, u"1", u"0", FirstCharacter, kConverted},
    {SelectedLibrary, u"SelectedLibrary", kInternal, u"0", u"0", ListPosition, kConverted},
    {SelectedProfile, u"SelectedProfile", kInternal, u"1", u"0", ListPosition, kConverted},
    {CheckoutDate, u"CheckoutDate", kInternal, u"4", u"4", DueOption, kConverted},
    {RenewDate, u"RenewDate", kInternal, u"4", u"4", DueOption, kConverted},
    // Decided once for the station from the short date of the locale, then kept: empty until
    // the loading of the file decides it.
    {RecordDayFirst, u"RecordDayFirst", kInternal, u"", u"", DecidedFlag, kNotConverted},
    {Language, u"Language", kDisplay, u"", u"", AsRead, kNotConverted, kNotSaved},
    {HighContrast, u"HighContrast", kDisplay, u"0", u"0", FirstCharacter, kNotConverted, kNotSaved},
});
} // namespace SettingsKeyRows

inline constexpr const auto& kSettingsKeys = SettingsKeyRows::kRows;
inline constexpr int kSettingsKeyCount = static_cast<int>(kSettingsKeys.size());

constexpr const SettingsKeyRow& settingsKeyRow(SettingsKey key)
{
    return kSettingsKeys[static_cast<std::size_t>(key)];
}

namespace SettingsKeyChecks {

// A save writes section after section: the saved keys of one section stand together.
constexpr bool sectionsStandTogether()
{
    for (std::size_t i = 1; i < kSettingsKeys.size(); ++i) {
        if (kSettingsKeys[i].section == kSettingsKeys[i - 1].section) {
            continue;
        }
        for (std::size_t j = 0; j + 1 < i; ++j) {
            if (kSettingsKeys[j].section == kSettingsKeys[i].section) {
                return false;
            }
        }
    }
    return true;
}

constexpr int convertedCount()
{
    int count = 0;
    for (const SettingsKeyRow& row : kSettingsKeys) {
        count += row.converted ? 1 : 0;
    }
    return count;
}

constexpr bool convertedKeysAreSaved()
{
    for (const SettingsKeyRow& row : kSettingsKeys) {
        if (row.converted && !row.saved) {
            return false;
        }
    }
    return true;
}

static_assert(rowsFollowEnum(kSettingsKeys, &SettingsKeyRow::key),
              "one row per SettingsKey, in the order of the enum");
static_assert(sectionsStandTogether(), "the keys of one section stand together");
static_assert(kSettingsKeys.front().section == kDefaultSection,
              "a save writes [Default] first, then [Internal]");
static_assert(convertedCount() == 13, "the older layout held thirteen keys");
static_assert(convertedKeysAreSaved(), "a conversion writes every key it converts");

} // namespace SettingsKeyChecks
