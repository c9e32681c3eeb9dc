#pragma once

#include "SettingsKeys.h"

#include <QString>
#include <QStringList>

#include <array>

// The station's configuration for the whole run: one text per key of the settings file, plus
// the program's folder, the array forms of the two code lists, and the value of the "Fc"
// record field.
//
// Every setting is held as the text the file gives back (flags "1" and "0", numbers and indexes
// decimal), so that a save writes back exactly what was read. The settings store and the
// settings editor work on those texts through text() and setText(); everyone else asks the
// typed accessor of a key, which is the one place that says how its text is read.
class StationSettings {
public:
    // The keys of the settings file, in the order in which they are saved (SettingsKeys.h).
    using Key = SettingsKey;
    static constexpr int kKeyCount = kSettingsKeyCount;

    // Puts every key to its start-up default and the Fc value to "NONE"; the program's folder
    // and the two lists are left as they are.
    void setStartupDefaults();

    const QString& text(Key key) const { return m_texts.at(index(key)); }
    void setText(Key key, const QString& text) { m_texts.at(index(key)) = text; }

    // The folder that holds the program and the settings file.
    const QString& appPath() const { return m_appPath; }
    void setAppPath(const QString& path) { m_appPath = path; }
    // The value after the field code "Fc" in every record line; never written to the file.
    const QString& fcValue() const { return m_fcValue; }
    void setFcValue(const QString& value) { m_fcValue = value; }
    // The library policies and user profiles, the array forms of Libraries and Profiles.
    const QStringList& libraryList() const { return m_libraryList; }
    void setLibraryList(const QStringList& list) { m_libraryList = list; }
    const QStringList& profileList() const { return m_profileList; }
    void setProfileList(const QStringList& list) { m_profileList = list; }
    // Each list in the form the library chooser and the add-patron screen offer it: every code
    // cleaned (cleanPolicyCodes), none that cleans to nothing, and the read default of its key
    // ("ORMIK", "PUBLIC") when none is left.
    void cleanLibraryList();
    void cleanProfileList();

    // Settings used as texts.
    const QString& stationNumber() const { return text(Key::StationNumber); }
    const QString& stationUser() const { return text(Key::StationUser); }
    // The first character of a valid patron or item barcode, compared as text.
    const QString& patronCode() const { return text(Key::PatronCode); }
    const QString& itemCode() const { return text(Key::ItemCode); }
    // Header lines of every receipt, each closed by "|".
    const QString& receiptHeader() const { return text(Key::ReceiptHeader); }
    void setReceiptHeader(const QString& header) { setText(Key::ReceiptHeader, header); }
    // Root of the drive that holds the log, "C:\".
    const QString& logDrive() const { return text(Key::LogDrive); }
    void setLogDrive(const QString& drive) { setText(Key::LogDrive, drive); }

    // Each typed accessor reads its key's text by the number the text begins with (see
    // leadingNumber: "12abc" is 12, the empty text and "x" are 0), except where it says
    // otherwise.

    // The patron and item codes as the digits 0 to SettingsLimits::kMaxCodeDigit that the
    // settings editor offers.
    int patronCodeDigit() const;
    int itemCodeDigit() const;
    // Barcodes are tested for their first character and check digit: on for the number 1 only.
    bool checkDigitsOn() const;
    // The list-editing buttons of the library chooser and add-patron screen: off for 0 only.
    bool listEditEnabled() const;
    // Lines fed after a receipt, 0 to SettingsLimits::kMaxFeedLines.
    int feedLines() const;
    // Every receipt line printed the moment it is entered: on for any number but 0.
    bool immediatePrint() const;
    // The settings editor shown at start-up: on for any number but 0.
    bool displayPropertiesOn() const;
    // The language the station's desk is pinned to ("de", "fr_BE"), without blanks; empty for
    // the operator's locale.
    QString language() const;
    // The desk in its high-contrast palette: on for the number 1 only.
    bool highContrastOn() const;

    // The main menu's receipt boxes: on for exactly the text "1"; stored as "1" or "0".
    bool checkinReceiptOn() const;
    void setCheckinReceiptOn(bool on);
    bool checkoutReceiptOn() const;
    void setCheckoutReceiptOn(bool on);
    bool renewReceiptOn() const;
    void setRenewReceiptOn(bool on);

    // The remembered positions in the library chooser's and the add-patron screen's lists:
    // lowered in place to the last index of libraryList() or profileList() when they lie
    // beyond it; the result is the position to select, never below 0.
    int lowerSelectedLibrary();
    int lowerSelectedProfile();
    void setSelectedProfile(int position);

    // The due-date option that the checkout and renew screens start on: 1 to 4 for one, two,
    // three weeks and one month, 5 for the special date; numbers outside go to the nearer end.
    int checkoutDueOption() const;
    void setCheckoutDueOption(int option);
    int renewDueOption() const;
    void setRenewDueOption(int option);

    // The order of every record date the station writes: day first ("1") or month first ("0").
    // Decided once from the locale when the settings file holds no order, then kept in the file,
    // so that every account and language of the station writes the same order
    // (SettingsStore::loadSettings).
    bool recordDayFirst() const;
    void setRecordDayFirst(bool dayFirst);
    // Whether the setting holds an order, "1" or "0".
    bool recordOrderDecided() const;

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    QString m_appPath;
    QStringList m_libraryList;
    QStringList m_profileList;
    QString m_fcValue;
    std::array<QString, kKeyCount> m_texts;
};

// The receipt header that a new station starts with, and that the main menu replaces by the
// chosen library's name.
inline const QString kDefaultReceiptHeader =
    QStringView(settingsKeyRow(SettingsKey::ReceiptHeader).startupDefault).toString();
