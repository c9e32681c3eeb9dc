/*
 * Turns an argument list into one of four commands: run takes the first word as the command, finds
 * its entry in the commands() table, answers help before any parsing, then parses the rest with
 * that entry's options and hands the parser to the runner of the same name. Each runner checks
 * which options go together, fills a Commands argument struct and returns that command's exit
 * status. The help text is built from the same table, so usage, option descriptions and exit
 * statuses live in one place. Every wrong command line goes through usageError and ends with
 * Commands::Failed.
 */
#include "CommandLine.h"

#include "Commands.h"
#include "Output.h"
#include "core/platform/MessageTexts.h"

#include <QCommandLineParser>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Where an option's description goes on to a new line in the help, it holds a line feed.
struct Command {
    // The word typed on the command line; run also uses it as the key into its runners table, so
    // the two must stay spelled alike.
    QString name;
    QString usage;
    QString description;
    // Used twice: given to the parser in run, and listed with aligned descriptions by commandHelp.
    QList<QCommandLineOption> options;
    QString closing; // the example and the exit status
};

// An empty valueName makes the option a flag that takes no value, as with --json or
// --check-digits.
QCommandLineOption option(const QStringList& names, const QString& description,
                          const QString& valueName = {})
{
    return QCommandLineOption(names, description, valueName);
}

const QList<Command>& commands()
{
    // Built once, on the first call; find hands out pointers into this static list, which stay
    // valid for the rest of the program.
    static const QList<Command> all = {
        {u"check"_s,
         u"Usage: brenlowick-log check [--settings brenlowk.ini]... FILE...\n"
         "       brenlowick-log check --patron-code C --item-code C [--check-digits] FILE..."_s,
         u"Reports every problem as FILE:LINE: reason: a line not ended by CR LF (a torn tail, or\n"
         "a line ended by LF or CR alone), a line over 1 MiB, a byte Windows-1252 leaves "
         "undefined\n"
         "or a control character, a stamp that is not a real date and time, an unknown record\n"
         "kind, fields missing or out of order, an empty barcode, a record date that is not a "
         "real\n"
         "date, and a station whose dates are valid only month-first in some lines and only\n"
         "day-first in others. A file named TORN, or beginning with a TORN entry's header, is the\n"
         "side file of torn tails: each of its entries is listed."_s,
         {option({u"settings"_s},
                 u"a station's settings file: barcodes of that station's lines that it\n"
                 "would refuse are reported (give one per station)"_s,
                 u"FILE"_s),
          option({u"patron-code"_s}, u"the patron barcodes' type character, for every station"_s,
                 u"C"_s),
          option({u"item-code"_s}, u"the item barcodes' type character, for every station"_s,
                 u"C"_s),
          option({u"check-digits"_s}, u"with the codes: barcodes carry check digits"_s)},
         u"Exit status: 0 every line is a whole record, 1 problems found, 2 a file cannot be read\n"
         "or the command is wrong."_s},
        {u"summary"_s,
         u"Usage: brenlowick-log summary [--blocks BLOCKS] [--json | --csv | --html OUT.html]\n"
         "                              FILE..."_s,
         u"Counts the records per day, station and kind; gives each station's first and last\n"
         "stamp; and warns of a station's stamps going backwards, stamps later than now, exact\n"
         "duplicate lines, an item checked out to the same patron twice with no check-in between,\n"
         "and a patron registered twice. Warnings read FILE:LINE: warning."_s,
         {option({u"blocks"_s},
                 u"also count the checkouts (CV, CX) to the patrons on this list of\n"
                 "blocked patrons, per day and station, and list each one as\n"
                 "FILE:LINE with the item, the patron and the list's reason; lines of\n"
                 "the list that cannot be used are told on standard error"_s,
                 u"BLOCKS"_s),
          option({u"json"_s}, u"the whole summary as JSON on standard output"_s),
          option({u"csv"_s}, u"the counts as CSV on standard output (warnings, and checkouts to\n"
                             "blocked patrons, on standard error)"_s),
          option({u"html"_s},
                 u"also write a self-contained HTML report (the tables and charts of\n"
                 "records by kind, day, station and hour; no scripts, printable); an\n"
                 "existing file is never replaced"_s,
                 u"OUT.html"_s)},
         u"Example: brenlowick-log summary --blocks /mnt/circulation/BLOCKS /mnt/circulation/LOG\n"
         "\n"
         "Exit status: 0 summarised, 2 a file or the list cannot be read, a file cannot be\n"
         "written, or the command is wrong."_s},
        {u"merge"_s,
         u"Usage: brenlowick-log merge [--keep-bad] -o OUT FILE..."_s,
         u"Writes one log that interleaves the inputs by stamp, never reordering the lines of one\n"
         "input, every line byte for byte as it was. A line found in more than one input is kept\n"
         "once and counted; identical lines within one input are all kept. OUT is written through\n"
         "a temporary file made durable before it takes its name; an existing OUT is refused. An\n"
         "input that is a pipe is read once into a temporary file; the side file of torn tails is\n"
         "never merged."_s,
         {option({u"o"_s}, u"the merged log (must not exist)"_s, u"OUT"_s),
          option({u"keep-bad"_s},
                 u"merge inputs that check finds problems in (a torn last line, and a\n"
                 "line ended by CR alone, gets CR LF so that the next line is not\n"
                 "glued to it; a line over 1 MiB is still refused)"_s)},
         u"Exit status: 0 merged, 1 an input has problems or is the side file of torn tails\n"
         "(nothing written), 2 a file cannot be read or written, OUT exists, or the command is\n"
         "wrong."_s},
        {u"blocks"_s,
         u"Usage: brenlowick-log blocks --from-csv EXPORT --barcode-column NAME|N\n"
         "                             [--reason-column NAME|N] [--separator S] -o BLOCKS"_s,
         u"Writes the list of blocked patrons the desk reads (BLOCKS beside the log) from a CSV\n"
         "export of the library system: quoted fields may hold separators, quotes and line ends;\n"
         "UTF-8 with or without a byte-order mark, or Windows-1252. The list is written in\n"
         "Windows-1252 when that holds every text, otherwise in UTF-8 with a byte-order mark,\n"
         "through a temporary file that takes its name only when whole. Rows that cannot be\n"
         "listed are reported as EXPORT:LINE: reason and left out."_s,
         {option({u"from-csv"_s}, u"the export to read"_s, u"EXPORT"_s),
          option({u"barcode-column"_s},
                 u"the column of the patrons' barcodes: its name in the header row,\n"
                 "or its number counted from 1"_s,
                 u"NAME|N"_s),
          option({u"reason-column"_s}, u"the column of the reasons shown at the desk (optional)"_s,
                 u"NAME|N"_s),
          option({u"separator"_s},
                 u"comma, semicolon or tab; by default the one the header row uses"_s, u"S"_s),
          option({u"o"_s}, u"the list to write (must not exist)"_s, u"BLOCKS"_s)},
         u"Example: brenlowick-log blocks --from-csv patrons.csv --barcode-column Barcode \\\n"
         "             --reason-column Note -o /mnt/circulation/BLOCKS.new\n"
         "\n"
         "Exit status: 0 written, 2 the export cannot be read, a column is not there, BLOCKS\n"
         "exists or cannot be written, or the command is wrong."_s},
    };
    return all;
}

