#pragma once

#include <QString>

// The log tool's file calls that differ between systems, one source file per system
// (FileAccess_posix.cpp, FileAccess_win.cpp; CMake chooses). They fail as the C library does,
// with errno set, so that the tool gives the same reasons everywhere.
namespace FileAccess {

// Opens a file to be read once from start to end, for read() and close(): a descriptor, or -1.
// A folder is refused (EISDIR). size is the length of an ordinary file, 0 for anything else.
int openToRead(const QString& path, qint64& size);

// Whether something, even a dangling link, already has this name.
bool nameTaken(const QString& path);

// Lets a file the tool made be read by every account, as the program's own log is.
void shareReading(int descriptor);

// Makes what was written to an open file durable.
bool syncFile(int descriptor);

// Gives a closed file a new name in the same folder, never replacing a file already there
// (EEXIST).
bool renameNoReplace(const QString& from, const QString& to);

// Makes a folder's entries (a new name in it) durable, where the system needs to be asked.
void syncFolder(const QString& path);

} // namespace FileAccess
