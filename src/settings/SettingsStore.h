#pragma once

#include "StationSettings.h"
#include "platform/IniFile.h"

// The settings file "brenlowk.ini" in the program's folder and the station's settings in
// memory. The file is read once at start-up; during the run only the memory changes, and every
// orderly exit writes all settings back.
class SettingsStore {
public:
    enum class LoadOutcome { Created, Converted, Read };

    StationSettings& settings() { return m_settings; }
    const StationSettings& settings() const { return m_settings; }

    // AppPath followed by "\brenlowk.ini", as a path of this machine.
    QString SettingsFile() const;

    // One key of the settings file, at most 254 characters, or the default.
    QString ReadIni(const QString& section, const QString& key, const QString& defaultValue) const;
    // Writes one key; false when the file could not be written.
    bool WriteIni(const QString& section, const QString& key, const QString& value);

    // Run once at start-up, after AppPath and the start-up defaults are set: creates the file
    // (first start, or a file that is not a settings text), converts the older one-section
    // layout, or reads the file.
    LoadOutcome LoadSettings();
    void ReadSettings();
    void MigrateSettings();
    // Writes all twenty keys; false when the file could not be written (memory keeps them).
    bool SaveSettings();

    // What every orderly exit does: rebuild Libraries and Profiles from their lists, then save.
    bool SaveAllSettings();

    // The [Drives] section, which the program reads and never writes.
    IniEntries DrivesSection() const;

private:
    IniFile file() const;

    StationSettings m_settings;
};
