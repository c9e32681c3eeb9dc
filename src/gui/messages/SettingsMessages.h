#pragma once

#include "core/settings/SettingsStore.h"

// What the operator is told about the settings file: a file that cannot be read, before any
// window, and a save that failed.
namespace SettingsMessages {

// Asks whether to start on default settings with an unreadable file left untouched; No is the
// default. True for Yes.
bool askStartOnDefaults(const SettingsStore& store);

// Tells a failed save, with the system's reason and what the file holds now (its old settings,
// no file at all, or possibly damaged), once per run: the same file failing for the same reason
// again is not told again. A save that worked, or that was not tried because the file is left
// untouched, is not told.
void tellSaveFailure(const SettingsStore& store, const SettingsStore::SaveResult& result);

// Asks, No the default, before a change of a code list to newValue drops codes that the
// settings file held past what a list keeps, naming them; true when there are none or the
// operator says Yes.
bool confirmDroppedCodes(const SettingsStore& store, StationSettings::Key key,
                         const QString& newValue);

// Saves every setting as an orderly exit does, and tells when that failed.
void saveAll(SettingsStore& store);

} // namespace SettingsMessages
