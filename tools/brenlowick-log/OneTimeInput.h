#pragma once

#include <QString>
#include <QTemporaryFile>

#include <memory>

// An input that can be read only once (a pipe, a terminal) is copied to a temporary file first,
// for the commands that read an input again: merge reads each input several times, and summary
// reads a line again to confirm a repeat. Nothing when the input is a regular file (or a folder:
// the reader tells what is wrong with it) or when the copy fails (the reason in error).
std::unique_ptr<QTemporaryFile> copyOfOneTimeInput(const QString& path, QString& error);
