#pragma once

#include <QString>

// Opens a file for reading once from front to back, in binary (no line-end translation), not
// handed on to programs the tool starts, and telling the system that it is read in sequence
// where the system takes such advice (SequentialFile_<system>.cpp). The descriptor, or -1 with
// errno set.
int openSequential(const QString& path);
