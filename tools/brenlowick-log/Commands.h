#pragma once

#include "core/platform/DurableFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// The commands of brenlowick-log, each on its arguments as the command line gave them (see
// CommandLine.h). Each returns the exit status: 0 all well, 1 problems found (or, for merge,
// inputs refused), 2 a file that cannot be read or written, or a command that is wrong.
namespace Commands {

enum Status { Ok = 0, Problems = 1, Failed = 2 };

struct CheckArguments {
    QStringList settingsFiles;
    // Both or neither: the type characters every station's barcodes are checked against.
    QString patronCode;
    QString itemCode;
    bool checkDigits = false;
    QStringList files;
};
int check(const CheckArguments& args);

struct SummaryArguments {
    enum class Format { Text, Json, Csv } format = Format::Text;
    QString htmlPath; // empty: no report
    std::optional<QString> blocksPath;
    QStringList files;
};
int summary(const SummaryArguments& args);

struct MergeArguments {
    QString outPath;
    bool keepBad = false;
    QStringList files;
};
int merge(const MergeArguments& args);

struct BlocksArguments {
    QString csvPath;
    // A column by its name in the header row, or by its number counted from 1.
    QString barcodeColumn;
    QString reasonColumn; // empty: no reasons
    QChar separator;      // null: found in the first row
    QString outPath;
};
int blocks(const BlocksArguments& args);

// Tells why a file the tool writes was not written; the exit status.
int notWritten(const QString& path, const DurableFile::Outcome& outcome);

} // namespace Commands
