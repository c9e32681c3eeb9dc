#pragma once

#include <QStringList>

// The command line of brenlowick-log: the command's name, its options and files, read with
// QCommandLineParser; its help texts, written from the same options. Wrong commands are told
// in the tool's own words, with exit status 2.
namespace CommandLine {

// Runs the command the arguments (without the program's name) give; the exit status.
int run(QStringList args);

// The help of the tool, or of one command ("check", "summary", "merge", "blocks").
QString help(const QString& command = {});

} // namespace CommandLine
