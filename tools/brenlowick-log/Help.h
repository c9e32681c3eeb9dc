/*
 * Holds the --help texts as string literals, one function for the whole tool and one for each of
 * the commands check, summary and merge. Each returns a QStringLiteral, so the text is built at
 * compile time and a call needs no parsing or formatting.
 */
#pragma once

#include <QString>

// The --help texts; the manual page (docs/man/brenlowick-log.1) says the same at length.
namespace Help {

// Lists the commands check, summary and merge and sends the reader to the per-command help and the
// manual page.
inline QString overview()
{
    return QStringLiteral(
        "Usage: brenlowick-log COMMAND [OPTIONS] FILE...\n"
        "Checks, summarises and merges Brenlowick logs before they are loaded into the central\n"
        "system. Inputs are logs (LOG), archives (LOG20010314, LOG20010314.001) and the side file\n"
        "of torn tails (TORN); they are never changed.\n"
        "\n"
        "Commands:\n"
        "  check     report every line that is not a whole, well-formed record\n"
        "  summary   counts per day, station and kind; first and last stamps; warnings\n"
        "  merge     bring split logs together into one\n"
        "\n"
        "'brenlowick-log COMMAND --help' describes each command; man brenlowick-log says more.");
}

// Its options are the fields of Commands::CheckArguments: --settings fills settingsFiles, while
// --patron-code, --item-code and --check-digits fill the fields that check() turns into one rule
// set for every station. The exit statuses it names are those of Commands::check: Ok, Problems and
// Failed.
inline QString check()
{
    return QStringLiteral(
        "Usage: brenlowick-log check [--settings brenlowk.ini]... FILE...\n"
        "       brenlowick-log check --patron-code C --item-code C [--check-digits] FILE...\n"
        "Reports every problem as FILE:LINE: reason: a line not ended by CR LF (a torn tail), a\n"
        "byte Windows-1252 leaves undefined or a control character, a stamp that is not a real\n"
        "date and time, an unknown record kind, fields missing or out of order, an empty barcode,\n"
        "a record date that is not a real date, and a station whose dates are valid only\n"
        "month-first in some lines and only day-first in others. A file named TORN is the side\n"
        "file of torn tails: each of its entries is listed.\n"
        "\n"
        "  --settings FILE   a station's settings file: barcodes of that station's lines that it\n"
        "                    would refuse are reported (give one per station)\n"
        "  --patron-code C   the patron barcodes' type character, for every station\n"
        "  --item-code C     the item barcodes' type character, for every station\n"
        "  --check-digits    with the codes: barcodes carry check digits\n"
        "\n"
        "Exit status: 0 every line is a whole record, 1 problems found, 2 a file cannot be read\n"
        "or the command is wrong.");
}

// The options match Commands::SummaryArguments: --json and --csv choose the format, --html sets
// htmlPath and --blocks sets blocksPath. The exit status names only 0 and 2, as Commands::summary
// returns only Ok or Failed; the CSV note matches that function sending warnings and checkouts to
// blocked patrons to standard error.
inline QString summary()
{
    return QStringLiteral(
        "Usage: brenlowick-log summary [--blocks BLOCKS] [--json | --csv | --html OUT.html]\n"
        "                              FILE...\n"
        "Counts the records per day, station and kind; gives each station's first and last\n"
        "stamp; and warns of a station's stamps going backwards, stamps later than now, exact\n"
        "duplicate lines, an item checked out to the same patron twice with no check-in between,\n"
        "and a patron registered twice. Warnings read FILE:LINE: warning.\n"
        "\n"
        "  --blocks BLOCKS   also count the checkouts (CV, CX) to the patrons on this list of\n"
        "                    blocked patrons, per day and station, and list each one as\n"
        "                    FILE:LINE with the item, the patron and the list's reason; lines of\n"
        "                    the list that cannot be used are told on standard error\n"
        "  --json            the whole summary as JSON on standard output\n"
        "  --csv             the counts as CSV on standard output (warnings, and checkouts to\n"
        "                    blocked patrons, on standard error)\n"
        "  --html OUT.html   also write a self-contained HTML report (the table and a chart of\n"
        "                    transactions per hour by kind; no scripts, printable)\n"
        "\n"
        "Example: brenlowick-log summary --blocks /mnt/circulation/BLOCKS /mnt/circulation/LOG\n"
        "\n"
        "Exit status: 0 summarised, 2 a file or the list cannot be read, a file cannot be\n"
        "written, or the command is wrong.");
}

// The options match Commands::MergeArguments: -o fills outPath and --keep-bad sets keepBad.
inline QString merge()
{
    return QStringLiteral(
        "Usage: brenlowick-log merge [--keep-bad] -o OUT FILE...\n"
        "Writes one log that interleaves the inputs by stamp, never reordering the lines of one\n"
        "input, every line byte for byte as it was. A line found in more than one input is kept\n"
        "once and counted; identical lines within one input are all kept. OUT is written through\n"
        "a temporary file made durable before it takes its name; an existing OUT is refused.\n"
        "\n"
        "  -o OUT       the merged log (must not exist)\n"
        "  --keep-bad   merge inputs that check finds problems in (a torn last line gets its\n"
        "               CR LF so that the next line is not glued to it)\n"
        "\n"
        "Exit status: 0 merged, 1 an input has problems (nothing written), 2 a file cannot be "
        "read\n"
        "or written, OUT exists, or the command is wrong.");
}

} // namespace Help
