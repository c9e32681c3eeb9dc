/*
 * Runs the check and summary commands, each on the arguments the command line gathered, and turns
 * what happened into a Commands::Status exit code. check collects barcode rules from settings
 * files and from the code options, hands them to one Checker and reads every log through it.
 * summary opens its HTML report as a new file before reading anything, loads an optional block
 * list, feeds every log into one Summary, and only then publishes the report and prints the chosen
 * format. Both writers share notWritten, which turns a DurableFile outcome into a message and
 * Failed.
 */
#include "Commands.h"

#include "Check.h"
#include "Output.h"
#include "Summary.h"
#include "core/log/BlockList.h"
#include "core/log/RecordParser.h"
#include "core/platform/DurableFile.h"
#include "core/platform/MessageTexts.h"

#include <QDateTime>
#include <QFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace Commands {

// An existing target gets its own message naming only the path; any other failure adds the
// outcome's reason. The result is always Failed, so callers can return it directly.
int notWritten(const QString& path, const DurableFile::Outcome& outcome)
{
    if (outcome.failure == DurableFile::Failure::TargetExists) {
        Output::err(MessageTexts::logToolOutputExists().arg(path));
    } else {
        Output::err(MessageTexts::logToolCannotWrite().arg(path, outcome.reason));
    }
    return Failed;
}

int check(const CheckArguments& args)
{
    QList<BarcodeRules> rules;
    // A settings file that cannot be read stops the command with Failed before any log is checked.
    for (const QString& path : args.settingsFiles) {
        QString error;
        const auto read = readStationRules(path, error);
        if (!read) {
            Output::err(MessageTexts::logToolCannotRead().arg(path, error));
            return Failed;
        }
        rules.append(*read);
    }
    // The code options add one more rule set for every station: startup defaults with the patron
    // code, item code and check-digit flag (stored as the text "1" or "0") set over them.
    if (!args.patronCode.isEmpty()) {
        BarcodeRules every;
        every.settings.setStartupDefaults();
        every.settings.setText(StationSettings::Key::PatronCode, args.patronCode);
        every.settings.setText(StationSettings::Key::ItemCode, args.itemCode);
        every.settings.setText(StationSettings::Key::UseCheckDigits,
                               args.checkDigits ? u"1"_s : u"0"_s);
        rules.append(every);
    }

    Checker checker(rules, Output::report);
    int status = Ok;
    // An unreadable log does not stop the others: its error is told, the status becomes Failed,
    // and the next file is still checked.
    for (const QString& path : args.files) {
        QString error;
        if (!checker.checkFile(path, error)) {
            Output::err(MessageTexts::logToolCannotRead().arg(path, error));
            status = Failed;
        }
    }
    // Pushes out what was written to the buffered standard output before the status is returned.
    std::fflush(stdout);
    // Problems (1) replaces Ok only, so a Failed (2) from an unreadable file is never lowered by
    // problems found in the files that were read.
    if (status == Ok && checker.problems() > 0) {
        status = Problems;
    }
    return status;
}

int summary(const SummaryArguments& args)
{
    // The report never takes the place of a file that is there (an input named by mistake).
    std::optional<DurableFile> html;
    // NewOnly refuses a file already there, and opening comes first, so that refusal ends the
    // command before any log is read.
    if (!args.htmlPath.isEmpty()) {
        html.emplace(args.htmlPath, DurableFile::Mode::NewOnly);
        if (const DurableFile::Outcome opened = html->open(); !opened) {
            return notWritten(args.htmlPath, opened);
        }
    }
    // Summary is given the current time in the key form that RecordParser::stampKey makes.
    Summary gathered(RecordParser::stampKey(QDateTime::currentDateTime()));
    // The list is read by the reader the desk uses, with no barcode rule: a line a station with
    // check digits would skip can match no barcode that station logged.
    BlockList blocks;
    // Without --blocks the optional is empty and no list is read.
    if (const std::optional<QString>& blocksPath = args.blocksPath) {
        blocks.setFile(*blocksPath);
        const BlockList::ReadOutcome read = blocks.read();
        if (!read.readable) {
            QString error = read.error;
            // No file there: opening it gives the system's reason.
            if (QFile missing(*blocksPath); !read.found && !missing.open(QIODevice::ReadOnly)) {
                error = missing.errorString();
            }
            Output::err(MessageTexts::logToolCannotRead().arg(*blocksPath, error));
            return Failed;
        }
        // Skipped lines do not stop the summary; one message gives their count and quotes only the
        // first, with its line number, problem and text.
        if (read.skipped > 0) {
            Output::err(MessageTexts::logToolBlockListSkipped().arg(
                *blocksPath, QString::number(read.skipped), QString::number(read.firstSkippedLine),
                BlockList::problemText(read.firstProblem), read.firstSkippedText));
        }
        // Summary keeps a pointer to blocks, which lives until this function returns, after every
        // read and the report are done.
        gathered.setBlocks(&blocks, *blocksPath);
    }
    for (const QString& path : args.files) {
        QString error;
        // An unreadable log ends the command with Failed; the HTML report opened above is then
        // never published.
        if (!gathered.read(path, error)) {
            Output::err(MessageTexts::logToolCannotRead().arg(path, error));
            return Failed;
        }
    }

    // The report is written and published only after every log was read; if publishing fails,
    // nothing is printed on standard output.
    if (html) {
        html->write(gathered.html());
        if (const DurableFile::Outcome published = html->publish(); !published) {
            return notWritten(args.htmlPath, published);
        }
    }
    switch (args.format) {
    case SummaryArguments::Format::Text:
        Output::out(gathered.text());
        break;
    // JSON and CSV are bytes already, written to standard output as they are.
    case SummaryArguments::Format::Json: {
        const QByteArray json = gathered.json();
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        break;
    }
    case SummaryArguments::Format::Csv: {
        const QByteArray csv = gathered.csv();
        std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), stdout);
        // Warnings and checkouts to blocked patrons go to standard error, so standard output holds
        // nothing but CSV.
        for (const QString& line : gathered.warningLines() + gathered.blockedLines()) {
            Output::line(stderr, line);
        }
        break;
    }
    }
    std::fflush(stdout);
    // summary has no Problems outcome: warnings never change the exit status.
    return Ok;
}

} // namespace Commands