// A plain search by name; nullptr for an unknown or empty name, which help answers with the
// overview and run reports as an unknown command.
const Command* find(const QString& name)
{
    for (const Command& command : commands()) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

// How an option is written on the command line: -o OUT, --settings FILE.
QString spelling(const QCommandLineOption& option)
{
    // Only the first name is shown; a one-character name gets one dash, so "o" with OUT gives "-o
    // OUT" and "settings" with FILE gives "--settings FILE".
    const QString name = option.names().constFirst();
    QString text = (name.size() == 1 ? u"-"_s : u"--"_s) + name;
    if (!option.valueName().isEmpty()) {
        text += u' ' + option.valueName();
    }
    return text;
}

QString overview()
{
    return u"Usage: brenlowick-log COMMAND [OPTIONS] FILE...\n"
           "Checks, summarises and merges Brenlowick logs before they are loaded into the central\n"
           "system. Inputs are logs (LOG), archives (LOG20010314, LOG20010314.001) and the side "
           "file\n"
           "of torn tails (TORN); they are never changed.\n"
           "\n"
           "Commands:\n"
           "  check     report every line that is not a whole, well-formed record\n"
           "  summary   counts per day, station and kind; first and last stamps; warnings\n"
           "  merge     bring split logs together into one\n"
           "  blocks    make the list of blocked patrons from a CSV export\n"
           "\n"
           "'brenlowick-log COMMAND --help' describes each command; man brenlowick-log says more."_s;
}

QString commandHelp(const Command& command)
{
    // The option column is as wide as the longest spelling plus five: for merge, "--keep-bad" (10)
    // beats "-o OUT" (6), so width is 15 and every description starts in column 15.
    qsizetype width = 0;
    for (const QCommandLineOption& option : command.options) {
        width = std::max(width, spelling(option).size());
    }
    width += 5; // two blanks before, three after
    QString options;
    for (const QCommandLineOption& option : command.options) {
        // Lines after the first are indented by the full width, so a description broken with a
        // line feed in the table stays under its first line.
        const QStringList lines = option.description().split(u'\n');
        options += (u"  "_s + spelling(option)).leftJustified(width) + lines.first() + u'\n';
        for (qsizetype i = 1; i < lines.size(); ++i) {
            options += QString(width, u' ') + lines.at(i) + u'\n';
        }
    }
    // Usage, description, the option list and the closing text, each separated by a blank line.
    return command.usage + u'\n' + command.description + u"\n\n"_s + options + u'\n' +
           command.closing;
}

// A wrong command line: the reason and the way to the help, on standard error.
int usageError(const QString& command, const QString& reason)
{
    // Returns Failed so that each caller can return the result straight away.
    Output::err(MessageTexts::logToolUsage().arg(reason, command));
    return Commands::Failed;
}

// The option as the operator wrote it, for the parser's name of an unknown one.
QString asWritten(const QStringList& args, const QString& name)
{
    // First pass: strip leading dashes and compare the part before any '=', so the parser's name
    // "foo" is matched by "--foo=bar" or "-foo".
    for (const QString& arg : args) {
        QString bare = arg;
        while (bare.startsWith(u'-')) {
            bare.remove(0, 1);
        }
        if (arg.startsWith(u'-') && bare.section(u'=', 0, 0) == name) {
            return arg;
        }
    }
    // Second pass, for a name that is not the whole of the argument: any dash argument whose text
    // after its first character begins with the name.
    for (const QString& arg : args) {
        if (arg.startsWith(u'-') && arg.size() > 1 && arg.sliced(1).startsWith(name)) {
            return arg;
        }
    }
    // Nothing matched: the name with one dash, so the message still shows an option.
    return u"-"_s + name;
}

// The value of a one-character option; false after telling why when it is not one character.
bool oneCharacter(const QCommandLineParser& parser, const QString& command, const QString& name,
                  QString& value, int& status)
{
    // Not given: success with value left empty, which runCheck reads as no code.
    if (!parser.isSet(name)) {
        return true;
    }
    // When the option is repeated, the last value wins.
    value = parser.values(name).constLast();
    // A value such as "PP" or an empty one is refused with the option's name in the message.
    if (value.size() != 1) {
        status = usageError(command, MessageTexts::logToolOneCharacter().arg(u"--"_s + name));
        return false;
    }
    return true;
}

int runCheck(const QCommandLineParser& parser)
{
    const QString command = u"check"_s;
    Commands::CheckArguments args;
    // --settings may be given once per station; values() returns every one in order.
    args.settingsFiles = parser.values(u"settings"_s);
    int status = Commands::Ok;
    if (!oneCharacter(parser, command, u"patron-code"_s, args.patronCode, status) ||
        !oneCharacter(parser, command, u"item-code"_s, args.itemCode, status)) {
        return status;
    }
    args.checkDigits = parser.isSet(u"check-digits"_s);
    args.files = parser.positionalArguments();
    // --check-digits alone counts as using codes, so it gets the both-codes error, not silence.
    const bool codes = !args.patronCode.isEmpty() || !args.itemCode.isEmpty() || args.checkDigits;
    // Checked in this order: settings mixed with codes, then one code without the other, then no
    // files.
    if (codes && !args.settingsFiles.isEmpty()) {
        return usageError(command, MessageTexts::logToolSettingsOrCodes());
    }
    if (codes && (args.patronCode.isEmpty() || args.itemCode.isEmpty())) {
        return usageError(command, MessageTexts::logToolBothCodes());
    }
    if (args.files.isEmpty()) {
        return usageError(command, MessageTexts::logToolNoFiles());
    }
    return Commands::check(args);
}

int runSummary(const QCommandLineParser& parser)
{
    const QString command = u"summary"_s;
    using Format = Commands::SummaryArguments::Format;
    Commands::SummaryArguments args;
    // Counts every output option, --html included, so --html with --json is refused like --json
    // with --csv; without the count a later format would silently overwrite an earlier one.
    int formats = 0;
    if (parser.isSet(u"json"_s)) {
        args.format = Format::Json;
        ++formats;
    }
    if (parser.isSet(u"csv"_s)) {
        args.format = Format::Csv;
        ++formats;
    }
    if (parser.isSet(u"html"_s)) {
        args.htmlPath = parser.value(u"html"_s);
        ++formats;
    }
    // The blocks list is optional; blocksPath stays empty when it is not given.
    if (parser.isSet(u"blocks"_s)) {
        args.blocksPath = parser.value(u"blocks"_s);
    }
    args.files = parser.positionalArguments();
    if (formats > 1) {
        return usageError(command, MessageTexts::logToolOneFormat());
    }
    if (args.files.isEmpty()) {
        return usageError(command, MessageTexts::logToolNoFiles());
    }
    return Commands::summary(args);
}

int runMerge(const QCommandLineParser& parser)
{
    const QString command = u"merge"_s;
    Commands::MergeArguments args;
    // value() is empty when -o is not given, which the next check reports.
    args.outPath = parser.value(u"o"_s);
    args.keepBad = parser.isSet(u"keep-bad"_s);
    args.files = parser.positionalArguments();
    if (args.outPath.isEmpty()) {
        return usageError(command, MessageTexts::logToolNoOutput());
    }
    if (args.files.isEmpty()) {
        return usageError(command, MessageTexts::logToolNoFiles());
    }
    // More than 64 inputs is refused before anything is read.
    if (args.files.size() > 64) {
        return usageError(command, MessageTexts::logToolTooManyInputs());
    }
    return Commands::merge(args);
}

int runBlocks(const QCommandLineParser& parser)
{
    const QString command = u"blocks"_s;
    Commands::BlocksArguments args;
    args.csvPath = parser.value(u"from-csv"_s);
    args.barcodeColumn = parser.value(u"barcode-column"_s);
    args.reasonColumn = parser.value(u"reason-column"_s);
    args.outPath = parser.value(u"o"_s);
    // blocks takes no FILE arguments, so any positional argument is reported together with a
    // missing required option; the reason column is optional and may stay empty.
    if (args.csvPath.isEmpty() || args.barcodeColumn.isEmpty() || args.outPath.isEmpty() ||
        !parser.positionalArguments().isEmpty()) {
        return usageError(command, MessageTexts::logToolImportNeedsColumns());
    }
    if (parser.isSet(u"separator"_s)) {
        // Only the three names are accepted: value() of any other name gives a null QChar, which
        // is the signal to refuse it.
        static const QHash<QString, QChar> names = {
            {u"comma"_s, u','}, {u"semicolon"_s, u';'}, {u"tab"_s, u'\t'}};
        args.separator = names.value(parser.value(u"separator"_s));
        if (args.separator.isNull()) {
            return usageError(command, MessageTexts::logToolImportSeparatorName());
        }
    }
    return Commands::blocks(args);
}

} // namespace

