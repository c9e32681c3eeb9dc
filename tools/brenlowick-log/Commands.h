#pragma once

#include <QStringList>

// The three commands of brenlowick-log. Each takes the arguments after its name and returns the
// exit status: 0 all well, 1 problems found (or, for merge, inputs refused), 2 a file that
// cannot be read or written, or a command that is wrong.
namespace Commands {

enum Status { Ok = 0, Problems = 1, Failed = 2 };

int check(const QStringList& args);
int summary(const QStringList& args);
int merge(const QStringList& args);

// A wrong command: the reason and the way to the help, on standard error.
int usageError(const QString& command, const QString& reason);

} // namespace Commands
