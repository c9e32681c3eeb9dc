#pragma once

#include "core/settings/SettingsStore.h"

// What the operator is told about the settings file: a file that cannot be read, before any
// window, and a save that failed.
namespace SettingsMessages {

// Asks whether to start on default settings with an unreadable file left untouched; No is the
// default. True for Yes.
bool askStartOnDefaults(const SettingsStore& store);

// Tells a failed save once, with the system's reason. A save that worked, or that was not tried
// because the file is left untouched, is not told.
void tellSaveFailure(const SettingsStore& store, const SettingsStore::SaveResult& result);

// Saves every setting as an orderly exit does, and tells when that failed.
void saveAll(SettingsStore& store);

} // namespace SettingsMessages
