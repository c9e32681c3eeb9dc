#pragma once

#include "StationSettings.h"
#include "core/platform/IniFile.h"

#include <map>

// The settings file "brenlowk.ini" in the program's folder and the station's settings in
// memory. The file is read once at start-up; during the run only the memory changes, and every
// orderly exit writes all settings back.
class SettingsStore {
public:
    // Created, Converted: the file was written as a first start or a conversion writes it;
    // NotCreated, NotConverted: that write failed (loadWrite() says why), the settings in memory
    // are the same. Unreadable: a file is there that is no settings text (see fileStatus()); the
    // settings keep their start-up defaults and the file is left untouched for the whole run.
    enum class LoadOutcome { Created, NotCreated, Converted, NotConverted, Read, Unreadable };
    using SaveResult = IniFile::WriteResult;

    // The most characters a value keeps when it is read back.
    static constexpr int kMaxValueLength = 254;

    StationSettings& settings() { return m_settings; }
    const StationSettings& settings() const { return m_settings; }

    // AppPath followed by "\brenlowk.ini", as a path of this machine.
    QString settingsFile() const;

    // One key of the settings file, at most 254 characters, or the default.
    QString readIni(const QString& section, const QString& key, const QString& defaultValue) const;
    // Writes one key; fails when the file could not be written, or without trying when the
    // file is left untouched.
    [[nodiscard]] SaveResult writeIni(const QString& section, const QString& key,
                                      const QString& value);

    // Run once at start-up, after AppPath and the start-up defaults are set: creates the file
    // (first start), converts the older one-section layout, reads the file, or finds a file
    // that is not a settings text and leaves it untouched from then on. The record-date order
    // is decided from the locale where the file holds none, and written into it at once.
    LoadOutcome loadSettings();
    // What the write of loadSettings did (the first-start file, the conversion, or the order a
    // file lacked); a result without failure when it wrote nothing.
    const SaveResult& loadWrite() const { return m_loadWrite; }
    // Why the file was found unreadable by loadSettings.
    const IniFile::Status& fileStatus() const { return m_fileStatus; }
    // The file's state as the station takes it: a text without a [Default] section (no bytes,
    // only a byte-order mark, only comments) holds no settings and counts as unreadable.
    static IniFile::Status settingsFileStatus(const IniFile& file);
    // True after loadSettings found the file unreadable: nothing is ever written to it.
    bool leavesFileUntouched() const { return m_fileStatus.state == IniFile::State::Unreadable; }
    void readSettings();
    void migrateSettings();
    // Writes every saved key; fails when the file could not be written (memory keeps them).
    // A code list that the file held longer than a value can be read back is written back as
    // the file held it, as long as its codes are still the ones that were read.
    [[nodiscard]] SaveResult saveSettings();

    // The codes a code list (Libraries or Profiles) that the file held longer than
    // kMaxValueLength keeps in the file past what was read, and that changing the list to
    // newValue would drop from the file: none when the list still keeps them (newValue holds
    // the codes that were read) or an earlier change already let them go.
    QStringList codesDroppedBy(StationSettings::Key key, const QString& newValue) const;

    // What every orderly exit does: rebuild Libraries and Profiles from their lists, then save.
    [[nodiscard]] SaveResult saveAllSettings();

    // The [Drives] section, which the program reads and never writes.
    IniEntries drivesSection() const;

    // How the settings file is written: the system's calls unless a test gives its own.
    void setFileCalls(FileCalls& calls) { m_fileCalls = &calls; }

private:
    // A code list the file held longer than kMaxValueLength: the file's value and the whole
    // codes kept of it, as they stood after reading.
    struct LongList {
        QString fileValue;
        QString keptValue;
    };

    IniFile file() const;
    // Reads a code list whole, keeps the whole codes of its first kMaxValueLength characters
    // and remembers the file's value when it was longer.
    QString readCodeList(const SettingsKeyRow& row, const QString& defaultValue);
    // Notes the codes kept of each long list, as the settings now hold them.
    void rememberKeptCodes();
    QString valueToSave(const SettingsKeyRow& row) const;
    // Decides the record-date order from the locale when the settings hold none; true when it
    // did, so that the file is to take it.
    bool decideRecordOrder();

    StationSettings m_settings;
    IniFile::Status m_fileStatus;
    SaveResult m_loadWrite;
    FileCalls* m_fileCalls = &FileCalls::system();
    // The code lists the file held longer than kMaxValueLength, by key.
    std::map<StationSettings::Key, LongList> m_longLists;
};