namespace CommandLine {

QString help(const QString& command)
{
    const Command* found = find(command);
    // An unknown or empty command name gives the general overview, not an error.
    return found ? commandHelp(*found) : overview();
}

int run(QStringList args)
{
    // No arguments at all: the overview goes to standard error and the exit status is Failed,
    // since nothing was asked for.
    if (args.isEmpty()) {
        Output::line(stderr, overview());
        return Commands::Failed;
    }
    const QString name = args.takeFirst();
    // Help asked for in place of a command gives the overview on standard output with status Ok.
    if (name == u"--help"_s || name == u"-h"_s || name == u"help"_s) {
        Output::out(overview());
        return Commands::Ok;
    }
    // Only a name in the command table gets past this point; anything else, including an option
    // given before the command, is reported as unknown.
    const Command* command = find(name);
    if (!command) {
        Output::err(MessageTexts::logToolUnknownCommand().arg(name));
        Output::line(stderr, overview());
        return Commands::Failed;
    }
    // Help wins over everything else on the line, whatever else is wrong with it.
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        Output::out(commandHelp(*command));
        return Commands::Ok;
    }
    QCommandLineParser parser;
    parser.addOptions(command->options);
    // The parser treats the first element as the program name, so one is put in front of the
    // remaining arguments.
    if (!parser.parse(QStringList{u"brenlowick-log"_s} + args)) {
        const QStringList unknown = parser.unknownOptionNames();
        // Otherwise the one error left: the last argument, an option that takes a value.
        const QString reason =
            unknown.isEmpty()
                ? MessageTexts::logToolMissingValue().arg(args.constLast())
                : MessageTexts::logToolUnknownOption().arg(asWritten(args, unknown.constFirst()));
        return usageError(name, reason);
    }
    // Keyed by the table's names; find has already matched a table entry, and each of the four
    // names in the table has a runner here, so value() finds one.
    static const QHash<QString, std::function<int(const QCommandLineParser&)>> runners = {
        {u"check"_s, runCheck},
        {u"summary"_s, runSummary},
        {u"merge"_s, runMerge},
        {u"blocks"_s, runBlocks}};
    return runners.value(name)(parser);
}

} // namespace CommandLine
